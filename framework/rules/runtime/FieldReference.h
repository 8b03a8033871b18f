#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/runtime/IndexVector.h"
#include "rules/runtime/RtInternalIdentifier.h"

namespace quarinrules_54_0 {

class FilterPredicate;
class IterationState;
class SemanticIndexTemplate;

// How a rule names a field or container: one layer range for the lfd and one per nesting level, where a level
// is fixed (n, n), follows the iterated occurrence (-1), spans a range (a, b), names the semantic occurrence
// (-4) or iterates over keys (-6).
class FieldReference {
public:
    FieldReference();
    FieldReference(const FieldReference& other);
    FieldReference(FieldReference&& other) noexcept;
    FieldReference& operator=(const FieldReference& other);
    FieldReference& operator=(FieldReference&& other) noexcept;
    ~FieldReference();

    void swap(FieldReference& other) noexcept;

    const std::string& getName() const { return name_; }
    // The name's id (internFieldName).
    FieldId fieldId() const { return fieldId_ != 0 ? fieldId_ : internFieldName(name_); }
    // Names one instance whatever the state, without semantic index: no range, no semantic or key level, no
    // semantic index template.
    bool isPlainInstance() const { return plain_; }
    // The number of state indices an "e" level or lfd of the reference reads (one past the last position).
    std::size_t statePositions() const { return statePositions_; }
    const LayerSpec& getLfdSpec() const { return lfdSpec_; }
    const std::vector<LayerSpec>& getLayerSpecs() const { return layerSpecs_; }
    // std::out_of_range "invalid vector subscript" beyond the end.
    const LayerSpec& layerSpecAt(std::size_t i) const;
    const SemanticIndexTemplate* getSemanticIndex() const { return semanticIndex_; }
    const std::string& getSemanticText() const { return semanticText_; }
    bool isIterated() const { return iterated_; }
    const FilterPredicate* getFilter() const { return filter_; }
    bool isField() const { return kind_ == 1; }
    bool isUnset() const { return kind_ == 0; }
    int getKind() const { return kind_; }
    bool useOuterState() const { return useOuterState_; }
    // Some level range (not the lfd range) spans a range.
    bool hasRangeLevel() const;
    // The lfd range followed by the level ranges.
    std::vector<LayerSpec> allLayerSpecs() const;

    bool operator<(const FieldReference& other) const;

private:
    friend class FieldReferenceBuilder;

    std::string name_;
    FieldId fieldId_ = 0;
    bool plain_ = false;
    std::size_t statePositions_ = 0;
    LayerSpec lfdSpec_{0, 0};
    std::vector<LayerSpec> layerSpecs_;
    SemanticIndexTemplate* semanticIndex_ = nullptr;
    std::string semanticText_;
    bool iterated_ = false;
    const FilterPredicate* filter_ = nullptr;
    int kind_ = 0;
    bool useOuterState_ = false;
};

// How a reference derives the semantic index of the instance it names: none, from a key field, or fixed.
class SemanticIndexTemplate {
public:
    SemanticIndexTemplate() = default;
    SemanticIndexTemplate(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate& operator=(const SemanticIndexTemplate&) = default;
    explicit SemanticIndexTemplate(const FieldReference& keyField) : kind_(1), keyField_(keyField) {}
    explicit SemanticIndexTemplate(const SemanticIndexSpec& semantic) : kind_(2), spec_(semantic) {}
    virtual ~SemanticIndexTemplate() = default;

    static SemanticIndexTemplate fromKeyText(const std::string& text);
    static SemanticIndexTemplate fromSemanticIndex(const SemanticIndexSpec& semantic);

    SemanticIndexSpec evaluate(const IterationState& state) const;

    int getKind() const { return kind_; }
    const SemanticIndexSpec& getSpec() const { return spec_; }
    const FieldReference& getKeyField() const { return keyField_; }

    void swap(SemanticIndexTemplate& other) noexcept;
    bool operator<(const SemanticIndexTemplate& other) const;

private:
    int kind_ = 0;
    SemanticIndexSpec spec_;
    FieldReference keyField_;
};

// Fluent construction of field references.
class FieldReferenceBuilder {
public:
    FieldReferenceBuilder& name(std::string text);
    // 1 field, 0 container.
    FieldReferenceBuilder& kind(int value);
    FieldReferenceBuilder& filter(const FilterPredicate* predicate);
    FieldReferenceBuilder& semanticText(std::string text);
    FieldReferenceBuilder& useOuterState(bool value);
    FieldReferenceBuilder& firstIndex(int n);
    FieldReferenceBuilder& firstIndexRange(int a, int b);
    FieldReferenceBuilder& index(int n);
    FieldReferenceBuilder& indexRange(int a, int b);
    // Replaces every level range starting with -1 by (n, n).
    FieldReferenceBuilder& replaceCurrent(int n);
    FieldReferenceBuilder& semanticKeyText(const std::string& text);
    FieldReferenceBuilder& semanticKeyField(const FieldReference& reference);
    FieldReferenceBuilder& semanticIndexTemplate(const SemanticIndexTemplate& value);
    // Takes over name, ranges, kind, semantic text and the outer-state flag; not the template nor the filter.
    FieldReferenceBuilder& fromReference(const FieldReference& reference);

    void build(FieldReference& out) const;
    FieldReference build() const;

private:
    std::string name_;
    LayerSpec lfdSpec_{0, 0};
    std::vector<LayerSpec> layerSpecs_;
    SemanticIndexTemplate semanticIndex_;
    uint8_t kind_ = 0;
    std::string semanticText_;
    const FilterPredicate* filter_ = nullptr;
    bool useOuterState_ = false;
};

// The single instance a reference names at a state.
RtInternalIdentifier makeReferenceIdentifier(const FieldReference& reference, const IterationState& state);
// The instance a plain reference (isPlainInstance) names at a state, without building its identifier.
struct PlainInstance {
    static constexpr std::size_t MAX_LEVELS = 16;
    FieldId fieldId = 0;
    int lfd = 0;
    std::size_t count = 0;
    int indices[MAX_LEVELS];
};
// False when the reference is not plain or has more levels than PlainInstance holds; throws as
// makeReferenceIdentifier does.
bool resolvePlainInstance(const FieldReference& reference, const IterationState& state, PlainInstance& out);
FieldReference referenceFromIdentifier(const RtInternalIdentifier& identifier);
// reference = part { "@" part } [ "->" semantic-text ] [ "#" template ]
FieldReference parseFieldReference(const std::string& text);
std::pair<int, int> parseIndexInterval(const std::string& text);
SemanticIndexTemplate parseSemanticIndexTemplate(const std::string& text);

}  // namespace quarinrules_54_0
