/*
 * Runs the check on declarations with owners who hold nothing but their running number and expects
 * a solitaryIndex error for each of these. Owner values go through loneOwners into a fresh
 * Declaration, and the findings come back as text lines, cut down to that one rule id so that
 * other findings do not disturb the comparison.
 */
#include "BwRuleCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerbw_2::test;

// The solitary-owner errors of a payload of owner values ({owner, element, text}) under the rule kind.
std::vector<std::string> loneOwners(const std::vector<std::tuple<int, std::string, std::string>>& values,
                                    int regelart) {
    Declaration d;
    // A share lies in a group of its own below the owner and so takes a fourth index; the other
    // elements sit on the owner itself with three.
    for (const auto& [owner, element, text] : values)
        d.add("/GW1/Eigentuemer/" + element,
              element.rfind("Anteil/", 0) == 0 ? std::vector<int>{1, owner, 1, 1}
                                               : std::vector<int>{1, owner, 1},
              text);
    std::vector<std::string> lines;
    for (const auto& f : d.check(regelart))
        if (f.ruleId == "solitaryIndex")
            lines.push_back(findingLine(f));
    return lines;
}

TEST(GrundsteuerBWOccurrences, OwnersHoldingOnlyTheirRunningNumber) {
    auto lone = [](int o) {
        return "E solitaryIndex /GW1/Eigentuemer/Beteiligter[1," + std::to_string(o) + ",1]";
    };
    const struct {
        const char* name;
        std::vector<std::tuple<int, std::string, std::string>> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"two owners with only Beteiligter, one with a name between",
         {{1, "Beteiligter", "1"},
          {2, "Beteiligter", "2"},
          {2, "E7404511", "Muster"},
          {3, "Beteiligter", "3"}},
         {lone(1), lone(3)}},
        {"an owner with its identification number",
         {{1, "Beteiligter", "1"}, {1, "E7404519", "12345678995"}},
         {}},
        {"an owner with a share", {{1, "Beteiligter", "1"}, {1, "Anteil/E7404570", "1"}}, {}},
    };
    // Rule kinds 0 and 3 must both give the same lines.
    for (const auto& c : cases)
        for (int regelart : {0, 3})
            EXPECT_EQ(loneOwners(c.values, regelart), c.expected) << c.name << " " << regelart;
}

}  // namespace

}  // namespace NUBO_TU
