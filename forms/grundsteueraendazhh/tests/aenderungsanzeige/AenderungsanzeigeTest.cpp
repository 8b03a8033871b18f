/*
 * Exercises the four head rules on office number and tax number in two ways. Cases that the formal
 * check accepts go through the validator; the others call the rule functions directly on prepared
 * values. GW5_1501 and GW5_1503 report a missing value, GW5_1502 and GW5_1504 a value that is not
 * of office 2216. The tests share the finding keys below, and the message test appends the text to
 * them.
 */
#include "../NoticeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteueraendazhh_2::test;
namespace az = nubo_grundsteueraendazhh_2;

const std::set<std::string> kIds{"GW5_1501", "GW5_1502", "GW5_1503", "GW5_1504"};
// A key is the severity (E for an error), the rule id and the path of the anchor field, with one
// index for each step of the path.
const std::string k1501 = "E GW5_1501 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]";
const std::string k1502 = "E GW5_1502 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]";
const std::string k1503 = "E GW5_1503 /Aenderungsanzeige/StNr[1,1]";
const std::string k1504 = "E GW5_1504 /Aenderungsanzeige/StNr[1,1]";

// Values the formal check accepts, to office 2216, through the validator.
TEST(GrundsteueraendazhhHead, ThroughTheValidator) {
    // The last argument, 0, asks for an error run, as it does for findings(). An empty override
    // removes the value from an otherwise complete notice, and an empty value is reported as
    // missing only, not also as foreign to Hamburg.
    runCases(
        {
            {"office 2216, its tax number", {}, {}},
            {"no office number", {notice("Bundesfinanzamtsnummer", "")}, {k1501}},
            {"no tax number", {notice("StNr", "")}, {k1503}},
            {"neither", {notice("Bundesfinanzamtsnummer", ""), notice("StNr", "")}, {k1501, k1503}},
        },
        kIds, 0);
    // The two form-level rules do not run for hints.
    EXPECT_EQ(findings({notice("Bundesfinanzamtsnummer", ""), notice("StNr", "")}, 1, kIds),
              std::vector<std::string>{});
}

// Without the section only the form-level rules run, and both report.
TEST(GrundsteueraendazhhHead, NoSection) {
    // The prefix is common to the keys of all four head rules, while only the two for missing
    // values are expected.
    expectOnlyFormLevelRulesWithoutSection(check, "E GW5_150", {k1501, k1503});
}

// Offices and tax numbers that the pipeline or the formal check would stop, on the rules alone.
TEST(GrundsteueraendazhhHead, RulesOnPreparedValues) {
    // Each row gives office, tax number and expected keys. Office 2217 with a tax number of 2216
    // yields GW5_1502 alone, so the tax number is measured against 2216 and not against the office
    // entered. "22160" passes because its first four characters are 2216; its length is no matter
    // for these rules.
    const std::vector<HeadRow> rows{
        {"office 2216, its tax number", "2216", "2216012345674", {}},
        {"office 2217, a tax number of 2216", "2217", "2216012345674", {k1502}},
        {"office 2216, a tax number of 2217", "2216", "2217012345674", {k1504}},
        {"office 2316, a tax number of 2316", "2316", "2316081508151", {k1502, k1504}},
        {"office 9201, a tax number of 9201", "9201", "9201012345678", {k1502, k1504}},
        {"no office", "", "2216012345674", {k1501}},
        {"no tax number", "2216", "", {k1503}},
        {"neither", "", "", {k1501, k1503}},
        {"office of three characters", "221", "2216012345674", {k1502}},
        {"office A216", "A216", "2216012345674", {k1502}},
        {"tax number 22A6...", "2216", "22A6012345674", {k1504}},
        {"tax number 22160...", "2216", "22160", {}},
    };
    // All four rules run on each row, and the expected keys stand in the order of this vector.
    const std::vector<nubo::forms::RuleFunction> rules{az::mvk_GW5_1501, az::mvk_GW5_1502, az::mvk_GW5_1503,
                                                       az::mvk_GW5_1504};
    expectHeadRulesOnPreparedValues<Notice>(rows, rules, "StNr");
}

TEST(GrundsteueraendazhhHead, Messages) {
    // 2217 in both fields breaks both Hamburg rules, so one notice yields both messages.
    Notice other;
    other.head("Bundesfinanzamtsnummer", "2217").head("StNr", "2217012345674");
    EXPECT_EQ(other.lines(az::mvk_GW5_1502),
              std::vector<std::string>{
                  k1502 +
                  ": Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige in Hamburg abgegeben werden "
                  "soll, liegt außerhalb Hamburgs. Bitte beachten Sie, dass mit dem aktuellen Programmmodul "
                  "\"GrundsteuerAendAZHH\" nur die Abgabe einer Grundsteueränderungsanzeige in Hamburg "
                  "möglich ist. Als Empfänger der Grundsteueränderungsanzeige ist in Hamburg stets das "
                  "Finanzamt Hamburg für Verkehrsteuern und Grundbesitz (Finanzamtsnummer: 2216) anzugeben. "
                  "Für andere Bundesländer verwenden Sie bitte das entsprechende Programmmodul des anderen "
                  "Bundeslands. Wenden Sie sich diesbezüglich bitte an ihren Softwarehersteller."});
    EXPECT_EQ(
        other.lines(az::mvk_GW5_1504),
        std::vector<std::string>{
            k1504 + ": Es handelt sich um keine vom Bundesland Hamburg vergebene Steuernummer eines "
                    "Grundstücks. Das in Hamburg zuständige Lagefinanzamt ist das Finanzamt 2216 Hamburg "
                    "für Verkehrsteuern und Grundbesitz."});
    // Without a call of head() neither value is there, which is what both rules for missing values
    // need.
    Notice none;
    EXPECT_EQ(none.lines(az::mvk_GW5_1501),
              std::vector<std::string>{k1501 + ": Bitte geben Sie das Lagefinanzamt, an das die "
                                               "Grundsteueränderungsanzeige gehen soll, an."});
    EXPECT_EQ(none.lines(az::mvk_GW5_1503),
              std::vector<std::string>{k1503 + ": Bitte geben Sie die Steuernummer an."});
}

}  // namespace

}  // namespace NUBO_TU
