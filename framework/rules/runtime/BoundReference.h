#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/runtime/FieldReference.h"
#include "rules/runtime/IterationSpace.h"
#include "rules/runtime/IterationState.h"
#include "rules/runtime/RtInternalIdentifier.h"

namespace quarinrules_54_0 {

class RtDataStore;

// A field reference bound to an iteration state: its own space over the instances it denotes there.
class BoundReference {
public:
    BoundReference(const FieldReference& reference, const IterationState& state);
    explicit BoundReference(const FieldReference& reference);
    BoundReference(const RtInternalIdentifier& identifier, const IterationState& state);
    BoundReference(const BoundReference& other);
    BoundReference(BoundReference&& other) noexcept;
    BoundReference& operator=(BoundReference other) noexcept;
    void swap(BoundReference& other) noexcept;

    // The first instance; std::runtime_error "NoSuchElement" for an empty space.
    RtInternalIdentifier firstInstance() const;
    std::size_t levelCount() const { return space_->levelCount(); }
    int64_t combinationCount() const { return space_->combinationCount(); }
    bool isRangeAt(std::size_t level) const;
    bool isLfdRange() const { return isRangeAt(0); }
    void fixLevel(std::size_t level, int value);
    bool clampUpper(std::size_t level, int maximum) { return space_->clampUpper(level, maximum); }
    bool clampLfd(const RtDataStore& store);
    bool clampRepetition(const RtDataStore& store);
    bool clampToData(const RtDataStore& store, std::size_t firstLevel);
    bool enablePresenceIfLarge(RtDataStore& store);
    void enablePresence(RtDataStore& store);

    const std::string& getName() const { return name_; }
    FieldId fieldId() const { return fieldId_; }
    bool isField() const { return isField_; }
    const IterationSpace& getSpace() const { return *space_; }
    const SemanticIndexTemplate& getSemanticIndex() const { return semanticIndex_; }
    const std::string& getSemanticText() const { return semanticText_; }
    const IterationState& getBaseState() const { return baseState_; }
    bool useOuterState() const { return useOuterState_; }

private:
    void repointSpace(const BoundReference& from);

    std::string name_;
    FieldId fieldId_;
    IterationState baseState_;
    std::unique_ptr<IterationSpace> space_;
    bool isField_;
    SemanticIndexTemplate semanticIndex_;
    std::string semanticText_;
    bool useOuterState_;
};

// BoundReference(reference, state).firstInstance(), without building the bound reference when the reference
// names one instance by fixed or iterated indices only.
RtInternalIdentifier firstInstanceOf(const FieldReference& reference, const IterationState& state);

// Walks the instances of one bound reference.
class BoundReferenceCursor {
public:
    explicit BoundReferenceCursor(const BoundReference* reference);
    bool hasNext() const { return cursor_.hasNext(); }
    RtInternalIdentifier nextInstance();
    RtInternalIdentifier nextInstance(IterationState& state);
    // As nextInstance, in an identifier the cursor keeps: valid until the next call.
    const RtInternalIdentifier& nextInstanceInPlace();
    // Steps as nextInstanceInPlace and answers the instance's lfd and indices (the cursor's state) where its
    // identifier has no semantic text, index or level; otherwise nullptr, and current() is the instance.
    const std::vector<int>* nextPlainIndices();
    const RtInternalIdentifier& current() const { return current_; }
    void repoint(const BoundReference* reference);

private:
    const BoundReference* reference_;
    IterationCursor cursor_;
    IterationState state_;
    RtInternalIdentifier current_{std::string(), std::vector<int>(), 0};
};

// Walks several references inside the combinations of an outer reference: outer combination by outer
// combination, and within one, reference by reference.
class MultiReferenceWalker {
public:
    MultiReferenceWalker(const FieldReference& outer, const std::vector<FieldReference>& references,
                         const IterationState& state);
    MultiReferenceWalker(const MultiReferenceWalker& other);
    MultiReferenceWalker& operator=(const MultiReferenceWalker& other);

    void rebuild(const std::vector<int>& outerIndices);
    void clampToData(RtDataStore& store);
    // The next instance, or the end marker: empty name, no indices, lfd -2.
    RtInternalIdentifier nextInstance();
    int64_t combinationCount() const { return outerSpace_->combinationCount(); }
    bool isActive() const { return active_; }

private:
    void repoint();

    std::unique_ptr<IterationSpace> outerSpace_;
    IterationCursor outerCursor_;
    std::vector<BoundReference> references_;
    std::vector<BoundReferenceCursor> cursors_;
    std::size_t position_ = 0;
    bool active_ = false;
};

}  // namespace quarinrules_54_0
