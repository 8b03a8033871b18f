#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <boost/lexical_cast.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "util/XmlResultSet.h"

namespace NUBO_TU {

using namespace nubo::util::xml;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

namespace {

using Values = std::vector<std::string>;

XmlResultSet readAll(const std::string& xml, const XPathQuery& root,
                     const std::string& expectedEncoding = "") {
    return XmlResultSet(xml.data(), xml.size(), root, "", nullptr, expectedEncoding);
}

XmlResultSet readOne(const std::string& xml, const std::string& xpath, int64_t max = -1) {
    XPathQuery root = XPathQuery::makeRoot();
    root.addChild(XPathQuery(xpath, max));
    return readAll(xml, root);
}

std::size_t offsetOf(const std::string& xml, const char* p) {
    return static_cast<std::size_t>(p - xml.data());
}

TEST(XmlResultSetTest, SingleQueries) {
    struct Case {
        std::string xml;
        std::string xpath;
        int64_t max;
        Values values;
    };
    const std::vector<Case> cases = {
        {"<r><a>1</a><a>2</a><b>x</b><a>3</a></r>", "r/a", -1, {"1", "2", "3"}},
        {"<r><a>1</a><a>2</a><b>x</b><a>3</a></r>", "r/a[2]", -1, {"2"}},
        {"<r><a>1</a><a>2</a></r>", "r/a[0]", -1, {}},
        {"<?xml version=\"1.0\"?><?pi <!x ?>\n<!-- <!DOCTYPE -->\n<r><a>1</a></r>", "r/a", -1, {"1"}},
        {"<r><a>1</a><a>2</a><a>3</a></r>", "r/a", 2, {"1", "2"}},
        {"<r><a>1</a><a>2</a></r>", "/r/a", 1, {"1"}},
        {"<r><s><a>1</a></s><a>2</a></r>", "//a", -1, {"1", "2"}},
        {"<a><a>in</a></a>", "//a", -1, {"in", "<a>in</a>"}},
        {"<r><s><t><b>1</b></t></s><b>2</b></r>", "r//b", -1, {"1", "2"}},
        {"<r><a/><a></a></r>", "r/a", -1, {"", ""}},
        {"<r x=\"1\"/>", "r/@x", -1, {"1"}},
        {"<r x=\"1\"/>", "r/x", -1, {}},
        {"<r><a x=\"1\"/><a x=\"2\"/></r>", "r/a/@x", -1, {"1", "2"}},
        {"<r><a x=\"1\"/><a x=\"2\"/></r>", "r/a[2]/@x", -1, {"2"}},
        {"<r>Gr\xC3\xBC\xC3\x9F"
         "e</r>",
         "r",
         -1,
         {"Gr\xC3\xBC\xC3\x9F"
          "e"}},
        {"<r><a>x<b>y</b><!-- c --></a></r>", "r/a", -1, {"x<b>y</b><!-- c -->"}},
        {"<r><a>&lt;!-- x --&gt;</a></r>", "r/a", -1, {"<!-- x -->"}},
        {"<r><a>&#65;&#x41;&amp;&lt;&gt;&quot;&apos;&#xE4;</a></r>", "r/a", -1, {"AA&<>\"'\xC3\xA4"}},
        {"<r><a><![CDATA[&nbsp;]]></a></r>", "r/a", -1, {""}},
        {"<r a=\"x &amp; y &#x20AC;\"/>", "r/@a", -1, {"x & y \xE2\x82\xAC"}},
        // Elements that differ only in their prefix count as one name.
        {"<p:r xmlns:p=\"urn:p\"><p:a>1</p:a><a>2</a><q:a xmlns:q=\"urn:q\">3</q:a></p:r>",
         "r/a[2]",
         -1,
         {"2"}},
        {"<p:r xmlns:p=\"urn:p\"><p:a>1</p:a><a>2</a><q:a xmlns:q=\"urn:q\">3</q:a></p:r>",
         "r/a",
         -1,
         {"1", "2", "3"}},
        {"<p:r xmlns:p=\"urn:p\" p:x=\"1\"/>", "r/@x", -1, {"1"}},
        {"<p:r xmlns:p=\"urn:p\" p:x=\"1\"/>", "r/@p", -1, {"urn:p"}},
    };
    for (const Case& c : cases) {
        const XmlResultSet rs = readOne(c.xml, c.xpath, c.max);
        EXPECT_FALSE(rs.hasError()) << c.xml << ": " << rs.getErrorMessage();
        EXPECT_EQ(rs.getValues(0), c.values) << c.xml << " " << c.xpath;
        EXPECT_EQ(rs.getMatchCount(c.xpath), c.values.size()) << c.xml << " " << c.xpath;
    }
}

TEST(XmlResultSetTest, ValueAccessorsDecodeAndStripAsAsked) {
    const std::string xml = "<r><a>x&lt;!-- y --&gt;<!-- z -->&amp;</a></r>";
    const XmlResultSet rs = readOne(xml, "r/a");
    EXPECT_EQ(rs.getValue(0), "x&");
    EXPECT_EQ(rs.getValue("r/a"), "x&");
    EXPECT_EQ(rs.getValue(0, true, false), "x<!-- y --><!-- z -->&");
    EXPECT_EQ(rs.getValue(0, false, true), "x&lt;!-- y --&gt;&amp;");
    EXPECT_EQ(rs.getValue("r/a", false, false), "x&lt;!-- y --&gt;<!-- z -->&amp;");
    EXPECT_EQ(rs.getValues(0), Values{"x<!-- y --><!-- z -->&"});
    EXPECT_EQ(rs.getValue(1), "");
    EXPECT_EQ(rs.getValue(-1), "");
    EXPECT_EQ(rs.getValue("r/b"), "");
    EXPECT_TRUE(rs.getValues(3).empty());
}

TEST(XmlResultSetTest, ContentAndElementRanges) {
    const std::string xml = "<r><a x=\"1\" y='22'>ab</a><a/></r>";
    XPathQuery root = XPathQuery::makeRoot();
    root.addChild(XPathQuery("r/a", -1));
    root.addChild(XPathQuery("r/a/@y", -1));
    const XmlResultSet rs = readAll(xml, root);
    ASSERT_FALSE(rs.hasError());
    const std::vector<SourceRange> content = rs.getMatchSources(0);
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(offsetOf(xml, content[0].data), xml.find("ab"));
    EXPECT_EQ(content[0].length, 2u);
    EXPECT_EQ(offsetOf(xml, content[1].data), xml.find("<a/>") + 4);
    EXPECT_EQ(content[1].length, 0u);

    const char* data = nullptr;
    std::size_t length = 0;
    ASSERT_TRUE(rs.getMatchElementSource(0, 0, data, length));
    EXPECT_EQ(std::string(data, length), "<a x=\"1\" y='22'>ab</a>");
    ASSERT_TRUE(rs.getMatchElementSource(0, 1, data, length));
    EXPECT_EQ(std::string(data, length), "<a/>");
    EXPECT_FALSE(rs.getMatchElementSource(0, 2, data, length));
    EXPECT_FALSE(rs.getMatchElementSource(5, 0, data, length));

    ASSERT_TRUE(rs.getFirstMatchSource("r/a/@y", data, length));
    EXPECT_EQ(offsetOf(xml, data), xml.find("22"));
    EXPECT_EQ(length, 2u);
    ASSERT_TRUE(rs.getMatchElementSource("r/a/@y", 0, data, length));
    EXPECT_EQ(data, xml.data());
    EXPECT_EQ(length, 0u);
    EXPECT_FALSE(rs.getFirstMatchSource(2, data, length));
}

// Ranges count the bytes of a byte-order mark, which the parser's own offsets leave out.
TEST(XmlResultSetTest, RangesAfterAByteOrderMark) {
    XPathQuery root = XPathQuery::makeRoot("r/a");
    root.addChild(XPathQuery("r/a/@x", -1));
    for (const std::string& expected : {std::string(""), std::string("UTF-8")}) {
        const std::string xml = "\xEF\xBB\xBF<r><a x=\"1\">v</a></r>";
        const XmlResultSet rs = readAll(xml, root, expected);
        ASSERT_FALSE(rs.hasError()) << rs.getErrorMessage();
        EXPECT_EQ(rs.getValue(0), "v");
        EXPECT_EQ(rs.getValue(1), "1");
        const char* data = nullptr;
        std::size_t length = 0;
        ASSERT_TRUE(rs.getMatchElementSource(0, 0, data, length));
        EXPECT_EQ(std::string(data, length), "<a x=\"1\">v</a>");
    }
    // UTF-16 with its mark: ranges are byte ranges of the UTF-16 text.
    const std::string u16("\xFF\xFE<\0r\0>\0<\0a\0>\0v\0<\0/\0a\0>\0<\0/\0r\0>\0", 32);
    const XmlResultSet rs = readAll(u16, XPathQuery::makeRoot("r/a"));
    ASSERT_FALSE(rs.hasError()) << rs.getErrorMessage();
    ASSERT_EQ(rs.getMatchCount(0), 1u);
    EXPECT_EQ(offsetOf(u16, rs.getMatchSources(0)[0].data), 14u);
    EXPECT_EQ(rs.getMatchSources(0)[0].length, 2u);
}

// The raw attribute scan accepts every XML white-space character and stays inside the tag.
TEST(XmlResultSetTest, AttributesWithAnyWhiteSpace) {
    struct Case {
        std::string xml;
        Values x, y;
    };
    const std::vector<Case> cases = {
        {"<r\tx=\"1\"\ty='2'/>", {"1"}, {"2"}},
        {"<r\nx = \"1\"\r\n  y= '2' >t</r>", {"1"}, {"2"}},
        {"<r\r\n\tx\n=\n'1'\n/>", {"1"}, {}},
        {"<r x=\"a'b\" y='c\"d'/>", {"a'b"}, {"c\"d"}},
        {"<r x=\"a>b\"\ty=\"=\"><s x=\"no\"/></r>", {"a>b"}, {"="}},
        {"<r y=\"&#x9;\" x=\"\"/>", {""}, {"\t"}},
    };
    for (const Case& c : cases) {
        XPathQuery root = XPathQuery::makeRoot();
        root.addChild(XPathQuery("r/@x", -1));
        root.addChild(XPathQuery("r/@y", -1));
        const XmlResultSet rs = readAll(c.xml, root);
        ASSERT_FALSE(rs.hasError()) << rs.getErrorMessage();
        EXPECT_EQ(rs.getValues(0), c.x) << c.xml;
        EXPECT_EQ(rs.getValues(1), c.y) << c.xml;
    }
}

TEST(XmlResultSetTest, NamespaceDeclarationsOfTheMatchedElement) {
    const std::string xml =
        "<p:r xmlns:p=\"urn:p\" xmlns=\"urn:d\"><a>1</a><q:a xmlns:q=\"urn:q\">2</q:a><a>3</a></p:r>";
    XPathQuery root = XPathQuery::makeRoot();
    root.addChild(XPathQuery("r", -1));
    root.addChild(XPathQuery("r/a", -1));
    const XmlResultSet rs = readAll(xml, root);
    ASSERT_FALSE(rs.hasError());
    EXPECT_EQ(rs.getNamespaceDeclarations(0), (std::vector<NamespaceMap>{{{"", "urn:d"}, {"p", "urn:p"}}}));
    EXPECT_EQ(rs.getNamespaceDeclarations("r/a"), (std::vector<NamespaceMap>{{}, {{"q", "urn:q"}}, {}}));
    EXPECT_TRUE(rs.getNamespaceDeclarations(2).empty());
}

TEST(XmlResultSetTest, QueriesWithTheSameTextAndQueriesWithoutMatch) {
    const std::string xml = "<r><a>1</a><a>2</a><b>3</b><b>4</b></r>";
    XPathQuery root = XPathQuery::makeRoot();
    EXPECT_EQ(root.addChild(XPathQuery("r/a", 1)), 0);
    EXPECT_EQ(root.addChild(XPathQuery("r/a", -1)), 1);
    EXPECT_EQ(root.addChild(XPathQuery("r/zz", -1)), 2);
    EXPECT_EQ(root.addChild(XPathQuery("r/b", -1)), 3);
    const XmlResultSet rs = readAll(xml, root);
    ASSERT_FALSE(rs.hasError());
    EXPECT_EQ(rs.getMatchCount(0), 1u);
    EXPECT_EQ(rs.getMatchCount(1), 2u);
    EXPECT_EQ(rs.getMatchCount("r/a"), 1u);
    EXPECT_EQ(rs.findQuery("r/a"), 0);
    EXPECT_EQ(rs.findQuery("r/zz"), -1);
    EXPECT_EQ(rs.getMatchCount("r/zz"), 0u);
    EXPECT_FALSE(rs.hasMatch("r/zz"));
    EXPECT_EQ(rs.getValue("r/zz"), "");
    EXPECT_EQ(rs.getQueryXPath(2), "");
    EXPECT_EQ(rs.getQueryXPath(3), "r/b");
    EXPECT_EQ(rs.getValues("r/b"), (Values{"3", "4"}));
}

TEST(XmlResultSetTest, SubResults) {
    const std::string xml = "<r><g><k>1</k><v>a</v></g><g><v>b</v><v>c</v></g><g/></r>";
    XPathQuery group("r/g", -1);
    group.addChild(XPathQuery("k", -1));
    group.addChild(XPathQuery("v", -1));
    XPathQuery root = XPathQuery::makeRoot(group);
    root.addChild(XPathQuery("r/g/v", -1));
    const XmlResultSet rs = readAll(xml, root);
    ASSERT_FALSE(rs.hasError());
    const std::vector<XmlResultSet> groups = rs.getSubResultSets(0);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].getValue("k"), "1");
    EXPECT_EQ(groups[0].getValues("v"), Values{"a"});
    EXPECT_FALSE(groups[1].hasMatch("k"));
    EXPECT_EQ(groups[1].getValues("v"), (Values{"b", "c"}));
    EXPECT_EQ(groups[2].getMatchCount(0), 0u);
    EXPECT_EQ(groups[2].getMatchCount(1), 0u);
    EXPECT_EQ(rs.getSubResults(0).getValues(1), Values{"a"});
    EXPECT_EQ(rs.getValues(1), (Values{"a", "b", "c"}));

    for (const XmlResultSet& none : {rs.getSubResults(1), rs.getSubResults(7), rs.getSubResults("x")}) {
        EXPECT_TRUE(none.hasError());
        EXPECT_EQ(none.getErrorCode(), 5u);
        EXPECT_EQ(none.getErrorMessage(), "No results");
    }
    EXPECT_TRUE(rs.getSubResultSets(1).empty());
    EXPECT_TRUE(rs.getSubResultSets(9).empty());
}

// Keeps what each match handed to it showed, and the match count of the whole set when it ended.
class RecordingSink : public XmlMatchSink {
public:
    explicit RecordingSink(const XPathQuery& query) : query_(query) {}
    const XPathQuery& query() const override { return query_; }
    void matched(const XmlResultSet& match) override {
        keys.push_back(match.getValue("k"));
        values.push_back(match.getValues("v"));
        const char* data = nullptr;
        std::size_t length = 0;
        sources.push_back(match.getFirstMatchSource("v", data, length) ? std::string(data, length) : "-");
    }
    Values keys, sources;
    std::vector<Values> values;

private:
    const XPathQuery& query_;
};

TEST(XmlResultSetTest, MatchesOfASinksQueryGoToItOneByOne) {
    const std::string xml = "<r><g><k>1</k><v>a</v></g><g><v>b&amp;</v><v>c</v></g><g/><h><v>d</v></h></r>";
    XPathQuery group("r/g", -1);
    group.addChild(XPathQuery("k", -1));
    group.addChild(XPathQuery("v", -1));
    XPathQuery root = XPathQuery::makeRoot(group);
    root.addChild(XPathQuery("r/h/v", -1));
    for (const std::size_t sinkAt : {std::size_t(0), std::size_t(1)}) {
        RecordingSink sink(root.getChildren()[sinkAt]);
        const XmlResultSet rs(xml.data(), xml.size(), root, "", nullptr, "", nullptr, nullptr, nullptr,
                              &sink);
        ASSERT_FALSE(rs.hasError());
        if (sinkAt == 0) {
            // The groups went to the sink in document order, with their sub-results; the set keeps none.
            EXPECT_EQ(sink.keys, (Values{"1", "", ""}));
            EXPECT_EQ(sink.values, (std::vector<Values>{{"a"}, {"b&", "c"}, {}}));
            EXPECT_EQ(sink.sources, (Values{"a", "b&amp;", "-"}));
            EXPECT_EQ(rs.getMatchCount(0), 0u);
            EXPECT_TRUE(rs.getSubResultSets(0).empty());
            EXPECT_EQ(rs.getValues(1), Values{"d"});
        } else {
            // A query without sub-queries hands over each match with no sub-results; the others stay.
            EXPECT_EQ(sink.keys, Values{""});
            EXPECT_EQ(rs.getMatchCount(1), 0u);
            ASSERT_EQ(rs.getSubResultSets(0).size(), 3u);
            EXPECT_EQ(rs.getSubResultSets(0)[1].getValues("v"), (Values{"b&", "c"}));
        }
    }
}

TEST(XmlResultSetTest, ContentBelowWhichNoQueryMatchesIsPassedOver) {
    const std::string xml =
        "<r><s id=\"1\"><x><v>no</v></x><q xmlns:n=\"urn:n\"><w>no</w><n:w>no</n:w></q></s>"
        "<x><v>a</v></x><s id=\"2\"><q><w>deep</w></q><x/></s><x><v>b</v><v>c</v></x>"
        "<t><u><d>1</d></u><d>2</d></t></r>";
    XPathQuery root = XPathQuery::makeRoot();
    root.addChild(XPathQuery("r/s", -1));
    root.addChild(XPathQuery("r/x[2]/v", -1));
    root.addChild(XPathQuery("r/s[2]/q/w", -1));
    root.addChild(XPathQuery("r/x", -1));
    root.addChild(XPathQuery("r/t/d", -1));
    const XmlResultSet rs = readAll(xml, root);
    ASSERT_FALSE(rs.hasError());
    ASSERT_EQ(rs.getMatchCount(0), 2u);
    const std::vector<SourceRange> s = rs.getMatchSources(0);
    EXPECT_EQ(std::string(s[0].data, s[0].length),
              "<x><v>no</v></x><q xmlns:n=\"urn:n\"><w>no</w><n:w>no</n:w></q>");
    EXPECT_EQ(std::string(s[1].data, s[1].length), "<q><w>deep</w></q><x/>");
    EXPECT_EQ(rs.getValues(1), (Values{"b", "c"}));
    EXPECT_EQ(rs.getValues(2), Values{"deep"});
    EXPECT_EQ(rs.getValues(3), (Values{"<v>a</v>", "<v>b</v><v>c</v>"}));
    EXPECT_EQ(rs.getNamespaceDeclarations(3), (std::vector<NamespaceMap>{{}, {}}));
    EXPECT_EQ(rs.getValues(4), Values{"2"});

    // Attribute and descendant queries still look inside.
    XPathQuery more = XPathQuery::makeRoot();
    more.addChild(XPathQuery("r/s/@id", -1));
    more.addChild(XPathQuery("r/t//d", -1));
    const XmlResultSet all = readAll(xml, more);
    ASSERT_FALSE(all.hasError());
    EXPECT_EQ(all.getValues(0), (Values{"1", "2"}));
    EXPECT_EQ(all.getValues(1), (Values{"1", "2"}));
}

TEST(XmlResultSetTest, RootWithoutChildren) {
    const std::string good = "<r><a/></r>";
    const XmlResultSet rs = readAll(good, XPathQuery::makeRoot());
    EXPECT_FALSE(rs.hasError());
    EXPECT_EQ(rs.getMatchCount(0), 0u);
    const std::string broken = "<r><a></r>";
    EXPECT_EQ(readAll(broken, XPathQuery::makeRoot()).getErrorCode(), 3u);
}

TEST(XmlResultSetTest, DocumentErrors) {
    struct Case {
        std::string xml;
        std::string expectedEncoding;
        uint32_t code;
        std::string messageRegex;
        Values values;  // of "r/a"
        bool encodingDeclared;
    };
    const std::vector<Case> cases = {
        {"<r><a>1</a><a>",
         "",
         3,
         "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte [0-9]+\\. Nachricht: \".+\"",
         {"1"},
         false},
        {"<r>\n<a>1</a>\n<b></a></r>",
         "",
         3,
         "Fehler beim Einlesen der XML-Daten in Zeile 3 Spalte [0-9]+.*",
         {"1"},
         false},
        {"<r><a>1<a></r>", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte .*", {}, false},
        {"", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile .*", {}, false},
        {"<r>&e;</r>", "", 3, "Fehler beim Einlesen der XML-Daten in Zeile .*", {}, false},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><r><a>1</a></r>",
         "UTF-8",
         1,
         "Falsches Encoding der XML-Daten: \"ISO-8859-15\"\\. Erwartetes Encoding ist \"UTF-8\"",
         {},
         true},
        {"<r><a>1</a></r>",
         "NO-SUCH-ENCODING",
         2,
         "Fehler beim Einlesen der XML-Daten\\. Code: [0-9]+ Nachricht: \".+\"",
         {},
         false},
        {"<?xml version=\"1.0\" encoding=\"UTF8\"?><r><a>1</a></r>",
         "UTF-8",
         1,
         "Falsches Encoding der XML-Daten: \"UTF8\"\\. Erwartetes Encoding ist \"UTF-8\"",
         {},
         true},
        // The declaration is judged before its bytes are decoded.
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xE4</a></r>",
         "UTF-8",
         1,
         "Falsches Encoding der XML-Daten: \"ISO-8859-1\"\\. Erwartetes Encoding ist \"UTF-8\"",
         {},
         true},
        // A byte that is not UTF-8 is reported where it stands.
        {"<r>\n<a>1</a>\n  <a>x\xFF</a></r>",
         "UTF-8",
         3,
         "Fehler beim Einlesen der XML-Daten in Zeile 3 Spalte 7\\. Nachricht: \"Ungueltiges UTF-8: das Byte "
         "0xFF "
         "kommt in UTF-8 nicht vor\"",
         {},
         false},
        // After the root element: a NUL, which the parser takes for the end of the input, and junk.
        {std::string("<r><a>1</a></r>\n\0<r/>", 21),
         "",
         3,
         "Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 1\\. Nachricht: \"Nach dem Wurzelelement "
         "folgen "
         "unzulaessige Daten \\(Byte 0x00\\).*",
         {"1"},
         false},
        {"<r><a>1</a></r><r/>",
         "",
         3,
         "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte .*",
         {"1"},
         false},
    };
    for (const Case& c : cases) {
        XPathQuery root = XPathQuery::makeRoot();
        root.addChild(XPathQuery("r/a", -1));
        const XmlResultSet rs = readAll(c.xml, root, c.expectedEncoding);
        EXPECT_TRUE(rs.hasError()) << c.xml;
        EXPECT_EQ(rs.getErrorCode(), c.code) << c.xml;
        EXPECT_THAT(rs.getErrorMessage(), MatchesRegex(c.messageRegex)) << c.xml;
        EXPECT_EQ(rs.getValues(0), c.values) << c.xml;
        EXPECT_EQ(rs.isEncodingDeclared(), c.encodingDeclared) << c.xml;
    }
}

TEST(XmlResultSetTest, EncodingDeclarations) {
    struct Case {
        std::string xml;
        bool declared;
    };
    const std::vector<Case> cases = {
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><r><a>1</a></r>", true},
        {"<?xml version=\"1.0\"?><r><a>1</a></r>", false},
        {"<r><a>1</a></r>", false},
    };
    for (const Case& c : cases) {
        const XmlResultSet rs = readAll(c.xml, XPathQuery::makeRoot("r/a"), "UTF-8");
        EXPECT_FALSE(rs.hasError()) << c.xml << rs.getErrorMessage();
        EXPECT_EQ(rs.getValue(0), "1");
        EXPECT_EQ(rs.isEncodingDeclared(), c.declared) << c.xml;
    }
    // Without an expected encoding any declared one is read.
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xE4</a></r>";
    const XmlResultSet rs = readAll(latin1, XPathQuery::makeRoot("r/a"));
    EXPECT_FALSE(rs.hasError()) << rs.getErrorMessage();
    EXPECT_TRUE(rs.isEncodingDeclared());
    EXPECT_EQ(rs.getValue(0), "\xE4");
}

TEST(XmlResultSetTest, InvalidPositionInAQueryThrowsBeforeParsing) {
    const std::string xml = "<r/>";
    EXPECT_THROW(readOne(xml, "r/a[x]"), boost::bad_lexical_cast);
}

TEST(XmlResultSetTest, ResolveReferences) {
    struct Case {
        std::string raw;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"plain", "plain"},
        {"&#65;", "A"},
        {"&#x41;", "A"},
        {"&#0065;", "A"},
        {"a&#66;c", "aBc"},
        {"&#xe4;&#xE4;", "\xC3\xA4\xC3\xA4"},
        {"&#x20AC;", "\xE2\x82\xAC"},
        {"&#xFFFF;", "\xEF\xBF\xBF"},
        {"&AMP;&Lt;&gT;&QUOT;&apos;", "&<>\"'"},
        {"x&#X41;", ""},
        {"x&nbsp;y", ""},
        {"&#x41", ""},
        {"&#65x;", ""},
        {"&#a;", ""},
        {"a&", ""},
        {"&amp", ""},
        {"&am;", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveReferences(c.raw.data(), c.raw.size()), c.text) << c.raw;
}

TEST(XmlResultSetTest, CharacterReferencesWithoutDigitsOrBeyondSixteenBitsAreRefused) {
    struct Case {
        std::string raw;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"&#;", "0"},
        {"&#x;", "0"},
        {"&#x1F600;", "128512"},
        {"&#65601;", "65601"},  // would be 'A' when cut to 16 bits
        {"&#x10000;", "65536"},
        {"&#4294967361;", "4294967361"},
        {"&#99999999999999999999999;", "18446744073709551615"},
    };
    for (const Case& c : cases) {
        try {
            resolveReferences(c.raw.data(), c.raw.size());
            ADD_FAILURE() << c.raw;
        } catch (const XmlResultSet::ParseException& e) {
            EXPECT_EQ(std::string(e.what()), "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #" + c.value +
                                                 " nicht zulaessig bei ")
                << c.raw;
            EXPECT_EQ(e.xpath, "");
        }
    }
}

TEST(XmlResultSetTest, ParseExceptionNamesTheQuery) {
    const std::string xml = "<r><a>&#x1F600;</a></r>";
    const XmlResultSet rs = readOne(xml, "/r/a");
    ASSERT_FALSE(rs.hasError()) << rs.getErrorMessage();
    const std::string message =
        "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #128512 nicht zulaessig bei ";
    try {
        rs.getValue(0);
        ADD_FAILURE();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(std::string(e.what()), message);
        EXPECT_EQ(e.xpath, "/r/a");
    }
    try {
        rs.getValue("/r/a", true, false);
        ADD_FAILURE();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.xpath, "/r/a");
    }
    try {
        rs.getValues(0);
        ADD_FAILURE();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.xpath, "");
    }
    EXPECT_EQ(rs.getValue(0, false, true), "&#x1F600;");
    try {
        readXmlValue(xml, "r/a");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Fehler beim Lesen der XML-Daten (XPath: r/a): " + message);
    }
}

TEST(XmlResultSetTest, StripComments) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"a<!-- x -->b", "ab"},
        {"<!-->", ""},
        {"a<!-->b", "ab"},
        {"a<!--->b", "ab"},
        {"<!-- a -> b -->c", "c"},
        {"x<!--a-->y<!--b-->z", "xyz"},
        {"a<!- x -->b", "a<!- x -->b"},
        {"a<!-", "a<!-"},
        {"a<!-- open", "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stripComments(c.in), c.out) << c.in;
}

TEST(XmlResultSetTest, ReadXmlValueAndSource) {
    const std::string xml = "<r><a>x &amp; <b/><!--c--></a></r>";
    EXPECT_EQ(readXmlValue(xml, "r/a"), "x & <b/>");
    EXPECT_EQ(readXmlSource(xml, "r/a"), "x &amp; <b/><!--c-->");
    EXPECT_EQ(readXmlValue(xml.data(), xml.size(), "r/zz"), "");
    EXPECT_EQ(readXmlSource(xml.data(), xml.size(), "r/zz"), "");

    // Only one match is asked for, so the broken rest is never read.
    const std::string brokenAfter = "<r><a>1</a><b>";
    EXPECT_EQ(readXmlValue(brokenAfter, "r/a"), "1");
    EXPECT_EQ(readOne(brokenAfter, "r/a", -1).getErrorCode(), 3u);
    EXPECT_EQ(readOne(brokenAfter, "r/a", -1).getValue(0), "1");

    // Reading also ends right after a wanted attribute.
    EXPECT_EQ(readXmlValue(std::string("<r x='1'><a></b>"), "r/@x"), "1");

    const std::string broken = "<r><a>1</b>";
    try {
        readXmlValue(broken, "r/a");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(),
                    MatchesRegex("Fehler beim Lesen der XML-Daten \\(XPath: r/a\\): Fehler beim Einlesen "
                                 "der XML-Daten in Zeile 1 Spalte [0-9]+\\. Nachricht: \".*\""));
    }
    EXPECT_THROW(readXmlSource(broken, "r/a"), std::runtime_error);
}

TEST(XmlResultSetTest, ContinuedReadingThroughAState) {
    const std::string xml = "<r><a>1</a><s/><a>2</a><s/><a>3</a></r>";
    XmlReaderStateHolder state = createReaderState();
    const XPathQuery root = XPathQuery::makeRoot("r/a");
    const XmlResultSet first(xml.data(), xml.size(), root, "r/s", &state, "");
    ASSERT_FALSE(first.hasError());
    EXPECT_EQ(first.getValues(0), Values{"1"});
    EXPECT_TRUE(state->moreToParse);

    const XmlResultSet second(xml.data(), xml.size(), XPathQuery::makeRoot("r/a[2]"), "", &state, "");
    ASSERT_FALSE(second.hasError()) << second.getErrorMessage();
    EXPECT_EQ(second.getValues(0), Values{"2"});
    EXPECT_FALSE(state->moreToParse);

    const XmlResultSet third(xml.data(), xml.size(), root, "", &state, "");
    EXPECT_FALSE(third.hasError());
    EXPECT_EQ(third.getMatchCount(0), 0u);
}

TEST(XmlResultSetTest, StopPathEndsTheParse) {
    const std::string xml = "<r><a>1</a><s/><a>2</a><broken></r>";
    const XmlResultSet rs(xml.data(), xml.size(), XPathQuery::makeRoot("r/a"), "r/s", nullptr, "");
    EXPECT_FALSE(rs.hasError());
    EXPECT_EQ(rs.getValues(0), Values{"1"});
}

TEST(XmlResultSetTest, CopiesShareNothingButTheBuffer) {
    const std::string xml = "<r><a>1</a></r>";
    XmlResultSet copy;
    EXPECT_FALSE(copy.hasError());
    {
        const XmlResultSet rs = readOne(xml, "r/a");
        copy = rs;
    }
    EXPECT_EQ(copy.getValue("r/a"), "1");
}

// --- Untrusted documents: no DTD, no entity from outside. ---

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/xmlreadXXXXXX";
        const char* dir = mkdtemp(pattern);
        path = dir ? dir : "";
    }
    ~TempDir() {
        for (const std::string& f : files)
            std::remove(f.c_str());
        rmdir(path.c_str());
    }
    std::string file(const std::string& name, const std::string& content) {
        const std::string p = path + "/" + name;
        std::ofstream(p) << content;
        files.push_back(p);
        return p;
    }
    std::string path;

private:
    std::vector<std::string> files;
};

// Counts open and access events on the files of a directory.
class FileWatch {
public:
    explicit FileWatch(const std::string& dir) : fd(inotify_init1(IN_NONBLOCK)) {
        if (fd >= 0)
            inotify_add_watch(fd, dir.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~FileWatch() {
        if (fd >= 0)
            close(fd);
    }
    bool ok() const { return fd >= 0; }
    std::size_t events() {
        alignas(inotify_event) char buf[4096];
        std::size_t n = 0;
        for (;;) {
            const ssize_t got = read(fd, buf, sizeof buf);
            if (got <= 0)
                break;
            for (ssize_t off = 0; off < got;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + off);
                ++n;
                off += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return n;
    }

private:
    int fd;
};

TEST(XmlResultSetTest, DocumentTypeDeclarationsAreRefusedWithoutTouchingAnyFile) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string secret = dir.file("secret.txt", "geheim");
    const std::string dtd = dir.file("secret.dtd", "<!ENTITY e \"geheim\">");
    const std::string laughs =
        "<!DOCTYPE r [<!ENTITY l0 \"lol\">"
        "<!ENTITY l1 \"&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;\">"
        "<!ENTITY l2 \"&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;\">"
        "<!ENTITY l3 \"&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;\">"
        "<!ENTITY l4 \"&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;\">"
        "<!ENTITY l5 \"&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;\">"
        "<!ENTITY l6 \"&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;&l5;\">"
        "<!ENTITY l7 \"&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;&l6;\">"
        "<!ENTITY l8 \"&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;&l7;\">"
        "<!ENTITY l9 \"&l8;&l8;&l8;&l8;&l8;&l8;&l8;&l8;&l8;&l8;\">]>"
        "<r><a>&l9;</a><a x=\"&l9;\"/></r>";
    const std::vector<std::string> documents = {
        laughs,
        "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + secret +
            "\">]><r><a>&e;</a></r>",
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + secret + "\">]><r><a>&e;</a></r>",
        "<!DOCTYPE r SYSTEM \"file://" + dtd + "\"><r><a>&e;</a></r>",
        "<!DOCTYPE r PUBLIC \"-//x//y\" \"" + dtd + "\"><r><a>1</a></r>",
        "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + dtd + "\"> %p;]><r><a>&e;</a></r>",
        "<!DOCTYPE r SYSTEM \"http://127.0.0.1:9/r.dtd\"><r><a>1</a></r>",
        "<!DOCTYPE r><r><a>1</a></r>",
        "<?xml version=\"1.0\"?><?pi <!x ?>\n<!-- <!DOCTYPE --><!DOCTYPE r ><r><a>1</a></r>",
        "<!DOCTYPE r [<!ATTLIST a x CDATA \"d\">]><r><a>1</a></r>",
    };
    const std::string xsd = dir.file("secret.xsd", "<schema/>");
    FileWatch watch(dir.path);
    for (const std::string& xml : documents) {
        XPathQuery root = XPathQuery::makeRoot("r/a");
        root.addChild(XPathQuery("r/a/@x", -1));
        const XmlResultSet rs = readAll(xml, root);
        EXPECT_EQ(rs.getErrorCode(), 3u) << xml;
        EXPECT_THAT(rs.getErrorMessage(), StartsWith("Fehler beim Einlesen der XML-Daten in Zeile ")) << xml;
        EXPECT_THAT(rs.getErrorMessage(), HasSubstr("DOCTYPE-Deklaration ist nicht zulaessig")) << xml;
        EXPECT_EQ(rs.getMatchCount(0), 0u);
        EXPECT_THROW(readXmlValue(xml, "r/a"), std::runtime_error);
    }
    // Schema locations are not followed either.
    const std::string located =
        "<r xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"" + xsd +
        "\"><a>1</a></r>";
    EXPECT_EQ(readXmlValue(located, "r/a"), "1");
    if (!watch.ok())
        GTEST_SKIP() << "no inotify here";
    EXPECT_EQ(watch.events(), 0u);
    // The watch does see a read of the file.
    std::ifstream(secret).get();
    EXPECT_GT(watch.events(), 0u);
}

// A document nesting its elements `depth` levels deep below the root r: r/n/n/.../n, the innermost with a
// value.
std::string nested(std::size_t depth, const std::string& name = "n") {
    std::string xml = "<r>";
    for (std::size_t i = 1; i < depth; ++i)
        xml += "<" + name + ">";
    xml += "1";
    for (std::size_t i = 1; i < depth; ++i)
        xml += "</" + name + ">";
    return xml + "</r>";
}

// Nesting beyond 256 levels ends the read at the first element too deep, whether or not a query can match
// below it.
TEST(XmlResultSetTest, NestingDepthIsBounded) {
    struct Case {
        std::size_t depth;
        std::string query;
        bool refused;
    };
    const std::vector<Case> cases = {
        {200, "r", false},   {256, "r", false},     {257, "r", true},   {300, "r", true},
        {200, "r/x", false}, {300, "r/x", true},    {300, "//n", true}, {256, "r/n/n", false},
        {100000, "r", true}, {100000, "r/x", true},
    };
    for (const Case& c : cases) {
        const std::string xml = nested(c.depth);
        const XmlResultSet rs = readOne(xml, c.query);
        if (!c.refused) {
            EXPECT_FALSE(rs.hasError()) << c.depth << " " << c.query << ": " << rs.getErrorMessage();
            continue;
        }
        EXPECT_EQ(rs.getErrorCode(), 3u) << c.depth << " " << c.query;
        // The 257th level opens at column 3 + 3 * 255 + 1.
        EXPECT_EQ(
            rs.getErrorMessage(),
            "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 772. Nachricht: \"Die Elemente sind tiefer "
            "als 256 Ebenen verschachtelt; die Daten werden nicht weiter gelesen\"")
            << c.depth << " " << c.query;
    }
    // Matches recorded before the refusal stay readable.
    XPathQuery root = XPathQuery::makeRoot();
    root.addChild(XPathQuery("d/a", -1));
    const std::string xml = "<d><a>1</a>" + nested(300) + "</d>";
    const XmlResultSet rs = readAll(xml, root);
    EXPECT_EQ(rs.getErrorCode(), 3u);
    EXPECT_EQ(rs.getValues(0), Values{"1"});
}

}  // namespace

}  // namespace NUBO_TU
