// Main form GW1, line 30 "Ergänzende Angaben" (gw1/ErgAngaben.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

// The two rules split the combinations of mark and text: both filled gives the hint GW1_301,
// exactly one gives the error GW1_302, neither gives nothing. The error is placed at the mark even
// when the mark is the value that is present.
TEST(GW1ErgAngaben, Line30) {
    expectRuleCases({
        {"both line 30",
         {single("E7413001", "1"), single("E7411702", "Text")},
         &gw::mvk_GW1_301_HW,
         {"H GW1_301 /GW1/Erg_Angaben/E7413001[1,1,1]"}},
        {"yes only (301)", {single("E7413001", "1")}, &gw::mvk_GW1_301_HW, {}},
        {"both line 30 (302)", {single("E7413001", "1"), single("E7411702", "Text")}, &gw::mvk_GW1_302, {}},
        {"yes only (302)",
         {single("E7413001", "1")},
         &gw::mvk_GW1_302,
         {"E GW1_302 /GW1/Erg_Angaben/E7413001[1,1,1]"}},
        {"text only (302)",
         {single("E7411702", "Text")},
         &gw::mvk_GW1_302,
         {"E GW1_302 /GW1/Erg_Angaben/E7413001[1,1,1]"}},
        {"neither (302)", {single("E7401124", "Weg")}, &gw::mvk_GW1_302, {}},
    });
    StoreRun d({single("E7413001", "1"), single("E7411702", "Text")});
    const auto f = d.newFindings(&gw::mvk_GW1_301_HW);
    ASSERT_EQ(f.size(), 1u);
    // The rule path keeps the suffix _HW, while the finding's id in the table above is plain
    // GW1_301; the two are not interchangeable.
    EXPECT_EQ(f[0].rulePath, "/GW1/Erg_Angaben/GW1_301_HW");
    EXPECT_EQ(f[0].kind, "Hinweis");
}

}  // namespace

}  // namespace NUBO_TU
