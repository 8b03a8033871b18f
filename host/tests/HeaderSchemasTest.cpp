/*
 * Parses the two header schemas in host/data as plain XML and checks which elements they declare
 * at the top level. topElements() reads a file into memory and runs a SAX parser over it, with one
 * ElementCounter as both content and error handler. The handler collects the names by nesting
 * depth and notes a fatal error in a flag, which topElements() checks after the parse.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLString.hpp>

namespace NUBO_TU {

namespace {

// Counts the top-level element declarations of a schema and the names they declare.
class ElementCounter : public xercesc::DefaultHandler {
public:
    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const xercesc::Attributes& attributes) override {
        ++depth;
        char* name = xercesc::XMLString::transcode(localname);
        // The root element has depth 1, so declarations at depth 2 are global ones; an element
        // declared inside a type lies deeper and is skipped. The local name matches whatever
        // prefix the schema uses.
        if (depth == 2 && std::string(name) == "element") {
            char* declared = xercesc::XMLString::transcode(attributes.getValue(u"name"));
            names.push_back(declared);
            xercesc::XMLString::release(&declared);
        }
        xercesc::XMLString::release(&name);
    }
    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { --depth; }
    // The inherited handler throws; this one leaves a flag for the caller.
    void fatalError(const xercesc::SAXParseException&) override { failed = true; }

    int depth = 0;
    bool failed = false;
    std::vector<std::string> names;
};

std::vector<std::string> topElements(const std::string& file) {
    std::ifstream in(std::string(NUBO_SOURCE_DIR) + "/host/data/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    EXPECT_FALSE(xml.empty()) << file;
    std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
    ElementCounter handler;
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    // The source refers to the bytes of xml without copying them, so xml must live until parse()
    // returns.
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "schema");
    parser->parse(source);
    EXPECT_FALSE(handler.failed) << file;
    return handler.names;
}

TEST(HeaderSchemas, DeclareTheHeaderElements) {
    EXPECT_EQ(topElements("TransferHeader-11.xsd"), std::vector<std::string>{"TransferHeader"});
    EXPECT_EQ(topElements("NutzdatenHeader-11.xsd"), std::vector<std::string>{"NutzdatenHeader"});
}

}  // namespace

}  // namespace NUBO_TU
