// Main form GW1, statements that ask for data elsewhere: a condominium date on the property annex asks for a
// description of the location, a community of owners for its owners.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw1/Sections.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

// The date and the description lie on different forms. The hint is anchored at the description on
// the main form, since that is the field to be completed, and not at the date that triggers it.
void mvk_GW1_1100(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1100", "/GW1/Lage/GW1_1100", kHint, "E7401131",
        "Sie haben auf der Anlage Grundstück im Bereich \"Zusätzliche Angabe bei Wohnungs-/Teileigentum\" "
        "ein "
        "Datum angegeben, an dem der Antrag auf Eintragung des Wohnungs- oder Teileigentum beim Grundbuchamt "
        "eingereicht wurde. Durch diese Eingabe eines Datums haben Sie Wohnungs- oder Teileigentum erklärt. "
        "Bitte ergänzen Sie auf dem Hauptvordruck im Abschnitt \"Lage des Grundstücks / Betrieb der Land- "
        "und "
        "Forstwirtschaft\" im Feld \"Zusatzangaben\" nach Möglichkeit eine nähere Bezeichnung für dieses "
        "Wohnungs- / Teileigentum (zum Beispiel Wohnung Nummer 3)."};
    // The date is on the property annex and so outside kLage, which is why it is given by its full
    // path with indices.
    static const FieldReferences applicationDate{nubo::forms::ref("E7421701@-2@1@1@1")};
    static const FieldReferences description{nubo::forms::ref(kLage.field("E7401131"))};
    runRule(c, outer, def, kLage.space,
            [](Eval& x) { return x.isFilled(applicationDate) && x.isEmpty(description); });
}

// Relations "7", "8" and "9" count as a community of owners; with another value, or none, the rule
// stays silent.
void mvk_GW1_211(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_211", "/GW1/Eigentumsverh/GW1_211", kError, "E7401340",
                             "Es wurden bei einer Grundstücksgemeinschaft keine Angaben im Abschnitt "
                             "\"Eigentümer(innen) / Erbbauberechtigte / Beteiligte\" gemacht."};
    runRule(c, outer, def, kEigentumsverh.space, [](Eval& x) {
        // The test covers the owners' groups as a whole. One filled owner entry is enough to
        // satisfy it, and whether that entry is complete does not matter here.
        return x.isFilled(relations()) && x.isOneOf(relation(), {"7", "8", "9"}) &&
               x.isContainerEmpty(allOwners());
    });
}

}  // namespace nubo_grundsteuerbw_2
