/*
 * Stores a block's values as entries in arrival order, which refer to shared path texts, shared
 * index sets and a chunked text pool. Every write goes through store, which finds duplicates by
 * the path's latest value or by the hash table. Lookups go through find, which searches the sorted
 * order at first and the hash table later. Iterators, the log, the comparison and getWerte walk
 * that sorted order, which is built on first use and then kept up to date. Const methods fill
 * these caches too, so threads sharing a block must be serialised even for reading.
 */
#include "plugin/datablocks/JUXDaten.h"

#include "plugin/shell/HostLoggerAccess.h"
#include "rules/payload/IMetaContainer.h"
#include "rules/runtime/IMetaFeld.h"

#include <algorithm>
#include <boost/any.hpp>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace nubo::jux2 {

using quarinrules_54_0::IIdentifier;

namespace {

// Used by find and store alike, so a lookup with an identifier without indices throws as well
// instead of reporting a missing value.
const std::vector<int>& checkedIndices(const IIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndizes();
    if (indices.empty())
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    return indices;
}

std::size_t mix(std::size_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return h;
}

// Below, equal to or above zero as the stored identifier's Usb and indices come before, equal or come after
// the given ones (the order of the identifiers within one path).
int compareKey(const detail::StoredIdentifier& stored, int32_t usb, const std::vector<int>& indices) {
    if (stored.usb != usb)
        return stored.usb < usb ? -1 : 1;
    const std::vector<int>& own = *stored.indices;
    // A list that is a prefix of the other comes first, so {1} is before {1, 2}. This has to agree
    // with the vector comparison in search, identifierLess and entryLess, because the ascending
    // flag set from this result lets order() skip sorting.
    const std::size_t common = std::min(own.size(), indices.size());
    for (std::size_t i = 0; i < common; ++i)
        if (own[i] != indices[i])
            return own[i] < indices[i] ? -1 : 1;
    return own.size() < indices.size() ? -1 : (own.size() > indices.size() ? 1 : 0);
}

// Hashes the path's id, not its text, so a hash has meaning only within one block and its copies.
// The casts to uint32_t keep a negative Usb such as -2 from being sign-extended to 64 bits.
std::size_t keyHash(uint32_t path, int32_t usb, const std::vector<int>& indices) {
    std::size_t h = mix(path, static_cast<uint32_t>(usb));
    for (const int index : indices)
        h = mix(h, static_cast<uint32_t>(index));
    // Callers keep only the low 32 bits and pick the slot from the lowest of them, so the high
    // bits are folded down after the multiplication.
    h *= 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 29);
}

}  // namespace

// Stored identifiers carry no delivery index, so each one reports this fixed text. It is static
// because a reference is returned.
const std::string& detail::PrintView::getIndexLieferung() const {
    static const std::string text = "DEFAULT";
    return text;
}

// Gives a JUXIdentifier instead of another StoredIdentifier, whose pointers would lead into this
// block's storage. The caller owns it.
IIdentifier* detail::StoredIdentifier::clone() const {
    return new JUXIdentifier(getPfadName(), *indices, usb);
}

JUXDaten::JUXDaten(std::string nutzdatenXPath) : nutzdatenXPath_(std::move(nutzdatenXPath)) {}

// The values need a step of their own because entries point into their block's paths and index
// sets; a plain copy would still point into the other block. lastPath_ is not taken over, so the
// copy's first store looks its path up by text.
JUXDaten::JUXDaten(const JUXDaten& other) : JUXDaten(other, WithoutValues{}) { copyValues(other); }

// The ticket comes along with NutzdatenblockSide. Entries, paths and all lookup caches stay empty.
JUXDaten::JUXDaten(const JUXDaten& other, WithoutValues)
    : IDaten(),
      NutzdatenblockSide(other),
      nutzdatenXPath_(other.nutzdatenXPath_),
      nutzdatenHeaderVersion_(other.nutzdatenHeaderVersion_),
      version_(other.version_),
      art_(other.art_),
      empfaengerId_(other.empfaengerId_),
      empfaenger_(other.empfaenger_),
      produktName_(other.produktName_),
      produktVersion_(other.produktVersion_),
      datenLieferant_(other.datenLieferant_),
      zusatzInfos_(other.zusatzInfos_),
      anhaengeVersion_(other.anhaengeVersion_),
      zusatzDaten_(other.zusatzDaten_),
      mivoDaten_(other.mivoDaten_) {}

// Expects this block to hold no values yet. Paths and entries keep their numbers, so everything
// that refers to them by number can be copied unchanged; only views and pointers are rebuilt.
void JUXDaten::copyValues(const JUXDaten& other) {
    paths_ = other.paths_;
    pathIds_.reserve(paths_.size());
    // The keys are views of path texts, so they must be made from this block's paths_ and not
    // copied from the other map.
    for (std::size_t i = 0; i < paths_.size(); ++i)
        pathIds_.emplace(std::string_view(paths_[i]), static_cast<uint32_t>(i));
    indexSets_ = other.indexSets_;
    // An entry knows its index set only by address. This map turns the address into a position, so
    // an entry pointing to the other block's set 3 ends up pointing to set 3 here.
    std::unordered_map<const std::vector<int>*, std::size_t> sets;
    sets.reserve(other.indexSets_.size());
    for (std::size_t i = 0; i < other.indexSets_.size(); ++i)
        sets.emplace(&other.indexSets_[i], i);
    entries_ = other.entries_;
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        Entry& e = entries_[k];
        e.id.path = &paths_[e.id.pathId];
        e.id.indices = &indexSets_[sets.at(e.id.indices)];
    }
    valuePool_ = other.valuePool_;
    pathTails_ = other.pathTails_;
    slots_ = other.slots_;
    unhashedLookups_ = other.unhashedLookups_;
    // Both blocks now share one order; store makes a copy before changing an order that has more
    // than one owner.
    order_ = other.order_;
}

JUXDaten::~JUXDaten() = default;

// Probes slot after slot from the hash's home position. A free slot proves the key absent, since
// entries are never removed, and the load limit guarantees that one is reached.
std::size_t JUXDaten::findKey(uint32_t path, int32_t usb, const std::vector<int>& indices,
                              std::size_t hash) const {
    if (slots_.empty())
        return NONE;
    const auto tag = static_cast<uint32_t>(hash);
    const std::size_t mask = slots_.size() - 1;
    // The slot count is a power of two, so the mask replaces a modulo: with 64 slots, tag 130
    // starts at 130 & 63 = 2 and goes on to 3, wrapping to 0 after 63.
    for (std::size_t i = tag & mask;; i = (i + 1) & mask) {
        const uint64_t slot = slots_[i];
        if (slot == 0)
            return NONE;
        // Comparing the tag kept in the slot avoids reading the entry for most mismatches. Equal
        // tags do not prove equal keys, hence the full comparison below.
        if (static_cast<uint32_t>(slot >> 32) != tag)
            continue;
        const std::size_t entry = static_cast<uint32_t>(slot) - 1;
        const detail::StoredIdentifier& e = entries_[entry].id;
        if (e.pathId == path && e.usb == usb && *e.indices == indices)
            return entry;
    }
}

// An unknown path ends the lookup without touching the order or the hash table.
std::size_t JUXDaten::find(const IIdentifier& identifier) const {
    const std::vector<int>& indices = checkedIndices(identifier);
    const auto path = pathIds_.find(std::string_view(identifier.getPfadName()));
    if (path == pathIds_.end())
        return NONE;
    const int32_t usb = identifier.getLfdNr();
    if (slots_.empty()) {
        // The first 256 lookups of known paths use binary search, and the 257th builds the hash
        // table. A block that is read only a few times never pays for one.
        if (++unhashedLookups_ <= UNHASHED_LOOKUPS)
            return search(path->second, usb, indices);
        buildSlots();
    }
    return findKey(path->second, usb, indices, keyHash(path->second, usb, indices));
}

std::size_t JUXDaten::search(uint32_t path, int32_t usb, const std::vector<int>& indices) const {
    const Order& sorted = *order();
    const std::string& text = paths_[path];
    // The 0u is a dummy that the comparison ignores; the key sought is captured. Paths are
    // compared by text because ids follow arrival, not the sorted order.
    const auto place = std::lower_bound(sorted.begin(), sorted.end(), 0u, [&](uint32_t e, uint32_t) {
        const detail::StoredIdentifier& a = entries_[e].id;
        if (a.pathId != path)
            return *a.path < text;
        if (a.usb != usb)
            return a.usb < usb;
        return *a.indices < indices;
    });
    if (place == sorted.end())
        return NONE;
    // lower_bound gives the first entry not less than the key, which may be a different one, so
    // equality is still to be checked.
    const detail::StoredIdentifier& a = entries_[*place].id;
    return a.pathId == path && a.usb == usb && *a.indices == indices ? *place : NONE;
}

// Const because find calls it too. The stored entries all have different identifiers, so placing
// them needs no comparison of keys.
void JUXDaten::buildSlots() const {
    std::size_t size = 64;
    // Counts one entry more than stored, so the next one fits without growing: 47 entries get 64
    // slots (48 * 4 = 192 is not above 64 * 3), 48 entries get 128.
    while (overloaded(entries_.size() + 1, size))
        size *= 2;
    slots_.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const detail::StoredIdentifier& e = entries_[k].id;
        const auto tag = static_cast<uint32_t>(keyHash(e.pathId, e.usb, *e.indices));
        std::size_t i = tag & mask;
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        // The entry number is stored plus one, since entry 0 with tag 0 would otherwise look like
        // a free slot.
        slots_[i] = (static_cast<uint64_t>(tag) << 32) | (k + 1);
    }
}

// Must be called only with an existing table, as doubling an empty one gives no slots.
void JUXDaten::growSlots() {
    std::vector<uint64_t> slots(slots_.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (const uint64_t slot : slots_) {
        if (slot == 0)
            continue;
        // The tag in the slot is enough to find the new place, so no entry is read or hashed
        // again. Tag 100 moves from 100 & 63 = 36 to 100 & 127 = 100.
        std::size_t i = static_cast<uint32_t>(slot >> 32) & mask;
        while (slots[i] != 0)
            i = (i + 1) & mask;
        slots[i] = slot;
    }
    slots_ = std::move(slots);
}

// When values arrive as paths A, B, A, B, the first round records B as successor of A, and the
// second B is then found by one text comparison without hashing. The guess is only a hint: a wrong
// one falls through to the map and is corrected at the end.
uint32_t JUXDaten::pathIdOf(const std::string& pathText) {
    if (lastPath_ != NO_ENTRY) {
        const uint32_t guess = pathTails_[lastPath_].successor;
        if (guess != NO_ENTRY && paths_[guess] == pathText)
            return guess;
    }
    uint32_t path;
    const auto known = pathIds_.find(std::string_view(pathText));
    if (known != pathIds_.end()) {
        path = known->second;
    } else {
        path = static_cast<uint32_t>(paths_.size());
        // The map keys and the entries refer to this text by address, which holds because a
        // chunked array never moves its elements.
        paths_.emplace_back() = pathText;
        pathIds_.emplace(std::string_view(paths_.back()), path);
        pathTails_.push_back({NO_ENTRY, true});
    }
    if (lastPath_ != NO_ENTRY)
        pathTails_[lastPath_].successor = path;
    return path;
}

// An identifier that already has a value gets no second entry, which the binary search and the
// unchecked hash insertion both rely on.
bool JUXDaten::store(const IIdentifier& identifier, const std::string& value, bool replace) {
    const std::vector<int>& indices = checkedIndices(identifier);
    const uint32_t path = pathIdOf(identifier.getPfadName());
    lastPath_ = path;
    const int32_t usb = identifier.getLfdNr();
    // How the path's latest value compares with the new one; without the hash table every path's values are
    // ascending, so only the latest can be the same.
    int latest = -1;
    if (pathTails_[path].last != NO_ENTRY) {
        Entry& last = entries_[pathTails_[path].last];
        latest = compareKey(last.id, usb, indices);
        if (latest == 0) {
            if (replace)
                setValue(last, value);
            return false;
        }
        // The new value sorts before the path's latest and might equal an earlier one. After {1}
        // and {3}, a {2} could be a duplicate that the latest value does not reveal, so the hash
        // table has to exist before the search below.
        if (latest > 0 && slots_.empty())
            buildSlots();
    }
    std::size_t hash = 0;
    if (!slots_.empty()) {
        hash = keyHash(path, usb, indices);
        const std::size_t found = findKey(path, usb, indices, hash);
        if (found != NONE) {
            if (replace)
                setValue(entries_[found], value);
            return false;
        }
        // Growing has to come before the insertion, so that probing still meets a free slot. With
        // 64 slots, the 49th entry doubles the table.
        if (overloaded(entries_.size() + 1, slots_.size()))
            growSlots();
    }
    // Consecutive values mostly share their indices (siblings of one group): those share one copy.
    const std::vector<int>* set = indexSets_.empty() ? nullptr : &indexSets_.back();
    // Only the latest set is compared, so equal indices further back are stored again. Appending
    // to a deque leaves its elements in place, so pointers held by earlier entries stay valid.
    if (set == nullptr || *set != indices)
        set = &indexSets_.emplace_back(indices);
    const auto index = static_cast<uint32_t>(entries_.size());
    Entry& added = entries_.emplace_back();
    added.id.path = &paths_[path];
    added.id.indices = set;
    added.id.usb = usb;
    added.id.pathId = path;
    setValue(added, value);
    PathTail& tail = pathTails_[path];
    // Clearing the flag makes a later order() sort this path's values instead of taking them as
    // they came.
    if (latest > 0)
        tail.ascending = false;
    tail.last = index;
    if (!slots_.empty()) {
        const auto tag = static_cast<uint32_t>(hash);
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = tag & mask;
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        slots_[i] = (static_cast<uint64_t>(tag) << 32) | (index + 1);
    }
    if (order_) {
        // Sorted already: the new value goes to its place (in a copy when an iterator walks the old order).
        std::shared_ptr<Order> updated = order_.use_count() == 1 ? std::const_pointer_cast<Order>(order_)
                                                                 : std::make_shared<Order>(*order_);
        // The comparison reads entries_[index], so the entry's path, Usb and indices must be
        // filled in by now.
        const auto place = std::upper_bound(
            updated->begin(), updated->end(), index,
            [this](uint32_t a, uint32_t b) { return identifierLess(entries_[a].id, entries_[b].id); });
        // Shifts all entries behind the place, so storing many values is cheaper before the order
        // has been built.
        updated->insert(place, index);
        order_ = std::move(updated);
    }
    return true;
}

// Serves new entries and replacements. A new entry has length 0, so an empty text takes the first
// branch and uses no pool space.
void JUXDaten::setValue(Entry& entry, const std::string& value) {
    detail::StoredIdentifier& id = entry.id;
    // Overwriting keeps the chunk's length, so the places of other values stay right. The entry
    // remembers only the new length: after "abcde" is replaced by "xy", a later "abcd" goes to a
    // new place.
    if (value.size() <= id.valueLength) {
        // Fits in place (a value stored once is never shared with another entry).
        if (!value.empty())
            valuePool_[id.valueBegin >> CHUNK_BITS].replace(id.valueBegin & CHUNK_MASK, value.size(), value);
        id.valueLength = static_cast<uint32_t>(value.size());
        return;
    }
    if (value.size() > UINT32_MAX)
        throw std::length_error("Die Werte eines Nutzdatenblocks sind zu umfangreich");
    // A value never spans two chunks; one longer than a chunk gets a chunk of its own. A chunk grows with
    // its values (a small block holds a small pool), so it is not reserved in full.
    std::string* chunk = valuePool_.empty() ? nullptr : &valuePool_.back();
    if (chunk == nullptr || chunk->size() + value.size() > CHUNK_SIZE) {
        // The chunk number has to fit the upper 16 bits of valueBegin, so at most 65536 chunks are
        // possible.
        if (valuePool_.size() > (UINT32_MAX >> CHUNK_BITS))
            throw std::length_error("Die Werte eines Nutzdatenblocks sind zu umfangreich");
        chunk = &valuePool_.emplace_back();
    }
    // A value starting at offset 10 of chunk 1 gets (1 << 16) | 10 = 65546, which valueOf splits
    // again by shift and mask. The offset is taken before the append and stays below CHUNK_SIZE,
    // because a chunk without room was replaced above.
    id.valueBegin = static_cast<uint32_t>(((valuePool_.size() - 1) << CHUNK_BITS) | chunk->size());
    id.valueLength = static_cast<uint32_t>(value.size());
    chunk->append(value);
}

// Used to place a single new entry, where computing ranks for all paths would not pay. Different
// ids mean different texts, since pathIdOf gives each text one id.
bool JUXDaten::identifierLess(const detail::StoredIdentifier& a, const detail::StoredIdentifier& b) {
    if (a.pathId != b.pathId) {
        const int byPath = a.getPfadName().compare(b.getPfadName());
        if (byPath != 0)
            return byPath < 0;
    }
    if (a.usb != b.usb)
        return a.usb < b.usb;
    return *a.indices < *b.indices;
}

// Same order as identifierLess, but with the path texts replaced by their precomputed ranks, so
// sorting compares numbers.
bool JUXDaten::entryLess(const Entry& a, const Entry& b, const std::vector<uint32_t>& ranks) const {
    if (a.id.pathId != b.id.pathId)
        return ranks[a.id.pathId] < ranks[b.id.pathId];
    if (a.id.usb != b.id.usb)
        return a.id.usb < b.id.usb;
    return *a.id.indices < *b.id.indices;
}

// Sorts the few path texts, distributes the entries to their path's range by counting, and sorts
// within a range only where needed. An empty block gives an empty order.
const std::shared_ptr<const JUXDaten::Order>& JUXDaten::order() const {
    if (order_)
        return order_;
    // Paths by their bytes, then per path the values by Usb and indices; these mostly arrive sorted already.
    std::vector<uint32_t> byText(paths_.size());
    for (std::size_t i = 0; i < byText.size(); ++i)
        byText[i] = static_cast<uint32_t>(i);
    std::sort(byText.begin(), byText.end(), [this](uint32_t a, uint32_t b) { return paths_[a] < paths_[b]; });
    // Turns the sorted list around, from path id to position: for paths "c", "a", "b", byText is
    // {1, 2, 0} and ranks is {2, 0, 1}.
    std::vector<uint32_t> ranks(paths_.size());
    for (std::size_t r = 0; r < byText.size(); ++r)
        ranks[byText[r]] = static_cast<uint32_t>(r);
    // Counts are put one place further on, so that summing them gives each range's start. With 2,
    // 3 and 1 values per rank, {0, 2, 3, 1} becomes {0, 2, 5, 6}, and rank 1 occupies places 2 to
    // 4.
    std::vector<uint32_t> starts(paths_.size() + 1, 0);
    for (std::size_t k = 0; k < entries_.size(); ++k)
        ++starts[ranks[entries_[k].id.pathId] + 1];
    for (std::size_t r = 1; r < starts.size(); ++r)
        starts[r] += starts[r - 1];
    auto sorted = std::make_shared<Order>(entries_.size());
    {
        // A running copy of the starts, because the original bounds are needed again for sorting.
        std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
        for (std::size_t k = 0; k < entries_.size(); ++k)
            (*sorted)[next[ranks[entries_[k].id.pathId]]++] = static_cast<uint32_t>(k);
    }
    const auto less = [&](uint32_t a, uint32_t b) { return entryLess(entries_[a], entries_[b], ranks); };
    for (std::size_t r = 0; r + 1 < starts.size(); ++r) {
        if (pathTails_[byText[r]].ascending)
            continue;  // arrived in order, kept so by the stable distribution
        std::sort(sorted->begin() + starts[r], sorted->begin() + starts[r + 1], less);
    }
    order_ = std::move(sorted);
    return order_;
}

// Gives the empty text for a missing value as well as for a stored empty one; hasWert
// distinguishes them.
std::string JUXDaten::getWert(const IIdentifier& identifier) const {
    const std::size_t found = find(identifier);
    return found == NONE ? std::string() : valueOf(entries_[found]);
}

std::string JUXDaten::getWert(const IIdentifier* identifier) const {
    return identifier ? getWert(*identifier) : std::string();
}

std::string JUXDaten::getIndexPfad(const IIdentifier& identifier) const {
    return nutzdatenXPath_ + formatIndexedPath(identifier);
}

std::string JUXDaten::getIndexPfad(const IIdentifier* identifier) const {
    return identifier ? getIndexPfad(*identifier) : std::string();
}

// Ownership passes to the caller, as with createPrintIterator.
quarinrules_54_0::IDatenIterator* JUXDaten::iterator() const { return new JUXDatenIterator(*this); }

void JUXDaten::addWert(const IIdentifier& identifier, std::string value) { store(identifier, value, true); }

nubo::plugin2::iface::IPrintDatenIterator* JUXDaten::createPrintIterator() const {
    return new JUXDatenIterator(*this);
}

JUXDaten::Werte JUXDaten::getWerte() const {
    Werte werte;
    werte.reserve(entries_.size());
    // The iterator inherits getIdentifier from two bases with different results, so a cast has to
    // choose the side.
    for (JUXDatenIterator it(*this); it.isValid(); it.next())
        werte.emplace_back(
            JUXIdentifier(static_cast<const quarinrules_54_0::IDatenIterator&>(it).getIdentifier()),
            it.getWert());
    return werte;
}

void JUXDaten::logContents() const {
    nubo::plugin2::iface::HostLogger* logger = getLogger();
    if (!logger || !logger->isEnabled(1))
        return;
    {
        std::ostringstream line;
        // Keeps the global locale from adding digit grouping to the counts and indices.
        line.imbue(std::locale::classic());
        line << "JUXDaten  Nutzdaten mit " << entries_.size() << " Feldern.";
        logLine(1, line.str());
    }
    for (JUXDatenIterator it(*this); it.isValid(); it.next()) {
        const nubo::plugin2::iface::IPrintIdentifier& identifier =
            static_cast<const nubo::plugin2::iface::IPrintDatenIterator&>(it).getIdentifier();
        std::ostringstream line;
        line.imbue(std::locale::classic());
        line << "JUXDaten  " << identifier.getPfadName() << " (";
        const std::vector<int>& indizes = identifier.getIndizes();
        for (std::size_t i = 0; i < indizes.size(); ++i)
            line << (i ? ", " : "") << indizes[i];
        line << "), Usb: " << identifier.getUsb() << ", Index Lieferung: " << identifier.getIndexLieferung();
        logLine(1, line.str());
    }
}

const std::vector<std::string>& JUXDaten::getZusatzInfos() const { return zusatzInfos_; }

void JUXDaten::addZusatzInfo(const std::string& info) { zusatzInfos_.push_back(info); }

void JUXDaten::setZusatzDaten(std::map<std::string, std::string>& zusatzDaten) {
    // With the block's own map, the clear below would wipe the data just kept.
    if (&zusatzDaten == &zusatzDaten_)
        return;
    zusatzDaten_ = std::move(zusatzDaten);
    zusatzDaten.clear();
}

bool JUXDaten::insertWert(const IIdentifier& identifier, const std::string& value) {
    return store(identifier, value, false);
}

bool JUXDaten::hasWert(const IIdentifier& identifier) const { return find(identifier) != NONE; }

bool JUXDaten::hasContainer(const std::string& name) const {
    // iterator() hands over a raw pointer; the unique_ptr frees it on the early return too.
    std::unique_ptr<quarinrules_54_0::IDatenIterator> it(iterator());
    for (; it->isValid(); it->next())
        if (identifierFirstPathSegment(it->getIdentifier()) == name)
            return true;
    return false;
}

// Walks both blocks in identifier order, so neither the arrival order nor differing path ids
// matter. Equal sizes let the loop test only a. Additional infos, additional data, the attachments
// version and the Mivo data are left out of the comparison.
bool JUXDaten::operator==(const JUXDaten& other) const {
    if (entries_.size() != other.entries_.size())
        return false;
    for (JUXDatenIterator a(*this), b(other); a.isValid(); a.next(), b.next()) {
        const IIdentifier& x = static_cast<const quarinrules_54_0::IDatenIterator&>(a).getIdentifier();
        const IIdentifier& y = static_cast<const quarinrules_54_0::IDatenIterator&>(b).getIdentifier();
        if (x.getPfadName() != y.getPfadName() || x.getLfdNr() != y.getLfdNr() ||
            x.getIndizes() != y.getIndizes() || a.getWert() != b.getWert())
            return false;
    }
    return nutzdatenXPath_ == other.nutzdatenXPath_ && nutzdatenTicket_ == other.nutzdatenTicket_ &&
           nutzdatenHeaderVersion_ == other.nutzdatenHeaderVersion_ && version_ == other.version_ &&
           art_ == other.art_ && empfaengerId_ == other.empfaengerId_ && empfaenger_ == other.empfaenger_ &&
           produktName_ == other.produktName_ && produktVersion_ == other.produktVersion_ &&
           datenLieferant_ == other.datenLieferant_;
}

// Sharing the order makes store put a new value into a copy, so this walk keeps its places. A
// replaced value is seen all the same, since the text is read from the entry at each call.
JUXDatenIterator::JUXDatenIterator(const JUXDaten& daten) : daten_(daten), order_(daten.order()) {}

// Drops the cached identifier, which would otherwise still describe the previous entry. There is
// no bounds check here; callers test isValid before reading.
void JUXDatenIterator::next() {
    ++position_;
    identifier_.reset();
}

// Builds the identifier on first request per step, so a walk that never asks for it does not pay
// for it.
const JUXIdentifier& JUXDatenIterator::getJUXIdentifier() const {
    if (!identifier_) {
        const detail::StoredIdentifier& id = current().id;
        identifier_.emplace(id.getPfadName(), id.getIndizes(), id.getLfdNr());
    }
    return *identifier_;
}

const std::string& getNamespaceHost() {
    static const std::string host = NUBO_NAMESPACE_HOST;
    return host;
}

// Assembled on the first call and kept, so the returned reference stays valid until the program
// ends.
const std::string& getTransferNamespace() {
    static const std::string uri = getNamespaceHost() + "/quarinxml/schema/v11";
    return uri;
}

void collectFelder(const quarinrules_54_0::IMetaContainer& container,
                   std::vector<const quarinrules_54_0::IMetaFeld*>& felder) {
    // Throws boost::bad_any_cast when the entry holds any other type than exactly this vector.
    const auto& own = boost::any_cast<const std::vector<const quarinrules_54_0::IMetaFeld*>&>(
        container.getWert("FelderListe"));
    felder.insert(felder.end(), own.begin(), own.end());
    const auto& children = boost::any_cast<const std::vector<const quarinrules_54_0::IMetaContainer*>&>(
        container.getWert("ContainerListe"));
    // Each child appends its whole subtree before the next one starts; null children are passed
    // over.
    for (const quarinrules_54_0::IMetaContainer* child : children)
        if (child)
            collectFelder(*child, felder);
}

// Only alphabet characters count, so "QUI=" followed by a line break gives 3 * 3 / 4 = 2 after
// rounding down. Null or empty input gives 0.
std::size_t base64DecodedSize(const char* bytes, std::size_t length) {
    if (!bytes || length == 0)
        return 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = bytes[i];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
            c == '/')
            ++count;
    }
    return count * 3 / 4;
}

}  // namespace nubo::jux2
