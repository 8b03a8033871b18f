/*
 * Turns XPath texts into step lists and decides how a query relates to a path. parseXPath cuts the
 * text with nextXPathSegment and gives each non-empty segment to parseXPathStep. compareXPath
 * first tries the step-by-step compareLinear and walks a table of possible positions only when a
 * descendant step gets in the way. The push and pop functions let a caller keep one list as its
 * current path while it moves through a document.
 */
#include "util/XPath.h"

#include <algorithm>

#include "util/ValueConversion.h"

namespace nubo::util::xml {

namespace {

// A position counts only when both sides have one: b[2] matches a b without position, but not
// b[3]. The kind must agree as well, so an attribute id does not match an element id.
bool stepsMatch(const XPathStep& q, const XPathStep& p) {
    if (q.position != -1 && p.position != -1 && q.position != p.position)
        return false;
    return q.name == p.name && q.kind == p.kind;
}

// One step after the other; false when a descendant step comes before the shorter list ends
// (later ones cannot change the result).
bool compareLinear(const XPathStepList& q, const XPathStepList& p, XPathMatch& result) {
    const std::size_t n = std::min(q.size(), p.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (q[k].kind == XPathStepKind::Descendant || p[k].kind == XPathStepKind::Descendant)
            return false;
        if (!stepsMatch(q[k], p[k])) {
            result = XPathMatch::None;
            return true;
        }
    }
    if (q.size() == p.size()) {
        result = XPathMatch::Full;
    } else {
        // /a/b against /a/b/c is Prefix, as the query ends first; the other way round it is None.
        result = q.size() < p.size() ? XPathMatch::Prefix : XPathMatch::None;
    }
    return true;
}

}  // namespace

bool nextXPathSegment(const std::string& xpath, std::size_t& cursor, std::string& segment) {
    if (cursor >= xpath.size())
        return false;
    // The cursor moves behind the slash, so a trailing slash yields no further segment: "a/" gives
    // just "a".
    const std::size_t slash = xpath.find('/', cursor);
    if (slash == std::string::npos) {
        segment = xpath.substr(cursor);
        cursor = xpath.size();
    } else {
        segment = xpath.substr(cursor, slash - cursor);
        cursor = slash + 1;
    }
    return true;
}

XPathStep parseXPathStep(const std::string& segment) {
    XPathStep step;
    if (!segment.empty() && segment[0] == '@') {
        step.name = segment.substr(1);
        step.kind = XPathStepKind::Attribute;
        return step;
    }
    const std::size_t open = segment.find('[');
    const std::size_t close = open == std::string::npos ? std::string::npos : segment.find(']', open);
    // "b[2]" gives name b and position 2; without a closing bracket the whole segment becomes the
    // name.
    if (close != std::string::npos) {
        step.name = segment.substr(0, open);
        step.position = util::fromString<int>(segment.substr(open + 1, close - open - 1));
        return step;
    }
    step.name = segment;
    return step;
}

XPathStepList parseXPath(const std::string& xpath) {
    XPathStepList steps;
    if (xpath.empty() || xpath == "/")
        return steps;
    std::size_t cursor = 0;
    std::string segment;
    bool first = true;
    while (nextXPathSegment(xpath, cursor, segment)) {
        if (segment.empty()) {
            // Only the empty segment in front of a leading slash is dropped; later ones become
            // descendant steps.
            if (!(first && xpath[0] == '/'))
                steps.push_back({"", -1, XPathStepKind::Descendant});
        } else {
            steps.push_back(parseXPathStep(segment));
        }
        first = false;
    }
    return steps;
}

// Walks the path once, keeping the set of query positions that can stand at each path
// position; a descendant step may absorb any number of path steps, none included.
XPathMatch compareXPath(const XPathStepList& q, const XPathStepList& p) {
    XPathMatch linear = XPathMatch::None;
    if (compareLinear(q, p, linear))
        return linear;

    const std::size_t qn = q.size();
    const std::size_t pn = p.size();
    // cur[i] means that the first i query steps can cover the first j path steps; next holds the
    // same for j + 1. The extra entry stands for a query that is used up.
    std::vector<char> cur(qn + 1, 0);
    std::vector<char> next(qn + 1, 0);
    cur[0] = 1;
    bool prefix = false;
    for (std::size_t j = 0; j <= pn; ++j) {
        bool anyNext = false;
        for (std::size_t i = 0; i <= qn; ++i) {
            if (!cur[i])
                continue;
            if (j == pn) {
                if (i == qn)
                    return XPathMatch::Full;
                continue;
            }
            if (i == qn) {
                // The query ended with path steps left over. The walk goes on, because another way
                // of matching may still reach Full.
                prefix = true;
                continue;
            }
            if (q[i].kind == XPathStepKind::Descendant || p[j].kind == XPathStepKind::Descendant) {
                // The descendant step may take this path step and stay open, take it and end, or
                // take none. The last case is marked in cur itself, which works because i rises
                // and i + 1 is still visited in this pass. With a descendant step and b against
                // /a/b, entry 1 is open when b comes, b sets entry 2, and the result is Full.
                next[i] = 1;
                next[i + 1] = 1;
                cur[i + 1] = 1;
                anyNext = true;
            } else if (stepsMatch(q[i], p[j])) {
                next[i + 1] = 1;
                anyNext = true;
            }
        }
        if (j == pn || !anyNext)
            break;
        cur.swap(next);
        // After the swap next holds the old row, whose marks would otherwise count for the
        // following path step.
        std::fill(next.begin(), next.end(), 0);
    }
    return prefix ? XPathMatch::Prefix : XPathMatch::None;
}

bool matchesXPath(const XPathStepList& query, const XPathStepList& path) {
    return compareXPath(query, path) == XPathMatch::Full;
}

XPathMatch combineXPathMatch(XPathMatch a, XPathMatch b) {
    if (a == XPathMatch::Full || b == XPathMatch::Full)
        return XPathMatch::Full;
    if (a == XPathMatch::Prefix || b == XPathMatch::Prefix)
        return XPathMatch::Prefix;
    return XPathMatch::None;
}

XPathStepList concatXPath(const XPathStepList& parent, const XPathStepList& child) {
    XPathStepList steps;
    steps.reserve(parent.size() + child.size());
    steps.insert(steps.end(), parent.begin(), parent.end());
    steps.insert(steps.end(), child.begin(), child.end());
    return steps;
}

void pushXPathStep(XPathStepList& steps, const std::string& name, int64_t position, XPathStepKind kind) {
    steps.push_back({name, position, kind});
}

void popXPathStep(XPathStepList& steps) {
    if (!steps.empty())
        steps.pop_back();
}

std::string xpathToString(const XPathStepList& steps) {
    std::string text;
    for (const XPathStep& s : steps) {
        switch (s.kind) {
            case XPathStepKind::Element:
                text += "/" + s.name;
                if (s.position != -1)
                    text += "[" + std::to_string(s.position) + "]";
                break;
            case XPathStepKind::Attribute:
                text += "/@" + s.name;
                break;
            case XPathStepKind::Descendant:
                text += "//";
                break;
        }
    }
    return text;
}

}  // namespace nubo::util::xml
