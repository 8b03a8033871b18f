// The kind of change (/Aenderungsanzeige/Aenderungsart): at least one of its groups is given, and real
// property not together with changes of agricultural and forestry assets.

#include "grundsteueraendazbw/RuleDeclarations.h"
#include "grundsteueraendazbw/aenderungsanzeige/Sections.h"

namespace nubo_grundsteueraendazbw_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

// isContainerEmpty of the seven groups of the kind of change.
void mvk_GW5_701_BW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The finding is placed at one field, Sonstige_Aenderungen, although the condition spans seven
    // groups. The message lists these groups in the order of the references below.
    static const RuleDef def{
        "GW5_701", "/Aenderungsanzeige/Aenderungsart/GW5_701_BW", kError, "Sonstige_Aenderungen",
        "Bitte geben Sie bei der Grundsteueränderungsanzeige die Art der Änderung an. Kreuzen Sie hierzu "
        "bitte "
        "den zutreffenden Sachverhalt im zutreffenden Abschnitt \"Erstmalige Feststellung eines "
        "Grundsteuerwerts\", \"Änderung der Vermögensart\", \"Änderung bei Grundstücken des "
        "Grundvermögens\", "
        "\"Änderungen beim land- und forstwirtschaftlichen Vermögen\", \"Änderung bei Steuerbefreiungen\", "
        "\"Änderungen bei Ermäßigungen der Steuermesszahl\" und/oder \"Sonstige Änderungen\" an."};
    // Static, so the references are built on the first call only and the lambda below can use them
    // without a capture. A group added to the form has to be added here too, or a notice that
    // fills only that group would be reported as having no kind of change.
    static const FieldReferences groups{
        nubo::forms::ref(kindOfChange("Erstmalige_Feststellung")),
        nubo::forms::ref(kindOfChange("Aenderung_Vermoegensart")),
        nubo::forms::ref(kindOfChange("Aenderung_Grundvermoegen")),
        nubo::forms::ref(kindOfChange("Aenderung_LuF")),
        nubo::forms::ref(kindOfChange("Aenderung_Steuerbefreiungen")),
        nubo::forms::ref(kindOfChange("Aenderung_Ermaessigung_Steuermesszahl")),
        nubo::forms::ref(kindOfChange("Aenderung_Sonstiges"))};
    // The condition describes the faulty state: the error is reported when it is true. One filled
    // group is enough to keep it silent.
    runRule(c, outer, def, kAenderungsart.space, [](Eval& x) { return x.isContainerEmpty(groups); });
}

// isFilled(Grundvermoegen) and isContainerFilled(Aenderung_LuF).
void mvk_GW5_702_BW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // A hint and not an error, so it appears under rule kinds 1 and 3 and is not run under kind 0.
    static const RuleDef def{
        "GW5_702", "/Aenderungsanzeige/Aenderungsart/GW5_702_BW", kHint, "Grundvermoegen",
        "Sie haben sowohl Angaben zum Grundvermögen als auch Angaben zum land- und forstwirtschaftlichen "
        "Vermögen gemacht. Bitte prüfen Sie Ihre Angaben. Liegen Ihnen zu dem Grundbesitz bereits zwei "
        "Aktenzeichen vor, geben Sie bitte für die Flächen, die zum Grundvermögen gehören und die Flächen, "
        "die "
        "zum land- und forstwirtschaftlichen Vermögen gehören, jeweils eine Grundsteueränderungsanzeige ab."};
    // One single field, the one that lies in the group Aenderung_Vermoegensart. The similarly
    // named group Aenderung_Grundvermoegen is not looked at, so entries there do not lead to this
    // hint.
    static const FieldReferences realProperty{nubo::forms::ref(kAenderungsart.field("Grundvermoegen"))};
    // The group as a whole, so the rule need not name its fields.
    static const FieldReferences agriculture{nubo::forms::ref(kindOfChange("Aenderung_LuF"))};
    // Both sides have to be given: a notice with Grundvermoegen alone, or with agricultural
    // changes alone, stays without the hint.
    runRule(c, outer, def, kAenderungsart.space,
            [](Eval& x) { return x.isFilled(realProperty) && x.isContainerFilled(agriculture); });
}

}  // namespace nubo_grundsteueraendazbw_2
