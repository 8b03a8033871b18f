/*
 * Checks the replacement of element contents in XML text while the rest of the document stays byte
 * for byte as it was. A TransformationList maps paths to a fixed text or to a function, and the
 * XmlResultSet constructor applies it while it reads, filling the output string and the list's
 * regions; transformXml does the same for one path in one call. Further tests cover what a
 * function receives, how document errors, bad paths and exceptions of a function reach the caller,
 * and output without any replacement.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <string>
#include <vector>

#include "util/TransformationList.h"
#include "util/XmlResultSet.h"
#include "util/XmlTransformation.h"

namespace NUBO_TU {

using namespace nubo::util::xml;

namespace {

TEST(XmlTransformationTest, TransformXml) {
    struct Case {
        std::string xml, xpath, replacement, expected;
    };
    // The expected texts keep declaration, comments, quotes, blanks and character references
    // untouched. An empty-element tag is opened up only when there is content to put in: <a/> with
    // "new" becomes <a>new</a>, but with "" it stays <a/>. A path that matches nothing, or an
    // attribute, changes nothing.
    const std::vector<Case> cases = {
        {"<r><a>old</a><b>keep</b></r>", "r/a", "new", "<r><a>new</a><b>keep</b></r>"},
        {"<?xml version=\"1.0\"?>\n<!-- c -->\n<r>\n  <a x='1' >old &amp; <i/></a>\n</r>\n", "/r/a", "N",
         "<?xml version=\"1.0\"?>\n<!-- c -->\n<r>\n  <a x='1' >N</a>\n</r>\n"},
        {"<r><a></a></r>", "r/a", "new", "<r><a>new</a></r>"},
        {"<r><a/></r>", "r/a", "new", "<r><a>new</a></r>"},
        {"<r><p:a xmlns:p=\"urn:p\" /></r>", "r/a", "new", "<r><p:a xmlns:p=\"urn:p\" >new</p:a></r>"},
        {"<r><a/></r>", "r/a", "", "<r><a/></r>"},
        {"<r><a>x</a></r>", "r/a", "", "<r><a></a></r>"},
        {"<r><a>1</a><b/><a>2</a></r>", "r/a", "z", "<r><a>z</a><b/><a>z</a></r>"},
        {"<r><a>1</a><a>2</a></r>", "r/a[2]", "z", "<r><a>1</a><a>z</a></r>"},
        {"<r><a>1</a></r>  <!-- t -->\n", "r/zz", "z", "<r><a>1</a></r>  <!-- t -->\n"},
        {"<r a=\"1\">x</r>", "r/@a", "z", "<r a=\"1\">x</r>"},
        {"<r>&#xE4;<a>\xC3\xA4</a></r>", "r/a", "\xC3\xB6", "<r>&#xE4;<a>\xC3\xB6</a></r>"},
        {"<r><a>x</a></r>", "r", "y", "<r>y</r>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(transformXml(c.xml, c.xpath, c.replacement), c.expected) << c.xml;
        EXPECT_EQ(transformXml(c.xml.data(), c.xml.size(), c.xpath, c.replacement), c.expected) << c.xml;
    }
}

TEST(XmlTransformationTest, RegionsPointAtTheNewContent) {
    struct Case {
        std::string xml;
        std::string replacement;
        std::vector<TransformationRegion> regions;
    };
    // Positions count from the start of the output. "<r><a>" has 6 characters, so the first
    // content stands at 6; "NEW</a><a>" adds 10, so the second stands at 16. An empty replacement
    // of <a/> leaves the tag as it is and gives an empty region behind it, at 7.
    const std::vector<Case> cases = {
        {"<r><a>old</a><a>1</a></r>", "NEW", {{6, 3}, {16, 3}}},
        {"<r><a/></r>", "NEW", {{6, 3}}},
        {"<r><a/></r>", "", {{7, 0}}},
        {"<r><b/></r>", "NEW", {}},
    };
    for (const Case& c : cases) {
        TransformationList list;
        list.addTransformation("r/a", c.replacement);
        std::string output;
        const XmlResultSet rs(c.xml.data(), c.xml.size(), XPathQuery::makeRoot(), "", nullptr, "", &list,
                              &output);
        ASSERT_FALSE(rs.hasError());
        EXPECT_EQ(list.getRegions("r/a"), c.regions) << c.xml;
        // Cutting each region out of the output must give back the replacement, which ties the
        // numbers above to the real text.
        for (const TransformationRegion& r : list.getRegions(0)) {
            EXPECT_EQ(output.substr(r.position, r.length), c.replacement) << output;
        }
    }
}

// A function sees the raw old content and may use it.
class Wrap : public ITransformationFunction {
public:
    std::string transform(const std::string& old) override {
        // Records the arguments in call order, so that the test can check both the contents and
        // the number of calls.
        seen.push_back(old);
        return "[" + old + "]";
    }
    std::vector<std::string> seen;
};

TEST(XmlTransformationTest, FunctionsGetTheRawOldContent) {
    const std::string xml = "<r><a>x &amp; <b>y</b></a><c>1</c><a/></r>";
    Wrap wrap;
    TransformationList list;
    // The list gets the address of a local object, so that object must live until the
    // transformation has run.
    list.addTransformation("r/a", &wrap);
    list.addTransformation("r/c", "2");
    std::string output;
    XPathQuery root = XPathQuery::makeRoot("r/c");
    const XmlResultSet rs(xml.data(), xml.size(), root, "", nullptr, "", &list, &output);
    ASSERT_FALSE(rs.hasError());
    // The query sees the value of the input, "1", although the same element is written as "2" in
    // the output.
    EXPECT_EQ(rs.getValue(0), "1");
    EXPECT_EQ(output, "<r><a>[x &amp; <b>y</b>]</a><c>2</c><a>[]</a></r>");
    // The function runs once per matching element in document order and gets markup and entities
    // unresolved; <a/> counts as a match with empty content.
    EXPECT_EQ(wrap.seen, (std::vector<std::string>{"x &amp; <b>y</b>", ""}));
}

TEST(XmlTransformationTest, DocumentErrorsThrow) {
    try {
        transformXml(std::string("<r><a>1</a>\n<b></r>"), "r/a", "z");
        // Reached only when nothing was thrown; without it the test would pass silently in that
        // case.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(),
                    ::testing::MatchesRegex("Fehler beim Transformieren der XML-Daten \\(XPath: r/a\\): "
                                            "Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte [0-9]+"
                                            "\\. Nachricht: \".*\""));
    }
    EXPECT_THROW(transformXml(std::string("<!DOCTYPE r><r/>"), "r", "z"), std::runtime_error);
    // The index in the path is not a number. This exception is no std::runtime_error, so it
    // arrives unwrapped, unlike the document errors.
    EXPECT_THROW(transformXml(std::string("<r/>"), "r[x]", "z"), boost::bad_lexical_cast);
}

}  // namespace

namespace {

// Throws a std::logic_error, a type that cannot be mistaken for the std::runtime_error of a broken
// document.
class Refusing : public ITransformationFunction {
public:
    std::string transform(const std::string&) override { throw std::logic_error("nein"); }
};

// The exception of a function reaches the caller; the reader state it leaves reads nothing more.
TEST(XmlTransformationTest, AThrowingFunctionPassesItsException) {
    const std::string xml = "<r><a>1</a><a>2</a></r>";
    Refusing refusing;
    TransformationList list;
    list.addTransformation("r/a", &refusing);
    // The same state goes into both reads, so the second one shows what the aborted first read
    // left in it.
    XmlReaderStateHolder state = createReaderState();
    std::string output;
    EXPECT_THROW(
        XmlResultSet(xml.data(), xml.size(), XPathQuery::makeRoot("r/a"), "", &state, "", &list, &output),
        std::logic_error);
    const XmlResultSet again(xml.data(), xml.size(), XPathQuery::makeRoot("r/a"), "", &state, "");
    EXPECT_EQ(again.getMatchCount(0), 0u);
}

// Without functions the output is the input.
TEST(XmlTransformationTest, OutputWithoutFunctionsCopiesTheInput) {
    const std::string xml = "<r><a>1</a><b/></r>\n";
    std::string output;
    const XmlResultSet rs(xml.data(), xml.size(), XPathQuery::makeRoot(), "", nullptr, "", nullptr, &output);
    EXPECT_EQ(output, xml);
    TransformationList list;
    // An entry with a null function counts as no replacement, even though its path matches an
    // element.
    list.addTransformation("r/a", static_cast<ITransformationFunction*>(nullptr));
    std::string output2;
    const XmlResultSet rs2(xml.data(), xml.size(), XPathQuery::makeRoot(), "", nullptr, "", &list, &output2);
    EXPECT_EQ(output2, xml);
}

}  // namespace

}  // namespace NUBO_TU
