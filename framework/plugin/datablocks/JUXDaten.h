#pragma once

#include "nuboapi/INutzdaten.h"
#include "nuboapi/IPrintIdentifier.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/datablocks/JUXMivoDaten.h"
#include "rules/runtime/IDaten.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nubo::util::xml {
class XmlStreamWriter;
}

namespace quarinrules_54_0 {
class IMetaContainer;
class IMetaFeld;
}  // namespace quarinrules_54_0

namespace nubo::jux2 {

namespace detail {
// The host's side of a data block. It keeps the ticket itself, so that the block's own table has no
// entry for the ticket and the declaration blocks' operations keep their slots.
class NutzdatenblockSide : public nubo::plugin2::iface::INutzdatenblock {
public:
    const std::string& getNutzdatenTicket() const final { return nutzdatenTicket_; }

protected:
    NutzdatenblockSide() = default;
    NutzdatenblockSide(const NutzdatenblockSide&) = default;
    std::string nutzdatenTicket_;
};
}  // namespace detail

class JUXDaten;

namespace detail {
// A growing array of default-constructed elements in chunks of 2^Bits: an element keeps its address
// while others are added, and the i-th is found by a shift and a mask.
template <class T, unsigned Bits>
class ChunkedArray {
public:
    static constexpr std::size_t CHUNK = std::size_t(1) << Bits;

    ChunkedArray() = default;
    ChunkedArray(const ChunkedArray& other) { *this = other; }
    ChunkedArray& operator=(const ChunkedArray& other) {
        if (this == &other)
            return *this;
        chunks_.clear();
        size_ = 0;
        for (std::size_t i = 0; i < other.size_; ++i)
            emplace_back() = other[i];
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return chunks_[i >> Bits][i & (CHUNK - 1)]; }
    const T& operator[](std::size_t i) const { return chunks_[i >> Bits][i & (CHUNK - 1)]; }
    T& back() { return (*this)[size_ - 1]; }
    // A fresh element at the end.
    T& emplace_back() {
        if ((size_ & (CHUNK - 1)) == 0)
            chunks_.push_back(std::make_unique<T[]>(CHUNK));
        return (*this)[size_++];
    }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t size_ = 0;
};

// The identifier of one stored value: the block's own path text, no copy of it. Lives as long as the block.
// With the value's place in the block's text pool it makes one entry of the block.
class StoredIdentifier final : public quarinrules_54_0::IIdentifier {
public:
    const std::string& getPfadName() const override { return *path; }
    const std::vector<int>& getIndizes() const override { return *indices; }
    int getLfdNr() const override { return usb; }
    quarinrules_54_0::IIdentifier* clone() const override;

    const std::string* path = nullptr;
    const std::vector<int>* indices = nullptr;  // one of the block's index sets
    int32_t usb = -2;
    uint32_t pathId = 0;
    uint32_t valueBegin = 0;  // in the block's text pool
    uint32_t valueLength = 0;
};

// A stored identifier as the print framework sees it.
class PrintView final : public nubo::plugin2::iface::IPrintIdentifier {
public:
    const std::string& getPfadName() const override { return *id->path; }
    const std::vector<int>& getIndizes() const override { return *id->indices; }
    int getUsb() const override { return id->usb; }
    const std::string& getIndexLieferung() const override;

    const StoredIdentifier* id = nullptr;
};
}  // namespace detail

// One data block of a transfer: header texts, control information, payload values by identifier,
// receipt-reference data, Zusatz/Info texts and the payload reader's additional data.
class JUXDaten : public quarinrules_54_0::IDaten, public detail::NutzdatenblockSide {
public:
    // The values with their identifiers, in identifier order.
    using Werte = std::vector<std::pair<JUXIdentifier, std::string>>;

    explicit JUXDaten(std::string nutzdatenXPath);
    JUXDaten(const JUXDaten& other);
    JUXDaten& operator=(const JUXDaten&) = delete;
    ~JUXDaten() override;

    std::string getWert(const quarinrules_54_0::IIdentifier& identifier) const override;
    std::string getIndexPfad(const quarinrules_54_0::IIdentifier& identifier) const override;
    quarinrules_54_0::IDatenIterator* iterator() const override;
    void addWert(const quarinrules_54_0::IIdentifier& identifier, std::string value) override;
    virtual nubo::plugin2::iface::IPrintDatenIterator* createPrintIterator() const;
    virtual void logContents() const;
    virtual const std::vector<std::string>& getZusatzInfos() const;
    virtual void addZusatzInfo(const std::string& info);
    // Writes the block's "NutzdatenHeader" element (the transfer writer's part of the block).
    void writeNutzdatenHeader(nubo::util::xml::XmlStreamWriter& writer) const;

    // Null identifiers give the empty text.
    std::string getWert(const quarinrules_54_0::IIdentifier* identifier) const;
    std::string getIndexPfad(const quarinrules_54_0::IIdentifier* identifier) const;

    const std::string& getNutzdatenXPath() const { return nutzdatenXPath_; }
    void setNutzdatenTicket(const std::string& v) { nutzdatenTicket_ = v; }
    const std::string& getNutzdatenHeaderVersion() const { return nutzdatenHeaderVersion_; }
    void setNutzdatenHeaderVersion(const std::string& v) { nutzdatenHeaderVersion_ = v; }
    const std::string& getVersion() const { return version_; }
    void setVersion(const std::string& v) { version_ = v; }
    const std::string& getArt() const { return art_; }
    void setArt(const std::string& v) { art_ = v; }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    void setEmpfaengerId(const std::string& v) { empfaengerId_ = v; }
    const std::string& getEmpfaenger() const { return empfaenger_; }
    void setEmpfaenger(const std::string& v) { empfaenger_ = v; }
    const std::string& getProduktName() const { return produktName_; }
    void setProduktName(const std::string& v) { produktName_ = v; }
    const std::string& getProduktVersion() const { return produktVersion_; }
    void setProduktVersion(const std::string& v) { produktVersion_ = v; }
    const std::string& getDatenLieferant() const { return datenLieferant_; }
    void setDatenLieferant(const std::string& v) { datenLieferant_ = v; }
    const std::string& getAnhaengeVersion() const { return anhaengeVersion_; }
    void setAnhaengeVersion(const std::string& v) { anhaengeVersion_ = v; }
    const std::map<std::string, std::string>& getZusatzDaten() const { return zusatzDaten_; }
    // Takes over the map's contents and leaves it empty.
    void setZusatzDaten(std::map<std::string, std::string>& zusatzDaten);
    JUXMivoDaten& getMivoDaten() { return mivoDaten_; }
    const JUXMivoDaten& getMivoDaten() const { return mivoDaten_; }
    void setMivoDaten(const JUXMivoDaten& mivoDaten) { mivoDaten_ = mivoDaten; }

    // Stores the value only when the identifier has none; true when stored.
    bool insertWert(const quarinrules_54_0::IIdentifier& identifier, const std::string& value);
    bool hasWert(const quarinrules_54_0::IIdentifier& identifier) const;
    // Whether some value lies under the top-level group of that name.
    bool hasContainer(const std::string& name) const;
    Werte getWerte() const;

    bool operator==(const JUXDaten& other) const;

protected:
    struct WithoutValues {};
    // Copies everything but the values.
    JUXDaten(const JUXDaten& other, WithoutValues);

private:
    friend class JUXDatenIterator;

    // Values are kept in arrival order; the identifier order is sorted once on demand. While every path's
    // values arrive ascending, lookups search that order; a hash table takes over when they do not or after
    // many lookups.
    struct Entry {
        detail::StoredIdentifier id;
    };
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    static constexpr uint32_t NO_ENTRY = static_cast<uint32_t>(-1);
    // Per path its latest value, whether its values arrived in identifier order and the path that came
    // after it last time (values of a group arrive in the same order of paths in each instance).
    struct PathTail {
        uint32_t last;
        bool ascending;
        uint32_t successor = NO_ENTRY;
    };
    using Order = std::vector<uint32_t>;
    // Small chunks: a block of a few values costs little, and many blocks are held at once.
    using ChunkEntries = detail::ChunkedArray<Entry, 5>;

    std::size_t find(const quarinrules_54_0::IIdentifier& identifier) const;
    // The id of the path, added when new; tries the successor of the path stored before first.
    uint32_t pathIdOf(const std::string& pathText);
    std::size_t findKey(uint32_t path, int32_t usb, const std::vector<int>& indices, std::size_t hash) const;
    // Stores the value; when the identifier has one, replaces it only if asked to. True when newly stored.
    bool store(const quarinrules_54_0::IIdentifier& identifier, const std::string& value, bool replace);
    // Binary search in the identifier order, for a block without hash table.
    std::size_t search(uint32_t path, int32_t usb, const std::vector<int>& indices) const;
    // Hashes all entries; from then on every new one is hashed on arrival.
    void buildSlots() const;
    void growSlots();
    bool entryLess(const Entry& a, const Entry& b, const std::vector<uint32_t>& ranks) const;
    static bool identifierLess(const detail::StoredIdentifier& a, const detail::StoredIdentifier& b);
    const std::shared_ptr<const Order>& order() const;
    std::string valueOf(const Entry& entry) const {
        if (entry.id.valueLength == 0)
            return std::string();
        return std::string(
            valuePool_[entry.id.valueBegin >> CHUNK_BITS].data() + (entry.id.valueBegin & CHUNK_MASK),
            entry.id.valueLength);
    }
    void setValue(Entry& entry, const std::string& value);
    void copyValues(const JUXDaten& other);

    std::string nutzdatenXPath_;
    std::string nutzdatenHeaderVersion_;
    std::string version_;
    std::string art_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    std::vector<std::string> zusatzInfos_;
    std::string anhaengeVersion_;
    std::map<std::string, std::string> zusatzDaten_;
    JUXMivoDaten mivoDaten_;
    detail::ChunkedArray<std::string, 4> paths_;
    std::unordered_map<std::string_view, uint32_t> pathIds_;
    std::vector<PathTail> pathTails_;
    std::deque<std::vector<int>> indexSets_;
    ChunkEntries entries_;
    uint32_t lastPath_ = NO_ENTRY;  // of the value stored last
    // The value texts in chunks; a value's place is its chunk number above its offset in the chunk.
    static constexpr unsigned CHUNK_BITS = 16;
    static constexpr std::size_t CHUNK_SIZE = std::size_t(1) << CHUNK_BITS;
    static constexpr uint32_t CHUNK_MASK = (uint32_t(1) << CHUNK_BITS) - 1;
    std::deque<std::string> valuePool_;
    // The hash table, made only once a path's values stop ascending or after the first lookups:
    // per used slot the low hash bits above entry + 1; 0 for a free one.
    mutable std::vector<uint64_t> slots_;
    // The slots are kept at most three quarters full.
    static bool overloaded(std::size_t entries, std::size_t slots) { return entries * 4 > slots * 3; }
    mutable uint32_t unhashedLookups_ = 0;
    static constexpr uint32_t UNHASHED_LOOKUPS = 256;
    mutable std::shared_ptr<const Order> order_;
};

namespace detail {
// The two interfaces name their identifier getter alike with different results; each side forwards.
class RuleIteratorSide : public quarinrules_54_0::IDatenIterator {
public:
    const quarinrules_54_0::IIdentifier& getIdentifier() const final { return ruleIdentifier(); }

protected:
    virtual const quarinrules_54_0::IIdentifier& ruleIdentifier() const = 0;
};
class PrintIteratorSide : public nubo::plugin2::iface::IPrintDatenIterator {
public:
    const nubo::plugin2::iface::IPrintIdentifier& getIdentifier() const final { return printIdentifier(); }

protected:
    virtual const nubo::plugin2::iface::IPrintIdentifier& printIdentifier() const = 0;
};
}  // namespace detail

// Walks the values of a block in identifier order; the block must outlive it. Values stored after its
// creation are not visited.
class JUXDatenIterator : public detail::RuleIteratorSide, public detail::PrintIteratorSide {
public:
    explicit JUXDatenIterator(const JUXDaten& daten);
    bool isValid() const override { return position_ < order_->size(); }
    void next() override;
    std::string getWert() const override { return daten_.valueOf(current()); }
    // A copy of the current identifier, valid until the next step.
    const JUXIdentifier& getJUXIdentifier() const;

protected:
    const quarinrules_54_0::IIdentifier& ruleIdentifier() const override { return current().id; }
    // Valid until the next step.
    const nubo::plugin2::iface::IPrintIdentifier& printIdentifier() const override {
        printView_.id = &current().id;
        return printView_;
    }

private:
    const JUXDaten::Entry& current() const { return daten_.entries_[(*order_)[position_]]; }

    const JUXDaten& daten_;
    std::shared_ptr<const JUXDaten::Order> order_;
    std::size_t position_ = 0;
    mutable std::optional<JUXIdentifier> identifier_;
    mutable detail::PrintView printView_;
};

// Scheme and host of the namespace URIs of our own (transfer, select lists, schemas).
const std::string& getNamespaceHost();

// The namespace in which the transfer writer writes "Nutzdatenblock" and "NutzdatenHeader".
const std::string& getTransferNamespace();

// Appends the fields of the container and of all its sub-containers, depth first, in order.
void collectFelder(const quarinrules_54_0::IMetaContainer& container,
                   std::vector<const quarinrules_54_0::IMetaFeld*>& felder);

// Decoded size of base64 content: alphabet characters times 3, divided by 4.
std::size_t base64DecodedSize(const char* bytes, std::size_t length);

}  // namespace nubo::jux2
