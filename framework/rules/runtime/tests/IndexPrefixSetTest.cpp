#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "rules/runtime/IndexPrefixSet.h"

namespace quarinrules_54_0 {
namespace {

TEST(IndexPrefixSetTest, ContainsEveryPrefix) {
    IndexPrefixSet set;
    set.addIdentifier(RtInternalIdentifier("E1", {2, 3}, 1));
    struct Case {
        std::vector<int> prefix;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{1}, true},           {{1, 2}, true}, {{1, 2, 3}, true}, {{1, 3}, false},
        {{1, 2, 3, 4}, false}, {{2}, false},   {{}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set.contains(c.prefix), c.expected) << ::testing::PrintToString(c.prefix);
    }
}

TEST(IndexPrefixSetTest, Wildcards) {
    IndexPrefixSet set;
    set.addIdentifier(RtInternalIdentifier("E1", {2, 3}, 1));
    EXPECT_TRUE(set.containsWithWildcard({1, -4, 3}, 0));
    EXPECT_TRUE(set.containsWithWildcard({1, 5, 3}, 0));
    EXPECT_FALSE(set.containsWithWildcard({1, 2, 4}, 0));
    // Position 1 is the last one: not replaced.
    EXPECT_FALSE(set.containsWithWildcard({1, 5}, 0));
    EXPECT_TRUE(set.containsWithWildcard({1, 2}, 0));
    EXPECT_TRUE(set.containsWithWildcard({1, 2, 3}, -1));
    EXPECT_FALSE(set.containsWithWildcard({1, 5, 3}, -1));
    // Recorded after the position became a wildcard position: not added in wildcard form.
    set.addIdentifier(RtInternalIdentifier("E1", {7, 8}, 1));
    EXPECT_TRUE(set.contains({1, 7, 8}));
    EXPECT_FALSE(set.containsWithWildcard({1, 5, 8}, 0));
}

TEST(IndexPrefixSetTest, IdentifierWithoutIndicesAndEmptySet) {
    IndexPrefixSet set;
    EXPECT_FALSE(set.contains({-2}));
    EXPECT_FALSE(set.containsWithWildcard({-2, 1}, 0));
    EXPECT_FALSE(set.nextWithWildcard({-2, 1}, -1, 1, 9999));
    set.addIdentifier(RtInternalIdentifier("/GW1", {}, -2));
    EXPECT_TRUE(set.contains({-2}));
    EXPECT_FALSE(set.contains({-2, 1}));
}

// Instances in ascending order, descending order, with repeats and alternating between two groups of
// different depth hold the same prefixes.
TEST(IndexPrefixSetTest, ArrivalOrderDoesNotMatter) {
    std::vector<std::vector<int>> rows;
    for (int row = 1; row <= 30; ++row) {
        rows.push_back({1, 1, row, 1});
        rows.push_back({1, row % 4 + 1, 1});
    }
    std::vector<std::vector<std::vector<int>>> orders{
        rows, std::vector<std::vector<int>>(rows.rbegin(), rows.rend())};
    std::vector<std::vector<int>> repeated;
    for (const std::vector<int>& row : rows) {
        repeated.push_back(row);
        repeated.push_back(row);
        repeated.push_back(rows.front());
    }
    orders.push_back(repeated);
    for (const auto& order : orders) {
        IndexPrefixSet set;
        for (const std::vector<int>& indices : order) {
            set.add(-2, indices.data(), indices.size());
        }
        for (int row = 0; row <= 31; ++row) {
            const bool present = row >= 1 && row <= 30;
            EXPECT_EQ(set.contains({-2, 1, 1, row}), present) << row;
            EXPECT_EQ(set.contains({-2, 1, 1, row, 1}), present) << row;
            EXPECT_FALSE(set.contains({-2, 1, 1, row, 2}));
            EXPECT_EQ(set.contains({-2, 1, row}), row >= 1 && row <= 4) << row;
            EXPECT_EQ(set.nextWithWildcard({-2, 1, 1, 0}, -1, row, 31),
                      row <= 30 ? std::optional<int>(std::max(row, 1)) : std::nullopt);
        }
    }
}

// The ordered lookup answers exactly the first value that the hash test accepts.
TEST(IndexPrefixSetTest, NextPresentAgreesWithTheTest) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        IndexPrefixSet fast;
        IndexPrefixSet slow;
        for (int i = 0; i < 40; ++i) {
            RtInternalIdentifier id(
                "E", {int(random() % 4) + 1, int(random() % 30) + 1, int(random() % 5) + 1}, -2);
            fast.addIdentifier(id);
            slow.addIdentifier(id);
        }
        for (int level : {-1, 0, 1, 2}) {
            for (int a = 0; a <= 5; ++a) {
                for (int b = 0; b <= 31; ++b) {
                    std::vector<int> prefixes[] = {{-2, a}, {-2, a, b}, {-2, a, -4, 0}};
                    for (std::vector<int> prefix : prefixes) {
                        int from = 0;
                        int to = 31;
                        std::optional<int> expected;
                        for (int v = from; v <= to; ++v) {
                            prefix.back() = v;
                            if (slow.containsWithWildcard(prefix, level)) {
                                expected = v;
                                break;
                            }
                        }
                        EXPECT_EQ(fast.nextWithWildcard(prefix, level, from, to), expected);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace quarinrules_54_0
