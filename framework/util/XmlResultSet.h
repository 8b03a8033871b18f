// The XML query reader: answers a tree of XPath queries over an XML buffer in one SAX pass,
// recording where each match lies in the caller's buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/TransformationList.h"
#include "util/XPathQuery.h"
#include "util/XmlReaderState.h"
#include "util/XmlTranscoding.h"

namespace nubo::util::xml {

class XmlContentCapture;
class XmlMatchSink;

// A range of bytes in the caller's buffer.
struct SourceRange {
    const char* data = nullptr;
    std::size_t length = 0;
};

using SharedText = std::shared_ptr<const std::string>;

// The answers of one query within one match of its parent.
struct QueryResult {
    SharedText xpath;  // null while the query is not linked into this parent match
    std::vector<SourceRange> contentRanges;
    std::vector<NamespaceMap> namespaceDeclarations;
    std::vector<SharedText> subQueryXPaths;
    std::vector<std::vector<QueryResult>> subResults;  // per recorded match, one per sub-query
    std::vector<SourceRange> elementRanges;
};

class XmlResultSet {
public:
    class ParseException : public std::runtime_error {
    public:
        explicit ParseException(const std::string& message) : std::runtime_error(message) {}
        std::string xpath;
    };

    // Reads the buffer in place (not copied: it must outlive every result set made from it and the state
    // of a continued read). With a holder that holds a state, the parse continues where the state's last call
    // stopped. A non-empty expected encoding is forced on the parser and must match a declared one. With an
    // output text, the transformation pass writes a copy of the document into it. With a capture, the content
    // of the elements it chooses is handed to it as well. With a sink, each match of the sink's query goes to
    // the sink as it ends and is not kept here.
    XmlResultSet(const char* xml, std::size_t length, const XPathQuery& root, const std::string& stopPath,
                 XmlReaderStateHolder* state, const std::string& expectedEncoding,
                 TransformationList* transformations = nullptr, std::string* output = nullptr,
                 XmlContentCapture* capture = nullptr, XmlMatchSink* sink = nullptr);

    XmlResultSet() = default;
    XmlResultSet(std::vector<QueryResult> results, const std::string& encoding);
    XmlResultSet(std::vector<QueryResult> results, SharedTranscoder transcoder);
    XmlResultSet(uint32_t errorCode, std::string errorText, std::vector<QueryResult> results,
                 const std::string& encoding);
    XmlResultSet(uint32_t errorCode, std::string errorText);

    // Index of the first result whose xpath equals the text; -1 when none.
    int findQuery(const std::string& xpath) const;

    std::size_t getMatchCount(int index) const;
    std::size_t getMatchCount(const std::string& xpath) const;
    bool hasMatch(int index) const;
    bool hasMatch(const std::string& xpath) const;

    // Text of the first match, references resolved, then comments removed.
    std::string getValue(int index) const;
    std::string getValue(const std::string& xpath) const;
    std::string getValue(int index, bool decode, bool stripComments) const;
    std::string getValue(const std::string& xpath, bool decode, bool stripComments) const;
    // Texts of all matches, references resolved, comments kept.
    std::vector<std::string> getValues(int index) const;
    std::vector<std::string> getValues(const std::string& xpath) const;

    bool getFirstMatchSource(int index, const char*& data, std::size_t& length) const;
    bool getFirstMatchSource(const std::string& xpath, const char*& data, std::size_t& length) const;
    std::vector<SourceRange> getMatchSources(int index) const;
    std::vector<SourceRange> getMatchSources(const std::string& xpath) const;
    bool getMatchElementSource(int index, std::size_t n, const char*& data, std::size_t& length) const;
    bool getMatchElementSource(const std::string& xpath, std::size_t n, const char*& data,
                               std::size_t& length) const;
    std::vector<NamespaceMap> getNamespaceDeclarations(int index) const;
    std::vector<NamespaceMap> getNamespaceDeclarations(const std::string& xpath) const;

    // The sub-results of the first match; error code 5 "No results" when there are none.
    XmlResultSet getSubResults(int index) const;
    XmlResultSet getSubResults(const std::string& xpath) const;
    // One result set per recorded match.
    std::vector<XmlResultSet> getSubResultSets(int index) const;
    std::vector<XmlResultSet> getSubResultSets(const std::string& xpath) const;

    // The result's XPath text; empty for an index out of range or an unlinked result.
    std::string getQueryXPath(int index) const;

    bool hasError() const { return errorCode != 0; }
    uint32_t getErrorCode() const { return errorCode; }
    std::string getErrorMessage() const { return errorText; }
    bool isEncodingDeclared() const { return encodingDeclared; }

private:
    const QueryResult* at(int index) const;
    void setEncoding(const std::string& encoding);

    std::vector<QueryResult> results;
    std::string errorText;
    uint32_t errorCode = 0;
    SharedTranscoder transcoder;
    bool encodingDeclared = false;
};

// Takes the matches of one query of the tree one by one, so that a document of many matches is read in
// bounded memory.
class XmlMatchSink {
public:
    virtual ~XmlMatchSink() = default;
    // The query whose matches are taken: one of the tree's own nodes (compared by address).
    virtual const XPathQuery& query() const = 0;
    // One match right after its end tag: its sub-results, as getSubResultSets gives them. Valid during the
    // call only; the texts it points to are the caller's buffer.
    virtual void matched(const XmlResultSet& match) = 0;
};

// Replaces character and the five predefined entity references; any reference that cannot be
// resolved makes the whole text empty. A character reference without digits, or one above
// U+FFFF, throws XmlResultSet::ParseException.
std::string resolveReferences(const char* bytes, std::size_t length);
// Drops every "<!-- ... -->" comment.
std::string stripComments(const std::string& text);

// The decoded value of the first match of the XPath; failures throw std::runtime_error.
std::string readXmlValue(const char* xml, std::size_t length, const std::string& xpath);
std::string readXmlValue(const std::string& xml, const std::string& xpath);
// The raw bytes of the first match of the XPath; failures throw std::runtime_error.
std::string readXmlSource(const char* xml, std::size_t length, const std::string& xpath);
std::string readXmlSource(const std::string& xml, const std::string& xpath);

}  // namespace nubo::util::xml
