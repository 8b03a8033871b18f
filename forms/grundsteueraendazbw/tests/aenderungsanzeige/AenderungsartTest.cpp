/*
 * Checks two rules on the kind of change in the Baden-Württemberg change notice, GW5_701 and
 * GW5_702. A table row lists changes to a complete notice; findings() applies them, runs the check
 * and keeps the lines of the rule ids asked for, and runCases() compares these without their
 * message texts. Separate expectations then pin the full text and the rule kind that reports it: 0
 * runs errors, 1 runs hints, and the tables use the default 3, which runs both.
 */
#include "../NoticeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteueraendazbw_2::test;

// Expected lines have the form "kind ruleId path[indices]", with E for an error and H for a hint.
// findings() reads the id from the third character to the next blank, here GW5_701, so this layout
// must stay as it is.
const std::string k701 =
    "E GW5_701 /Aenderungsanzeige/Aenderungsart/Aenderung_Sonstiges/Sonstige_Aenderungen[1,1,1,1]";
const std::string k702 =
    "H GW5_702 /Aenderungsanzeige/Aenderungsart/Aenderung_Vermoegensart/Grundvermoegen[1,1,1,1]";
// Emptying this field leaves the complete notice without a kind of change. The GW5_701 rows
// therefore start from it and add back the single field under test.
const Value kOther = kind("Aenderung_Sonstiges/Sonstige_Aenderungen", "");
const Value kRealProperty = kind("Aenderung_Vermoegensart/Grundvermoegen", "1");

// GW5_701 is reported only if no group has an entry. The first row makes no changes and passes
// because the complete notice already fills Sonstige_Aenderungen; without kOther the later rows
// would pass for that reason alone and prove nothing about their own group.
TEST(GrundsteueraendazbwKindOfChange, AtLeastOne) {
    runCases(
        {
            {"another change", {}, {}},
            {"no kind of change", {kOther}, {k701}},
            {"a first assessment", {kOther, kind("Erstmalige_Feststellung/Teilung", "X")}, {}},
            {"a change of the kind of property", {kOther, kRealProperty}, {}},
            {"a change of a plot", {kOther, kind("Aenderung_Grundvermoegen/Entwicklungszustand", "X")}, {}},
            {"an agricultural change", {kOther, kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")}, {}},
            {"an exemption", {kOther, kind("Aenderung_Steuerbefreiungen/Eigentumsverhaeltnisse", "1")}, {}},
            {"a reduction",
             {kOther, kind("Aenderung_Ermaessigung_Steuermesszahl/Wegfall_Ermaessigung_Steuermesszahl", "X")},
             {}},
        },
        {"GW5_701"});
    // The whole line is compared here, k701 followed by ": " and the text, since runCases() cuts
    // each line after the closing bracket.
    EXPECT_EQ(
        findings({kOther}, 0, {"GW5_701"}),
        std::vector<std::string>{
            k701 +
            ": Bitte geben Sie bei der Grundsteueränderungsanzeige die Art der Änderung an. Kreuzen Sie "
            "hierzu "
            "bitte den zutreffenden Sachverhalt im zutreffenden Abschnitt \"Erstmalige Feststellung eines "
            "Grundsteuerwerts\", \"Änderung der Vermögensart\", \"Änderung bei Grundstücken des "
            "Grundvermögens\", "
            "\"Änderungen beim land- und forstwirtschaftlichen Vermögen\", \"Änderung bei "
            "Steuerbefreiungen\", "
            "\"Änderungen bei Ermäßigungen der Steuermesszahl\" und/oder \"Sonstige Änderungen\" an."});
    // An error: not run for hints.
    EXPECT_EQ(findings({kOther}, 1, {"GW5_701"}), std::vector<std::string>{});
}

// GW5_702 looks at the group Aenderung_LuF, not at the field LuF inside Aenderung_Vermoegensart:
// Grundvermoegen with Tatsaechliche_Verhaeltnisse gives the hint, Grundvermoegen with
// Aenderung_Vermoegensart/LuF does not.
TEST(GrundsteueraendazbwKindOfChange, RealPropertyAndAgriculture) {
    runCases(
        {
            {"real property and an agricultural change",
             {kRealProperty, kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")},
             {k702}},
            {"real property and another agricultural change",
             {kRealProperty, kind("Aenderung_LuF/Tierbestand_Flaechengrundlage", "X")},
             {k702}},
            {"real property and agriculture as kinds of property",
             {kRealProperty, kind("Aenderung_Vermoegensart/LuF", "1")},
             {}},
            {"real property alone", {kRealProperty}, {}},
            {"an agricultural change without real property",
             {kind("Aenderung_LuF/Tierbestand_Flaechengrundlage", "X")},
             {}},
        },
        {"GW5_702"});
    // As a hint, GW5_702 stays silent when only errors are run, even though its condition is met.
    EXPECT_EQ(
        findings({kRealProperty, kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")}, 0, {"GW5_702"}),
        std::vector<std::string>{});
    EXPECT_EQ(
        findings({kRealProperty, kind("Aenderung_LuF/Tatsaechliche_Verhaeltnisse", "X")}, 1, {"GW5_702"}),
        std::vector<std::string>{
            k702 +
            ": Sie haben sowohl Angaben zum Grundvermögen als auch Angaben zum land- und "
            "forstwirtschaftlichen Vermögen gemacht. Bitte prüfen Sie Ihre Angaben. Liegen Ihnen zu dem "
            "Grundbesitz bereits zwei Aktenzeichen vor, geben Sie bitte für die Flächen, die zum "
            "Grundvermögen gehören und die Flächen, die zum land- und forstwirtschaftlichen Vermögen "
            "gehören, jeweils eine Grundsteueränderungsanzeige ab."});
}

}  // namespace

}  // namespace NUBO_TU
