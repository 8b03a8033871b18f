// What survives from one reading call of the XML query reader to the next on the same document.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/XPath.h"
#include "util/XmlTranscoding.h"

namespace nubo::util::xml {

using NamespaceMap = std::map<std::string, std::string>;  // prefix -> namespace URI

struct XmlReaderState {
    struct OpenElement {
        uint64_t contentStart;
        uint64_t elementStart;
    };

    XmlReaderState();
    XmlReaderState(const XmlReaderState&) = delete;
    // Byte offset of the next unread input byte in the caller's buffer.
    uint64_t srcOffset() const { return reader->getSrcOffset() + offsetBase; }
    XmlReaderState& operator=(const XmlReaderState&) = delete;
    ~XmlReaderState();

    SharedTranscoder utf8Transcoder;
    std::unique_ptr<xercesc::SAX2XMLReader> reader;
    xercesc::XMLPScanToken token;
    std::unique_ptr<xercesc::InputSource> input;  // of the parse in progress
    bool started = false;
    uint64_t tokenStart = 0;
    std::vector<std::map<std::string, int64_t>> siblingCounters;  // document level first
    std::vector<OpenElement> openElements;
    XPathStepList currentPath;
    std::string encoding;
    bool moreToParse = true;
    // Set when a parse step failed: the scanner is then reset and cannot go on.
    bool broken = false;
    uint64_t copyPosition = 0;
    // The parser's source offsets leave out a byte-order mark; this adds it back.
    uint64_t offsetBase = 0;
    std::vector<NamespaceMap> namespaceScopes;
};

using XmlReaderStateHolder = std::unique_ptr<XmlReaderState>;

// A state for reading one document in several calls.
XmlReaderStateHolder createReaderState();

}  // namespace nubo::util::xml
