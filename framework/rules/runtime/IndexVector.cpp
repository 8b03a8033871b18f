/*
 * Helpers that cut index vectors and convert between two forms of the same intervals: a pair of
 * parallel start and end vectors, and a list of LayerSpec. The two conversions undo each other
 * position by position, so the order of the levels is kept. The functions share no state and
 * report unusable arguments by throwing std::invalid_argument.
 */
#include "rules/runtime/IndexVector.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quarinrules_54_0 {

void sliceIndices(const std::vector<int32_t>& source, std::size_t from, std::size_t to,
                  std::vector<int32_t>& out) {
    const std::size_t n = source.size();
    // Also keeps the unsigned to - from below from wrapping.
    if (from > n || to < from) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(n) + ") are incompatible.");
    }
    // With from at the end of the source, out becomes empty and gets no padding, whatever to is.
    if (from == n || from == to) {
        out.clear();
        return;
    }
    // The end is capped at n so that the copy stays inside the source; resize then appends the
    // zeros. With source [7, 8, 9], from 1 and to 5, this copies [8, 9] and ends with [8, 9, 0,
    // 0]. out must not be the source itself, as assign may not read from its own vector.
    out.assign(source.begin() + static_cast<std::ptrdiff_t>(from),
               source.begin() + static_cast<std::ptrdiff_t>(std::min(to, n)));
    out.resize(to - from, 0);
}

int32_t indexOf(const std::vector<int32_t>& values, int32_t value) {
    auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int32_t>(it - values.begin());
}

std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int32_t>& starts,
                                                   const std::vector<int32_t>& ends) {
    if (starts.size() != ends.size()) {
        throw std::invalid_argument(
            "Internal error: the method startEndIndicesToLayerSpecs() must not be called "
            "with indices with different sizes!");
    }
    std::vector<LayerSpec> result;
    result.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        result.emplace_back(starts[i], ends[i]);
    }
    return result;
}

StartEndIndices layerSpecsToStartEndIndices(const std::vector<LayerSpec>& ranges) {
    StartEndIndices result;
    result.starts.reserve(ranges.size());
    result.ends.reserve(ranges.size());
    for (const LayerSpec& range : ranges) {
        result.starts.push_back(range.getStart());
        result.ends.push_back(range.getEnd());
    }
    return result;
}

}  // namespace quarinrules_54_0
