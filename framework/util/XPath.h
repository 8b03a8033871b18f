// The small XPath step language of the XML query reader: parsing texts into step lists and
// comparing query steps with the reader's current path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nubo::util::xml {

enum class XPathStepKind { Element = 0, Attribute = 1, Descendant = 2 };

struct XPathStep {
    std::string name;       // local name; empty for a descendant step
    int64_t position = -1;  // 1-based among same-named siblings, -1 for any
    XPathStepKind kind = XPathStepKind::Element;

    bool operator==(const XPathStep&) const = default;
};

using XPathStepList = std::vector<XPathStep>;

enum class XPathMatch {
    None = 0,
    Prefix = 1,  // the query selects a proper ancestor of the current node
    Full = 2,    // query and path end together
};

// "/" and the empty text give the empty list (the document root); a leading '/' is dropped,
// every empty segment between two slashes is a descendant step.
XPathStepList parseXPath(const std::string& xpath);

// One non-empty segment: "@name", "name[position]" or "name". A position that is not a number
// throws the conversion's boost::bad_lexical_cast.
XPathStep parseXPathStep(const std::string& segment);

// Cuts the next segment at the cursor; false when no segment is left.
bool nextXPathSegment(const std::string& xpath, std::size_t& cursor, std::string& segment);

XPathMatch compareXPath(const XPathStepList& query, const XPathStepList& path);
bool matchesXPath(const XPathStepList& query, const XPathStepList& path);
XPathMatch combineXPathMatch(XPathMatch a, XPathMatch b);

XPathStepList concatXPath(const XPathStepList& parent, const XPathStepList& child);
void pushXPathStep(XPathStepList& steps, const std::string& name, int64_t position, XPathStepKind kind);
void popXPathStep(XPathStepList& steps);

std::string xpathToString(const XPathStepList& steps);

}  // namespace nubo::util::xml
