// The receiving agent (/Aenderungsanzeige/Empfangsv): given only with the choice of what the authorisation
// covers.

#include "grundsteueraendazni/RuleDeclarations.h"
#include "grundsteueraendazni/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"

namespace nubo_grundsteueraendazni_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

// The federal rule of this name ends its message with a full stop; this one does not.
const ConjunctRule kGW5_403{
    {"GW5_403", "/Aenderungsanzeige/Empfangsv/GW5_403", kError, "Auswahl_Empfangsvollmacht",
     "Sie haben Angaben zu einem Empfangsbevollmächtigten getätigt. Bitte nehmen Sie hierzu auch im Feld "
     "\"Für "
     "die Empfangsvollmacht bzw. die Bescheide gilt\" die entsprechende Auswahl vor"},
    {containerFilled(), empty({"Auswahl_Empfangsvollmacht"})}};

}  // namespace

void mvk_GW5_403(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kEmpfangsv, kGW5_403);
}

}  // namespace nubo_grundsteueraendazni_2
