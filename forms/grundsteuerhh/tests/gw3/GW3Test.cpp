/*
 * Tests the rule that a unit in Hamburg needs at least one municipality block with state HH. Each
 * case builds stored values, mostly through the blocks helper, runs the single rule on them and
 * compares the finding lines. A last check compares the message text.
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

// Municipality blocks of the agriculture annex, each with its municipality and its state code (none when
// empty).
std::vector<Stored> blocks(const std::vector<std::string>& states) {
    std::vector<Stored> out;
    for (std::size_t b = 0; b < states.size(); ++b) {
        // Repetition indices start at 1, so states[0] becomes block 1.
        const int block = static_cast<int>(b) + 1;
        out.push_back({"E7402118", {1, block, 1, 1}, "Hamburg"});
        // An empty state still leaves the municipality in place, which gives a block without a
        // state code.
        if (!states[b].empty())
            out.push_back({"Bundesland_GW3", {1, block, 1, 1}, states[b]});
    }
    return out;
}

TEST(GrundsteuerHHAgricultureAnnex, AUnitInHamburgHasAParcelInHamburg) {
    // The finding names the first block, however many blocks lack HH.
    const std::string k306 = "E GW3_306_HH /GW3/Ang_Grundsteuerwert/Ang_Gemeinde/Bundesland_GW3[1,1,1,1]";
    struct Case {
        const char* name;
        std::vector<Stored> values;
        std::vector<std::string> expected;
    };
    // One HH is enough, wherever it stands. Without any state code, as in the last two cases, the
    // rule has nothing to judge and stays silent.
    const std::vector<Case> cases{
        {"NI and SH", blocks({"NI", "SH"}), {k306}},
        {"one HH", blocks({"HH"}), {}},
        {"NI and HH", blocks({"NI", "HH"}), {}},
        {"NI and an empty state", blocks({"NI", ""}), {k306}},
        {"no municipality", {{"E7402123", {1, 1, 1, 1, 1, 1}, "5"}}, {}},
        {"no annex", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(ranOn(c.values, &hh::mvk_GW3_306_HH)), c.expected) << c.name;
    EXPECT_EQ(
        textOf(ranOn(blocks({"NI", "SH"}), &hh::mvk_GW3_306_HH), "GW3_306_HH"),
        "Bei einer wirtschaftlichen Einheit in Hamburg muss mindestens ein Flurstück in Hamburg liegen.");
}

}  // namespace

}  // namespace NUBO_TU
