#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rules/runtime/RtInternalIdentifier.h"

namespace quarinrules_54_0 {

class IMetaDataValidierung;

// Which key value sits at which occurrence of a keyed group, under which outer indices, and which keyed
// group occurrences exist (to give those without a key their default key).
class SemanticKeyTable {
public:
    using KeyMap = std::map<std::string, int>;

    explicit SemanticKeyTable(const IMetaDataValidierung* meta);
    SemanticKeyTable(const SemanticKeyTable&) = delete;
    SemanticKeyTable& operator=(const SemanticKeyTable&) = delete;

    void recordKey(const std::string& containerPath, const std::vector<int>& outerPrefix,
                   const std::string& key, int occurrence);
    void onValue(const RtInternalIdentifier& identifier, const std::string& internalValue);
    void recordKeyOfIndexField(const RtInternalIdentifier& identifier, const std::string& value);
    void recordOccurrence(const RtInternalIdentifier& identifier);
    void recordFaultyIndexField(const RtInternalIdentifier& identifier);
    bool hasFaultyIndexField(const RtInternalIdentifier& identifier) const;
    // Payload paths of the index fields of the container and of all its ancestors.
    const std::set<std::string>& indexFieldPathsOf(const std::string& containerPath);
    std::string keyFieldNameOf(const std::string& containerPath) const;
    const KeyMap* keysAt(const std::string& containerPath, const std::vector<int>& outerPrefix) const;
    bool hasNoKeys(const std::string& containerPath, const std::vector<int>& outerPrefix) const;
    // The occurrence with the key; -5 when there is none.
    int lookup(const std::string& containerPath, const std::vector<int>& outerPrefix,
               const std::string& key) const;
    bool hasSValue(const std::string& fieldName) const;
    // Key field instances of keyed groups that occur once under a prefix without any key; empties the caches.
    std::set<RtInternalIdentifier> missingKeyInstances();
    // Canonical form of number keys: "007" and "7,0" name the same occurrence.
    std::string normalizeKey(const std::string& fieldName, const std::string& text) const;
    void clearCaches();

    // The number part of normalizeKey: one leading "-", leading zeros, and after the decimal separator
    // trailing zeros and separators are dropped; nothing left gives "0".
    static std::string normalizeNumberKey(const std::string& text, char decimalSeparator);

private:
    const IMetaDataValidierung* meta_;
    std::map<std::string, std::map<std::vector<int>, KeyMap>> keys_;
    // The occurrences seen of a keyed group under a prefix: only whether there is exactly one matters.
    struct Occurrences {
        int first = 0;
        bool several = false;
    };
    using GroupOccurrences = std::map<std::vector<int>, Occurrences>;
    std::map<std::string, GroupOccurrences> groupOccurrences_;
    std::map<std::string, std::set<std::string>> indexFieldPathCache_;
    std::map<std::string, std::set<std::vector<int>>> faultyIndexPrefixes_;
    // An index field path above a field or container, the index position of its group, the group's
    // occurrences (found on first use) and the entry recorded last: values in a row share their prefix.
    struct OccurrenceStep {
        std::string path;
        std::size_t position = 0;
        GroupOccurrences* occurrences = nullptr;
        GroupOccurrences::iterator last;
    };
    // Per field or container name: the index field paths above it with the index position of their group.
    using OccurrencePlans = std::unordered_map<std::string, std::vector<OccurrenceStep>>;
    OccurrencePlans occurrencePlans_;
    OccurrencePlans::value_type* lastPlan_ = nullptr;
    // Records the key of an index field instance (at least two indices) in its group's keys.
    void recordKeyAt(std::map<std::vector<int>, KeyMap>& group, const std::vector<int>& indices,
                     std::string key);

    std::vector<int> scratch_;
    // The index field recorded last and the keys of its group (entries of keys_ are never removed).
    std::string lastKeyField_;
    std::map<std::vector<int>, KeyMap>* lastKeyGroup_ = nullptr;
};

}  // namespace quarinrules_54_0
