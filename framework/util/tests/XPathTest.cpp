/*
 * Checks a small XPath subset: text is parsed into a list of steps, which is then compared with
 * the path of a concrete node. The comparison tells whether the query names that node (Full), a
 * node above it (Prefix) or neither (None). Helpers for cutting, joining and printing paths are
 * tested alongside. The last test covers a list that ties paths to replacement functions and
 * records regions for each entry.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <tuple>

#include "util/TransformationList.h"
#include "util/XPath.h"

namespace NUBO_TU {

using namespace nubo::util::xml;

namespace {

// Position -1 means that none was given, and such a query step matches at any position.
XPathStep el(const std::string& name, int64_t pos = -1) { return {name, pos, XPathStepKind::Element}; }
XPathStep at(const std::string& name) { return {name, -1, XPathStepKind::Attribute}; }
XPathStep desc() { return {"", -1, XPathStepKind::Descendant}; }

TEST(XPathTest, ParseXPath) {
    struct Case {
        std::string xpath;
        XPathStepList steps;
    };
    // A slash at either end adds no step, while a double slash becomes a descendant step: "/a//b"
    // gives a, descendant, b. Brackets count only when closed, so "a[2" is a name as a whole, and
    // text after the closing bracket is dropped. Attributes take no position: in "@id[1]" the
    // brackets belong to the name. The names * and .. get no special meaning.
    const std::vector<Case> cases = {
        {"/", {}},
        {"", {}},
        {"a", {el("a")}},
        {"/a", {el("a")}},
        {"a/", {el("a")}},
        {"Zusatz/Info", {el("Zusatz"), el("Info")}},
        {"Empfaenger[1]/@id", {el("Empfaenger", 1), at("id")}},
        {"/Quarin[1]/DatenTeil[1]/Nutzdatenblock",
         {el("Quarin", 1), el("DatenTeil", 1), el("Nutzdatenblock")}},
        {"//a", {desc(), el("a")}},
        {"/a//b", {el("a"), desc(), el("b")}},
        {"a//b", {el("a"), desc(), el("b")}},
        {"[3]", {el("", 3)}},
        {"a[2", {el("a[2")}},
        {"a[2]x", {el("a", 2)}},
        {"a[-1]", {el("a", -1)}},
        {"a[+4]", {el("a", 4)}},
        {"@id[1]", {at("id[1]")}},
        {"x/*", {el("x"), el("*")}},
        {"a/../b", {el("a"), el(".."), el("b")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseXPath(c.xpath), c.steps) << c.xpath;
}

TEST(XPathTest, ParseXPathRefusesPositionsThatAreNoNumbers) {
    // 2147483648 is one past the 32-bit maximum and is refused, although el takes the position as
    // int64_t.
    for (const char* xpath : {"a[x]", "a[]", "a[ 1]", "a[2147483648]", "b/a[1x]"}) {
        EXPECT_THROW(parseXPath(xpath), boost::bad_lexical_cast) << xpath;
    }
}

TEST(XPathTest, NextXPathSegment) {
    const std::string xpath = "/a//b/";
    std::size_t cursor = 0;
    std::string segment;
    std::vector<std::string> segments;
    while (nextXPathSegment(xpath, cursor, segment))
        segments.push_back(segment);
    // The empty entries stand for the text before the first slash and between the two in the
    // middle. The closing slash yields none.
    EXPECT_EQ(segments, (std::vector<std::string>{"", "a", "", "b"}));
    // The cursor may end up past the end, so it must not be tested for equality with the size.
    EXPECT_GE(cursor, xpath.size());
}

TEST(XPathTest, CompareXPath) {
    struct Case {
        std::string query;
        XPathStepList path;
        XPathMatch expected;
    };
    const XPathMatch N = XPathMatch::None, P = XPathMatch::Prefix, F = XPathMatch::Full;
    // The query has to use up its steps from the root. With a/b, the path a/b is Full, a/b/c is
    // Prefix and a alone is None. A descendant step between names may cover no step at all, so
    // a//b also matches a/b, but at the end of the query it needs at least one: a// does not match
    // a. Names are case-sensitive, and * matches just a step with that very name.
    const std::vector<Case> cases = {
        {"a/b", {el("a", 1), el("b", 1)}, F},
        {"a/b", {el("a", 1), el("b", 1), el("c", 1)}, P},
        {"a/b", {el("a", 1)}, N},
        {"a/b", {el("a", 1), el("c", 1)}, N},
        {"/", {el("a", 1)}, P},
        {"/", {}, F},
        {"a[2]", {el("a", 2)}, F},
        {"a[2]", {el("a", 1)}, N},
        {"a[0]", {el("a", 1)}, N},
        {"a", {el("a", 7)}, F},
        {"A", {el("a", 1)}, N},
        {"a/@id", {el("a", 1), at("id")}, F},
        {"a/id", {el("a", 1), at("id")}, N},
        {"a/@id[1]", {el("a", 1), at("id")}, N},
        {"a/@id", {el("a", 1)}, N},
        // Positions in the query match attribute steps of the path, which carry -1.
        {"a/[1]", {el("a", 1), at("")}, N},
        {"x/*", {el("x", 1), el("y", 1)}, N},
        {"x/*", {el("x", 1), el("*", 1)}, F},
        {"//a", {el("a", 1)}, F},
        {"//a", {el("r", 1), el("s", 1), el("a", 3)}, F},
        {"//a", {el("r", 1), el("a", 1), el("s", 1)}, P},
        {"//a", {el("r", 1)}, N},
        {"a//b", {el("a", 1), el("b", 1)}, F},
        {"a//b", {el("a", 1), el("x", 1), el("y", 1), el("b", 2)}, F},
        {"a//b", {el("x", 1), el("a", 1), el("b", 1)}, N},
        {"a//", {el("a", 1)}, N},
        {"a//", {el("a", 1), el("b", 1)}, F},
        {"//@id", {el("a", 1), el("b", 1), at("id")}, F},
        {"a//b//c", {el("a", 1), el("b", 1), el("b", 1), el("x", 1), el("c", 1)}, F},
        {"a//b//c", {el("a", 1), el("c", 1), el("b", 1)}, N},
        {"a//b//c", {el("a", 1), el("b", 1), el("c", 1), el("x", 1)}, P},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compareXPath(parseXPath(c.query), c.path), c.expected)
            << c.query << " ~ " << xpathToString(c.path);
        // A Prefix result does not count as a match here.
        EXPECT_EQ(matchesXPath(parseXPath(c.query), c.path), c.expected == F) << c.query;
    }
}

TEST(XPathTest, CompareXPathWithDescendantStepsInThePath) {
    // In the path, a descendant step stands for one or more unknown steps. Here it covers the a of
    // the query. A query that ends right before it gives Prefix, since at least one more step
    // follows.
    EXPECT_EQ(compareXPath({el("a"), el("b")}, {desc(), el("b", 1)}), XPathMatch::Full);
    EXPECT_EQ(compareXPath({el("a")}, {desc()}), XPathMatch::Full);
    EXPECT_EQ(compareXPath({}, {desc()}), XPathMatch::Prefix);
    EXPECT_EQ(compareXPath({el("a")}, {el("a", 1), desc()}), XPathMatch::Prefix);
    EXPECT_EQ(compareXPath({el("a"), el("b")}, {el("a", 1), desc()}), XPathMatch::Full);
    EXPECT_EQ(compareXPath({el("b"), el("c")}, {el("a", 1), desc()}), XPathMatch::None);
}

// Many descendant steps against a deep path: answered without exploring every split.
TEST(XPathTest, CompareXPathWithManyDescendantStepsOnADeepPath) {
    XPathStepList path(2000, el("a", 1));
    path.push_back(el("b", 1));
    // No step is named c, so all ways of spreading the a steps over 2000 equal ones fail, and
    // trying them one by one would not finish in reasonable time. The query ending in b does
    // match, at the last step.
    const XPathStepList query = parseXPath("//a//a//a//a//a//a//a//a//a//a//c");
    EXPECT_EQ(compareXPath(query, path), XPathMatch::None);
    EXPECT_EQ(compareXPath(parseXPath("//a//a//a//a//a//a//a//a//a//a//b"), path), XPathMatch::Full);
}

TEST(XPathTest, CombineXPathMatch) {
    const XPathMatch N = XPathMatch::None, P = XPathMatch::Prefix, F = XPathMatch::Full;
    // The stronger result wins: Full over Prefix over None.
    const std::vector<std::tuple<XPathMatch, XPathMatch, XPathMatch>> cases = {
        {N, N, N}, {N, P, P}, {P, N, P}, {P, P, P}, {F, N, F}, {N, F, F}, {P, F, F}, {F, F, F}};
    for (const auto& [a, b, r] : cases)
        EXPECT_EQ(combineXPathMatch(a, b), r);
}

TEST(XPathTest, ConcatPushPop) {
    XPathStepList steps = concatXPath(parseXPath("a/b"), parseXPath("@c"));
    EXPECT_EQ(steps, (XPathStepList{el("a"), el("b"), at("c")}));
    pushXPathStep(steps, "d", 2, XPathStepKind::Element);
    EXPECT_EQ(steps.back(), el("d", 2));
    // Two calls take off d and then @c.
    popXPathStep(steps);
    popXPathStep(steps);
    EXPECT_EQ(steps, (XPathStepList{el("a"), el("b")}));
    XPathStepList empty;
    // Popping an empty list has no effect.
    popXPathStep(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(XPathTest, XPathToString) {
    // Each step starts with a slash and the descendant step adds two of its own, hence three in a
    // row before c. Position -1 prints no brackets, and an empty list gives empty text, not "/".
    EXPECT_EQ(xpathToString({el("a", 1), el("b"), at("id"), desc(), el("c", 12)}), "/a[1]/b/@id///c[12]");
    EXPECT_EQ(xpathToString({}), "");
}

// Wraps the text in angle brackets, so the result shows both that this object ran and that it was
// given the old value.
class UpperCase : public ITransformationFunction {
public:
    std::string transform(const std::string& old) override { return "<" + old + ">"; }
};

TEST(TransformationListTest, EntriesAndRegions) {
    TransformationList list;
    // Lives on the stack and is destroyed before the list, so the list must not own it.
    UpperCase own;
    EXPECT_EQ(list.addTransformation("a/b", "x"), 0u);
    EXPECT_EQ(list.addTransformation("a/c", &own), 1u);
    // The same path may be added twice; it gets a new index instead of replacing entry 0.
    EXPECT_EQ(list.addTransformation("a/b", "y"), 2u);
    // An entry made from plain text returns that text whatever the old value was.
    EXPECT_EQ(list.getEntries()[0].function->transform("old"), "x");
    EXPECT_EQ(list.getEntries()[1].function->transform("old"), "<old>");
    list.addRegion(0, {3, 1});
    list.addRegion(2, {9, 2});
    // There is no entry 7; the call is ignored and creates nothing.
    list.addRegion(7, {1, 1});
    // Looking up by path gives the regions of the first entry with that path, so {9, 2} of the
    // second a/b is reachable only by its index 2. An unknown path or index gives an empty list.
    EXPECT_EQ(list.getRegions("a/b"), (std::vector<TransformationRegion>{{3, 1}}));
    EXPECT_EQ(list.getRegions(2), (std::vector<TransformationRegion>{{9, 2}}));
    EXPECT_TRUE(list.getRegions("a/c").empty());
    EXPECT_TRUE(list.getRegions("zz").empty());
    EXPECT_TRUE(list.getRegions(3).empty());
}

}  // namespace

}  // namespace NUBO_TU
