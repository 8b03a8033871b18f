/*
 * Gives each callback of the document handler an empty body, so parse events that a subclass does
 * not override are dropped without effect. No state is kept between calls, and the order of events
 * does not matter here.
 */
#include "util/AbstractXmlDocumentHandler.h"

namespace nubo::util::xml {

// Defined outside the class, which gives compilers that place the virtual table with the first
// non-inline virtual function a single home for it.
AbstractXmlDocumentHandler::~AbstractXmlDocumentHandler() = default;

void AbstractXmlDocumentHandler::docCharacters(const XMLCh* const, const XMLSize_t, const bool) {}
void AbstractXmlDocumentHandler::docComment(const XMLCh* const) {}
void AbstractXmlDocumentHandler::docPI(const XMLCh* const, const XMLCh* const) {}
void AbstractXmlDocumentHandler::endDocument() {}
// The default for the prefix stands only in the class declaration; repeating it here would not
// compile.
void AbstractXmlDocumentHandler::endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool,
                                            const XMLCh* const) {}
void AbstractXmlDocumentHandler::endEntityReference(const xercesc::XMLEntityDecl&) {}
void AbstractXmlDocumentHandler::ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) {}
void AbstractXmlDocumentHandler::resetDocument() {}
void AbstractXmlDocumentHandler::startDocument() {}
void AbstractXmlDocumentHandler::startElement(const xercesc::XMLElementDecl&, const unsigned int,
                                              const XMLCh* const,
                                              const xercesc::RefVectorOf<xercesc::XMLAttr>&, const XMLSize_t,
                                              const bool, const bool) {}
void AbstractXmlDocumentHandler::startEntityReference(const xercesc::XMLEntityDecl&) {}
void AbstractXmlDocumentHandler::XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                                         const XMLCh* const) {}

}  // namespace nubo::util::xml
