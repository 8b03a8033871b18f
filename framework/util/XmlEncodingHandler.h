// Watches the XML declaration: records whether it names an encoding and refuses a document
// whose declared encoding differs from the expected one.
#pragma once

#include <stdexcept>
#include <string>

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

    std::string getEncoding() const { return encoding; }
    bool isEncodingDeclared() const { return encodingDeclared; }

private:
    SharedTranscoder transcoder;
    std::string expectedEncoding;
    std::string encoding = "UTF-8";
    bool encodingDeclared = false;
};

}  // namespace nubo::util::xml
