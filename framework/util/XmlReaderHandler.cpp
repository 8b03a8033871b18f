/*
 * Answers a tree of path queries during one SAX2 parse by recording, for each match, where its
 * bytes lie in the source buffer. startElement and endElement keep the current path, sibling
 * counts and namespace scopes in the shared state, and recordMatches compares that path with the
 * query nodes. The same pass can replace element contents in an output text and forward an
 * element's content to a capture target. Offsets come from tokenStart and srcOffset, so the buffer
 * must hold the very bytes being parsed. finishTransformation belongs after the parse, to copy the
 * rest.
 */
#include "util/XmlReaderHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "util/XmlInputGuards.h"
#include "util/XmlTranscoding.h"

namespace nubo::util::xml {

namespace {

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Null gives an empty view, so a null and an empty namespace URI are equal in the lookups below.
std::u16string_view view(const XMLCh* text) {
    return text ? std::u16string_view(reinterpret_cast<const char16_t*>(text)) : std::u16string_view();
}

bool isNamespaceDeclaration(const XMLCh* qname) {
    const std::u16string_view q = view(qname);
    return q == u"xmlns" || q.substr(0, 6) == u"xmlns:";
}

// The attributes without namespace declarations, as a reader without the prefixes feature reports them.
class PlainAttributes final : public xercesc::Attributes {
public:
    // Stores indexes into the parser's list instead of copies, so the object must not outlive that
    // list. With the attributes xmlns:p, x and y the kept indexes are 1 and 2, and index 0 here
    // means x.
    explicit PlainAttributes(const xercesc::Attributes& all) : all_(all) {
        for (XMLSize_t i = 0; i < all.getLength(); ++i)
            if (!isNamespaceDeclaration(all.getQName(i)))
                kept_.push_back(i);
    }
    XMLSize_t getLength() const override { return kept_.size(); }
    const XMLCh* getURI(const XMLSize_t index) const override { return at(index, &Attributes::getURI); }
    const XMLCh* getLocalName(const XMLSize_t index) const override {
        return at(index, &Attributes::getLocalName);
    }
    const XMLCh* getQName(const XMLSize_t index) const override { return at(index, &Attributes::getQName); }
    const XMLCh* getType(const XMLSize_t index) const override { return at(index, &Attributes::getType); }
    const XMLCh* getValue(const XMLSize_t index) const override { return at(index, &Attributes::getValue); }
    bool getIndex(const XMLCh* const uri, const XMLCh* const localPart, XMLSize_t& index) const override {
        for (XMLSize_t i = 0; i < kept_.size(); ++i) {
            if (view(all_.getURI(kept_[i])) == view(uri) &&
                view(all_.getLocalName(kept_[i])) == view(localPart)) {
                index = i;
                return true;
            }
        }
        return false;
    }
    int getIndex(const XMLCh* const uri, const XMLCh* const localPart) const override {
        XMLSize_t index = 0;
        return getIndex(uri, localPart, index) ? static_cast<int>(index) : -1;
    }
    bool getIndex(const XMLCh* const qName, XMLSize_t& index) const override {
        for (XMLSize_t i = 0; i < kept_.size(); ++i) {
            if (view(all_.getQName(kept_[i])) == view(qName)) {
                index = i;
                return true;
            }
        }
        return false;
    }
    int getIndex(const XMLCh* const qName) const override {
        XMLSize_t index = 0;
        return getIndex(qName, index) ? static_cast<int>(index) : -1;
    }
    const XMLCh* getType(const XMLCh* const uri, const XMLCh* const localPart) const override {
        const int i = getIndex(uri, localPart);
        return i < 0 ? nullptr : getType(static_cast<XMLSize_t>(i));
    }
    const XMLCh* getType(const XMLCh* const qName) const override {
        const int i = getIndex(qName);
        return i < 0 ? nullptr : getType(static_cast<XMLSize_t>(i));
    }
    const XMLCh* getValue(const XMLCh* const uri, const XMLCh* const localPart) const override {
        const int i = getIndex(uri, localPart);
        return i < 0 ? nullptr : getValue(static_cast<XMLSize_t>(i));
    }
    const XMLCh* getValue(const XMLCh* const qName) const override {
        const int i = getIndex(qName);
        return i < 0 ? nullptr : getValue(static_cast<XMLSize_t>(i));
    }

private:
    // Translates an index of the filtered list into one of the parser's list; an index past the
    // end gives null.
    const XMLCh* at(XMLSize_t index, const XMLCh* (Attributes::*get)(const XMLSize_t) const) const {
        return index < kept_.size() ? (all_.*get)(kept_[index]) : nullptr;
    }

    const xercesc::Attributes& all_;
    std::vector<XMLSize_t> kept_;
};

// The attributes of the wrapper around a captured content: none.
class NoAttributes final : public xercesc::Attributes {
public:
    XMLSize_t getLength() const override { return 0; }
    const XMLCh* getURI(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getLocalName(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getQName(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getType(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getValue(const XMLSize_t) const override { return nullptr; }
    bool getIndex(const XMLCh* const, const XMLCh* const, XMLSize_t&) const override { return false; }
    int getIndex(const XMLCh* const, const XMLCh* const) const override { return -1; }
    bool getIndex(const XMLCh* const, XMLSize_t&) const override { return false; }
    int getIndex(const XMLCh* const) const override { return -1; }
    const XMLCh* getType(const XMLCh* const, const XMLCh* const) const override { return nullptr; }
    const XMLCh* getType(const XMLCh* const) const override { return nullptr; }
    const XMLCh* getValue(const XMLCh* const, const XMLCh* const) const override { return nullptr; }
    const XMLCh* getValue(const XMLCh* const) const override { return nullptr; }
};

const XMLCh kNoNamespace[] = {0};

}  // namespace

XmlReaderHandler::XmlReaderHandler(XmlReaderState& state, const char* buffer, std::size_t length,
                                   const XPathQuery& root, const std::string& stopPath,
                                   TransformationList* transformations, std::string* output,
                                   XmlContentCapture* capture)
    : state(state),
      buffer(buffer),
      length(length),
      rootQuery(root),
      transformations(transformations),
      output(output),
      capture(capture) {
    rootNode.xpath = root.getXPath();
    rootNode.maxMatches = root.getMaxMatches();
    rootNode.result = &rootResult;
    rootResult.xpath = std::make_shared<const std::string>(root.getXPath());
    for (const XPathQuery& child : root.getChildren())
        buildQueryNodes(rootNode, child);
    // Parents are linked once the whole tree stands, because adding a sibling can move nodes
    // within their vector and leave earlier pointers dangling. The tree must keep its shape from
    // here on.
    setParents(rootNode);
    stopSteps = parseXPath(stopPath);
    // Inside a subtree that is passed over the current path is not maintained. That is acceptable
    // only when neither a stop path nor an output text needs to see the elements there.
    skipAllowed = output == nullptr && stopSteps.empty();
    if (output && transformations) {
        for (const TransformationList::Entry& e : transformations->getEntries()) {
            // Same order as the entries, since replaceElementContent uses one index for both
            // lists.
            transformationSteps.push_back(parseXPath(e.xpath));
        }
    }
}

void XmlReaderHandler::buildQueryNodes(QueryNode& parent, const XPathQuery& query) {
    QueryNode node;
    // Each node stores its steps from the root, so a child "c" below "/a/b" holds a, b, c and can
    // be compared with the current path directly.
    node.steps = concatXPath(parent.steps, parseXPath(query.getXPath()));
    node.xpath = query.getXPath();
    node.maxMatches = query.getMaxMatches();
    // An unlimited query may find further matches up to the end of the document, so a single one
    // rules out stopping early.
    if (!node.steps.empty() && node.maxMatches == -1)
        earlyStop = false;
    parent.children.push_back(std::move(node));
    QueryNode& added = parent.children.back();
    for (const XPathQuery& child : query.getChildren())
        buildQueryNodes(added, child);
}

void XmlReaderHandler::handOver(const XPathQuery& query, MatchCallback callback) {
    if (markHandedOver(rootNode, rootQuery, query))
        matchCallback = std::move(callback);
}

// Walks the node tree and the query tree in step, which works because buildQueryNodes keeps the
// order of the children. The query is recognised by its address: an equal copy is not found, and
// handOver then drops the callback.
bool XmlReaderHandler::markHandedOver(QueryNode& node, const XPathQuery& nodeQuery, const XPathQuery& query) {
    if (&nodeQuery == &query) {
        node.handedOver = true;
        return true;
    }
    const std::vector<XPathQuery>& children = nodeQuery.getChildren();
    for (std::size_t i = 0; i < children.size() && i < node.children.size(); ++i)
        if (markHandedOver(node.children[i], children[i], query))
            return true;
    return false;
}

void XmlReaderHandler::setParents(QueryNode& node) {
    for (QueryNode& child : node.children) {
        child.parent = &node;
        setParents(child);
    }
}

// Limits the position to the buffer length, so that ranges built from it cannot reach past the
// end.
uint64_t XmlReaderHandler::srcOffset() const {
    const uint64_t offset = state.srcOffset();
    return std::min<uint64_t>(offset, length);
}

void XmlReaderHandler::startElement(const XMLCh* const uri, const XMLCh* const localname,
                                    const XMLCh* const qname, const xercesc::Attributes& attrs) {
    // The open elements, counting those passed over below the element where skipping began.
    const std::size_t depth = state.openElements.size() + std::max<std::size_t>(skipDepth, 1);
    // An element at depth 256 is accepted, one at depth 257 refused. The test comes before the
    // skip test, so the limit also holds inside subtrees that are passed over.
    if (depth > kMaxElementDepth)
        refuse(kElementDepthMessage);
    // Comes before the skip test, because a running capture needs the elements in which no query
    // can match as well.
    if (captureDepth > 0)
        captureStart(uri, localname, qname, attrs);
    if (skipDepth > 0) {
        ++skipDepth;
        return;
    }
    const std::string name = toUtf8String(localname, state.utf8Transcoder);
    if (state.siblingCounters.empty())
        state.siblingCounters.emplace_back();
    // The last counter map belongs to the parent, so the second b below the same parent becomes
    // b[2]. The map pushed afterwards counts this element's own children.
    const int64_t position = ++state.siblingCounters.back()[name];
    pushXPathStep(state.currentPath, name, position, XPathStepKind::Element);
    state.siblingCounters.emplace_back();
    const uint64_t contentStart = srcOffset();
    state.openElements.push_back({contentStart, std::min<uint64_t>(tokenStart, length)});

    if (!stopSteps.empty() && matchesXPath(stopSteps, state.currentPath)) {
        stopped = true;
        // endElement takes one scope off, so the ways out after the path was extended push one
        // too.
        state.namespaceScopes.emplace_back();
        return;
    }
    // startPrefixMapping has put this element's declarations into the last scope, and an attribute
    // match copies that scope. Pushing the scope for the children first would make it record an
    // empty one.
    if (!examineAttributes(attrs, contentStart))
        return;
    state.namespaceScopes.emplace_back();
    copyStartTag();
    // Nothing below can match, so the descendants are merely counted until this element ends.
    if (skipAllowed && !canMatchBelow())
        skipDepth = 1;
    // Captures do not nest. The target receives the content of this element, not the element
    // itself, and captureDepth 1 means directly inside it. captureExact stays true until something
    // shows that the forwarded events may differ from those of the content read on its own.
    if (capture && captureDepth == 0) {
        captureTarget = capture->begin(state.currentPath);
        if (captureTarget) {
            captureDepth = 1;
            captureExact = true;
            captureRootSeen = false;
            captureContentStart = contentStart;
            captureRootEnd = 0;
            pendingPrefixes.clear();
            declaredPrefixes.clear();
            prefixMarks.clear();
            captureWrapper = capture->wrapper();
            if (captureWrapper) {
                try {
                    captureTarget->startElement(kNoNamespace, captureWrapper, captureWrapper, NoAttributes());
                } catch (...) {
                    // A failing target must not end the read; the failure is reported through the
                    // flag given to capture->end.
                    captureExact = false;
                }
            }
        }
    }
}

void XmlReaderHandler::captureStart(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname,
                                    const xercesc::Attributes& attrs) {
    // Without a wrapper the content has to be a document of its own: a single root element, with
    // nothing but white space, comments and processing instructions in front of it.
    if (captureDepth == 1 && !captureWrapper) {
        const uint64_t start = std::min<uint64_t>(tokenStart, length);
        if (captureRootSeen || !onlyMisc(captureContentStart, start))
            captureExact = false;
        captureRootSeen = true;
    }
    // The mark is the number of prefixes known outside this element, to which captureEnd cuts the
    // list back. This goes on even when captureExact is false, so that marks and depth stay paired
    // with the end events.
    prefixMarks.push_back(declaredPrefixes.size());
    for (std::u16string& prefix : pendingPrefixes)
        declaredPrefixes.push_back(std::move(prefix));
    pendingPrefixes.clear();
    // A qualified name that is the local name itself has no prefix (local names hold no colon).
    if (qname != localname && !prefixDeclaredInside(qname))
        captureExact = false;
    const XMLSize_t attributeCount = attrs.getLength();
    for (XMLSize_t i = 0; i < attributeCount; ++i) {
        // A prefix declared outside the captured content could not be resolved if that content
        // were read alone.
        const XMLCh* name = attrs.getQName(i);
        if (!isNamespaceDeclaration(name) && !prefixDeclaredInside(name))
            captureExact = false;
    }
    if (captureExact) {
        try {
            if (attributeCount == 0) {
                captureTarget->startElement(uri, localname, qname, attrs);
            } else {
                // The target gets the attributes without namespace declarations; the filter is
                // built only if there are attributes at all.
                const PlainAttributes plain(attrs);
                captureTarget->startElement(uri, localname, qname, plain);
            }
        } catch (...) {
            captureExact = false;
        }
    }
    ++captureDepth;
}

void XmlReaderHandler::captureEnd(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname) {
    // Above 1 the ending element lies inside the content; at 1 it is the captured element itself
    // and the capture is finished. For content a with a child b the depth runs 1, 2, 3, 2, 1
    // before that last call.
    if (captureDepth > 1) {
        if (captureExact) {
            try {
                captureTarget->endElement(uri, localname, qname);
            } catch (...) {
                captureExact = false;
            }
        }
        if (!prefixMarks.empty()) {
            declaredPrefixes.resize(prefixMarks.back());
            prefixMarks.pop_back();
        }
        // Back at 1, an outermost element of the content has ended. The bytes from here to the
        // captured element's end tag are checked when the capture finishes.
        if (--captureDepth == 1)
            captureRootEnd = srcOffset();
        return;
    }
    const uint64_t end = std::min<uint64_t>(tokenStart, length);
    if (captureWrapper) {
        // The content read alone must not be empty.
        if (end <= captureContentStart)
            captureExact = false;
        if (captureExact) {
            try {
                captureTarget->endElement(kNoNamespace, captureWrapper, captureWrapper);
            } catch (...) {
                captureExact = false;
            }
        }
    } else if (!captureRootSeen || !onlyMisc(captureRootEnd, end)) {
        captureExact = false;
    }
    // The capture is closed here before capture->end is called, so the handler is already out of
    // it if that call throws.
    captureDepth = 0;
    captureWrapper = nullptr;
    captureTarget = nullptr;
    capture->end(captureExact);
}

// True means that the name resolves without declarations from outside the content. Names without a
// colon and the predefined prefix xml need none; for "p:x" the prefix p has to be among those of
// the open captured elements.
bool XmlReaderHandler::prefixDeclaredInside(const XMLCh* qname) const {
    if (!qname)
        return true;
    std::size_t colon = 0;
    while (qname[colon] != 0 && qname[colon] != u':')
        ++colon;
    if (qname[colon] == 0)
        return true;
    const std::u16string_view prefix(reinterpret_cast<const char16_t*>(qname), colon);
    if (prefix == u"xml")
        return true;
    for (const std::u16string& p : declaredPrefixes)
        if (p == prefix)
            return true;
    return false;
}

bool XmlReaderHandler::onlyMisc(uint64_t from, uint64_t to) const {
    // An empty or reversed range gives an empty text, which counts as acceptable.
    const std::string_view text(buffer + from, from < to ? to - from : 0);
    std::size_t i = 0;
    while (i < text.size()) {
        if (isXmlSpace(text[i])) {
            ++i;
        } else if (text.compare(i, 4, "<!--") == 0) {
            const std::size_t close = text.find("-->", i + 4);
            if (close == std::string_view::npos)
                return false;
            i = close + 3;
        } else if (text.compare(i, 2, "<?") == 0) {
            const std::string_view target = text.substr(i + 2, 3);
            // Setting bit 0x20 ignores case, so a target beginning with xml in any spelling is
            // rejected. An XML declaration is not allowed in the middle of a document.
            if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' &&
                (target[2] | 0x20) == 'l')
                return false;
            const std::size_t close = text.find("?>", i + 2);
            if (close == std::string_view::npos)
                return false;
            i = close + 2;
        } else {
            return false;
        }
    }
    return true;
}

void XmlReaderHandler::characters(const XMLCh* const chars, const XMLSize_t count) {
    // Inside a wrapper also the text around the content's elements is content.
    if ((captureDepth > 1 || (captureDepth == 1 && captureWrapper)) && captureExact) {
        // Without a wrapper, text directly inside the captured element is not forwarded; onlyMisc
        // judges those bytes instead.
        try {
            captureTarget->characters(chars, count);
        } catch (...) {
            captureExact = false;
        }
    }
}

void XmlReaderHandler::endDocument() {
    // Takes the position without the limit of srcOffset. If it lies before the end of the buffer,
    // the parser stopped early and the byte there is named in the message.
    const uint64_t end = state.srcOffset();
    if (end >= length)
        return;
    static const char digits[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(buffer[end]);
    refuse(std::string("Nach dem Wurzelelement folgen unzulaessige Daten (Byte 0x") + digits[byte >> 4] +
           digits[byte & 0xF] +
           "); zulaessig sind dort nur Leerraum, Kommentare und Verarbeitungsanweisungen");
}

void XmlReaderHandler::warning(const xercesc::SAXParseException&) {
    // The read goes on after a warning or a recoverable error, but the capture can no longer be
    // vouched for.
    if (captureDepth > 0)
        captureExact = false;
}

void XmlReaderHandler::error(const xercesc::SAXParseException&) {
    if (captureDepth > 0)
        captureExact = false;
}

bool XmlReaderHandler::canMatchBelow() const { return canMatchBelow(rootNode, state.currentPath); }

// Tells whether an element below the path, or an attribute of its last element, could still match
// a query. It may say true too often, which costs time, but a wrong false would lose matches.
bool XmlReaderHandler::canMatchBelow(const QueryNode& node, const XPathStepList& path) {
    for (const QueryNode& c : node.children) {
        const bool descendant = std::any_of(c.steps.begin(), c.steps.end(), [](const XPathStep& s) {
            return s.kind == XPathStepKind::Descendant;
        });
        // A descendant step can match at any depth, so its query is not examined further.
        if (descendant)
            return true;
        if (c.steps.size() > path.size()) {
            // Compares as many leading steps as the path has. For the path /a/b, the query
            // /a/b/c/d gives the head /a/b and true, while /a/x/c gives false.
            const XPathStepList head(c.steps.begin(),
                                     c.steps.begin() + static_cast<std::ptrdiff_t>(path.size()));
            if (matchesXPath(head, path))
                return true;
        }
        if (canMatchBelow(c, path))
            return true;
    }
    return false;
}

// The raw scan stays inside the start tag: the k-th attribute the parser reports is the k-th
// quoted value there; a value not found inside the tag is not recorded.
bool XmlReaderHandler::examineAttributes(const xercesc::Attributes& attrs, uint64_t contentStart) {
    const XMLSize_t count = attrs.getLength();
    if (count == 0)
        return true;
    const uint64_t end = std::min<uint64_t>(contentStart, length);
    uint64_t pos = std::min<uint64_t>(tokenStart, length);
    // Moves to the opening bracket and then over the element name, so the loop below starts at the
    // first attribute. If there is no bracket before the content, nothing is recorded.
    while (pos < end && buffer[pos] != '<')
        ++pos;
    bool inTag = pos < end;
    if (inTag)
        ++pos;
    while (pos < end && !isXmlSpace(buffer[pos]) && buffer[pos] != '>')
        ++pos;

    for (XMLSize_t k = 0; k < count && inTag; ++k) {
        while (pos < end && isXmlSpace(buffer[pos]))
            ++pos;
        while (pos < end && !isXmlSpace(buffer[pos]) && buffer[pos] != '=')
            ++pos;
        while (pos < end && buffer[pos] != '"' && buffer[pos] != '\'')
            ++pos;
        if (pos >= end)
            break;
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside. With a tag that starts at offset 0 and reads a x="1", the value starts at 6 and
        // has length 1.
        const char quote = buffer[pos];
        const uint64_t valueStart = ++pos;
        while (pos < end && buffer[pos] != quote)
            ++pos;
        if (pos >= end)
            break;
        const uint64_t valueLength = pos - valueStart;
        ++pos;

        // The attribute is the last path step only while it is matched; both ways on from here
        // take it off again.
        pushXPathStep(state.currentPath, toUtf8String(attrs.getLocalName(k), state.utf8Transcoder), -1,
                      XPathStepKind::Attribute);
        // An attribute has no element range, so start and end are passed as 0 and that range stays
        // empty.
        const bool recorded = recordMatches(rootNode, valueStart, valueLength, 0, 0);
        if (recorded && earlyStop && allAnswered(rootNode)) {
            stopped = true;
            popXPathStep(state.currentPath);
            // startElement returns at once on false and does not push the scope itself.
            state.namespaceScopes.emplace_back();
            return false;
        }
        popXPathStep(state.currentPath);
    }
    return true;
}

void XmlReaderHandler::endElement(const XMLCh* const uri, const XMLCh* const localname,
                                  const XMLCh* const qname) {
    // Runs before the skip test for the same reason as in startElement, and before recordMatches,
    // so a capture of this element is finished when a match callback is called.
    if (captureDepth > 0)
        captureEnd(uri, localname, qname);
    // Above 1 the end belongs to an element that was merely counted. At 1 it is the element where
    // skipping began, which had a normal start and needs the full treatment below.
    if (skipDepth > 1) {
        --skipDepth;
        return;
    }
    skipDepth = 0;
    if (state.openElements.empty())
        return;
    const XmlReaderState::OpenElement top = state.openElements.back();
    const uint64_t tokenPos = std::min<uint64_t>(tokenStart, length);
    // For an empty-element tag the token starts before contentStart, and the content length is 0.
    const uint64_t contentLength = top.contentStart < tokenPos ? tokenPos - top.contentStart : 0;
    // Takes off the scope meant for the children, so that recordMatches copies the one with this
    // element's own declarations.
    if (!state.namespaceScopes.empty())
        state.namespaceScopes.pop_back();
    if (state.namespaceScopes.empty())
        state.namespaceScopes.emplace_back();
    const uint64_t end = std::max(srcOffset(), top.elementStart);
    // Recording and replacing both compare with the current path, so the element's step is removed
    // only after them.
    const bool recorded = recordMatches(rootNode, top.contentStart, contentLength, top.elementStart, end);
    if (recorded && earlyStop && allAnswered(rootNode))
        stopped = true;
    state.openElements.pop_back();
    replaceElementContent(qname);
    popXPathStep(state.currentPath);
    if (!state.siblingCounters.empty())
        state.siblingCounters.pop_back();
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) {
    // SAX reports prefixes before the element that declares them, so they wait here until
    // captureStart assigns them.
    if (captureDepth > 0)
        pendingPrefixes.emplace_back(view(prefix));
    if (state.namespaceScopes.empty())
        state.namespaceScopes.emplace_back();
    state.namespaceScopes.back()[toUtf8String(prefix, state.utf8Transcoder)] =
        toUtf8String(uri, state.utf8Transcoder);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh* const prefix) {
    if (state.namespaceScopes.empty())
        return;
    // Arrives after endElement has removed the children's scope, so the last scope is again the
    // one that startPrefixMapping wrote to.
    state.namespaceScopes.back().erase(toUtf8String(prefix, state.utf8Transcoder));
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& exc) {
    // Throwing a copy ends the parse and passes the parser's own error on to the caller.
    throw xercesc::SAXParseException(exc);
}

void XmlReaderHandler::setDocumentLocator(const xercesc::Locator* const loc) { locator = loc; }

void XmlReaderHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    refuseDoctype();
}

void XmlReaderHandler::refuseDoctype() {
    refuse("Eine DOCTYPE-Deklaration ist nicht zulaessig; DTDs und Entitaeten werden nicht verarbeitet");
}

xercesc::InputSource* XmlReaderHandler::resolveEntity(const XMLCh* const, const XMLCh* const systemId) {
    refuse("Externe Entitaet \"" + toUtf8String(systemId, state.utf8Transcoder) + "\" wird nicht geladen");
}

// Throws in every case, which is why resolveEntity needs no return statement. Without a locator
// the position is reported as 0, 0.
void XmlReaderHandler::refuse(const std::string& message) {
    const XmlChBuffer text = fromUtf8String(message, state.utf8Transcoder);
    const XMLFileLoc line = locator ? locator->getLineNumber() : 0;
    const XMLFileLoc column = locator ? locator->getColumnNumber() : 0;
    throw xercesc::SAXParseException(text.get(), nullptr, nullptr, line, column);
}

// Compares the current path with each child query and goes deeper only where that query selects an
// ancestor of the path. Returns whether anything was recorded, which tells the callers when
// allAnswered is worth asking.
bool XmlReaderHandler::recordMatches(QueryNode& node, uint64_t contentStart, uint64_t contentLength,
                                     uint64_t elementStart, uint64_t end) {
    bool recorded = false;
    for (QueryNode& c : node.children) {
        const XPathMatch r = compareXPath(c.steps, state.currentPath);
        if (r == XPathMatch::Full) {
            if (!c.result)
                linkResult(c);
            if (!c.result)
                continue;
            QueryResult& result = *c.result;
            // As an unsigned number -1 becomes the largest 64-bit value and sets no limit; a
            // maximum of 0 records nothing.
            if (static_cast<uint64_t>(result.contentRanges.size()) < static_cast<uint64_t>(c.maxMatches)) {
                result.namespaceDeclarations.push_back(state.namespaceScopes.back());
                result.contentRanges.push_back(
                    {buffer + contentStart, static_cast<std::size_t>(contentLength)});
                result.elementRanges.push_back(
                    {buffer + elementStart, static_cast<std::size_t>(end - elementStart)});
                if (!c.children.empty()) {
                    // Children end before their parent, so linkResult has often created this
                    // match's sub-results already. If no child matched, an empty set is added, so
                    // that a match without child answers does not take over those of the next one.
                    if (result.subResults.size() < result.contentRanges.size()) {
                        result.subResults.emplace_back(c.children.size());
                    }
                    // Unlinking makes the next match start a new set of sub-results. If the link
                    // stayed, linkResult would stop at this node and put the children of a second
                    // b among those of the first.
                    c.result = nullptr;
                }
                // The nodes below still point into the sub-results of the finished match. They are
                // cleared before the callback, after which that entry is removed.
                resetResults(c);
                recorded = true;
                if (c.handedOver && matchCallback) {
                    if (result.subResults.size() < result.contentRanges.size())
                        result.subResults.emplace_back();
                    // The callback gets the sub-results alone, and the match is then removed
                    // again. Matches thus do not pile up, and the count compared with maxMatches
                    // returns to what it was. The reference result remains usable although
                    // c.result may be null by now.
                    matchCallback(result.subResults.back());
                    result.namespaceDeclarations.pop_back();
                    result.contentRanges.pop_back();
                    result.elementRanges.pop_back();
                    result.subResults.pop_back();
                }
            }
        } else if (r == XPathMatch::Prefix) {
            // The path lies below an element this query selects, so one of its child queries may
            // end here.
            const bool below = recordMatches(c, contentStart, contentLength, elementStart, end);
            recorded = recorded || below;
        }
    }
    return recorded;
}

// Creates the missing results between the nearest linked ancestor and this node. It climbs through
// the parents first and then builds downwards, because each result lives inside the sub-results of
// the one above.
void XmlReaderHandler::linkResult(QueryNode& node) {
    std::vector<QueryNode*> chain;
    QueryNode* anchor = &node;
    while (anchor && !anchor->result) {
        chain.push_back(anchor);
        anchor = anchor->parent;
    }
    if (!anchor)
        return;
    QueryNode* parent = anchor;
    bool topmost = true;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        QueryNode* child = *it;
        QueryResult& pr = *parent->result;
        SharedText text;
        // A result lists the text of a child query once and shares it, however many matches have
        // answers for that child.
        for (const SharedText& t : pr.subQueryXPaths) {
            if (*t == child->xpath) {
                text = t;
                break;
            }
        }
        if (!text) {
            text = std::make_shared<const std::string>(child->xpath);
            pr.subQueryXPaths.push_back(text);
        }
        // Directly below the linked ancestor the latest set of sub-results is still being filled
        // and is used again. Further down the parent has just been linked for a new match and
        // needs a set of its own. So a second b extends the root's set but gets a fresh one for
        // its children.
        if (!topmost || pr.subResults.empty())
            pr.subResults.emplace_back(parent->children.size());
        std::vector<QueryResult>& entry = pr.subResults.back();
        // The position among the siblings is also the position in the set, as the set was made
        // with one entry for each child.
        const std::size_t index = static_cast<std::size_t>(child - parent->children.data());
        child->result = &entry[index];
        child->result->xpath = text;
        topmost = false;
        parent = child;
    }
}

void XmlReaderHandler::resetResults(QueryNode& node) {
    for (QueryNode& child : node.children) {
        child.result = nullptr;
        resetResults(child);
    }
}

// An unlinked node counts as unanswered. Nodes without steps stand for the document root and are
// not tested themselves, but their children are.
bool XmlReaderHandler::allAnswered(const QueryNode& node) {
    for (const QueryNode& c : node.children) {
        if (!c.steps.empty()) {
            if (!c.result)
                return false;
            if (static_cast<uint64_t>(c.result->contentRanges.size()) < static_cast<uint64_t>(c.maxMatches)) {
                return false;
            }
        }
        if (!allAnswered(c))
            return false;
    }
    return true;
}

// If the element is the target of a transformation, the source is copied up to the end of its
// start tag, so that replaceElementContent can continue from there. A second entry for the same
// element finds nothing left to copy.
void XmlReaderHandler::copyStartTag() {
    if (!output)
        return;
    for (const XPathStepList& steps : transformationSteps) {
        if (!matchesXPath(steps, state.currentPath))
            continue;
        const uint64_t end = srcOffset();
        if (end > state.copyPosition) {
            output->append(buffer + state.copyPosition, end - state.copyPosition);
            state.copyPosition = end;
        }
    }
}

void XmlReaderHandler::replaceElementContent(const XMLCh* qname) {
    if (!output || !transformations)
        return;
    const uint64_t tokenPos = std::min<uint64_t>(tokenStart, length);
    const std::vector<TransformationList::Entry>& entries = transformations->getEntries();
    for (std::size_t i = 0; i < transformationSteps.size() && i < entries.size(); ++i) {
        // Without a function the content stays where it is and is copied with a later piece of the
        // source.
        if (!entries[i].function || !matchesXPath(transformationSteps[i], state.currentPath))
            continue;
        const uint64_t copyPos = state.copyPosition;
        const std::string oldContent =
            copyPos < tokenPos ? std::string(buffer + copyPos, tokenPos - copyPos) : std::string();
        const std::string newContent = entries[i].function->transform(oldContent);
        TransformationRegion region;
        // The normal case has a separate end tag. For an element a with content old, copyPosition
        // is behind the start tag and tokenPos at the end tag; old is replaced, and the end tag
        // follows with the next copy.
        if (copyPos <= tokenPos) {
            region = {output->size(), newContent.size()};
            output->append(newContent);
            state.copyPosition = tokenPos;
        } else if (newContent.empty()) {
            // The element was written as an empty-element tag and stays so; the region is an empty
            // one behind it.
            region = {output->size(), 0};
        } else {
            // New content needs a start and an end tag, but the output already ends with the
            // empty-element tag. It is cut off at its slash and closed again, then content and end
            // tag are added. The search for the slash goes backwards from the last bracket, so
            // slashes in attribute values before it are not hit.
            const std::size_t gt = output->rfind('>');
            const std::size_t slash =
                gt == std::string::npos || gt == 0 ? std::string::npos : output->rfind('/', gt - 1);
            if (slash != std::string::npos)
                output->erase(slash);
            output->push_back('>');
            region = {output->size(), newContent.size()};
            output->append(newContent);
            output->append("</" + toUtf8String(qname, state.utf8Transcoder) + ">");
            // The source tag has been used up entirely, so copying goes on behind it.
            state.copyPosition = srcOffset();
        }
        // Regions are offsets in the output text, taken before the new content was appended.
        transformations->addRegion(i, region);
    }
}

void XmlReaderHandler::finishTransformation() {
    if (!output)
        return;
    // Copies what follows the last replacement, or the whole source if nothing was replaced.
    // Moving copyPosition to the end makes a second call add nothing.
    if (state.copyPosition < length) {
        output->append(buffer + state.copyPosition, length - state.copyPosition);
        state.copyPosition = length;
    }
}

}  // namespace nubo::util::xml
