// Main form GW1, several municipalities (gw1/MehrereGemeinden.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

StoredValue kind(const char* k) { return single("E7401310", k); }
// Municipality group g of the agriculture annex.
StoredValue municipality(int g) { return {"E7440504", {1, g, 1, 1, 1, 1}, "1"}; }

// The two rules divide the contradictions between them. GW1_092 is an error for kind 3 when the
// answer is yes but exactly one group exists; with no group at all it stays silent. GW1_1020 is a
// hint for the reverse, an empty answer with two or more groups. One group without an answer
// satisfies both.
TEST(GW1MehrereGemeinden, SeveralMunicipalities) {
    // The empty answer is tested by leaving this value out, not by storing another one.
    const StoredValue yes = single("E7401190", "1");
    expectRuleCases({
        {"yes, one group",
         {kind("3"), yes, municipality(1)},
         &gw::mvk_GW1_092,
         {"E GW1_092 /GW1/Mehrere_Gemeinden/E7401190[1,1,1]"},
         {0}},
        {"yes, two groups", {kind("3"), yes, municipality(1), municipality(2)}, &gw::mvk_GW1_092, {}, {0}},
        {"yes, no annex", {kind("3"), yes}, &gw::mvk_GW1_092, {}, {0}},
        {"empty answer, one group", {kind("3"), municipality(1)}, &gw::mvk_GW1_092, {}, {0}},
        {"kind 1", {kind("1"), yes, municipality(1)}, &gw::mvk_GW1_092, {}, {0}},
        {"empty answer, two groups",
         {kind("3"), municipality(1), municipality(2)},
         &gw::mvk_GW1_1020,
         {"H GW1_1020 /GW1/Mehrere_Gemeinden/E7401190[1,1,1]"},
         {0}},
        {"empty answer, three groups",
         {kind("3"), municipality(1), municipality(2), municipality(3)},
         &gw::mvk_GW1_1020,
         {"H GW1_1020 /GW1/Mehrere_Gemeinden/E7401190[1,1,1]"},
         {0}},
        {"one group", {kind("3"), municipality(1)}, &gw::mvk_GW1_1020, {}, {0}},
        {"yes, two groups", {kind("3"), yes, municipality(1), municipality(2)}, &gw::mvk_GW1_1020, {}, {0}},
    });
}

}  // namespace

}  // namespace NUBO_TU
