/*
 * Builds the query tree by value: addChild stores a copy with its whole subtree, so later changes
 * to the original do not reach the tree.
 */
#include "util/XPathQuery.h"

#include <utility>

namespace nubo::util::xml {

XPathQuery::XPathQuery(std::string xpath, int64_t maxMatches)
    : xpath(std::move(xpath)), maxMatches(maxMatches) {}

XPathQuery XPathQuery::makeRoot() { return XPathQuery("/", -1); }

XPathQuery XPathQuery::makeRoot(const std::string& childXPath) {
    XPathQuery root = makeRoot();
    root.addChild(XPathQuery(childXPath, -1));
    return root;
}

XPathQuery XPathQuery::makeRoot(const XPathQuery& child) {
    XPathQuery root = makeRoot();
    root.addChild(child);
    return root;
}

// Adding a child may move the earlier ones in memory and so end references to them.
int XPathQuery::addChild(const XPathQuery& child) {
    children.push_back(child);
    return static_cast<int>(children.size()) - 1;
}

}  // namespace nubo::util::xml
