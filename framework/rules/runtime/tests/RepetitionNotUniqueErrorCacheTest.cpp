/*
 * Exercises a cache that remembers which repetitions, given as index lists, collide with others.
 * Marking a pair makes both ends marked and gives them a partner set, and clearing resets the
 * marks together with the filled flag.
 */
#include <gtest/gtest.h>

#include "rules/runtime/RepetitionNotUniqueErrorCache.h"

namespace quarinrules_54_0 {
namespace NUBO_TU {
namespace {

TEST(RepetitionNotUniqueErrorCacheTest, MarksBothPartners) {
    RepetitionNotUniqueErrorCache cache;
    cache.markPair({-2, 1, 1}, {-2, 1, 3});
    EXPECT_TRUE(cache.isMarked({-2, 1, 1}));
    EXPECT_TRUE(cache.isMarked({-2, 1, 3}));
    EXPECT_FALSE(cache.isMarked({-2, 1, 2}));
    ASSERT_NE(cache.partnersOf({-2, 1, 3}), nullptr);
    // The queried repetition counts among its own partners, hence 2 and not 1.
    EXPECT_EQ(cache.partnersOf({-2, 1, 3})->size(), 2u);
}

TEST(RepetitionNotUniqueErrorCacheTest, SelfPairAndClear) {
    RepetitionNotUniqueErrorCache cache;
    cache.markPair({-2, 4}, {-2, 4});
    EXPECT_TRUE(cache.isMarked({-2, 4}));
    // Two equal ends collapse into one entry.
    EXPECT_EQ(cache.partnersOf({-2, 4})->size(), 1u);
    cache.setFilled(true);
    cache.clear();
    EXPECT_FALSE(cache.isMarked({-2, 4}));
    EXPECT_FALSE(cache.isFilled());
    RepetitionNotUniqueErrorCache empty;
    empty.clear();
    EXPECT_FALSE(empty.isFilled());
    EXPECT_FALSE(empty.isMarked({-2}));
    empty.mark({-2, 7});
    EXPECT_TRUE(empty.isMarked({-2, 7}));
    // A repetition marked without a partner has an empty set, not a null pointer.
    EXPECT_TRUE(empty.partnersOf({-2, 7})->empty());
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0
