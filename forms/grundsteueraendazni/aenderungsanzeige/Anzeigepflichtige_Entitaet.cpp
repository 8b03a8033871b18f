// The person obliged to notify (/Aenderungsanzeige/Anzeigepflichtige_Entitaet): a name is given, and the
// continuation line only with the first line.

#include "grundsteueraendazni/RuleDeclarations.h"
#include "grundsteueraendazni/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"

namespace nubo_grundsteueraendazni_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

// Fires when the section has some entry but both name fields are empty. One filled name field is
// enough to pass, even if it is only the continuation line.
const ConjunctRule kGW5_102{
    {"GW5_102", "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/GW5_102_BY_HH_NI", kError, "Name_Firma2_0",
     "Bitte geben Sie den Namen, den Firmennamen bzw. den Namen der Gemeinschaft an."},
    {containerFilled(), empty({"Vorname_Firma1_0", "Name_Firma2_0"})}};
// The anchor is the empty first line, where the entry belongs. The rule cannot fire together with
// GW5_102, which needs Name_Firma2_0 empty while this one needs it filled.
const ConjunctRule kGW5_103{
    {"GW5_103", "/Aenderungsanzeige/Anzeigepflichtige_Entitaet/GW5_103_BY_HH_NI", kHint, "Vorname_Firma1_0",
     "Sie haben die Angabe \"Name, Firma, Gemeinschaft Fortsetzung\" ausgefüllt. Im Feld \"Vorname / Firma / "
     "Gemeinschaft\" wurde jedoch keine Angabe gemacht. Bei einer Firma oder einer Gemeinschaft verwenden "
     "Sie "
     "bitte zunächst die Angabemöglichkeit \"Vorname / Firma / Gemeinschaft\" bevor Sie die "
     "Angabemöglichkeit "
     "\"Name / Firma, Gemeinschaft Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den "
     "Vornamen, "
     "sofern dieser existiert."},
    {filled({"Name_Firma2_0"}), empty({"Vorname_Firma1_0"})}};

}  // namespace

// An error, so it is called from the section's error list; the field names in the rule are those
// of kAnzeigepflichtige.
void mvk_GW5_102_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_102);
}

// A hint, so it is called from the hint list.
void mvk_GW5_103_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAnzeigepflichtige, kGW5_103);
}

}  // namespace nubo_grundsteueraendazni_2
