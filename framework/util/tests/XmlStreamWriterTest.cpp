/*
 * Checks the exact bytes an XmlStreamWriter appends to a string and the exact German messages it
 * throws on misuse. Two tables hold most of the checks: one pairs a sequence of writer calls with
 * the expected text, the other pairs a failing sequence with its message and the partial output
 * left behind. A fresh string and writer are built for every row, so prefixes, namespaces and open
 * elements do not carry over. Rows marked well-formed are also piped through the external xmllint
 * program, which must therefore be on the path. The remaining tests cover the encoding label,
 * appending, recovery after an exception and copying the exception.
 */
#include "util/XmlStreamWriter.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace NUBO_TU {

using nubo::util::xml::XmlStreamWriter;
using nubo::util::xml::XmlStreamWriterException;

namespace {

using Ops = std::function<void(XmlStreamWriter&)>;

// Ends without a line break. When indenting, the break comes from the following start tag, so
// indented rows add NL themselves and flat rows do not.
const std::string DECL = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const std::string NL = "\r\n";
// The three messages are compared character for character with what(), so rewording one in the
// writer breaks the failure table.
const std::string NO_ELEMENT = "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
const std::string NO_OPEN = "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.";
const std::string NO_NAMESPACE = "Namensraum nicht gefunden";

// Parses the document with xmllint (no network, no output); true when it is well-formed.
bool xmllintAccepts(const std::string& document) {
    // The lone "-" makes xmllint read the document from the pipe. If the program is not installed,
    // the shell still starts and exits non-zero, so the result is false and the well-formed rows
    // fail instead of being skipped.
    FILE* pipe = popen("xmllint --noout --nonet - >/dev/null 2>&1", "w");
    if (pipe == nullptr) {
        return false;
    }
    // Writing by size() keeps embedded NUL bytes. The result is only stored here so that pclose
    // still runs after a short write and the child is waited for.
    const bool written = std::fwrite(document.data(), 1, document.size(), pipe) == document.size();
    const int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after WIFEXITED holds, so a child killed by a signal counts
    // as a rejection.
    return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Rows are filled by position, so a new or moved field means changing every row of the table.
struct Case {
    const char* name;
    bool indent;
    Ops ops;
    std::string expected;
    // the output is a complete document that xmllint must accept
    bool wellFormed;
};

// Returns what the operations wrote and nothing more: the writer fills the string by reference and
// its destructor adds no closing tags. A sequence that stops early therefore shows its unfinished
// tag, as in "<b".
std::string run(bool indent, const Ops& ops, const std::string& encoding = "UTF-8") {
    std::string out;
    XmlStreamWriter writer(out, encoding, indent);
    ops(writer);
    return out;
}

}  // namespace

TEST(XmlStreamWriter, Output) {
    const std::vector<Case> cases = {
        {"declaration and text element, indented", true,
         [](XmlStreamWriter& w) {
             w.writeStartDocument();
             w.writeStartElement("a");
             // A text element stays on one line, indented by one tab per open ancestor; here only
             // "a" is open, which gives one tab.
             w.writeTextElement("b", "x");
             w.writeEndElement();
         },
         DECL + NL + "<a>" + NL + "\t<b>x</b>" + NL + "</a>", true},
        {"declaration and text element, flat", false,
         [](XmlStreamWriter& w) {
             w.writeStartDocument();
             w.writeStartElement("a");
             w.writeTextElement("b", "x");
             w.writeEndElement();
         },
         DECL + "<a><b>x</b></a>", true},
        {"no line break before the first output", true,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             // Start plus end gives "<a></a>", not "<a/>", and the end tag gets no line break
             // because "a" had no child element.
             w.writeEndElement();
         },
         "<a></a>", true},
        {"nested elements", true,
         [](XmlStreamWriter& w) {
             w.writeStartDocument();
             w.writeStartElement("a");
             w.writeStartElement("b");
             w.writeTextElement("c", "t");
             w.writeTextElement("d", "u");
             w.writeEndElement();
             w.writeEmptyElement("e");
             w.writeEndElement();
         },
         DECL + NL + "<a>" + NL + "\t<b>" + NL + "\t\t<c>t</c>" + NL + "\t\t<d>u</d>" + NL + "\t</b>" + NL +
             "\t<e/>" + NL + "</a>",
         true},
        {"mixed content", true,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             // Text is placed without any break, but the child element "e" still moves to its own
             // line. The end tag also goes on a new line although "u" was written last, because
             // "a" has had a child element.
             w.writeCharacters("t");
             w.writeEmptyElement("e");
             w.writeCharacters("u");
             w.writeEndElement();
         },
         "<a>t" + NL + "\t<e/>u" + NL + "</a>", true},
        {"empty text gives an empty-element tag", true,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeTextElement("b", "");
             w.writeEndElement();
         },
         "<a>" + NL + "\t<b/>" + NL + "</a>", true},
        {"empty-element tag stays open until a further operation", false,
         [](XmlStreamWriter& w) { w.writeTextElement("b", ""); }, "<b", false},
        {"end of document closes an open empty-element tag", false,
         [](XmlStreamWriter& w) {
             // Leaves "<b" pending so that attributes could still follow; writeEndDocument then
             // supplies the "/>".
             w.writeTextElement("b", "");
             w.writeEndDocument();
         },
         "<b/>", true},
        {"optional text element with empty text writes nothing", true,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeOptionalTextElement("b", "");
             // The URI "urn:none" is not registered, yet nothing is thrown: empty text returns
             // before the namespace lookup. With non-empty text the same call fails, as the
             // failure table shows.
             w.writeOptionalTextElementNs("urn:none", "b", "");
             w.writeOptionalTextElement("c", "v");
             w.writeEndElement();
         },
         "<a>" + NL + "\t<c>v</c>" + NL + "</a>", true},
        {"end of document closes every open element", true,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeStartElement("b");
             w.writeCharacters("x");
             w.writeEndDocument();
         },
         "<a>" + NL + "\t<b>x</b>" + NL + "</a>", true},
        {"escaping of character data", false,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             // In character data <, & and > are replaced while both kinds of quote stay as they
             // are.
             w.writeCharacters("a<b&c>d\"e'");
             w.writeEndElement();
         },
         "<a>a&lt;b&amp;c&gt;d\"e'</a>", true},
        {"escaping of attribute values", false,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             // Attribute values also turn the double quote into &quot;, since it delimits the
             // value. The single quote can stay.
             w.writeAttribute("k", "a<b&c>d\"e'");
             w.writeEndElement();
         },
         "<a k=\"a&lt;b&amp;c&gt;d&quot;e'\"></a>", true},
        {"escaping of text elements", false,
         [](XmlStreamWriter& w) {
             w.writeTextElement("t", "&&<<");
             w.writeEndDocument();
         },
         "<t>&amp;&amp;&lt;&lt;</t>", true},
        {"non-ASCII bytes are written unchanged", false,
         [](XmlStreamWriter& w) {
             w.writeStartElement("\xC3\xA4");
             w.writeAttribute("k", "\xE2\x82\xAC");
             // The literal is split because a hex escape takes as many hex digits as follow:
             // "\x9Fe" would be read as one escape that swallows the letter e. The expected text
             // is split for the same reason.
             w.writeCharacters(
                 "Stra\xC3\x9F"
                 "e");
             w.writeEndElement();
         },
         "<\xC3\xA4 k=\"\xE2\x82\xAC\">Stra\xC3\x9F"
         "e</\xC3\xA4>",
         true},
        {"control characters are written unchanged", false,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeAttribute("k", std::string("\x01\t\n\x7F", 4));
             // The length has to be given because the first byte is NUL; built from the bare
             // literal, the string would be empty. XML 1.0 does not allow such characters, hence
             // no well-formedness check for this row.
             w.writeCharacters(std::string("\x00\x1F\r", 3));
             w.writeEndElement();
         },
         "<a k=\"" + std::string("\x01\t\n\x7F") + "\">" + std::string("\x00\x1F\r", 3) + "</a>", false},
        {"names are not validated", false,
         [](XmlStreamWriter& w) {
             w.writeStartElement("1 <x>");
             w.writeAttribute("\"", "v");
             w.writeEndElement();
         },
         "<1 <x> \"=\"v\"></1 <x>>", false},
        {"attribute right after an empty-element tag", false,
         [](XmlStreamWriter& w) {
             w.writeEmptyElement("e");
             // The empty-element tag is still "<e" here, so attributes can be appended; the next
             // operation that is not an attribute closes it.
             w.writeAttribute("k", "v");
             w.writeAttribute("l", "");
             w.writeEndDocument();
         },
         "<e k=\"v\" l=\"\"/>", true},
        {"default namespace on the first element", false,
         [](XmlStreamWriter& w) {
             w.setDefaultNamespace("urn:x");
             w.writeStartElementNs("urn:x", "a");
             // The automatic xmlns belongs to the first element only. "b" is in the same namespace
             // and is written with neither a prefix nor a second declaration.
             w.writeStartElementNs("urn:x", "b");
             w.writeEndElement();
             w.writeEndElement();
         },
         "<a xmlns=\"urn:x\"><b></b></a>", true},
        {"default namespace declared on a plain first element", true,
         [](XmlStreamWriter& w) {
             w.setDefaultNamespace("urn:x");
             w.writeStartDocument();
             w.writeStartElement("a");
             w.writeAttribute("k", "v");
             w.writeEndElement();
         },
         DECL + NL + "<a xmlns=\"urn:x\" k=\"v\"></a>", true},
        {"default namespace on a first empty-element tag", false,
         [](XmlStreamWriter& w) {
             w.setDefaultNamespace("urn:x");
             w.writeEmptyElementNs("urn:x", "e");
             w.writeAttribute("k", "v");
             w.writeEndDocument();
         },
         "<e xmlns=\"urn:x\" k=\"v\"/>", true},
        {"registered prefix", false,
         [](XmlStreamWriter& w) {
             w.setDefaultNamespace("urn:x");
             // Registering a prefix only affects later lookups and writes nothing; the xmlns:p
             // attribute comes from writeNamespace below. Names in urn:y then become p:b, p:k and
             // so on, while names in the default namespace, such as the attribute "l", stay
             // without a prefix.
             w.setPrefix("p", "urn:y");
             w.writeStartElementNs("urn:x", "a");
             w.writeNamespace("p", "urn:y");
             w.writeStartElementNs("urn:y", "b");
             w.writeAttributeNs("urn:y", "k", "1");
             w.writeAttributeNs("urn:x", "l", "2");
             w.writeEndElement();
             w.writeEmptyElementNs("urn:y", "c");
             w.writeTextElementNs("urn:y", "d", "t");
             w.writeTextElementNs("urn:y", "f", "");
             w.writeTextElementNs("urn:x", "g", "u");
             w.writeEndElement();
         },
         "<a xmlns=\"urn:x\" xmlns:p=\"urn:y\"><p:b p:k=\"1\" "
         "l=\"2\"></p:b><p:c/><p:d>t</p:d><p:f/><g>u</g></a>",
         true},
        {"a prefix can be replaced", false,
         [](XmlStreamWriter& w) {
             w.setPrefix("p", "urn:y");
             // The later prefix for the same URI wins, so the element becomes q:a.
             w.setPrefix("q", "urn:y");
             w.writeStartElementNs("urn:y", "a");
             w.writeNamespace("q", "urn:y");
             w.writeEndElement();
         },
         "<q:a xmlns:q=\"urn:y\"></q:a>", true},
        {"empty namespace URI equals an unset default namespace", false,
         [](XmlStreamWriter& w) {
             // With no default namespace set, the empty URI matches it and the names get no
             // prefix. Once a default is set, the same call throws, as the failure table shows.
             w.writeStartElementNs("", "a");
             w.writeAttributeNs("", "k", "v");
             w.writeEndElement();
         },
         "<a k=\"v\"></a>", true},
        {"explicit prefixes", false,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeNamespace("q", "urn:q");
             // With an explicit prefix the URI is not looked up, so an unregistered one does not
             // throw. An empty prefix leaves out the colon as well, giving l="2" and <f/>.
             w.writeAttribute("q", "urn:ignored", "k", "1");
             w.writeAttribute("", "urn:ignored", "l", "2");
             w.writeEmptyElement("q", "urn:ignored", "e");
             w.writeEmptyElement("", "urn:ignored", "f");
             w.writeEndElement();
         },
         "<a xmlns:q=\"urn:q\" q:k=\"1\" l=\"2\"><q:e/><f/></a>", true},
        {"no declaration when marked declared", false,
         [](XmlStreamWriter& w) {
             w.setDefaultNamespace("urn:x");
             w.setDefaultNamespaceDeclared(true);
             w.writeStartElementNs("urn:x", "a");
             w.writeEndElement();
         },
         "<a></a>", true},
        {"default namespace set after the first element is never declared", false,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             // The first start tag was the only chance for the automatic xmlns. The lookup for "b"
             // still succeeds, but the output carries no declaration.
             w.setDefaultNamespace("urn:x");
             w.writeStartElementNs("urn:x", "b");
             w.writeEndDocument();
         },
         "<a><b></b></a>", true},
        {"explicit default namespace declaration", false,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeDefaultNamespace("urn:z");
             w.writeEndElement();
         },
         "<a xmlns=\"urn:z\"></a>", true},
        {"comment", true,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             // A comment closes the pending start tag but causes no line break, neither before
             // itself nor before the end tag.
             w.writeComment(" note ");
             w.writeEndElement();
         },
         "<a><!-- note --></a>", true},
        {"comment closing sequence", false, [](XmlStreamWriter& w) { w.writeComment("a-->b-->"); },
         "<!--a--&gt;b--&gt;-->", false},
        {"processing instructions", true,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             // Processing instructions are indented like elements, yet they do not move the end
             // tag to a new line. A "?>" in the data becomes "?&gt;" so that it cannot end the
             // instruction early.
             w.writeProcessingInstruction("t", "x?>y");
             // Empty data still leaves the space after the target, "<?u ?>"; the overload without
             // data gives "<?v?>".
             w.writeProcessingInstruction("u", "");
             w.writeProcessingInstruction("v");
             w.writeEndElement();
         },
         "<a>" + NL + "\t<?t x?&gt;y?>" + NL + "\t<?u ?>" + NL + "\t<?v?></a>", true},
        {"CDATA with its closing sequence", false,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             // The closing sequence cannot be escaped inside CDATA, so it is divided between two
             // sections: the first holds "x]]", the second ">y". A parser joins them back to the
             // original text.
             w.writeCData("x]]>y");
             w.writeEndElement();
         },
         "<a><![CDATA[x]]]]><![CDATA[>y]]></a>", true},
        {"CDATA sections", true,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeCData("<&>");
             w.writeCData("");
             // Two closing sequences give three sections, holding "]]", ">]]" and ">".
             w.writeCData("]]>]]>");
             w.writeEndElement();
         },
         "<a><![CDATA[<&>]]><![CDATA[]]><![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]></a>", true},
        {"DTD", true,
         [](XmlStreamWriter& w) {
             w.writeStartDocument();
             // The document type follows the declaration without a break; the line break before
             // "<a>" comes from the start tag.
             w.writeDtd("a");
             w.writeStartElement("a");
             w.writeEndElement();
         },
         DECL + "<!DOCTYPE a>" + NL + "<a></a>", false},
        {"raw text", true,
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             // Raw text is copied unescaped, after the pending "<a" has been closed. A length
             // limits the copy, so "xyz" with 2 gives "xy", and a null pointer writes nothing even
             // with a length of 3.
             w.writeRaw("<b>&amp;</b>");
             w.writeRaw("xyz", 2);
             w.writeRaw(nullptr, 3);
             w.writeRaw("");
             w.writeEndElement();
         },
         "<a><b>&amp;</b>xy</a>", false},
        {"version and encoding of the declaration", false,
         [](XmlStreamWriter& w) {
             w.writeStartDocument("1.1");
             w.writeEmptyElement("a");
             w.writeEndDocument();
         },
         "<?xml version=\"1.1\" encoding=\"UTF-8\"?><a/>", true},
        {"an empty first write is no output", true,
         [](XmlStreamWriter& w) {
             // Empty writes do not count as output, so the first element still gets no leading
             // line break in indent mode.
             w.writeRaw("");
             w.writeCharacters("");
             w.writeStartElement("a");
             w.writeEndElement();
         },
         "<a></a>", false},
    };
    for (const Case& c : cases) {
        const std::string out = run(c.indent, c.ops);
        EXPECT_EQ(out, c.expected) << c.name;
        // A false flag only skips the check; it does not claim that xmllint would reject the text.
        if (c.wellFormed) {
            EXPECT_TRUE(xmllintAccepts(out)) << c.name << ": " << out;
        }
    }
}

TEST(XmlStreamWriter, EncodingNameOfTheDeclaration) {
    const std::string out = run(
        true,
        [](XmlStreamWriter& w) {
            w.writeStartDocument();
            w.writeStartElement("a");
            // The encoding name only labels the document, and bytes are copied without conversion.
            // A lone 0xA4 is not valid UTF-8, so xmllint accepts this output only because the
            // declared name is right.
            w.writeCharacters("\xA4");
            w.writeEndElement();
        },
        "ISO-8859-15");
    EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>" + NL + "<a>\xA4</a>");
    EXPECT_TRUE(xmllintAccepts(out));
}

TEST(XmlStreamWriter, AppendsToTheCallersText) {
    // Text already in the string is not counted as output of the writer: no line break appears
    // before "<a>" even though indenting is on. The inner scope ends the writer's life before the
    // comparison.
    std::string out = "kept";
    {
        XmlStreamWriter writer(out, "UTF-8", true);
        writer.writeStartElement("a");
        writer.writeStartElement("b");
    }
    // Destruction closes nothing.
    EXPECT_EQ(out, "kept<a>\r\n\t<b");
}

namespace {

struct FailureCase {
    const char* name;
    Ops ops;
    std::string message;
    // output when the failure was thrown
    std::string output;
};

}  // namespace

// Checks the state left behind as well as the message, because callers may go on using the writer
// after catching the exception.
TEST(XmlStreamWriter, Failures) {
    const std::vector<FailureCase> cases = {
        {"attribute without any tag", [](XmlStreamWriter& w) { w.writeAttribute("k", "v"); }, NO_ELEMENT, ""},
        {"attribute after an end tag",
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeEndElement();
             w.writeAttribute("k", "v");
         },
         NO_ELEMENT, "<a></a>"},
        {"attribute after characters",
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeCharacters("x");
             w.writeAttribute("k", "v");
         },
         NO_ELEMENT, "<a>x"},
        {"prefixed attribute without a tag",
         [](XmlStreamWriter& w) { w.writeAttribute("p", "urn:p", "k", "v"); }, NO_ELEMENT, ""},
        {"namespace attribute without a tag", [](XmlStreamWriter& w) { w.writeNamespace("p", "urn:p"); },
         NO_ELEMENT, ""},
        {"default namespace attribute without a tag",
         [](XmlStreamWriter& w) {
             // A comment is output but not a tag, so there is still nothing an attribute could
             // attach to.
             w.writeComment("c");
             w.writeDefaultNamespace("urn:p");
         },
         NO_ELEMENT, "<!--c-->"},
        {"end element with nothing open", [](XmlStreamWriter& w) { w.writeEndElement(); }, NO_OPEN, ""},
        {"end element closes the pending tag first",
         [](XmlStreamWriter& w) {
             // An empty element is not put among the open elements. writeEndElement first
             // completes it to "<e/>" and only then finds nothing to close.
             w.writeEmptyElement("e");
             w.writeEndElement();
         },
         NO_OPEN, "<e/>"},
        {"one end element too many",
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeEndElement();
             w.writeEndElement();
         },
         NO_OPEN, "<a></a>"},
        {"unknown namespace of a start tag, looked up before any output",
         [](XmlStreamWriter& w) {
             w.setDefaultNamespace("urn:x");
             w.writeStartElement("a");
             // The lookup comes before any output, so the tag of "a" is left without its ">" and
             // can still take attributes.
             w.writeStartElementNs("urn:y", "b");
         },
         NO_NAMESPACE, "<a xmlns=\"urn:x\""},
        {"unknown namespace of an empty-element tag, after closing the pending tag",
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             // Here the order is reversed: "<a" is completed to "<a>" before the lookup throws, so
             // no attribute can be added to "a" afterwards.
             w.writeEmptyElementNs("urn:y", "b");
         },
         NO_NAMESPACE, "<a>"},
        {"unknown namespace of an attribute",
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeAttributeNs("urn:y", "k", "v");
         },
         NO_NAMESPACE, "<a"},
        {"unknown namespace of a text element",
         [](XmlStreamWriter& w) { w.writeTextElementNs("urn:y", "t", "x"); }, NO_NAMESPACE, ""},
        {"unknown namespace of an optional text element",
         [](XmlStreamWriter& w) { w.writeOptionalTextElementNs("urn:y", "t", "x"); }, NO_NAMESPACE, ""},
        {"a namespace registered with an empty prefix is not found",
         [](XmlStreamWriter& w) {
             w.setPrefix("", "urn:y");
             w.writeStartElementNs("urn:y", "a");
         },
         NO_NAMESPACE, ""},
        {"a set default namespace no longer matches the empty URI",
         [](XmlStreamWriter& w) {
             w.setDefaultNamespace("urn:x");
             w.writeStartElementNs("", "a");
         },
         NO_NAMESPACE, ""},
    };
    for (const FailureCase& c : cases) {
        std::string out;
        XmlStreamWriter writer(out, "UTF-8", false);
        try {
            c.ops(writer);
            // Reports a missing exception without leaving the loop, so the output of this row and
            // the rows after it are still checked.
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const XmlStreamWriterException& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
        EXPECT_EQ(out, c.output) << c.name;
    }
}

TEST(XmlStreamWriter, UsableAfterAFailure) {
    const std::string out = run(true, [](XmlStreamWriter& w) {
        w.setDefaultNamespace("urn:x");
        w.writeStartElementNs("urn:x", "a");
        // The failed call leaves the start tag of "a" open. That is what lets writeNamespace below
        // add xmlns:p to it and the same element succeed on the second try.
        EXPECT_THROW(w.writeStartElementNs("urn:y", "b"), XmlStreamWriterException);
        w.setPrefix("p", "urn:y");
        w.writeNamespace("p", "urn:y");
        w.writeStartElementNs("urn:y", "b");
        w.writeEndElement();
        w.writeEndDocument();
        EXPECT_THROW(w.writeEndElement(), XmlStreamWriterException);
        // nothing open: only a pending tag is closed
        w.writeEndDocument();
    });
    EXPECT_EQ(out, "<a xmlns=\"urn:x\" xmlns:p=\"urn:y\">" + NL + "\t<p:b></p:b>" + NL + "</a>");
    EXPECT_TRUE(xmllintAccepts(out));
}

TEST(XmlStreamWriter, EndDocumentWithNothingOpenOnlyClosesThePendingTag) {
    EXPECT_EQ(run(false,
                  [](XmlStreamWriter& w) {
                      w.writeEmptyElement("e");
                      w.writeEndDocument();
                      // The tag is no longer pending after the first call, so the second adds
                      // nothing and no further "/>" appears.
                      w.writeEndDocument();
                  }),
              "<e/>");
}

TEST(XmlStreamWriter, ExceptionIsCopyableWithItsText) {
    const XmlStreamWriterException original("Namensraum nicht gefunden");
    const XmlStreamWriterException copy = original;
    EXPECT_STREQ(copy.what(), "Namensraum nicht gefunden");
    // Binding to this reference compiles only while the exception derives from std::runtime_error,
    // which handlers for the base type depend on.
    const std::runtime_error& base = copy;
    EXPECT_STREQ(base.what(), "Namensraum nicht gefunden");
}

TEST(XmlStreamWriter, OracleRejectsMalformedOutput) {
    // keeps the oracle honest: a writer misuse that leaves a tag open is not a document
    EXPECT_FALSE(xmllintAccepts("<a><b></a>"));
    // Needed alongside the rejection above: if xmllint were missing, every document would be
    // rejected and the first expectation alone would still pass.
    EXPECT_TRUE(xmllintAccepts("<a/>"));
}

}  // namespace NUBO_TU
