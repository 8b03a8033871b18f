/*
 * Reads a print template with the Xerces SAX2 parser into a tree of TemplateNode. TreeBuilder
 * serves as content, error, lexical and entity handler in one, and what it refuses leaves the
 * parse as a TemplateError. Only element names and attributes are kept; text between elements is
 * dropped, since the builder does not handle it. Xerces must be initialised before
 * parsePrintTemplate is called.
 */
#include "PrintTemplate.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>

namespace nubo::standin::engine {
namespace {

namespace x = xercesc;

std::string utf8(const XMLCh* text) {
    if (!text || !*text)
        return std::string();
    x::TranscodeToStr out(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(out.str()), out.length());
}

// Nesting the engine follows (its walks recurse).
constexpr std::size_t kMaxDepth = 64;

// Builds the tree; any document type declaration, external entity or parse error ends the parse.
class TreeBuilder : public x::DefaultHandler {
public:
    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const x::Attributes& attrs) override {
        // Checked before the element is opened: 64 levels are accepted, an element on the 65th is
        // refused.
        if (open_.size() >= kMaxDepth)
            throw TemplateError("Die Druckvorlage ist tiefer als " + std::to_string(kMaxDepth) +
                                " Ebenen verschachtelt");
        TemplateNode node;
        node.name = utf8(localname);
        // Stored under the local name, so a namespace prefix is lost. If two attributes then share
        // a name, attribute finds the first.
        for (XMLSize_t i = 0; i < attrs.getLength(); ++i)
            node.attributes.emplace_back(utf8(attrs.getLocalName(i)), utf8(attrs.getValue(i)));
        open_.push_back(std::move(node));
    }
    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
        // open_ is the path from the root to the current element. At its end tag an element has
        // all its children, so it moves into its parent, now the last on the stack, or becomes the
        // root. Children thus keep document order.
        TemplateNode node = std::move(open_.back());
        open_.pop_back();
        if (open_.empty())
            root_ = std::move(node);
        else
            open_.back().children.push_back(std::move(node));
    }
    // Reported through the lexical handler, so the builder must be registered as one for this
    // refusal to work.
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
        throw TemplateError("Die Druckvorlage darf keine Dokumenttyp-Deklaration enthalten");
    }
    x::InputSource* resolveEntity(const XMLCh* const, const XMLCh* const) override {
        throw TemplateError("Die Druckvorlage darf keine externen Entitaeten verwenden");
    }
    // Errors the parser could recover from end the parse just like fatal ones.
    void error(const x::SAXParseException& e) override { fail(e); }
    void fatalError(const x::SAXParseException& e) override { fail(e); }

    // Moves the tree out, so it can be taken once, after a successful parse.
    TemplateNode takeRoot() { return std::move(root_); }

private:
    [[noreturn]] static void fail(const x::SAXParseException& e) {
        throw TemplateError("Die Druckvorlage ist kein wohlgeformtes XML (Zeile " +
                            std::to_string(e.getLineNumber()) + "): " + utf8(e.getMessage()));
    }

    std::vector<TemplateNode> open_;
    TemplateNode root_;
};

}  // namespace

const std::string* TemplateNode::attribute(const std::string& key) const {
    for (const auto& [k, v] : attributes)
        if (k == key)
            return &v;
    return nullptr;
}

// The fallback is for a missing attribute; one that is present but empty gives the empty text.
std::string TemplateNode::attributeOr(const std::string& key, const std::string& fallback) const {
    const std::string* value = attribute(key);
    return value ? *value : fallback;
}

TemplateNode parsePrintTemplate(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n", 0) == std::string::npos)
        throw TemplateError("Die Druckvorlage ist leer");
    std::unique_ptr<x::SAX2XMLReader> reader(x::XMLReaderFactory::createXMLReader());
    reader->setFeature(x::XMLUni::fgSAX2CoreValidation, false);
    // Needed because startElement reads the local name. Validation and schemas are off, so the
    // parser itself checks well-formedness only.
    reader->setFeature(x::XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(x::XMLUni::fgXercesSchema, false);
    reader->setFeature(x::XMLUni::fgXercesLoadSchema, false);
    reader->setFeature(x::XMLUni::fgXercesLoadExternalDTD, false);
    // Keeps the parser from opening an entity's address by itself when no resolver supplies it.
    reader->setFeature(x::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    TreeBuilder builder;
    reader->setContentHandler(&builder);
    reader->setErrorHandler(&builder);
    reader->setLexicalHandler(&builder);
    reader->setEntityResolver(&builder);
    x::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "druckvorlage");
    try {
        reader->parse(source);
    } catch (const x::OutOfMemoryException&) {
        // Lack of memory is not the template's fault, so it is not reported as a TemplateError.
        // The builder's own TemplateError matches none of these handlers and passes through
        // unchanged.
        throw std::bad_alloc();
    } catch (const x::XMLException& e) {
        throw TemplateError("Die Druckvorlage kann nicht gelesen werden: " + utf8(e.getMessage()));
    } catch (const x::SAXException& e) {
        throw TemplateError("Die Druckvorlage kann nicht gelesen werden: " + utf8(e.getMessage()));
    }
    TemplateNode root = builder.takeRoot();
    if (root.name != "druckvorlage")
        throw TemplateError("Die Druckvorlage hat nicht das Wurzelelement druckvorlage");
    return root;
}

}  // namespace nubo::standin::engine
