// An advanced document handler of the Xerces-C scanner with every callback doing nothing,
// so that a subclass overrides only what it needs.
#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace nubo::util::xml {

// Overrides the pure virtual callbacks, so a subclass can be instantiated without implementing any
// of them. Marking its own methods override lets the compiler catch a signature that differs and
// would otherwise leave the empty body in use.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    AbstractXmlDocumentHandler() = default;
    ~AbstractXmlDocumentHandler() override;

    // The length counts XMLCh units, so a character outside the basic plane counts as two. The
    // text of one element can arrive in several calls and has to be collected.
    void docCharacters(const XMLCh* const chars, const XMLSize_t length, const bool cdataSection) override;
    void docComment(const XMLCh* const comment) override;
    void docPI(const XMLCh* const target, const XMLCh* const data) override;
    void endDocument() override;
    void endElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int uriId, const bool isRoot,
                    const XMLCh* const prefixName = 0) override;
    void endEntityReference(const xercesc::XMLEntityDecl& entDecl) override;
    void ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length,
                             const bool cdataSection) override;
    void resetDocument() override;
    void startDocument() override;
    // Only the first attrCount attributes are valid, as the scanner reuses the vector and it may
    // be longer.
    void startElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int uriId,
                      const XMLCh* const prefixName, const xercesc::RefVectorOf<xercesc::XMLAttr>& attrList,
                      const XMLSize_t attrCount, const bool isEmpty, const bool isRoot) override;
    void startEntityReference(const xercesc::XMLEntityDecl& entDecl) override;
    void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr,
                 const XMLCh* const standaloneStr, const XMLCh* const autoEncodingStr) override;
};

}  // namespace nubo::util::xml
