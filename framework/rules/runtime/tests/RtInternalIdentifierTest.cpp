/*
 * Pins down identifiers as values: how they hash, compare, sort, match patterns and are derived
 * from iteration states, parents or external identifiers. An internal identifier combines a name,
 * indices, an lfd and an optional semantic index, which holds a key or another identifier; an
 * external one carries the path instead of the field name. Ordering and hashing are checked step
 * by step, as sorted and hashed containers depend on both agreeing with equality.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <set>
#include <unordered_set>

#include "rules/runtime/IterationState.h"
#include "rules/runtime/RtExternalIdentifier.h"
#include "rules/runtime/RtInternalIdentifier.h"
#include "testsupport/RuntimeTestForm.h"

namespace quarinrules_54_0 {
namespace NUBO_TU {
namespace {

TEST(RtInternalIdentifierTest, Fnv1aMatchesPublishedVectors) {
    // Empty input returns the start value of the hash unchanged.
    EXPECT_EQ(fnv1a64(std::string()), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64(std::string("a")), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a64(std::string("foobar")), 0x85944171f73967e8ULL);
}

TEST(RtInternalIdentifierTest, HashFollowsTheCombiningSteps) {
    RtInternalIdentifier id("E1", {2, 3}, -2);
    uint64_t s = 0;
    // The parts enter in a fixed order: name, index vector, lfd, semantic index. Swapping two
    // steps would change the result.
    s = hashCombine(s, fnv1a64(std::string("E1")));
    // Combining into 0 leaves the hash plus the constant, which the semantic index checks below
    // use as well.
    EXPECT_EQ(s, fnv1a64(std::string("E1")) + 0x9e3779b9ULL);
    uint64_t t = hashCombine(hashCombine(0, fnv1a64Int32(2)), fnv1a64Int32(3));
    EXPECT_EQ(hashIndexVector({2, 3}), t);
    s = hashCombine(s, t);
    s = hashCombine(s, fnv1a64Int32(-2));
    // An absent semantic index still takes its own step, with the value 0.
    s = hashCombine(s, fnv1a64Uint64(0));
    EXPECT_EQ(id.hashValue(), s);
    // Little-endian bytes of the int.
    const unsigned char bytes[4] = {0xfe, 0xff, 0xff, 0xff};
    // In two's complement -2 is 0xfffffffe, so its lowest byte 0xfe comes first.
    EXPECT_EQ(fnv1a64Int32(-2), fnv1a64(bytes, 4));
}

TEST(RtInternalIdentifierTest, SemanticIndexHashAndEquality) {
    SemanticIndexSpec none;
    SemanticIndexSpec key(std::string("A"));
    SemanticIndexSpec byId(RtInternalIdentifier("K", {1}, -2));
    EXPECT_EQ(none.hashValue(), 0u);
    EXPECT_EQ(key.hashValue(), fnv1a64(std::string("A")) + 0x9e3779b9ULL);
    EXPECT_EQ(byId.hashValue(),
              fnv1a64Uint64(RtInternalIdentifier("K", {1}, -2).hashValue()) + 0x9e3779b9ULL);

    // Move assignment leaves the source with the target's former kind and nothing else: a kind-1 index
    // without identifier, which hashes to 0 like kind 0 but is not equal to it.
    SemanticIndexSpec target(RtInternalIdentifier("K", {1}, -2));
    SemanticIndexSpec source(std::string("A"));
    target = std::move(source);
    EXPECT_TRUE(target.isByKey());
    EXPECT_EQ(target.getKey(), "A");
    EXPECT_TRUE(source.isByIdentifier());
    EXPECT_EQ(source.getIdentifier(), nullptr);
    EXPECT_EQ(source.hashValue(), 0u);
    EXPECT_FALSE(source == none);
    EXPECT_FALSE(none == key);
    // Two separate identifier objects with the same content are equal, so the comparison looks at
    // content and not at pointers.
    EXPECT_TRUE(byId == SemanticIndexSpec(RtInternalIdentifier("K", {1}, -2)));
    EXPECT_FALSE(byId == SemanticIndexSpec(RtInternalIdentifier("K", {2}, -2)));
}

TEST(RtInternalIdentifierTest, OrderComparesLengthsBeforeTexts) {
    struct Case {
        RtInternalIdentifier a, b;
    };
    // Name length and number of indices come first, then the lfd, then the indices, and the name
    // text after those. In the first four cases later parts point the other way: "Z9" with {1, 2}
    // precedes "A1" with {1, 3} because the indices decide before the text. The last two cases
    // differ in one part alone, the name text and the semantic index.
    const std::vector<Case> cases = {
        {RtInternalIdentifier("E1", {5, 5}, 9), RtInternalIdentifier("B123", {1, 1}, 1)},
        {RtInternalIdentifier("Z9", {9, 9}, 9), RtInternalIdentifier("A1", {1, 1, 1}, 1)},
        {RtInternalIdentifier("Z9", {9}, -2), RtInternalIdentifier("A1", {1}, 1)},
        {RtInternalIdentifier("Z9", {1, 2}, 1), RtInternalIdentifier("A1", {1, 3}, 1)},
        {RtInternalIdentifier("A1", {1, 2}, 1), RtInternalIdentifier("B1", {1, 2}, 1)},
        {RtInternalIdentifier("A1", {1}, 1),
         RtInternalIdentifier("A1", {1}, 1, "", SemanticIndexSpec(std::string("k")))},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.a < c.b) << c.a.getName() << " " << c.b.getName();
        // Checking the reverse direction as well shows the order is strict, as std::set requires.
        EXPECT_FALSE(c.b < c.a);
    }
    std::set<RtInternalIdentifier> set;
    set.insert(RtInternalIdentifier("A1", {1}, 1));
    // Differs from the first element in the semantic index alone and must remain a separate
    // element in both containers.
    set.insert(RtInternalIdentifier("A1", {1}, 1, "", SemanticIndexSpec(std::string("k"))));
    EXPECT_EQ(set.size(), 2u);
    std::unordered_set<RtInternalIdentifier, RtInternalIdentifierHash> hashed(set.begin(), set.end());
    EXPECT_EQ(hashed.size(), 2u);
}

TEST(RtInternalIdentifierTest, SemanticIndexOrder) {
    SemanticIndexSpec none;
    SemanticIndexSpec byId(RtInternalIdentifier("K", {1}, -2));
    SemanticIndexSpec byId2(RtInternalIdentifier("K", {2}, -2));
    SemanticIndexSpec a(std::string("A"));
    SemanticIndexSpec b(std::string("B"));
    // The kind decides first: none, then by identifier, then by key. Within a kind the content
    // decides.
    EXPECT_TRUE(none < byId);
    EXPECT_TRUE(byId < a);
    EXPECT_TRUE(byId < byId2);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a < a);
}

TEST(RtInternalIdentifierTest, AnchorOfSemanticState) {
    IterationState state({-2, 1, -6}, "A");
    // The first element of the state becomes the lfd and the rest the indices. The level -6 turns
    // into -4, the mark for a position filled by key, and the state's key "A" becomes the semantic
    // index.
    RtInternalIdentifier anchor = makeAnchorIdentifier("E1", state);
    EXPECT_EQ(anchor.getLfd(), -2);
    EXPECT_EQ(anchor.getIndices(), (std::vector<int>{1, -4}));
    EXPECT_TRUE(anchor.getSemanticIndex().isByKey());
    EXPECT_EQ(anchor.getSemanticIndex().getKey(), "A");

    RtInternalIdentifier plain = makeAnchorIdentifier("E1", IterationState({-2, 3, 4}, ""));
    EXPECT_EQ(plain.getIndices(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(plain.getSemanticIndex().isNone());

    // A semantic index passed in takes precedence over the state's own key "A".
    RtInternalIdentifier given =
        makeStateIdentifier("E1", state, "Text", SemanticIndexSpec(std::string("B")));
    EXPECT_EQ(given.getSemanticIndex().getKey(), "B");
    EXPECT_EQ(given.semanticText(), "Text");

    try {
        // An empty state has no element to split off as lfd, so copying from position 1 fails. The
        // message is compared as a whole, numbers included.
        makeAnchorIdentifier("E1", IterationState());
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Value for params i_from (1), i_to (0) and the size of input vector i_source (0) "
                     "are incompatible.");
    }
}

TEST(RtInternalIdentifierTest, EqualsFrom) {
    // Compares from the given position on, so the differing first elements do not matter here.
    EXPECT_TRUE(equalsFrom({1, 2, 3}, {9, 2, 3}, 1));
    EXPECT_FALSE(equalsFrom({1, 2, 3}, {9, 2, 3}, 0));
    // A start past the end gives false, not an empty match, and lists of different length are
    // unequal too.
    EXPECT_FALSE(equalsFrom({1, 2, 3}, {9, 2, 3}, 3));
    EXPECT_FALSE(equalsFrom({1, 2, 3}, {2, 3}, 1));
}

TEST(RtInternalIdentifierTest, ParentIdentifier) {
    // The name alone does not tell the parent, so the path is passed along. Its last segment is
    // cut off, and the last index with it: {2, 5} becomes {2}.
    auto parent = makeParentIdentifier(RtInternalIdentifier("E7401311", {2, 5}, 3), "/GW1/Lage/E7401311");
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->getName(), "/GW1/Lage");
    EXPECT_EQ(parent->getIndices(), std::vector<int>{2});
    EXPECT_EQ(parent->getLfd(), 3);
    auto single = makeParentIdentifier(RtInternalIdentifier("/GW1/Lage", {4}, -2), "/GW1/Lage");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->getName(), "/GW1");
    // A single index is kept, so the parent is not left without indices.
    EXPECT_EQ(single->getIndices(), std::vector<int>{4});
    // A container at the top has no parent and gives an empty result.
    EXPECT_FALSE(makeParentIdentifier(RtInternalIdentifier("/GW1", {1}, -2), "/GW1"));
}

TEST(RtInternalIdentifierTest, PatternsAndUnification) {
    // A 0 in the pattern, as index or lfd, matches whatever stands there; the name and the number
    // of indices still have to agree.
    RtInternalIdentifier pattern("E1", {0, 2}, 0);
    EXPECT_TRUE(pattern.matches(RtInternalIdentifier("E1", {7, 2}, 3)));
    EXPECT_FALSE(pattern.matches(RtInternalIdentifier("E1", {7, 3}, 3)));
    EXPECT_FALSE(pattern.matches(RtInternalIdentifier("E1", {7, 2, 1}, 3)));
    EXPECT_FALSE(pattern.matches(RtInternalIdentifier("E2", {7, 2}, 3)));

    testform::TestForm form;
    form.addField("E1", "/GW1/E1", {1, 5});
    RtInternalIdentifier one("E1", {1, 2}, 0);
    // Here a 0 in the argument stands for the maximum of its position. Position 0 allows 1, which
    // equals the index 1; position 1 allows 5, so the index 1 in the next check does not match.
    EXPECT_TRUE(one.matchesWithMaxIndices(RtInternalIdentifier("E1", {0, 2}, 1), form));
    EXPECT_FALSE(RtInternalIdentifier("E1", {1, 1}, 0)
                     .matchesWithMaxIndices(RtInternalIdentifier("E1", {1, 0}, 1), form));

    RtInternalIdentifier a("E1", {0, 2}, 0, "T", SemanticIndexSpec(std::string("k")));
    // Zeros are filled from the other side and the rest must agree: {0, 2} with {5, 2, 9} gives
    // {5, 2}. The name is not compared, the surplus position is ignored, and name, semantic text
    // and semantic index come from the left side.
    auto u = a.unifyWith(RtInternalIdentifier("X", {5, 2, 9}, 4));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->getName(), "E1");
    EXPECT_EQ(u->getIndices(), (std::vector<int>{5, 2}));
    EXPECT_EQ(u->getLfd(), 4);
    EXPECT_EQ(u->semanticText(), "T");
    EXPECT_EQ(u->getSemanticIndex().getKey(), "k");
    // Fails because the other side is too short; the next two fail on the conflicts 2 against 3 in
    // an index and in the lfd.
    EXPECT_FALSE(a.unifyWith(RtInternalIdentifier("X", {5}, 4)));
    EXPECT_FALSE(a.unifyWith(RtInternalIdentifier("X", {5, 3}, 4)));
    EXPECT_FALSE(RtInternalIdentifier("E1", {1}, 2).unifyWith(RtInternalIdentifier("E1", {1}, 3)));
    EXPECT_EQ(*RtInternalIdentifier("E1", {1}, 2).unifyWith(RtInternalIdentifier("E1", {0}, 0)),
              RtInternalIdentifier("E1", {1}, 2));
}

TEST(RtInternalIdentifierTest, AccessorsAndParsing) {
    RtInternalIdentifier id("E1", {2, 3, 4}, 7);
    EXPECT_EQ(id.lfdAndIndices(), (std::vector<int>{7, 2, 3, 4}));
    std::vector<int> prefix;
    id.appendRepetitionPrefix(prefix);
    // The lfd and all indices but the last, the same shape as the keys of the store's repetition
    // tables.
    EXPECT_EQ(prefix, (std::vector<int>{7, 2, 3}));
    EXPECT_EQ(id.lastIndex(), 4);
    EXPECT_FALSE(id.isContainer());
    EXPECT_TRUE(RtInternalIdentifier("/GW1", {1}, -2).isContainer());
    // The position counts indices without the lfd. The semantic index is dropped, since the -4 it
    // was to fill is now 5.
    RtInternalIdentifier changed = RtInternalIdentifier::withIndexAt(
        RtInternalIdentifier("E1", {2, -4}, 7, "", SemanticIndexSpec(std::string("k"))), 1, 5);
    EXPECT_EQ(changed.getIndices(), (std::vector<int>{2, 5}));
    EXPECT_TRUE(changed.getSemanticIndex().isNone());
    // In this constructor the first element of the vector is the lfd.
    RtInternalIdentifier fromLfd("E1", std::vector<int>{7, 2, 3}, "", SemanticIndexSpec());
    EXPECT_EQ(fromLfd, RtInternalIdentifier("E1", {2, 3}, 7));

    EXPECT_EQ(parseIndexList("1,-2,+3"), (std::vector<int>{1, -2, 3}));
    EXPECT_THROW(parseIndexList("1,x"), boost::bad_lexical_cast);
}

TEST(RtInternalIdentifierTest, InternalFromDataIdentifier) {
    testform::TestForm form;
    form.addField("E7401311", "/GW1/Lage/E7401311", {1, 1});
    RtInternalIdentifier id =
        makeInternalIdentifier(RtExternalIdentifier("/GW1/Lage/E7401311", {1, 1}, -2), form);
    EXPECT_EQ(id, RtInternalIdentifier("E7401311", {1, 1}, -2));
    // The form must know the path, since the field name is looked up there; otherwise it throws.
    EXPECT_THROW(makeInternalIdentifier(RtExternalIdentifier("/GW1/Unbekannt", {1}, -2), form),
                 std::invalid_argument);
}

TEST(RtExternalIdentifierTest, Order) {
    using X = RtExternalIdentifier;
    // Indices compare element by element and a prefix comes first, so {1, 2, 1} precedes {1, 3}.
    // Internal identifiers compare the number of indices before that.
    EXPECT_TRUE(X("/A", {1, 2}, 1) < X("/A", {1, 2, 1}, 1));
    EXPECT_TRUE(X("/A", {1, 2, 1}, 1) < X("/A", {1, 3}, 1));
    EXPECT_TRUE(X("/A", {1}, -2) < X("/A", {1}, 0));
    // The path decides before the lfd and is compared by character code, where "B" precedes "a".
    EXPECT_TRUE(X("/A/B", {1}, 5) < X("/A/a", {1}, 1));
    EXPECT_FALSE(X("/A", {1}, 1) == X("/A", {1}, 2));
    X original("/A", {1}, 1);
    // The caller owns the clone, hence the unique_ptr. It is independent: setting the original's
    // lfd to 4 leaves the clone at 1.
    std::unique_ptr<IIdentifier> clone(original.clone());
    EXPECT_TRUE(X(*clone) == original);
    original.setLfdNr(4);
    EXPECT_EQ(clone->getLfdNr(), 1);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0
