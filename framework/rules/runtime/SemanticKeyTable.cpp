/*
 * Collects key values and group occurrences from a stream of field values and answers key lookups
 * from them. onValue feeds two stores: index fields put their value into keys_, sorted by
 * container path, and values lying in keyed groups mark their occurrence in groupOccurrences_,
 * sorted by index field path. Both use the indices outside the group as prefix.
 * missingKeyInstances compares the two stores, so it belongs after the last value: a key arriving
 * later would not be considered. It then drops the derived caches, while keys_ and the faulty
 * prefixes remain for later queries.
 */
#include "rules/runtime/SemanticKeyTable.h"

#include "rules/runtime/FieldPath.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/IMetaFeld.h"
#include "rules/runtime/MetaLookups.h"
#include "rules/runtime/MetaPath.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/IFormatDefinition.h"

namespace quarinrules_54_0 {

namespace {
std::vector<int> head(const std::vector<int>& indices, std::size_t count) {
    count = std::min(count, indices.size());
    return std::vector<int>(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(count));
}

std::string entityText(const IMetaFeld* field, const std::string& key) {
    return boost::any_cast<std::string>(field->getWert(key));
}
}  // namespace

// The metadata is held as a bare pointer and read by later calls, so it must outlive the table.
SemanticKeyTable::SemanticKeyTable(const IMetaDataValidierung* meta) : meta_(meta) {}

// Stores the key as given, whereas recordKeyOfIndexField normalizes it first. A key already
// present under the prefix moves to the new occurrence.
void SemanticKeyTable::recordKey(const std::string& containerPath, const std::vector<int>& outerPrefix,
                                 const std::string& key, int occurrence) {
    keys_[containerPath][outerPrefix][key] = occurrence;
}

void SemanticKeyTable::onValue(const RtInternalIdentifier& identifier, const std::string& internalValue) {
    if (meta_->isIndexField(identifier.getName())) {
        recordKeyOfIndexField(identifier, internalValue);
    }
    recordOccurrence(identifier);
}

// The last index belongs to the field itself, the one before it is the group's occurrence, and the
// rest form the outer prefix. Indices {1, 3, 1} with the text value "A" store "A" at occurrence 3
// under prefix {1}. With fewer than two indices there is no occurrence to record.
void SemanticKeyTable::recordKeyOfIndexField(const RtInternalIdentifier& identifier,
                                             const std::string& value) {
    const std::vector<int>& indices = identifier.getIndices();
    if (indices.size() < 2) {
        return;
    }
    // Keys of one field tend to come in a row.
    if (lastKeyGroup_ == nullptr || lastKeyField_ != identifier.getName()) {
        lastKeyGroup_ = nullptr;
        std::string containerPath = parentPath(meta_->getPfadName(identifier.getName()));
        std::string key = normalizeKey(identifier.getName(), value);
        // A std::map does not move its entries, so this pointer stays valid while other containers
        // are added.
        lastKeyGroup_ = &keys_[std::move(containerPath)];
        lastKeyField_ = identifier.getName();
        recordKeyAt(*lastKeyGroup_, indices, std::move(key));
        return;
    }
    recordKeyAt(*lastKeyGroup_, indices, normalizeKey(identifier.getName(), value));
}

void SemanticKeyTable::recordKeyAt(std::map<std::vector<int>, KeyMap>& group, const std::vector<int>& indices,
                                   std::string key) {
    const std::size_t n = indices.size();
    // The member buffer is reused for the search, and emplace below copies it only for a new
    // prefix. The subtraction relies on the caller's check for two indices.
    scratch_.assign(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(n - 2));
    auto byPrefix = group.find(scratch_);
    if (byPrefix == group.end()) {
        byPrefix = group.emplace(scratch_, KeyMap()).first;
    }
    byPrefix->second[std::move(key)] = indices[n - 2];
}

// Marks the occurrence the value lies in for each keyed group on its path. The groups come from a
// plan per name, so the metadata is queried once per name until clearCaches.
void SemanticKeyTable::recordOccurrence(const RtInternalIdentifier& identifier) {
    // Values of one name tend to come in a row.
    OccurrencePlans::value_type* plan = lastPlan_;
    if (plan == nullptr || plan->first != identifier.getName()) {
        auto found = occurrencePlans_.find(identifier.getName());
        plan = found == occurrencePlans_.end() ? nullptr : &*found;
    }
    if (plan == nullptr) {
        if (!meta_->hasIndexFields()) {
            return;
        }
        const std::string& path = meta_->getPfadName(identifier.getName());
        // The index fields of a container also apply to the container itself; for a plain field
        // the search starts at its parent.
        std::string containerPath = meta_->hasMetaContainer(path) ? path : parentPath(path);
        std::vector<OccurrenceStep> steps;
        std::set<std::string> paths;
        if (!containerPath.empty()) {
            paths = indexFieldPathsOf(containerPath);
        }
        for (const std::string& d : paths) {
            // An index field path with three slashes gives position 1: indices {2, 4, 1} then mean
            // prefix {2} and occurrence 4. Paths with fewer than two slashes get no step, since
            // the subtraction would go below zero.
            int c = countSlashes(d);
            if (c >= 2) {
                steps.push_back(OccurrenceStep{d, static_cast<std::size_t>(c - 2), nullptr, {}});
            }
        }
        // Elements of an unordered_map keep their address on rehashing, so lastPlan_ survives
        // later insertions. Empty plans are stored too, which spares the next value of that name
        // the metadata queries.
        plan = &*occurrencePlans_.emplace(identifier.getName(), std::move(steps)).first;
    }
    lastPlan_ = plan;
    const std::vector<int>& indices = identifier.getIndices();
    for (OccurrenceStep& step : plan->second) {
        const std::size_t position = step.position;
        // Too few indices to reach this group; the steps are ordered by path text and not by
        // depth, so the remaining ones are still tried.
        if (position >= indices.size()) {
            continue;
        }
        const auto prefixEnd = indices.begin() + static_cast<std::ptrdiff_t>(position);
        // Once occurrences is set, last is set as well, because both are filled on the same pass.
        // An equal prefix then needs no map search.
        if (step.occurrences != nullptr) {
            const std::vector<int>& last = step.last->first;
            if (last.size() == position && std::equal(indices.begin(), prefixEnd, last.begin())) {
                if (step.last->second.first != indices[position]) {
                    step.last->second.several = true;
                }
                continue;
            }
        } else {
            step.occurrences = &groupOccurrences_[step.path];
        }
        GroupOccurrences& byPrefix = *step.occurrences;
        scratch_.assign(indices.begin(), prefixEnd);
        auto found = byPrefix.find(scratch_);
        if (found == byPrefix.end()) {
            found = byPrefix.emplace(scratch_, Occurrences{indices[position], false}).first;
        } else if (found->second.first != indices[position]) {
            found->second.several = true;
        }
        step.last = found;
    }
}

// Remembers only the outer prefix, not the occurrence: a fault at {1, 3, 1} stores {1}, and
// hasFaultyIndexField then also answers true for {1, 5, 1}. Fewer than two indices give the empty
// prefix.
void SemanticKeyTable::recordFaultyIndexField(const RtInternalIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    faultyIndexPrefixes_[identifier.getName()].insert(
        head(indices, indices.size() < 2 ? 0 : indices.size() - 2));
}

bool SemanticKeyTable::hasFaultyIndexField(const RtInternalIdentifier& identifier) const {
    auto found = faultyIndexPrefixes_.find(identifier.getName());
    if (found == faultyIndexPrefixes_.end()) {
        return false;
    }
    const std::vector<int>& indices = identifier.getIndices();
    return found->second.count(head(indices, indices.size() < 2 ? 0 : indices.size() - 2)) != 0;
}

// Builds the set from the parent's result plus the container's own index fields, recursing until
// the path is empty and caching each level. The returned reference is valid until clearCaches.
const std::set<std::string>& SemanticKeyTable::indexFieldPathsOf(const std::string& containerPath) {
    static const std::set<std::string> none;
    if (containerPath.empty()) {
        return none;
    }
    auto cached = indexFieldPathCache_.find(containerPath);
    if (cached != indexFieldPathCache_.end()) {
        return cached->second;
    }
    std::set<std::string> paths = indexFieldPathsOf(parentPath(containerPath));
    if (const std::vector<const IMetaFeld*>* fields = meta_->getIndexFields(containerPath)) {
        for (const IMetaFeld* field : *fields) {
            paths.insert(entityText(field, KEY_PfadName));
        }
    }
    return indexFieldPathCache_[containerPath] = std::move(paths);
}

// A name is returned only if the container has exactly one index field; with none or several the
// result is empty, and lookup then searches for the key unchanged.
std::string SemanticKeyTable::keyFieldNameOf(const std::string& containerPath) const {
    const std::vector<const IMetaFeld*>* fields = meta_->getIndexFields(containerPath);
    if (fields == nullptr || fields->size() != 1) {
        return std::string();
    }
    return entityText((*fields)[0], KEY_UniqueName);
}

const SemanticKeyTable::KeyMap* SemanticKeyTable::keysAt(const std::string& containerPath,
                                                         const std::vector<int>& outerPrefix) const {
    auto byPath = keys_.find(containerPath);
    if (byPath == keys_.end()) {
        return nullptr;
    }
    auto byPrefix = byPath->second.find(outerPrefix);
    return byPrefix == byPath->second.end() ? nullptr : &byPrefix->second;
}

bool SemanticKeyTable::hasNoKeys(const std::string& containerPath,
                                 const std::vector<int>& outerPrefix) const {
    const KeyMap* keys = keysAt(containerPath, outerPrefix);
    return keys == nullptr || keys->empty();
}

int SemanticKeyTable::lookup(const std::string& containerPath, const std::vector<int>& outerPrefix,
                             const std::string& key) const {
    const KeyMap* keys = keysAt(containerPath, outerPrefix);
    if (keys == nullptr) {
        return INDEX_UNRESOLVED;
    }
    // The search text must take the same canonical form as the stored key, or "007" would miss an
    // entry stored as "7".
    std::string name = keyFieldNameOf(containerPath);
    auto found = keys->find(name.empty() ? key : normalizeKey(name, key));
    return found == keys->end() ? INDEX_UNRESOLVED : found->second;
}

bool SemanticKeyTable::hasSValue(const std::string& fieldName) const {
    const IFormatDefinition* format = meta_->getFormatDefinition(fieldName);
    if (format == nullptr) {
        return false;
    }
    const boost::any& value = format->getParameter(KEY_SValue);
    // The pointer form of any_cast yields null for a value of another type, where the reference
    // form would throw.
    const std::string* text = boost::any_cast<std::string>(&value);
    return text != nullptr && !text->empty();
}

// Picks groups seen with a single occurrence under a prefix, without keys there, whose index field
// has an SValue and is not explicitly mandatory. The caches are emptied at the end, so a second
// call without new values returns an empty set.
std::set<RtInternalIdentifier> SemanticKeyTable::missingKeyInstances() {
    std::set<RtInternalIdentifier> result;
    for (const auto& [d, prefixes] : groupOccurrences_) {
        for (const auto& [prefix, occurrences] : prefixes) {
            if (occurrences.several) {
                continue;
            }
            int o = occurrences.first;
            std::string u = meta_->getUniqueName(d);
            std::string g = parentPath(d);
            if (hasNoKeys(g, prefix) && hasSValue(u) && !meta_->isExplicitlyMandatory(u)) {
                std::vector<int> indices = prefix;
                // Rebuilds the index layout that recordKeyAt takes apart: prefix {2} and
                // occurrence 4 become {2, 4, 1}, with 1 as the field's own index.
                indices.push_back(o);
                indices.push_back(1);
                result.insert(RtInternalIdentifier(u, std::move(indices), INDEX_NO_LFD));
            }
        }
    }
    clearCaches();
    return result;
}

std::string SemanticKeyTable::normalizeKey(const std::string& fieldName, const std::string& text) const {
    if (text.empty() || !isZahlFeld(fieldName, *meta_)) {
        return text;
    }
    return normalizeNumberKey(text, meta_->getDezimalTrenner());
}

// With ',' as separator "-007,50" becomes "-7,5", "7,0" becomes "7" and "0,5" becomes ",5". The
// result serves for comparison, not for display. Empty text stays empty and so differs from the
// key "0".
std::string SemanticKeyTable::normalizeNumberKey(const std::string& text, char separator) {
    if (text.empty()) {
        return text;
    }
    std::string rest = text;
    bool negative = false;
    if (rest[0] == '-') {
        negative = true;
        rest.erase(0, 1);
    }
    rest.erase(0, std::min(rest.find_first_not_of('0'), rest.size()));
    // Trailing zeros are dropped only behind a separator; otherwise "100" would turn into "1".
    if (rest.find(separator) != std::string::npos) {
        std::size_t end = rest.find_last_not_of('0');
        rest.erase(end == std::string::npos ? 0 : end + 1);
        end = rest.find_last_not_of(separator);
        rest.erase(end == std::string::npos ? 0 : end + 1);
    }
    // The sign goes too, so "-0" and "0" are the same key.
    if (rest.empty()) {
        return "0";
    }
    return negative ? "-" + rest : rest;
}

void SemanticKeyTable::clearCaches() {
    // The plans point into the occurrences.
    occurrencePlans_.clear();
    // The pointer refers to an entry just removed, and recordOccurrence would read it on the next
    // value.
    lastPlan_ = nullptr;
    groupOccurrences_.clear();
    indexFieldPathCache_.clear();
}

}  // namespace quarinrules_54_0
