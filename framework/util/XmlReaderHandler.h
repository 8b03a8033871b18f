// SAX2 handler of the XML query reader: matches the query tree against the path of every
// element and attribute and records where the matches lie; also runs the transformation pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/TransformationList.h"
#include "util/XPath.h"
#include "util/XPathQuery.h"
#include "util/XmlReaderState.h"
#include "util/XmlResultSet.h"

namespace nubo::util::xml {

// Takes over the content of chosen elements during the query reader's pass.
class XmlContentCapture {
public:
    virtual ~XmlContentCapture() = default;
    // At each start tag outside a capture: the handler for the element's content, or null.
    virtual xercesc::DefaultHandler* begin(const XPathStepList& path) = 0;
    // Asked after begin gave a handler: the name of an element without attributes or namespace that the
    // handler reads the content inside (its start and end go to the handler around the content), or null
    // when the handler reads the content as a document of its own.
    virtual const XMLCh* wrapper() const { return nullptr; }
    // The captured element ended. Exact when its content read alone gives the same events: with no
    // prefix declared outside, no warning and no exception from the handler; as a document of its own with
    // one root element and nothing but white space, comments and processing instructions around it; inside
    // the wrapper with some content.
    virtual void end(bool exact) = 0;
};

struct QueryNode {
    XPathStepList steps;  // absolute
    std::string xpath;
    int64_t maxMatches = -1;
    std::vector<QueryNode> children;
    QueryResult* result = nullptr;  // collects the matches of the current parent match
    QueryNode* parent = nullptr;
    bool handedOver = false;  // each match goes to the handler's match callback instead of its result
};

class XmlReaderHandler : public xercesc::DefaultHandler {
public:
    XmlReaderHandler(XmlReaderState& state, const char* buffer, std::size_t length, const XPathQuery& root,
                     const std::string& stopPath, TransformationList* transformations, std::string* output,
                     XmlContentCapture* capture = nullptr);
    XmlReaderHandler(const XmlReaderHandler&) = delete;
    XmlReaderHandler& operator=(const XmlReaderHandler&) = delete;

    using MatchCallback = std::function<void(std::vector<QueryResult>& subResults)>;
    // Hands each match of the query (one of the tree's nodes) to the callback as it ends, instead of
    // recording it.
    void handOver(const XPathQuery& query, MatchCallback callback);

    void setTokenStart(uint64_t offset) { tokenStart = offset; }
    // False while the next token cannot use its start offset: deeper than the first level below a
    // captured element whose content is passed over.
    bool needsTokenStart() const { return captureDepth <= 2 || skipDepth <= 1; }
    bool isStopped() const { return stopped; }
    const QueryResult& getRootResult() const { return rootResult; }
    // Appends the rest of the input to the transformation output.
    void finishTransformation();
    // Throws the parse error that refuses a document type declaration.
    [[noreturn]] void refuseDoctype();

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override;
    void endPrefixMapping(const XMLCh* const prefix) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    // Refuses input left after the root element and what follows it: the parser ends at a NUL character
    // there as if the input ended.
    void endDocument() override;
    void warning(const xercesc::SAXParseException& exc) override;
    void error(const xercesc::SAXParseException& exc) override;
    void fatalError(const xercesc::SAXParseException& exc) override;

    // Untrusted documents: a document type declaration is refused before its internal subset
    // is read, and no entity is ever resolved from outside.
    void setDocumentLocator(const xercesc::Locator* const locator) override;
    void startDTD(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;
    xercesc::InputSource* resolveEntity(const XMLCh* const publicId, const XMLCh* const systemId) override;

private:
    void buildQueryNodes(QueryNode& parent, const XPathQuery& query);
    static bool markHandedOver(QueryNode& parent, const XPathQuery& parentQuery, const XPathQuery& query);
    static void setParents(QueryNode& node);
    bool recordMatches(QueryNode& node, uint64_t contentStart, uint64_t contentLength, uint64_t elementStart,
                       uint64_t end);
    void linkResult(QueryNode& node);
    static void resetResults(QueryNode& node);
    static bool allAnswered(const QueryNode& node);
    // Whether some query can still match a node below the current path.
    bool canMatchBelow() const;
    static bool canMatchBelow(const QueryNode& node, const XPathStepList& path);
    // Returns false when the callback must end (stop flag set).
    bool examineAttributes(const xercesc::Attributes& attrs, uint64_t contentStart);
    void copyStartTag();
    void replaceElementContent(const XMLCh* qname);
    [[noreturn]] void refuse(const std::string& message);
    uint64_t srcOffset() const;
    // Capture: forwarding of the content of a captured element.
    void captureStart(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname,
                      const xercesc::Attributes& attrs);
    void captureEnd(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname);
    bool prefixDeclaredInside(const XMLCh* qname) const;
    // Only white space, comments and processing instructions other than an XML declaration.
    bool onlyMisc(uint64_t from, uint64_t to) const;

    XmlReaderState& state;
    const char* buffer;
    std::size_t length;
    QueryResult rootResult;
    const XPathQuery& rootQuery;
    QueryNode rootNode;
    XPathStepList stopSteps;
    bool stopped = false;
    bool earlyStop = true;
    // Without a copy to write and a stop path, the content of an element below which no query can
    // match is passed over: skipDepth counts the open elements from that element on.
    bool skipAllowed = false;
    std::size_t skipDepth = 0;
    uint64_t tokenStart = 0;
    const xercesc::Locator* locator = nullptr;

    TransformationList* transformations;
    std::vector<XPathStepList> transformationSteps;
    std::string* output;

    MatchCallback matchCallback;

    XmlContentCapture* capture;
    xercesc::DefaultHandler* captureTarget = nullptr;
    const XMLCh* captureWrapper = nullptr;
    std::size_t captureDepth = 0;  // open elements from the captured one on; 0 outside a capture
    bool captureExact = true;
    bool captureRootSeen = false;
    uint64_t captureContentStart = 0;
    uint64_t captureRootEnd = 0;
    std::vector<std::u16string> pendingPrefixes;
    // The prefixes declared on the open elements inside the capture; per element where its own begin.
    std::vector<std::u16string> declaredPrefixes;
    std::vector<std::size_t> prefixMarks;
};

}  // namespace nubo::util::xml
