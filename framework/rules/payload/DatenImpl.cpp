/*
 * Stores value texts under identifiers and renders an identifier as index path text. Reading and
 * adding both convert the caller's identifier to RtExternalIdentifier, so any IIdentifier
 * implementation can address an entry.
 */
#include "rules/payload/DatenImpl.h"

#include <string>
#include <vector>

namespace quarinrules_54_0 {

namespace {
// The result has at least one segment, even for an empty path, so front() and back() are valid in
// formatIndexPfad.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            segments.push_back(path.substr(start));
            return segments;
        }
        segments.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
}
}  // namespace

// Path "GW1/Lage/Str" with indices 1, 2, 3 and number 4 gives "/[4]/GW1[1]/Lage[2]/Str[3]"; the
// number -2 leaves the first brackets empty.
std::string formatIndexPfad(const IIdentifier& identifier) {
    const std::vector<std::string> segments = splitPath(identifier.getPfadName());
    const std::vector<int>& indices = identifier.getIndizes();
    std::string out = "/[";
    if (identifier.getLfdNr() != -2) {
        out += std::to_string(identifier.getLfdNr());
    }
    out += "]/";
    out += segments.front();
    out += '[';
    if (!indices.empty()) {
        out += std::to_string(indices.front());
    }
    out += ']';
    if (segments.size() == 1) {
        return out;
    }
    out += '/';
    // Middle segments get an index only if the counts agree, which also keeps indices[i] in
    // bounds. Indices 1, 3 for three segments give "GW1[1]/Lage[]/Str[3]".
    const bool complete = indices.size() == segments.size();
    for (std::size_t i = 1; i + 1 < segments.size(); ++i) {
        out += segments[i];
        out += '[';
        if (complete) {
            out += std::to_string(indices[i]);
        }
        out += "]/";
    }
    out += segments.back();
    out += '[';
    if (!indices.empty()) {
        out += std::to_string(indices.back());
    }
    out += ']';
    return out;
}

std::string DatenImpl::getWert(const IIdentifier& identifier) const {
    auto it = werte_.find(RtExternalIdentifier(identifier));
    // A missing entry and a stored empty text look the same to the caller.
    return it == werte_.end() ? std::string() : it->second;
}

std::string DatenImpl::getIndexPfad(const IIdentifier& identifier) const {
    return formatIndexPfad(identifier);
}

IDatenIterator* DatenImpl::iterator() const {
    // The caller has to delete the iterator.
    return new DatenIteratorImpl(werte_.begin(), werte_.end(), this);
}

void DatenImpl::addWert(const IIdentifier& identifier, std::string value) {
    werte_.emplace(RtExternalIdentifier(identifier), std::move(value));
}

}  // namespace quarinrules_54_0
