/*
 * Binds a field reference or an identifier to an iteration state and walks the concrete instances
 * that result. A bound reference owns an iteration space with lower and upper bounds per level;
 * cursors step through that space and turn each state into an identifier. A walker adds an outer
 * space and, for each outer instance, walks a list of bound references with their leading levels
 * fixed to it. Spaces, cursors and references are linked by raw pointers, so copying, moving and
 * swapping must set these links anew. Bounds are narrowed to the stored data before a cursor is
 * started, since cursors begin from the space as it is then.
 */
#include "rules/runtime/BoundReference.h"

#include <algorithm>
#include <stdexcept>

#include "rules/runtime/RtDataStore.h"

namespace quarinrules_54_0 {

// BoundReference

BoundReference::BoundReference(const FieldReference& reference, const IterationState& state)
    : name_(reference.getName()),
      fieldId_(reference.fieldId()),
      baseState_(state),
      space_(std::make_unique<IterationSpace>(spaceForReference(reference, baseState_))),
      isField_(reference.isField()),
      semanticIndex_(reference.getSemanticIndex() != nullptr ? *reference.getSemanticIndex()
                                                             : SemanticIndexTemplate()),
      semanticText_(reference.getSemanticText()),
      useOuterState_(reference.useOuterState()) {}

BoundReference::BoundReference(const FieldReference& reference)
    : BoundReference(reference, IterationState()) {}

// The space is built from the member baseState_, not from the parameter, because it may keep a
// pointer to its parent state and the parameter may be a temporary. For this, baseState_ has to be
// initialised before space_, which depends on the declaration order in the class.
BoundReference::BoundReference(const RtInternalIdentifier& identifier, const IterationState& state)
    : name_(identifier.getName()),
      fieldId_(identifier.fieldId()),
      baseState_(state),
      space_(std::make_unique<IterationSpace>(spaceForIdentifier(identifier, baseState_))),
      isField_(!identifier.isContainer()),
      semanticIndex_(SemanticIndexTemplate::fromSemanticIndex(identifier.getSemanticIndex())),
      semanticText_(identifier.semanticText()),
      useOuterState_(false) {}

BoundReference::BoundReference(const BoundReference& other)
    : name_(other.name_),
      fieldId_(other.fieldId_),
      baseState_(other.baseState_),
      space_(std::make_unique<IterationSpace>(*other.space_)),
      isField_(other.isField_),
      semanticIndex_(other.semanticIndex_),
      semanticText_(other.semanticText_),
      useOuterState_(other.useOuterState_) {
    // The copied space can still point to the base state of other and would dangle once other is
    // destroyed.
    repointSpace(other);
}

// Leaves other without a space. It may then be destroyed or assigned to, but not copied or walked,
// since those dereference space_.
BoundReference::BoundReference(BoundReference&& other) noexcept
    : name_(std::move(other.name_)),
      fieldId_(other.fieldId_),
      baseState_(other.baseState_),
      space_(std::move(other.space_)),
      isField_(other.isField_),
      semanticIndex_(std::move(other.semanticIndex_)),
      semanticText_(std::move(other.semanticText_)),
      useOuterState_(other.useOuterState_) {
    repointSpace(other);
}

// Taking the argument by value makes the copy or move before anything here changes, so
// self-assignment works and a failed copy leaves this object as it was.
BoundReference& BoundReference::operator=(BoundReference other) noexcept {
    swap(other);
    return *this;
}

void BoundReference::swap(BoundReference& other) noexcept {
    name_.swap(other.name_);
    std::swap(fieldId_, other.fieldId_);
    baseState_.swap(other.baseState_);
    space_.swap(other.space_);
    std::swap(isField_, other.isField_);
    semanticIndex_.swap(other.semanticIndex_);
    semanticText_.swap(other.semanticText_);
    std::swap(useOuterState_, other.useOuterState_);
    // The spaces have changed owners while their parent pointers still lead to the previous
    // owner's base state, so both sides need the correction.
    repointSpace(other);
    other.repointSpace(*this);
}

// Redirects the parent only if it is the base state of from; a space with no parent or another one
// keeps it. The null check covers objects whose space was moved away.
void BoundReference::repointSpace(const BoundReference& from) {
    if (space_ && space_->getParentState() == &from.baseState_) {
        space_->setParentState(&baseState_);
    }
}

// Works with a cursor of its own, so walks already under way are not disturbed. With
// useOuterState_ the semantic index is evaluated one level further out, in the parent of the base
// state, or in an empty state if there is no parent.
RtInternalIdentifier BoundReference::firstInstance() const {
    const IterationState* at = &baseState_;
    IterationState empty;
    if (useOuterState_) {
        at = baseState_.parent() != nullptr ? baseState_.parent() : &empty;
    }
    SemanticIndexSpec semanticIndex = semanticIndex_.evaluate(*at);
    IterationCursor cursor = space_->begin();
    IterationState state;
    cursor.next(state);
    RtInternalIdentifier identifier = makeStateIdentifier(name_, state, semanticText_, semanticIndex);
    identifier.setFieldId(fieldId_);
    return identifier;
}

// True only if more than one value is left: bounds 2 to 5 are a range, 3 to 3 are not. A level
// beyond the space counts as no range.
bool BoundReference::isRangeAt(std::size_t level) const {
    return level < space_->levelCount() && space_->getLower()[level] < space_->getUpper()[level];
}

// Does not check the level; the caller keeps it below levelCount().
void BoundReference::fixLevel(std::size_t level, int value) {
    space_->setLower(level, value);
    space_->setUpper(level, value);
}

// Level 0 carries the running number. Like the other clamp methods, this returns whether a bound
// changed.
bool BoundReference::clampLfd(const RtDataStore& store) {
    return space_->levelCount() > 0 && clampUpper(0, store.getMaxLfd());
}

// The last level carries the repetition. In a space with a single level this is the same level
// that clampLfd narrows.
bool BoundReference::clampRepetition(const RtDataStore& store) {
    return space_->levelCount() > 0 && clampUpper(space_->levelCount() - 1, store.getMaxRepetition());
}

// For a field the last level is limited by the largest repetition and left out of the loop; for a
// container the loop covers it too. A field with three levels and firstLevel 1 gets level 2 from
// clampRepetition and level 1 from the loop. firstLevel does not hold back the repetition clamp.
bool BoundReference::clampToData(const RtDataStore& store, std::size_t firstLevel) {
    bool changed = false;
    std::size_t end = space_->levelCount();
    if (isField_) {
        changed = clampRepetition(store);
        end = end == 0 ? 0 : end - 1;
    }
    for (std::size_t level = firstLevel; level < end; ++level) {
        // clampUpper stands before the ||, as the other order would skip the remaining levels
        // after the first change.
        changed = clampUpper(level, store.maxOccurrenceAt(level)) || changed;
    }
    return changed;
}

// Instances refused after the index was complete are present for these walks as well.
bool BoundReference::enablePresenceIfLarge(RtDataStore& store) {
    const bool large = space_->enablePresenceIfLarge(store.getInstanceIndex());
    if (large) {
        space_->setAlsoPresent(store.getLateRefusedIndex());
    }
    return large;
}

// Turns the presence check on regardless of size, unlike enablePresenceIfLarge, with the same two
// indexes.
void BoundReference::enablePresence(RtDataStore& store) {
    space_->enablePresence(store.getInstanceIndex());
    space_->setAlsoPresent(store.getLateRefusedIndex());
}

namespace {

// A reference naming one instance by fixed or iterated indices only: its first instance is the one
// makeReferenceIdentifier names.
bool isPlainSingleReference(const FieldReference& ref) {
    if (ref.isIterated() || ref.useOuterState() || !ref.getSemanticText().empty() ||
        (ref.getSemanticIndex() != nullptr && ref.getSemanticIndex()->getKind() != 0)) {
        return false;
    }
    auto plain = [](const LayerSpec& layer) {
        // Start and end must be one value, such as 2 to 2, and that value must not be one of the
        // markers that need the semantic index or keys to be resolved.
        return layer.getStart() == layer.getEnd() && layer.getStart() != INDEX_SEMANTIC &&
               layer.getStart() != INDEX_KEYS;
    };
    if (!plain(ref.getLfdSpec())) {
        return false;
    }
    for (const LayerSpec& layer : ref.getLayerSpecs()) {
        if (!plain(layer)) {
            return false;
        }
    }
    return true;
}

}  // namespace

RtInternalIdentifier firstInstanceOf(const FieldReference& reference, const IterationState& state) {
    // The shortcut saves building a space and a cursor. It must name the same instance as the long
    // way below, so a new property of references that affects the first instance has to be tested
    // in isPlainSingleReference as well.
    if (isPlainSingleReference(reference)) {
        return makeReferenceIdentifier(reference, state);
    }
    return BoundReference(reference, state).firstInstance();
}

// BoundReferenceCursor

BoundReferenceCursor::BoundReferenceCursor(const BoundReference* reference)
    : reference_(reference), cursor_(reference->getSpace().begin()) {}

RtInternalIdentifier BoundReferenceCursor::nextInstance() { return nextInstance(state_); }

// Writes the step into the caller's state, which then tells the indices behind the returned
// identifier. The other overload uses the cursor's own state.
RtInternalIdentifier BoundReferenceCursor::nextInstance(IterationState& state) {
    cursor_.next(state);
    RtInternalIdentifier identifier =
        makeStateIdentifier(reference_->getName(), state, reference_->getSemanticText(),
                            reference_->getSemanticIndex().evaluate(reference_->getBaseState()));
    identifier.setFieldId(reference_->fieldId());
    return identifier;
}

// The result refers to current_ and is overwritten by the next step, so callers copy it to keep
// it. For plain indices the first is the running number and the rest are the layers: {4, 1, 2}
// gives number 4 and layers 1 and 2.
const RtInternalIdentifier& BoundReferenceCursor::nextInstanceInPlace() {
    if (const std::vector<int>* indices = nextPlainIndices()) {
        current_.assignPlain(reference_->getName(), reference_->fieldId(), (*indices)[0], indices->data() + 1,
                             indices->size() - 1);
    }
    return current_;
}

// Advances one step in either case. A pointer means the indices alone describe the instance, and
// it is valid until the next step; null means that the finished identifier is already in current_.
const std::vector<int>* BoundReferenceCursor::nextPlainIndices() {
    if (!reference_->getSemanticText().empty() || reference_->getSemanticIndex().getKind() != 0) {
        current_ = nextInstance(state_);
        return nullptr;
    }
    cursor_.next(state_);
    const std::vector<int>& indices = state_.indices();
    // The search starts behind the running number. The test for an empty list must come first,
    // because begin() + 1 would be invalid there.
    if (indices.empty() || std::find(indices.begin() + 1, indices.end(), INDEX_KEYS) != indices.end()) {
        current_ = makeStateIdentifier(reference_->getName(), state_, reference_->getSemanticText(),
                                       reference_->getSemanticIndex().evaluate(reference_->getBaseState()));
        current_.setFieldId(reference_->fieldId());
        return nullptr;
    }
    return &indices;
}

// Keeps the position reached so far, so the new reference needs a space equal to the old one, as a
// copy has.
void BoundReferenceCursor::repoint(const BoundReference* reference) {
    reference_ = reference;
    cursor_.setSpace(&reference->getSpace());
}

// MultiReferenceWalker

MultiReferenceWalker::MultiReferenceWalker(const FieldReference& outer,
                                           const std::vector<FieldReference>& references,
                                           const IterationState& state)
    : outerSpace_(std::make_unique<IterationSpace>(spaceForReference(outer, state))),
      outerCursor_(outerSpace_->begin()) {
    IterationState first;
    outerCursor_.next(first);
    references_.reserve(references.size());
    for (const FieldReference& reference : references) {
        references_.emplace_back(reference, state);
    }
    // Runs after all references are in place, because the cursors store addresses of elements of
    // references_. The first outer step is already taken here, so nextInstance starts directly
    // with the inner cursors.
    rebuild(first.indices());
    active_ = true;
}

MultiReferenceWalker::MultiReferenceWalker(const MultiReferenceWalker& other)
    : outerSpace_(std::make_unique<IterationSpace>(*other.outerSpace_)),
      outerCursor_(other.outerCursor_),
      references_(other.references_),
      cursors_(other.cursors_),
      position_(other.position_),
      active_(other.active_) {
    // The copied cursors still point into the references and the space of other.
    repoint();
}

MultiReferenceWalker& MultiReferenceWalker::operator=(const MultiReferenceWalker& other) {
    if (this != &other) {
        MultiReferenceWalker copy(other);
        outerSpace_ = std::move(copy.outerSpace_);
        outerCursor_ = copy.outerCursor_;
        references_ = std::move(copy.references_);
        cursors_ = std::move(copy.cursors_);
        position_ = copy.position_;
        active_ = copy.active_;
        repoint();
    }
    return *this;
}

void MultiReferenceWalker::repoint() {
    outerCursor_.setSpace(outerSpace_.get());
    for (std::size_t i = 0; i < cursors_.size() && i < references_.size(); ++i) {
        cursors_[i].repoint(&references_[i]);
    }
}

// Starts the inner walks for one outer instance. Outer indices {4, 2} fix levels 0 and 1 of a
// reference with three levels to 4 and 2, while level 2 keeps its own bounds. A reference with
// fewer levels takes only as many indices as it has. Levels are fixed before the cursor is made,
// as it begins from the current bounds.
void MultiReferenceWalker::rebuild(const std::vector<int>& outerIndices) {
    cursors_.clear();
    cursors_.reserve(references_.size());
    for (BoundReference& reference : references_) {
        for (std::size_t i = 0; i < outerIndices.size() && i < reference.levelCount(); ++i) {
            reference.fixLevel(i, outerIndices[i]);
        }
        cursors_.emplace_back(&reference);
    }
    position_ = 0;
}

// Starts the outer walk again from its beginning, so it belongs before the first nextInstance;
// later, instances already returned would come again.
void MultiReferenceWalker::clampToData(RtDataStore& store) {
    for (std::size_t level = 0; level < outerSpace_->levelCount(); ++level) {
        outerSpace_->clampUpper(level, store.maxOccurrenceAt(level));
    }
    if (outerSpace_->enablePresenceIfLarge(store.getInstanceIndex())) {
        outerSpace_->setAlsoPresent(store.getLateRefusedIndex());
    }
    for (BoundReference& reference : references_) {
        // The levels shared with the outer space are skipped, since rebuild fixes them to the
        // outer indices anyway.
        reference.clampToData(store, outerSpace_->levelCount());
        reference.enablePresenceIfLarge(store);
    }
    outerCursor_ = outerSpace_->begin();
    IterationState first;
    outerCursor_.next(first);
    rebuild(first.indices());
}

RtInternalIdentifier MultiReferenceWalker::nextInstance() {
    while (active_) {
        // All references are done for this outer instance. With two references position_ goes 0,
        // 1, 2, and at 2 the next outer step resets it to 0. With no references the loop just runs
        // through the outer instances and ends.
        if (position_ == cursors_.size()) {
            if (outerCursor_.hasNext()) {
                IterationState state;
                outerCursor_.next(state);
                rebuild(state.indices());
            } else {
                active_ = false;
            }
            continue;
        }
        if (cursors_[position_].hasNext()) {
            return cursors_[position_].nextInstance();
        }
        ++position_;
    }
    // An identifier with an empty name and INDEX_NO_LFD marks the end. active_ stays false, so
    // further calls give the same answer.
    return RtInternalIdentifier(std::string(), std::vector<int>(), INDEX_NO_LFD);
}

}  // namespace quarinrules_54_0
