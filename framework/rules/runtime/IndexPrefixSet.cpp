#include "rules/runtime/IndexPrefixSet.h"

#include <algorithm>

namespace quarinrules_54_0 {

namespace {
bool valueLess(const std::pair<int, uint32_t>& entry, int value) { return entry.first < value; }
}  // namespace

IndexPrefixSet::NodeId IndexPrefixSet::child(NodeId node, int value) const {
    const auto& children = nodes_[node].children;
    auto it = std::lower_bound(children.begin(), children.end(), value, valueLess);
    return it != children.end() && it->first == value ? it->second : NONE;
}

IndexPrefixSet::NodeId IndexPrefixSet::addChild(NodeId node, int value) {
    uint32_t position = 0;
    return addChild(node, value, position);
}

IndexPrefixSet::NodeId IndexPrefixSet::addChild(NodeId node, int value, uint32_t& position) {
    auto& children = nodes_[node].children;
    // Values mostly arrive in ascending order: try the child after the last one, then the end.
    if (position < children.size() && children[position].first == value) {
        return children[position].second;
    }
    if (position + 1 < children.size() && children[position + 1].first == value) {
        return children[++position].second;
    }
    const auto id = static_cast<NodeId>(nodes_.size());
    if (children.empty() || children.back().first < value) {
        position = static_cast<uint32_t>(children.size());
        children.emplace_back(value, id);
        nodes_.emplace_back();
        return id;
    }
    auto it = std::lower_bound(children.begin(), children.end(), value, valueLess);
    position = static_cast<uint32_t>(it - children.begin());
    if (it != children.end() && it->first == value) {
        return it->second;
    }
    children.emplace(it, value, id);
    nodes_.emplace_back();
    return id;
}

void IndexPrefixSet::addIdentifier(const RtInternalIdentifier& identifier) {
    forgetLastParent();
    const std::vector<int>& indices = identifier.getIndices();
    add(identifier.getLfd(), indices.data(), indices.size());
}

void IndexPrefixSet::add(int lfd, const int* indices, std::size_t count) {
    const std::size_t size = count + 1;
    // Prefixes only ever get added, so those shared with the last identifier need no lookup.
    std::size_t shared = 0;
    if (!last_.empty() && last_[0] == lfd) {
        shared = 1;
        while (shared < size && shared < last_.size() && last_[shared] == indices[shared - 1]) {
            ++shared;
        }
    }
    last_.resize(size);
    lastNodes_.resize(size + 1);
    if (lastPositions_.size() < size) {
        lastPositions_.resize(size, 0);
    }
    lastNodes_[0] = ROOT;
    NodeId node = lastNodes_[shared];
    for (std::size_t k = shared; k < size; ++k) {
        const int value = k == 0 ? lfd : indices[k - 1];
        last_[k] = value;
        node = addChild(node, value, lastPositions_[k]);
        lastNodes_[k + 1] = node;
    }
}

IndexPrefixSet::NodeId IndexPrefixSet::find(const std::vector<int>& prefix, std::size_t count) const {
    NodeId node = ROOT;
    for (std::size_t k = 0; k < count && node != NONE; ++k) {
        node = child(node, prefix[k]);
    }
    return node;
}

bool IndexPrefixSet::contains(const std::vector<int>& prefix) const {
    return !prefix.empty() && find(prefix, prefix.size()) != NONE;
}

void IndexPrefixSet::merge(NodeId target, NodeId source) {
    // Index loop: adding children may grow the source's list when the source lies below the target.
    for (std::size_t i = 0; i < nodes_[source].children.size(); ++i) {
        const auto [value, from] = nodes_[source].children[i];
        const NodeId to = addChild(target, value);
        if (to != from) {
            merge(to, from);
        }
    }
}

void IndexPrefixSet::buildWildcardPosition(std::size_t position) {
    if (position < wildcardBuilt_.size() && wildcardBuilt_[position]) {
        return;
    }
    if (!wildcardPositions_.insert(static_cast<int>(position)).second) {
        return;
    }
    if (position >= wildcardBuilt_.size()) {
        wildcardBuilt_.resize(position + 1, false);
    }
    wildcardBuilt_[position] = true;
    // New children move the answers of the last parent.
    forgetLastParent();
    // Every node at the depth of the position gets a wildcard child holding what all its children hold.
    std::vector<NodeId> level{ROOT};
    for (std::size_t depth = 0; depth < position && !level.empty(); ++depth) {
        std::vector<NodeId> next;
        for (NodeId node : level) {
            for (const auto& entry : nodes_[node].children) {
                next.push_back(entry.second);
            }
        }
        level = std::move(next);
    }
    for (NodeId node : level) {
        if (nodes_[node].children.empty()) {
            continue;
        }
        const NodeId wildcard = addChild(node, INDEX_SEMANTIC);
        std::vector<NodeId> sources;
        for (const auto& entry : nodes_[node].children) {
            if (entry.second != wildcard) {
                sources.push_back(entry.second);
            }
        }
        for (NodeId source : sources) {
            merge(wildcard, source);
        }
    }
}

const std::vector<int>& IndexPrefixSet::wildcardCopy(const std::vector<int>& prefix, int level) {
    if (level < 0) {
        return prefix;
    }
    std::vector<int>& copy = copy_;
    copy.assign(prefix.begin(), prefix.end());
    std::size_t p = static_cast<std::size_t>(level) + 1;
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
    const std::vector<int>& copy = wildcardCopy(prefix, level);
    const std::size_t parentLength = copy.size() - 1;
    const bool sameParent = lastParentPrefix_.size() == parentLength + 1 &&
                            std::equal(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(parentLength),
                                       lastParentPrefix_.begin());
    if (!sameParent) {
        lastParent_ = find(copy, parentLength);
        lastParentPrefix_.assign(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(parentLength));
        lastParentPrefix_.push_back(0);
        lastAnswer_ = 0;
    }
    const NodeId parent = lastParent_;
    if (parent == NONE) {
        return std::nullopt;
    }
    const auto& children = nodes_[parent].children;
    auto it = children.end();
    if (lastAnswer_ < children.size() && children[lastAnswer_].first < from &&
        (lastAnswer_ + 1 == children.size() || children[lastAnswer_ + 1].first >= from)) {
        // The value after the last answer.
        it = children.begin() + static_cast<std::ptrdiff_t>(lastAnswer_) + 1;
    } else {
        it = std::lower_bound(children.begin(), children.end(), from, valueLess);
    }
    if (it == children.end() || it->first > to) {
        return std::nullopt;
    }
    lastAnswer_ = static_cast<std::size_t>(it - children.begin());
    return it->first;
}

}  // namespace quarinrules_54_0
