// Main form GW1, line 32 "Eigentumsverhältnisse" (gw1/Eigentumsverh.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

// Payloads checked by the validator.
namespace payload {

// Paths are written without indices; the indices travel beside them in a Value, one for the form,
// one for each block below it and one for the field, so this path takes three.
const std::string kRelation = "/GW1/Eigentumsverh/E7401340";
const std::string kOwner = "/GW1/Eigentuemer/";

Value relation(const std::string& key) { return {kRelation, {1, 1, 1}, key}; }
// The second index is the owner, so owner(1) and owner(2) are two occurrences of the same block.
// The defaults fill a single name field, which is enough for the rules below to count an owner.
Value owner(int e, const std::string& field = "E7404513", const std::string& value = "Anna") {
    return {kOwner + field, {1, e, 1}, value};
}
const Value kCommunity{"/GW1/Ang_Gemeinschaften/E7404591", {1, 1, 1}, "Erben"};

// Builds the expected line: severity letter, rule id, path, indices. The four rules of the table
// report at the relation even when the owners or the community block are at fault, so one helper
// serves them.
std::string onRelation(const std::string& ruleId) { return "E " + ruleId + " " + kRelation + "[1,1,1]"; }

TEST(GW1Eigentumsverh, RelationAgainstOwnersAndCommunity) {
    // The fixed cases cover a missing relation, which is reported only when the main form holds
    // some value, and key 4, which needs exactly two owners: none, one and three each give
    // GW1_012. The community value is refused with keys 0 and 4 but accepted with key 5.
    std::vector<Case> cases{
        {"relation missing", {owner(1)}, {onRelation("GW1_010")}},
        {"no main form", {{"/GW2/Ang_Grund/Ang_Flaeche/E7403010", {1, 1, 1, 1}, "1"}}, {}},
        {"heirs with the community block", {relation("5"), owner(1), kCommunity}, {}},
        {"sole owner with the community block",
         {relation("0"), owner(1), kCommunity},
         {onRelation("GW1_014")}},
        {"spouses with the community block",
         {relation("4"), owner(1), owner(2), kCommunity},
         {onRelation("GW1_014")}},
        {"spouses, three owners", {relation("4"), owner(1), owner(2), owner(3)}, {onRelation("GW1_012")}},
        {"spouses, one owner", {relation("4"), owner(1)}, {onRelation("GW1_012")}},
        {"spouses, no owner", {relation("4")}, {onRelation("GW1_012")}},
        {"spouses, two owners", {relation("4"), owner(1), owner(2)}, {}},
    };
    // Keys 0 to 3 share one rule, exactly one owner, so each is tried just below, just above and
    // at that count. The loop variable is a std::string because the case names are built with +,
    // which two character pointers do not support.
    for (const std::string key : {"0", "1", "2", "3"}) {
        cases.push_back({"sole ownership " + key + ", no owner", {relation(key)}, {onRelation("GW1_011")}});
        cases.push_back({"sole ownership " + key + ", two owners",
                         {relation(key), owner(1), owner(2)},
                         {onRelation("GW1_011")}});
        cases.push_back({"sole ownership " + key + ", one owner", {relation(key), owner(1)}, {}});
    }
    // Three owners together with the community value would break the rules for keys 0 to 4; for
    // keys 5 to 9 the same payload must stay silent under the four rules.
    for (const std::string key : {"5", "6", "7", "8", "9"})
        cases.push_back({"community " + key, {relation(key), owner(1), owner(2), owner(3), kCommunity}, {}});
    expectCases(cases, {"GW1_010", "GW1_011", "GW1_012", "GW1_014"});
}

TEST(GW1Eigentumsverh, Texts) {
    Declaration d;
    // Key 4 without owners but with a community value breaks two rules at once, the owner count
    // (GW1_012) and the ban on community data (GW1_014), so one declaration yields both texts.
    d.add(kRelation, {1, 1, 1}, "4").add(kCommunity.path, kCommunity.indices, kCommunity.value);
    d.check(3);
    EXPECT_EQ(d.text("GW1_012"),
              "Bei Ehegatten / Lebenspartnern müssen genau zwei Eigentümer/innen angegeben werden.");
    EXPECT_EQ(
        d.text("GW1_014"),
        "Bei Alleineigentum oder Ehegatten / Lebenspartnern dürfen keine Angaben zur Erbengemeinschaft, "
        "Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen Namen gemacht werden.");
    Declaration e;
    e.add(kRelation, {1, 1, 1}, "2");
    e.check(0);
    EXPECT_EQ(e.text("GW1_011"),
              "Bei Alleineigentum ist genau ein Eigentümer / eine Eigentümerin anzugeben.");
}

// A value outside the value list is refused by the formal check: the relation rules stay silent.
TEST(GW1Eigentumsverh, RefusedRelationIsSilent) {
    for (auto rule : {nubo_grundsteuerwert_2::mvk_GW1_011, nubo_grundsteuerwert_2::mvk_GW1_012,
                      nubo_grundsteuerwert_2::mvk_GW1_014}) {
        StoreRun run;
        // Unrefused, key 4 without an owner would raise GW1_012, and together with a community
        // value GW1_014. The silence expected below therefore comes from the refusal, not from
        // harmless data.
        run.set("E7401340", {1, 1, 1}, "4").refuse("E7401340", {1, 1, 1}).set("E7404591", {1, 1, 1}, "X");
        run.run(rule, {0});
        EXPECT_TRUE(run.lines().empty());
    }
}

}  // namespace payload

// Rules run on stored values.
namespace stored {

StoredValue relation(const char* key) { return single("E7401340", key); }
// An owner with a name and no address, which lets GW1_100 fire although owners exist.
StoredValue named(int e) { return owner("E7404513", e, "Name"); }
StoredValue community() { return single("E7404591", "Erben"); }

// For key 4, GW1_100 asks for address data from the owners as a group: a country on the second
// owner alone satisfies it. For key 6, having no owner and having exactly one are separate rules,
// so a count of 0 must leave GW1_210_nur1Eigentuemer silent.
TEST(GW1Eigentumsverh, SpousesAndCommunities) {
    // Findings about owners are placed at occurrence 1 even when the data sits elsewhere: with
    // only owner 2 filled, the count is one and the line still ends in [1,1,1]. GW1_211 covers the
    // missing owner for keys 7 and 9 and reports at the relation; key 5 does not trigger it.
    expectRuleCases({
        {"4, two owners without address",
         {relation("4"), named(1), named(2)},
         &gw::mvk_GW1_100,
         {"E GW1_100 /GW1/Eigentuemer/E7404524[1,1,1]"}},
        {"4, second owner's country",
         {relation("4"), named(1), named(2), owner("E7404530", 2, "FR")},
         &gw::mvk_GW1_100,
         {}},
        {"4, no owner", {relation("4")}, &gw::mvk_GW1_100, {"E GW1_100 /GW1/Eigentuemer/E7404524[1,1,1]"}},
        {"0, no address", {relation("0"), named(1)}, &gw::mvk_GW1_100, {}},
        {"5 without block",
         {relation("5"), named(1), named(2)},
         &gw::mvk_GW1_210_Gemeinschaft,
         {"E GW1_210_Gemeinschaft /GW1/Ang_Gemeinschaften/E7403301[1,1,1]"}},
        {"6 with block", {relation("6"), community(), named(1), named(2)}, &gw::mvk_GW1_210_Gemeinschaft, {}},
        {"6, block, no owner",
         {relation("6"), community()},
         &gw::mvk_GW1_210_keineEigentuemer,
         {"E GW1_210_keineEigentuemer /GW1/Eigentuemer/E7404510[1,1,1]"}},
        {"6, block, one owner",
         {relation("6"), community(), named(1)},
         &gw::mvk_GW1_210_keineEigentuemer,
         {}},
        {"6, one owner",
         {relation("6"), community(), named(1)},
         &gw::mvk_GW1_210_nur1Eigentuemer,
         {"E GW1_210_nur1Eigentuemer /GW1/Eigentuemer/E7404510[1,1,1]"},
         {0}},
        {"6, owner 2 only",
         {relation("6"), community(), named(2)},
         &gw::mvk_GW1_210_nur1Eigentuemer,
         {"E GW1_210_nur1Eigentuemer /GW1/Eigentuemer/E7404510[1,1,1]"},
         {0}},
        {"6, two owners",
         {relation("6"), community(), named(1), named(2)},
         &gw::mvk_GW1_210_nur1Eigentuemer,
         {},
         {0}},
        {"6, no owner (count 0)", {relation("6"), community()}, &gw::mvk_GW1_210_nur1Eigentuemer, {}, {0}},
        {"no main form", {single("E7401322", "1")}, &gw::mvk_GW1_210_nur1Eigentuemer, {}, {0}},
        {"7, no owner", {relation("7")}, &gw::mvk_GW1_211, {"E GW1_211 /GW1/Eigentumsverh/E7401340[1,1,1]"}},
        {"9, no owner", {relation("9")}, &gw::mvk_GW1_211, {"E GW1_211 /GW1/Eigentumsverh/E7401340[1,1,1]"}},
        {"8, one owner", {relation("8"), named(1)}, &gw::mvk_GW1_211, {}},
        {"5, no owner", {relation("5")}, &gw::mvk_GW1_211, {}},
    });
    StoreRun d({relation("5")});
    EXPECT_EQ(findingLines(d.newFindings(&gw::mvk_GW1_210_Gemeinschaft)),
              (std::vector<std::string>{"E GW1_210_Gemeinschaft /GW1/Ang_Gemeinschaften/E7403301[1,1,1]"}));
    // The run already holds the finding of the previous call, yet one entry is expected here, so
    // newFindings must return just what this call added. It also shows that the missing owner is
    // reported without a community block.
    const auto f = d.newFindings(&gw::mvk_GW1_210_keineEigentuemer);
    // ASSERT rather than EXPECT: it leaves the test before f[0] could index an empty vector.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].path, "/GW1/Eigentuemer/E7404510");
    StoreRun e({relation("5")});
    const auto g = e.newFindings(&gw::mvk_GW1_210_Gemeinschaft);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].path, "/GW1/Ang_Gemeinschaften/E7403301");
    EXPECT_EQ(g[0].text,
              "Bei Erbengemeinschaft und Bruchteilsgemeinschaft muss die Gemeinschaft im Abschnitt "
              "\"Angaben zu Erbengemeinschaften, Bruchteilsgemeinschaften und Gemeinschaften ohne "
              "geschäftsüblichen Namen\" angegeben werden.");
}

}  // namespace stored

}  // namespace

}  // namespace NUBO_TU
