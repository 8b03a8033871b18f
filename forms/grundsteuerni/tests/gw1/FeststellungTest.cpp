/*
 * Declarations for different periods and reasons of assessment are run through checked to see
 * which of four rules reports. The builder varies the period, the reason and whether the main form
 * has any entry, and the table pairs each combination with its expected lines. At most one of the
 * four rules reports per combination, always at the reason field.
 */
#include "../NiTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerni_2::test::checked;
using nubo_grundsteuerni_2::test::findingLines;
using nubo_grundsteuerni_2::test::textOf;
using nubo_grundsteuerni_2::test::Value;
using nubo_grundsteuerni_2::test::Values;

const std::set<std::string> kIds{"GW1_001", "GW1_002", "GW1_003", "GW1_004"};

// A declaration of the period with the reason of assessment (none when empty) on its main form, or with only
// a property annex.
Values declaration(const std::string& period, const std::string& reason, bool mainForm = true) {
    // The index list has one number per path segment: two for /Vorsatz/Zeitraum, three for the
    // main form fields and four for the annex field. The period has to stay first because the
    // test's failure message reads values.front().
    Values values{{"/Vorsatz/Zeitraum", {1, 1}, period}};
    // Both branches spell out Value because a bare braced list cannot be an operand of the
    // conditional operator.
    values.push_back(mainForm ? Value{"/GW1/Ang_Feststellung/E7401310", {1, 1, 1}, "1"}
                              : Value{"/GW2/Ang_Grund/Zusaetzliche_Angaben/E7422350", {1, 1, 1, 1}, "12"});
    // A non-empty reason adds a /GW1 field even when mainForm is false, so the annex-only case
    // passes an empty one.
    if (!reason.empty())
        values.push_back({"/GW1/Ang_Feststellung/E7401313", {1, 1, 1}, reason});
    return values;
}

TEST(GrundsteuerNIAssessmentRules, MainFormReasonAndPeriod) {
    const std::string reasonField = " /GW1/Ang_Feststellung/E7401313[1,1,1]";
    struct Case {
        Values values;
        std::vector<std::string> expected;
    };
    // Reason "1" is accepted for 2022 and rejected from 2023 on; reason "2" is the reverse.
    // Without any main form entry only GW1_001 reports, although the reason is missing there as
    // well and might be expected to bring GW1_002.
    const std::vector<Case> cases{
        {declaration("2022", "", false), {"E GW1_001" + reasonField}},
        {declaration("2022", ""), {"E GW1_002" + reasonField}},
        {declaration("2022", "1"), {}},
        {declaration("2022", "2"), {"E GW1_003" + reasonField}},
        {declaration("2023", "1"), {"E GW1_004" + reasonField}},
        {declaration("2030", "1"), {"E GW1_004" + reasonField}},
        {declaration("2023", "2"), {}},
    };
    // The message shows the period only. Four cases share 2022, so those are told apart by the
    // compared lists.
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 0), kIds), c.expected) << c.values.front().text;
    EXPECT_EQ(textOf(checked(declaration("2022", "", false), 0), "GW1_001"),
              "Auf dem Hauptvordruck wurden keine Angaben getätigt.");
    EXPECT_EQ(textOf(checked(declaration("2022", ""), 0), "GW1_002"),
              "Bitte geben Sie den Grund der Feststellung an.");
    EXPECT_EQ(textOf(checked(declaration("2022", "2"), 0), "GW1_003"),
              "Auf den 01.01.2022 darf nur eine Hauptfeststellung eingegeben werden.");
    // Taken from the 2030 case on purpose of showing that the wording is fixed: it names
    // 01.01.2023 whatever later period is declared.
    EXPECT_EQ(textOf(checked(declaration("2030", "1"), 0), "GW1_004"),
              "Auf den Stichtag 01.01.2023 und später darf keine Hauptfeststellung eingegeben werden.");
}

}  // namespace

}  // namespace NUBO_TU
