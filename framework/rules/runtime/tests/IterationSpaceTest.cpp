/*
 * Checks how an iteration space turns lower and upper bounds per level into an ordered walk of
 * index states, and how filters, presence indexes and fixed keys change that walk. walk drains a
 * cursor into a list, which the tests compare with literal states or with DenseWalk, a slow
 * reference that tries candidates one by one. Index, filter and parent state are handed over as
 * pointers, so the tests declare them before the space and keep them alive during the walk.
 * Further tests cover narrowing, counting and spaces built from references.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "rules/runtime/FieldReference.h"
#include "rules/runtime/IndexPrefixSet.h"
#include "rules/runtime/IterationSpace.h"

namespace quarinrules_54_0 {
namespace NUBO_TU {
namespace {

using States = std::vector<std::vector<int>>;

// Drains a fresh cursor. The states come back in cursor order; keys, when given, receives one
// semantic key per state, so both lists line up.
States walk(const IterationSpace& space, std::vector<std::string>* keys = nullptr) {
    States states;
    IterationCursor cursor = space.begin();
    while (cursor.hasNext()) {
        IterationState state;
        cursor.next(state);
        states.push_back(state.indices());
        if (keys != nullptr) {
            keys->push_back(state.semanticKey());
        }
    }
    return states;
}

// The walk without any shortcut, as the cursor is described: every candidate tested in turn; a level entered
// afresh takes its lower bound untested.
class DenseWalk {
public:
    DenseWalk(const IterationSpace& space, IndexPrefixSet* index) : space_(space), index_(index) {}

    States run() {
        current_ = space_.getLower();
        States states;
        bool more = advance(0, true);
        while (more) {
            states.push_back(current_);
            more = advance(0, false);
        }
        return states;
    }

private:
    // Moves current_ to the next accepted state and returns false when none is left. fresh means
    // that the level is entered anew and starts at its lower bound; otherwise it continues after
    // its present value. On false current_ holds leftovers, so run copies it only after true.
    bool advance(std::size_t depth, bool fresh) {
        if (depth == current_.size()) {
            return space_.getFilter() == nullptr || (*space_.getFilter())(IterationState(current_, ""));
        }
        // The deeper levels are exhausted before this one steps, which gives the order {1, 1}, {1,
        // 2}, {2, 1}.
        if (!fresh && depth + 1 != current_.size() && advance(depth + 1, false)) {
            return true;
        }
        // 64 bits wide, so that the step past the largest int does not overflow.
        int64_t v = fresh ? space_.getLower()[depth] : int64_t(current_[depth]) + 1;
        for (const int64_t first = v; v <= space_.getUpper()[depth]; ++v) {
            current_[depth] = int(v);
            // Only the first candidate of a fresh level escapes the presence test; v != first
            // catches the later ones of the same loop.
            if ((!fresh || v != first) && index_ != nullptr) {
                // The prefix ends at this depth, since deeper levels still hold values of the
                // previous branch.
                std::vector<int> prefix(current_.begin(), current_.begin() + long(depth) + 1);
                if (!index_->containsWithWildcard(prefix, space_.getPresenceLevel())) {
                    continue;
                }
            }
            if (advance(depth + 1, true)) {
                return true;
            }
        }
        return false;
    }

    const IterationSpace& space_;
    IndexPrefixSet* index_;
    std::vector<int> current_;
};

TEST(IterationSpaceTest, DenseStatesInOrder) {
    IterationSpace space({-2, 1, 1}, {-2, 2, 2});
    EXPECT_EQ(walk(space), (States{{-2, 1, 1}, {-2, 1, 2}, {-2, 2, 1}, {-2, 2, 2}}));
    IterationCursor cursor = space.begin();
    IterationState state;
    for (int i = 0; i < 4; ++i) {
        cursor.next(state);
    }
    // The four states are used up, so a fifth next throws and does not repeat the last one.
    try {
        cursor.next(state);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NoSuchElement");
    }
}

TEST(IterationSpaceTest, PresenceSkipsOnlyAdvancedLevels) {
    IndexPrefixSet index;
    index.addIdentifier(RtInternalIdentifier("/G", {1, 1}, -2));
    index.addIdentifier(RtInternalIdentifier("/G", {2, 2}, -2));
    IterationSpace space({-2, 1, 1}, {-2, 2, 2}, &index, -1);
    // [-2,1,2] is absent; [-2,2,1] is visited although absent (entered fresh).
    EXPECT_EQ(walk(space), (States{{-2, 1, 1}, {-2, 2, 1}, {-2, 2, 2}}));
}

// A second index adds its combinations to those of the instance index, before, between and after them.
TEST(IterationSpaceTest, AlsoPresentIndex) {
    IndexPrefixSet index;
    index.addIdentifier(RtInternalIdentifier("/G", {3, 1}, -2));
    index.addIdentifier(RtInternalIdentifier("/G", {5, 2}, -2));
    IndexPrefixSet also;
    for (const std::vector<int>& indices : std::vector<std::vector<int>>{{4, 1}, {5, 3}, {7, 1}})
        also.addIdentifier(RtInternalIdentifier("/G", indices, -2));
    // The walk has to merge both indexes on each level: 3 and 5 come from the first, 4 and 7 from
    // the second, and below 5 the value 2 comes from the first and 3 from the second. {5, 1}
    // appears only because its level is entered fresh.
    IterationSpace space({-2, 2, 1}, {-2, 9, 3}, &index, -1);
    space.setAlsoPresent(&also);
    // [-2,2,*] is entered fresh (its first repetition untested); then only present prefixes.
    EXPECT_EQ(walk(space),
              (States{{-2, 2, 1}, {-2, 3, 1}, {-2, 4, 1}, {-2, 5, 1}, {-2, 5, 2}, {-2, 5, 3}, {-2, 7, 1}}));
    space.setAlsoPresent(nullptr);
    EXPECT_EQ(walk(space), (States{{-2, 2, 1}, {-2, 3, 1}, {-2, 5, 1}, {-2, 5, 2}}));
}

// The kept combinations equal the cursor's walk: fixed levels, offsets beyond 16 bits (kept wide from the
// first such combination on), negative indices, present-only walks and empty spaces.
TEST(IterationSpaceTest, WalkedStatesEqualTheWalk) {
    IndexPrefixSet index;
    for (const std::vector<int>& indices : std::vector<std::vector<int>>{{1, 2}, {1, 70000}, {3, 5}})
        index.addIdentifier(RtInternalIdentifier("/G", indices, -2));
    struct Case {
        const char* name;
        IterationSpace space;
    };
    const Case cases[] = {
        {"dense with fixed levels", IterationSpace({-2, 1, 1, 4}, {-2, 3, 2, 4})},
        {"offsets beyond 16 bits", IterationSpace({1, 0}, {1, 70001})},
        {"negative bounds", IterationSpace({-3, -2}, {-1, -2})},
        {"present only, wide", IterationSpace({-2, 1, 1}, {-2, 3, 99999}, &index, -1)},
        {"empty", IterationSpace({-2, 3}, {-2, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const States expected = walk(c.space);
        const WalkedStates kept(c.space);
        ASSERT_EQ(kept.size(), expected.size());
        EXPECT_EQ(kept.empty(), expected.empty());
        // Longer than the states here and filled with 7, so a call that kept the old size or old
        // values would fail the comparison.
        std::vector<int> indices{7, 7, 7, 7, 7, 7};
        for (std::size_t at = 0; at < expected.size(); ++at) {
            kept.indicesAt(at, indices);
            ASSERT_EQ(indices, expected[at]) << "at " << at;
        }
        if (!expected.empty()) {
            EXPECT_EQ(kept.indicesAt(expected.size() - 1), expected.back());
        }
    }
}

TEST(IterationSpaceTest, EmptySpaceAndFirstState) {
    IterationSpace space({-2, 3}, {-2, 2});
    EXPECT_FALSE(space.begin().hasNext());
    // The first state is available even when the space is empty: it is the lower bounds, although
    // 3 lies above the upper bound 2.
    EXPECT_EQ(space.firstState().indices(), (std::vector<int>{-2, 3}));
    IterationSpace semantic({-2, 1, -6}, {-2, 1, -6});
    semantic.setFixedKey("");
    // The semantic level, marked -6, reads 1 in the first state, while a walk leaves -6 in place,
    // as FixedSemanticKey shows.
    EXPECT_EQ(semantic.firstState().indices(), (std::vector<int>{-2, 1, 1}));
    EXPECT_EQ(IterationSpace({-2, 4, 1}, {-2, 9, 0}).firstState().indices(), (std::vector<int>{-2, 4, 1}));
}

TEST(IterationSpaceTest, RestrictTo) {
    IterationSpace space({-2, 1, 1}, {-2, 9, 3});
    // The values apply to the levels after the first. 0 lies below 1..9, so the call fails and the
    // bounds stay whole.
    EXPECT_FALSE(space.restrictTo({0, 4}));
    EXPECT_EQ(space.getLower(), (std::vector<int>{-2, 1, 1}));
    EXPECT_EQ(space.getUpper(), (std::vector<int>{-2, 9, 3}));
    IterationSpace other({-2, 1, 1}, {-2, 9, 3});
    EXPECT_TRUE(other.restrictTo({5, 2}));
    EXPECT_EQ(walk(other), (States{{-2, 5, 2}}));
    IterationSpace partial({-2, 1, 1}, {-2, 9, 3});
    // 5 fits and is fixed although 7 fails against 1..3, so a false result can leave a partly
    // narrowed space.
    EXPECT_FALSE(partial.restrictTo({5, 7}));
    EXPECT_EQ(partial.getLower()[1], 5);
}

class RejectAll : public FilterPredicate {
public:
    bool operator()(const IterationState&) const override { return false; }
};

class OddSecond : public FilterPredicate {
public:
    bool operator()(const IterationState& state) const override {
        lastParent = state.parent();
        // get counts from zero, so this is the third entry: with {-2, 1, 3} the 3 is tested.
        return state.get(2) % 2 == 1;
    }
    // Mutable because the filter call is const; holds the parent seen by the latest call.
    mutable const IterationState* lastParent = nullptr;
};

class EvenSecond : public FilterPredicate {
public:
    bool operator()(const IterationState& state) const override {
        ++calls;
        return state.get(2) % 2 == 0;
    }
    mutable int calls = 0;
};

TEST(IterationSpaceTest, Filters) {
    RejectAll reject;
    IterationSpace none({-2, 1, 1}, {-2, 3, 3}, &reject, nullptr);
    EXPECT_FALSE(none.begin().hasNext());
    OddSecond odd;
    IterationState parent({-2, 7}, "");
    IterationSpace some({-2, 1, 1}, {-2, 2, 3}, &odd, &parent);
    EXPECT_EQ(walk(some), (States{{-2, 1, 1}, {-2, 1, 3}, {-2, 2, 1}, {-2, 2, 3}}));
    EXPECT_EQ(odd.lastParent, &parent);
}

TEST(IterationSpaceTest, ClampAndCounts) {
    IterationSpace space({-2, 1}, {-2, 9999});
    // The upper bound stops at the lower one: 0 is raised to 1, which leaves one candidate. The
    // result tells whether the bound changed.
    EXPECT_TRUE(space.clampUpper(1, 0));
    EXPECT_EQ(space.getUpper()[1], 1);
    IterationSpace full({-2, 1}, {-2, 9999});
    EXPECT_FALSE(full.clampUpper(1, 9999));
    EXPECT_FALSE(full.clampUpper(0, -5));
    EXPECT_TRUE(full.clampUpper(1, 17));
    EXPECT_EQ(full.getUpper()[1], 17);

    EXPECT_EQ(IterationSpace({}, {}).combinationCount(), 1);
    EXPECT_EQ(IterationSpace({-2, 1, 1}, {-2, 2, 3}).combinationCount(), 6);
    // An inverted level counts as upper - lower + 1, here 1 - 3 + 1 = -1, and is not raised to
    // zero.
    EXPECT_EQ(IterationSpace({-2, 3}, {-2, 1}).combinationCount(), -1);
    EXPECT_FALSE(IterationSpace({-2, 1}, {-2, 100}).isLarge());
    EXPECT_TRUE(IterationSpace({-2, 1}, {-2, 101}).isLarge());
    EXPECT_FALSE(IterationSpace({}, {}).isLarge());
    // 11 * (1 - 5 + 1) = -33, so one inverted level keeps the space from being large.
    EXPECT_TRUE(IterationSpace({-2, 1, 5}, {-2, 11, 1}).isLarge() == false);
}

// Ranges like 1..99999 on three levels reach about 10^15 combinations; the count must not wrap.
TEST(IterationSpaceTest, CombinationCountDoesNotOverflow) {
    IterationSpace space({-2, 1, 1, 1}, {-2, 99999, 99999, 99999});
    EXPECT_EQ(space.combinationCount(), int64_t(99999) * 99999 * 99999);
    IterationSpace wide({1, 1, 1, 1, 1}, {99999, 99999, 99999, 99999, 99999});
    // About 10^25 does not fit in 64 bits, so the count stops at the largest value.
    EXPECT_EQ(wide.combinationCount(), std::numeric_limits<int64_t>::max());
    IterationSpace sparse({-2, 1, 1, 1}, {-2, 99999, 99999, 99999});
    EXPECT_TRUE(sparse.isLarge());
}

TEST(IterationSpaceTest, FixedSemanticKey) {
    IterationSpace space({-2, 1, -6}, {-2, 2, -6});
    space.setFixedKey("K");
    std::vector<std::string> keys;
    EXPECT_EQ(walk(space, &keys), (States{{-2, 1, -6}, {-2, 2, -6}}));
    EXPECT_EQ(keys, (std::vector<std::string>{"K", "K"}));
}

// With a semantic level the presence test makes that level a wildcard.
TEST(IterationSpaceTest, PresenceAroundTheSemanticLevel) {
    IndexPrefixSet index;
    index.addIdentifier(RtInternalIdentifier("E", {1, 4, 2}, -2));
    IterationSpace space({-2, 1, -6, 1}, {-2, 1, -6, 3}, {}, nullptr, &index, -1);
    space.setFixedKey("K");
    std::vector<std::string> keys;
    // 1 is taken untested, 2 matches {1, 4, 2} because -6 stands for any value in the place of the
    // 4, and 3 is absent.
    EXPECT_EQ(walk(space, &keys), (States{{-2, 1, -6, 1}, {-2, 1, -6, 2}}));
    EXPECT_EQ(keys, (std::vector<std::string>{"K", "K"}));
    EXPECT_EQ(space.getSemanticLevel(), 2);
}

TEST(IterationSpaceTest, ReferenceSpaces) {
    // -1 takes the value the state has at that level, here 4, while the range 1..3 gives the last
    // level differing bounds.
    FieldReference reference =
        FieldReferenceBuilder().name("E1").kind(1).firstIndex(-2).index(-1).indexRange(1, 3).build();
    IterationState state({-2, 4, 1}, "Key");
    IterationSpace space = spaceForReference(reference, state);
    EXPECT_EQ(space.getLower(), (std::vector<int>{-2, 4, 1}));
    EXPECT_EQ(space.getUpper(), (std::vector<int>{-2, 4, 3}));
    EXPECT_EQ(space.getFixedKey(), "Key");
    EXPECT_EQ(space.getParentState(), &state);

    IterationState outer({-2, 6}, "");
    IterationState inner({-2, 1, 1}, "", &outer);
    // useOuterState resolves -1 against the parent state, hence 6 and not the inner 1.
    FieldReference outerRef =
        FieldReferenceBuilder().name("E1").firstIndex(-2).index(-1).useOuterState(true).build();
    EXPECT_EQ(spaceForReference(outerRef, inner).getLower(), (std::vector<int>{-2, 6}));

    // The last -1 is the fourth level, but the state below has three entries.
    FieldReference deep =
        FieldReferenceBuilder().name("E1").firstIndex(-2).index(1).index(-1).index(-1).build();
    try {
        spaceForReference(deep, IterationState({-2, 1, 1}, ""));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "given iteration state is insufficient to resolve all iterations in given layer spec");
    }
    // An identifier has no open level: its running number -2 comes first, then its indices, and
    // both bounds are equal.
    IterationSpace byId = spaceForIdentifier(RtInternalIdentifier("E1", {3, 4}, -2), IterationState());
    EXPECT_EQ(byId.getLower(), (std::vector<int>{-2, 3, 4}));
    EXPECT_EQ(byId.getUpper(), (std::vector<int>{-2, 3, 4}));
}

// The presence walk jumps between present values; its states are exactly those of the candidate-by-candidate
// walk.
TEST(IterationSpaceTest, SparseWalkEqualsDenseWalk) {
    // The fixed seed repeats the same 30 rounds in each run, so a failing round can be reproduced.
    std::mt19937 random(11);
    for (int round = 0; round < 30; ++round) {
        IndexPrefixSet index;
        for (int i = 0; i < 25; ++i) {
            index.addIdentifier(RtInternalIdentifier(
                "E", {int(random() % 3) + 1, int(random() % 20) + 1, int(random() % 4) + 1}, -2));
        }
        for (int presence : {-1, 0, 1}) {
            IterationSpace space({-2, 1, 1, 1}, {-2, 3, 20, 4}, &index, presence);
            IndexPrefixSet copy = index;
            EXPECT_EQ(walk(space), DenseWalk(space, &copy).run()) << round << " " << presence;
        }
        OddSecond odd;
        EvenSecond even;
        for (const FilterPredicate* filter :
             {static_cast<const FilterPredicate*>(&odd), static_cast<const FilterPredicate*>(&even)}) {
            IterationSpace filtered({-2, 1, 1, 1}, {-2, 3, 20, 4}, filter, nullptr);
            // 3 * 20 * 4 = 240 combinations, more than the 100 above which isLarge answers true.
            filtered.enablePresenceIfLarge(&index);
            IndexPrefixSet copy = index;
            EXPECT_EQ(walk(filtered), DenseWalk(filtered, &copy).run()) << round;
        }
    }
}

TEST(IterationSpaceTest, SparseRowsCostOneStepEach) {
    IndexPrefixSet index;
    for (int row : {17, 4711, 9999}) {
        index.addIdentifier(RtInternalIdentifier("E", {1, row, 1}, -2));
    }
    IterationSpace space({-2, 1, 1, 1}, {-2, 1, 9999, 1}, &index, -1);
    EXPECT_EQ(walk(space), (States{{-2, 1, 1, 1}, {-2, 1, 17, 1}, {-2, 1, 4711, 1}, {-2, 1, 9999, 1}}));
}

// A filter that refuses the lower bound of a level entered afresh does not make the walk visit the absent
// values after it: one untested candidate per level entered, then only present ones.
TEST(IterationSpaceTest, RefusedFreshLevelSkipsTheAbsentValues) {
    IndexPrefixSet index;
    for (int row : {2, 4712, 9998}) {
        index.addIdentifier(RtInternalIdentifier("E", {1, row, 1}, -2));
    }
    EvenSecond even;
    IterationSpace space({-2, 1, 1, 1}, {-2, 3, 9999, 1}, &even, nullptr);
    space.enablePresenceIfLarge(&index);
    EXPECT_EQ(walk(space), (States{{-2, 1, 2, 1}, {-2, 1, 4712, 1}, {-2, 1, 9998, 1}}));
    // The filter refuses row 1 and accepts 2, 4712 and 9998, so the described walk needs four
    // calls; trying the absent rows too would take thousands.
    EXPECT_LE(even.calls, 8);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0
