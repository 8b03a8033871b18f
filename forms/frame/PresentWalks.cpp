#include "frame/PresentWalks.h"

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

bool holdsValue(const MainValidatorController& c, const std::vector<int>& lfdAndIndices,
                const std::string& name) {
    const RtInternalIdentifier id(name, std::vector<int>(lfdAndIndices.begin() + 1, lfdAndIndices.end()),
                                  lfdAndIndices.front());
    return c.emptinessOf(id, false) == 0;
}

bool fixedOrIterated(const LayerSpec& layer) {
    return layer.getStart() == layer.getEnd() && (layer.getStart() >= 1 || layer.getStart() == -2 ||
                                                  layer.getStart() == quarinrules_54_0::INDEX_ITERATED);
}

// The position (1 for the first level after the running number) of the reference's only range, when every
// other level names a fixed or the iterated occurrence; 0 otherwise.
std::size_t singleRange(const FieldReference& ref) {
    if (ref.useOuterState() || !ref.getSemanticText().empty() ||
        (ref.getSemanticIndex() != nullptr && ref.getSemanticIndex()->getKind() != 0) ||
        !fixedOrIterated(ref.getLfdSpec()))
        return 0;
    std::size_t range = 0;
    const std::vector<LayerSpec>& layers = ref.getLayerSpecs();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (fixedOrIterated(layers[i]))
            continue;
        if (range != 0 || layers[i].getStart() < 1 || layers[i].getEnd() < layers[i].getStart())
            return 0;
        range = i + 1;
    }
    return range;
}

// The occurrence a fixed or iterated level names at the state.
int occurrence(int start, const std::vector<int>& state, std::size_t position) {
    if (start != quarinrules_54_0::INDEX_ITERATED)
        return start;
    if (position >= state.size())
        throw std::invalid_argument("Referenz ohne iterierte Ebene im Zustand");
    return state[position];
}

// isAnyFilled of a reference with one range: the index holds the occurrences of the range's level that lie
// below the state's prefix, so only those are looked at.
bool anyFilledInRange(const Eval& x, const FieldReference& ref, std::size_t range, std::vector<int>& at) {
    MainValidatorController& c = x.controller();
    IndexPrefixSet* index = c.getDataStore().getInstanceIndex();
    const std::vector<int>& state = x.state().indices();
    const std::vector<LayerSpec>& layers = ref.getLayerSpecs();
    at.assign(1, occurrence(ref.getLfdSpec().getStart(), state, 0));
    for (std::size_t i = 0; i < layers.size(); ++i)
        at.push_back(i + 1 == range ? layers[i].getStart() : occurrence(layers[i].getStart(), state, i + 1));
    std::vector<int> prefix(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(range) + 1);
    for (int from = layers[range - 1].getStart(), to = layers[range - 1].getEnd(); from <= to;) {
        const std::optional<int> present = index->nextWithWildcard(prefix, -1, from, to);
        if (!present)
            return false;
        at[range] = *present;
        if (holdsValue(c, at, ref.getName()))
            return true;
        from = *present + 1;
    }
    return false;
}

}  // namespace

Cond isAnyFilledPresent(const Eval& x, const FieldReferences& refs) {
    std::vector<std::size_t> ranges;
    for (const FieldReference& ref : refs) {
        if (ref.getFilter() != nullptr)
            throw std::invalid_argument("isAnyFilledPresent: Referenz mit Filter");
        ranges.push_back(singleRange(ref));
    }
    auto scratch = std::make_shared<std::vector<int>>();
    return Cond([&x, &refs, ranges = std::move(ranges), scratch]() {
        MainValidatorController& c = x.controller();
        for (std::size_t r = 0; r < refs.size(); ++r) {
            const FieldReference& ref = refs[r];
            if (!ref.isIterated()) {
                if (c.emptinessOf(c.resolveIdentifier(x.state(), ref), false) == 0)
                    return quarinrules_54_0::True;
                continue;
            }
            if (ranges[r] != 0) {
                if (anyFilledInRange(x, ref, ranges[r], *scratch))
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
                if (holdsValue(c, at.indices(), ref.getName()))
                    return quarinrules_54_0::True;
            }
        }
        return quarinrules_54_0::False;
    });
}

}  // namespace nubo::forms
