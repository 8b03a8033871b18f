/*
 * Parses, builds, orders and resolves field references. Text goes through parseFieldReference into
 * a FieldReferenceBuilder, whose build also works out the flags that later calls rely on.
 * makeReferenceIdentifier then combines a reference with an IterationState into the identifier of
 * one instance, and resolvePlainInstance does the same without an identifier for references marked
 * plain. In the state's indices, position 0 belongs to the lfd and position i + 1 to level i. A
 * reference owns its semantic index template, which may itself hold a reference as key field.
 */
#include "rules/runtime/FieldReference.h"

#include <boost/lexical_cast.hpp>
#include <stdexcept>

#include "rules/runtime/IterationState.h"
#include "rules/runtime/RuntimeConstants.h"

namespace quarinrules_54_0 {

namespace {
// Stands in for a missing parent state. Being static, it can be pointed to after the call returns.
const IterationState& emptyState() {
    static const IterationState state;
    return state;
}

// Turns the start of a range into an index: a key level becomes the semantic occurrence, an
// iterated level takes the state's index at the position, and other values pass through. An
// iterated level beyond the state's indices throws std::invalid_argument.
int resolveStart(int start, const IterationState& state, std::size_t position) {
    if (start == INDEX_KEYS) {
        return INDEX_SEMANTIC;
    }
    if (start == INDEX_ITERATED) {
        if (position >= state.indices().size()) {
            throw std::invalid_argument(UNRESOLVED_ITERATION_TEXT);
        }
        return state.get(position);
    }
    return start;
}

// Three-way comparison that needs only operator<. When neither value is less the result is 0, and
// the caller goes on to its next criterion.
template <class T>
int compareBy(const T& a, const T& b) {
    if (a < b) {
        return -1;
    }
    if (b < a) {
        return 1;
    }
    return 0;
}
}  // namespace

// FieldReference

FieldReference::FieldReference() = default;

// The template is cloned because each reference deletes its own; copying the pointer would delete
// it twice.
FieldReference::FieldReference(const FieldReference& other)
    : name_(other.name_),
      fieldId_(other.fieldId_),
      plain_(other.plain_),
      statePositions_(other.statePositions_),
      lfdSpec_(other.lfdSpec_),
      layerSpecs_(other.layerSpecs_),
      semanticIndex_(other.semanticIndex_ != nullptr ? new SemanticIndexTemplate(*other.semanticIndex_)
                                                     : nullptr),
      semanticText_(other.semanticText_),
      iterated_(other.iterated_),
      filter_(other.filter_),
      kind_(other.kind_),
      useOuterState_(other.useOuterState_) {}

// Starts as an empty reference and swaps, so the source is left in the default state without a
// template to delete.
FieldReference::FieldReference(FieldReference&& other) noexcept : FieldReference() { swap(other); }

FieldReference& FieldReference::operator=(const FieldReference& other) {
    if (this != &other) {
        // The copy is made before anything changes, so an exception while copying leaves this
        // object as it was. The old contents go away with the copy.
        FieldReference copy(other);
        swap(copy);
    }
    return *this;
}

FieldReference& FieldReference::operator=(FieldReference&& other) noexcept {
    if (this != &other) {
        swap(other);
        // After the swap the source holds this object's old contents. They are dropped here at
        // once, and the source ends up empty.
        FieldReference discarded;
        other.swap(discarded);
    }
    return *this;
}

FieldReference::~FieldReference() { delete semanticIndex_; }

// The move constructor and both assignments rest on this, so a new member has to be swapped here
// or they will lose it.
void FieldReference::swap(FieldReference& other) noexcept {
    name_.swap(other.name_);
    std::swap(fieldId_, other.fieldId_);
    std::swap(plain_, other.plain_);
    std::swap(statePositions_, other.statePositions_);
    std::swap(lfdSpec_, other.lfdSpec_);
    layerSpecs_.swap(other.layerSpecs_);
    std::swap(semanticIndex_, other.semanticIndex_);
    semanticText_.swap(other.semanticText_);
    std::swap(iterated_, other.iterated_);
    std::swap(filter_, other.filter_);
    std::swap(kind_, other.kind_);
    std::swap(useOuterState_, other.useOuterState_);
}

const LayerSpec& FieldReference::layerSpecAt(std::size_t i) const {
    if (i >= layerSpecs_.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return layerSpecs_[i];
}

// Compares the bounds as written, so an iterated level, stored as (-1, -1), does not count as a
// range.
bool FieldReference::hasRangeLevel() const {
    for (const LayerSpec& range : layerSpecs_) {
        if (range.getStart() != range.getEnd()) {
            return true;
        }
    }
    return false;
}

// Level i lands at position i + 1, the same shift as in the state's indices.
std::vector<LayerSpec> FieldReference::allLayerSpecs() const {
    std::vector<LayerSpec> result;
    result.reserve(layerSpecs_.size() + 1);
    result.push_back(lfdSpec_);
    result.insert(result.end(), layerSpecs_.begin(), layerSpecs_.end());
    return result;
}

// The filter takes no part in the order: references that differ only in it are equivalent, and a
// std::set or std::map keeps one of them.
bool FieldReference::operator<(const FieldReference& other) const {
    if (int c = name_.compare(other.name_); c != 0) {
        return c < 0;
    }
    if (int c = compareBy(lfdSpec_, other.lfdSpec_); c != 0) {
        return c < 0;
    }
    if (int c = compareBy(layerSpecs_, other.layerSpecs_); c != 0) {
        return c < 0;
    }
    // A reference without a template sorts before one with a template; past this test both
    // pointers are null or both are set.
    if ((semanticIndex_ == nullptr) != (other.semanticIndex_ == nullptr)) {
        return semanticIndex_ == nullptr;
    }
    if (semanticIndex_ != nullptr) {
        if (int c = compareBy(*semanticIndex_, *other.semanticIndex_); c != 0) {
            return c < 0;
        }
    }
    if (int c = semanticText_.compare(other.semanticText_); c != 0) {
        return c < 0;
    }
    if (kind_ != other.kind_) {
        return kind_ < other.kind_;
    }
    return !useOuterState_ && other.useOuterState_;
}

// SemanticIndexTemplate

SemanticIndexTemplate SemanticIndexTemplate::fromKeyText(const std::string& text) {
    return SemanticIndexTemplate(SemanticIndexSpec(text));
}

SemanticIndexTemplate SemanticIndexTemplate::fromSemanticIndex(const SemanticIndexSpec& semantic) {
    if (semantic.isByKey()) {
        return SemanticIndexTemplate(semantic);
    }
    // The identifier is dereferenced below, so a null one falls through to the empty template of
    // kind 0.
    if (semantic.isByIdentifier() && semantic.getIdentifier() != nullptr) {
        return SemanticIndexTemplate(referenceFromIdentifier(*semantic.getIdentifier()));
    }
    return SemanticIndexTemplate();
}

// A fixed index (kind 2) ignores the state. A key field (kind 1) is resolved against it, but an
// empty state gives no index at all instead of trying to resolve the field.
SemanticIndexSpec SemanticIndexTemplate::evaluate(const IterationState& state) const {
    if (kind_ == 2) {
        return spec_;
    }
    if (kind_ == 1 && !state.isEmpty()) {
        // makeReferenceIdentifier calls evaluate again if the key field has a template of its own,
        // so nested templates resolve from the inside out.
        return SemanticIndexSpec(makeReferenceIdentifier(keyField_, state));
    }
    return SemanticIndexSpec();
}

void SemanticIndexTemplate::swap(SemanticIndexTemplate& other) noexcept {
    std::swap(kind_, other.kind_);
    spec_.swap(other.spec_);
    keyField_.swap(other.keyField_);
}

bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const {
    if (kind_ != other.kind_) {
        return kind_ < other.kind_;
    }
    if (spec_ < other.spec_) {
        return true;
    }
    if (other.spec_ < spec_) {
        return false;
    }
    return keyField_ < other.keyField_;
}

// FieldReferenceBuilder

FieldReferenceBuilder& FieldReferenceBuilder::name(std::string text) {
    name_ = std::move(text);
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::kind(int value) {
    kind_ = static_cast<uint8_t>(value);
    return *this;
}

// Only the pointer is kept, here and in the built reference, and neither deletes it. The predicate
// must outlive both.
FieldReferenceBuilder& FieldReferenceBuilder::filter(const FilterPredicate* predicate) {
    filter_ = predicate;
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::semanticText(std::string text) {
    semanticText_ = std::move(text);
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::useOuterState(bool value) {
    useOuterState_ = value;
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::firstIndex(int n) {
    lfdSpec_ = LayerSpec(n, n);
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::firstIndexRange(int a, int b) {
    lfdSpec_ = LayerSpec(a, b);
    return *this;
}

// Each call adds one nesting level, so the calls must run from the outermost level inwards:
// index(2).index(-1) gives (2, 2), then (-1, -1).
FieldReferenceBuilder& FieldReferenceBuilder::index(int n) {
    layerSpecs_.emplace_back(n, n);
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::indexRange(int a, int b) {
    layerSpecs_.emplace_back(a, b);
    return *this;
}

// The lfd range is stored apart from the levels and keeps its -1.
FieldReferenceBuilder& FieldReferenceBuilder::replaceCurrent(int n) {
    for (LayerSpec& range : layerSpecs_) {
        if (range.getStart() == INDEX_ITERATED) {
            range = LayerSpec(n, n);
        }
    }
    return *this;
}

// This and the next two setters write the same member, so the last call wins.
FieldReferenceBuilder& FieldReferenceBuilder::semanticKeyText(const std::string& text) {
    semanticIndex_ = SemanticIndexTemplate::fromKeyText(text);
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::semanticKeyField(const FieldReference& reference) {
    semanticIndex_ = SemanticIndexTemplate(reference);
    return *this;
}

FieldReferenceBuilder& FieldReferenceBuilder::semanticIndexTemplate(const SemanticIndexTemplate& value) {
    semanticIndex_ = value;
    return *this;
}

// Levels added before this call are replaced, not extended, while a filter or template set earlier
// on the builder stays.
FieldReferenceBuilder& FieldReferenceBuilder::fromReference(const FieldReference& reference) {
    name_ = reference.getName();
    lfdSpec_ = reference.getLfdSpec();
    layerSpecs_ = reference.getLayerSpecs();
    kind_ = reference.getKind() == 1 ? 1 : 0;
    semanticText_ = reference.getSemanticText();
    useOuterState_ = reference.useOuterState();
    return *this;
}

// Leaves the builder unchanged, so it can be altered and built again.
void FieldReferenceBuilder::build(FieldReference& out) const {
    FieldReference result;
    result.name_ = name_;
    result.fieldId_ = internFieldName(name_);
    result.lfdSpec_ = lfdSpec_;
    result.layerSpecs_ = layerSpecs_;
    // Created even when no template was set, so a built reference has a non-null pointer; readers
    // must check getKind for 0 as well.
    result.semanticIndex_ = new SemanticIndexTemplate(semanticIndex_);
    result.semanticText_ = semanticText_;
    bool iterated = lfdSpec_.getStart() != lfdSpec_.getEnd();
    for (const LayerSpec& range : layerSpecs_) {
        iterated = iterated || range.getStart() != range.getEnd();
    }
    result.iterated_ = iterated;
    bool plain = !iterated && semanticIndex_.getKind() == 0;
    for (const LayerSpec& range : layerSpecs_) {
        // Key and semantic levels need a semantic index, which a plain instance cannot carry.
        plain = plain && range.getStart() != INDEX_KEYS && range.getStart() != INDEX_SEMANTIC;
    }
    result.plain_ = plain;
    // Counts the state indices needed, that is, the last iterated position plus one. Level i reads
    // position i + 1 and so needs i + 2 indices: levels (3, 3), (-1, -1) give 3, while an iterated
    // lfd alone gives 1.
    std::size_t positions = lfdSpec_.getStart() == INDEX_ITERATED ? 1 : 0;
    for (std::size_t i = 0; i < layerSpecs_.size(); ++i) {
        if (layerSpecs_[i].getStart() == INDEX_ITERATED) {
            positions = i + 2;
        }
    }
    result.statePositions_ = positions;
    result.filter_ = filter_;
    // Anything but 1 becomes 2, which leaves 0 to references that were never built, as isUnset
    // tests.
    result.kind_ = kind_ == 1 ? 1 : 2;
    result.useOuterState_ = useOuterState_;
    out = std::move(result);
}

FieldReference FieldReferenceBuilder::build() const {
    FieldReference result;
    build(result);
    return result;
}

// Free functions

RtInternalIdentifier makeReferenceIdentifier(const FieldReference& reference, const IterationState& state) {
    const IterationState* at = &state;
    if (reference.useOuterState()) {
        // Without a parent the empty state is used, so a fixed level still resolves while an
        // iterated one throws.
        at = state.parent() != nullptr ? state.parent() : &emptyState();
    }
    const std::vector<LayerSpec>& ranges = reference.getLayerSpecs();
    std::vector<int> indices;
    indices.reserve(ranges.size());
    bool semanticPosition = false;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // A range names several instances, and this function returns exactly one.
        if (ranges[i].getStart() != ranges[i].getEnd()) {
            throw std::invalid_argument(
                "Internal error: the method must not be called for repeatable templates!");
        }
        int index = resolveStart(ranges[i].getStart(), *at, i + 1);
        // Tests the resolved index, so key levels and iterated levels whose state index is
        // semantic count too.
        semanticPosition = semanticPosition || index == INDEX_SEMANTIC;
        indices.push_back(index);
    }
    int lfd = resolveStart(reference.getLfdSpec().getStart(), *at, 0);
    const SemanticIndexTemplate* semanticTemplate = reference.getSemanticIndex();
    const bool templated = semanticTemplate != nullptr && semanticTemplate->getKind() != 0;
    if (!templated && !semanticPosition) {
        // Most references: no semantic index at all.
        static const SemanticIndexSpec none;
        RtInternalIdentifier plain(reference.getName(), std::move(indices), lfd, reference.getSemanticText(),
                                   none);
        plain.setFieldId(reference.fieldId());
        return plain;
    }
    SemanticIndexSpec semanticIndex;
    if (templated) {
        semanticIndex = semanticTemplate->evaluate(*at);
    }
    // The template's index takes precedence; the state's semantic key fills in only when the
    // template is absent or yields none.
    if (semanticPosition && semanticIndex.isNone()) {
        semanticIndex = SemanticIndexSpec(at->semanticKey());
    }
    RtInternalIdentifier identifier(reference.getName(), std::move(indices), lfd, reference.getSemanticText(),
                                    semanticIndex);
    identifier.setFieldId(reference.fieldId());
    return identifier;
}

bool resolvePlainInstance(const FieldReference& reference, const IterationState& state, PlainInstance& out) {
    const std::vector<LayerSpec>& ranges = reference.getLayerSpecs();
    // The level limit comes from the fixed array in PlainInstance. On false the caller has to take
    // another way, such as makeReferenceIdentifier.
    if (!reference.isPlainInstance() || ranges.size() > PlainInstance::MAX_LEVELS) {
        return false;
    }
    const IterationState* at = &state;
    if (reference.useOuterState()) {
        at = state.parent() != nullptr ? state.parent() : &emptyState();
    }
    const std::vector<int>& current = at->indices();
    // With statePositions 3 and two state indices, level 1 has no index and resolveStart throws,
    // unless an earlier level turns out semantic and returns false first. out may already be
    // partly filled by then.
    if (reference.statePositions() > current.size()) {
        // Some "e" level lies beyond the state: resolved level by level, so that it fails where it fails.
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            out.indices[i] = resolveStart(ranges[i].getStart(), *at, i + 1);
            if (out.indices[i] == INDEX_SEMANTIC) {
                return false;  // the state's own semantic level
            }
        }
        // Called for its exception only: with an empty state and just the lfd iterated, no level
        // above has thrown.
        resolveStart(reference.getLfdSpec().getStart(), *at, 0);
    }
    // A plain reference has fixed and "e" levels only, and a fixed level never names the semantic occurrence.
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const int start = ranges[i].getStart();
        if (start == INDEX_ITERATED) {
            // Needs no range check, because statePositions covers every iterated level and was
            // compared with the size above.
            const int index = current[i + 1];
            if (index == INDEX_SEMANTIC) {
                return false;  // the state's own semantic level
            }
            out.indices[i] = index;
        } else {
            out.indices[i] = start;
        }
    }
    // Entries from count onwards are not set and must not be read.
    out.count = ranges.size();
    const int lfd = reference.getLfdSpec().getStart();
    out.lfd = lfd == INDEX_ITERATED ? current[0] : lfd;
    out.fieldId = reference.fieldId();
    return true;
}

// Each index becomes a fixed range (n, n). The semantic text is taken over, but the identifier's
// semantic index is not, so the template has kind 0.
FieldReference referenceFromIdentifier(const RtInternalIdentifier& identifier) {
    FieldReferenceBuilder builder;
    builder.name(identifier.getName())
        .kind(identifier.isContainer() ? 0 : 1)
        .firstIndex(identifier.getLfd())
        .semanticText(identifier.semanticText());
    for (int index : identifier.getIndices()) {
        builder.index(index);
    }
    return builder.build();
}

// The tokens are tested before the dash is searched, so they never reach the number conversion.
std::pair<int, int> parseIndexInterval(const std::string& text) {
    if (text == "e") {
        return {INDEX_ITERATED, INDEX_ITERATED};
    }
    if (text == INDEX_TOKEN_NO_LFD) {
        return {INDEX_NO_LFD, INDEX_NO_LFD};
    }
    if (text == INDEX_TOKEN_SEMANTIC) {
        return {INDEX_SEMANTIC, INDEX_SEMANTIC};
    }
    if (text == INDEX_TOKEN_KEYS) {
        return {INDEX_KEYS, INDEX_KEYS};
    }
    std::size_t firstDash = text.find('-');
    std::string first = text.substr(0, firstDash);
    // "3" gives (3, 3) and "2-5" gives (2, 5). A text that starts with a dash and is no token
    // leaves the first number empty, and lexical_cast throws boost::bad_lexical_cast.
    std::string last = firstDash == std::string::npos ? first : text.substr(text.rfind('-') + 1);
    return {boost::lexical_cast<int>(first), boost::lexical_cast<int>(last)};
}

SemanticIndexTemplate parseSemanticIndexTemplate(const std::string& text) {
    // An empty text still gives a fixed template of kind 2, not the kind 0 that means no template.
    if (text.empty()) {
        return SemanticIndexTemplate::fromKeyText(std::string());
    }
    // Drops the first and the last character, so "A" in quotes gives A; a lone quote gives the
    // empty key.
    if (text[0] == '"') {
        return SemanticIndexTemplate::fromKeyText(text.size() >= 2 ? text.substr(1, text.size() - 2)
                                                                   : std::string());
    }
    // Unquoted text is a key field reference and may have its own "#" part, which the recursion
    // handles.
    return SemanticIndexTemplate(parseFieldReference(text));
}

// Cuts the text from the back: template, semantic text, then the "@" parts. "N@1@e@2-4->x#K@0"
// gives name N, lfd (1, 1), levels (-1, -1) and (2, 4), semantic text x and key field K with lfd
// 0.
FieldReference parseFieldReference(const std::string& text) {
    FieldReferenceBuilder builder;
    std::string rest = text;
    // The template goes first because it may contain "->" and "@" of its own, which would
    // otherwise be split as parts of this reference.
    std::size_t hash = rest.find('#');
    if (hash != std::string::npos) {
        builder.semanticIndexTemplate(parseSemanticIndexTemplate(rest.substr(hash + 1)));
        rest.erase(hash);
    }
    std::size_t arrow = rest.find(REFERENCE_ARROW);
    if (arrow != std::string::npos) {
        builder.semanticText(rest.substr(arrow + REFERENCE_ARROW.size()));
        rest.erase(arrow);
    }
    // Trims spaces from what is left, the name and index parts; the semantic text was cut off
    // before and keeps its spaces.
    std::size_t begin = rest.find_first_not_of(' ');
    std::size_t end = rest.find_last_not_of(' ');
    rest = begin == std::string::npos ? std::string() : rest.substr(begin, end - begin + 1);

    std::vector<std::string> parts;
    std::size_t from = 0;
    // Adds at least one part, even for an empty text, so parts[0] exists and a text without "@"
    // ends with exactly one part.
    while (true) {
        std::size_t at = rest.find('@', from);
        parts.push_back(rest.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            break;
        }
        from = at + 1;
    }
    if (parts.size() < 2) {
        throw std::invalid_argument("Feldreferenz ohne laufende Nummer: '" + text + "'");
    }
    builder.name(parts[0]);
    std::pair<int, int> lfd = parseIndexInterval(parts[1]);
    builder.firstIndexRange(lfd.first, lfd.second);
    for (std::size_t i = 2; i < parts.size(); ++i) {
        std::pair<int, int> range = parseIndexInterval(parts[i]);
        builder.indexRange(range.first, range.second);
    }
    // No kind was set, so the result has kind 2 and isField is false.
    return builder.build();
}

}  // namespace quarinrules_54_0
