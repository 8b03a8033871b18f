#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quarinrules_54_0 {

// The runtime's own text (kept word for word) when a -1 level finds no index in the state it is resolved
// against.
inline constexpr const char* UNRESOLVED_ITERATION_TEXT =
    "given iteration state is insufficient to resolve all iterations in given layer spec";

// One combination of occurrences handed out by an iteration cursor: the lfd at position 0, then one index per
// level (-6 at the semantic level), the key of the semantic level and, for reference spaces, the outer state.
class IterationState {
public:
    IterationState() = default;
    IterationState(std::vector<int> indices, std::string semanticKey)
        : indices_(std::move(indices)), semanticKey_(std::move(semanticKey)) {}
    IterationState(std::vector<int> indices, std::string semanticKey, const IterationState* parent)
        : indices_(std::move(indices)), semanticKey_(std::move(semanticKey)), parent_(parent) {}
    IterationState(const IterationState&) = default;
    IterationState& operator=(const IterationState&) = default;
    virtual ~IterationState() = default;

    // No range check.
    int get(std::size_t position) const { return indices_[position]; }
    const std::vector<int>& indices() const { return indices_; }
    const std::string& semanticKey() const { return semanticKey_; }
    const IterationState* parent() const { return parent_; }
    // The state of a call made outside any iteration.
    bool isEmpty() const { return indices_.empty() && semanticKey_.empty(); }

    // Takes over the indices and key, reusing this state's storage.
    void assign(const std::vector<int>& indices, const std::string& semanticKey,
                const IterationState* parent = nullptr) {
        indices_.assign(indices.begin(), indices.end());
        semanticKey_.assign(semanticKey);
        parent_ = parent;
    }

    void swap(IterationState& other) {
        indices_.swap(other.indices_);
        semanticKey_.swap(other.semanticKey_);
        std::swap(parent_, other.parent_);
    }

private:
    std::vector<int> indices_;
    std::string semanticKey_;
    const IterationState* parent_ = nullptr;
};

}  // namespace quarinrules_54_0
