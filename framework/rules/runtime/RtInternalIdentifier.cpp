/*
 * Builds, compares, hashes and matches the names by which the runtime addresses field and
 * container instances. Factories at the end turn external paths or iteration states into
 * identifiers; matching and unification then read index 0 as a wildcard. Equality, order and hash
 * rest on the same parts, so identifiers can key both ordered and hashed containers. An identifier
 * may own a semantic index, and that index may in turn own a further identifier, so copying,
 * comparing and hashing can recurse through both classes.
 */
#include "rules/runtime/RtInternalIdentifier.h"

#include <boost/algorithm/string/split.hpp>
#include <boost/lexical_cast.hpp>

#include "rules/runtime/IIdentifier.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/IndexVector.h"
#include "rules/runtime/IterationState.h"
#include "rules/runtime/MetaLookups.h"
#include "rules/runtime/MetaPath.h"

namespace quarinrules_54_0 {

// Each byte is xored in before the multiplication, which is what makes this the 1a variant. The
// unsigned product wraps modulo 2^64 by design. With size 0 the loop does not run and the start
// value comes back.
uint64_t fnv1a64(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t h = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        h *= 0x100000001b3ULL;
    }
    return h;
}

uint64_t fnv1a64(const std::string& text) { return fnv1a64(text.data(), text.size()); }

// Feeds the bytes lowest first by shifting, not by reading memory, so the hash is the same on
// every byte order: 258 gives 2, 1, 0, 0. The cast to unsigned keeps the shifts well defined for
// negative indices such as -2.
uint64_t fnv1a64Int32(int32_t value) {
    auto u = static_cast<uint32_t>(value);
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(u >> (8 * i));
    }
    return fnv1a64(bytes, 4);
}

// Same low-to-high byte order as the 32-bit form. It lets a finished hash be hashed again before
// it is combined into an outer one.
uint64_t fnv1a64Uint64(uint64_t value) {
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    }
    return fnv1a64(bytes, 8);
}

// The running value enters every combining step, so the order of elements counts: {1,2} and {2,1}
// are mixed differently. An empty vector yields 0.
uint64_t hashIndexVector(const std::vector<int>& indices) {
    uint64_t t = 0;
    for (int index : indices) {
        t = hashCombine(t, fnv1a64Int32(index));
    }
    return t;
}

// SemanticIndexSpec

SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& other)
    : kind_(other.kind_),
      identifier_(other.identifier_ != nullptr ? new RtInternalIdentifier(*other.identifier_) : nullptr),
      key_(other.key_) {}

// Takes over the identifier pointer without copying. The source must be cleared, or both
// destructors would delete the same object; it ends up as an ordinary empty index.
SemanticIndexSpec::SemanticIndexSpec(SemanticIndexSpec&& other) noexcept
    : kind_(other.kind_), identifier_(other.identifier_), key_(std::move(other.key_)) {
    other.kind_ = 0;
    other.identifier_ = nullptr;
    other.key_.clear();
}

// Stores a deep copy owned by this object, so the identifier passed in may change or die
// afterwards.
SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : kind_(1), identifier_(new RtInternalIdentifier(identifier)) {}

SemanticIndexSpec::SemanticIndexSpec(std::string key) : kind_(2), key_(std::move(key)) {}

// The copy is made before anything here is touched: if an allocation throws, the old value stays
// intact. The temporary then destroys the old contents.
SemanticIndexSpec& SemanticIndexSpec::operator=(const SemanticIndexSpec& other) {
    if (this != &other) {
        SemanticIndexSpec copy(other);
        swap(copy);
    }
    return *this;
}

SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec&& other) noexcept {
    if (this != &other) {
        swap(other);
        // After the swap this is the identifier the target owned before; it is freed now instead
        // of when the source dies.
        delete other.identifier_;
        other.identifier_ = nullptr;
        other.key_.clear();
    }
    return *this;
}

// Defined here because the header declares this class while RtInternalIdentifier is still
// incomplete, and the delete needs the full type to run its destructor.
SemanticIndexSpec::~SemanticIndexSpec() { delete identifier_; }

// Only exchanges the kind, the pointer and the string contents; nothing is allocated, which is why
// it can promise not to throw.
void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(identifier_, other.identifier_);
    key_.swap(other.key_);
}

// Compares the identifiers by value, not by address, so two separately owned copies are equal.
bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const {
    if (kind_ != other.kind_) {
        return false;
    }
    if (identifier_ != nullptr && other.identifier_ != nullptr) {
        if (!(*identifier_ == *other.identifier_)) {
            return false;
        }
    } else if (identifier_ != nullptr || other.identifier_ != nullptr) {
        return false;
    }
    return key_ == other.key_;
}

// The kind decides first: no index sorts before an identifier, and an identifier before a key
// text. Identifiers are tested in both directions, and only when neither is smaller does the key
// decide.
bool SemanticIndexSpec::operator<(const SemanticIndexSpec& other) const {
    if (kind_ != other.kind_) {
        return kind_ < other.kind_;
    }
    if (identifier_ != nullptr && other.identifier_ != nullptr) {
        if (*identifier_ < *other.identifier_) {
            return true;
        }
        if (*other.identifier_ < *identifier_) {
            return false;
        }
        return key_ < other.key_;
    }
    if (identifier_ != nullptr || other.identifier_ != nullptr) {
        return identifier_ == nullptr;
    }
    return key_ < other.key_;
}

// Uses the parts that equality looks at, so equal indices hash alike. No index hashes to 0.
uint64_t SemanticIndexSpec::hashValue() const {
    switch (kind_) {
        case 2:
            return fnv1a64(key_) + 0x9e3779b9ULL;
        case 1:
            return identifier_ != nullptr ? fnv1a64Uint64(identifier_->hashValue()) + 0x9e3779b9ULL : 0;
        default:
            return 0;
    }
}

// RtInternalIdentifier

RtInternalIdentifier::RtInternalIdentifier(std::string name, std::vector<int> indices, int lfd)
    : lfd_(lfd), indices_(std::move(indices)), name_(std::move(name)) {}

// The field id stays 0 here, so fieldId() looks it up by name until setFieldId supplies one.
RtInternalIdentifier::RtInternalIdentifier(std::string name, std::vector<int> indices, int lfd,
                                           std::string semanticText, const SemanticIndexSpec& semanticIndex)
    : lfd_(lfd),
      indices_(std::move(indices)),
      name_(std::move(name)),
      semantics_(makeSemantics(std::move(semanticText), semanticIndex)) {}

// Reads the first element as the running number and the rest as indices: {3,1,2} gives lfd 3 and
// indices {1,2}. An empty vector gives INDEX_NO_LFD and no indices; the test is also needed
// because begin() + 1 is not valid on an empty vector. This reverses lfdAndIndices().
RtInternalIdentifier::RtInternalIdentifier(std::string name, const std::vector<int>& lfdAndIndices,
                                           std::string semanticText, const SemanticIndexSpec& semanticIndex)
    : lfd_(lfdAndIndices.empty() ? INDEX_NO_LFD : lfdAndIndices[0]),
      indices_(lfdAndIndices.empty() ? std::vector<int>()
                                     : std::vector<int>(lfdAndIndices.begin() + 1, lfdAndIndices.end())),
      name_(std::move(name)),
      semantics_(makeSemantics(std::move(semanticText), semanticIndex)) {}

// The semantics are held by unique_ptr and must be cloned by hand. The field id travels along, so
// the copy needs no new lookup if the source had one.
RtInternalIdentifier::RtInternalIdentifier(const RtInternalIdentifier& other)
    : lfd_(other.lfd_),
      fieldId_(other.fieldId_),
      indices_(other.indices_),
      name_(other.name_),
      semantics_(other.semantics_ ? std::make_unique<Semantics>(*other.semantics_) : nullptr) {}

RtInternalIdentifier& RtInternalIdentifier::operator=(const RtInternalIdentifier& other) {
    if (this != &other) {
        lfd_ = other.lfd_;
        fieldId_ = other.fieldId_;
        indices_ = other.indices_;
        name_ = other.name_;
        // A source without semantics clears those of the target, so nothing of the old instance
        // survives.
        semantics_ = other.semantics_ ? std::make_unique<Semantics>(*other.semantics_) : nullptr;
    }
    return *this;
}

std::unique_ptr<RtInternalIdentifier::Semantics> RtInternalIdentifier::makeSemantics(
    std::string semanticText, const SemanticIndexSpec& semanticIndex) {
    // Neither text nor index means no allocation at all. hasSemantics() only tests the pointer and
    // relies on this rule.
    if (semanticText.empty() && semanticIndex.isNone()) {
        return nullptr;
    }
    return std::make_unique<Semantics>(Semantics{semanticIndex, std::move(semanticText)});
}

// Returns a reference in either case: to the identifier's own index, valid while its semantics
// live, or to one shared empty index that lasts for the whole program.
const SemanticIndexSpec& RtInternalIdentifier::getSemanticIndex() const {
    static const SemanticIndexSpec none;
    return semantics_ ? semantics_->semanticIndex : none;
}

const std::string& RtInternalIdentifier::semanticText() const {
    static const std::string none;
    return semantics_ ? semantics_->semanticText : none;
}

// Refills an existing identifier so that a loop over many instances can reuse the string and
// vector storage. The indices pointer must not point into this object's own vector, since assign()
// forbids that.
void RtInternalIdentifier::assignPlain(const std::string& name, FieldId id, int lfd, const int* indices,
                                       std::size_t count) {
    // Equal ids are equal names.
    if (id == 0 || id != fieldId_) {
        name_ = name;
    }
    // Must come after the test above, which compares the new id with the old one to decide whether
    // the name copy can be skipped. Id 0 stands for no known id and always copies the name.
    fieldId_ = id;
    lfd_ = lfd;
    indices_.assign(indices, indices + count);
    semantics_.reset();
}

std::vector<int> RtInternalIdentifier::lfdAndIndices() const {
    std::vector<int> result;
    appendLfdAndIndices(result);
    return result;
}

// Keeps what the vector already holds: lfd 3 with indices {1,2} appended to {9} gives {9,3,1,2}.
void RtInternalIdentifier::appendLfdAndIndices(std::vector<int>& out) const {
    out.reserve(out.size() + indices_.size() + 1);
    out.push_back(lfd_);
    out.insert(out.end(), indices_.begin(), indices_.end());
}

// Instances that differ only in their last index yield the same prefix: lfd 1 with {2,3} and with
// {2,4} both append 1, 2. Without indices only the lfd is appended, and the test keeps end() - 1
// off an empty vector.
void RtInternalIdentifier::appendRepetitionPrefix(std::vector<int>& out) const {
    out.reserve(indices_.size() + 1);
    out.push_back(lfd_);
    if (!indices_.empty()) {
        out.insert(out.end(), indices_.begin(), indices_.end() - 1);
    }
}

// The semantic text is kept while the index is dropped. The field id is copied by hand because the
// constructor leaves it 0.
RtInternalIdentifier RtInternalIdentifier::withIndexAt(const RtInternalIdentifier& source,
                                                       std::size_t position, int value) {
    RtInternalIdentifier result(source.name_, source.indices_, source.lfd_, source.semanticText(),
                                SemanticIndexSpec());
    result.fieldId_ = source.fieldId_;
    // at() throws std::out_of_range for a position the source does not have; the vector is never
    // extended.
    result.indices_.at(position) = value;
    return result;
}

// Semantic text and field id are left out, so identifiers that differ only in text count as equal
// and a set keeps just one of them.
bool RtInternalIdentifier::operator==(const RtInternalIdentifier& other) const {
    return name_ == other.name_ && indices_.size() == other.indices_.size() && lfd_ == other.lfd_ &&
           indices_ == other.indices_ && getSemanticIndex() == other.getSemanticIndex();
}

// Not alphabetical: "/b" sorts before "/aaa" because it is shorter, and for names of equal length
// the numbers are compared before the name bytes. Code that needs a readable order has to sort by
// other means.
bool RtInternalIdentifier::operator<(const RtInternalIdentifier& other) const {
    if (name_.size() != other.name_.size()) {
        return name_.size() < other.name_.size();
    }
    if (indices_.size() != other.indices_.size()) {
        return indices_.size() < other.indices_.size();
    }
    if (lfd_ != other.lfd_) {
        return lfd_ < other.lfd_;
    }
    // Both vectors have the same size at this point, so one bound serves for both.
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        if (indices_[i] != other.indices_[i]) {
            return indices_[i] < other.indices_[i];
        }
    }
    int c = name_.compare(other.name_);
    if (c != 0) {
        return c < 0;
    }
    return getSemanticIndex() < other.getSemanticIndex();
}

// Covers the parts equality compares and, like it, leaves out the semantic text. Adding a part
// here but not there would break hashed containers.
uint64_t RtInternalIdentifier::hashValue() const {
    uint64_t s = 0;
    s = hashCombine(s, fnv1a64(name_));
    s = hashCombine(s, hashIndexVector(indices_));
    s = hashCombine(s, fnv1a64Int32(lfd_));
    s = hashCombine(s, fnv1a64Uint64(getSemanticIndex().hashValue()));
    return s;
}

// Only this side's zeros are wildcards: lfd 0 with {0,2} covers lfd 1 with {5,2} but not {5,3},
// and a 0 in the candidate is met only by a 0 here. Semantic indices are not looked at.
bool RtInternalIdentifier::matches(const RtInternalIdentifier& candidate) const {
    if (lfd_ != 0 && lfd_ != candidate.lfd_) {
        return false;
    }
    if (name_ != candidate.name_ || indices_.size() != candidate.indices_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        if (indices_[i] != 0 && indices_[i] != candidate.indices_[i]) {
            return false;
        }
    }
    return true;
}

// Works like matches() with one addition: a pattern index 1 also covers a candidate index 0 at a
// level whose maximum is 1.
bool RtInternalIdentifier::matchesWithMaxIndices(const RtInternalIdentifier& candidate,
                                                 const IMetaDataValidierung& meta) const {
    if (name_ != candidate.name_ || indices_.size() != candidate.indices_.size()) {
        return false;
    }
    if (lfd_ != 0 && lfd_ != candidate.lfd_) {
        return false;
    }
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        int p = indices_[i];
        int c = candidate.indices_[i];
        if (p == 0 || p == c) {
            continue;
        }
        // The meta-data is asked only for this pairing. A level beyond the end of the maximum
        // vector counts as no match.
        if (p == 1 && c == 0) {
            const MaxIndexVector& maxIndices = meta.getMaxIndices(name_);
            if (i < maxIndices.size() && maxIndices[i] == 1) {
                continue;
            }
        }
        return false;
    }
    return true;
}

// Merges two patterns, a 0 on either side giving way to the other's value: lfd 0 with {1,0} and
// lfd 2 with {0,3,7} give lfd 2 with {1,3}. Two different non-zero values yield nullopt. The other
// may have more indices, which are ignored, but not fewer. Names are not compared; the result
// carries this one's name and semantics.
std::optional<RtInternalIdentifier> RtInternalIdentifier::unifyWith(const RtInternalIdentifier& other) const {
    if (other.indices_.size() < indices_.size()) {
        return std::nullopt;
    }
    bool taken = false;
    int lfd = lfd_;
    if (lfd_ == other.lfd_ || other.lfd_ == 0) {
        lfd = lfd_;
    } else if (lfd_ == 0) {
        lfd = other.lfd_;
        taken = true;
    } else {
        return std::nullopt;
    }
    std::vector<int> indices = indices_;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        int mine = indices_[i];
        int theirs = other.indices_[i];
        if (mine == theirs || theirs == 0) {
            continue;
        }
        if (mine == 0) {
            indices[i] = theirs;
            taken = true;
            continue;
        }
        return std::nullopt;
    }
    // If the other side contributed nothing, a plain copy is enough and keeps the field id; the
    // merged identifier below starts without one.
    if (!taken) {
        return *this;
    }
    return RtInternalIdentifier(name_, std::move(indices), lfd, semanticText(), getSemanticIndex());
}

// The external path is mapped to a name through the meta-data, while indices and running number
// pass unchanged. The result has no semantic index or text.
RtInternalIdentifier makeInternalIdentifier(const IIdentifier& identifier, const IMetaDataValidierung& meta) {
    return RtInternalIdentifier(getUniqueNameOfPfad(identifier.getPfadName(), meta), identifier.getIndizes(),
                                identifier.getLfdNr());
}

// Level 0 of the state becomes the running number, the levels from 1 on the indices. A state of 1,
// 2, -6 gives lfd 1 and indices {2,-4}.
RtInternalIdentifier makeStateIdentifier(const std::string& name, const IterationState& state,
                                         const std::string& semanticText,
                                         const SemanticIndexSpec& semanticIndex) {
    std::vector<int> indices;
    sliceIndices(state.indices(), 1, state.indices().size(), indices);
    SemanticIndexSpec computed;
    for (int& index : indices) {
        if (index == INDEX_KEYS) {
            index = INDEX_SEMANTIC;
            computed = SemanticIndexSpec(state.semanticKey());
            // Only the first such level is rewritten, because an identifier has room for a single
            // semantic index.
            break;
        }
    }
    // An index passed by the caller wins over the one taken from the state; the level has been
    // rewritten to -4 either way.
    return RtInternalIdentifier(name, std::move(indices), state.get(0), semanticText,
                                semanticIndex.isNone() ? computed : semanticIndex);
}

// Any semantic index in the result therefore comes from the state's own key level.
RtInternalIdentifier makeAnchorIdentifier(const std::string& name, const IterationState& state) {
    return makeStateIdentifier(name, state, std::string(), SemanticIndexSpec());
}

// Yields nullopt when the path has no parent. The running number is kept; semantic index and text
// are dropped.
std::optional<RtInternalIdentifier> makeParentIdentifier(const RtInternalIdentifier& identifier,
                                                         const std::string& fullPath) {
    std::string parent = parentPath(fullPath);
    if (parent.empty()) {
        return std::nullopt;
    }
    const std::vector<int>& indices = identifier.getIndices();
    std::vector<int> parentIndices;
    // A single index is kept for the parent, while longer vectors lose their last element: {2}
    // stays {2}, {2,3} becomes {2}.
    if (indices.size() == 1) {
        parentIndices = indices;
    } else if (indices.size() > 1) {
        parentIndices.assign(indices.begin(), indices.end() - 1);
    }
    return RtInternalIdentifier(std::move(parent), std::move(parentIndices), identifier.getLfd());
}

// Elements before start may differ: {1,5,6} and {2,5,6} are equal from 1. Two empty vectors give
// false even for start 0, since no start lies below their size.
bool equalsFrom(const std::vector<int>& a, const std::vector<int>& b, std::size_t start) {
    if (a.size() != b.size() || start >= a.size()) {
        return false;
    }
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(start), a.end(),
                      b.begin() + static_cast<std::ptrdiff_t>(start));
}

// Splitting an empty text yields one empty part, which does not convert, so "" throws and does not
// give an empty list. "1,,2" and "1, 2" throw too, as the conversion accepts neither empty text
// nor blanks.
std::vector<int> parseIndexList(const std::string& text) {
    std::vector<std::string> parts;
    boost::algorithm::split(parts, text, [](char c) { return c == ','; });
    std::vector<int> result;
    result.reserve(parts.size());
    for (const std::string& part : parts) {
        result.push_back(boost::lexical_cast<int>(part));
    }
    return result;
}

}  // namespace quarinrules_54_0
