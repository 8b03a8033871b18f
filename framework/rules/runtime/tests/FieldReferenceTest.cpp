/*
 * Exercises the path from a written field reference to a concrete identifier. Text or builder
 * calls produce a FieldReference whose first index (lfd) and levels are stored as from/to pairs,
 * and makeReferenceIdentifier fills its open positions from an IterationState. Position 0 of the
 * state belongs to the lfd and position n+1 to level n. resolvePlainInstance covers the simple
 * cases of the same resolution and has to agree with it.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <stdexcept>

#include "rules/runtime/FieldReference.h"
#include "rules/runtime/IterationSpace.h"
#include "rules/runtime/IterationState.h"

namespace quarinrules_54_0 {
namespace NUBO_TU {
namespace {

using Ranges = std::vector<LayerSpec>;

TEST(FieldReferenceTest, ParsesIndexPaths) {
    struct Case {
        std::string text;
        std::string name;
        LayerSpec lfd;
        Ranges levels;
        bool iterated;
    };
    // A name is followed by the lfd and then the levels, each introduced by "@". The letter e is
    // stored as -1, and a leading minus belongs to the number, so "-4" is one value and not a
    // range. "2-5-7" becomes {2, 7}: the middle number has no effect. A range in the lfd alone, as
    // in "1-3", already makes the reference iterated.
    const std::vector<Case> cases = {
        {"E7402118@-2@1@e@1@1", "E7402118", {-2, -2}, {{1, 1}, {-1, -1}, {1, 1}, {1, 1}}, false},
        {"E1@-2@1@1-9999", "E1", {-2, -2}, {{1, 1}, {1, 9999}}, true},
        {"E1@-2@1", "E1", {-2, -2}, {{1, 1}}, false},
        {"  E1@-2@1 ", "E1", {-2, -2}, {{1, 1}}, false},
        {"E1@-2@-4@-6", "E1", {-2, -2}, {{-4, -4}, {-6, -6}}, false},
        {"E1@1-3@+2", "E1", {1, 3}, {{2, 2}}, true},
        {"/GW1/Eigentuemer@-2@1@e", "/GW1/Eigentuemer", {-2, -2}, {{1, 1}, {-1, -1}}, false},
        {"E1@e@2-5-7", "E1", {-1, -1}, {{2, 7}}, true},
    };
    for (const Case& c : cases) {
        FieldReference ref = parseFieldReference(c.text);
        EXPECT_EQ(ref.getName(), c.name) << c.text;
        EXPECT_EQ(ref.getLfdSpec(), c.lfd) << c.text;
        EXPECT_EQ(ref.getLayerSpecs(), c.levels) << c.text;
        EXPECT_EQ(ref.isIterated(), c.iterated) << c.text;
        EXPECT_EQ(ref.getKind(), 2) << c.text;
        // Parsed text without "#" still carries a template object, of kind 0. A
        // default-constructed reference has a null pointer instead, so the pointer is checked
        // before it is used.
        ASSERT_NE(ref.getSemanticIndex(), nullptr);
        EXPECT_EQ(ref.getSemanticIndex()->getKind(), 0);
    }
}

TEST(FieldReferenceTest, RefusesUnconvertibleParts) {
    // Outer blanks are tolerated but a blank inside a part is not, and a trailing "@" leaves an
    // empty part. Of the negative numbers, -3 and -1 are refused; the current position has to be
    // written as e.
    for (const char* text : {"E1@-2@ 1", "E1@-2@x", "E1@-3", "E1@-2@1@", "E1@-2@-1"}) {
        EXPECT_THROW(parseFieldReference(text), boost::bad_lexical_cast) << text;
    }
    // Text without any index part raises a different exception type than an unreadable part.
    EXPECT_THROW(parseFieldReference("E1"), std::invalid_argument);
}

TEST(FieldReferenceTest, SemanticTextAndTemplates) {
    // A quoted text after "#" is a fixed key, stored without its quotes.
    FieldReference fixed = parseFieldReference("E1@-2@e->Text#\"K1\"");
    EXPECT_EQ(fixed.getSemanticText(), "Text");
    EXPECT_EQ(fixed.getSemanticIndex()->getKind(), 2);
    EXPECT_EQ(fixed.getSemanticIndex()->getSpec().getKey(), "K1");

    // An unquoted text after "#" is parsed as a reference of its own, which supplies the key
    // later.
    FieldReference byField = parseFieldReference("E1@-2@1#E2@-2@e");
    EXPECT_EQ(byField.getSemanticIndex()->getKind(), 1);
    EXPECT_EQ(byField.getSemanticIndex()->getKeyField().getName(), "E2");
    EXPECT_EQ(byField.getSemanticIndex()->getKeyField().getLayerSpecs(), (Ranges{{-1, -1}}));
    EXPECT_EQ(byField.getLayerSpecs(), (Ranges{{1, 1}}));

    // The "#" separates first, so an arrow behind it belongs to the key reference and the outer
    // semantic text stays empty.
    FieldReference arrowInTemplate = parseFieldReference("E1@-2@1#E2@-2@e->Kurz");
    EXPECT_EQ(arrowInTemplate.getSemanticText(), "");
    EXPECT_EQ(arrowInTemplate.getSemanticIndex()->getKeyField().getSemanticText(), "Kurz");

    // A "#" with nothing behind it is a fixed empty key of kind 2, which differs from having no
    // semantic index.
    FieldReference emptyKey = parseFieldReference("E1@-2@1#");
    EXPECT_EQ(emptyKey.getSemanticIndex()->getKind(), 2);
    EXPECT_EQ(emptyKey.getSemanticIndex()->getSpec().getKey(), "");
}

TEST(FieldReferenceTest, BuilderAndAccessors) {
    FieldReference ref = FieldReferenceBuilder()
                             .name("E7422201")
                             .kind(1)
                             .firstIndex(-2)
                             .index(1)
                             .index(-1)
                             .index(-1)
                             .index(1)
                             .build();
    EXPECT_TRUE(ref.isField());
    EXPECT_FALSE(ref.isIterated());
    EXPECT_FALSE(ref.hasRangeLevel());
    EXPECT_EQ(ref.allLayerSpecs(), (Ranges{{-2, -2}, {1, 1}, {-1, -1}, {-1, -1}, {1, 1}}));
    // Levels are counted without the lfd here, so 1 is the second level; allLayerSpecs above puts
    // the lfd in front. With four levels, 4 is the first invalid position.
    EXPECT_EQ(ref.layerSpecAt(1), LayerSpec(-1, -1));
    try {
        ref.layerSpecAt(4);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }
    FieldReference lfdRange = FieldReferenceBuilder().name("E1").firstIndexRange(1, 3).index(1).build();
    // isIterated takes the lfd into account, hasRangeLevel looks at the levels behind it.
    EXPECT_TRUE(lfdRange.isIterated());
    EXPECT_FALSE(lfdRange.hasRangeLevel());
    EXPECT_EQ(lfdRange.getKind(), 2);

    // Only the levels holding -1 become 5. The lfd, the fixed levels and the kind are carried over
    // from the source reference.
    FieldReference replaced = FieldReferenceBuilder().fromReference(ref).replaceCurrent(5).build();
    EXPECT_EQ(replaced.getLayerSpecs(), (Ranges{{1, 1}, {5, 5}, {5, 5}, {1, 1}}));
    EXPECT_TRUE(replaced.isField());

    FieldReference unset;
    EXPECT_TRUE(unset.isUnset());
    EXPECT_EQ(unset.getLfdSpec(), LayerSpec(0, 0));
    EXPECT_EQ(unset.getSemanticIndex(), nullptr);

    FieldReference copy = ref;
    EXPECT_FALSE(copy < ref);
    EXPECT_FALSE(ref < copy);
    // Two different references must be ordered one way or the other; which comes first is left
    // open.
    EXPECT_TRUE(ref < replaced || replaced < ref);
}

TEST(FieldReferenceTest, IdentifierAtState) {
    FieldReference ref =
        FieldReferenceBuilder().name("E1").kind(1).firstIndex(-2).index(-1).index(-6).build();
    // The first level is -1 and takes 3 from state position 1. The second is -6, becomes -4 in the
    // identifier, and the state's text "A" becomes the key.
    RtInternalIdentifier id = makeReferenceIdentifier(ref, IterationState({-2, 3, -6}, "A"));
    EXPECT_EQ(id.getIndices(), (std::vector<int>{3, -4}));
    EXPECT_EQ(id.getLfd(), -2);
    EXPECT_TRUE(id.getSemanticIndex().isByKey());
    EXPECT_EQ(id.getSemanticIndex().getKey(), "A");

    FieldReference lfd =
        FieldReferenceBuilder().name("E1").firstIndex(-1).index(2).semanticText("Kurz").build();
    // An lfd of -1 reads state position 0, here 7, while the fixed level 2 ignores the state's 1.
    // The empty state text yields no semantic index.
    RtInternalIdentifier withLfd = makeReferenceIdentifier(lfd, IterationState({7, 1}, ""));
    EXPECT_EQ(withLfd.getLfd(), 7);
    EXPECT_EQ(withLfd.semanticText(), "Kurz");
    EXPECT_TRUE(withLfd.getSemanticIndex().isNone());

    FieldReference keyed = parseFieldReference("E1@-2@-4#E2@-2@e@1");
    // The key reference is resolved with the same state: its e takes 5 from position 1, giving E2
    // with indices 5 and 1.
    RtInternalIdentifier keyedId = makeReferenceIdentifier(keyed, IterationState({-2, 5}, ""));
    ASSERT_TRUE(keyedId.getSemanticIndex().isByIdentifier());
    EXPECT_EQ(*keyedId.getSemanticIndex().getIdentifier(), RtInternalIdentifier("E2", {5, 1}, -2));
    EXPECT_TRUE(makeReferenceIdentifier(keyed, IterationState()).getIndices() == (std::vector<int>{-4}));

    // A range stands for many instances and cannot become one identifier, so the call throws.
    FieldReference ranged = parseFieldReference("E1@-2@1-9999");
    try {
        makeReferenceIdentifier(ranged, IterationState({-2, 1}, ""));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Internal error: the method must not be called for repeatable templates!");
    }

    IterationState outer({-2, 8}, "");
    // The inner state is given the outer one by address, so the outer must stay alive while
    // references are resolved. With useOuterState, -1 reads the outer 8 and not the inner 1.
    IterationState inner({-2, 1, 2}, "", &outer);
    FieldReference up =
        FieldReferenceBuilder().name("E1").firstIndex(-2).index(-1).useOuterState(true).build();
    EXPECT_EQ(makeReferenceIdentifier(up, inner).getIndices(), std::vector<int>{8});
}

TEST(FieldReferenceTest, ReferenceFromIdentifier) {
    FieldReference ref = referenceFromIdentifier(
        RtInternalIdentifier("E1", {2, 3}, 4, "Kurz", SemanticIndexSpec(std::string("k"))));
    EXPECT_EQ(ref.getLfdSpec(), LayerSpec(4, 4));
    EXPECT_EQ(ref.getLayerSpecs(), (Ranges{{2, 2}, {3, 3}}));
    EXPECT_TRUE(ref.isField());
    EXPECT_EQ(ref.getSemanticText(), "Kurz");
    // The semantic text survives the conversion, but the identifier's key "k" is not taken into
    // the reference.
    EXPECT_EQ(ref.getSemanticIndex()->getKind(), 0);
    EXPECT_FALSE(referenceFromIdentifier(RtInternalIdentifier("/GW1", {1}, -2)).isField());

    SemanticIndexTemplate t =
        SemanticIndexTemplate::fromSemanticIndex(SemanticIndexSpec(RtInternalIdentifier("K", {1}, -2)));
    EXPECT_EQ(t.getKind(), 1);
    EXPECT_EQ(t.getKeyField().getName(), "K");
    EXPECT_EQ(SemanticIndexTemplate::fromSemanticIndex(SemanticIndexSpec()).getKind(), 0);
    EXPECT_EQ(SemanticIndexTemplate::fromSemanticIndex(SemanticIndexSpec(std::string("x"))).getKind(), 2);
}

TEST(FieldReferenceTest, IndexIntervals) {
    struct Case {
        std::string text;
        std::pair<int, int> expected;
    };
    const std::vector<Case> cases = {
        {"e", {-1, -1}},       {"-2", {-2, -2}}, {"-4", {-4, -4}}, {"-6", {-6, -6}},
        {"1-9999", {1, 9999}}, {"7", {7, 7}},    {"+3", {3, 3}},   {"0", {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseIndexInterval(c.text), c.expected) << c.text;
    }
    // The value -1 can be obtained through e only; written as a number it is refused, like empty
    // text.
    EXPECT_THROW(parseIndexInterval("-1"), boost::bad_lexical_cast);
    EXPECT_THROW(parseIndexInterval(""), boost::bad_lexical_cast);
}

// A reference naming one instance without semantic index resolves to the identifier's lfd, indices and name
// id; the others are left to makeReferenceIdentifier.
TEST(FieldReferenceTest, ResolvesPlainInstancesAsTheIdentifier) {
    struct Case {
        std::string text;
        IterationState state;
        bool plain;
    };
    // In the first row e is the second level and reads 4 from state position 2. A semantic text
    // does not prevent the plain form. A written -4 or -6, a range, a "#" part, or an e that meets
    // -4 in the state does.
    const std::vector<Case> cases = {
        {"E7402118@-2@1@e@1@1", IterationState({-2, 1, 4}, ""), true},
        {"E1@e@1", IterationState({3}, ""), true},
        {"/GW1/Eigentuemer@-2@1@e", IterationState({-2, 1, 999}, ""), true},
        {"E1@-2@1->Text", IterationState(), true},
        {"E1@-2@e", IterationState({-2, -4}, "A"), false},
        {"E1@-2@-4", IterationState({-2, 1}, ""), false},
        {"E1@-2@-6", IterationState({-2, -6}, "A"), false},
        {"E1@-2@1-9999", IterationState({-2, 1}, ""), false},
        {"E1@-2@1#E2@-2@1", IterationState(), false},
    };
    for (const Case& c : cases) {
        FieldReference ref = parseFieldReference(c.text);
        PlainInstance at;
        ASSERT_EQ(resolvePlainInstance(ref, c.state, at), c.plain) << c.text;
        // After a refusal the output is not read; the comparison applies to plain rows.
        if (!c.plain) {
            continue;
        }
        RtInternalIdentifier id = makeReferenceIdentifier(ref, c.state);
        EXPECT_EQ(at.fieldId, internFieldName(id.getName())) << c.text;
        EXPECT_EQ(at.fieldId, id.fieldId()) << c.text;
        EXPECT_EQ(at.lfd, id.getLfd()) << c.text;
        EXPECT_EQ(std::vector<int>(at.indices, at.indices + at.count), id.getIndices()) << c.text;
    }
    PlainInstance at;
    // The e is the second level and needs state position 2, but the state ends at position 1. That
    // is an error and not merely a refusal.
    EXPECT_THROW(resolvePlainInstance(parseFieldReference("E1@-2@1@e"), IterationState({-2, 1}, ""), at),
                 std::invalid_argument);
    EXPECT_NE(internFieldName("E1"), internFieldName("E2"));
    // Ids depend on the characters of the name, not on the string object, so a name assembled at
    // run time gets the same id.
    EXPECT_EQ(internFieldName("E1"), internFieldName(std::string("E") + "1"));
    EXPECT_NE(internFieldName(""), 0u);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0
