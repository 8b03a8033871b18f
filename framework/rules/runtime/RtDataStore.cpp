/*
 * Holds checked values together with what is derived from them: index maxima, container
 * occurrences, key lookups and refused instances. Texts go into an arena, index runs into a shared
 * pool, and each value becomes a compact entry that is found by field and indices. Values enter
 * through setValue or addCheckedValue; the latter defers the keys of index fields until
 * recordPendingKeys runs. Reads first resolve a semantic index to a concrete occurrence through
 * the key table, then search the entries. takeCheckedValues empties the values and the tables
 * gathered from them, but keeps the refusals.
 */
#include "rules/runtime/RtDataStore.h"

#include <algorithm>
#include <cstring>

#include "rules/runtime/FieldPath.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/IMetaFeld.h"
#include "rules/runtime/IndexVector.h"
#include "rules/runtime/IterationState.h"
#include "rules/runtime/MetaLookups.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/IFormatDefinition.h"

namespace quarinrules_54_0 {

namespace {
// Gives -1 when no index is INDEX_SEMANTIC. With several, the first one counts.
int semanticPosition(const RtInternalIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    auto it = std::find(indices.begin(), indices.end(), INDEX_SEMANTIC);
    return it == indices.end() ? -1 : static_cast<int>(it - indices.begin());
}
}  // namespace

// Copies the text, so the caller's buffer may go away afterwards. The first number of a Ref has
// two meanings that its length tells apart: above LONG it is the place in longs_, otherwise chunk
// number and offset packed together. An empty text takes no storage.
TextArena::Ref TextArena::add(std::string_view text) {
    const auto length = static_cast<uint32_t>(text.size());
    if (length == 0) {
        return Ref{};
    }
    if (length > LONG) {
        auto chunk = std::make_unique<char[]>(length);
        std::copy(text.begin(), text.end(), chunk.get());
        longs_.push_back(std::move(chunk));
        return Ref{static_cast<uint32_t>(longs_.size() - 1), length};
    }
    // clear leaves used_ at CHUNK, so the first text after it finds no room and opens a chunk
    // before chunks_.back() is read. A remainder too short for the text stays unused, since a text
    // is not split over chunks.
    if (CHUNK - used_ < length) {
        chunks_.push_back(std::unique_ptr<char[]>(new char[CHUNK]));
        used_ = 0;
    }
    std::copy(text.begin(), text.end(), chunks_.back().get() + used_);
    // The offset must stay below 1 << SHIFT, or it would run into the chunk number. In the second
    // chunk with used_ at 40, the packed place is (1 << SHIFT) | 40.
    const Ref ref{static_cast<uint32_t>(((chunks_.size() - 1) << SHIFT) | used_), length};
    used_ += length;
    return ref;
}

void TextArena::clear() {
    std::vector<std::unique_ptr<char[]>>().swap(chunks_);
    std::vector<std::unique_ptr<char[]>>().swap(longs_);
    used_ = CHUNK;
}

namespace {
// The order of the indices matters to the result, and the count enters the start value. Different
// runs can still share a hash, so a caller has to compare the runs themselves.
uint64_t hashRun(const int* indices, std::size_t count) {
    uint64_t hash = 0xcbf29ce484222325ULL ^ count;
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ static_cast<uint32_t>(indices[i])) * 0x100000001b3ULL;
    }
    // Spreads every bit over the low ones that pick the slot.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}
}  // namespace

const int* CheckedValueTable::wideIndicesOf(const Entry& entry) const {
    return wideOf(entry).getIndices().data();
}

// Returns the place of an equal run that is already pooled, or stores a new one, so equal runs
// share their storage. A slot packs the hash into its upper 32 bits and place + 1 into its lower
// 32; zero means free. The place points at the first index, with the count right before it: the
// run (2, 5) as the first in the pool is stored as 2, 2, 5 and gets place 1.
uint32_t CheckedValueTable::poolStored(const int* indices, std::size_t count) {
    if (runSlots_.empty()) {
        runSlots_.assign(1024, 0);
    }
    // Masking replaces a modulo only because the table size is a power of two: 1024 at first, then
    // doubled.
    const std::size_t mask = runSlots_.size() - 1;
    const auto hash = static_cast<uint32_t>(hashRun(indices, count));
    std::size_t slot = hash & mask;
    // Linear probing: the loop ends at an equal run or at a free slot, and a free one exists
    // because the table is kept at most half full. The free slot where it stops is the one the new
    // run gets.
    for (; runSlots_[slot] != 0; slot = (slot + 1) & mask) {
        // A slot holds the run's hash: only a run of the same hash is read.
        if (static_cast<uint32_t>(runSlots_[slot] >> 32) != hash) {
            continue;
        }
        const auto place = static_cast<uint32_t>(runSlots_[slot]) - 1;
        const int32_t* run = runAt(place);
        if (static_cast<std::size_t>(run[-1]) == count && std::equal(indices, indices + count, run)) {
            lastRun_ = place;
            lastRunCount_ = count;
            return place;
        }
    }
    // A run is stored after its count.
    if (pool_.empty() || poolSize_ - poolUsed_ < count + 1) {
        poolSize_ = std::max(POOL_CHUNK, count + 1);
        pool_.push_back(std::unique_ptr<int32_t[]>(new int32_t[poolSize_]));
        poolUsed_ = 0;
    }
    int32_t* stored = pool_.back().get() + poolUsed_;
    stored[0] = static_cast<int32_t>(count);
    std::copy(indices, indices + count, stored + 1);
    lastRun_ = static_cast<uint32_t>(((pool_.size() - 1) << POOL_SHIFT) | (poolUsed_ + 1));
    lastRunCount_ = count;
    // A run longer than a chunk fills its chunk alone.
    poolUsed_ = poolSize_ > POOL_CHUNK ? poolSize_ : poolUsed_ + count + 1;
    runSlots_[slot] = (static_cast<uint64_t>(hash) << 32) | (lastRun_ + 1);
    // At most half full: a search mostly ends at its first slot.
    if (++runs_ * 2 > runSlots_.size()) {
        // The 513th run makes 1026 > 1024 and doubles the table. Slots carry their hash, so they
        // move without reading the pool, and no comparison is needed because the pooled runs are
        // distinct. The current run's slot must already be written, as it moves along with the
        // others.
        std::vector<uint64_t> slots(runSlots_.size() * 2, 0);
        const std::size_t grown = slots.size() - 1;
        for (uint64_t entry : runSlots_) {
            if (entry != 0) {
                std::size_t at = (entry >> 32) & grown;
                while (slots[at] != 0) {
                    at = (at + 1) & grown;
                }
                slots[at] = entry;
            }
        }
        runSlots_ = std::move(slots);
    }
    return lastRun_;
}

// The columns of one field form a chain, with one column for each count of indices. firstColumn_
// and next hold a column's number plus one, so zero ends the chain, and a field id beyond the
// table has no column.
const CheckedValueTable::Column* CheckedValueTable::columnOf(FieldId id, std::size_t count) const {
    uint32_t next = id < firstColumn_.size() ? firstColumn_[id] : 0;
    while (next != 0) {
        const Column& column = columns_[next - 1];
        if (column.count == count) {
            return &column;
        }
        next = column.next;
    }
    return nullptr;
}

CheckedValueTable::Column& CheckedValueTable::makeColumn(FieldId id, std::size_t count) {
    if (id >= firstColumn_.size()) {
        firstColumn_.resize(std::max<std::size_t>(id + 1, firstColumn_.size() * 2), 0);
    }
    // Taken after the resize, which may move the contents of firstColumn_. The walk leaves link at
    // the zero that closes the chain, and the new column's number is written there.
    uint32_t* link = &firstColumn_[id];
    while (*link != 0) {
        Column& column = columns_[*link - 1];
        if (column.count == count) {
            return column;
        }
        link = &column.next;
    }
    // link may point into an element of columns_, and the caller goes on using the returned
    // reference, so columns_ has to leave its elements in place when it grows.
    Column& column = columns_.emplace_back(static_cast<uint32_t>(count));
    *link = static_cast<uint32_t>(columns_.size());
    return column;
}

namespace {
// Puts lfd after the indices: (1, 2) with lfd 3 gives (1, 2, 3). The late entries are sorted by
// this key, and mergeLate relies on that order being the same as compareAt's.
std::vector<int32_t> keyOf(const int* indices, std::size_t count, int lfd) {
    std::vector<int32_t> key(indices, indices + count);
    key.push_back(lfd);
    return key;
}
}  // namespace

// Returns the first place whose entry is not less than the searched one, or the size if there is
// none. Steps double from the cursor until the target is enclosed, then bisection finishes.
// Example with 20 entries, cursor 4 and target place 9: places 4, 5, 6 and 8 are less, so low
// becomes 9; place 12 is not, so high becomes 12; bisecting 9 to 12 gives 9.
inline std::size_t CheckedValueTable::lowerBound(const Column& column, const int* indices, int lfd) const {
    const std::size_t n = column.positions.size();
    // Gallops from where the last search ended: a walk in order finds its next instance beside it.
    const std::size_t start = std::min(column.cursor, n);
    std::size_t low = 0;
    std::size_t high = n;
    if (start < n && compareAt(column, start, indices, lfd) < 0) {
        low = start + 1;
        for (std::size_t step = 1;; step <<= 1) {
            const std::size_t probe = start + step;
            if (probe >= n) {
                break;
            }
            if (compareAt(column, probe, indices, lfd) >= 0) {
                high = probe;
                break;
            }
            low = probe + 1;
        }
    } else {
        // Gallops backwards. From 10 it looks at 9, 8 and 6; the next step of 8 exceeds the 6
        // places left, so the bisection takes over from 0 to 6. Comparing start with step also
        // keeps start - step from wrapping around.
        high = start;
        for (std::size_t step = 1;; step <<= 1) {
            if (high - low < step || start < step) {
                break;
            }
            const std::size_t probe = start - step;
            if (compareAt(column, probe, indices, lfd) < 0) {
                low = probe + 1;
                break;
            }
            high = probe;
        }
    }
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (compareAt(column, middle, indices, lfd) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // The cursor is a hint for speed and does not affect the result, because the search is correct
    // from whichever place it starts.
    column.cursor = low;
    return low;
}

// Returns the entry's position in the table, not its place in the column. Entries that arrived out
// of order wait in late, so a miss in the sorted positions is final only after a look there.
std::size_t CheckedValueTable::findIn(const Column& column, const int* indices, int lfd) const {
    const std::size_t place = lowerBound(column, indices, lfd);
    if (place < column.positions.size() && compareAt(column, place, indices, lfd) == 0) {
        return column.positions[place];
    }
    if (!column.late.empty()) {
        auto found = column.late.find(keyOf(indices, column.count, lfd));
        if (found != column.late.end()) {
            return found->second;
        }
    }
    return npos;
}

// Merges two sorted lists in one pass. The entries stay where they are and only the column's order
// of positions is rebuilt, so positions held elsewhere remain valid. compareAt works on the
// column's present positions, hence the result is built apart and moved in at the end.
void CheckedValueTable::mergeLate(Column& column) const {
    std::vector<uint32_t> positions;
    positions.reserve(column.positions.size() + column.late.size());
    std::size_t place = 0;
    const std::size_t n = column.positions.size();
    for (const auto& [key, position] : column.late) {
        while (place < n && compareAt(column, place, key.data(), key[column.count]) < 0) {
            positions.push_back(column.positions[place]);
            ++place;
        }
        positions.push_back(position);
    }
    positions.insert(positions.end(), column.positions.begin() + place, column.positions.end());
    column.positions = std::move(positions);
    column.late.clear();
    column.cursor = 0;
}

// A wide entry is compared through its stored identifier, including the semantic index; the
// semantic text plays no part. For a compact entry the identifier must have no semantic index at
// all.
bool CheckedValueTable::holds(const Entry& entry, FieldId id, const RtInternalIdentifier& identifier) const {
    const std::vector<int>& indices = identifier.getIndices();
    if (entry.id != id || entry.lfd != identifier.getLfd()) {
        return false;
    }
    if ((entry.shape & Entry::WIDE) != 0) {
        const RtInternalIdentifier& whole = wideOf(entry);
        return whole.getIndices() == indices && whole.getSemanticIndex() == identifier.getSemanticIndex();
    }
    if (countOf(entry) != indices.size() || !identifier.hasNoSemanticIndex()) {
        return false;
    }
    return std::equal(indices.begin(), indices.end(), indicesOf(entry));
}

// Rebuilds the identifier from field id, pooled indices and lfd. A wide entry gives a copy of the
// identifier it was stored with.
RtInternalIdentifier CheckedValueTable::identifierOf(const Entry& entry) const {
    if ((entry.shape & Entry::WIDE) != 0) {
        return wideOf(entry);
    }
    const int* indices = indicesOf(entry);
    RtInternalIdentifier identifier(fieldName(entry.id), std::vector<int>(indices, indices + countOf(entry)),
                                    entry.lfd);
    identifier.setFieldId(entry.id);
    return identifier;
}

// Returns null for an unknown identifier. Entries live in chunks that do not move, so the pointer
// survives later inserts and ends with takeAll.
const CheckedValueTable::Entry* CheckedValueTable::find(const RtInternalIdentifier& identifier) const {
    const FieldId id = identifier.fieldId();
    const std::vector<int>& indices = identifier.getIndices();
    const std::size_t found = identifier.hasNoSemanticIndex()
                                  ? findPlain(id, indices.data(), indices.size(), identifier.getLfd())
                                  : findSemantic(id, identifier);
    return found == npos ? nullptr : &at(found);
}

// Several semantic indexes can share one field, lfd and index vector, because the vector holds
// just the placeholder INDEX_SEMANTIC. The map therefore gives candidates, and holds picks the one
// with the same semantic index.
std::size_t CheckedValueTable::findSemantic(FieldId id, const RtInternalIdentifier& identifier) const {
    auto found = semantic_.find(std::make_tuple(id, identifier.getLfd(), identifier.getIndices()));
    if (found != semantic_.end()) {
        for (uint32_t position : found->second) {
            if (holds(at(position), id, identifier)) {
                return position;
            }
        }
    }
    return npos;
}

std::size_t CheckedValueTable::findPlain(FieldId id, const int* indices, std::size_t count, int lfd) const {
    const Column* column = columnOf(id, count);
    return column == nullptr ? npos : findIn(*column, indices, lfd);
}

// Inserts only if the identifier is not there yet; otherwise the stored texts stay as they are and
// the old position comes back with false. Identifiers without a semantic index are searched in
// their column, the others in semantic_.
std::pair<std::size_t, bool> CheckedValueTable::tryEmplace(const RtInternalIdentifier& identifier, FieldId id,
                                                           std::string_view enteredText,
                                                           std::string_view internalValue) {
    const std::vector<int>& indices = identifier.getIndices();
    const int lfd = identifier.getLfd();
    const bool plain = identifier.hasNoSemanticIndex();
    Column* column = nullptr;
    std::size_t place = 0;
    if (plain) {
        column = &makeColumn(id, indices.size());
        place = lowerBound(*column, indices.data(), lfd);
        if (place < column->positions.size() && compareAt(*column, place, indices.data(), lfd) == 0) {
            return {column->positions[place], false};
        }
        if (!column->late.empty()) {
            auto found = column->late.find(keyOf(indices.data(), indices.size(), lfd));
            if (found != column->late.end()) {
                return {found->second, false};
            }
        }
    } else if (const std::size_t found = findSemantic(id, identifier); found != npos) {
        return {found, false};
    }
    // At this point the last chunk is full or none exists yet, so chunks_.back() below needs a new
    // one.
    if ((size_ & MASK) == 0) {
        chunks_.push_back(std::unique_ptr<Entry[]>(new Entry[CHUNK]));
    }
    Entry& entry = chunks_.back()[size_ & MASK];
    entry.id = id;
    entry.lfd = lfd;
    entry.entered = texts_.add(enteredText);
    // NONE means that the internal value equals the entered text, which is then stored once for
    // both.
    entry.internal = Entry::NONE;
    if (internalValue != enteredText) {
        entry.internal = static_cast<uint32_t>(internals_.size());
        internals_.push_back(texts_.add(internalValue));
    }
    if (identifier.hasSemantics()) {
        // WIDE says that the entry's indices member is a place in wides_. Without it, shape is the
        // number of indices and the member is the place of the pooled run.
        entry.shape = Entry::WIDE;
        entry.indices = static_cast<uint32_t>(wides_.size());
        wides_.push_back(identifier);
        wides_.back().setFieldId(id);
    } else {
        entry.shape = static_cast<uint32_t>(indices.size());
        entry.indices = pool(indices.data(), indices.size());
    }
    const auto position = static_cast<uint32_t>(size_);
    if (!plain) {
        semantic_[std::make_tuple(id, lfd, indices)].push_back(position);
    } else if (place == column->positions.size()) {
        // The new key is greater than the sorted ones, so appending keeps the order. With the
        // cursor behind it, the next insert in ascending order is placed after one comparison.
        column->positions.push_back(position);
        column->cursor = place + 1;
    } else {
        // Inserting into the middle of positions would shift its tail each time, so late keys are
        // collected and merged in bulk: from 64 on, once they reach an eighth of the sorted ones.
        // With 800 sorted entries the merge comes at 100 late ones, with 400 at 64. A late key is
        // less than the last sorted one, so appending elsewhere stays correct before the merge.
        column->late.emplace(keyOf(indices.data(), indices.size(), lfd), position);
        if (column->late.size() >= 64 && column->late.size() * 8 >= column->positions.size()) {
            mergeLate(*column);
        }
    }
    return {size_++, true};
}

// Hands out copies in the order of insertion and leaves the table empty. The copying has to come
// first, as identifiers and texts are read from the pools released below.
std::vector<std::pair<RtInternalIdentifier, std::pair<std::string, std::string>>>
CheckedValueTable::takeAll() {
    std::vector<std::pair<RtInternalIdentifier, std::pair<std::string, std::string>>> taken;
    taken.reserve(size_);
    for (std::size_t i = 0; i < size_; ++i) {
        const Entry& entry = at(i);
        taken.emplace_back(identifierOf(entry), std::make_pair(std::string(enteredText(entry)),
                                                               std::string(internalValue(entry))));
    }
    chunks_.clear();
    texts_.clear();
    pool_.clear();
    poolUsed_ = 0;
    poolSize_ = 0;
    // lastRun_ names a place in the pool just released and must not outlive it.
    lastRun_ = 0;
    lastRunCount_ = 0;
    std::vector<uint64_t>().swap(runSlots_);
    runs_ = 0;
    internals_.clear();
    wides_.clear();
    firstColumn_.clear();
    columns_.clear();
    semantic_.clear();
    size_ = 0;
    return taken;
}

// meta is dereferenced without a null check and must not be null. settings may be null; default
// key values then stay unformatted. The store keeps the pointers, so the objects have to outlive
// their use here.
RtDataStore::RtDataStore(const IMetaDataValidierung* meta, const DarstellungsEinstellungen* settings,
                         IDefdatenSteuernummer* defdaten)
    : meta_(meta), settings_(settings), defdaten_(defdaten), usbTable_(meta), keyTable_(meta) {}

void RtDataStore::setConditions(const ConditionMap& conditions) {
    if (&conditions != &conditions_) {
        conditions_ = conditions;
    }
}

IApplikationsBed* RtDataStore::findApplikationsbedingung(const std::string& name) const {
    auto found = conditions_.find(name);
    return found == conditions_.end() ? nullptr : found->second;
}

// The key table hears of the value at once, in contrast to addChecked, which defers it. Only a new
// entry is noted as a repetition, so a position does not enter the list twice.
void RtDataStore::setValue(const RtInternalIdentifier& identifier, std::string_view enteredText,
                           std::string_view internalValue) {
    keyTable_.onValue(identifier, std::string(internalValue));
    NameFacts& facts = factsOf(identifier.getName());
    recordIndices(identifier, facts);
    auto [position, inserted] = values_.tryEmplace(identifier, facts.id, enteredText, internalValue);
    if (inserted) {
        recordRepetition(position, facts);
    }
}

// An entry without indices is left out, because findRepetitionTable reads the last index as the
// repetition number.
void RtDataStore::recordRepetition(std::size_t position, NameFacts& facts) {
    if (facts.eindeutig && values_.countOf(values_.at(position)) != 0) {
        facts.repeated.push_back(static_cast<uint32_t>(position));
    }
}

std::size_t RtDataStore::addCheckedValue(const RtInternalIdentifier& identifier, std::string_view enteredText,
                                         std::string_view internalValue) {
    return addChecked(identifier, enteredText, internalValue, nullptr);
}

std::size_t RtDataStore::addCheckedValue(const RtInternalIdentifier& identifier, std::string_view enteredText,
                                         std::string_view internalValue, NameHint& hint) {
    return addChecked(identifier, enteredText, internalValue, &hint);
}

// Adds a value unless its identifier is already stored; in that case it returns npos and leaves
// keys, maxima and occurrences alone. A hint saves the name lookup when many values of one field
// follow. Its facts pointer counts only while its generation matches, since takeCheckedValues
// destroys the facts and raises the generation.
std::size_t RtDataStore::addChecked(const RtInternalIdentifier& identifier, std::string_view enteredText,
                                    std::string_view internalValue, NameHint* hint) {
    NameFacts* known = nullptr;
    if (hint != nullptr && hint->generation_ == factsGeneration_) {
        known = static_cast<NameFacts*>(hint->facts_);
    } else {
        known = &factsOf(identifier.getName());
        if (hint != nullptr) {
            hint->facts_ = known;
            hint->generation_ = factsGeneration_;
        }
    }
    NameFacts& facts = *known;
    auto [position, inserted] = values_.tryEmplace(identifier, facts.id, enteredText, internalValue);
    if (!inserted) {
        return CheckedValueTable::npos;
    }
    // The key of an index field waits for recordPendingKeys; for now the key table learns just the
    // occurrence.
    if (facts.indexField) {
        pendingKeys_.push_back(position);
    }
    keyTable_.recordOccurrence(identifier);
    recordIndices(identifier, facts);
    recordRepetition(position, facts);
    return position;
}

// Passes the deferred keys to the key table in identifier order, whatever order they were added
// in. It has to run after the values are added and before their keys are looked up. The list is
// emptied, so a second call does not record the same keys again.
void RtDataStore::recordPendingKeys() {
    std::vector<std::pair<RtInternalIdentifier, std::size_t>> keys;
    keys.reserve(pendingKeys_.size());
    for (std::size_t position : pendingKeys_) {
        keys.emplace_back(values_.identifierOf(values_.at(position)), position);
    }
    std::vector<std::size_t>().swap(pendingKeys_);
    const auto less = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(keys.begin(), keys.end(), less)) {
        std::sort(keys.begin(), keys.end(), less);
    }
    for (const auto& [identifier, position] : keys) {
        keyTable_.recordKeyOfIndexField(identifier, std::string(values_.internalValue(values_.at(position))));
    }
}

// Refused instances and the usb table stay as they are. Raising the generation invalidates the
// name hints, and lastFacts_ and lastOccurrenceSet_ are reset because they point into the maps
// cleared here.
std::vector<std::pair<RtInternalIdentifier, std::pair<std::string, std::string>>>
RtDataStore::takeCheckedValues() {
    std::vector<std::pair<RtInternalIdentifier, std::pair<std::string, std::string>>> taken =
        values_.takeAll();
    pendingKeys_.clear();
    keyTable_.clearCaches();
    maxRepetition_ = 0;
    maxOccurrence_.assign(1, 1);
    maxLfd_ = 0;
    usbSeen_ = false;
    containerOccurrences_.clear();
    instanceIndex_ = IndexPrefixSet();
    facts_.clear();
    ++factsGeneration_;
    lastFacts_ = nullptr;
    lastOccurrenceSet_ = nullptr;
    lastOccurrence_ = 0;
    return taken;
}

// Asks the meta data once per name and keeps the answers. Hints and lastFacts_ point into facts_,
// so its elements must stay in place while further names are added.
RtDataStore::NameFacts& RtDataStore::factsOf(const std::string& name) {
    // Values of one name tend to come in a row.
    if (lastFacts_ != nullptr && lastFacts_->first == name) {
        return lastFacts_->second;
    }
    auto found = facts_.find(name);
    if (found != facts_.end()) {
        lastFacts_ = &*found;
        return found->second;
    }
    NameFacts facts;
    facts.id = internFieldName(name);
    facts.eindeutig = meta_->hasMetaFeldEindeutig(name);
    facts.indexField = meta_->isIndexField(name);
    facts.usb = getMaxUsb(name, *meta_) != INDEX_NO_LFD;
    // A name without a usable path still gets its other facts. An empty path, for example, makes
    // firstPathSegment throw std::out_of_range, and pathKnown is then not set.
    try {
        facts.top = firstPathSegment(meta_->getPfadName(name));
        facts.pathKnown = true;
    } catch (const std::exception&) {
        // Asked again (and thrown again) where the path is needed.
    }
    lastFacts_ = &*facts_.emplace(name, std::move(facts)).first;
    return lastFacts_->second;
}

// Widens the maxima and occurrence tables by one instance, stored or refused. For a field marked
// eindeutig the last index is a repetition number and goes to maxRepetition_: (2, 1, 4) gives
// repetition 4 and raises the first two levels of maxOccurrence_ to at least 2 and 1.
void RtDataStore::recordIndices(const RtInternalIdentifier& identifier, NameFacts& facts) {
    const std::vector<int>& indices = identifier.getIndices();
    std::size_t considered = indices.size();
    if (facts.eindeutig && !indices.empty()) {
        maxRepetition_ = std::max(maxRepetition_, indices.back());
        considered = indices.size() - 1;
    }
    for (std::size_t i = 0; i < considered; ++i) {
        if (maxOccurrence_.size() <= i) {
            maxOccurrence_.push_back(1);
        }
        maxOccurrence_[i] = std::max(maxOccurrence_[i], indices[i]);
    }
    maxLfd_ = std::max(maxLfd_, identifier.getLfd());
    if (facts.usb) {
        usbSeen_ = true;
    }
    // Only the first index counts here, as the occurrence of the top-level container. The pointers
    // in facts save the map lookups while name and lfd repeat, and the remembered set and index
    // save the insert when the next value names the same occurrence.
    if (!indices.empty()) {
        if (facts.occurrences == nullptr) {
            const std::string top =
                facts.pathKnown ? facts.top : firstPathSegment(meta_->getPfadName(identifier.getName()));
            facts.occurrences = &containerOccurrences_[top];
        }
        if (facts.occurrenceSet == nullptr || facts.occurrenceLfd != identifier.getLfd()) {
            facts.occurrenceSet = &(*facts.occurrences)[identifier.getLfd()];
            facts.occurrenceLfd = identifier.getLfd();
        }
        std::set<int>& occurrences = *facts.occurrenceSet;
        if (&occurrences != lastOccurrenceSet_ || lastOccurrence_ != indices[0]) {
            occurrences.insert(indices[0]);
            lastOccurrenceSet_ = &occurrences;
            lastOccurrence_ = indices[0];
        }
    }
    instanceIndex_.add(identifier.getLfd(), indices.data(), indices.size());
}

// Kept in external form until buildIdentifierTables translates it.
void RtDataStore::addExternalIdentifier(const IIdentifier* identifier) {
    faultyDataIdentifiers_.insert(RtExternalIdentifier(*identifier));
}

// Kept apart from the faulty identifiers, so buildIdentifierTables does not translate it.
void RtDataStore::addUnmodelledEntry(const IIdentifier* identifier) {
    unmodelledEntries_.emplace(identifier->getPfadName(), RtExternalIdentifier(*identifier));
}

// A refused instance is part of the data, only not applicable: cuts to the data and walks over the instances
// present see it as they see a stored one.
void RtDataStore::buildIdentifierTables() {
    for (const RtExternalIdentifier& external : faultyDataIdentifiers_) {
        RtInternalIdentifier identifier = makeInternalIdentifier(external, *meta_);
        // The mapped lfd has to be set first, because the tables filled below file the instance
        // under it.
        identifier.setLfd(usbTable_.mapLfd(identifier));
        recordIndices(identifier, factsOf(identifier.getName()));
        markInvalid(identifier);
        if (meta_->isIndexField(identifier.getName())) {
            keyTable_.recordFaultyIndexField(identifier);
        }
    }
}

// Marks the instance and the containers around it. A container enters the set together with its
// ancestors, so the climb can stop at the first one already there. A second refused field in the
// same container costs just one failed insert.
void RtDataStore::markInvalid(const RtInternalIdentifier& identifier) {
    invalidInstances_.insert(identifier);
    RtInternalIdentifier current = identifier;
    while (true) {
        std::optional<RtInternalIdentifier> parent =
            makeParentIdentifier(current, meta_->getPfadName(current.getName()));
        if (!parent || !invalidContainers_.insert(*parent).second) {
            break;
        }
        current = std::move(*parent);
    }
}

// Refuses an instance directly by its internal identifier, without the translation in
// buildIdentifierTables. It is also listed for getLateRefusedIndex and, in external form, among
// the faulty identifiers.
void RtDataStore::markInvalidAndRecord(const RtInternalIdentifier& identifier) {
    markInvalid(identifier);
    lateRefused_.push_back(identifier);
    faultyDataIdentifiers_.insert(toExternal(identifier));
    if (meta_->isIndexField(identifier.getName())) {
        keyTable_.recordFaultyIndexField(identifier);
    }
}

// Returns null when nothing was refused late. The size of lateRefused_ decides whether the index
// is current, which works as long as that list only grows.
IndexPrefixSet* RtDataStore::getLateRefusedIndex() {
    if (lateRefused_.empty()) {
        return nullptr;
    }
    if (lateRefusedIndexed_ != lateRefused_.size()) {
        // Built anew: an index gets no prefixes after it answered queries.
        lateRefusedIndex_ = IndexPrefixSet();
        for (const RtInternalIdentifier& refused : lateRefused_) {
            const RtInternalIdentifier resolved = resolve(refused);
            const std::vector<int>& indices = resolved.getIndices();
            // An unresolved index names no concrete occurrence, so such an instance is left out of
            // the prefixes.
            if (std::find(indices.begin(), indices.end(), INDEX_UNRESOLVED) == indices.end()) {
                lateRefusedIndex_.addIdentifier(resolved);
            }
        }
        lateRefusedIndexed_ = lateRefused_.size();
    }
    return &lateRefusedIndex_;
}

// Adds to out without clearing it, so a caller can collect from several sources.
void RtDataStore::copyFaultyIdentifiers(std::set<RtExternalIdentifier>& out) const {
    out.insert(faultyDataIdentifiers_.begin(), faultyDataIdentifiers_.end());
}

// Gives each instance that the key table reports as missing its field's KEY_SValue as internal
// value. The entered text is that value run through the field's format, or the plain value when
// format or settings are missing.
void RtDataStore::addDefaultKeyValues() {
    for (const RtInternalIdentifier& instance : keyTable_.missingKeyInstances()) {
        std::string sValue = sValueOf(instance.getName());
        std::string display = sValue;
        const IFormatDefinition* format = meta_->getFormatDefinition(instance.getName());
        if (format != nullptr && settings_ != nullptr) {
            display = format->convert(sValue, *settings_, true, defdaten_);
        }
        setValue(instance, display, sValue);
    }
}

// Replaces the INDEX_SEMANTIC placeholder by the occurrence that has the key. For indices (2,
// INDEX_SEMANTIC, 1), p is 1 and the outer indices are (2); a key found at occurrence 3 gives (2,
// 3, 1). Without a placeholder only the semantic index is dropped, and the semantic text stays.
RtInternalIdentifier RtDataStore::resolveSemantic(const RtInternalIdentifier& identifier,
                                                  const std::string& key) const {
    int p = semanticPosition(identifier);
    if (p < 0) {
        return RtInternalIdentifier(identifier.getName(), identifier.getIndices(), identifier.getLfd(),
                                    identifier.semanticText(), SemanticIndexSpec());
    }
    std::string containerPath = getPathPrefix(meta_->getPfadName(identifier.getName()), p);
    const std::vector<int>& indices = identifier.getIndices();
    std::vector<int> outer(indices.begin(), indices.begin() + p);
    int occurrence = keyTable_.lookup(containerPath, outer, key);
    return RtInternalIdentifier::withIndexAt(identifier, static_cast<std::size_t>(p), occurrence);
}

RtInternalIdentifier RtDataStore::resolve(const RtInternalIdentifier& identifier) const {
    if (identifier.getSemanticIndex().isNone()) {
        return identifier;
    }
    return resolveSemantic(identifier, keyTextOf(identifier.getSemanticIndex()));
}

// A key given by identifier is the current value of that other field, read through getValue, which
// may itself resolve a semantic index. Such a chain of identifiers has to end, or the calls would
// not return. A null identifier gives an empty key.
std::string RtDataStore::keyTextOf(const SemanticIndexSpec& semanticIndex) const {
    if (semanticIndex.isByIdentifier()) {
        return semanticIndex.getIdentifier() != nullptr ? getValue(*semanticIndex.getIdentifier())
                                                        : std::string();
    }
    return semanticIndex.getKey();
}

// Skips resolve for an identifier without a semantic index, since that would only copy it.
const CheckedValueTable::Entry* RtDataStore::findEntry(const RtInternalIdentifier& identifier) const {
    return identifier.getSemanticIndex().isNone() ? values_.find(identifier)
                                                  : values_.find(resolve(identifier));
}

bool RtDataStore::hasValue(const RtInternalIdentifier& identifier) const {
    return findEntry(identifier) != nullptr;
}

std::string RtDataStore::getValueText(const RtInternalIdentifier& identifier) const {
    const auto* entry = findEntry(identifier);
    return entry == nullptr ? std::string() : std::string(values_.enteredText(*entry));
}

// An absent value and a stored empty one can both give the empty text; hasValue tells them apart.
// A semantic text on the identifier selects a column of the field's enumeration table, which is
// not consulted for an absent value.
std::string RtDataStore::getValue(const RtInternalIdentifier& identifier) const {
    const auto* entry = findEntry(identifier);
    if (entry == nullptr) {
        return std::string();
    }
    return applySemanticText(identifier, std::string(values_.internalValue(*entry)));
}

std::string RtDataStore::applySemanticText(const RtInternalIdentifier& identifier,
                                           const std::string& value) const {
    if (identifier.semanticText().empty()) {
        return value;
    }
    return lookupEnumerationColumn(*meta_, identifier.getName(), value, identifier.semanticText());
}

// Resolves first, so that the indices carry an occurrence instead of the placeholder and the usb
// table gets the resolved identifier.
RtExternalIdentifier RtDataStore::toExternal(const RtInternalIdentifier& identifier) const {
    RtInternalIdentifier resolved = resolve(identifier);
    return RtExternalIdentifier(meta_->getPfadName(identifier.getName()), resolved.getIndices(),
                                usbTable_.externalLfd(resolved));
}

bool RtDataStore::isMarkedInvalid(const RtInternalIdentifier& identifier, bool includeContainers) const {
    return invalidInstances_.count(identifier) != 0 ||
           (includeContainers && invalidContainers_.count(identifier) != 0);
}

// Checks a semantic identifier from several sides: the field that supplies the key, the key field
// of the addressed container, and the resolved instance itself. One refused among them makes it
// invalid.
bool RtDataStore::isValidInstance(const RtInternalIdentifier& identifier, bool includeContainers) const {
    const SemanticIndexSpec& semanticIndex = identifier.getSemanticIndex();
    if (semanticIndex.isNone()) {
        return !isMarkedInvalid(identifier, includeContainers);
    }
    if (semanticIndex.isByIdentifier() && semanticIndex.getIdentifier() != nullptr &&
        isMarkedInvalid(*semanticIndex.getIdentifier(), includeContainers)) {
        return false;
    }
    RtInternalIdentifier keyField = resolve(keyFieldIdentifierFor(identifier));
    if (isMarkedInvalid(keyField, includeContainers)) {
        return false;
    }
    RtInternalIdentifier resolved = resolve(identifier);
    const std::vector<int>& indices = resolved.getIndices();
    // When the key leads to no occurrence, it may belong to a key field that was refused, so a
    // faulty index field recorded there makes the instance invalid. Without one, the unresolved
    // instance is judged by its own marks alone.
    if (std::find(indices.begin(), indices.end(), INDEX_UNRESOLVED) != indices.end() &&
        keyTable_.hasFaultyIndexField(keyField)) {
        return false;
    }
    return !isMarkedInvalid(resolved, includeContainers);
}

// A level that no value has reached counts as 1, not 0.
int RtDataStore::getMaxOccurrence(std::size_t position) const {
    return position < maxOccurrence_.size() ? maxOccurrence_[position] : 1;
}

// Level 0 is the lfd, so the container levels shift by one: level 2 reads maxOccurrence_[1].
int RtDataStore::maxOccurrenceAt(std::size_t level) const {
    return level == 0 ? maxLfd_ : getMaxOccurrence(level - 1);
}

bool RtDataStore::hasContainerOccurrences(const std::string& topContainer) const {
    auto found = containerOccurrences_.find(topContainer);
    return found != containerOccurrences_.end() && !found->second.empty();
}

const RtDataStore::OccurrenceTable* RtDataStore::findContainerOccurrences(
    const std::string& topContainer) const {
    auto found = containerOccurrences_.find(topContainer);
    return found == containerOccurrences_.end() ? nullptr : &found->second;
}

// Counts distinct occurrences, not the highest number: first indices 1 and 3 give 2.
int RtDataStore::countContainerOccurrences(const std::string& topContainer, int lfd) const {
    const OccurrenceTable* table = findContainerOccurrences(topContainer);
    if (table == nullptr) {
        return 0;
    }
    auto found = table->find(lfd);
    return found == table->end() ? 0 : static_cast<int>(found->second.size());
}

int RtDataStore::maxContainerLfd(const std::vector<std::string>& topContainers) const {
    int result = 0;
    for (const std::string& name : topContainers) {
        const OccurrenceTable* table = findContainerOccurrences(name);
        if (table != nullptr && !table->empty()) {
            // The table is ordered by lfd, so its last entry has the largest one.
            result = std::max(result, table->rbegin()->first);
        }
    }
    return result;
}

// The count is 0 when no usb field was recorded. With usb index fields the mappings of the usb
// table count; otherwise the highest lfd does, so lfd 1 and 3 without 2 still give 3.
int RtDataStore::dataSetCount() const {
    if (!usbSeen_) {
        return 0;
    }
    if (hasUsbIndexFelder(*meta_)) {
        return static_cast<int>(usbTable_.getInternalByUsb().size());
    }
    return maxLfd_;
}

// Builds the identifier of the first index field in the container that the semantic index
// addresses. It keeps that semantic index, so resolve can turn it into the concrete key instance,
// and its last index is set to 1.
RtInternalIdentifier RtDataStore::keyFieldIdentifierFor(const RtInternalIdentifier& identifier) const {
    int p = semanticPosition(identifier);
    std::size_t position = p < 0 ? 0 : static_cast<std::size_t>(p);
    std::string containerPath =
        getPathPrefix(meta_->getPfadName(identifier.getName()), static_cast<int>(position));
    std::string name;
    const std::vector<const IMetaFeld*>* fields = meta_->getIndexFields(containerPath);
    // Without an index field the name stays empty. The any_cast throws if KEY_UniqueName does not
    // hold a std::string.
    if (fields != nullptr && !fields->empty()) {
        name = boost::any_cast<std::string>((*fields)[0]->getWert(KEY_UniqueName));
    }
    std::vector<int> indices;
    const std::vector<int>& source = identifier.getIndices();
    sliceIndices(source, 0, position + 2, indices);
    indices.back() = 1;
    return RtInternalIdentifier(std::move(name), std::move(indices), INDEX_NO_LFD, std::string(),
                                identifier.getSemanticIndex());
}

// Gives the indices outside the container's own level, which is left out because the key selects
// it. current has one extra element in front, hence the shift by one. With maximum indices (1, 5,
// 9) and current (1, 1, 4, 2), level 0 can only be 1 and level 1 takes current[2], so the result
// is (1, 4). Where current is too short, 0 is used.
std::vector<int> RtDataStore::outerPrefixFor(const std::string& containerPath,
                                             const std::vector<int>& current) const {
    const MaxIndexVector& maxIndices = meta_->getContainerMaxIndices(containerPath);
    std::vector<int> prefix;
    for (std::size_t i = 0; i + 1 < maxIndices.size(); ++i) {
        if (maxIndices[i] == 1) {
            prefix.push_back(1);
        } else {
            prefix.push_back(i + 1 < current.size() ? current[i + 1] : 0);
        }
    }
    return prefix;
}

// Unites the keys of several containers; the set removes duplicates and sorts them. A path without
// keys under its prefix adds nothing.
std::vector<std::string> RtDataStore::semanticKeysAt(const std::vector<std::string>& keyContainerPaths,
                                                     const std::vector<int>& current) const {
    std::set<std::string> keys;
    for (const std::string& path : keyContainerPaths) {
        if (const SemanticKeyTable::KeyMap* map = keyTable_.keysAt(path, outerPrefixFor(path, current))) {
            for (const auto& entry : *map) {
                keys.insert(entry.first);
            }
        }
    }
    return std::vector<std::string>(keys.begin(), keys.end());
}

int RtDataStore::lookupTopKeyOccurrence(const std::string& name, const std::string& key) const {
    return keyTable_.lookup("/" + name, std::vector<int>(), key);
}

// The outer indices start at 1 because the state's first element lies outside the container
// levels: position 2 with indices (1, 3, 0) looks up under (3) and replaces the 0. A position
// beyond the indices leaves them unchanged, but the new state still carries the key.
IterationState RtDataStore::stateWithKeyOccurrence(const IterationState& state,
                                                   const std::string& containerPath, std::size_t position,
                                                   const std::string& key) const {
    std::vector<int> indices = state.indices();
    std::vector<int> outer;
    for (std::size_t i = 1; i < position && i < indices.size(); ++i) {
        outer.push_back(indices[i]);
    }
    if (position < indices.size()) {
        indices[position] = keyTable_.lookup(containerPath, outer, key);
    }
    return IterationState(std::move(indices), key);
}

std::string RtDataStore::sValueOf(const std::string& fieldName) const {
    const IFormatDefinition* format = meta_->getFormatDefinition(fieldName);
    if (format == nullptr) {
        return std::string();
    }
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so such a field gets the empty text.
    const std::string* text = boost::any_cast<std::string>(&format->getParameter(KEY_SValue));
    return text == nullptr ? std::string() : *text;
}

// Looks only at facts already gathered, so an unknown name gives false without asking the meta
// data.
bool RtDataStore::hasRepeatedValues(const std::string& name) const {
    auto found = facts_.find(name);
    return found != facts_.end() && !found->second.repeated.empty();
}

// Builds the table on demand and later extends it by the values added since, with tabled
// remembering how far it got. The key is the lfd followed by the indices except the last, the
// value the highest repetition: lfd 1 with (2, 3) and (2, 5) gives 5 under (1, 2). The returned
// pointer ends with takeCheckedValues, which clears the facts.
const std::map<std::vector<int>, int>* RtDataStore::findRepetitionTable(const std::string& name) const {
    auto found = facts_.find(name);
    if (found == facts_.end() || found->second.repeated.empty()) {
        return nullptr;
    }
    NameFacts& facts = found->second;
    std::vector<int> prefix;
    for (; facts.tabled < facts.repeated.size(); ++facts.tabled) {
        const CheckedValueTable::Entry& stored = values_.at(facts.repeated[facts.tabled]);
        const int* indices = values_.indicesOf(stored);
        const std::size_t count = values_.countOf(stored);
        prefix.assign(1, stored.lfd);
        // recordRepetition admits only entries with at least one index, so count - 1 cannot wrap
        // around.
        prefix.insert(prefix.end(), indices, indices + count - 1);
        const int repetition = indices[count - 1];
        auto [entry, inserted] = facts.repetitions.try_emplace(prefix, repetition);
        if (!inserted) {
            entry->second = std::max(entry->second, repetition);
        }
    }
    return &facts.repetitions;
}

}  // namespace quarinrules_54_0
