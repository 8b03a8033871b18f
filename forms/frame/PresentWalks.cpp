/*
 * Finds out whether a referenced instance holds a value without trying every index combination of
 * the ranges. Building the condition classifies each reference once; evaluating it takes one of
 * three paths per reference: a direct emptiness test if it is not iterated, a recursive descent
 * through the instance index if it is walkable, and otherwise a cursor over a space tied to that
 * index. The descent's index buffer is shared by all evaluations of one condition and its copies,
 * so these must not overlap.
 */
#include "frame/PresentWalks.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "rules/runtime/BoundReference.h"
#include "rules/runtime/IndexPrefixSet.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/RtInternalIdentifier.h"

namespace nubo::forms {

using quarinrules_54_0::BoundReference;
using quarinrules_54_0::IndexPrefixSet;
using quarinrules_54_0::IterationCursor;
using quarinrules_54_0::IterationSpace;
using quarinrules_54_0::LayerSpec;
using quarinrules_54_0::RtInternalIdentifier;

namespace {

// lfdAndIndices holds the running number first and the level indices after it: {1, 3, 2} is
// running number 1 with indices 3 and 2. It must not be empty, or the size minus one would wrap
// around.
bool holdsValue(const MainValidatorController& c, const std::vector<int>& lfdAndIndices,
                const FieldReference& ref) {
    const std::size_t count = lfdAndIndices.size() - 1;
    // The plain form has room for MAX_LEVELS indices and is used only while anyInstanceRefused
    // answers false; in the other cases the full identifier is built.
    if (!c.anyInstanceRefused() && count <= quarinrules_54_0::PlainInstance::MAX_LEVELS) {
        // The identifier's emptiness without building it.
        quarinrules_54_0::PlainInstance at;
        at.fieldId = ref.fieldId();
        at.lfd = lfdAndIndices.front();
        at.count = count;
        std::copy(lfdAndIndices.begin() + 1, lfdAndIndices.end(), at.indices);
        return c.emptinessOfPlain(ref, at) == 0;
    }
    const RtInternalIdentifier id(ref.getName(),
                                  std::vector<int>(lfdAndIndices.begin() + 1, lfdAndIndices.end()),
                                  lfdAndIndices.front());
    return c.emptinessOf(id, false) == 0;
}

bool fixedOrIterated(const LayerSpec& layer) {
    return layer.getStart() == layer.getEnd() && (layer.getStart() >= 1 || layer.getStart() == -2 ||
                                                  layer.getStart() == quarinrules_54_0::INDEX_ITERATED);
}

// Whether every level of the reference is a fixed occurrence, the iterated occurrence or a range of
// occurrences (so the index can be walked level by level).
bool walkable(const FieldReference& ref) {
    // The running number may not be a range, because the descent starts at level 1 and takes
    // position 0 as already set.
    if (ref.useOuterState() || !ref.getSemanticText().empty() ||
        (ref.getSemanticIndex() != nullptr && ref.getSemanticIndex()->getKind() != 0) ||
        !fixedOrIterated(ref.getLfdSpec()))
        return false;
    for (const LayerSpec& layer : ref.getLayerSpecs())
        if (!fixedOrIterated(layer) && (layer.getStart() < 1 || layer.getEnd() < layer.getStart()))
            return false;
    return true;
}

// The occurrence a fixed or iterated level names at the state.
int occurrence(int start, const std::vector<int>& state, std::size_t position) {
    if (start != quarinrules_54_0::INDEX_ITERATED)
        return start;
    if (position >= state.size())
        throw std::invalid_argument("Referenz ohne iterierte Ebene im Zustand");
    return state[position];
}

// isAnyFilled of a walkable reference from the level at on (1 for the first level after the running number):
// a range level looks only at the occurrences the index holds below the prefix so far, so absent occurrences
// and everything below them are skipped.
bool anyFilledFrom(const Eval& x, const FieldReference& ref, std::size_t level, std::vector<int>& at) {
    MainValidatorController& c = x.controller();
    const std::vector<LayerSpec>& layers = ref.getLayerSpecs();
    const std::vector<int>& state = x.state().indices();
    for (; level <= layers.size(); ++level) {
        const LayerSpec& layer = layers[level - 1];
        if (fixedOrIterated(layer)) {
            at[level] = occurrence(layer.getStart(), state, level);
            continue;
        }
        IndexPrefixSet* index = c.getDataStore().getInstanceIndex();
        // With range 1..9 and occurrences 2 and 7 present, the search from 1 finds 2, from 3 finds
        // 7 and from 8 finds nothing: two descents instead of nine.
        for (int from = layer.getStart(), to = layer.getEnd(); from <= to;) {
            at[level] = from;
            const std::vector<int> prefix(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(level) + 1);
            const std::optional<int> present = index->nextWithWildcard(prefix, -1, from, to);
            if (!present)
                return false;
            at[level] = *present;
            // Entries of at beyond this level may be left over from an earlier branch; the
            // recursion overwrites each of them before holdsValue reads the whole vector.
            if (anyFilledFrom(x, ref, level + 1, at))
                return true;
            from = *present + 1;
        }
        return false;
    }
    return holdsValue(c, at, ref);
}

}  // namespace

Cond isAnyFilledPresent(const Eval& x, const FieldReferences& refs) {
    std::vector<bool> walkables;
    for (const FieldReference& ref : refs) {
        // The walks below do not evaluate filters, so a filtered reference is rejected as soon as
        // the condition is built.
        if (ref.getFilter() != nullptr)
            throw std::invalid_argument("isAnyFilledPresent: Referenz mit Filter");
        walkables.push_back(walkable(ref));
    }
    auto scratch = std::make_shared<std::vector<int>>();
    return Cond([&x, &refs, walkables = std::move(walkables), scratch]() {
        MainValidatorController& c = x.controller();
        for (std::size_t r = 0; r < refs.size(); ++r) {
            const FieldReference& ref = refs[r];
            if (!ref.isIterated()) {
                if (c.emptinessOf(c.resolveIdentifier(x.state(), ref), false) == 0)
                    return quarinrules_54_0::True;
                continue;
            }
            if (walkables[r]) {
                scratch->assign(ref.getLayerSpecs().size() + 1, 0);
                (*scratch)[0] = occurrence(ref.getLfdSpec().getStart(), x.state().indices(), 0);
                if (anyFilledFrom(x, ref, 1, *scratch))
                    return quarinrules_54_0::True;
                continue;
            }
            BoundReference bound(ref, x.state());
            c.limitToData(bound);
            const IterationSpace present(bound.getSpace().getLower(), bound.getSpace().getUpper(),
                                         c.getDataStore().getInstanceIndex(), -1);
            IterationCursor cursor = present.begin();
            IterationState at;
            while (cursor.hasNext()) {
                cursor.next(at);
                if (holdsValue(c, at.indices(), ref))
                    return quarinrules_54_0::True;
            }
        }
        return quarinrules_54_0::False;
    });
}

}  // namespace nubo::forms
