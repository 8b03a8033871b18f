#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "rules/runtime/RtInternalIdentifier.h"

namespace quarinrules_54_0 {

// Every prefix [lfd, index 1, ..., index k] of the recorded instances, so that iteration can skip
// combinations that lead to no stored instance. The index value -4 at a wildcard position stands for any
// index there. The prefixes form a tree whose nodes keep their next elements sorted, so the next present
// value of a level is one search away. Queries add wildcard entries lazily: one thread at a time.
class IndexPrefixSet {
public:
    void addIdentifier(const RtInternalIdentifier& identifier);
    // The same for the instance at lfd with indices[0, count).
    void add(int lfd, const int* indices, std::size_t count);
    bool contains(const std::vector<int>& prefix) const;
    bool containsWithWildcard(const std::vector<int>& prefix, int level);
    // The smallest v in [from, to] for which containsWithWildcard answers true when the last element of the
    // prefix is v; empty when there is none. The prefix's last element is ignored.
    std::optional<int> nextWithWildcard(const std::vector<int>& prefix, int level, int from, int to);

private:
    using NodeId = uint32_t;
    static constexpr NodeId ROOT = 0;
    static constexpr NodeId NONE = UINT32_MAX;
    // A present prefix that does not continue (yet): it has no node of its own.
    static constexpr NodeId LEAF = UINT32_MAX - 1;

    // One next element of a prefix and the node of the longer prefix (LEAF while nothing continues it).
    struct Entry {
        int value;
        NodeId child;
    };
    // The prefix a node stands for continues with the entries [begin, begin + size) of the pool, sorted by
    // value. A node's block holds the next power of two of its size; a full block moves to a larger one.
    struct Node {
        uint32_t begin = 0;
        uint32_t size = 0;
    };

    NodeId child(NodeId node, int value) const;
    // The position in the pool of the node's entry for the value, added as a LEAF when absent. position is
    // where the entry was found last among the node's entries and becomes where it is now. A later addition
    // to the same node may move the entry.
    uint32_t addEntry(NodeId node, int value, uint32_t& position);
    // The node of the entry at the pool position, made when the entry is a LEAF.
    NodeId nodeOf(uint32_t entry);
    // Room for one more entry of the node, which is full.
    void growBlock(Node& node);
    // The node of the first count elements of the prefix; NONE when that prefix is absent, LEAF when it is
    // present and does not continue.
    NodeId find(const std::vector<int>& prefix, std::size_t count) const;
    // Adds every prefix below source under target as well.
    void merge(NodeId target, NodeId source);
    // Applies the wildcard of a level to a copy of the prefix, building the wildcard entries on first use;
    // the copy is valid until the next call. Without a wildcard level, the prefix itself.
    const std::vector<int>& wildcardCopy(const std::vector<int>& prefix, int level);
    void buildWildcardPosition(std::size_t position);

    // The parent prefix nextWithWildcard asked for last (with one element more, so that an empty prefix is
    // told apart from none), its node and the position of its answer among the node's children: a walk asks
    // for the next values below one prefix in ascending order.
    void forgetLastParent() { lastParentPrefix_.clear(); }

    std::vector<Node> nodes_{Node()};
    std::vector<Entry> pool_;
    // Per power of two, the starts of blocks of that size that moved and can take another node's entries.
    std::vector<std::vector<uint32_t>> freeBlocks_;
    std::set<int> wildcardPositions_;
    std::vector<bool> wildcardBuilt_;
    std::vector<int> lastParentPrefix_;
    // The nodes of the last parent prefix's leading parts: [k] is the node of its first k elements.
    std::vector<NodeId> lastParentPath_;
    NodeId lastParent_ = NONE;
    std::size_t lastAnswer_ = 0;
    // The nodes of the identifier added last: its leading part shared with the next one is present already.
    std::vector<int> last_;
    std::vector<NodeId> lastNodes_;
    // Per depth the position among its siblings of the child taken last: instances mostly come in order.
    std::vector<uint32_t> lastPositions_;
    // The storage of wildcardCopy.
    std::vector<int> copy_;
};

}  // namespace quarinrules_54_0
