/*
 * Stores int sequences, a running number followed by an identifier's indices, as a prefix tree,
 * and answers whether a prefix occurs and which value follows within a range. Nodes refer by
 * position to sorted blocks of entries in pool_, so node numbers stay valid while blocks move. An
 * entry whose child is LEAF is present with nothing below it, while NONE means absent. Adding and
 * querying each resume from the path of their previous call. Wildcard entries are built once per
 * position, at the first query that needs them, so identifiers must be added before that to be
 * merged in.
 */
#include "rules/runtime/IndexPrefixSet.h"

#include <algorithm>

namespace quarinrules_54_0 {

namespace {
struct ValueLess {
    template <typename E>
    bool operator()(const E& entry, int value) const {
        return entry.value < value;
    }
};

// The block size of a node with size entries: the next power of two (0 for none).
uint32_t blockSize(uint32_t size) {
    uint32_t block = 1;
    while (block < size) {
        block <<= 1;
    }
    return size == 0 ? 0 : block;
}

// Exact for powers of two, such as 3 for 8; the result picks the free list that holds blocks of
// that size.
std::size_t log2Of(uint32_t block) {
    std::size_t log = 0;
    while ((block >> log) > 1) {
        ++log;
    }
    return log;
}
}  // namespace

// LEAF is a marker and not a position in nodes_, so it is caught before the lookup. Callers must
// catch NONE themselves.
IndexPrefixSet::NodeId IndexPrefixSet::child(NodeId node, int value) const {
    if (node == LEAF) {
        return NONE;
    }
    const Node& n = nodes_[node];
    const Entry* begin = pool_.data() + n.begin;
    const Entry* end = begin + n.size;
    const Entry* it = std::lower_bound(begin, end, value, ValueLess());
    return it != end && it->value == value ? it->child : NONE;
}

// Doubles a full block, or gives an empty node a block of 1. Capacity is not stored but recomputed
// from size, so the caller must raise size right afterwards: a node with 4 entries gets 8 slots,
// and blockSize answers 8 only once size is 5.
void IndexPrefixSet::growBlock(Node& node) {
    const uint32_t block = blockSize(node.size);
    const uint32_t larger = block == 0 ? 1 : block * 2;
    if (block != 0 && node.begin + block == pool_.size()) {
        // The last block grows in place.
        pool_.resize(node.begin + larger);
        return;
    }
    const std::size_t log = log2Of(larger);
    uint32_t begin = 0;
    if (log < freeBlocks_.size() && !freeBlocks_[log].empty()) {
        begin = freeBlocks_[log].back();
        freeBlocks_[log].pop_back();
    } else {
        begin = static_cast<uint32_t>(pool_.size());
        pool_.resize(pool_.size() + larger);
    }
    std::copy(pool_.begin() + node.begin, pool_.begin() + node.begin + node.size, pool_.begin() + begin);
    if (block != 0) {
        const std::size_t freed = log2Of(block);
        if (freeBlocks_.size() <= freed) {
            freeBlocks_.resize(freed + 1);
        }
        // A node that later grows to this size takes the block over instead of lengthening the
        // pool.
        freeBlocks_[freed].push_back(node.begin);
    }
    node.begin = begin;
}

// Finds or inserts the value and returns its place in pool_, which holds only until a later
// insertion shifts or moves the block. position is a hint on entry and the place within the node
// on return. The hint is checked against the value, so one left over from another node only costs
// a search.
uint32_t IndexPrefixSet::addEntry(NodeId node, int value, uint32_t& position) {
    Node& n = nodes_[node];
    // Values mostly arrive in ascending order: try the entry after the last one, then the end.
    if (position < n.size && pool_[n.begin + position].value == value) {
        return n.begin + position;
    }
    if (position + 1 < n.size && pool_[n.begin + position + 1].value == value) {
        return n.begin + ++position;
    }
    uint32_t at = n.size;
    if (n.size != 0 && pool_[n.begin + n.size - 1].value >= value) {
        const Entry* begin = pool_.data() + n.begin;
        at = static_cast<uint32_t>(std::lower_bound(begin, begin + n.size, value, ValueLess()) - begin);
        if (pool_[n.begin + at].value == value) {
            position = at;
            return n.begin + at;
        }
    }
    if (n.size == blockSize(n.size)) {
        growBlock(n);
    }
    // Taken after growBlock, because resizing the pool may invalidate iterators. Inserting 3 into
    // 1, 2, 4 gives at = 2, and the 4 moves up one slot.
    const auto first = pool_.begin() + n.begin;
    std::copy_backward(first + at, first + n.size, first + n.size + 1);
    pool_[n.begin + at] = Entry{value, LEAF};
    ++n.size;
    position = at;
    return n.begin + at;
}

// Appending may move nodes_, so a Node reference obtained earlier must not be used after this
// call.
IndexPrefixSet::NodeId IndexPrefixSet::nodeOf(uint32_t entry) {
    if (pool_[entry].child == LEAF) {
        pool_[entry].child = static_cast<NodeId>(nodes_.size());
        nodes_.emplace_back();
    }
    return pool_[entry].child;
}

void IndexPrefixSet::addIdentifier(const RtInternalIdentifier& identifier) {
    // The remembered parent may be recorded as absent, and this identifier can make it present.
    forgetLastParent();
    const std::vector<int>& indices = identifier.getIndices();
    add(identifier.getLfd(), indices.data(), indices.size());
}

void IndexPrefixSet::add(int lfd, const int* indices, std::size_t count) {
    const std::size_t size = count + 1;
    // Prefixes only ever get added, so those shared with the last identifier need no lookup.
    std::size_t shared = 0;
    // After (7, 1, 2), adding (7, 1, 3) shares two values, so only the 3 is entered, under
    // lastNodes_[2]. An identifier that is itself a prefix of the last one adds nothing.
    if (!last_.empty() && last_[0] == lfd) {
        shared = 1;
        while (shared < size && shared < last_.size() && last_[shared] == indices[shared - 1]) {
            ++shared;
        }
    }
    // A shared prefix that did not continue gets its node from its parent's entry.
    if (shared > 0 && shared < size && lastNodes_[shared] == LEAF) {
        // After (7, 1), adding (7, 1, 4) shares two values but stops at LEAF. Going back to one
        // looks the 1 up again, so that nodeOf can create the node that takes the 4.
        --shared;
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
        const uint32_t entry = addEntry(node, value, lastPositions_[k]);
        // The final value gets no node of its own; it keeps one that a longer identifier has
        // already created.
        node = k + 1 < size ? nodeOf(entry) : pool_[entry].child;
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

// Ending on LEAF counts as found, whereas going on below it yields NONE. The empty prefix is
// refused here because find would answer ROOT for it.
bool IndexPrefixSet::contains(const std::vector<int>& prefix) const {
    return !prefix.empty() && find(prefix, prefix.size()) != NONE;
}

// Copies the source's subtree recursively instead of sharing its nodes; values present on both
// sides end up in one entry.
void IndexPrefixSet::merge(NodeId target, NodeId source) {
    // Index loop, reading the source afresh: adding entries may grow or move the source's block when the
    // source lies below the target.
    for (uint32_t i = 0; i < nodes_[source].size; ++i) {
        const Entry from = pool_[nodes_[source].begin + i];
        uint32_t position = 0;
        const uint32_t entry = addEntry(target, from.value, position);
        if (from.child == LEAF) {
            continue;
        }
        const NodeId to = nodeOf(entry);
        if (to != from.child) {
            merge(to, from.child);
        }
    }
}

// With (7, 1, 5) and (7, 2, 6), building position 1 gives the node below 7 a wildcard entry whose
// child holds 5 and 6, so a query for 6 below the wildcard succeeds.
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
            const Node& n = nodes_[node];
            for (uint32_t i = 0; i < n.size; ++i) {
                if (pool_[n.begin + i].child != LEAF) {
                    next.push_back(pool_[n.begin + i].child);
                }
            }
        }
        level = std::move(next);
    }
    for (NodeId node : level) {
        if (nodes_[node].size == 0) {
            continue;
        }
        uint32_t at = 0;
        const uint32_t entry = addEntry(node, INDEX_SEMANTIC, at);
        // Collected before merging, since nodeOf and merge may move nodes_ and pool_ and so
        // invalidate n and e.
        std::vector<NodeId> sources;
        const Node& n = nodes_[node];
        for (uint32_t i = 0; i < n.size; ++i) {
            const Entry& e = pool_[n.begin + i];
            if (n.begin + i != entry && e.child != LEAF) {
                sources.push_back(e.child);
            }
        }
        if (sources.empty()) {
            continue;
        }
        // Merging below the wildcard adds nothing to the node itself: its entry stays where it is.
        const NodeId wildcard = nodeOf(entry);
        for (NodeId source : sources) {
            if (source != wildcard) {
                merge(wildcard, source);
            }
        }
    }
}

// Level 0 is the first index, at position 1 behind the running number. A negative level returns
// the prefix itself; otherwise the result refers to copy_, which the next such call overwrites.
const std::vector<int>& IndexPrefixSet::wildcardCopy(const std::vector<int>& prefix, int level) {
    if (level < 0) {
        return prefix;
    }
    std::vector<int>& copy = copy_;
    copy.assign(prefix.begin(), prefix.end());
    std::size_t p = static_cast<std::size_t>(level) + 1;
    // The last value is never replaced: for (7, 2, 5), level 0 replaces the 2, but level 1 leaves
    // the prefix unchanged.
    if (p + 1 < copy.size()) {
        copy[p] = INDEX_SEMANTIC;
    }
    buildWildcardPosition(p);
    return copy;
}

bool IndexPrefixSet::containsWithWildcard(const std::vector<int>& prefix, int level) {
    return contains(wildcardCopy(prefix, level));
}

// Returns the smallest value in from..to that follows the prefix without its last value, which is
// ignored. Repeated calls with the same parent and a rising from avoid both the walk down and the
// search.
std::optional<int> IndexPrefixSet::nextWithWildcard(const std::vector<int>& prefix, int level, int from,
                                                    int to) {
    if (prefix.empty() || from > to) {
        return std::nullopt;
    }
    const std::vector<int>& copy = wildcardCopy(prefix, level);
    const std::size_t parentLength = copy.size() - 1;
    // The leading part shared with the last parent prefix.
    std::size_t shared = 0;
    if (!lastParentPrefix_.empty()) {
        const std::size_t lastLength = lastParentPrefix_.size() - 1;
        const std::size_t common = std::min(lastLength, parentLength);
        while (shared < common && copy[shared] == lastParentPrefix_[shared]) {
            ++shared;
        }
        if (shared == parentLength && lastLength == parentLength) {
            // Marks an identical parent, so that the walk is skipped and lastAnswer_ remains
            // usable.
            shared = parentLength + 1;
        }
    }
    if (shared <= parentLength) {
        // Down from the deepest node of the shared part: nodes stay, and their entries are read afresh.
        while (shared > 0 && (lastParentPath_[shared] == NONE || lastParentPath_[shared] == LEAF)) {
            --shared;
        }
        lastParentPath_.resize(parentLength + 1);
        lastParentPath_[0] = ROOT;
        NodeId node = lastParentPath_[shared];
        for (std::size_t k = shared; k < parentLength; ++k) {
            node = node == NONE ? NONE : child(node, copy[k]);
            lastParentPath_[k + 1] = node;
        }
        lastParent_ = node;
        lastParentPrefix_.assign(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(parentLength));
        // The extra 0 keeps a remembered parent of length zero distinct from nothing remembered;
        // the comparison above leaves it out.
        lastParentPrefix_.push_back(0);
        lastAnswer_ = 0;
    }
    const NodeId parent = lastParent_;
    if (parent == NONE) {
        return std::nullopt;
    }
    if (parent == LEAF) {
        // A present prefix without a node gets one when a longer prefix is added: asked again then.
        forgetLastParent();
        return std::nullopt;
    }
    const Node& node = nodes_[parent];
    const Entry* begin = pool_.data() + node.begin;
    const Entry* end = begin + node.size;
    const Entry* it = end;
    // With entries 1, 2, 4 and last answer 2, from = 3 leads straight to the 4, which is still
    // refused if to is 3.
    if (lastAnswer_ < node.size && begin[lastAnswer_].value < from &&
        (lastAnswer_ + 1 == node.size || begin[lastAnswer_ + 1].value >= from)) {
        // The value after the last answer.
        it = begin + lastAnswer_ + 1;
    } else {
        it = std::lower_bound(begin, end, from, ValueLess());
    }
    if (it == end || it->value > to) {
        return std::nullopt;
    }
    lastAnswer_ = static_cast<std::size_t>(it - begin);
    return it->value;
}

}  // namespace quarinrules_54_0
