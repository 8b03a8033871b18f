// Property annex GW2, the built area of the economic unit's land (/GW2/Ang_Grund/Zusaetzliche_Angaben)
// against the unit's share of the parcel areas, which the plug-in's application conditions compute: given
// only above 10,000 m², required above it, never above the share. One template; each rule is a row of data.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/Sections.h"

#include <string_view>

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The test of the built area (filled or empty) and the application condition asked.
struct BuiltAreaRow {
    RuleDef def;
    bool filled;
    const char* condition;
};

#define NUBO_PATH(id) "/GW2/Ang_Grund/Zusaetzliche_Angaben/" id

const BuiltAreaRow kRows[] = {
    {{"GW2_226", NUBO_PATH("GW2_226"), kError, "E7422350",
      "Sie müssen nur Angaben zur bebauten Fläche machen, wenn die Summe aller zur wirtschaftlichen Einheit "
      "gehörenden Flurstücksflächen mehr als 10.000 m² beträgt. Berichtigen Sie bitte Ihre Angaben."},
     true,
     "Summe_Flurstuecksflaechen_wE_kleiner_gleich_10000"},
    {{"GW2_227", NUBO_PATH("GW2_227"), kError, "E7422350",
      "Da die Summe aller Flurstücksflächen der wirtschaftlichen Einheit mehr als 10.000 m² beträgt, sind "
      "Angaben zur Fläche des gesamten zur wirtschaftlichen Einheit gehörenden Anteils des Grund und Bodens "
      "in "
      "m², die bebaut ist, zu machen."},
     false,
     "Summe_Flurstuecksflaechen_wE_groesser_10000"},
    {{"GW2_228", NUBO_PATH("GW2_228"), kError, "E7422350",
      "Die angegebene bebaute Fläche übersteigt die zur wirtschaftlichen Einheit gehörende Gesamtfläche des "
      "Grund und Bodens. Berichtigen Sie bitte Ihre Angaben."},
     true,
     "Bebaut_Befestigt_groesser_Summe_Flurstuecksflaechen_wE"},
};

#undef NUBO_PATH

// The test of E7422350, isAnyFilled of the areas, the numerators and the denominators of every parcel row,
// then the application condition at E7422350; a missing or failing condition is the rule's evaluation error.
void builtArea(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const BuiltAreaRow& r = familyMember(kRows, id);
    static const FieldReferences area{nubo::forms::ref("E7422350@-2@1@1@1@1")};
    static const FieldReferences areas{nubo::forms::ref("E7423516@-2@1@1@1@1@1..99999@1")};
    static const FieldReferences numerators{nubo::forms::ref("E7423517@-2@1@1@1@1@1..99999@1")};
    static const FieldReferences denominators{nubo::forms::ref("E7423518@-2@1@1@1@1@1..99999@1")};
    runRule(c, outer, r.def, Space::single({-2, 1, 1, 1, 1}), [&r](Eval& x) {
        return (r.filled ? x.isFilled(area) : x.isEmpty(area)) && x.isAnyFilled(areas) &&
               x.isAnyFilled(numerators) && x.isAnyFilled(denominators) &&
               x.evaluateApplikationsbedingung(r.condition);
    });
}

}  // namespace

void mvk_GW2_226(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    builtArea(c, outer, "GW2_226");
}
void mvk_GW2_227(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    builtArea(c, outer, "GW2_227");
}
void mvk_GW2_228(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    builtArea(c, outer, "GW2_228");
}

}  // namespace nubo_grundsteuerhh_2
