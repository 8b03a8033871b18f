/*
 * Records the identifiers of stored instances as prefixes and answers whether a prefix exists and
 * which value comes next at a level. addIdentifier feeds insert, which keeps levels_ and
 * successors_ in step; entry k holds the prefixes of k + 1 elements. The wildcard queries go
 * through wildcardCopy, which extends the set on the first use of a position, so they are not
 * const.
 */
#include "rules/IndexPrefixSet.h"

namespace quarinrules_54_0 {

void IndexPrefixSet::insert(std::size_t entry, const std::vector<int>& prefix) {
    if (levels_.size() <= entry) {
        levels_.resize(entry + 1);
        successors_.resize(entry + 1);
    }
    // Only a prefix new to the hash set touches the successor index. For [1, 2, 3] at entry 2 the
    // parent [1, 2] gains the successor 3. The prefix must not be empty.
    if (levels_[entry].insert(prefix).second) {
        std::vector<int> parent(prefix.begin(), prefix.end() - 1);
        successors_[entry][std::move(parent)].insert(prefix.back());
    }
}

void IndexPrefixSet::addIdentifier(const RtInternalIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    const std::size_t size = indices.size() + 1;
    // Prefixes only ever get added, so those shared with the last identifier need no lookup.
    std::size_t shared = 0;
    if (!last_.empty() && last_[0] == identifier.getLfd()) {
        shared = 1;
        // After [1, 2, 3] the identifier [1, 2, 5] shares two elements, so only its full prefix is
        // inserted.
        while (shared < size && shared < last_.size() && last_[shared] == indices[shared - 1]) {
            ++shared;
        }
    }
    last_.resize(size);
    last_[0] = identifier.getLfd();
    for (std::size_t k = 1; k < size; ++k) {
        last_[k] = indices[k - 1];
    }
    if (shared == size) {
        return;
    }
    std::vector<int> prefix(last_.begin(), last_.begin() + static_cast<std::ptrdiff_t>(shared));
    prefix.reserve(size);
    if (shared == 0) {
        prefix.push_back(identifier.getLfd());
        insert(0, prefix);
        shared = 1;
    }
    for (std::size_t k = shared; k < size; ++k) {
        prefix.push_back(indices[k - 1]);
        insert(k, prefix);
    }
}

bool IndexPrefixSet::contains(const std::vector<int>& prefix) const {
    if (prefix.empty() || levels_.size() < prefix.size()) {
        return false;
    }
    return levels_[prefix.size() - 1].count(prefix) != 0;
}

void IndexPrefixSet::buildWildcardPosition(std::size_t position) {
    if (!wildcardPositions_.insert(static_cast<int>(position)).second) {
        return;
    }
    for (std::size_t k = position; k < levels_.size(); ++k) {
        // Copies are gathered first because inserting into levels_[k] while walking it could
        // rehash the set and invalidate the iteration.
        std::vector<std::vector<int>> copies;
        copies.reserve(levels_[k].size());
        for (const std::vector<int>& prefix : levels_[k]) {
            std::vector<int> copy = prefix;
            copy[position] = INDEX_SEMANTIC;
            copies.push_back(std::move(copy));
        }
        for (const std::vector<int>& copy : copies) {
            insert(k, copy);
        }
    }
}

std::vector<int> IndexPrefixSet::wildcardCopy(const std::vector<int>& prefix, int level) {
    std::vector<int> copy = prefix;
    if (level < 0) {
        return copy;
    }
    std::size_t p = static_cast<std::size_t>(level) + 1;
    // The last element is never replaced: level 0 turns [1, 2, 3] into [1, -4, 3] but leaves [1,
    // 2] as it is.
    if (p + 1 < copy.size()) {
        copy[p] = INDEX_SEMANTIC;
    }
    buildWildcardPosition(p);
    return copy;
}

bool IndexPrefixSet::containsWithWildcard(const std::vector<int>& prefix, int level) {
    return contains(wildcardCopy(prefix, level));
}

std::optional<int> IndexPrefixSet::nextWithWildcard(const std::vector<int>& prefix, int level, int from,
                                                    int to) {
    if (prefix.empty() || from > to) {
        return std::nullopt;
    }
    std::vector<int> copy = wildcardCopy(prefix, level);
    std::size_t entry = copy.size() - 1;
    if (successors_.size() <= entry) {
        return std::nullopt;
    }
    copy.pop_back();
    auto found = successors_[entry].find(copy);
    if (found == successors_[entry].end()) {
        return std::nullopt;
    }
    // With successors {1, 4, 7} and the range 2 to 5 this finds 4; with the range 5 to 6 it finds
    // 7, which is too large.
    auto it = found->second.lower_bound(from);
    if (it == found->second.end() || *it > to) {
        return std::nullopt;
    }
    return *it;
}

}  // namespace quarinrules_54_0
