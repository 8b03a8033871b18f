// Property annex GW2, additional land data: the built-on or paved area against the land's total area of the
// economic unit, which the application conditions compute over all parcel rows. One template; each rule is a
// row of data.

#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Conditions.h"
#include "grundsteuerni/gw2/Sections.h"

#include <string>
#include <string_view>

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The argument must be a string literal, as it is appended by literal concatenation.
#define NUBO_PATH(id) "/GW2/Ang_Grund/Zusaetzliche_Angaben/" id

// The flag after the definition says whether E7422350 must be filled (true) or empty (false) for
// the rule to apply; the last entry names the application condition. At a total of exactly 10,000
// m² GW2_226 objects to an entry and GW2_227 does not ask for one.
const conditions::BuiltAreaRow kBuiltAreas[] = {
    {{"GW2_226", NUBO_PATH("GW2_226"), kError, "E7422350",
      "Sie müssen nur Angaben zur bebauten oder befestigten Fläche machen, wenn die Summe aller zur "
      "wirtschaftlichen Einheit gehörenden Flurstücksflächen mehr als 10.000 m² beträgt. Berichtigen Sie "
      "bitte "
      "Ihre Angaben."},
     true,
     "Summe_Flurstuecksflaechen_wE_kleiner_gleich_10000"},
    {{"GW2_227", NUBO_PATH("GW2_227"), kError, "E7422350",
      "Da die Summe aller Flurstücksflächen der wirtschaftlichen Einheit mehr als 10.000 m² beträgt, sind "
      "Angaben zur Fläche des gesamten zur wirtschaftlichen Einheit gehörenden Anteils des Grund und Bodens "
      "in "
      "m², die bebaut oder befestigt ist, zu machen."},
     false,
     "Summe_Flurstuecksflaechen_wE_groesser_10000"},
    {{"GW2_228", NUBO_PATH("GW2_228"), kError, "E7422350",
      "Die angegebene bebaute beziehungsweise befestigte Fläche übersteigt die zur wirtschaftlichen Einheit "
      "gehörende Gesamtfläche des Grund und Bodens. Berichtigen Sie bitte Ihre Angaben."},
     true,
     "Bebaut_Befestigt_groesser_Summe_Flurstuecksflaechen_wE"},
};

#undef NUBO_PATH

}  // namespace

// The tail is appended unchanged to three field names, so it must begin with @ and fit all three.
// The row and the tail come from the caller, which lets the same test run over a different set of
// parcel rows.
void conditions::builtArea(MainValidatorController& c, const OuterIndices& outer, const BuiltAreaRow& row,
                           const char* parcelRowTail) {
    static const FieldReferences area{nubo::forms::ref("E7422350@-2@1@1@1@1")};
    const std::string tail(parcelRowTail);
    const FieldReferences parcelAreas{nubo::forms::ref("E7423516" + tail)};
    const FieldReferences numerators{nubo::forms::ref("E7423517" + tail)};
    const FieldReferences denominators{nubo::forms::ref("E7423518" + tail)};
    // Walks a single state; the parcel rows are covered by the ranges in the tail instead.
    runStraight(c, outer, row.def, gw2::kOnceBelow, [&](Eval& x) {
        // Each of the three parcel fields must be filled somewhere, but not necessarily in the
        // same row. Without one of them the rule does not apply, whatever the application
        // condition would give.
        return (row.filled ? filled(x, area) : empty(x, area)) && anyFilled(x, parcelAreas) &&
               anyFilled(x, numerators) && anyFilled(x, denominators) &&
               x.evaluateApplikationsbedingung(row.condition);
    });
}

namespace {

// Over the parcel rows of every parcel.
void builtArea(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    // Positions 3 and 5 range over 1..99999, that is, over all blocks and all their parcel rows.
    conditions::builtArea(c, outer, familyMember(kBuiltAreas, id), "@-2@1@1@1..99999@1@1..99999@1");
}

}  // namespace

// Applies when an area is entered although the total does not exceed the limit.
void mvk_GW2_226(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    builtArea(c, outer, "GW2_226");
}

// The reverse case: the total exceeds the limit and the area is left empty.
void mvk_GW2_227(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    builtArea(c, outer, "GW2_227");
}

// Needs an entered area, like GW2_226, but measures it against the total itself, not a fixed
// limit.
void mvk_GW2_228(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    builtArea(c, outer, "GW2_228");
}

}  // namespace nubo_grundsteuerni_2
