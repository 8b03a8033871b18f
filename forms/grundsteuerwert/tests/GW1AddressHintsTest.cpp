/*
 * Tests the hints on incomplete addresses, together with one error rule on the location. Tables of
 * cases go to runCases; a row holds a label, the values entered, the rule function, the expected
 * findings and, for some rules, an index list. A finding is written as rule id, "@" and its
 * indices, and an empty list means that the rule must stay silent. Where path, kind or text
 * matter, a Declaration is run directly and its finding inspected.
 */
#include "MainFormRules2Support.h"

#include <gtest/gtest.h>

namespace {

using namespace gw1test;
namespace gw = nubo_grundsteuerwert_2;

Value kind(const char* k) { return single("E7401310", k); }
Value relation(const char* key) { return single("E7401340", key); }
// The second index is the owner number and there is a fourth index, so findings of these rules
// read like "1,2,1,1" where those for owners have three numbers.
Value rep(const char* field, int e, const char* text) { return {field, {1, e, 1, 1}, text}; }

TEST(GW1AddressHints, Location) {
    // The error 904 asks for the town with kinds 1 and 3, even if no location field is filled. The
    // hints 901 and 903 stay silent in that case and speak up once a field such as the town is
    // there. Kind 2 exempts from 904 and 903 but not from 901 and 902.
    runCases({
        {"no location group, kind 1", {kind("1")}, &gw::mvk_GW1_904, {"GW1_904@1,1,1"}, {0}},
        {"no location group, kind 3", {kind("3")}, &gw::mvk_GW1_904, {"GW1_904@1,1,1"}, {0}},
        {"kind 2", {kind("2")}, &gw::mvk_GW1_904, {}, {0}},
        {"kind empty", {single("E7401124", "Weg")}, &gw::mvk_GW1_904, {}, {0}},
        {"town given", {kind("1"), single("E7401122", "Ort")}, &gw::mvk_GW1_904, {}, {0}},
        {"no main form", {single("E7401322", "1")}, &gw::mvk_GW1_904, {}, {0}},
        {"no location group (901)", {kind("1")}, &gw::mvk_GW1_901, {}},
        {"no location group (903)", {kind("1")}, &gw::mvk_GW1_903, {}},
        {"kind 2, town only (901)", {kind("2"), single("E7401122", "Ort")}, &gw::mvk_GW1_901, {"GW1_901@1,1,1"}},
        {"kind 2, town only (902)", {kind("2"), single("E7401122", "Ort")}, &gw::mvk_GW1_902, {"GW1_902@1,1,1"}},
        {"kind 2, town only (903)", {kind("2"), single("E7401122", "Ort")}, &gw::mvk_GW1_903, {}},
        {"kind 3, postcode empty", {kind("3"), single("E7401122", "Ort")}, &gw::mvk_GW1_903, {"GW1_903@1,1,1"}},
        {"kind 1, postcode given", {kind("1"), single("E7401121", "10115")}, &gw::mvk_GW1_903, {}},
    });
    // The finding points to the missing town field, while rulePath names the rule in the same
    // group. The size is asserted first because f[0] needs an element.
    Declaration d({kind("1")});
    const auto f = d.run(&gw::mvk_GW1_904, {0});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].kind, "Fehler");
    EXPECT_EQ(f[0].path, "/GW1/Lage/E7401122");
    EXPECT_EQ(f[0].rulePath, "/GW1/Lage/GW1_904");
    EXPECT_EQ(f[0].text, "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft muss, auch wenn die "
                         "Adresse nicht vollständig vorliegt, zumindest der Ort angegeben werden.");
}

TEST(GW1AddressHints, NameLinesAndPostOfficeBoxes) {
    // A second name line needs the first. A named person needs street and house number unless a
    // post office box is given, which silences both hints. The same pattern is tested for proxy,
    // community, owner and representative; for the last two the rule looks at each occurrence, so
    // owner 3 with both lines does not cover up owner 1 with the second line alone.
    runCases({
        {"proxy line 2 only", {single("E7404611", "Zeile 2")}, &gw::mvk_GW1_905, {"GW1_905@1,1,1"}},
        {"proxy both lines", {single("E7404611", "Zeile 2"), single("E7404613", "Zeile 1")}, &gw::mvk_GW1_905, {}},
        {"proxy line 1 only", {single("E7404613", "Zeile 1")}, &gw::mvk_GW1_905, {}},
        {"proxy line 1 only (906)", {single("E7404613", "Zeile 1")}, &gw::mvk_GW1_906, {"GW1_906@1,1,1"}},
        {"proxy line 1 only (907)", {single("E7404613", "Zeile 1")}, &gw::mvk_GW1_907, {"GW1_907@1,1,1"}},
        {"proxy with box (906)", {single("E7404613", "Z"), single("E7404627", "123")}, &gw::mvk_GW1_906, {}},
        {"proxy with box (907)", {single("E7404613", "Z"), single("E7404627", "123")}, &gw::mvk_GW1_907, {}},
        {"no proxy", {kind("1")}, &gw::mvk_GW1_906, {}},
        {"community street missing", {single("E7404591", "Erben")}, &gw::mvk_GW1_908, {"GW1_908@1,1,1"}},
        {"community number missing", {single("E7404591", "Erben"), single("E7413501", "Weg")}, &gw::mvk_GW1_909,
         {"GW1_909@1,1,1"}},
        {"community with box", {single("E7404591", "Erben"), single("E7413702", "12")}, &gw::mvk_GW1_909, {}},
        {"owner line 2 only", {owner("E7404511", 1, "Z2"), owner("E7404511", 3, "Z2"), owner("E7404513", 3, "Z1")},
         &gw::mvk_GW1_910, {"GW1_910@1,1,1"}},
        {"representative line 2 only", {rep("E7415301", 2, "Z2"), owner("E7404513", 1, "O")}, &gw::mvk_GW1_913,
         {"GW1_913@1,2,1,1"}},
        {"representative street missing", {rep("E7415201", 1, "V"), rep("E7415501", 1, "3")}, &gw::mvk_GW1_914,
         {"GW1_914@1,1,1,1"}},
        {"representative number missing", {rep("E7415201", 1, "V"), rep("E7415401", 1, "Weg")}, &gw::mvk_GW1_915,
         {"GW1_915@1,1,1,1"}},
        {"representative with box", {rep("E7415201", 1, "V"), rep("E7415602", 1, "12")}, &gw::mvk_GW1_915, {}},
        {"owner without representative", {owner("E7404513", 1, "O")}, &gw::mvk_GW1_914, {}},
    });
}

TEST(GW1AddressHints, OwnersStreetAndHouseNumber) {
    // With relation 0 the name alone is enough to expect street and number. With relation 4 it is
    // not: there the hints wait until part of the address, such as the town, is entered. An empty
    // relation triggers nothing.
    const Value name1 = owner("E7404513", 1, "Name");
    runCases({
        {"0, name only (911)", {relation("0"), name1}, &gw::mvk_GW1_911, {"GW1_911@1,1,1"}},
        {"0, name only (912)", {relation("0"), name1}, &gw::mvk_GW1_912, {"GW1_912@1,1,1"}},
        {"4, name only (911)", {relation("4"), name1}, &gw::mvk_GW1_911, {}},
        {"4, name only (912)", {relation("4"), name1}, &gw::mvk_GW1_912, {}},
        {"4, town (911)", {relation("4"), name1, owner("E7404522", 1, "Ort")}, &gw::mvk_GW1_911, {"GW1_911@1,1,1"}},
        {"4, town (912)", {relation("4"), name1, owner("E7404522", 1, "Ort")}, &gw::mvk_GW1_912, {"GW1_912@1,1,1"}},
        {"4, street only (912)", {relation("4"), name1, owner("E7404524", 1, "Weg")}, &gw::mvk_GW1_912, {}},
        {"empty relation", {name1}, &gw::mvk_GW1_911, {}},
        {"0, box", {relation("0"), name1, owner("E7404527", 1, "12")}, &gw::mvk_GW1_911, {}},
        {"0, second owner without street",
         {relation("0"), owner("E7404524", 1, "A"), owner("E7404525", 1, "1"), owner("E7404525", 2, "2"),
          owner("E7404524", 3, "C"), owner("E7404525", 3, "3")},
         &gw::mvk_GW1_911, {"GW1_911@1,2,1"}},
    });
    // Owner 1 with the same values gives a finding in the first case above. At index 1000 the
    // owner is beyond the range the rule looks at, so nothing is reported.
    Declaration d;
    d.set("E7401340", {1, 1, 1}, "0");
    d.set("E7404513", {1, 1000, 1}, "out of range");
    EXPECT_TRUE(d.run(&gw::mvk_GW1_911).empty());
}

}  // namespace
