#pragma once

#include <map>
#include <unordered_set>
#include <vector>

#include "rules/runtime/RtInternalIdentifier.h"

namespace quarinrules_54_0 {

// The repetitions of one outer group whose key values collide, filled once per outer group by the
// repetition test and then read by index.
class RepetitionNotUniqueErrorCache {
public:
    using IndexSet = std::unordered_set<std::vector<int>, IndexVectorHash>;

    RepetitionNotUniqueErrorCache() = default;
    virtual ~RepetitionNotUniqueErrorCache() = default;

    // Records a and b as colliding with each other.
    void markPair(const std::vector<int>& a, const std::vector<int>& b);
    // Records a colliding repetition without partners.
    void mark(const std::vector<int>& indices);
    bool isMarked(const std::vector<int>& indices) const { return collisions_.count(indices) != 0; }
    void clear();
    bool isFilled() const { return filled_; }
    void setFilled(bool filled) { filled_ = filled; }
    const IndexSet* partnersOf(const std::vector<int>& indices) const;

private:
    std::map<std::vector<int>, IndexSet> collisions_;
    bool filled_ = false;
};

}  // namespace quarinrules_54_0
