/*
 * Tests the five rules on the receiving office and the file number on three paths. Through the
 * validator they are chosen by rule kind and by whether the section exists; on prepared values
 * they are called directly, which allows numbers that would not get that far otherwise; and the
 * last test compares the full message texts. The constants hold the start of each line without its
 * message, and the last test appends the text to them.
 */
#include "../NoticeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteueraendazbw_2::test;
namespace az = nubo_grundsteueraendazbw_2;

// The id in a finding is GW5_1105, without the ending that the rule's function carries. Other
// findings are filtered out.
const std::set<std::string> kIds{"GW5_1101", "GW5_1102", "GW5_1103", "GW5_1104", "GW5_1105"};
const std::string k1101 = "E GW5_1101 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]";
const std::string k1102 = "E GW5_1102 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]";
const std::string k1103 = "E GW5_1103 /Aenderungsanzeige/Aktenzeichen[1,1]";
const std::string k1104 = "E GW5_1104 /Aenderungsanzeige/Aktenzeichen[1,1]";
const std::string k1105 = "E GW5_1105 /Aenderungsanzeige/Aktenzeichen[1,1]";

// Values the formal check accepts, to office 2801, through the validator.
TEST(GrundsteueraendazbwHead, ThroughTheValidator) {
    // Rule kind 0, errors only. Each row changes the complete notice for office 2801. In the last
    // row the office becomes 2847 while the file number stays with 2801: both begin with 28, so
    // only GW5_1105 reports.
    runCases(
        {
            {"office 2801, its file number", {}, {}},
            {"no office number", {notice("Bundesfinanzamtsnummer", "")}, {k1101}},
            {"no file number", {notice("Aktenzeichen", "")}, {k1103}},
            {"neither", {notice("Bundesfinanzamtsnummer", ""), notice("Aktenzeichen", "")}, {k1101, k1103}},
            {"office 2847, a file number of 2801", {notice("Bundesfinanzamtsnummer", "2847")}, {k1105}},
        },
        kIds, 0);
    // The office's rules do not run for hints.
    EXPECT_EQ(findings({notice("Bundesfinanzamtsnummer", ""), notice("Aktenzeichen", "")}, 1, kIds),
              std::vector<std::string>{});
}

// Without the section only the form-level rules run, and both report.
TEST(GrundsteueraendazbwHead, NoSection) {
    // The shared beginning of the ids GW5_1101 to GW5_1105. Of these only the two for missing
    // values stand in the form-level list; the other three belong to the section and do not run
    // without it.
    expectOnlyFormLevelRulesWithoutSection(check, "E GW5_110", {k1101, k1103});
}

// Offices and file numbers that the pipeline or the formal check would stop, on the rules alone.
TEST(GrundsteueraendazbwHead, RulesOnPreparedValues) {
    // Each row gives office, file number and expected lines. A file number 9101... under office
    // 2847 breaks two rules, being neither of the state nor of the office. With office 9201,
    // GW5_1105 stays silent because the office itself is outside. The text "284" begins with 28
    // and is too short to hold an office number, so nothing is reported. 2A47 begins with 2A and
    // counts as outside.
    const std::vector<HeadRow> rows{
        {"office 2847, its file number", "2847", "2847412345678901234", {}},
        {"office 2847, a file number of 2848", "2847", "2848412345678901234", {k1105}},
        {"office 2847, a file number of 91", "2847", "9101412345678901234", {k1104, k1105}},
        {"office 9201, a file number of 9202", "9201", "9202412345678901234", {k1102, k1104}},
        {"no office", "", "2847412345678901234", {k1101}},
        {"no file number", "2847", "", {k1103}},
        {"neither", "", "", {k1101, k1103}},
        {"a file number of three characters", "2847", "284", {}},
        {"office 2A47", "2A47", "2847412345678901234", {k1102}},
        {"file number 2A47...", "2847", "2A47412345678901234", {k1104, k1105}},
    };
    // The rules are called in this order, which is also the order of the expected lines in each
    // row.
    const std::vector<nubo::forms::RuleFunction> rules{az::mvk_GW5_1101, az::mvk_GW5_1102, az::mvk_GW5_1103,
                                                       az::mvk_GW5_1104, az::mvk_GW5_1105_nubo};
    expectHeadRulesOnPreparedValues<Notice>(rows, rules);
}

TEST(GrundsteueraendazbwHead, Messages) {
    Notice other;
    // Both numbers lie outside the state, so the same notice serves GW5_1102 and GW5_1104.
    other.head("Bundesfinanzamtsnummer", "9201").head("Aktenzeichen", "9202412345678901234");
    EXPECT_EQ(
        other.lines(az::mvk_GW5_1102),
        std::vector<std::string>{
            k1102 +
            ": Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige abgegeben werden soll, liegt "
            "außerhalb Baden-Württembergs. Bitte beachten Sie, dass mit dem aktuellen Programmmodul "
            "\"GrundsteuerAendAZBW\" nur die Abgabe einer Grundsteueränderungsanzeige im Bundesland "
            "Baden-Württemberg möglich ist. Für andere Bundesländer verwenden Sie bitte das entsprechende "
            "Programmmodul des anderen Bundeslands. Wenden Sie sich diesbezüglich bitte an ihren "
            "Softwarehersteller."});
    EXPECT_EQ(
        other.lines(az::mvk_GW5_1104),
        std::vector<std::string>{k1104 + ": In Baden-Württemberg ist bei der Grundsteueränderungsanzeige ein "
                                         "Aktenzeichen des Landes Baden-Württemberg anzugeben."});
    Notice another;
    // Another office of the same state, so that only the comparison with the receiving office can
    // fail.
    another.head("Bundesfinanzamtsnummer", "2847").head("Aktenzeichen", "2848412345678901234");
    // The message has to show 2847, the office given, in place of the placeholder, and not the
    // 2848 from the file number.
    EXPECT_EQ(
        another.lines(az::mvk_GW5_1105_nubo),
        std::vector<std::string>{
            k1105 +
            ": Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteueränderungsanzeige "
            "angegebenen baden-württembergischen Finanzamt mit der Bundesfinanzamtsnummer 2847. Bitte "
            "prüfen Sie ihre Eingabe."});
    // Neither value is set, so this one notice brings up both rules for missing data.
    Notice none;
    EXPECT_EQ(none.lines(az::mvk_GW5_1101),
              std::vector<std::string>{k1101 + ": Bitte geben Sie das Lagefinanzamt, an das die "
                                               "Grundsteueränderungsanzeige gehen soll, an."});
    EXPECT_EQ(none.lines(az::mvk_GW5_1103),
              std::vector<std::string>{k1103 + ": Bitte geben Sie das Aktenzeichen an."});
}

}  // namespace

}  // namespace NUBO_TU
