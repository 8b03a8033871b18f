/*
 * Reads an XML document held in memory, collects the places that match a tree of path queries, and
 * answers questions about them. The long constructor drives the SAX reader token by token: the
 * reader state lives on between calls when the caller supplies one, while handlers are installed
 * afresh for each call, gather the matches and come off again. When the loop ends, the gathered
 * results move into the set, or an error code and text are stored. The accessors then look a query
 * up by index or path and cut its text out of the recorded source ranges, resolving references and
 * removing comments on request. The free functions at the end wrap this for a single query and
 * turn errors into exceptions.
 */
#include "util/XmlResultSet.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/CharacterTable.h"
#include "util/Utf8Text.h"
#include "util/XmlEncodingHandler.h"
#include "util/XmlInputGuards.h"
#include "util/XmlReaderHandler.h"

namespace nubo::util::xml {

namespace {

// Derives from std::bad_alloc because the Xerces out-of-memory exception has no standard base
// class, so handlers for standard exceptions would miss it.
class BadAllocation : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "bad allocation"; }
};

// Reports failure by a null result and never lets a Xerces exception out; the callers decide
// whether a missing transcoder is an error. The name has to be turned into Xerces characters
// first, and that step lies inside the try block as well.
SharedTranscoder makeResultTranscoder(const std::string& encoding, xercesc::XMLTranscoder* utf8) {
    try {
        const XmlChBuffer name = fromUtf8String(encoding, utf8);
        xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
        xercesc::XMLTranscoder* t = xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            name.get(), code, 128, xercesc::XMLPlatformUtils::fgMemoryManager);
        // The service reports an unusable encoding through the code, not by throwing. Whatever
        // pointer came back is released here, since nothing owns it yet; deleting null does
        // nothing.
        if (code != xercesc::XMLTransService::Ok) {
            delete t;
            return nullptr;
        }
        return SharedTranscoder(t);
    } catch (const xercesc::OutOfMemoryException&) {
        return nullptr;
    } catch (const xercesc::XMLException&) {
        return nullptr;
    }
}

// Called once per state, before its first parse. The features stay set on the reader for later
// calls on the same document.
void createReader(XmlReaderState& state) {
    using xercesc::XMLUni;
    // The factory hands ownership to the caller, so the reader goes straight into the state's
    // unique_ptr.
    state.reader.reset(
        xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager));
    xercesc::SAX2XMLReader& r = *state.reader;
    // Without this the reader keeps no source offsets, and srcOffset(), on which the token starts
    // and the prolog check rest, would be useless.
    r.setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    r.setFeature(XMLUni::fgXercesSchema, false);
    r.setFeature(XMLUni::fgSAX2CoreValidation, false);
    r.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    // Makes namespace declarations appear among the attributes of a start tag too, which namespace
    // processing alone would leave out.
    r.setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    r.setFeature(XMLUni::fgXercesLoadSchema, false);
    r.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    // Nothing is ever fetched from a file or the network.
    r.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
}

// Installs the handlers for one reading call and takes them off the reader again.
class HandlerInstallation {
public:
    // Only borrows its arguments: the reader and both handlers must outlive this object.
    HandlerInstallation(xercesc::SAX2XMLReader& reader, XmlReaderHandler& handler,
                        XmlEncodingHandler& encoding)
        : reader(reader), encoding(encoding) {
        reader.setContentHandler(&handler);
        reader.setErrorHandler(&handler);
        reader.setLexicalHandler(&handler);
        reader.setEntityResolver(&handler);
        reader.installAdvDocHandler(&encoding);
    }
    // A copy would take the handlers off the reader when it is destroyed, while the first object
    // still counts on them.
    HandlerInstallation(const HandlerInstallation&) = delete;
    HandlerInstallation& operator=(const HandlerInstallation&) = delete;
    // Runs on return and on exceptions alike. The reader can outlive the reading call inside the
    // caller's state, and would otherwise keep pointers to handlers that were locals of that call.
    ~HandlerInstallation() {
        reader.removeAdvDocHandler(&encoding);
        reader.setEntityResolver(nullptr);
        reader.setLexicalHandler(nullptr);
        reader.setErrorHandler(nullptr);
        reader.setContentHandler(nullptr);
    }

private:
    xercesc::SAX2XMLReader& reader;
    XmlEncodingHandler& encoding;
};

// Length of the byte-order mark the parser skips without counting it in its offsets.
uint64_t byteOrderMarkLength(const char* xml, std::size_t length) {
    // Cut to at most four bytes, so a shorter document is compared without reading past its end.
    const std::string_view start(xml, std::min<std::size_t>(length, 4));
    if (start.substr(0, 3) == "\xEF\xBB\xBF")
        return 3;
    // Must come before the two-byte test: the little-endian UTF-32 mark FF FE 00 00 starts with
    // the UTF-16 mark FF FE and would be taken for it, giving 2 instead of 4. The explicit length
    // 4 keeps the zero bytes in the compared text.
    if (start == std::string_view("\0\0\xFE\xFF", 4) || start == std::string_view("\xFF\xFE\0\0", 4))
        return 4;
    if (start.substr(0, 2) == "\xFE\xFF" || start.substr(0, 2) == "\xFF\xFE")
        return 2;
    return 0;
}

// The decoder runs ahead of the parser, which reports a sequence that is not UTF-8 where it stands itself and
// names the bytes as they decode: the error text with the sequence's own line and column and its fault.
std::optional<std::string> utf8FaultText(const char* xml, std::size_t length,
                                         const std::string& expectedEncoding,
                                         const std::string& parserMessage) {
    // Only the parser's complaints about a multi-byte sequence are replaced; for others nullopt
    // makes the caller fall back to the parser's own message.
    if (parserMessage.find("-byte sequence") == std::string::npos)
        return std::nullopt;
    // When the caller expects another encoding, looking for UTF-8 faults would blame bytes that
    // are valid there. An empty expectation counts as UTF-8.
    if (!expectedEncoding.empty() && toLowerUtf8(expectedEncoding) != "utf-8")
        return std::nullopt;
    const std::string_view text(xml, length);
    const std::optional<Utf8Fault> fault = firstUtf8Fault(text);
    if (!fault)
        return std::nullopt;
    const auto [line, column] = lineAndColumn(text, fault->offset);
    return "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(line) + " Spalte " +
           std::to_string(column) + ". Nachricht: \"" + fault->reason + "\"";
}

// The sub-results are grouped by match of the parent. The root's first group holds the results of
// the top-level queries; with no group recorded the list is empty.
std::vector<QueryResult> topLevelResults(const QueryResult& root) {
    return root.subResults.empty() ? std::vector<QueryResult>{} : root.subResults.front();
}

// The path of the query is not known where this text is built; getValue adds it to the exception
// on the way out.
const char* const kCharRefPrefix = "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #";
const char* const kCharRefSuffix = " nicht zulaessig bei ";

// Only bytes is folded, so name must already be lower case: "AMP" equals "amp". The caller makes
// sure that n bytes can be read.
bool equalsIgnoringCase(const char* bytes, const char* name, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        char c = bytes[k];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != name[k])
            return false;
    }
    return true;
}

// pos stands after "&#"; on success after is the position after ';'.
bool resolveCharacterReference(const char* bytes, std::size_t length, std::size_t pos, std::string& out,
                               std::size_t& after) {
    bool hex = false;
    // Only a small x introduces hexadecimal digits; with a capital X the loop meets a character
    // that is no digit and returns false.
    if (pos < length && bytes[pos] == 'x') {
        hex = true;
        ++pos;
    }
    // Example: for "x41;" the digits give 4, then 4 * 16 + 1 = 65, and the letter A is appended.
    uint64_t value = 0;
    std::size_t digits = 0;
    for (;; ++pos) {
        // The input ended before the semicolon. False makes resolveReferences give up the whole
        // text, whereas a complete reference with a bad value throws.
        if (pos >= length)
            return false;
        const char c = bytes[pos];
        if (c == ';')
            break;
        unsigned d;
        if (c >= '0' && c <= '9') {
            d = static_cast<unsigned>(c - '0');
        } else if (hex && c >= 'a' && c <= 'f') {
            d = static_cast<unsigned>(c - 'a' + 10);
        } else if (hex && c >= 'A' && c <= 'F') {
            d = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        ++digits;
        uint64_t next;
        // On overflow the value sticks at the maximum: multiplying it again overflows again. A
        // very long number can thus not wrap round into the permitted range and pass as some other
        // character.
        if (__builtin_mul_overflow(value, hex ? 16u : 10u, &next) || __builtin_add_overflow(next, d, &next)) {
            next = std::numeric_limits<uint64_t>::max();
        }
        value = next;
    }
    // The framework's texts hold 16-bit characters only: larger ones are refused, not cut.
    if (digits == 0 || value > 0xFFFF) {
        throw XmlResultSet::ParseException(kCharRefPrefix + std::to_string(value) + kCharRefSuffix);
    }
    util::detail::appendUtf8Char(out, static_cast<uint16_t>(value));
    after = pos + 1;
    return true;
}

bool resolveEntityReference(const char* bytes, std::size_t length, std::size_t pos, std::string& out,
                            std::size_t& after) {
    // The names are in lower case, as equalsIgnoringCase needs. Entities outside this table are
    // not resolved.
    static const struct {
        const char* name;
        const char* replacement;
    } entities[] = {{"amp", "&"}, {"apos", "'"}, {"gt", ">"}, {"lt", "<"}, {"quot", "\""}};
    for (const auto& e : entities) {
        const std::size_t n = std::strlen(e.name);
        // Room is needed for the name and the semicolon; this also keeps the comparison below
        // inside the buffer. A lone ampersand at the very end fails here for each name.
        if (pos + n + 1 > length)
            continue;
        // Asking for the semicolon directly after the name keeps "&ltx;" from passing as "&lt;".
        if (equalsIgnoringCase(bytes + pos, e.name, n) && bytes[pos + n] == ';') {
            out += e.replacement;
            after = pos + n + 1;
            return true;
        }
    }
    return false;
}

}  // namespace

// Both stacks start with one entry, so the document level exists before the first element opens.
XmlReaderState::XmlReaderState()
    : utf8Transcoder(makeUtf8Transcoder()), siblingCounters(1), namespaceScopes(1) {}

// A parse left unfinished, for example by a stop path, is reset while the input it reads from
// still exists, since members are destroyed after this body. A finished or failed parse needs no
// reset. Exceptions are swallowed because one leaving a destructor would end the program.
XmlReaderState::~XmlReaderState() {
    if (reader && started && moreToParse && !broken) {
        try {
            reader->parseReset(token);
        } catch (...) {
        }
    }
}

// The reader itself is created by the first reading call that uses this state.
XmlReaderStateHolder createReaderState() { return std::make_unique<XmlReaderState>(); }

// Parsing goes on where the last call with the same holder stopped. The parser keeps reading the
// buffer of the first call in place, so later calls must pass the same document, unchanged and at
// the same address.
XmlResultSet::XmlResultSet(const char* xml, std::size_t length, const XPathQuery& root,
                           const std::string& stopPath, XmlReaderStateHolder* holder,
                           const std::string& expectedEncoding, TransformationList* transformations,
                           std::string* output, XmlContentCapture* capture, XmlMatchSink* sink) {
    XmlReaderStateHolder ownState;
    // No holder, or one that is still empty, means a private state that ends with this
    // constructor. The holder is not filled, so resuming needs a state from createReaderState.
    XmlReaderState* state = holder ? holder->get() : nullptr;
    if (!state) {
        ownState = std::make_unique<XmlReaderState>();
        state = ownState.get();
    }
    if (!state->reader)
        createReader(*state);
    xercesc::SAX2XMLReader& reader = *state->reader;

    // The last argument leaves the bytes in the caller's ownership. On a resumed call this object
    // is not used, since the state holds the source of the running parse.
    auto input = std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(xml), length,
                                                              "XML Document", false);
    // The parser reads the caller's buffer in place instead of a copy of the whole document.
    input->setCopyBufToStream(false);
    if (!expectedEncoding.empty()) {
        input->setEncoding(fromUtf8String(expectedEncoding, state->utf8Transcoder).get());
    }
    if (output)
        output->reserve(length);

    // The order of these locals matters: the installation is declared after both handlers and so
    // is destroyed first, taking them off the reader while they are still alive. A private state,
    // declared earlier still, goes last.
    XmlReaderHandler handler(*state, xml, length, root, stopPath, transformations, output, capture);
    XmlEncodingHandler encodingHandler(expectedEncoding, state->utf8Transcoder);
    const HandlerInstallation installation(reader, handler, encodingHandler);
    // The handler is new in each call, so the start of the token reached by the previous call is
    // given back to it.
    handler.setTokenStart(state->tokenStart);
    SharedTranscoder sinkTranscoder;
    if (sink) {
        handler.handOver(sink->query(), [&](std::vector<QueryResult>& subResults) {
            // Created at the first match and shared by those that follow, so a call without
            // matches pays nothing.
            if (!sinkTranscoder) {
                // In a resumed call the encoding handler is new and has not seen the start of the
                // document; the encoding kept in the state therefore comes first.
                const std::string& encoding =
                    state->encoding.empty() ? encodingHandler.getEncoding() : state->encoding;
                sinkTranscoder = makeResultTranscoder(encoding, state->utf8Transcoder.get());
            }
            // Takes the sub-results out of the handler's vector. The set is gone after the
            // callback, so a sink that needs it longer must keep a copy.
            XmlResultSet match(std::move(subResults), sinkTranscoder);
            match.encodingDeclared = encodingHandler.isEncodingDeclared();
            sink->matched(match);
        });
    }

    try {
        bool more;
        if (!state->started) {
            // Set before anything can throw, so a failed first call is never started a second
            // time.
            state->started = true;
            // The source must live as long as the parse, which can span several calls, so the
            // state takes it over.
            state->input = std::move(input);
            // Has to be known before the first use of srcOffset(). With a UTF-8 mark, parser
            // offset 0 becomes byte 3 of the buffer.
            state->offsetBase = byteOrderMarkLength(xml, length);
            encodingHandler.checkDeclaration(std::string_view(xml, length));
            more = reader.parseFirst(*state->input, state->token);
            state->encoding = encodingHandler.getEncoding();
            if (more) {
                // Only the part before the root element is searched, so similar text in the
                // content does no harm. The minimum keeps the view inside the buffer.
                const std::size_t prologEnd = std::min<std::size_t>(state->srcOffset(), length);
                if (prologHasDoctype(std::string_view(xml, prologEnd)))
                    handler.refuseDoctype();
            }
        } else {
            // After the end of the document or a failure the loop is not entered, as the scanner
            // has nothing to go on with.
            more = state->moreToParse && !state->broken;
        }
        while (more) {
            if (handler.needsTokenStart()) {
                // Must be read before parseNext, since afterwards the reader stands behind the
                // token. It goes into the state as well, for the next call.
                state->tokenStart = state->srcOffset();
                handler.setTokenStart(state->tokenStart);
            }
            more = reader.parseNext(state->token);
            // A stop leaves more as parseNext returned it, so the state remembers that a later
            // call can continue.
            if (handler.isStopped())
                break;
        }
        handler.finishTransformation();
        state->moreToParse = more;
    } catch (const WrongEncodingException& e) {
        // Set in each of these branches: it keeps the state's destructor from resetting the
        // scanner again and later calls from parsing on.
        state->broken = true;
        errorCode = 1;
        errorText = e.what();
        encodingDeclared = encodingHandler.isEncodingDeclared();
        return;
    } catch (const xercesc::OutOfMemoryException&) {
        state->broken = true;
        throw BadAllocation();
    } catch (const xercesc::XMLException& e) {
        // Unlike the parse errors below, this branch keeps no matches.
        state->broken = true;
        errorCode = 2;
        const std::string message = toUtf8String(e.getMessage(), state->utf8Transcoder);
        errorText =
            utf8FaultText(xml, length, expectedEncoding, message)
                .value_or("Fehler beim Einlesen der XML-Daten. Code: " +
                          std::to_string(static_cast<int>(e.getCode())) + " Nachricht: \"" + message + "\"");
        encodingDeclared = encodingHandler.isEncodingDeclared();
        return;
    } catch (const xercesc::SAXParseException& e) {
        state->broken = true;
        const std::string message = toUtf8String(e.getMessage(), state->utf8Transcoder);
        std::string text =
            utf8FaultText(xml, length, expectedEncoding, message)
                .value_or("Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(e.getLineNumber()) +
                          " Spalte " + std::to_string(e.getColumnNumber()) + ". Nachricht: \"" + message +
                          "\"");
        // Matches found before the fault stay usable: they are kept along with error code 3, so a
        // caller can have both an error and values.
        const QueryResult& rootResult = handler.getRootResult();
        if (rootResult.subResults.empty()) {
            *this = XmlResultSet(3, std::move(text));
        } else {
            results = topLevelResults(rootResult);
            errorCode = 3;
            errorText = std::move(text);
            transcoder = makeResultTranscoder(state->encoding, state->utf8Transcoder.get());
        }
        encodingDeclared = encodingHandler.isEncodingDeclared();
        return;
    } catch (...) {
        state->broken = true;  // e.g. a throwing transformation function; the scanner is reset
        throw;
    }

    results = topLevelResults(handler.getRootResult());
    encodingDeclared = encodingHandler.isEncodingDeclared();
    transcoder = makeResultTranscoder(state->encoding, state->utf8Transcoder.get());
    // The matches remain in the set even then; only the error fields tell that their encoding is
    // not supported.
    if (!transcoder) {
        errorCode = 1;
        errorText = "Konnte Transcoder fuer \"" + state->encoding + "\" nicht initialisieren";
    }
}

XmlResultSet::XmlResultSet(std::vector<QueryResult> results, const std::string& encoding)
    : results(std::move(results)) {
    setEncoding(encoding);
}

// Used for sets cut out of a larger one, which share its transcoder instead of creating their own.
XmlResultSet::XmlResultSet(std::vector<QueryResult> results, SharedTranscoder transcoder)
    : results(std::move(results)), transcoder(std::move(transcoder)) {}

XmlResultSet::XmlResultSet(uint32_t errorCode, std::string errorText, std::vector<QueryResult> results,
                           const std::string& encoding)
    : results(std::move(results)), errorText(std::move(errorText)), errorCode(errorCode) {
    setEncoding(encoding);
}

XmlResultSet::XmlResultSet(uint32_t errorCode, std::string errorText)
    : errorText(std::move(errorText)), errorCode(errorCode) {}

// An unknown encoding leaves the transcoder null and does not touch the error fields.
void XmlResultSet::setEncoding(const std::string& encoding) {
    transcoder = makeResultTranscoder(encoding, nullptr);
}

// The one bounds check behind the accessors. It also takes the -1 of findQuery, so an unknown path
// behaves like a query without results. The pointer refers into this set and ends with it.
const QueryResult* XmlResultSet::at(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= results.size())
        return nullptr;
    return &results[static_cast<std::size_t>(index)];
}

// Compares the text of the paths exactly, without normalising them. Of several queries with the
// same path the first wins; the others can be reached by index only.
int XmlResultSet::findQuery(const std::string& xpath) const {
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].xpath && *results[i].xpath == xpath)
            return static_cast<int>(i);
    }
    return -1;
}

std::size_t XmlResultSet::getMatchCount(int index) const {
    const QueryResult* r = at(index);
    return r ? r->contentRanges.size() : 0;
}

std::size_t XmlResultSet::getMatchCount(const std::string& xpath) const {
    return getMatchCount(findQuery(xpath));
}

bool XmlResultSet::hasMatch(int index) const { return getMatchCount(index) > 0; }

bool XmlResultSet::hasMatch(const std::string& xpath) const { return hasMatch(findQuery(xpath)); }

namespace {

std::string decodeRange(const SourceRange& range, bool decode, bool strip) {
    std::string value =
        decode ? resolveReferences(range.data, range.length) : std::string(range.data, range.length);
    return strip ? stripComments(value) : value;
}

}  // namespace

std::string XmlResultSet::getValue(int index) const { return getValue(index, true, true); }

// Gives the first match only. An empty string can mean no match, an empty value or an unresolvable
// reference; hasMatch tells the first case apart.
std::string XmlResultSet::getValue(int index, bool decode, bool strip) const {
    const QueryResult* r = at(index);
    if (!r || r->contentRanges.empty())
        return {};
    try {
        return decodeRange(r->contentRanges.front(), decode, strip);
    } catch (ParseException& e) {
        // Completes the exception in place; the bare throw passes on the same object with its
        // type.
        e.xpath = getQueryXPath(index);
        throw;
    }
}

std::string XmlResultSet::getValue(const std::string& xpath) const { return getValue(xpath, true, true); }

std::string XmlResultSet::getValue(const std::string& xpath, bool decode, bool strip) const {
    const QueryResult* r = at(findQuery(xpath));
    if (!r || r->contentRanges.empty())
        return {};
    try {
        return decodeRange(r->contentRanges.front(), decode, strip);
    } catch (ParseException& e) {
        e.xpath = xpath;
        throw;
    }
}

// References are resolved here, but comments stay in the text, unlike in getValue with its default
// arguments.
std::vector<std::string> XmlResultSet::getValues(int index) const {
    std::vector<std::string> values;
    const QueryResult* r = at(index);
    if (!r)
        return values;
    values.reserve(r->contentRanges.size());
    for (const SourceRange& range : r->contentRanges)
        values.push_back(resolveReferences(range.data, range.length));
    return values;
}

std::vector<std::string> XmlResultSet::getValues(const std::string& xpath) const {
    return getValues(findQuery(xpath));
}

// Hands out the stored pointer without copying, so it is good only as long as the bytes it points
// to. When false is returned, both output arguments keep their old values.
bool XmlResultSet::getFirstMatchSource(int index, const char*& data, std::size_t& length) const {
    const QueryResult* r = at(index);
    if (!r || r->contentRanges.empty())
        return false;
    data = r->contentRanges.front().data;
    length = r->contentRanges.front().length;
    return true;
}

bool XmlResultSet::getFirstMatchSource(const std::string& xpath, const char*& data,
                                       std::size_t& length) const {
    return getFirstMatchSource(findQuery(xpath), data, length);
}

std::vector<SourceRange> XmlResultSet::getMatchSources(int index) const {
    const QueryResult* r = at(index);
    return r ? r->contentRanges : std::vector<SourceRange>{};
}

std::vector<SourceRange> XmlResultSet::getMatchSources(const std::string& xpath) const {
    return getMatchSources(findQuery(xpath));
}

// n counts from 0 and is checked against the element ranges themselves, not against the match
// count, which comes from the content ranges.
bool XmlResultSet::getMatchElementSource(int index, std::size_t n, const char*& data,
                                         std::size_t& length) const {
    const QueryResult* r = at(index);
    if (!r || n >= r->elementRanges.size())
        return false;
    data = r->elementRanges[n].data;
    length = r->elementRanges[n].length;
    return true;
}

bool XmlResultSet::getMatchElementSource(const std::string& xpath, std::size_t n, const char*& data,
                                         std::size_t& length) const {
    return getMatchElementSource(findQuery(xpath), n, data, length);
}

std::vector<NamespaceMap> XmlResultSet::getNamespaceDeclarations(int index) const {
    const QueryResult* r = at(index);
    return r ? r->namespaceDeclarations : std::vector<NamespaceMap>{};
}

std::vector<NamespaceMap> XmlResultSet::getNamespaceDeclarations(const std::string& xpath) const {
    return getNamespaceDeclarations(findQuery(xpath));
}

// Covers the first match of the query only; getSubResultSets covers the rest. With nothing to
// return, the set carries error code 5 instead of being silently empty.
XmlResultSet XmlResultSet::getSubResults(int index) const {
    const QueryResult* r = at(index);
    XmlResultSet set = (!r || r->subResults.empty()) ? XmlResultSet(5, "No results")
                                                     : XmlResultSet(r->subResults.front(), transcoder);
    set.encodingDeclared = encodingDeclared;
    return set;
}

XmlResultSet XmlResultSet::getSubResults(const std::string& xpath) const {
    return getSubResults(findQuery(xpath));
}

// One set per recorded group, in the same order. An unknown query gives an empty vector here, not
// a set with an error.
std::vector<XmlResultSet> XmlResultSet::getSubResultSets(int index) const {
    std::vector<XmlResultSet> sets;
    const QueryResult* r = at(index);
    if (!r)
        return sets;
    sets.reserve(r->subResults.size());
    for (const std::vector<QueryResult>& entry : r->subResults) {
        sets.emplace_back(entry, transcoder);
        sets.back().encodingDeclared = encodingDeclared;
    }
    return sets;
}

std::vector<XmlResultSet> XmlResultSet::getSubResultSets(const std::string& xpath) const {
    return getSubResultSets(findQuery(xpath));
}

std::string XmlResultSet::getQueryXPath(int index) const {
    const QueryResult* r = at(index);
    return r && r->xpath ? *r->xpath : std::string();
}

// All or nothing: one reference that cannot be resolved makes the whole result empty, and a
// character out of range throws. In "a&amp;b" the ampersand is at 1, the name starts at 2, the
// semicolon is at 5, so copying goes on at 6 and gives "a&b".
std::string resolveReferences(const char* bytes, std::size_t length) {
    std::string out;
    if (length == 0)
        return out;
    out.reserve(length);
    std::size_t i = 0;
    while (i < length) {
        const void* amp = std::memchr(bytes + i, '&', length - i);
        if (!amp) {
            out.append(bytes + i, length - i);
            break;
        }
        const std::size_t a = static_cast<std::size_t>(static_cast<const char*>(amp) - bytes);
        out.append(bytes + i, a - i);
        std::size_t after = 0;
        // The bounds test comes first, as the ampersand may be the last byte.
        const bool resolved = (a + 1 < length && bytes[a + 1] == '#')
                                  ? resolveCharacterReference(bytes, length, a + 2, out, after)
                                  : resolveEntityReference(bytes, length, a + 1, out, after);
        if (!resolved)
            return std::string();
        // Continuing behind the reference means that replaced text is not read again: "&amp;lt;"
        // becomes "&lt;" and not "<".
        i = after;
    }
    return out;
}

// Example: in "a<!--x-->b" the comment opens at 1, the search for its end starts at 5 and stops at
// 8, and copying resumes at 9, which gives "ab".
std::string stripComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find("<!--", i);
        if (open == std::string::npos) {
            out.append(text, i, std::string::npos);
            break;
        }
        out.append(text, i, open - i);
        std::size_t close = open + 4;
        for (;;) {
            close = text.find('>', close);
            // A '>' without two hyphens before it belongs to the comment's text, and the search
            // goes on. The position is at least 4 here, so looking back two characters stays
            // inside the string.
            if (close == std::string::npos || (text[close - 1] == '-' && text[close - 2] == '-'))
                break;
            ++close;
        }
        if (close == std::string::npos)
            break;  // an open comment runs to the end
        i = close + 1;
    }
    return out;
}

namespace {

XmlResultSet readFirstMatch(const char* xml, std::size_t length, const std::string& xpath) {
    XPathQuery root = XPathQuery::makeRoot();
    root.addChild(XPathQuery(xpath, 1));
    XmlResultSet set(xml, length, root, "", nullptr, "");
    // An error counts only if it came before the match: a document damaged further on still yields
    // its value. No match without an error is not a failure either and gives an empty string in
    // the callers.
    if (set.hasError() && !set.hasMatch(0)) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + xpath +
                                 "): " + set.getErrorMessage());
    }
    return set;
}

}  // namespace

std::string readXmlValue(const char* xml, std::size_t length, const std::string& xpath) {
    const XmlResultSet set = readFirstMatch(xml, length, xpath);
    try {
        // Decoding happens only now, after reading succeeded, so its exception needs the same
        // conversion to a runtime_error naming the path.
        return set.getValue(0);
    } catch (const XmlResultSet::ParseException& e) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + xpath + "): " + e.what());
    }
}

std::string readXmlValue(const std::string& xml, const std::string& xpath) {
    return readXmlValue(xml.data(), xml.size(), xpath);
}

std::string readXmlSource(const char* xml, std::size_t length, const std::string& xpath) {
    const XmlResultSet set = readFirstMatch(xml, length, xpath);
    const char* data = nullptr;
    std::size_t size = 0;
    // The bytes are copied as they stand in the document, with references and comments untouched,
    // so the result no longer depends on the caller's buffer.
    return set.getFirstMatchSource(0, data, size) ? std::string(data, size) : std::string();
}

std::string readXmlSource(const std::string& xml, const std::string& xpath) {
    return readXmlSource(xml.data(), xml.size(), xpath);
}

}  // namespace nubo::util::xml
