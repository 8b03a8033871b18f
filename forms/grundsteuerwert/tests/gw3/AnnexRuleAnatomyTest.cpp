// What every annex rule shares: the states of its space in order, the outer indices, and one evaluation-error
// finding at the space's first state with the rule's own severity.

#include "grundsteuerwert/tests/AnnexRulesSupport.h"

#include "grundsteuerwert/gw3/Sections.h"
#include "grundsteuerwert/gw3/UsageRules.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace annextest;
namespace gw = nubo_grundsteuerwert_2;
using nubo::forms::Eval;
using nubo::forms::RuleDef;

// The evaluation error of a number field holding "x1".
const std::string kEvaluationError =
    "Es trat ein Fehler beim Auswerten der Datenprüfung auf: RationalNumber(\"x1\"): "
    "unexpected character 'x' (U+0078) at index 0.";

// The states a rule over the space visits for the outer indices.
std::vector<std::vector<int>> visited(StoreRun& run, const nubo::forms::Space& space,
                                      const OuterIndices& outer) {
    // The wrapped predicate records the state it is asked about and answers False, so the rule
    // itself reports nothing and the list of visited states is the sole result. The rule
    // definition is a dummy that runRule needs as an argument.
    std::vector<std::vector<int>> seen;
    const RuleDef def{"T_001", "/GW3/T_001", nubo::forms::kError, "E7402121", "Test"};
    nubo::forms::runRule(run.controller(), outer, def, space, [&seen](Eval& x) {
        return x.holds([&seen](const Eval& e) {
            seen.push_back(e.state().indices());
            return quarinrules_54_0::False;
        });
    });
    return seen;
}

TEST(AnnexRuleAnatomy, UsageRowsInOrderWithTheLastPositionFastest) {
    // The fields are set out of order on purpose, so the expected order can come from the indices
    // alone and not from the order of the set calls. E7402113 has five indices and creates parcel
    // 5 without a usage row.
    StoreRun run;
    run.set("E7402121", {1, 2, 1, 1, 1, 1}, "1").set("E7402121", {1, 1, 1, 3, 2, 1}, "1");
    run.set("E7402121", {1, 1, 1, 3, 1, 1}, "1").set("E7402113", {1, 1, 1, 5, 1}, "4");
    run.set("E7402121", {1, 1, 1, 1, 7, 1}, "2");
    // A state carries -2 in front of the six indices of a usage field, so {1, 1, 1, 1, 7, 1} is
    // expected as {-2, 1, 1, 1, 1, 7, 1}.
    const std::vector<std::vector<int>> rows{{-2, 1, 1, 1, 1, 7, 1},
                                             {-2, 1, 1, 1, 3, 1, 1},
                                             {-2, 1, 1, 1, 3, 2, 1},
                                             {-2, 1, 1, 1, 5, 1, 1},
                                             {-2, 1, 2, 1, 1, 1, 1}};
    // The lower bounds come first; a parcel without usage rows is visited at row 1.
    std::vector<std::vector<int>> all{{-2, 1, 1, 1, 1, 1, 1}};
    all.insert(all.end(), rows.begin(), rows.end());
    // Outer index 0 and outer index 1 yield the same walk here, while 2 yields no state, not even
    // the one at the lower bounds.
    EXPECT_EQ(visited(run, gw::gw3::kNutzung.space, {0}), all);
    EXPECT_EQ(visited(run, gw::gw3::kNutzung.space, {1}), all);
    EXPECT_TRUE(visited(run, gw::gw3::kNutzung.space, {2}).empty());
    // Over the parcel space the usage rows collapse: parcel 3 has rows 1 and 2 but appears once.
    // The lower bounds coincide with parcel 1, which has data, so that state is not repeated
    // either.
    EXPECT_EQ(visited(run, gw::gw3::kFlurstueck.space, {1}),
              (std::vector<std::vector<int>>{
                  {-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, 3, 1}, {-2, 1, 1, 1, 5, 1}, {-2, 1, 2, 1, 1, 1}}));
}

TEST(AnnexRuleAnatomy, PlainScopeIgnoresTheOuterIndices) {
    // Outer index 2 still gives the finding at [1,1,1], whereas the walks over the parcel and
    // usage spaces above are empty for it.
    for (const OuterIndices& outer : {OuterIndices{0}, OuterIndices{1}, OuterIndices{2}}) {
        EXPECT_EQ(
            runRule(&gw::mvk_GW3A_004, {single("E7402211", "1")}, outer),
            (std::vector<std::string>{
                "E GW3A_004 /GW3A/Landw_Nutzung/E7450401[1,1,1] Bei der Erklärung des Tierbestandes fehlt "
                "die Angabe der selbstbewirtschafteten Flächen."}));
    }
}

TEST(AnnexRuleAnatomy, EvaluationErrorAtTheThirdUsageRowIsOneFindingAtTheFirst) {
    using namespace gw::gw3;
    // Only the third check carries an id, and it is the one kFloorArea selects below. The usage
    // number "1" matches the number given to all four rows, so each row is subject to the check.
    const UsageTest testRow{{"1"},
                            "Bei der Testnutzung",
                            {{{nullptr, UsageCheck::none},
                              {nullptr, UsageCheck::none},
                              {"T_094", UsageCheck::missingOrZero},
                              {nullptr, UsageCheck::none}}}};
    StoreRun run;
    const std::vector<std::vector<int>> rows{
        {1, 1, 1, 2, 1, 1}, {1, 1, 1, 2, 4, 1}, {1, 1, 1, 3, 1, 1}, {1, 2, 1, 1, 1, 1}};
    // The first two rows get 0 and must be reported. The third row fails to evaluate, and the
    // fourth, in listing 2, also holds 0 but is missing from the expected findings because the
    // error ends the walk.
    for (const auto& r : rows)
        run.set("E7402121", r, "1").set("E7402124", r, r == rows[2] ? "x1" : "0");
    runUsageRule(run.controller(), {1}, testRow, kFloorArea);
    const std::string text =
        "Bei der Testnutzung fehlt die Angabe der Bruttogrundfläche oder die Bruttogrundfläche "
        "wurde mit 0 angegeben.";
    // The findings made before the error stay. The error itself is placed at [1,1,1,1,1,1], the
    // first state of the space, although the bad value sits at [1,1,1,3,1,1] and parcel 1 has no
    // data.
    EXPECT_EQ(
        lines(run),
        (std::vector<std::string>{
            "E T_094 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402124[1,1,1,2,1,1] " +
                text,
            "E T_094 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402124[1,1,1,2,4,1] " +
                text,
            "E T_094 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402124[1,1,1,1,1,1] " +
                kEvaluationError,
        }));
    // The error finding still names the rule: its rule path ends in the rule id, while its field
    // path ends in E7402124.
    EXPECT_EQ(run.ergebnis.findings.back().rulePath,
              "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/T_094");
}

TEST(AnnexRuleAnatomy, EvaluationErrorTakesTheRuleSeverity) {
    // This rule reports with H, so its evaluation error must carry H too, not E.
    EXPECT_EQ(
        runRule(&gw::mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW,
                {single("E7402281", "x1"), single("E7402272", "20")}),
        (std::vector<std::string>{"H Grundsteuer_12 /GW3A/Zukauf/E7402281[1,1,1] " + kEvaluationError}));
    // The unreadable area belongs to parcel 2, yet the finding stands at parcel 1, the first state
    // of the parcel space.
    EXPECT_EQ(runRule(&gw::mvk_GW3_008, {parcel("E7402115", 1, 2, "x1"), usage("E7402122", 1, 2, 1, "4")}),
              (std::vector<std::string>{
                  "E GW3_008 /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/E7402115[1,1,1,1,1] " +
                  kEvaluationError}));
}

}  // namespace

}  // namespace NUBO_TU
