#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
using namespace hh::test;

// Owners with their key and the numbers of their share ("" leaves a number out).
std::vector<Stored> owners(const std::vector<std::pair<std::string, std::string>>& shares) {
    std::vector<Stored> values;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const int owner = static_cast<int>(i) + 1;
        values.push_back({"Beteiligter", {1, owner, 1}, std::to_string(owner)});
        if (!shares[i].first.empty())
            values.push_back({"E7404570", {1, owner, 1, 1}, shares[i].first});
        if (!shares[i].second.empty())
            values.push_back({"E7404571", {1, owner, 1, 1}, shares[i].second});
    }
    return values;
}

TEST(GrundsteuerHHOwners, EveryOwnerStatesItsShare) {
    auto at = [](int owner) {
        return "E GW1_053 /GW1/Eigentuemer/Anteil/E7404570[1," + std::to_string(owner) + ",1,1]";
    };
    const struct {
        const char* name;
        std::vector<Stored> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"every share", owners({{"1", "3"}, {"1", "3"}, {"1", "3"}}), {}},
        {"no share at owner 2 of 3", owners({{"1", "3"}, {"", ""}, {"1", "3"}}), {at(2)}},
        {"only one number each", owners({{"1", ""}, {"", "2"}}), {}},
        {"no share at all", owners({{"", ""}, {"", ""}}), {at(1), at(2)}},
        // The first owner is visited though absent, and stays silent.
        {"GW1 without owners", {{"E7401122", {1, 1, 1}, "Hamburg"}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findingLines(ranOn(c.values, &hh::mvk_GW1_053)), c.expected) << c.name;
    // Restricted to a second main form, which no declaration has.
    EXPECT_EQ(findingLines(ranOn(owners({{"", ""}}), &hh::mvk_GW1_053, {2})), std::vector<std::string>{});
    EXPECT_EQ(textOf(ranOn(owners({{"", ""}}), &hh::mvk_GW1_053), "GW1_053"),
              "Bitte geben Sie für jeden Beteiligten den Anteil an der wirtschaftlichen Einheit "
              "(Grundstück/Betrieb der Land- und Forstwirtschaft) an.");
}

}  // namespace

}  // namespace NUBO_TU
