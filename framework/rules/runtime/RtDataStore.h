#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rules/runtime/IndexPrefixSet.h"
#include "rules/runtime/RtExternalIdentifier.h"
#include "rules/runtime/RtInternalIdentifier.h"
#include "rules/runtime/SemanticKeyTable.h"
#include "rules/runtime/UsbTable.h"

namespace quarinrules_54_0 {

class DarstellungsEinstellungen;
class IApplikationsBed;
class IDaten;
class IDefdatenSteuernummer;
class IIdentifier;
class IMetaDataValidierung;
class IterationState;

// Texts appended to chunks that keep their place: a text is found by its chunk and offset. Long texts get a
// chunk of their own.
class TextArena {
public:
    struct Ref {
        uint32_t at = 0;
        uint32_t length = 0;
    };
    Ref add(std::string_view text);
    std::string_view view(Ref ref) const {
        if (ref.length == 0) {
            return std::string_view();
        }
        const char* chunk =
            ref.length > LONG ? longs_[ref.at].get() : chunks_[ref.at >> SHIFT].get() + (ref.at & MASK);
        return std::string_view(chunk, ref.length);
    }
    void clear();

private:
    static constexpr std::size_t SHIFT = 16;
    static constexpr std::size_t CHUNK = std::size_t(1) << SHIFT;
    static constexpr uint32_t MASK = static_cast<uint32_t>(CHUNK - 1);
    // Longer texts are held apart: a chunk wastes at most this much at its end.
    static constexpr uint32_t LONG = 1024;
    std::vector<std::unique_ptr<char[]>> chunks_;
    std::size_t used_ = CHUNK;  // in the last chunk
    std::vector<std::unique_ptr<char[]>> longs_;
};

// Values by instance: entries kept in the order they came (at stable addresses), found through their name's
// columns. A column holds the instances of one name with one index count, sorted by indices and lfd; a walk
// over a repeated group reads it in order. The table holds its texts itself.
class CheckedValueTable {
public:
    // An instance and its texts: the name's id, the lfd, the index count and where the indices are. Indices
    // sit in the table's index pool, each run once; an instance whose indices are a prefix of the run found
    // last shares it (a container comes after the instances it encloses).
    // An instance with a semantic index or text is held whole apart (wide). The internal value is held apart
    // only where it differs from the entered text.
    struct Entry {
        static constexpr uint32_t WIDE = 0x80000000u;
        static constexpr uint32_t NONE = UINT32_MAX;
        FieldId id;
        int32_t lfd;
        // The index count; WIDE for a wide instance.
        uint32_t shape;
        // The place of the indices in the pool; of a wide instance its position in the wide instances.
        uint32_t indices;
        TextArena::Ref entered;
        // The position of the internal value in the table's differing values; NONE: the entered text.
        uint32_t internal;
    };
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    Entry& at(std::size_t i) { return chunks_[i >> SHIFT][i & MASK]; }
    const Entry& at(std::size_t i) const { return chunks_[i >> SHIFT][i & MASK]; }
    // The entry's indices (count of them); they keep their place while the table grows.
    [[gnu::always_inline]] const int* indicesOf(const Entry& entry) const {
        if ((entry.shape & Entry::WIDE) != 0) [[unlikely]] {
            return wideIndicesOf(entry);
        }
        return runAt(entry.indices);
    }
    std::size_t countOf(const Entry& entry) const {
        return (entry.shape & Entry::WIDE) == 0 ? entry.shape : wideOf(entry).getIndices().size();
    }
    std::string_view enteredText(const Entry& entry) const { return texts_.view(entry.entered); }
    std::string_view internalValue(const Entry& entry) const {
        return texts_.view(entry.internal == Entry::NONE ? entry.entered : internals_[entry.internal]);
    }
    // The entry's instance as an identifier.
    RtInternalIdentifier identifierOf(const Entry& entry) const;
    const Entry* find(const RtInternalIdentifier& identifier) const;
    // The entry of the instance (name, first count indices, lfd) without semantic index; npos when absent.
    std::size_t findPlain(std::string_view name, const std::vector<int>& indices, std::size_t count,
                          int lfd) const {
        return findPlain(internFieldName(name), indices.data(), count, lfd);
    }
    std::size_t findPlain(FieldId id, const int* indices, std::size_t count, int lfd) const;
    // The entry's position and whether it is new; an existing entry keeps its texts.
    std::pair<std::size_t, bool> tryEmplace(const RtInternalIdentifier& identifier,
                                            std::string_view enteredText, std::string_view internalValue) {
        return tryEmplace(identifier, identifier.fieldId(), enteredText, internalValue);
    }
    // The same for an identifier whose name has the id.
    std::pair<std::size_t, bool> tryEmplace(const RtInternalIdentifier& identifier, FieldId id,
                                            std::string_view enteredText, std::string_view internalValue);
    // Every entry as identifier and (entered text, internal value), in the order of storing; leaves the table
    // empty.
    std::vector<std::pair<RtInternalIdentifier, std::pair<std::string, std::string>>> takeAll();

private:
    static constexpr std::size_t SHIFT = 10;
    static constexpr std::size_t CHUNK = std::size_t(1) << SHIFT;
    static constexpr std::size_t MASK = CHUNK - 1;
    // The index pool's chunks hold this many indices (or the count of a larger instance).
    static constexpr std::size_t POOL_SHIFT = 12;
    static constexpr std::size_t POOL_CHUNK = std::size_t(1) << POOL_SHIFT;
    static constexpr uint32_t POOL_MASK = static_cast<uint32_t>(POOL_CHUNK - 1);
    // The instances without semantic index of one name and index count: the entries' positions in the
    // order of the instances' indices, then lfd. Instances arrive mostly in that order and are appended; the
    // others wait in `late` until there are enough of them to merge.
    struct Column {
        explicit Column(uint32_t indexCount) : count(indexCount) {}
        uint32_t count;
        uint32_t next = 0;  // the column of the name with another index count, + 1; 0 = none
        std::vector<uint32_t> positions;
        std::map<std::vector<int32_t>, uint32_t> late;
        // Where the last search ended: the next one starts there.
        mutable std::size_t cursor = 0;
    };
    const Column* columnOf(FieldId id, std::size_t count) const;
    Column& makeColumn(FieldId id, std::size_t count);
    // The instance at the place in the column (count indices, then lfd) compared with the one asked:
    // negative, zero or positive. The inner step of every search, inlined into them.
    [[gnu::always_inline]] int compareAt(const Column& column, std::size_t place, const int* indices,
                                         int lfd) const {
        const Entry& entry = at(column.positions[place]);
        const int32_t* stored = indicesOf(entry);
        for (uint32_t i = 0; i < column.count; ++i) {
            if (stored[i] != indices[i]) {
                return stored[i] < indices[i] ? -1 : 1;
            }
        }
        return entry.lfd == lfd ? 0 : (entry.lfd < lfd ? -1 : 1);
    }
    // The first place in the column not below the instance; inlined into its two callers.
    [[gnu::always_inline]] inline std::size_t lowerBound(const Column& column, const int* indices,
                                                         int lfd) const;
    std::size_t findIn(const Column& column, const int* indices, int lfd) const;
    void mergeLate(Column& column) const;
    // The entry of an instance with a semantic index; npos when absent.
    std::size_t findSemantic(FieldId id, const RtInternalIdentifier& identifier) const;
    const RtInternalIdentifier& wideOf(const Entry& entry) const { return wides_[entry.indices]; }
    const int* wideIndicesOf(const Entry& entry) const;
    // The place of the indices in the pool: the run found last when they are a prefix of it (inline, the
    // common case), an equal run stored before, otherwise a copy.
    uint32_t pool(const int* indices, std::size_t count) {
        if (!pool_.empty() && count <= lastRunCount_ && std::equal(indices, indices + count, runAt(lastRun_)))
            [[likely]] {
            return lastRun_;
        }
        return poolStored(indices, count);
    }
    // The same for indices that are not a prefix of the run found last.
    uint32_t poolStored(const int* indices, std::size_t count);
    const int32_t* runAt(uint32_t place) const {
        return pool_[place >> POOL_SHIFT].get() + (place & POOL_MASK);
    }
    bool holds(const Entry& entry, FieldId id, const RtInternalIdentifier& identifier) const;

    std::vector<std::unique_ptr<Entry[]>> chunks_;
    TextArena texts_;
    std::vector<std::unique_ptr<int32_t[]>> pool_;
    std::size_t poolUsed_ = 0;  // in the last pool chunk
    std::size_t poolSize_ = 0;  // of the last pool chunk
    uint32_t lastRun_ = 0;
    std::size_t lastRunCount_ = 0;
    // The stored runs by their indices: per used slot the run's hash (high half; its low bits pick the slot
    // in tables of up to 2^32 slots) and place + 1 (low half); 0 for a free one.
    std::vector<uint64_t> runSlots_;
    std::size_t runs_ = 0;
    std::deque<TextArena::Ref> internals_;
    std::deque<RtInternalIdentifier> wides_;
    // The first column of each name id, + 1; 0 = none.
    std::vector<uint32_t> firstColumn_;
    std::deque<Column> columns_;
    // Instances with a semantic index by name id, lfd and indices.
    std::map<std::tuple<FieldId, int, std::vector<int>>, std::vector<uint32_t>> semantic_;
    std::size_t size_ = 0;
};

// What a validation run knows of the checked data block after the formal check: values, refused instances,
// occurrence tables, present index prefixes, semantic keys and the running-number table. The formal check
// fills it; the rules read it.
class RtDataStore {
public:
    using ConditionMap = std::map<std::string, IApplikationsBed*>;
    using OccurrenceTable = std::map<int, std::set<int>>;

    RtDataStore(const IMetaDataValidierung* meta, const DarstellungsEinstellungen* settings,
                IDefdatenSteuernummer* defdaten);
    RtDataStore(const RtDataStore&) = delete;
    RtDataStore& operator=(const RtDataStore&) = delete;

    // Filling
    void setDaten(IDaten* daten) { daten_ = daten; }
    IDaten* getDaten() const { return daten_; }
    void setConditions(const ConditionMap& conditions);
    IApplikationsBed* findApplikationsbedingung(const std::string& name) const;
    void setValue(const RtInternalIdentifier& identifier, std::string_view enteredText,
                  std::string_view internalValue);
    // The formal check's way in: stores the value unless the instance has one already and answers the
    // position of the new entry (npos when it had one; see checkedIdentifier). Keys of index fields wait for
    // recordPendingKeys.
    std::size_t addCheckedValue(const RtInternalIdentifier& identifier, std::string_view enteredText,
                                std::string_view internalValue);
    // What the store knows of one name, kept by a caller that stores many values of the name.
    class NameHint {
        friend class RtDataStore;
        void* facts_ = nullptr;
        uint64_t generation_ = 0;
    };
    // As above; the hint must only ever be used with values of one name.
    std::size_t addCheckedValue(const RtInternalIdentifier& identifier, std::string_view enteredText,
                                std::string_view internalValue, NameHint& hint);
    std::size_t valueCount() const { return values_.size(); }
    // The identifier of a stored value by position (in the order of storing).
    RtInternalIdentifier checkedIdentifier(std::size_t position) const {
        return values_.identifierOf(values_.at(position));
    }
    // The stored instance by position: its name's id, lfd and indices (count of them).
    struct StoredInstance {
        FieldId id;
        int lfd;
        const int* indices;
        std::size_t count;
    };
    StoredInstance checkedInstance(std::size_t position) const {
        const CheckedValueTable::Entry& entry = values_.at(position);
        return StoredInstance{entry.id, entry.lfd, values_.indicesOf(entry), values_.countOf(entry)};
    }
    // Whether the instance (name, the first count indices, lfd) has a value.
    bool hasPlainValue(std::string_view name, const std::vector<int>& indices, std::size_t count,
                       int lfd) const {
        return values_.findPlain(name, indices, count, lfd) != CheckedValueTable::npos;
    }
    // The same for the name's id and indices[0, count).
    bool hasPlainValue(FieldId id, const int* indices, std::size_t count, int lfd) const {
        return values_.findPlain(id, indices, count, lfd) != CheckedValueTable::npos;
    }
    // The internal value of that instance; empty when it has none. Valid while the run's values are held.
    std::string_view plainValue(FieldId id, const int* indices, std::size_t count, int lfd) const {
        const std::size_t found = values_.findPlain(id, indices, count, lfd);
        return found == CheckedValueTable::npos ? std::string_view()
                                                : values_.internalValue(values_.at(found));
    }
    // The keys of the index field values from addCheckedValue, in identifier order (later keys win).
    void recordPendingKeys();
    // Hands back the values from addCheckedValue and forgets everything recorded with them.
    std::vector<std::pair<RtInternalIdentifier, std::pair<std::string, std::string>>> takeCheckedValues();
    bool isEmpty() const { return values_.empty(); }
    void addExternalIdentifier(const IIdentifier* identifier);
    void addUnmodelledEntry(const IIdentifier* identifier);
    const std::map<std::string, RtExternalIdentifier>& getUnmodelledEntries() const {
        return unmodelledEntries_;
    }
    void buildIdentifierTables();
    void markInvalid(const RtInternalIdentifier& identifier);
    void markInvalidAndRecord(const RtInternalIdentifier& identifier);
    void copyFaultyIdentifiers(std::set<RtExternalIdentifier>& out) const;
    void addDefaultKeyValues();

    // Reading
    RtInternalIdentifier resolve(const RtInternalIdentifier& identifier) const;
    std::string keyTextOf(const SemanticIndexSpec& semanticIndex) const;
    bool hasValue(const RtInternalIdentifier& identifier) const;
    std::string getValueText(const RtInternalIdentifier& identifier) const;
    std::string getValue(const RtInternalIdentifier& identifier) const;
    std::string applySemanticText(const RtInternalIdentifier& identifier, const std::string& value) const;
    RtExternalIdentifier toExternal(const RtInternalIdentifier& identifier) const;
    bool isMarkedInvalid(const RtInternalIdentifier& identifier, bool includeContainers) const;
    // Whether any instance was refused (the instance index holds those the formal check refused, not those
    // occurrence rules refuse later).
    bool hasInvalidInstances() const { return !invalidInstances_.empty(); }
    bool isValidInstance(const RtInternalIdentifier& identifier, bool includeContainers) const;
    int getMaxOccurrence(std::size_t position) const;
    int maxOccurrenceAt(std::size_t level) const;
    int getMaxRepetition() const { return maxRepetition_; }
    int getMaxLfd() const { return maxLfd_; }
    IndexPrefixSet* getInstanceIndex() { return &instanceIndex_; }
    // The instances occurrence rules refused (after the instance index was complete), for the walks over the
    // present instances to see as present; null when there are none.
    IndexPrefixSet* getLateRefusedIndex();
    bool hasContainerOccurrences(const std::string& topContainer) const;
    const OccurrenceTable* findContainerOccurrences(const std::string& topContainer) const;
    int countContainerOccurrences(const std::string& topContainer, int lfd) const;
    int maxContainerLfd(const std::vector<std::string>& topContainers) const;
    int dataSetCount() const;
    RtInternalIdentifier keyFieldIdentifierFor(const RtInternalIdentifier& identifier) const;
    // The semantic keys at a cursor position: the key source of iteration spaces.
    std::vector<std::string> semanticKeysAt(const std::vector<std::string>& keyContainerPaths,
                                            const std::vector<int>& current) const;
    std::vector<int> outerPrefixFor(const std::string& containerPath, const std::vector<int>& current) const;
    int lookupTopKeyOccurrence(const std::string& name, const std::string& key) const;
    IterationState stateWithKeyOccurrence(const IterationState& state, const std::string& containerPath,
                                          std::size_t position, const std::string& key) const;
    std::string sValueOf(const std::string& fieldName) const;
    // The -4 position resolved through the key table (-5 when no occurrence has the key).
    RtInternalIdentifier resolveSemantic(const RtInternalIdentifier& identifier,
                                         const std::string& key) const;

    UsbTable& getUsbTable() { return usbTable_; }
    const UsbTable& getUsbTable() const { return usbTable_; }
    SemanticKeyTable& getKeyTable() { return keyTable_; }
    const SemanticKeyTable& getKeyTable() const { return keyTable_; }
    const IMetaDataValidierung* getMeta() const { return meta_; }
    const std::map<std::vector<int>, int>* findRepetitionTable(const std::string& name) const;
    // Whether a value of the name with indices is stored: findRepetitionTable would answer a table.
    bool hasRepeatedValues(const std::string& name) const;

private:
    // What filling asks about one unique name or container path, looked up once.
    struct NameFacts {
        bool eindeutig = false;
        bool indexField = false;
        bool usb = false;
        bool pathKnown = false;
        FieldId id = 0;
        std::string top;  // first segment of the payload path
        OccurrenceTable* occurrences = nullptr;
        // The occurrences of the lfd asked last.
        std::set<int>* occurrenceSet = nullptr;
        int occurrenceLfd = 0;
        // Stored values of the name with indices (unique names only) and the repetition table built from
        // the first `tabled` of them when asked for.
        std::vector<uint32_t> repeated;
        std::size_t tabled = 0;
        std::map<std::vector<int>, int> repetitions;
    };
    NameFacts& factsOf(const std::string& name);
    std::size_t addChecked(const RtInternalIdentifier& identifier, std::string_view enteredText,
                           std::string_view internalValue, NameHint* hint);
    void recordIndices(const RtInternalIdentifier& identifier, NameFacts& facts);
    void recordRepetition(std::size_t position, NameFacts& facts);
    const CheckedValueTable::Entry* findEntry(const RtInternalIdentifier& identifier) const;

    CheckedValueTable values_;
    std::set<RtInternalIdentifier> invalidInstances_;
    std::set<RtExternalIdentifier> faultyDataIdentifiers_;
    std::map<std::string, RtExternalIdentifier> unmodelledEntries_;
    int maxRepetition_ = 0;
    std::map<std::string, OccurrenceTable> containerOccurrences_;
    IDaten* daten_ = nullptr;
    ConditionMap conditions_;
    const IMetaDataValidierung* meta_;
    const DarstellungsEinstellungen* settings_;
    IDefdatenSteuernummer* defdaten_;
    UsbTable usbTable_;
    int maxLfd_ = 0;
    bool usbSeen_ = false;
    SemanticKeyTable keyTable_;
    std::set<RtInternalIdentifier> invalidContainers_;
    std::vector<int> maxOccurrence_{1};
    IndexPrefixSet instanceIndex_;
    std::vector<RtInternalIdentifier> lateRefused_;
    // Built from lateRefused_ when asked for after it grew.
    IndexPrefixSet lateRefusedIndex_;
    std::size_t lateRefusedIndexed_ = 0;
    // Repetition tables are brought up to date on reading.
    mutable std::unordered_map<std::string, NameFacts> facts_;
    std::pair<const std::string, NameFacts>* lastFacts_ = nullptr;
    // Counts the times facts_ was emptied: hints from before are stale.
    uint64_t factsGeneration_ = 1;
    std::vector<std::size_t> pendingKeys_;
    // The occurrence recorded last, to skip repeats.
    const std::set<int>* lastOccurrenceSet_ = nullptr;
    int lastOccurrence_ = 0;
};

}  // namespace quarinrules_54_0
