// Watches the XML declaration: records whether it names an encoding and refuses a document
// whose declared encoding differs from the expected one.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "util/AbstractXmlDocumentHandler.h"
#include "util/XmlTranscoding.h"

namespace nubo::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    explicit WrongEncodingException(const std::string& message) : std::runtime_error(message) {}
};

class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    // An empty expected encoding accepts every declared encoding.
    XmlEncodingHandler(const std::string& expectedEncoding, SharedTranscoder transcoder);

    // Throws WrongEncodingException when the declared encoding differs from the expected one
    // (ignoring case and surrounding white space).
    void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr,
                 const XMLCh* const standaloneStr, const XMLCh* const autoEncodingStr) override;

    // The same check on the XML declaration at the start of the raw bytes, before the parser decodes any of
    // them (for encodings that keep ASCII bytes; a declaration this does not find is left to the parser).
    void checkDeclaration(std::string_view bytes);

    std::string getEncoding() const { return encoding; }
    bool isEncodingDeclared() const { return encodingDeclared; }

private:
    // Throws WrongEncodingException when the encoding differs from the expected one.
    void refuseUnexpected() const;

    SharedTranscoder transcoder;
    std::string expectedEncoding;
    std::string encoding = "UTF-8";
    bool encodingDeclared = false;
};

}  // namespace nubo::util::xml
