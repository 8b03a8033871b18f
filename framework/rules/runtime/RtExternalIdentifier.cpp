/*
 * Builds an external identifier from a path, indices and lfd, and compares two of them by exactly
 * these three parts, so equality and ordering agree and sets such as the data store's faulty
 * identifiers drop duplicates.
 */
#include "rules/runtime/RtExternalIdentifier.h"

#include <algorithm>

namespace quarinrules_54_0 {

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : lfd_(other.getLfdNr()), indices_(other.getIndizes()), path_(other.getPfadName()) {}

RtExternalIdentifier::RtExternalIdentifier(std::string path, std::vector<int> indices, int lfd)
    : lfd_(lfd), indices_(std::move(indices)), path_(std::move(path)) {}

// Always stores two indices, even when one is zero, so {3, 0} never equals an identifier holding
// only {3}.
RtExternalIdentifier::RtExternalIdentifier(std::string path, int firstIndex, int secondIndex, int lfd)
    : lfd_(lfd), indices_{firstIndex, secondIndex}, path_(std::move(path)) {}

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const {
    return lfd_ == other.lfd_ && path_ == other.path_ && indices_ == other.indices_;
}

bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const {
    // std::string compares its bytes as unsigned char.
    int c = path_.compare(other.path_);
    if (c != 0) {
        return c < 0;
    }
    // The lfd outranks the indices: under one path, lfd 1 with {9} sorts before lfd 2 with {1}.
    if (lfd_ != other.lfd_) {
        return lfd_ < other.lfd_;
    }
    // A prefix sorts first: {1} before {1, 2}.
    return std::lexicographical_compare(indices_.begin(), indices_.end(), other.indices_.begin(),
                                        other.indices_.end());
}

}  // namespace quarinrules_54_0
