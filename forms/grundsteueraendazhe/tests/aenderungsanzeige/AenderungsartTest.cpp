/*
 * Checks two rules on the kind of change in the Hesse notice: 701 wants at least one kind to be
 * given, and 702 questions real property combined with agricultural changes. Each case starts from
 * a notice that already ticks another change, and either empties that tick or adds further ones.
 * The rule kind passed along decides which of the two can report, 0 for the error and 1 for the
 * hint.
 */
#include "NoticeRulesSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteueraendazhe_2::test;

// The rule concerns all the groups, but its finding is attached to this one field.
const std::string k701 =
    "E GW5_701 /Aenderungsanzeige/Aenderungsart/Aenderung_Sonstiges/Sonstige_Aenderungen[1,1,1,1]";
const std::string k702 =
    "H GW5_702 /Aenderungsanzeige/Aenderungsart/Aenderung_Vermoegensart/Grundvermoegen[1,1,1,1]";
const std::set<std::string> kIds{"GW5_701", "GW5_702"};

// The unchanged notice has this as its only kind of change, so emptying it is enough to raise 701.
// Cases without it keep 701 silent and show 702 alone.
const Value kNoOther = kind("Aenderung_Sonstiges/Sonstige_Aenderungen", "");

TEST(GrundsteueraendazheKindOfChange, Cases) {
    // No rule kind is passed here, and the rows expect errors and hints alike. Only a tick inside
    // the group Aenderung_LuF counts as an agricultural change for 702:
    // Aenderung_Vermoegensart/LuF next to Grundvermoegen stays without a finding.
    runCases(
        {
            {"another change", {}, {}},
            {"no kind of change", {kNoOther}, {k701}},
            {"real property and an agricultural change",
             {kind("Aenderung_Vermoegensart/Grundvermoegen", "X"),
              kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")},
             {k702}},
            {"real property and agriculture as kinds of property",
             {kind("Aenderung_Vermoegensart/Grundvermoegen", "X"), kind("Aenderung_Vermoegensart/LuF", "X")},
             {}},
            {"an agricultural change without real property",
             {kind("Aenderung_LuF/Tierbestand_Flaechengrundlage", "X")},
             {}},
        },
        kIds);
    // Each of the seven groups alone silences 701.
    for (const char* tick :
         {"Aenderung_Vermoegensart/LuF", "Aenderung_Grundvermoegen/Nutzung",
          "Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "Aenderung_Erbbaurecht/Neu_Erbbaurecht",
          "Aenderung_Steuerbefreiungen/Eigentumsverhaeltnisse",
          "Aenderung_Ermaessigung_Steuermesszahl/Wegfall_Ermaessigung_Steuermesszahl"})
        EXPECT_EQ(findings({kNoOther, kind(tick, "X")}, 0, kIds), std::vector<std::string>{}) << tick;
    // 701 is a form-level error, 702 a section hint.
    EXPECT_EQ(findings({kNoOther}, 1, kIds), std::vector<std::string>{});
}

TEST(GrundsteueraendazheKindOfChange, Messages) {
    EXPECT_EQ(
        findings({kNoOther}, 0, kIds),
        std::vector<std::string>{
            k701 + ": Bitte geben Sie bei der Grundsteueränderungsanzeige die Art der Änderung an. Kreuzen "
                   "Sie hierzu bitte den zutreffenden Sachverhalt im zutreffenden Abschnitt \"Änderung der "
                   "Vermögensart\", \"Änderung beim Grundvermögen\", \"Änderungen beim land- und "
                   "forstwirtschaftlichen Vermögen\", \"Änderungen beim Erbbaurecht\", \"Änderung bei "
                   "Steuerbefreiungen\", \"Änderungen bei Ermäßigungen der Grundsteuermesszahl\" und/oder "
                   "\"Sonstige Änderungen\" an."});
    // Kind 1 is needed because 702 is a hint. The agricultural tick differs from the one in the
    // cases above, which shows that the rule looks at the group and not at one particular field.
    EXPECT_EQ(
        findings({kind("Aenderung_Vermoegensart/Grundvermoegen", "X"),
                  kind("Aenderung_LuF/Tierbestand_Flaechengrundlage", "X")},
                 1, kIds),
        std::vector<std::string>{
            k702 + ": Sie haben sowohl Angaben zum Grundvermögen als auch Angaben zum land- und "
                   "forstwirtschaftlichen Vermögen gemacht. Bitte prüfen Sie Ihre Angaben. Liegen Ihnen zu "
                   "dem Grundbesitz bereits zwei Aktenzeichen vor, geben Sie bitte für die Flächen, die zum "
                   "Grundvermögen gehören und die Flächen, die zum land- und forstwirtschaftlichen Vermögen "
                   "gehören, jeweils eine Grundsteueränderungsanzeige ab."});
}

}  // namespace

}  // namespace NUBO_TU
