/*
 * Tests the hint GW5_702, which appears when real property is marked as a kind of property and a
 * change of agricultural assets is given as well. Each case lists overrides to a notice that is
 * free of the hint by itself; the validator's findings are compared with the expected keys, and a
 * second test pins the full message.
 */
#include "../NoticeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteueraendazhh_2::test;

// The finding hangs on the real property field, so its key stays the same whichever agricultural
// field takes part.
const std::string k702 =
    "H GW5_702 /Aenderungsanzeige/Aenderungsart/Aenderung_Vermoegensart/Grundvermoegen[1,1,1,1]";
const std::set<std::string> kIds{"GW5_702"};
const Value kRealProperty = kind("Aenderung_Vermoegensart/Grundvermoegen", "X");

TEST(GrundsteueraendazhhKindOfChange, Cases) {
    // Two different fields below Aenderung_LuF each trigger the hint, so the group counts and not
    // one field. LuF below Aenderung_Vermoegensart lies in another group and leaves it silent, as
    // does either side alone.
    runCases(
        {
            {"another change", {}, {}},
            {"real property and an agricultural change",
             {kRealProperty, kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")},
             {k702}},
            {"real property and another agricultural change",
             {kRealProperty, kind("Aenderung_LuF/Tierbestand_Flaechengrundlage", "X")},
             {k702}},
            {"real property and agriculture as kinds of property",
             {kRealProperty, kind("Aenderung_Vermoegensart/LuF", "X")},
             {}},
            {"real property alone", {kRealProperty}, {}},
            {"an agricultural change without real property",
             {kind("Aenderung_LuF/Tierbestand_Flaechengrundlage", "X")},
             {}},
        },
        kIds);
    // A hint: not run for errors.
    EXPECT_EQ(findings({kRealProperty, kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")}, 0, kIds),
              std::vector<std::string>{});
}

TEST(GrundsteueraendazhhKindOfChange, Message) {
    // The argument 1 asks for the hint run; with 0 the same values yield nothing.
    EXPECT_EQ(findings({kRealProperty, kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")}, 1, kIds),
              std::vector<std::string>{
                  k702 +
                  ": Sie haben sowohl Angaben zum Grundvermögen als auch Angaben zum land- und "
                  "forstwirtschaftlichen Vermögen gemacht. Bitte prüfen Sie Ihre Angaben. Liegen Ihnen zu "
                  "dem Grundbesitz bereits zwei Steuernummern vor, geben Sie bitte für die Flächen, die zum "
                  "Grundvermögen gehören und die Flächen, die zum land- und forstwirtschaftlichen Vermögen "
                  "gehören, jeweils eine Grundsteueränderungsanzeige ab. Bei einer Änderung der Vermögensart "
                  "geben Sie bitte an, unter welcher Steuernummer dieser Grundbesitz bisher für Zwecke der "
                  "Grundsteuer erfasst war."});
}

}  // namespace

}  // namespace NUBO_TU
