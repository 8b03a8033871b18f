/*
 * A mark and a free text that belong together are checked in all four combinations: both, mark
 * alone, text alone and neither. Both together give the hint GW1_301, either one alone gives the
 * error GW1_302, and neither gives nothing. The same value lists then serve to check the rule path
 * and the wording.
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
using nubo_grundsteuerni_2::test::Values;

TEST(GrundsteuerNISupplementaryInformation, MarkAndText) {
    const Values mark{{"/GW1/Erg_Angaben/E7411707", {1, 1, 1}, "1"}};
    const Values text{{"/GW1/Erg_Angaben/E7411702", {1, 1, 1}, "Siehe Anlage"}};
    Values both = mark;
    // Starts from a copy because mark is const and is needed on its own further down; both ends up
    // with the mark first and the text second.
    both.insert(both.end(), text.begin(), text.end());
    const std::set<std::string> ids{"GW1_301", "GW1_302"};
    // Braces do not shield commas from the EXPECT_EQ macro, so a second string in this list would
    // be taken as another macro argument unless the whole vector is put in parentheses.
    EXPECT_EQ(findingLines(checked(both, 3), ids),
              std::vector<std::string>{"H GW1_301 /GW1/Erg_Angaben/E7411707[1,1,1]"});
    EXPECT_EQ(findingLines(checked(mark, 3), ids),
              std::vector<std::string>{"E GW1_302 /GW1/Erg_Angaben/E7411707[1,1,1]"});
    // Even with only the text filled in, GW1_302 is reported at the mark's field E7411707, just as
    // when the text is missing.
    EXPECT_EQ(findingLines(checked(text, 3), ids),
              std::vector<std::string>{"E GW1_302 /GW1/Erg_Angaben/E7411707[1,1,1]"});
    // An unrelated main form field keeps the declaration from being empty while both tested fields
    // are absent.
    EXPECT_EQ(findingLines(checked({{"/GW1/Ang_Feststellung/E7401310", {1, 1, 1}, "1"}}, 3), ids),
              std::vector<std::string>{});
    const auto findings = checked(both, 1);
    // Ends the test here on an empty list, over which the loop below would pass without comparing
    // anything.
    ASSERT_EQ(findings.empty(), false);
    for (const auto& f : findings) {
        // The list is not narrowed by id at this point, so findings of other rules have to be
        // skipped.
        if (f.ruleId == "GW1_301") {
            EXPECT_EQ(f.rulePath, "/GW1/Erg_Angaben/GW1_301_HW");
        }
    }
    EXPECT_EQ(
        textOf(findings, "GW1_301"),
        "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur "
        "zu machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder "
        "Sachverhalte berücksichtigt werden sollen. Falls Sie lediglich Belege oder Aufstellungen zu Ihrer "
        "Grundsteuererklärung einreichen wollen, machen Sie hier bitte keine Angaben.");
    EXPECT_EQ(
        textOf(checked(mark, 0), "GW1_302"),
        "Es wurde angegeben, dass ergänzende Angaben oder Sachverhalte zur Grundsteuererklärung zu "
        "berücksichtigen sind. Im dazugehörigen Textfeld wurden jedoch keine weiteren Angaben gemacht, oder "
        "umgekehrt. Bitte prüfen Sie Ihre Eingaben.");
}

}  // namespace

}  // namespace NUBO_TU
