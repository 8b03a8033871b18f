// Main form GW1, line 31: the exemption reference (gw1/GW4.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

const std::string kMark = "/GW1/GW4/E7413101";

// One exemption value anywhere satisfies the mark, so the cases use high indices on purpose:
// building 3, parcel 3 with its second use, land area 2. A search confined to first occurrences
// would fail them. An ordinary area in the property annex does not count as exemption data.
TEST(GW1GW4, MarkWithoutExemptionData) {
    const std::string error = "E GW1_032 " + kMark + "[1,1,1]";
    const Value mark{kMark, {1, 1, 1}, "1"};
    const std::string use = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/";
    expectCases(
        {
            {"marked, no annexes", {mark}, {error}},
            {"marked, plain property annex",
             {mark, {"/GW2/Ang_Grund/Ang_Flaeche/E7403010", {1, 1, 1, 1}, "5"}},
             {error}},
            {"marked, exempt garage of the third building",
             {mark, {"/GW2/Ang_Wohn/Garagen/Befreiung/E7421001", {1, 3, 1, 1, 1}, "Kirche"}},
             {}},
            {"marked, use-type number of a parcel use",
             {mark, {use + "E7440504", {1, 2, 1, 3, 2, 1}, "6"}},
             {}},
            {"marked, privileged area of a parcel use",
             {mark, {use + "E7440503", {1, 1, 1, 1, 1, 1}, "10"}},
             {}},
            {"marked, whole farm exempt",
             {mark, {"/GW3/Ang_Befreiung/Gesamt/E7431362", {1, 1, 1, 1}, "6"}},
             {}},
            {"marked, exemption of the second land area",
             {mark, {"/GW2/Ang_Grund/Ang_Flaeche/Steuerbefreiung/E7403012", {1, 1, 2, 1, 1}, "Kirche"}},
             {}},
            {"not marked", {{"/GW1/Lage/E7401124", {1, 1, 1}, "Weg"}}, {}},
        },
        {"GW1_032"});
}

TEST(GW1GW4, ExemptionDataSet) {
    // Pins the size and the ends of the two lists that define exemption data. Adding or removing
    // an entry changes what the rules accept, so the numbers have to move with it. The last field
    // is one of the parcel use values tried above.
    EXPECT_EQ(gw::gw1::exemptionDataContainers().size(), 19u);
    EXPECT_EQ(gw::gw1::exemptionDataFields().size(), 2u);
    EXPECT_EQ(gw::gw1::exemptionDataContainers().front().getName(), "/GW2/Ang_Befreiung");
    EXPECT_EQ(gw::gw1::exemptionDataFields().back().getName(), "E7440503");
    Declaration d;
    // The mark alone, with no annex at all, is the shortest way to the finding whose text is
    // checked.
    d.add(kMark, {1, 1, 1}, "1");
    d.check(0);
    EXPECT_EQ(
        d.text("GW1_032"),
        "Sie haben auf dem Hauptvordruck angegeben, dass für den gesamten oder teilweisen Grundbesitz die "
        "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine Ermäßigung der "
        "Grundsteuermesszahl vorliegen. Es wurden aber keine diesbezüglichen Angaben zur "
        "Grundsteuerbefreiung/ "
        "-ermäßigung auf der Anlage Grundstück beziehungsweise der Anlage Land- und Forstwirtschaft "
        "erklärt.");
}

// The reverse of GW1_032: exemption data is present but the mark is missing, and the error is
// placed at the mark. Adding the mark to the same data silences it, and a main form without
// exemption data needs no mark.
TEST(GW1GW4, ExemptionDataWithoutTheMark) {
    const StoredValue mark = single("E7413101", "1");
    // Second index 3 is the building and fourth index 2 a repeated exemption block, so the rule
    // has to search beyond the first occurrence at both levels.
    const StoredValue garage{"E7421001", {1, 3, 1, 2, 1}, "1"};
    expectRuleCases({
        {"privileged area on a parcel use",
         {{"E7440503", {1, 1, 1, 1, 2, 1}, "100"}},
         &gw::mvk_GW1_701,
         {"E GW1_701 /GW1/GW4/E7413101[1,1,1]"},
         {0}},
        {"use type on a parcel use, marked",
         {mark, {"E7440504", {1, 1, 1, 1, 1, 1}, "1"}},
         &gw::mvk_GW1_701,
         {},
         {0}},
        {"garage exemption in building 3",
         {garage},
         &gw::mvk_GW1_701,
         {"E GW1_701 /GW1/GW4/E7413101[1,1,1]"},
         {0}},
        {"garage exemption, marked", {mark, garage}, &gw::mvk_GW1_701, {}, {0}},
        {"second land area exemption",
         {{"E7403013", {1, 1, 2, 1, 1}, "50"}},
         &gw::mvk_GW1_701,
         {"E GW1_701 /GW1/GW4/E7413101[1,1,1]"},
         {0}},
        {"no exemption data", {single("E7401124", "Weg")}, &gw::mvk_GW1_701, {}, {0}},
    });
}

}  // namespace

}  // namespace NUBO_TU
