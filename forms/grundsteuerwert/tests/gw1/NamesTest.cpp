// Main form GW1: salutation and name of every group of persons (gw1/Names.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;

const std::string kOwner = "/GW1/Eigentuemer/";
// Representatives are nested below an owner, so their values carry a fourth index after the
// owner's.
const std::string kRepresentative = "/GW1/Eigentuemer/Ges_Vertreter/";

// The defaults supply a first name, so owner(1) together with owner(1, "E7404510", "02") makes an
// owner with name and salutation. The index comes first here, unlike the owner() calls in
// HauptvordruckTest.cpp, where the field does.
Value owner(int e, const std::string& field = "E7404513", const std::string& value = "Anna") {
    return {kOwner + field, {1, e, 1}, value};
}
Value representative(int e, const std::string& field, const std::string& value) {
    return {kRepresentative + field, {1, e, 1, 1}, value};
}

const std::set<std::string> kNameRules{"GW1_023", "GW1_024", "GW1_025", "GW1_033", "GW1_034",
                                       "GW1_041", "GW1_042", "GW1_054", "GW1_055"};

// A group counts as present as soon as one of its fields is filled, and only then must it have a
// salutation and a name. A second name line is enough as the name: the proxy with only E7404611
// gets GW1_023 but not GW1_025. Most cases add a complete owner 1 so that the owner rules stay
// quiet.
TEST(GW1Names, SalutationAndNameOfPresentGroups) {
    const std::string proxy = "/GW1/Empfangsv/";
    const std::string community = "/GW1/Ang_Gemeinschaften/";
    // The number closing each case selects the severity, as the three runs on the same proxy data
    // show: 0 gives the error, 1 the hint and 3 both.
    expectCases(
        {
            {"no proxy", {owner(1, "E7404510", "02"), owner(1)}, {}, 3},
            {"proxy with name line 2 only, errors",
             {{proxy + "E7404611", {1, 1, 1}, "Muster"}, owner(1, "E7404510", "02"), owner(1)},
             {"E GW1_023 " + proxy + "E7404610[1,1,1]"},
             0},
            {"proxy with name line 2 only, hints",
             {{proxy + "E7404611", {1, 1, 1}, "Muster"}, owner(1, "E7404510", "02"), owner(1)},
             {"H GW1_024 " + proxy + "E7412201[1,1,1]"},
             1},
            {"proxy with name line 2 only, both",
             {{proxy + "E7404611", {1, 1, 1}, "Muster"}, owner(1, "E7404510", "02"), owner(1)},
             {"E GW1_023 " + proxy + "E7404610[1,1,1]", "H GW1_024 " + proxy + "E7412201[1,1,1]"},
             3},
            {"proxy complete",
             {{proxy + "E7404610", {1, 1, 1}, "02"},
              {proxy + "E7404613", {1, 1, 1}, "Max"},
              {proxy + "E7404611", {1, 1, 1}, "Muster"},
              {proxy + "E7412201", {1, 1, 1}, "0301"},
              owner(1, "E7404510", "02"),
              owner(1)},
             {},
             3},
            {"proxy with salutation only",
             {{proxy + "E7404610", {1, 1, 1}, "03"}, owner(1, "E7404510", "02"), owner(1)},
             {"E GW1_025 " + proxy + "E7404613[1,1,1]"},
             0},
            {"community named in line 2",
             {{community + "E7403301", {1, 1, 1}, "08"},
              {community + "E7404592", {1, 1, 1}, "Erben"},
              owner(1, "E7404510", "02"),
              owner(1)},
             {},
             0},
            {"community without name",
             {{community + "E7403301", {1, 1, 1}, "08"}, owner(1, "E7404510", "02"), owner(1)},
             {"E GW1_034 " + community + "E7404591[1,1,1]"},
             0},
            {"community without salutation",
             {{community + "E7404591", {1, 1, 1}, "Erben"}, owner(1, "E7404510", "02"), owner(1)},
             {"E GW1_033 " + community + "E7403301[1,1,1]"},
             0},
            {"second of three owners without salutation",
             {owner(1, "E7404510", "02"), owner(1), owner(2), owner(3, "E7404510", "03"), owner(3)},
             {"E GW1_041 " + kOwner + "E7404510[1,2,1]"},
             0},
            {"owner without name",
             {owner(1, "E7404510", "02"), owner(2, "E7404510", "03"), owner(2, "E7404511", "Muster")},
             {"E GW1_042 " + kOwner + "E7404513[1,1,1]"},
             0},
            {"owner without representative", {owner(1, "E7404510", "02"), owner(1)}, {}, 0},
            {"representative without salutation and names",
             {owner(1, "E7404510", "02"), owner(1), owner(2, "E7404510", "02"), owner(2),
              representative(2, "E7415401", "Weg")},
             {"E GW1_054 " + kRepresentative + "E7415101[1,2,1,1]",
              "E GW1_055 " + kRepresentative + "E7415201[1,2,1,1]"},
             0},
        },
        kNameRules);
}

// Owners at levels the annex's groups reach: the absent owners give nothing.
TEST(GW1Names, OccurrencesOfOtherGroupsAreSilent) {
    std::vector<Value> values{owner(1, "E7404510", "02"), owner(1)};
    // The second index runs up to 5 here while only owner 1 exists. Owners 2 to 5 must not be
    // taken as present and reported for a missing salutation.
    for (int i = 1; i <= 5; ++i)
        values.push_back({"/GW2/Ang_Wohn/E7403113", {1, i, 1}, "1"});
    expectCases({{"five residential buildings", values, {}, 3}}, kNameRules);
}

// Outer indices 2 and -1 lie outside the bounds for the owner rule, so GW1_041 finds nothing
// although owner 1 has no salutation. GW1_023 still reports the proxy at [1,1,1] under both.
TEST(GW1Names, OuterIndexOutsideTheBoundsEvaluatesNoOwner) {
    for (const nubo::forms::OuterIndices& outer :
         {nubo::forms::OuterIndices{2}, nubo::forms::OuterIndices{-1}}) {
        StoreRun run;
        // Both groups get a name but no salutation, so each rule has something to report if it
        // looks at its group.
        run.set("E7404513", {1, 1, 1}, "Anna").set("E7404611", {1, 1, 1}, "Muster");
        run.run(nubo_grundsteuerwert_2::mvk_GW1_041, outer).run(nubo_grundsteuerwert_2::mvk_GW1_023, outer);
        // lines() collects the findings of both chained runs, so a single entry proves that
        // GW1_041 added none.
        EXPECT_EQ(run.lines(), (std::vector<std::string>{"E GW1_023 /GW1/Empfangsv/E7404610[1,1,1]"}));
    }
    // The counter-check: with outer index 0 the same owner is reported, so the silence above comes
    // from the index and not from the data.
    StoreRun run;
    run.set("E7404513", {1, 1, 1}, "Anna").run(nubo_grundsteuerwert_2::mvk_GW1_041, {0});
    EXPECT_EQ(run.lines(), (std::vector<std::string>{"E GW1_041 /GW1/Eigentuemer/E7404510[1,1,1]"}));
}

TEST(GW1Names, Texts) {
    Declaration d;
    // One address field each makes the proxy and the representative present while their names,
    // salutations and the telephone number are missing, which raises all the rules read below.
    d.add("/GW1/Empfangsv/E7404624", {1, 1, 1}, "Weg").add(kRepresentative + "E7415401", {1, 1, 1, 1}, "Weg");
    // Needs 3 because GW1_024 is a hint and the other rules are errors.
    d.check(3);
    EXPECT_EQ(d.text("GW1_024"),
              "Bitte geben Sie für telefonische Rückfragen des Finanzamts die Telefonnummer der/des "
              "Empfangsbevollmächtigten an.");
    EXPECT_EQ(d.text("GW1_025"),
              "Bei der Empfangsvollmacht fehlen die Angaben zum Namen beziehungsweise Firmennamen.");
    EXPECT_EQ(
        d.text("GW1_054"),
        "Bitte geben Sie beim gesetzlichen Vertreter / der gesetzlichen Vertreterin den Anredeschlüssel an.");
    // text() yields only the message, so the rule path has to be read from the finding itself. It
    // includes the nested group, not just the owner.
    for (const auto& f : d.ergebnis.findings)
        if (f.ruleId == "GW1_055") {
            EXPECT_EQ(f.rulePath, "/GW1/Eigentuemer/Ges_Vertreter/GW1_055");
        }
}

}  // namespace

}  // namespace NUBO_TU
