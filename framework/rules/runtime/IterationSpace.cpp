/*
 * Enumerates the index combinations between a lower and an upper bound per level, where one level
 * may run over semantic keys instead of numbers. IterationCursor walks them depth first with the
 * last level fastest: begin() already searches for the first combination, and next() hands out the
 * one found before and looks for the following one. An instance index lets the walk jump over
 * absent values, and a filter judges complete combinations. WalkedStates records a finished walk
 * compactly, and the functions at the end build spaces from references and identifiers. Spaces and
 * cursors hold plain pointers, so what these point to must outlive them.
 */
#include "rules/runtime/IterationSpace.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "rules/runtime/FieldReference.h"
#include "rules/runtime/IndexPrefixSet.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/RtInternalIdentifier.h"

namespace quarinrules_54_0 {

IterationSpace::IterationSpace(std::vector<int> lower, std::vector<int> upper)
    : lower_(lower), upper_(std::move(upper)) {
    computeSemanticLevel();
}

IterationSpace::IterationSpace(std::vector<int> lower, std::vector<int> upper, IndexPrefixSet* instanceIndex,
                               int presenceLevel)
    : lower_(lower), upper_(std::move(upper)), presenceLevel_(presenceLevel), instanceIndex_(instanceIndex) {
    computeSemanticLevel();
}

IterationSpace::IterationSpace(std::vector<int> lower, std::vector<int> upper, const FilterPredicate* filter,
                               const IterationState* parentState)
    : lower_(lower), upper_(std::move(upper)), filter_(filter), parentState_(parentState) {
    computeSemanticLevel();
}

IterationSpace::IterationSpace(std::vector<int> lower, std::vector<int> upper,
                               std::vector<std::string> keyContainerPaths, RtDataStore* keySource)
    : lower_(lower),
      upper_(std::move(upper)),
      keyContainerPaths_(std::move(keyContainerPaths)),
      keySource_(keySource) {
    computeSemanticLevel();
}

IterationSpace::IterationSpace(std::vector<int> lower, std::vector<int> upper,
                               std::vector<std::string> keyContainerPaths, RtDataStore* keySource,
                               IndexPrefixSet* instanceIndex, int presenceLevel)
    : lower_(lower),
      upper_(std::move(upper)),
      presenceLevel_(presenceLevel),
      keyContainerPaths_(std::move(keyContainerPaths)),
      keySource_(keySource),
      instanceIndex_(instanceIndex) {
    computeSemanticLevel();
}

// The first level whose lower bound is INDEX_KEYS becomes the key level, -1 when there is none. A
// further level with that bound would be walked as a number level.
void IterationSpace::computeSemanticLevel() {
    auto it = std::find(lower_.begin(), lower_.end(), INDEX_KEYS);
    semanticLevel_ = it == lower_.end() ? -1 : static_cast<int>(it - lower_.begin());
}

// Pins levels to the given outer indices. outer has no entry for level 0, so outer[i] belongs to
// level i + 1: outer [3, 0] pins level 1 to 3 and leaves level 2 as it is, because 0 means
// unspecified. When a value lies outside its bounds the answer is false, and the levels pinned
// before it stay pinned.
bool IterationSpace::restrictTo(const std::vector<int32_t>& outer) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
        int value = outer[i];
        if (value == 0) {
            continue;
        }
        std::size_t level = i + 1;
        if (level >= lower_.size() || value < lower_[level] || value > upper_[level]) {
            return false;
        }
        lower_[level] = value;
        upper_[level] = value;
    }
    return true;
}

IterationCursor IterationSpace::begin() const {
    IterationCursor cursor(this);
    cursor.current_ = lower_;
    cursor.keys_.clear();
    cursor.currentKey_.clear();
    // A number level without values empties the space; the walk would find no combination either.
    bool empty = false;
    // The key level is exempt because its bounds are markers, not a range of numbers.
    for (std::size_t level = 0; level < lower_.size(); ++level) {
        if (static_cast<int>(level) != semanticLevel_ && lower_[level] > upper_[level]) {
            empty = true;
            break;
        }
    }
    cursor.hasNext_ = !empty && cursor.advance(0, true);
    return cursor;
}

// The first combination of the walk or, when there is none, a substitute from the lower bounds
// with an empty key. In the substitute the INDEX_KEYS marker is replaced by 1, so that no marker
// gets out as an index.
IterationState IterationSpace::firstState() const {
    IterationCursor cursor = begin();
    if (cursor.hasNext()) {
        IterationState state;
        cursor.next(state);
        return state;
    }
    std::vector<int> indices = lower_;
    if (semanticLevel_ >= 0) {
        indices[static_cast<std::size_t>(semanticLevel_)] = 1;
    }
    return IterationState(std::move(indices), std::string());
}

// The product of the level sizes, without regard to filter, keys or instance index. A product that
// does not fit is replaced by the int64_t limit of its sign; the sign matters because a level with
// upper below lower - 1 has a negative factor, such as -1 for 5 to 3.
int64_t IterationSpace::combinationCount() const {
    int64_t product = 1;
    for (std::size_t level = 0; level < lower_.size(); ++level) {
        // Widened before subtracting, since the distance between two int bounds may not fit an
        // int.
        int64_t factor = static_cast<int64_t>(upper_[level]) - lower_[level] + 1;
        int64_t next;
        if (__builtin_mul_overflow(product, factor, &next)) {
            bool negative = (product < 0) != (factor < 0);
            return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        }
        product = next;
    }
    return product;
}

// True once the level sizes multiply to more than 100; 10 by 10 is not large, 10 by 11 is. Levels
// with a factor of 0 or less are ignored. Leaving at the first product above 100 also rules out
// overflow, as at most 100 is ever multiplied by the next factor.
bool IterationSpace::isLarge() const {
    int64_t product = 1;
    for (std::size_t level = 0; level < lower_.size(); ++level) {
        int64_t factor = static_cast<int64_t>(upper_[level]) - lower_[level] + 1;
        if (factor > 0) {
            product *= factor;
            if (product > 100) {
                return true;
            }
        }
    }
    return false;
}

bool IterationSpace::enablePresenceIfLarge(IndexPrefixSet* instanceIndex) {
    bool large = isLarge();
    if (large) {
        instanceIndex_ = instanceIndex;
    }
    return large;
}

// Lowers the upper bound of a level to maximum, but not below its lower bound, so one value
// remains: 1 to 50 becomes 1 to 7 for maximum 7, and 1 to 1 for maximum 0. A level with a single
// value is left alone.
bool IterationSpace::clampUpper(std::size_t level, int maximum) {
    if (lower_[level] == upper_[level] || maximum >= upper_[level]) {
        return false;
    }
    upper_[level] = std::max(lower_[level], maximum);
    return true;
}

// IterationCursor

void IterationCursor::next(IterationState& state) {
    if (!hasNext_) {
        throw std::runtime_error("NoSuchElement");
    }
    // Copied out first, because the search for the following combination overwrites current_ and
    // currentKey_.
    state.assign(current_, currentKey_);
    const std::size_t levels = space_->lower_.size();
    if (levels == 0) {
        hasNext_ = advance(0, false);
        return;
    }
    // advance(0, false) steps the deepest level that can step, the last level first.
    for (std::size_t depth = levels; depth-- > 0;) {
        const bool stepped = static_cast<int>(depth) == space_->semanticLevel_ ? keyStep(depth, false)
                                                                               : numberStep(depth, false);
        if (stepped) {
            hasNext_ = true;
            return;
        }
    }
    hasNext_ = false;
}

// Finds the next accepted combination of the levels from depth on, keeping the outer ones; true
// leaves it in current_ and currentKey_. fresh starts the level at its beginning, otherwise it
// continues after its current value. The step functions and this one call each other, one level
// deeper each time, until depth reaches the number of levels and the filter decides; a refusal
// returns to the deepest level, which tries its next value.
bool IterationCursor::advance(std::size_t depth, bool fresh) {
    const std::size_t levels = space_->lower_.size();
    if (depth == levels) {
        if (space_->filter_ != nullptr) {
            filterState_.assign(current_, currentKey_, space_->parentState_);
            return (*space_->filter_)(filterState_);
        }
        return true;
    }
    if (!fresh && depth + 1 != levels && advance(depth + 1, false)) {
        return true;
    }
    if (static_cast<int>(depth) == space_->semanticLevel_) {
        return keyStep(depth, fresh);
    }
    return numberStep(depth, fresh);
}

// The prefix to look up in the instance index, up to and including level. Keys are not numbers the
// index could compare, so a key level inside the prefix is replaced by INDEX_SEMANTIC, and its
// position then determines presenceLevel in place of the configured one. The result refers to
// prefix_, which the next call overwrites.
const std::vector<int>& IterationCursor::presencePrefix(std::size_t level, int& presenceLevel) {
    prefix_.assign(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(level) + 1);
    presenceLevel = space_->presenceLevel_;
    int s = space_->semanticLevel_;
    if (s >= 0) {
        presenceLevel = s - 1;
        if (static_cast<std::size_t>(s) <= level) {
            prefix_[static_cast<std::size_t>(s)] = INDEX_SEMANTIC;
        }
    }
    return prefix_;
}

// Without an instance index every value counts as present, and alsoPresent_ is not consulted. With
// one, a hit in either index is enough.
bool IterationCursor::isPresent(std::size_t level) {
    if (space_->instanceIndex_ == nullptr) {
        return true;
    }
    int presenceLevel = -1;
    const std::vector<int>& prefix = presencePrefix(level, presenceLevel);
    return space_->instanceIndex_->containsWithWildcard(prefix, presenceLevel) ||
           (space_->alsoPresent_ != nullptr &&
            space_->alsoPresent_->containsWithWildcard(prefix, presenceLevel));
}

bool IterationCursor::numberStep(std::size_t level, bool fresh) {
    const int upper = space_->upper_[level];
    // 64 bits wide, so that stepping past an upper bound of INT_MAX ends the loop instead of
    // overflowing.
    int64_t candidate =
        fresh ? static_cast<int64_t>(space_->lower_[level]) : static_cast<int64_t>(current_[level]) + 1;
    if (fresh && candidate <= upper) {
        // A level entered afresh starts at its lower bound untested; when nothing below it passes (a filter
        // refused it), the following values are tested like any later step, so a filter never walks the
        // absent combinations of a range.
        current_[level] = static_cast<int>(candidate);
        if (advance(level + 1, true)) {
            return true;
        }
        ++candidate;
        fresh = false;
    }
    if (!fresh && space_->instanceIndex_ != nullptr) {
        // Only present values pass the test: jump from one to the next in the ordered index. The deeper
        // levels reuse the prefix storage, so it is filled again before every lookup.
        while (candidate <= upper) {
            int presenceLevel = -1;
            const std::vector<int>& prefix = presencePrefix(level, presenceLevel);
            std::optional<int> present = space_->instanceIndex_->nextWithWildcard(
                prefix, presenceLevel, static_cast<int>(candidate), upper);
            if (space_->alsoPresent_ != nullptr) {
                // The second index is searched only up to the first one's hit, as a later value
                // could not win. From candidate 3, with a first hit at 9, it is asked for 3 to 9;
                // if it answers 5, then 5 is taken.
                const int to = present ? *present : upper;
                std::optional<int> also = space_->alsoPresent_->nextWithWildcard(
                    prefix, presenceLevel, static_cast<int>(candidate), to);
                if (also && (!present || *also < *present)) {
                    present = also;
                }
            }
            if (!present) {
                return false;
            }
            current_[level] = *present;
            if (advance(level + 1, true)) {
                return true;
            }
            // Nothing below this value was accepted, so the search resumes behind it.
            candidate = static_cast<int64_t>(*present) + 1;
        }
        return false;
    }
    for (; candidate <= upper; ++candidate) {
        current_[level] = static_cast<int>(candidate);
        if (!fresh && !isPresent(level)) {
            continue;
        }
        if (advance(level + 1, true)) {
            return true;
        }
    }
    return false;
}

// Walks the keys of the key level. They are loaded anew on each fresh entry because they may
// depend on the outer indices in current_; a fixed key takes precedence over the key source.
// current_ is not changed at this level, only currentKey_ tells the position.
bool IterationCursor::keyStep(std::size_t level, bool fresh) {
    if (fresh) {
        keys_.clear();
        if (!space_->fixedKey_.empty()) {
            keys_.push_back(space_->fixedKey_);
        } else if (space_->keySource_ != nullptr) {
            keys_ = space_->keySource_->semanticKeysAt(space_->keyContainerPaths_, current_);
        }
        // An empty currentKey_ makes the walk start with the first key; a key left over from the
        // previous outer index would be looked up in the new list.
        currentKey_.clear();
    }
    std::size_t start = 0;
    if (!currentKey_.empty()) {
        // Takes the first match, so the keys of one list must be distinct for the walk to advance.
        auto it = std::find(keys_.begin(), keys_.end(), currentKey_);
        if (it == keys_.end()) {
            throw std::runtime_error("Current value not in iteration interval?!?");
        }
        start = static_cast<std::size_t>(it - keys_.begin()) + 1;
    }
    for (std::size_t i = start; i < keys_.size(); ++i) {
        currentKey_ = keys_[i];
        if (advance(level + 1, true)) {
            return true;
        }
    }
    return false;
}

// Walked states

WalkedStates::WalkedStates(const IterationSpace& space) : lower_(space.getLower()) {
    const std::vector<int>& upper = space.getUpper();
    // Levels with equal bounds are the same in every combination and are read back from lower_;
    // only the others take space in the rows.
    for (std::size_t level = 0; level < lower_.size(); ++level) {
        if (level >= upper.size() || upper[level] != lower_[level]) {
            varying_.push_back(level);
        }
    }
    IterationCursor cursor = space.begin();
    IterationState state;
    while (cursor.hasNext()) {
        cursor.next(state);
        push(state.indices());
    }
    offsets_.shrink_to_fit();
    values_.shrink_to_fit();
}

void WalkedStates::push(const std::vector<int>& indices) {
    if (indices.size() != lower_.size()) {
        throw std::logic_error("WalkedStates: combination of another width");
    }
    // varying_ is ascending, so one pass with next tells varying from fixed levels. If a fixed
    // level holds another value than its bound, lower_ cannot restore it, and from then on every
    // level is stored.
    for (std::size_t level = 0, next = 0; level < lower_.size(); ++level) {
        if (next < varying_.size() && varying_[next] == level) {
            ++next;
        } else if (indices[level] != lower_[level]) {
            keepEveryLevel();
            break;
        }
    }
    if (narrow_) {
        // The whole row is checked before any of it is stored, so that one row never mixes both
        // formats. With lower bound 1, index 65536 has offset 65535 and still fits; 65537 moves
        // everything to full values.
        for (std::size_t level : varying_) {
            const int64_t offset = static_cast<int64_t>(indices[level]) - lower_[level];
            if (offset < 0 || offset > std::numeric_limits<uint16_t>::max()) {
                widen();
                break;
            }
        }
    }
    for (std::size_t level : varying_) {
        if (narrow_) {
            offsets_.push_back(static_cast<uint16_t>(indices[level] - lower_[level]));
        } else {
            values_.push_back(indices[level]);
        }
    }
    ++count_;
}

void WalkedStates::keepEveryLevel() {
    std::vector<int> all;
    std::vector<int> indices;
    all.reserve(count_ * lower_.size());
    // The old rows must be decoded before varying_ and narrow_ change, since indicesAt reads them
    // by both.
    for (std::size_t position = 0; position < count_; ++position) {
        indicesAt(position, indices);
        all.insert(all.end(), indices.begin(), indices.end());
    }
    varying_.clear();
    for (std::size_t level = 0; level < lower_.size(); ++level) {
        varying_.push_back(level);
    }
    offsets_.clear();
    offsets_.shrink_to_fit();
    values_ = std::move(all);
    narrow_ = false;
}

void WalkedStates::widen() {
    values_.reserve(offsets_.size());
    for (std::size_t at = 0; at < offsets_.size(); ++at) {
        // Rows lie one after another, so the position modulo the row width tells the level. With
        // varying levels 1 and 3, both with lower bound 1, the offsets [4, 0, 5, 2] become [5, 1,
        // 6, 3]. Without varying levels offsets_ is empty and the modulo is not reached.
        values_.push_back(lower_[varying_[at % varying_.size()]] + offsets_[at]);
    }
    offsets_.clear();
    offsets_.shrink_to_fit();
    narrow_ = false;
}

// Starts from the lower bounds and then fills in the varying levels, adding offsets in the narrow
// format and replacing by full values otherwise. position must be below the number of recorded
// combinations; it is not checked.
void WalkedStates::indicesAt(std::size_t position, std::vector<int>& out) const {
    out.assign(lower_.begin(), lower_.end());
    const std::size_t width = varying_.size();
    if (narrow_) {
        const uint16_t* row = offsets_.data() + position * width;
        for (std::size_t k = 0; k < width; ++k) {
            out[varying_[k]] += row[k];
        }
    } else {
        const int* row = values_.data() + position * width;
        for (std::size_t k = 0; k < width; ++k) {
            out[varying_[k]] = row[k];
        }
    }
}

std::vector<int> WalkedStates::indicesAt(std::size_t position) const {
    std::vector<int> out;
    indicesAt(position, out);
    return out;
}

// Reference spaces

std::vector<LayerSpec> resolveLayerSpecs(const std::vector<LayerSpec>& ranges,
                                         const std::vector<int>& stateIndices) {
    std::vector<LayerSpec> result;
    result.reserve(ranges.size());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // An iterated level takes the state's index at the same position as its only value: with
        // state [2, 7], an iterated first level becomes 2 to 2, while a second level of 1 to 3
        // stays.
        if (ranges[i].getStart() == INDEX_ITERATED) {
            if (i >= stateIndices.size()) {
                throw std::invalid_argument(UNRESOLVED_ITERATION_TEXT);
            }
            result.emplace_back(stateIndices[i], stateIndices[i]);
        } else {
            result.push_back(ranges[i]);
        }
    }
    return result;
}

namespace {
// Static, because the space built from it keeps its address as parent state.
const IterationState& emptyState() {
    static const IterationState state;
    return state;
}

IterationSpace spaceFromSpecs(const std::vector<LayerSpec>& ranges, const IterationState& state,
                              const FilterPredicate* filter) {
    StartEndIndices bounds = layerSpecsToStartEndIndices(resolveLayerSpecs(ranges, state.indices()));
    // The space stores the address of state, so the caller's state must live as long as the space
    // and its cursors.
    IterationSpace space(std::move(bounds.starts), std::move(bounds.ends), filter, &state);
    // A non-empty key of the state restricts a key level to that one key.
    space.setFixedKey(state.semanticKey());
    return space;
}
}  // namespace

IterationSpace spaceForReference(const FieldReference& reference, const IterationState& state) {
    const IterationState* base = &state;
    // An outer reference is resolved one state further out. At the outermost state there is no
    // parent, so the empty state stands in; a state that is empty itself is used directly.
    if (reference.useOuterState() && !state.isEmpty()) {
        base = state.parent() != nullptr ? state.parent() : &emptyState();
    }
    return spaceFromSpecs(reference.allLayerSpecs(), *base, reference.getFilter());
}

// Each element becomes an interval of a single value, so that an identifier takes the same path as
// a reference without a filter, including the replacement of iterated levels by the state's
// indices.
IterationSpace spaceForIdentifier(const RtInternalIdentifier& identifier, const IterationState& state) {
    std::vector<LayerSpec> ranges;
    for (int v : identifier.lfdAndIndices()) {
        ranges.emplace_back(v, v);
    }
    return spaceFromSpecs(ranges, state, nullptr);
}

}  // namespace quarinrules_54_0
