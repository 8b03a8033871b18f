/*
 * Maps each colliding index vector to the set of vectors it collides with. markPair writes both
 * directions, and the sets it fills also hold their own key.
 */
#include "rules/runtime/RepetitionNotUniqueErrorCache.h"

namespace quarinrules_54_0 {

void RepetitionNotUniqueErrorCache::markPair(const std::vector<int>& a, const std::vector<int>& b) {
    IndexSet& underA = collisions_[a];
    underA.insert(a);
    underA.insert(b);
    IndexSet& underB = collisions_[b];
    underB.insert(a);
    underB.insert(b);
}

// The lookup alone creates an empty set, which is enough for isMarked to answer true.
void RepetitionNotUniqueErrorCache::mark(const std::vector<int>& indices) { collisions_[indices]; }

void RepetitionNotUniqueErrorCache::clear() {
    collisions_.clear();
    filled_ = false;
}

const RepetitionNotUniqueErrorCache::IndexSet* RepetitionNotUniqueErrorCache::partnersOf(
    const std::vector<int>& indices) const {
    auto found = collisions_.find(indices);
    return found == collisions_.end() ? nullptr : &found->second;
}

}  // namespace quarinrules_54_0
