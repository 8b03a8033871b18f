/*
 * Checks how field references with index ranges are bound to an iteration state and then
 * enumerated. A parsed or built reference together with a state gives a BoundReference, and a
 * cursor over it yields one identifier or state per combination. A MultiReferenceWalker runs
 * several references under each value of an outer one. The tests also cover ranges narrowed by a
 * filter and by the instances present in a data store.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/runtime/BoundReference.h"
#include "rules/runtime/RtDataStore.h"
#include "testsupport/RuntimeTestForm.h"

namespace quarinrules_54_0 {
namespace NUBO_TU {
namespace {

// Collects instances until the walker returns one with an empty name, which is the end mark and is
// not collected. The walker is taken by reference and is exhausted afterwards.
std::vector<RtInternalIdentifier> drain(MultiReferenceWalker& walker) {
    std::vector<RtInternalIdentifier> result;
    while (true) {
        RtInternalIdentifier id = walker.nextInstance();
        if (id.getName().empty()) {
            break;
        }
        result.push_back(id);
    }
    return result;
}

TEST(BoundReferenceTest, FirstInstanceAndRanges) {
    FieldReference ref = parseFieldReference("E1@-2@e@1-3");
    BoundReference bound(ref, IterationState({-2, 4}, ""));
    // The leading -2 becomes the lfd, e takes the 4 that the state holds at level 1, and the range
    // 1-3 starts at 1.
    EXPECT_EQ(bound.firstInstance(), RtInternalIdentifier("E1", {4, 1}, -2));
    EXPECT_EQ(bound.levelCount(), 3u);
    EXPECT_EQ(bound.combinationCount(), 3);
    EXPECT_FALSE(bound.isLfdRange());
    EXPECT_FALSE(bound.isRangeAt(1));
    EXPECT_TRUE(bound.isRangeAt(2));
    // The levels run from 0 to 2, so level 3 lies past the end and answers false.
    EXPECT_FALSE(bound.isRangeAt(3));
    // Fixing level 2 collapses the range 1-3 to the value 2, so the cursor below yields one
    // instance and then ends.
    bound.fixLevel(2, 2);
    EXPECT_EQ(bound.firstInstance(), RtInternalIdentifier("E1", {4, 2}, -2));

    BoundReference copy = bound;
    BoundReferenceCursor cursor(&copy);
    EXPECT_TRUE(cursor.hasNext());
    EXPECT_EQ(cursor.nextInstance(), RtInternalIdentifier("E1", {4, 2}, -2));
    EXPECT_FALSE(cursor.hasNext());

    // The range 3-1 has no values; binding it succeeds, and only asking for an instance throws.
    BoundReference empty(parseFieldReference("E1@-2@3-1"), IterationState({-2}, ""));
    try {
        empty.firstInstance();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NoSuchElement");
    }
}

// A filter limits the repetitions a range visits; it sees the state the reference was bound at as parent.
class EvenRows : public FilterPredicate {
public:
    bool operator()(const IterationState& state) const override {
        // The operator is const, so the parent's key is kept in a mutable member for the test to
        // read.
        parentKey = state.parent() != nullptr ? state.parent()->semanticKey() : "-";
        return state.get(2) % 2 == 0;
    }
    mutable std::string parentKey;
};

TEST(BoundReferenceTest, FilteredReference) {
    EvenRows even;
    FieldReference ref = FieldReferenceBuilder()
                             .name("E3")
                             .kind(1)
                             .firstIndex(-2)
                             .index(-1)
                             .indexRange(1, 6)
                             .filter(&even)
                             .build();
    EXPECT_EQ(ref.getFilter(), &even);
    BoundReference bound(ref, IterationState({-2, 3}, "Bound"));
    BoundReference copy = bound;
    std::vector<RtInternalIdentifier> seen;
    BoundReferenceCursor cursor(&copy);
    while (cursor.hasNext()) {
        seen.push_back(cursor.nextInstance());
    }
    EXPECT_EQ(seen, (std::vector<RtInternalIdentifier>{RtInternalIdentifier("E3", {3, 2}, -2),
                                                       RtInternalIdentifier("E3", {3, 4}, -2),
                                                       RtInternalIdentifier("E3", {3, 6}, -2)}));
    EXPECT_EQ(even.parentKey, "Bound");
    // The filter applies to firstInstance as well: row 1 is refused by it and row 2 is the answer.
    EXPECT_EQ(bound.firstInstance(), RtInternalIdentifier("E3", {3, 2}, -2));
}

TEST(BoundReferenceTest, ClampToData) {
    testform::TestForm form;
    form.addContainer("/GW3", {1});
    form.addContainer("/GW3/Flurstueck", {1, 9999});
    form.addField("E3", "/GW3/Flurstueck/E3", {1, 9999, 9});
    RtDataStore store(&form, nullptr, nullptr);
    store.setValue(RtInternalIdentifier("E3", {1, 3, 2}, -2), "x", "x");
    store.setValue(RtInternalIdentifier("E3", {1, 7, 1}, -2), "x", "x");
    FieldReference ref = FieldReferenceBuilder()
                             .name("E3")
                             .kind(1)
                             .firstIndex(-2)
                             .index(1)
                             .indexRange(1, 9999)
                             .indexRange(1, 9)
                             .build();
    BoundReference bound(ref, IterationState());
    EXPECT_TRUE(bound.clampToData(store, 1));
    // Each upper bound drops to the largest index stored at its level: 7 instead of 9999, and 2
    // instead of 9. The levels are narrowed separately, so 2 stays the bound for row 7 although
    // only row 3 has it.
    EXPECT_EQ(bound.getSpace().getUpper(), (std::vector<int>{-2, 1, 7, 2}));
    // Nothing is left to narrow, so the second call returns false.
    EXPECT_FALSE(bound.clampToData(store, 1));
    // After clamping, 7 * 2 = 14 combinations remain and presence walking stays off; the unclamped
    // 9999 * 9 = 89991 below turn it on.
    EXPECT_TRUE(bound.enablePresenceIfLarge(store) == false);

    BoundReference wide(FieldReferenceBuilder()
                            .name("E3")
                            .kind(1)
                            .firstIndex(-2)
                            .index(1)
                            .indexRange(1, 9999)
                            .indexRange(1, 9)
                            .build(),
                        IterationState());
    EXPECT_TRUE(wide.enablePresenceIfLarge(store));
    BoundReferenceCursor cursor(&wide);
    std::vector<std::vector<int>> seen;
    while (cursor.hasNext()) {
        IterationState state;
        cursor.nextInstance(state);
        seen.push_back(state.indices());
    }
    // The first combination is always visited, and an inner level entered anew starts at its lower bound;
    // advanced levels only reach values where data exists.
    EXPECT_EQ(seen,
              (std::vector<std::vector<int>>{{-2, 1, 1, 1}, {-2, 1, 3, 1}, {-2, 1, 3, 2}, {-2, 1, 7, 1}}));
}

TEST(BoundReferenceTest, WalkerGoesOuterByOuterAndReferenceByReference) {
    FieldReference outer = parseFieldReference("/G@-2@1-2");
    // Both references carry a 1 at their first level after the lfd, but the walker puts the
    // current outer index there, as the o in the expected identifiers shows.
    std::vector<FieldReference> refs = {parseFieldReference("A@-2@1@1-3"), parseFieldReference("B@-2@1@1-3")};
    MultiReferenceWalker walker(outer, refs, IterationState());
    // This counts the outer values only; the walk itself yields 2 * 2 * 3 = 12 instances.
    EXPECT_EQ(walker.combinationCount(), 2);
    // Copied before the first step, so that draining the original must leave the copy at the
    // start.
    MultiReferenceWalker copy = walker;
    std::vector<RtInternalIdentifier> expected;
    for (int o = 1; o <= 2; ++o) {
        for (const char* name : {"A", "B"}) {
            for (int i = 1; i <= 3; ++i) {
                expected.emplace_back(name, std::vector<int>{o, i}, -2);
            }
        }
    }
    EXPECT_EQ(drain(walker), expected);
    EXPECT_FALSE(walker.isActive());
    // Further calls after the end keep returning the end mark, with no name, no indices and lfd
    // -2.
    EXPECT_TRUE(walker.nextInstance().getName().empty());
    EXPECT_TRUE(walker.nextInstance().getIndices().empty());
    EXPECT_EQ(walker.nextInstance().getLfd(), -2);
    EXPECT_EQ(drain(copy), expected);

    // An outer range without values is rejected by the constructor, before any step is taken.
    FieldReference none = parseFieldReference("/G@-2@2-1");
    EXPECT_THROW(MultiReferenceWalker(none, refs, IterationState()), std::runtime_error);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0
