#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/runtime/FieldIds.h"

namespace quarinrules_54_0 {

class IIdentifier;
class IMetaDataValidierung;
class IterationState;

// Special occurrence index values.
constexpr int INDEX_ANY = 0;          // any occurrence, in patterns and restrictions
constexpr int INDEX_ITERATED = -1;    // the occurrence iterated at that level ("e")
constexpr int INDEX_NO_LFD = -2;      // no running number
constexpr int INDEX_SEMANTIC = -4;    // the occurrence named by the semantic index
constexpr int INDEX_UNRESOLVED = -5;  // a semantic key that no occurrence has
constexpr int INDEX_KEYS = -6;        // a level iterated over the keys of a keyed group

// FNV-1a 64 over bytes, and the combining step of the identifier hashes.
uint64_t fnv1a64(const void* data, std::size_t size);
uint64_t fnv1a64(const std::string& text);
uint64_t fnv1a64Int32(int32_t value);
uint64_t fnv1a64Uint64(uint64_t value);
inline uint64_t hashCombine(uint64_t seed, uint64_t value) {
    return seed ^ (value + 0x9e3779b9ULL + (seed << 6) + (seed >> 2));
}
// Hash of an index vector: FNV-1a 64 of each element's four bytes, combined in order.
uint64_t hashIndexVector(const std::vector<int>& indices);

struct IndexVectorHash {
    std::size_t operator()(const std::vector<int>& indices) const {
        return static_cast<std::size_t>(hashIndexVector(indices));
    }
};

class RtInternalIdentifier;

// The semantic index of an instance: none, the key field instance whose value is the key, or a key text.
class SemanticIndexSpec {
public:
    SemanticIndexSpec() = default;
    SemanticIndexSpec(const SemanticIndexSpec& other);
    SemanticIndexSpec(SemanticIndexSpec&& other) noexcept;
    explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);
    explicit SemanticIndexSpec(std::string key);
    SemanticIndexSpec& operator=(const SemanticIndexSpec& other);
    SemanticIndexSpec& operator=(SemanticIndexSpec&& other) noexcept;
    virtual ~SemanticIndexSpec();

    void swap(SemanticIndexSpec& other) noexcept;
    int getKind() const { return kind_; }
    const RtInternalIdentifier* getIdentifier() const { return identifier_; }
    const std::string& getKey() const { return key_; }
    bool isNone() const { return kind_ == 0; }
    bool isByIdentifier() const { return kind_ == 1; }
    bool isByKey() const { return kind_ == 2; }

    bool operator==(const SemanticIndexSpec& other) const;
    bool operator!=(const SemanticIndexSpec& other) const { return !(*this == other); }
    bool operator<(const SemanticIndexSpec& other) const;
    uint64_t hashValue() const;

private:
    int kind_ = 0;
    RtInternalIdentifier* identifier_ = nullptr;
    std::string key_;
};

// The runtime's name of a field or container instance.
class RtInternalIdentifier {
public:
    RtInternalIdentifier(std::string name, std::vector<int> indices, int lfd);
    RtInternalIdentifier(std::string name, std::vector<int> indices, int lfd, std::string semanticText,
                         const SemanticIndexSpec& semanticIndex);
    RtInternalIdentifier(std::string name, const std::vector<int>& lfdAndIndices, std::string semanticText,
                         const SemanticIndexSpec& semanticIndex);
    RtInternalIdentifier(const RtInternalIdentifier& other);
    RtInternalIdentifier(RtInternalIdentifier&&) noexcept = default;
    RtInternalIdentifier& operator=(const RtInternalIdentifier& other);
    RtInternalIdentifier& operator=(RtInternalIdentifier&&) noexcept = default;
    ~RtInternalIdentifier() = default;

    const std::string& getName() const { return name_; }
    // The name's id; looked up when the identifier was built without it.
    FieldId fieldId() const { return fieldId_ != 0 ? fieldId_ : internFieldName(name_); }
    // The id of the identifier's name (internFieldName(getName())), kept to spare the lookup.
    void setFieldId(FieldId id) { fieldId_ = id; }
    const std::vector<int>& getIndices() const { return indices_; }
    int getLfd() const { return lfd_; }
    void setLfd(int lfd) { lfd_ = lfd; }
    const SemanticIndexSpec& getSemanticIndex() const;
    const std::string& semanticText() const;
    // Whether the identifier has a semantic index or a semantic text.
    bool hasSemantics() const { return semantics_ != nullptr; }
    // getSemanticIndex().isNone(), without the call.
    bool hasNoSemanticIndex() const { return !semantics_ || semantics_->semanticIndex.isNone(); }

    // The lfd followed by all indices.
    std::vector<int> lfdAndIndices() const;
    void appendLfdAndIndices(std::vector<int>& out) const;
    // The lfd followed by all indices but the last.
    void appendRepetitionPrefix(std::vector<int>& out) const;
    int lastIndex() const { return indices_.back(); }
    bool isContainer() const { return !name_.empty() && name_[0] == '/'; }
    void setIndices(std::vector<int> indices) { indices_ = std::move(indices); }
    // Makes this the instance of the name with the id at lfd and indices[0, count), without semantic index or
    // text, in the storage it has.
    void assignPlain(const std::string& name, FieldId id, int lfd, const int* indices, std::size_t count);

    // A copy whose index at the position is the value and whose semantic index is none.
    static RtInternalIdentifier withIndexAt(const RtInternalIdentifier& source, std::size_t position,
                                            int value);

    bool operator==(const RtInternalIdentifier& other) const;
    bool operator!=(const RtInternalIdentifier& other) const { return !(*this == other); }
    // Name length, index count, lfd, indices, name bytes, semantic index.
    bool operator<(const RtInternalIdentifier& other) const;
    uint64_t hashValue() const;

    // This identifier read as a pattern (lfd and indices 0 = any) covers the candidate.
    bool matches(const RtInternalIdentifier& candidate) const;
    bool matchesWithMaxIndices(const RtInternalIdentifier& candidate, const IMetaDataValidierung& meta) const;
    std::optional<RtInternalIdentifier> unifyWith(const RtInternalIdentifier& other) const;

private:
    // Semantic index and text, held apart: most instances have neither.
    struct Semantics {
        SemanticIndexSpec semanticIndex;
        std::string semanticText;
    };
    static std::unique_ptr<Semantics> makeSemantics(std::string semanticText,
                                                    const SemanticIndexSpec& semanticIndex);

    int lfd_;
    FieldId fieldId_ = 0;
    std::vector<int> indices_;
    std::string name_;
    std::unique_ptr<Semantics> semantics_;
};

struct RtInternalIdentifierHash {
    std::size_t operator()(const RtInternalIdentifier& identifier) const {
        return static_cast<std::size_t>(identifier.hashValue());
    }
};

RtInternalIdentifier makeInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta);
// The identifier of a field at an iteration state; a -6 level becomes -4 with the state's key.
RtInternalIdentifier makeStateIdentifier(const std::string& name, const IterationState& state,
                                         const std::string& semanticText,
                                         const SemanticIndexSpec& semanticIndex);
RtInternalIdentifier makeAnchorIdentifier(const std::string& name, const IterationState& state);
// The enclosing container instance; fullPath is the identifier's payload path.
std::optional<RtInternalIdentifier> makeParentIdentifier(const RtInternalIdentifier& identifier,
                                                         const std::string& fullPath);
// Same size, start below it, and equal elements from start on.
bool equalsFrom(const std::vector<int>& a, const std::vector<int>& b, std::size_t start);
// "1,-2,3" to its numbers; a part that does not convert throws boost::bad_lexical_cast.
std::vector<int> parseIndexList(const std::string& text);

}  // namespace quarinrules_54_0
