#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/runtime/IndexVector.h"
#include "rules/runtime/IterationState.h"

namespace quarinrules_54_0 {

class FieldReference;
class IndexPrefixSet;
class RtDataStore;
class RtInternalIdentifier;

// A condition on complete combinations; generated rules derive their filter classes from it.
class FilterPredicate {
public:
    virtual ~FilterPredicate() = default;
    virtual bool operator()(const IterationState& state) const = 0;
};

class IterationCursor;

// The occurrence combinations a rule or a reference runs over: inclusive bounds per level (level 0 = lfd),
// an optional presence test against the recorded index prefixes, an optional filter and at most one level
// iterated over semantic keys (lower bound -6).
class IterationSpace {
public:
    IterationSpace(std::vector<int> lower, std::vector<int> upper);
    IterationSpace(std::vector<int> lower, std::vector<int> upper, IndexPrefixSet* instanceIndex,
                   int presenceLevel);
    IterationSpace(std::vector<int> lower, std::vector<int> upper, const FilterPredicate* filter,
                   const IterationState* parentState);
    IterationSpace(std::vector<int> lower, std::vector<int> upper, std::vector<std::string> keyContainerPaths,
                   RtDataStore* keySource);
    IterationSpace(std::vector<int> lower, std::vector<int> upper, std::vector<std::string> keyContainerPaths,
                   RtDataStore* keySource, IndexPrefixSet* instanceIndex, int presenceLevel);

    // Narrows level i+1 to the rule's outer index i (0 leaves it alone); false when an index lies outside.
    bool restrictTo(const std::vector<int32_t>& outer);
    IterationCursor begin() const;
    IterationState firstState() const;
    std::size_t levelCount() const { return lower_.size(); }
    // Product of the level sizes, in 64 bits (saturated at the int64 limits).
    int64_t combinationCount() const;
    // More than 100 combinations.
    bool isLarge() const;
    bool enablePresenceIfLarge(IndexPrefixSet* instanceIndex);
    // Visits only combinations present in the index, whatever the size.
    void enablePresence(IndexPrefixSet* instanceIndex) { instanceIndex_ = instanceIndex; }
    // A second index whose combinations pass the presence test as well (null: none).
    void setAlsoPresent(IndexPrefixSet* index) { alsoPresent_ = index; }
    bool clampUpper(std::size_t level, int maximum);

    void setLower(std::size_t level, int value) { lower_[level] = value; }
    void setUpper(std::size_t level, int value) { upper_[level] = value; }
    void setFixedKey(std::string key) { fixedKey_ = std::move(key); }
    void setParentState(const IterationState* state) { parentState_ = state; }
    const std::vector<int>& getLower() const { return lower_; }
    const std::vector<int>& getUpper() const { return upper_; }
    int getPresenceLevel() const { return presenceLevel_; }
    int getSemanticLevel() const { return semanticLevel_; }
    const FilterPredicate* getFilter() const { return filter_; }
    const IterationState* getParentState() const { return parentState_; }
    IndexPrefixSet* getInstanceIndex() const { return instanceIndex_; }
    const std::string& getFixedKey() const { return fixedKey_; }

private:
    friend class IterationCursor;
    void computeSemanticLevel();

    std::vector<int> lower_;
    std::vector<int> upper_;
    int presenceLevel_ = -1;
    int semanticLevel_ = -1;
    std::vector<std::string> keyContainerPaths_;
    RtDataStore* keySource_ = nullptr;
    IndexPrefixSet* instanceIndex_ = nullptr;
    IndexPrefixSet* alsoPresent_ = nullptr;
    std::string fixedKey_;
    const FilterPredicate* filter_ = nullptr;
    const IterationState* parentState_ = nullptr;
};

// Walks a space in lexicographic order, the last level fastest. The space must outlive the cursor.
class IterationCursor {
public:
    explicit IterationCursor(const IterationSpace* space)
        : space_(space), current_(space != nullptr ? space->getLower() : std::vector<int>()) {}

    bool hasNext() const { return hasNext_; }
    // Throws std::runtime_error "NoSuchElement" when exhausted.
    void next(IterationState& state);
    int getPresenceLevel() const { return space_->presenceLevel_; }
    void setSpace(const IterationSpace* space) { space_ = space; }

private:
    friend class IterationSpace;
    bool advance(std::size_t depth, bool fresh);
    bool numberStep(std::size_t level, bool fresh);
    bool keyStep(std::size_t level, bool fresh);
    bool isPresent(std::size_t level);
    // Fills prefix_ with the presence prefix of the level.
    const std::vector<int>& presencePrefix(std::size_t level, int& presenceLevel);

    const IterationSpace* space_;
    bool hasNext_ = false;
    std::vector<std::string> keys_;
    std::vector<int> current_;
    std::string currentKey_;
    // Scratch storage of the presence tests and the filter, reused from step to step.
    std::vector<int> prefix_;
    IterationState filterState_;
};

// The combinations a space without semantic level visits, in walk order, kept compact: the levels whose
// bounds are equal once, each other level per combination as its offset from the lower bound (16 bits while
// every offset fits, else the index itself).
class WalkedStates {
public:
    WalkedStates() = default;
    // Walks the space whole.
    explicit WalkedStates(const IterationSpace& space);

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The combination at the position (below size()), into out; its storage is reused.
    void indicesAt(std::size_t position, std::vector<int>& out) const;
    std::vector<int> indicesAt(std::size_t position) const;

private:
    void push(const std::vector<int>& indices);
    void widen();
    // A level with equal bounds off them (not made by the cursor): from then on every level is kept.
    void keepEveryLevel();

    std::vector<int> lower_;
    std::vector<std::size_t> varying_;
    bool narrow_ = true;
    std::vector<uint16_t> offsets_;
    std::vector<int> values_;
    std::size_t count_ = 0;
};

// Resolves -1 starts against the state's indices; std::invalid_argument when the state is too short.
std::vector<LayerSpec> resolveLayerSpecs(const std::vector<LayerSpec>& ranges,
                                         const std::vector<int>& stateIndices);
// The space over the instances a reference denotes at a state (its outer state when the reference asks).
IterationSpace spaceForReference(const FieldReference& reference, const IterationState& state);
IterationSpace spaceForIdentifier(const RtInternalIdentifier& identifier, const IterationState& state);

}  // namespace quarinrules_54_0
