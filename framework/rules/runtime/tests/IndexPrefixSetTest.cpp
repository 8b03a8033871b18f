#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "rules/runtime/IndexPrefixSet.h"

namespace quarinrules_54_0 {
namespace NUBO_TU {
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

// A walk asks level by level and in ascending order; the answers stay those of the test, also when values are
// recorded or a wildcard position is built between two questions.
TEST(IndexPrefixSetTest, NextPresentInWalkOrder) {
    IndexPrefixSet set;
    for (const std::vector<int>& indices :
         std::vector<std::vector<int>>{{1, 1, 1}, {1, 1, 3}, {1, 4, 2}, {2, 1, 5}, {2, 2, 2}, {2, 9, 1}}) {
        set.addIdentifier(RtInternalIdentifier("E", indices, -2));
    }
    struct Step {
        std::vector<int> prefix;  // the last element is ignored
        int level;
        int from;
        std::optional<int> expected;
        std::vector<int> recordBefore;  // indices of a value recorded before the question
    };
    const std::vector<Step> steps = {
        {{-2, 1, 0}, -1, 1, 1, {}},
        {{-2, 1, 1, 0}, -1, 1, 1, {}},
        {{-2, 1, 1, 0}, -1, 2, 3, {}},
        {{-2, 1, 1, 0}, -1, 4, std::nullopt, {}},
        {{-2, 1, 0}, -1, 2, 4, {}},
        {{-2, 1, 4, 0}, -1, 1, 2, {}},
        {{-2, 1, 4, 0}, -1, 3, std::nullopt, {}},
        {{-2, 1, 0}, -1, 5, std::nullopt, {}},
        // Back to an earlier parent, then a value below it recorded in between.
        {{-2, 1, 1, 0}, -1, 2, 3, {}},
        {{-2, 1, 1, 0}, -1, 4, 7, {1, 1, 7}},
        {{-2, 1, 0}, -1, 5, 6, {1, 6, 1}},
        // A wildcard at level 0 built between two questions of the same parent.
        {{-2, 2, 0}, -1, 1, 1, {}},
        {{-2, -4, 0}, 0, 2, 2, {}},
        {{-2, 2, 0}, -1, 3, 9, {}},
        {{-2, 3, 0}, -1, 1, std::nullopt, {}},
        {{-2, 7, 0}, 0, 1, 1, {}},
        {{-2, 7, 0}, 0, 6, 6, {}},
        {{-2, 7, 0}, 0, 10, std::nullopt, {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (!step.recordBefore.empty()) {
            set.addIdentifier(RtInternalIdentifier("E", step.recordBefore, -2));
        }
        EXPECT_EQ(set.nextWithWildcard(step.prefix, step.level, step.from, 99), step.expected)
            << "step " << i;
    }
}

// The same random walks as a cursor makes, against the test of every value.
TEST(IndexPrefixSetTest, NextPresentInRandomWalks) {
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        IndexPrefixSet fast;
        IndexPrefixSet slow;
        for (int i = 0; i < 60; ++i) {
            RtInternalIdentifier id(
                "E", {int(random() % 3) + 1, int(random() % 20) + 1, int(random() % 6) + 1}, -2);
            fast.addIdentifier(id);
            slow.addIdentifier(id);
        }
        auto next = [&slow](std::vector<int> prefix, int from) {
            for (int v = from; v <= 25; ++v) {
                prefix.back() = v;
                if (slow.contains(prefix)) {
                    return std::optional<int>(v);
                }
            }
            return std::optional<int>();
        };
        // Depth first over three levels, each level asking for its next value after the deeper ones.
        for (int fromA = 1;;) {
            const std::optional<int> a = fast.nextWithWildcard({-2, 0}, -1, fromA, 25);
            ASSERT_EQ(a, next({-2, 0}, fromA));
            if (!a) {
                break;
            }
            for (int fromB = 1;;) {
                const std::optional<int> b = fast.nextWithWildcard({-2, *a, 0}, -1, fromB, 25);
                ASSERT_EQ(b, next({-2, *a, 0}, fromB));
                if (!b) {
                    break;
                }
                for (int fromC = 1;;) {
                    const std::optional<int> c = fast.nextWithWildcard({-2, *a, *b, 0}, -1, fromC, 25);
                    ASSERT_EQ(c, next({-2, *a, *b, 0}, fromC));
                    if (!c) {
                        break;
                    }
                    fromC = *c + 1 + static_cast<int>(random() % 2);
                }
                fromB = *b + 1;
            }
            fromA = *a + 1;
        }
    }
}

// Instances added alternately below many parents, so that their next elements grow side by side and move, in
// several orders: every prefix and every next value stays that of a plain set of the prefixes.
TEST(IndexPrefixSetTest, InterleavedGrowthKeepsEveryPrefix) {
    struct Order {
        const char* name;
        bool descending;
        int stride;  // parents visited in turn: 1 fills one parent after the other
    };
    const std::vector<Order> orders = {
        {"one after the other", false, 1}, {"alternating", false, 7}, {"descending alternating", true, 5}};
    for (const Order& order : orders) {
        IndexPrefixSet set;
        std::set<std::vector<int>> expected;
        std::vector<std::vector<int>> rows;
        for (int child = 1; child <= 40; ++child) {
            for (int parent = 1; parent <= 9; ++parent) {
                rows.push_back({parent, order.descending ? 41 - child : child});
            }
        }
        if (order.stride == 1) {
            std::stable_sort(rows.begin(), rows.end(),
                             [](const auto& a, const auto& b) { return a[0] < b[0]; });
        } else {
            std::vector<std::vector<int>> strided;
            for (int start = 0; start < order.stride; ++start) {
                for (std::size_t i = static_cast<std::size_t>(start); i < rows.size(); i += order.stride) {
                    strided.push_back(rows[i]);
                }
            }
            rows = strided;
        }
        for (const std::vector<int>& row : rows) {
            set.add(-2, row.data(), row.size());
            expected.insert({-2, row[0]});
            expected.insert({-2, row[0], row[1]});
        }
        for (int parent = 0; parent <= 10; ++parent) {
            for (int child = 0; child <= 42; ++child) {
                EXPECT_EQ(set.contains({-2, parent, child}), expected.count({-2, parent, child}) == 1)
                    << order.name << " " << parent << " " << child;
                const auto next = expected.lower_bound({-2, parent, child});
                const std::optional<int> nextValue =
                    next != expected.end() && next->size() == 3 && (*next)[1] == parent
                        ? std::optional<int>((*next)[2])
                        : std::nullopt;
                EXPECT_EQ(set.nextWithWildcard({-2, parent, 0}, -1, child, 99), nextValue)
                    << order.name << " " << parent << " " << child;
            }
        }
    }
}

// A prefix recorded as complete continues later; asked for the next values below it before and after.
TEST(IndexPrefixSetTest, CompletePrefixContinuesLater) {
    struct Step {
        std::vector<int> add;  // indices of an instance at lfd -2, added before the question
        std::vector<int> prefix;
        std::optional<int> expected;  // the next value from 1 below the prefix (its last element ignored)
    };
    const std::vector<Step> steps = {
        {{1, 2}, {-2, 1, 2, 0}, std::nullopt},
        {{1, 2, 5}, {-2, 1, 2, 0}, 5},
        {{1, 3}, {-2, 1, 3, 0}, std::nullopt},
        {{1, 2, 4}, {-2, 1, 2, 0}, 4},
        {{1, 3, 7}, {-2, 1, 3, 0}, 7},
        {{}, {-2, 1, 0}, 2},
        // Below the lfd, and below an lfd without instances.
        {{}, {-2, 0}, 1},
        {{}, {-3, 0}, std::nullopt},
    };
    IndexPrefixSet set;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (!step.add.empty()) {
            set.add(-2, step.add.data(), step.add.size());
        }
        EXPECT_EQ(set.nextWithWildcard(step.prefix, -1, 1, 99), step.expected) << "step " << i;
    }
    EXPECT_TRUE(set.contains({-2, 1, 2}));
    EXPECT_TRUE(set.contains({-2, 1, 3, 7}));
    EXPECT_FALSE(set.containsWithWildcard({-2, 1, 8, 0}, 0));
    EXPECT_TRUE(set.containsWithWildcard({-2, 9, 3}, 0));
    EXPECT_TRUE(set.containsWithWildcard({-2, 9, 3, 7}, 0));
    EXPECT_FALSE(set.containsWithWildcard({-2, 9, 3, 5}, 0));
    // A wildcard level whose prefixes do not continue.
    IndexPrefixSet flat;
    flat.add(-2, std::vector<int>{1}.data(), 1);
    flat.add(-2, std::vector<int>{2}.data(), 1);
    EXPECT_FALSE(flat.containsWithWildcard({-2, 7, 1}, 0));
    EXPECT_EQ(flat.nextWithWildcard({-2, 7, 0}, 0, 1, 99), std::nullopt);
    EXPECT_TRUE(flat.contains({-2, 2}));
    EXPECT_EQ(flat.nextWithWildcard({-2, 0}, -1, 2, 99), 2);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0
