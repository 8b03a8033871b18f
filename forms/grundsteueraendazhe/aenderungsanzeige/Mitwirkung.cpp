// The participation block of the signature (/Aenderungsanzeige/Unterschrift/Mitwirkung): a block that is used
// gives the participant's telephone number.

#include "grundsteueraendazhe/RuleDeclarations.h"
#include "grundsteueraendazhe/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"

namespace nubo_grundsteueraendazhe_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

// The federal rule of this name reads the field Tel_2; this form's field is Tel.
const ConjunctRule kGW5_604{
    {"GW5_604", "/Aenderungsanzeige/Unterschrift/Mitwirkung/GW5_604", kHint, "Tel",
     "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Grundsteueränderungsanzeige getätigt. "
     "Bitte geben Sie die Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt Rückfragen "
     "telefonisch klären kann."},
    {containerFilled(), empty({"Tel"})}};

}  // namespace

void mvk_GW5_604(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kMitwirkung, kGW5_604);
}

}  // namespace nubo_grundsteueraendazhe_2
