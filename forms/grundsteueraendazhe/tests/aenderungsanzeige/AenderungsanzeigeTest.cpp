/*
 * Checks the five rules on the receiving office and the file number in the head of the Hesse
 * change notice. Cases that the validator lets reach the rules change a few fields of a whole
 * notice and compare the findings. Values it stops earlier are put into a Notice by hand, and the
 * rule functions run on them directly. Both ways expect the same finding keys, and the last test
 * adds the full message texts.
 */
#include "NoticeRulesSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteueraendazhe_2::test;
namespace az = nubo_grundsteueraendazhe_2;

const std::set<std::string> kIds{"GW5_1301", "GW5_1302", "GW5_1303", "GW5_1304", "GW5_1305"};
// A key is the severity letter, the rule id, the field path and one index per path level, so
// /Aenderungsanzeige/Bundesfinanzamtsnummer has two. 1301 and 1302 point at the office number, the
// other three at the file number.
const std::string k1301 = "E GW5_1301 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]";
const std::string k1302 = "E GW5_1302 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]";
const std::string k1303 = "E GW5_1303 /Aenderungsanzeige/Aktenzeichen[1,1]";
const std::string k1304 = "E GW5_1304 /Aenderungsanzeige/Aktenzeichen[1,1]";
const std::string k1305 = "E GW5_1305 /Aenderungsanzeige/Aktenzeichen[1,1]";

// File numbers that the formal check accepts, to office 2613, through the validator.
TEST(GrundsteueraendazheHead, FileNumbersThroughTheValidator) {
    // Each row is a title, the changes to the notice and the expected keys; an empty text removes
    // the field. 2614... begins with 26 like every Hesse row here but not with the notice's office
    // 2613, so only 1305 reports, while 9102... fails on both counts.
    runCases(
        {
            {"file number of 2613", {}, {}},
            {"file number of 2614", {notice("Aktenzeichen", "2614412345678901231")}, {k1305}},
            {"Bavarian file number", {notice("Aktenzeichen", "9102412345678901233")}, {k1304, k1305}},
            {"no file number", {notice("Aktenzeichen", "")}, {k1303}},
            {"no office number", {notice("Bundesfinanzamtsnummer", "")}, {k1301}},
        },
        kIds, 0);
    // The two form-level rules do not run for hints; the section's rules are errors.
    EXPECT_EQ(findings({notice("Aktenzeichen", "9102412345678901233"), notice("Bundesfinanzamtsnummer", "")},
                       1, kIds),
              std::vector<std::string>{});
}

// Without the section only the form-level rules run, and both report.
TEST(GrundsteueraendazheHead, NoSection) {
    // "E GW5_13" is the common start of the five keys above. The expected two are the rules that
    // ask for a missing value; those that judge a given value stay out.
    expectOnlyFormLevelRulesWithoutSection(check, "E GW5_13", {k1301, k1303});
}

// Offices the pipeline stops before any rule, and file numbers the formal check refuses, on the rules alone.
TEST(GrundsteueraendazheHead, RulesOnPreparedValues) {
    // Columns are title, office, file number and expected keys. Office 9198 with file number
    // 9198... gives 1302 and 1304 but not 1305, because the first four digits agree with the
    // office. Without an office 1305 is silent too, and a file number of three characters draws no
    // finding.
    const std::vector<HeadRow> rows{
        {"office 2613, its file number", "2613", "2613412345678901232", {}},
        {"office 9198, a file number of 2613", "9198", "2613412345678901232", {k1302}},
        {"office 9198, its own file number", "9198", "9198412345678901232", {k1302, k1304}},
        {"office 2613, a file number 9198...", "2613", "9198412345678901232", {k1304, k1305}},
        {"no office", "", "2613412345678901232", {k1301}},
        {"no file number", "2613", "", {k1303}},
        {"no office, no file number", "", "", {k1301, k1303}},
        {"office of one character", "2", "2613412345678901232", {k1302}},
        {"office A613", "A613", "2613412345678901232", {k1302}},
        {"file number of three characters", "2613", "261", {}},
        {"file number 26A...", "2613", "26A3412345678901232", {k1305}},
        {"file number A6...", "2613", "A613412345678901232", {k1304, k1305}},
    };
    // The function of rule 1305 ends in _nubo, though its findings carry the plain id GW5_1305.
    const std::vector<nubo::forms::RuleFunction> rules{az::mvk_GW5_1301, az::mvk_GW5_1302, az::mvk_GW5_1303,
                                                       az::mvk_GW5_1304, az::mvk_GW5_1305_nubo};
    expectHeadRulesOnPreparedValues<Notice>(rows, rules);
}

TEST(GrundsteueraendazheHead, Messages) {
    // Only the file number is changed, so the 2613 in the text of 1305 matches the office the
    // notice already has. The vectors are compared in order: 1304 must come before 1305.
    EXPECT_EQ(
        findings({notice("Aktenzeichen", "9102412345678901233")}, 0, kIds),
        std::vector<std::string>(
            {k1304 + ": In Hessen ist bei der Grundsteueränderungsanzeige ein Aktenzeichen des Landes Hessen "
                     "anzugeben.",
             k1305 + ": Das angegebene Aktenzeichen gehört nicht zum als Empfänger der "
                     "Grundsteueränderungsanzeige angegebenen hessischen Finanzamt mit der "
                     "Bundesfinanzamtsnummer 2613. Bitte prüfen Sie ihre Eingabe."}));
    // An office outside Hesse does not get through the validator to rule 1302, so its text can
    // only be checked on a Notice filled by hand.
    Notice other;
    other.head("Bundesfinanzamtsnummer", "9198").head("Aktenzeichen", "2613412345678901232");
    EXPECT_EQ(
        other.lines(az::mvk_GW5_1302),
        std::vector<std::string>{
            k1302 + ": Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige abgegeben werden soll, "
                    "liegt außerhalb Hessens. Bitte beachten Sie, dass mit dem aktuellen Programmmodul "
                    "\"GrundsteuerAendAZHE\" nur die Abgabe einer Grundsteueränderungsanzeige im "
                    "Bundesland Hessen möglich ist. Für andere Bundesländer verwenden Sie bitte das "
                    "entsprechende Programmmodul des anderen Bundeslands. Wenden Sie sich diesbezüglich "
                    "bitte an ihren Softwarehersteller."});
    // With no head value set, the same object serves both rules for missing values.
    Notice none;
    EXPECT_EQ(none.lines(az::mvk_GW5_1301),
              std::vector<std::string>{k1301 + ": Bitte geben Sie das Lagefinanzamt, an das die "
                                               "Grundsteueränderungsanzeige gehen soll, an."});
    EXPECT_EQ(none.lines(az::mvk_GW5_1303),
              std::vector<std::string>{k1303 + ": Bitte geben Sie das Aktenzeichen an."});
}

}  // namespace

}  // namespace NUBO_TU
