/*
 * Checks the two rules on the kind of change: GW5_701 is an error when no kind is marked, GW5_702
 * a hint when real property and agriculture are both marked. Each rule is first tested for when it
 * reports and then for its full text, with a check at the other severity to show that it stays
 * silent there.
 */
#include "../NiNoticeSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace ninotice;

// The error is attached to the field for other changes, although marking a different kind also
// satisfies the rule.
const std::string k701 =
    "E GW5_701 /Aenderungsanzeige/Aenderungsart/Aenderung_Sonstiges/Sonstige_Aenderungen[1,1,1,1]";
const std::string k702 =
    "H GW5_702 /Aenderungsanzeige/Aenderungsart/Aenderung_Vermoegensart/Grundvermoegen[1,1,1,1]";

TEST(GrundsteueraendazniAenderungsart, KindsOfChange) {
    // The complete notice already reports another change, so this value has to be emptied before a
    // case can have no kind at all.
    const Value noOther = kind("Aenderung_Sonstiges/Sonstige_Aenderungen", "");
    // The heritable building right alone is enough to satisfy GW5_701. The combined case shows
    // that GW5_702 needs both marks, since agriculture on its own gives no finding.
    runCases(
        {{"other changes", {}, {}},
         {"only the heritable building right",
          {noOther, kind("Aenderung_Erbbaurecht/Neu_Erbbaurecht", "X")},
          {}},
         {"no kind of change", {noOther}, {k701}},
         {"real property and agriculture",
          {kind("Aenderung_Vermoegensart/Grundvermoegen", "X"),
           kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")},
          {k702}},
         {"agriculture without real property", {kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")}, {}}},
        {"GW5_701", "GW5_702"});
    // Passing 1 asks for hints and 0 for errors, so the error GW5_701 is absent here and appears
    // in the next check.
    EXPECT_EQ(withoutTexts(check(with(completeNotice(), {noOther}), 1, {"GW5_701"})),
              std::vector<std::string>{});
    EXPECT_EQ(
        check(with(completeNotice(), {noOther}), 0, {"GW5_701"}),
        std::vector<std::string>{
            k701 + ": Bitte geben Sie bei der Grundsteueränderungsanzeige die Art der Änderung an. Kreuzen "
                   "Sie hierzu bitte den zutreffenden Sachverhalt im zutreffenden Abschnitt \"Änderung der "
                   "Vermögensart\", \"Änderung beim Grundvermögen\", \"Änderungen beim land- und "
                   "forstwirtschaftlichen Vermögen\", \"Änderungen beim Gebäude auf fremden Grund und "
                   "Boden\", \"Änderungen beim Erbbaurecht\", \"Änderung bei Steuerbefreiungen\", "
                   "\"Änderungen bei Ermäßigungen der Grundsteuermesszahl\" und/oder \"Sonstige "
                   "Änderungen\" an."});
    const Values both{kind("Aenderung_Vermoegensart/Grundvermoegen", "X"),
                      kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")};
    // The reverse of the check above: GW5_702 is a hint, so it is missing among the errors and
    // shows up with 1.
    EXPECT_EQ(withoutTexts(check(with(completeNotice(), both), 0, {"GW5_702"})), std::vector<std::string>{});
    EXPECT_EQ(
        check(with(completeNotice(), both), 1, {"GW5_702"}),
        std::vector<std::string>{
            k702 + ": Sie haben sowohl Angaben zum Grundvermögen als auch Angaben zum land- und "
                   "forstwirtschaftlichen Vermögen gemacht. Bitte prüfen Sie Ihre Angaben. Liegen Ihnen zu "
                   "dem Grundbesitz bereits zwei Aktenzeichen vor, geben Sie bitte für die Flächen, die zum "
                   "Grundvermögen gehören und die Flächen, die zum land- und forstwirtschaftlichen Vermögen "
                   "gehören, jeweils eine Grundsteueränderungsanzeige ab. Bei einer Änderung der "
                   "Vermögensart geben Sie bitte an, unter welchem Aktenzeichen dieser Grundbesitz bisher "
                   "für Zwecke der Grundsteuer erfasst war."});
}

}  // namespace

}  // namespace NUBO_TU
