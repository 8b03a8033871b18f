// Main form GW1: second name lines and addresses without post-office box (gw1/AddressHints.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

// Gives the "no proxy" case a value outside the proxy section, so the rule meets a declaration
// with data but without a proxy.
StoredValue kind(const char* k) { return single("E7401310", k); }

// The second index selects the owner and the fourth belongs to the representative level nested
// below it: rep("E7415301", 2, "Z2") is stored at [1,2,1,1].
StoredValue rep(const char* field, int e, const char* text) { return {field, {1, e, 1, 1}, text}; }

TEST(GW1AddressHints, NameLinesAndPostOfficeBoxes) {
    expectRuleCases({
        {"proxy line 2 only",
         {single("E7404611", "Zeile 2")},
         &gw::mvk_GW1_905,
         {"H GW1_905 /GW1/Empfangsv/E7404613[1,1,1]"}},
        {"proxy both lines",
         {single("E7404611", "Zeile 2"), single("E7404613", "Zeile 1")},
         &gw::mvk_GW1_905,
         {}},
        {"proxy line 1 only", {single("E7404613", "Zeile 1")}, &gw::mvk_GW1_905, {}},
        {"proxy line 1 only (906)",
         {single("E7404613", "Zeile 1")},
         &gw::mvk_GW1_906,
         {"H GW1_906 /GW1/Empfangsv/E7404624[1,1,1]"}},
        {"proxy line 1 only (907)",
         {single("E7404613", "Zeile 1")},
         &gw::mvk_GW1_907,
         {"H GW1_907 /GW1/Empfangsv/E7404625[1,1,1]"}},
        {"proxy with box (906)", {single("E7404613", "Z"), single("E7404627", "123")}, &gw::mvk_GW1_906, {}},
        {"proxy with box (907)", {single("E7404613", "Z"), single("E7404627", "123")}, &gw::mvk_GW1_907, {}},
        {"no proxy", {kind("1")}, &gw::mvk_GW1_906, {}},
        {"community street missing",
         {single("E7404591", "Erben")},
         &gw::mvk_GW1_908,
         {"H GW1_908 /GW1/Ang_Gemeinschaften/E7413501[1,1,1]"}},
        {"community number missing",
         {single("E7404591", "Erben"), single("E7413501", "Weg")},
         &gw::mvk_GW1_909,
         {"H GW1_909 /GW1/Ang_Gemeinschaften/E7413601[1,1,1]"}},
        {"community with box", {single("E7404591", "Erben"), single("E7413702", "12")}, &gw::mvk_GW1_909, {}},
        {"owner line 2 only",
         {owner("E7404511", 1, "Z2"), owner("E7404511", 3, "Z2"), owner("E7404513", 3, "Z1")},
         &gw::mvk_GW1_910,
         {"H GW1_910 /GW1/Eigentuemer/E7404513[1,1,1]"}},
        {"representative line 2 only",
         {rep("E7415301", 2, "Z2"), owner("E7404513", 1, "O")},
         &gw::mvk_GW1_913,
         {"H GW1_913 /GW1/Eigentuemer/Ges_Vertreter/E7415201[1,2,1,1]"}},
        {"representative street missing",
         {rep("E7415201", 1, "V"), rep("E7415501", 1, "3")},
         &gw::mvk_GW1_914,
         {"H GW1_914 /GW1/Eigentuemer/Ges_Vertreter/E7415401[1,1,1,1]"}},
        {"representative number missing",
         {rep("E7415201", 1, "V"), rep("E7415401", 1, "Weg")},
         &gw::mvk_GW1_915,
         {"H GW1_915 /GW1/Eigentuemer/Ges_Vertreter/E7415501[1,1,1,1]"}},
        {"representative with box",
         {rep("E7415201", 1, "V"), rep("E7415602", 1, "12")},
         &gw::mvk_GW1_915,
         {}},
        {"owner without representative", {owner("E7404513", 1, "O")}, &gw::mvk_GW1_914, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
