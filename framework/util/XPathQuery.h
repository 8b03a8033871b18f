// One node of the query tree that the XML query reader answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nubo::util::xml {

class XPathQuery {
public:
    // maxMatches -1 means unlimited (the limit is compared as unsigned).
    XPathQuery(std::string xpath, int64_t maxMatches);

    // The root "/" with maximum -1; the further forms add one child.
    static XPathQuery makeRoot();
    static XPathQuery makeRoot(const std::string& childXPath);
    static XPathQuery makeRoot(const XPathQuery& child);

    // Appends a copy; returns its index among the children, which addresses its answers.
    int addChild(const XPathQuery& child);

    const std::vector<XPathQuery>& getChildren() const { return children; }
    int64_t getMaxMatches() const { return maxMatches; }
    const std::string& getXPath() const { return xpath; }

private:
    std::vector<XPathQuery> children;
    std::string xpath;
    int64_t maxMatches;
};

}  // namespace nubo::util::xml
