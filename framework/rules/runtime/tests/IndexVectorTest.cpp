/*
 * Pins the index and path helpers of the rule runtime with small literal inputs. Slicing writes
 * into a caller's vector, the start/end conversions are checked as inverses of each other, and the
 * path helpers split a path at its slashes. The tests share no state; tables carry the edge
 * inputs, and refusals are checked by exception type and in places by exact text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/runtime/FieldPath.h"
#include "rules/runtime/IndexVector.h"
#include "rules/runtime/MetaLookups.h"
#include "rules/runtime/MetaPath.h"

namespace quarinrules_54_0 {
namespace NUBO_TU {
namespace {

TEST(IndexVectorTest, SliceIndicesPadsWithZeros) {
    struct Case {
        std::vector<int32_t> source;
        std::size_t from, to;
        std::vector<int32_t> expected;
    };
    // The range is half open and may reach past the source: {4, 5} from 1 to 4 gives 5 and two
    // zeros. A start equal to the source size gives an empty result instead of zeros, as {4, 5}
    // from 2 to 4 shows.
    const std::vector<Case> cases = {
        {{1, 2, 3}, 0, 3, {1, 2, 3}}, {{1, 2, 3}, 0, 5, {1, 2, 3, 0, 0}},
        {{1, 2, 3}, 3, 3, {}},        {{1, 2, 3}, 1, 1, {}},
        {{1, 2, 3}, 1, 2, {2}},       {{4, 5}, 1, 4, {5, 0, 0}},
        {{4, 5}, 2, 4, {}},           {{}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // The leftover 99 must vanish: the call replaces the contents and does not append.
        std::vector<int32_t> out{99};
        sliceIndices(c.source, c.from, c.to, out);
        EXPECT_EQ(out, c.expected) << c.from << ".." << c.to;
    }
}

TEST(IndexVectorTest, SliceIndicesRefusesBadPositions) {
    std::vector<int32_t> out{7};
    try {
        sliceIndices({1, 2, 3}, 4, 5, out);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Value for params i_from (4), i_to (5) and the size of input vector i_source (3) "
                     "are incompatible.");
    }
    EXPECT_THROW(sliceIndices({1, 2, 3}, 2, 1, out), std::invalid_argument);
    // Neither refused call may touch the output, so the 7 is still there.
    EXPECT_EQ(out, std::vector<int32_t>{7});
}

TEST(IndexVectorTest, IndexOf) {
    EXPECT_EQ(indexOf({3, 7, 7}, 7), 1);
    EXPECT_EQ(indexOf({3, 7, 7}, 3), 0);
    EXPECT_EQ(indexOf({3, 7, 7}, 4), -1);
    EXPECT_EQ(indexOf({}, 7), -1);
}

TEST(IndexVectorTest, LayerSpecOrder) {
    EXPECT_TRUE(LayerSpec(1, 5) < LayerSpec(1, 6));
    EXPECT_TRUE(LayerSpec(1, 5) < LayerSpec(2, 0));
    EXPECT_FALSE(LayerSpec(1, 5) < LayerSpec(1, 5));
    EXPECT_FALSE(LayerSpec(2, 0) < LayerSpec(1, 5));
}

TEST(IndexVectorTest, StartEndConversions) {
    // Two starts against one end cannot be paired.
    EXPECT_THROW(startEndIndicesToLayerSpecs({1, 1}, {3}), std::invalid_argument);
    EXPECT_TRUE(startEndIndicesToLayerSpecs({}, {}).empty());
    std::vector<LayerSpec> ranges = {{-2, -2}, {1, 9999}, {-1, -1}};
    StartEndIndices bounds = layerSpecsToStartEndIndices(ranges);
    EXPECT_EQ(bounds.starts, (std::vector<int32_t>{-2, 1, -1}));
    EXPECT_EQ(bounds.ends, (std::vector<int32_t>{-2, 9999, -1}));
    EXPECT_EQ(startEndIndicesToLayerSpecs(bounds.starts, bounds.ends), ranges);
}

TEST(IndexVectorTest, PathHelpers) {
    struct Case {
        std::string path;
        int n;
        std::string prefix;
    };
    // n counts the segments kept after the first one, so 0 gives /GW1; an n beyond the depth
    // returns the whole path.
    const std::vector<Case> cases = {
        {"/GW1/Gemarkungen/Einz/E7401141", 0, "/GW1"},
        {"/GW1/Gemarkungen/Einz/E7401141", 1, "/GW1/Gemarkungen"},
        {"/GW1/Gemarkungen/Einz/E7401141", 2, "/GW1/Gemarkungen/Einz"},
        {"/GW1/Gemarkungen/Einz/E7401141", 3, "/GW1/Gemarkungen/Einz/E7401141"},
        {"/GW1", 0, "/GW1"},
        {"/GW1", 2, "/GW1"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getPathPrefix(c.path, c.n), c.prefix) << c.path << " " << c.n;
    }
    EXPECT_EQ(countSlashes("/GW1/Lage/E7401124"), 3);
    EXPECT_EQ(getPathDepth("/GW1/Lage/E7401124"), 2);
    EXPECT_EQ(countSlashes("E1"), 0);
}

TEST(IndexVectorTest, ParentPathAndFirstSegment) {
    EXPECT_EQ(parentPath("/GW1/Eigentuemer/Beteiligter"), "/GW1/Eigentuemer");
    EXPECT_EQ(parentPath("/GW1"), "");
    // A path without a slash is its own parent, while /GW1 has the empty one.
    EXPECT_EQ(parentPath("E1"), "E1");
    EXPECT_EQ(firstPathSegment("/GW1/Lage/E7401311"), "GW1");
    EXPECT_EQ(firstPathSegment("/GW1"), "GW1");
    EXPECT_EQ(firstPathSegment("/"), "");
    // The empty path throws, unlike a lone slash, whose first segment is empty.
    try {
        firstPathSegment("");
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid string position");
    }
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0
