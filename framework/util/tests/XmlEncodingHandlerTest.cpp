#include "util/XmlEncodingHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

namespace NUBO_TU {

using namespace nubo::util::xml;

namespace {

struct DeclCase {
    std::string expected;
    // nullopt: the declaration names no encoding
    std::optional<std::string> declared;
    // empty: accepted
    std::string error;
    std::string encoding;
    bool encodingDeclared;
};

std::string wrong(const std::string& declared, const std::string& expected) {
    return "Falsches Encoding der XML-Daten: \"" + declared + "\". Erwartetes Encoding ist \"" + expected +
           "\"";
}

}  // namespace

TEST(XmlEncodingHandler, DeclaredEncodingAgainstExpected) {
    const std::vector<DeclCase> cases = {
        {"UTF-8", "UTF-8", "", "UTF-8", true},
        {"UTF-8", "utf-8", "", "utf-8", true},
        {"UTF-8", " UTF-8 ", "", " UTF-8 ", true},
        {" utf-8\t", "UTF-8", "", "UTF-8", true},
        {"ISO-8859-15", "iso-8859-15", "", "iso-8859-15", true},
        {"\xC3\x84", "\xC3\xA4", "", "\xC3\xA4", true},
        {"UTF-8", "UTF8", wrong("UTF8", "UTF-8"), "UTF8", true},
        {"UTF-8", "ISO-8859-15", wrong("ISO-8859-15", "UTF-8"), "ISO-8859-15", true},
        {" utf-8 ", " Latin1\r\n", wrong(" Latin1\r\n", " utf-8 "), " Latin1\r\n", true},
        {"UTF-8", "UTF-8 x", wrong("UTF-8 x", "UTF-8"), "UTF-8 x", true},
        // nothing expected: any declaration is accepted, the encoding stays UTF-8
        {"", "ISO-8859-15", "", "UTF-8", true},
        {"", "UTF8", "", "UTF-8", true},
        // no encoding in the declaration
        {"UTF-8", std::nullopt, "", "UTF-8", false},
        {"ISO-8859-15", "", "", "UTF-8", false},
        {"", std::nullopt, "", "UTF-8", false},
    };
    const SharedTranscoder utf8 = makeUtf8Transcoder();
    const XmlChBuffer version = fromUtf8String("1.0", utf8);
    for (const DeclCase& c : cases) {
        const std::string label = c.expected + " / " + c.declared.value_or("(none)");
        XmlEncodingHandler handler(c.expected, utf8);
        EXPECT_EQ(handler.getEncoding(), "UTF-8");
        EXPECT_FALSE(handler.isEncodingDeclared());
        const XmlChBuffer declared = c.declared ? fromUtf8String(*c.declared, utf8) : XmlChBuffer();
        try {
            handler.XMLDecl(version.get(), declared.get(), nullptr, nullptr);
            EXPECT_EQ(c.error, "") << label;
        } catch (const WrongEncodingException& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << label;
        }
        EXPECT_EQ(handler.getEncoding(), c.encoding) << label;
        EXPECT_EQ(handler.isEncodingDeclared(), c.encodingDeclared) << label;
    }
}

TEST(XmlEncodingHandler, ExceptionCarriesItsMessage) {
    const WrongEncodingException e("text");
    const std::runtime_error& base = e;
    EXPECT_STREQ(base.what(), "text");
}

namespace {

struct ParseCase {
    std::string document;
    std::string expected;
    std::string error;
    std::string encoding;
    bool encodingDeclared;
};

}  // namespace

// The handler installed on a SAX2 reader sees the declaration in the first progressive parse step.
TEST(XmlEncodingHandler, InstalledOnTheParser) {
    const std::vector<ParseCase> cases = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", "utf-8", "", "UTF-8", true},
        {"<?xml version=\"1.0\" encoding='utf-8'?><a/>", "UTF-8", "", "utf-8", true},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a>\xA4</a>", "UTF-8",
         wrong("ISO-8859-15", "UTF-8"), "ISO-8859-15", true},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a>\xA4</a>", "", "", "UTF-8", true},
        {"<?xml version=\"1.0\"?><a/>", "ISO-8859-15", "", "UTF-8", false},
        {"<a/>", "UTF-8", "", "UTF-8", false},
    };
    const SharedTranscoder utf8 = makeUtf8Transcoder();
    for (const ParseCase& c : cases) {
        std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        xercesc::DefaultHandler ignore;
        reader->setContentHandler(&ignore);
        reader->setErrorHandler(&ignore);
        XmlEncodingHandler handler(c.expected, utf8);
        reader->installAdvDocHandler(&handler);
        xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(c.document.data()),
                                         c.document.size(), "test");
        xercesc::XMLPScanToken token;
        try {
            reader->parseFirst(input, token);
            EXPECT_EQ(c.error, "") << c.document;
        } catch (const WrongEncodingException& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.document;
        }
        reader->removeAdvDocHandler(&handler);
        EXPECT_EQ(handler.getEncoding(), c.encoding) << c.document;
        EXPECT_EQ(handler.isEncodingDeclared(), c.encodingDeclared) << c.document;
    }
}

// The check on the raw bytes refuses a declared encoding other than the expected one before anything is
// decoded; whatever it does not find as a declaration at the start is left to the parser.
TEST(XmlEncodingHandler, DeclarationInTheRawBytes) {
    const std::vector<ParseCase> cases = {
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE4</a>", "UTF-8", wrong("ISO-8859-1", "UTF-8"),
         "ISO-8859-1", true},
        {"\xEF\xBB\xBF<?xml version='1.0' encoding = 'latin1' ?><a/>", "UTF-8", wrong("latin1", "UTF-8"),
         "latin1", true},
        {"<?xml\nversion=\"1.0\"\nencoding=\"ISO-8859-15\"?>", "utf-8", wrong("ISO-8859-15", "utf-8"),
         "ISO-8859-15", true},
        // Found and as expected, or not found: nothing recorded, the parser reports the declaration.
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><a>\xFF</a>", "UTF-8", "", "UTF-8", false},
        {"<?xml version=\"1.0\"?><a encoding=\"ISO-8859-1\"/>", "UTF-8", "", "UTF-8", false},
        {" <?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", "UTF-8", "", "UTF-8", false},
        {"<?xmlx encoding=\"ISO-8859-1\"?><a/>", "UTF-8", "", "UTF-8", false},
        {"<?xml version=\"1.0\" encoding=\"ISO 8859\"?><a/>", "UTF-8", "", "UTF-8", false},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"", "UTF-8", "", "UTF-8", false},
        // Nothing expected.
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", "", "", "UTF-8", false},
    };
    const SharedTranscoder utf8 = makeUtf8Transcoder();
    for (const ParseCase& c : cases) {
        XmlEncodingHandler handler(c.expected, utf8);
        try {
            handler.checkDeclaration(c.document);
            EXPECT_EQ(c.error, "") << c.document;
        } catch (const WrongEncodingException& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.document;
        }
        EXPECT_EQ(handler.getEncoding(), c.encoding) << c.document;
        EXPECT_EQ(handler.isEncodingDeclared(), c.encodingDeclared) << c.document;
    }
}

}  // namespace NUBO_TU
