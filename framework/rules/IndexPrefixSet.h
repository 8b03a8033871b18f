#pragma once

#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rules/RtInternalIdentifier.h"

namespace quarinrules_54_0 {

// Every prefix [lfd, index 1, ..., index k] of the recorded instances, so that iteration can skip
// combinations that lead to no stored instance. The index value -4 at a wildcard position stands for any
// index there. Beside each hash set of prefixes an ordered index (parent prefix -> sorted last elements)
// answers the next present value of a level in one lookup; it mirrors the hash sets exactly. Queries add
// wildcard entries lazily: one thread at a time.
class IndexPrefixSet {
public:
    void addIdentifier(const RtInternalIdentifier& identifier);
    bool contains(const std::vector<int>& prefix) const;
    bool containsWithWildcard(const std::vector<int>& prefix, int level);
    // The smallest v in [from, to] for which containsWithWildcard answers true when the last element of the
    // prefix is v; empty when there is none. The prefix's last element is ignored.
    std::optional<int> nextWithWildcard(const std::vector<int>& prefix, int level, int from, int to);

private:
    using PrefixSet = std::unordered_set<std::vector<int>, IndexVectorHash>;
    using SuccessorMap = std::unordered_map<std::vector<int>, std::set<int>, IndexVectorHash>;

    void insert(std::size_t entry, const std::vector<int>& prefix);
    // Applies the wildcard of a level to a copy of the prefix, building the wildcard entries on first use.
    std::vector<int> wildcardCopy(const std::vector<int>& prefix, int level);
    void buildWildcardPosition(std::size_t position);

    std::vector<PrefixSet> levels_;
    std::set<int> wildcardPositions_;
    std::vector<SuccessorMap> successors_;
    // The prefix added last: its leading part shared with the next identifier is present already.
    std::vector<int> last_;
};

}  // namespace quarinrules_54_0
