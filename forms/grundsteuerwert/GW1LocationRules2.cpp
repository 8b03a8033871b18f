// Main form GW1: house-number suffix without house number, and the supplementary location text of a condominium.

#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// Shared by GW1_1100 and GW1_1102, which both anchor their hint here and both fall silent once
// this field is filled.
const FieldReferences& zusatzangaben() {
    static const FieldReferences refs{ref("E7401131@-2@1@1@1")};
    return refs;
}

}  // namespace

// Only the suffix without a number is a violation. Suffix "a" with an empty number is reported,
// while a number without a suffix, or neither of them, passes.
void mvk_GW1_920(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_920", "/GW1/Lage/GW1_920", kError, "E7401126",
                             "Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden."};
    static const FieldReferences suffix{ref("E7401126@-2@1@1@1")};
    static const FieldReferences number{ref("E7401125@-2@1@1@1")};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [](Eval& x) { return x.isFilled(suffix) && x.isEmpty(number); });
}

// The date field alone triggers this hint; its value is not examined, and the property type is not
// consulted. GW1_1102 covers the property type on its own, so a form with both the date and type
// "5" but no supplementary text meets the conditions of both rules.
void mvk_GW1_1100(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1100", "/GW1/Lage/GW1_1100", kHint, "E7401131",
        "Sie haben auf der Anlage Grundstück im Bereich \"Zusätzliche Angabe bei Wohnungs-/Teileigentum\" ein Datum "
        "angegeben, an dem der Antrag auf Neueintragung des Wohnungs- oder Teileigentum beim Grundbuchamt "
        "eingereicht wurde. Durch diese Eingabe eines Datums haben Sie Wohnungs- oder Teileigentum erklärt. Bitte "
        "ergänzen Sie auf dem Hauptvordruck im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und "
        "Forstwirtschaft\" im Feld \"Zusatzangaben\" nach Möglichkeit eine nähere Bezeichnung für dieses Wohnungs- / "
        "Teileigentum (zum Beispiel Wohnung Nummer 3)."};
    // The trigger and the missing text are different fields: this one must be filled, while the
    // hint is placed on E7401131, where the user has to add something.
    static const FieldReferences applied{ref("E7423601@-2@1@1@1")};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}),
            [](Eval& x) { return x.isFilled(applied) && x.isEmpty(zusatzangaben()); });
}

// Applies to the property types "5" and "6" only. Type "5" with an empty supplementary text gives
// the hint; type "3", or no type at all, does not. It is a hint because the message asks for the
// text only where possible.
void mvk_GW1_1102(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1102", "/GW1/Lage/GW1_1102", kHint, "E7401131",
        "Sie haben die Grundstücksart \"Wohnungseigentum\" oder \"Teileigentum\" erklärt. Bitte ergänzen Sie auf dem "
        "Hauptvordruck im Abschnitt \"Lage des Grundstücks/Betriebs der Land- und Forstwirtschaft\" im Feld "
        "\"Zusatzangaben\" nach Möglichkeit die Nummer oder eine nähere Bezeichnung für dieses "
        "Wohnungs-/Teileigentum (zum Beispiel Wohnung Nummer 3 oder WE 3)."};
    static const FieldReference kind = ref("E7401322@-2@1@1@1");
    static const FieldReferences kinds{kind};
    // isFilled stands first so that the value is compared only when there is one; the && chain
    // stops at the first condition that fails.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [](Eval& x) {
        return x.isFilled(kinds) && x.isOneOf(kind, {"5", "6"}) && x.isEmpty(zusatzangaben());
    });
}

}  // namespace nubo_grundsteuerwert_2
