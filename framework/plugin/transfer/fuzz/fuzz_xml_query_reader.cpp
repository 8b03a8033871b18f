// libFuzzer target of the XML query reader: reads arbitrary bytes with the transfer reader's query tree,
// with a tree of descendant and attribute queries over a continued reader state, and through the
// transformation pass, and checks that every range stays inside the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>
#include <xercesc/util/PlatformUtils.hpp>

#include "plugin/transfer/TransferQuery.h"
#include "util/TransformationList.h"
#include "util/XPathQuery.h"
#include "util/XmlResultSet.h"
#include "util/XmlTransformation.h"

using namespace nubo::util::xml;

namespace {

// Bounds of the current input, set at the start of each run before any result is checked.
const char* gBegin = nullptr;
const char* gEnd = nullptr;

// The order of the tests matters: once the start is known to lie at or before the end, the
// difference is not negative, and comparing the length with the remaining room avoids a sum that
// could overflow.
void checkRange(const SourceRange& r) {
    if (r.length == 0 && r.data == gBegin)
        return;
    if (r.data < gBegin || r.data > gEnd || r.length > static_cast<std::size_t>(gEnd - r.data))
        std::abort();
}

// For a UTF-8 document read without error: an element range is one element from '<' to '>' and
// holds its content range; an attribute's content stands between two equal quotes.
void checkMatch(const SourceRange& content, const SourceRange& element) {
    // An element length of zero marks an attribute match. The next test makes sure a byte exists
    // on both sides, since the quotes are read at content.data[-1] and just behind the content.
    if (element.length == 0) {
        if (content.data == gBegin || content.data + content.length >= gEnd)
            std::abort();
        const char quote = content.data[-1];
        if ((quote != '"' && quote != '\'') || content.data[content.length] != quote)
            std::abort();
        return;
    }
    if (element.data[0] != '<' || element.data[element.length - 1] != '>')
        std::abort();
    if (content.data < element.data || content.data + content.length > element.data + element.length)
        std::abort();
}

// Runs the accessors over a result set and recurses into its sub-results, down to depth 4. Strict
// adds checkMatch and is handed down unchanged.
void touch(const XmlResultSet& rs, int depth, bool strict = false) {
    if (depth > 4 || rs.getErrorCode() == 5)
        return;
    // The generic root has four children, so indices 4 and 5 also ask past its end.
    for (int i = 0; i < 6; ++i) {
        const std::vector<SourceRange> contents = rs.getMatchSources(i);
        for (const SourceRange& r : contents)
            checkRange(r);
        const char* data = nullptr;
        std::size_t length = 0;
        for (std::size_t n = 0; rs.getMatchElementSource(i, n, data, length); ++n) {
            checkRange({data, length});
            if (strict && n < contents.size())
                checkMatch(contents[n], {data, length});
        }
        // A ParseException is an accepted answer to broken content here. The calls after this
        // block stand outside the try, so an exception from them ends the run.
        try {
            rs.getValue(i);
            rs.getValues(i);
        } catch (const XmlResultSet::ParseException&) {
        }
        rs.getValue(i, false, true);
        rs.getNamespaceDeclarations(i);
        rs.getQueryXPath(i);
        for (const XmlResultSet& sub : rs.getSubResultSets(i))
            touch(sub, depth + 1, strict);
        touch(rs.getSubResults(i), depth + 1, strict);
    }
}

// Combines descendant steps, attribute steps, the position b[2] and a trailing "//", with child
// queries below both a descendant and a plain path.
XPathQuery genericQuery() {
    XPathQuery any("//a", -1);
    any.addChild(XPathQuery("@x", -1));
    any.addChild(XPathQuery("b[2]", 1));
    XPathQuery nested("r/a", 3);
    nested.addChild(XPathQuery("//@id", -1));
    XPathQuery root = XPathQuery::makeRoot();
    root.addChild(any);
    root.addChild(nested);
    root.addChild(XPathQuery("//@*", 2));
    root.addChild(XPathQuery("r//", -1));
    return root;
}

}  // namespace

// Xerces needs its platform initialised before the first parse; libFuzzer calls this once, ahead
// of the inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    const XPathQuery& transfer = nubo::jux2::transferQuery();
    static const XPathQuery generic = genericQuery();
    const char* xml = reinterpret_cast<const char*>(bytes);
    gBegin = xml;
    gEnd = xml + size;

    const XmlResultSet utf8(xml, size, transfer, "", nullptr, "UTF-8");
    // Strict only without an error, because the bracket and quote rules of checkMatch hold for a
    // completely read document.
    touch(utf8, 0, !utf8.hasError());

    // One state holder serves all three calls, so the later ones start from what the earlier ones
    // left in it.
    XmlReaderStateHolder state = createReaderState();
    for (int call = 0; call < 3; ++call)
        touch(XmlResultSet(xml, size, generic, "//s", &state, ""), 0);

    TransformationList list;
    list.addTransformation("r/a", "<new/>");
    list.addTransformation("//b", "");
    std::string output;
    const XmlResultSet rs(xml, size, XPathQuery::makeRoot("r/a/@x"), "", nullptr, "", &list, &output);
    touch(rs, 0);
    if (!rs.hasError()) {
        // One index for each of the two transformations added above. Testing the position first
        // keeps the subtraction from wrapping: in an output of 12 bytes, position 10 with length 5
        // fails, as 5 exceeds 2.
        for (std::size_t e = 0; e < 2; ++e) {
            for (const TransformationRegion& r : list.getRegions(e)) {
                if (r.position > output.size() || r.length > output.size() - r.position)
                    std::abort();
            }
        }
    }
    try {
        transformXml(xml, size, "Quarin/DatenTeil", "x");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
