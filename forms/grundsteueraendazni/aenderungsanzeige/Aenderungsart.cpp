// The kind of change (/Aenderungsanzeige/Aenderungsart): at least one of its groups is given, and real
// property not together with changes of agricultural and forestry assets.

#include "grundsteueraendazni/RuleDeclarations.h"
#include "grundsteueraendazni/aenderungsanzeige/Sections.h"

#include "frame/NoticeKindOfChange.h"

namespace nubo_grundsteueraendazni_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

// isContainerEmpty of the eight groups of the kind of change.
void mvk_GW5_701_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // When the rule fires, no group holds an entry that could carry the finding, so a fixed field,
    // Sonstige_Aenderungen, serves as the anchor. The definition is static and is built once, at
    // the first call.
    static const RuleDef def{
        "GW5_701", "/Aenderungsanzeige/Aenderungsart/GW5_701_BY_HH_NI", kError, "Sonstige_Aenderungen",
        "Bitte geben Sie bei der Grundsteueränderungsanzeige die Art der Änderung an. Kreuzen Sie hierzu "
        "bitte "
        "den zutreffenden Sachverhalt im zutreffenden Abschnitt \"Änderung der Vermögensart\", \"Änderung "
        "beim "
        "Grundvermögen\", \"Änderungen beim land- und forstwirtschaftlichen Vermögen\", \"Änderungen beim "
        "Gebäude auf fremden Grund und Boden\", \"Änderungen beim Erbbaurecht\", \"Änderung bei "
        "Steuerbefreiungen\", \"Änderungen bei Ermäßigungen der Grundsteuermesszahl\" und/oder \"Sonstige "
        "Änderungen\" an."};
    // The list has to name every group that counts as a kind of change. An entry in
    // Aenderung_Erbbaurecht alone is enough to keep the rule silent; if that group were dropped
    // from the list, such a notice would be reported as having no kind of change.
    runNoKindOfChange(
        c, outer, kAenderungsart, def,
        {kindOfChange("Aenderung_Vermoegensart"), kindOfChange("Aenderung_Grundvermoegen"),
         kindOfChange("Aenderung_LuF"), kindOfChange("Aenderung_Gebaeude_fremder_GuB"),
         kindOfChange("Aenderung_Erbbaurecht"), kindOfChange("Aenderung_Steuerbefreiungen"),
         kindOfChange("Aenderung_Ermaessigung_Steuermesszahl"), kindOfChange("Aenderung_Sonstiges")});
}

// isFilled(Grundvermoegen) and isContainerFilled(Aenderung_LuF).
void mvk_GW5_702_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // A hint, since both kinds of assets may be correct on one notice and the user is only asked
    // to check. The text speaks of the Aktenzeichen where the Hamburg message says Steuernummer.
    static const RuleDef def{
        "GW5_702", "/Aenderungsanzeige/Aenderungsart/GW5_702_NI", kHint, "Grundvermoegen",
        "Sie haben sowohl Angaben zum Grundvermögen als auch Angaben zum land- und forstwirtschaftlichen "
        "Vermögen gemacht. Bitte prüfen Sie Ihre Angaben. Liegen Ihnen zu dem Grundbesitz bereits zwei "
        "Aktenzeichen vor, geben Sie bitte für die Flächen, die zum Grundvermögen gehören und die Flächen, "
        "die "
        "zum land- und forstwirtschaftlichen Vermögen gehören, jeweils eine Grundsteueränderungsanzeige ab. "
        "Bei "
        "einer Änderung der Vermögensart geben Sie bitte an, unter welchem Aktenzeichen dieser Grundbesitz "
        "bisher für Zwecke der Grundsteuer erfasst war."};
    // The last argument is the whole group of agricultural changes, not the field LuF below
    // Aenderung_Vermoegensart.
    runRealPropertyWithAgriculture(c, outer, kAenderungsart, def, kindOfChange("Aenderung_LuF"));
}

}  // namespace nubo_grundsteueraendazni_2
