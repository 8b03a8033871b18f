#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarinrules_54_0 {

// One level of an index interval: first and last occurrence index.
class LayerSpec {
public:
    LayerSpec(int32_t start, int32_t end) : start_(start), end_(end) {}
    int32_t getStart() const { return start_; }
    int32_t getEnd() const { return end_; }
    // By start, then by end.
    bool operator<(const LayerSpec& other) const {
        return start_ < other.start_ || (start_ == other.start_ && end_ < other.end_);
    }
    bool operator==(const LayerSpec& other) const { return start_ == other.start_ && end_ == other.end_; }
    bool operator!=(const LayerSpec& other) const { return !(*this == other); }

private:
    int32_t start_;
    int32_t end_;
};

struct StartEndIndices {
    std::vector<int32_t> starts;
    std::vector<int32_t> ends;
};

// out = source[from, min(to, size)), then padded with 0 to to - from entries. Throws std::invalid_argument
// when from exceeds the size or to is below from.
void sliceIndices(const std::vector<int32_t>& source, std::size_t from, std::size_t to,
                  std::vector<int32_t>& out);

// Position of the first element equal to value; -1 when absent.
int32_t indexOf(const std::vector<int32_t>& values, int32_t value);

// One (starts[i], ends[i]) per position; vectors of different sizes throw std::invalid_argument.
std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<int32_t>& starts,
                                                   const std::vector<int32_t>& ends);

StartEndIndices layerSpecsToStartEndIndices(const std::vector<LayerSpec>& ranges);

}  // namespace quarinrules_54_0
