/*
 * Checks that the running numbers of parcel rows are unique (GW2_244) and run from 1 without gaps
 * (GW2_245). numbered() gives each number its own row, both rules run on the same values, and
 * their findings are joined with GW2_244 first. Both report at row 1, wherever the offending
 * number stands.
 */
#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
using namespace hh::test;

// Parcel rows in this order with these running numbers (0: a row without number, with its area only).
std::vector<Stored> numbered(const std::vector<int>& numbers) {
    std::vector<Stored> values;
    // The row index follows the position in the list, not the number: {3, 1, 2} puts number 3 in
    // row 1.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        values.push_back({"E7423516", {1, 1, 1, 1, r, 1}, "100"});
        if (numbers[i])
            values.push_back({"FlurstueckNr_0", {1, 1, 1, 1, r, 1}, std::to_string(numbers[i])});
    }
    return values;
}

TEST(GrundsteuerHHParcelNumbers, UniqueAndWithoutGaps) {
    const std::string repeated =
        "E GW2_244 /GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/FlurstueckNr[1,1,1,1,1,1]";
    const std::string gaps =
        "E GW2_245 /GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/FlurstueckNr[1,1,1,1,1,1]";
    // The order of the rows does not matter. The two rules are independent: 1, 1, 2 brings both
    // findings, as three rows end at number 2, while 1, 3, 3 brings only the repetition, as three
    // rows end at 3. Rows without numbers bring neither.
    const struct {
        const char* name;
        std::vector<int> numbers;
        std::vector<std::string> expected;
    } cases[] = {
        {"3, 1, 2", {3, 1, 2}, {}},
        {"2, 3, 4", {2, 3, 4}, {gaps}},
        {"1, 2, 4", {1, 2, 4}, {gaps}},
        {"1, 1, 2", {1, 1, 2}, {repeated, gaps}},
        {"1, 3, 3", {1, 3, 3}, {repeated}},
        {"none", {0, 0}, {}},
        {"no rows", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = findingLines(ranOn(numbered(c.numbers), &hh::mvk_GW2_244));
        for (const std::string& line : findingLines(ranOn(numbered(c.numbers), &hh::mvk_GW2_245, {0})))
            lines.push_back(line);
        EXPECT_EQ(lines, c.expected) << c.name;
    }
    EXPECT_EQ(textOf(ranOn(numbered({1, 1}), &hh::mvk_GW2_244), "GW2_244"),
              "Bitte verwenden Sie bei den Angaben zum Grund und Boden die laufende Nummer des Flurstücks "
              "gemeindeübergreifend eindeutig. Dies ist aus verarbeitungstechnischen Gründen erforderlich.");
    // A single row numbered 2 is already a gap, because the numbers have to begin at 1.
    EXPECT_EQ(
        textOf(ranOn(numbered({2}), &hh::mvk_GW2_245, {0}), "GW2_245"),
        "Verwenden Sie die laufende Nummer des Flurstücks bitte lückenlos aufsteigend und mit dem Wert 1 "
        "beginnend.");
}

}  // namespace

}  // namespace NUBO_TU
