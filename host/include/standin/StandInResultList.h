#pragma once

#include "nuboapi/ResultList.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nubo::standin {

// The texts, text lists and setter orders of one result list's entries, each entry keeping only their places.
// A text equal to the one last held for the same setter is not held again, so the texts that findings repeat
// (a rule's name, id and message, the ticket) are held once for a run of findings. Place 0 is the empty text,
// the empty list and the order of no call.
class NUBOAPI_EXPORT ResultTextPool {
public:
    using TextList = nubo::plugin2::iface::TextList;
    // The text setters: slots 12 to 16 and 18 to 22.
    static constexpr std::size_t kTextSetters = 10;

    ResultTextPool();
    ResultTextPool(const ResultTextPool&) = delete;
    ResultTextPool& operator=(const ResultTextPool&) = delete;

    // The place of a value of a text setter.
    uint32_t holdText(std::size_t setter, const std::string& value) {
        if (value.empty())
            return 0;
        uint32_t& last = lastText_[setter];
        if (texts_[last] != value) {
            texts_.push_back(value);
            last = static_cast<uint32_t>(texts_.size() - 1);
        }
        return last;
    }
    const std::string& text(uint32_t place) const { return texts_[place]; }
    uint32_t holdTextList(const TextList& value);
    const TextList& textList(uint32_t place) const { return textLists_[place]; }
    // The order of the setter slots `order` was made of, then `slot` (12 to 22).
    uint32_t continueOrder(uint32_t order, int slot) {
        for (const auto& [nextSlot, next] : orders_[order].next)
            if (nextSlot == slot)
                return next;
        return addOrder(order, slot);
    }
    // The setter slots of an order, in the order of their calls.
    std::vector<int> slotsOf(uint32_t order) const;
    // Texts held, the empty one included.
    std::size_t textCount() const { return texts_.size(); }
    std::size_t textListCount() const { return textLists_.size(); }

private:
    // One step of a setter order: the order before it, the slot called and the orders continuing it.
    struct OrderStep {
        uint32_t before;
        int slot;
        std::vector<std::pair<int, uint32_t>> next;
    };

    uint32_t addOrder(uint32_t before, int slot);

    std::deque<std::string> texts_;
    std::array<uint32_t, kTextSetters> lastText_{};
    std::deque<TextList> textLists_;
    uint32_t lastTextList_ = 0;
    std::vector<OrderStep> orders_;
};

// A result entry whose texts are held in its list's pool; remembers which setters were called. An entry lives
// no longer than the list that made it.
class NUBOAPI_EXPORT StandInResultEntry : public nubo::plugin2::iface::ResultEntry {
public:
    using TextList = nubo::plugin2::iface::TextList;

    explicit StandInResultEntry(ResultTextPool& pool) : pool_(&pool) {}
    StandInResultEntry(const StandInResultEntry&) = default;
    StandInResultEntry& operator=(const StandInResultEntry&) = default;
    ~StandInResultEntry() override = default;

    const std::string& getTicket() const override { return text(kTicket); }
    const std::string& getFeld() const override { return text(kFeld); }
    const std::string& getLetzterIndex() const override { return text(kLetzterIndex); }
    const std::string& getErsterIndex() const override { return text(kErsterIndex); }
    const std::string& getVordruckZeilennummer() const override { return text(kVordruckZeilennummer); }
    const TextList& getTextList() const override { return pool_->textList(textList_); }
    const std::string& getUsb() const override { return text(kUsb); }
    const std::string& getPrivateKennnummer() const override { return text(kPrivateKennnummer); }
    const std::string& getRegelName() const override { return text(kRegelName); }
    const std::string& getRegelId() const override { return text(kRegelId); }
    const std::string& getNachricht() const override { return text(kNachricht); }
    void setTicket(const std::string& value) override { set(kTicket, 12, value); }
    void setFeld(const std::string& value) override { set(kFeld, 13, value); }
    void setLetzterIndex(const std::string& value) override { set(kLetzterIndex, 14, value); }
    void setErsterIndex(const std::string& value) override { set(kErsterIndex, 15, value); }
    void setVordruckZeilennummer(const std::string& value) override;
    void setTextList(const TextList& value) override;
    void setUsb(const std::string& value) override;
    void setPrivateKennnummer(const std::string& value) override;
    void setRegelName(const std::string& value) override { set(kRegelName, 20, value); }
    void setRegelId(const std::string& value) override { set(kRegelId, 21, value); }
    void setNachricht(const std::string& value) override { set(kNachricht, 22, value); }

    bool isUsbSet() const { return (flags_ & kUsbSet) != 0; }
    bool isPrivateKennnummerSet() const { return (flags_ & kPrivateKennnummerSet) != 0; }
    bool isVordruckZeilennummerSet() const { return (flags_ & kVordruckZeilennummerSet) != 0; }
    // The setter slots in the order of their calls (12 to 22).
    std::vector<int> setterOrder() const { return pool_->slotsOf(order_); }

private:
    friend class StandInResultList;
    // The texts' places, by setter.
    enum Text : std::size_t {
        kTicket,
        kFeld,
        kLetzterIndex,
        kErsterIndex,
        kVordruckZeilennummer,
        kUsb,
        kPrivateKennnummer,
        kRegelName,
        kRegelId,
        kNachricht
    };
    enum Flag : uint8_t { kUsbSet = 1, kPrivateKennnummerSet = 2, kVordruckZeilennummerSet = 4 };

    const std::string& text(Text which) const { return pool_->text(texts_[which]); }
    void set(Text which, int slot, const std::string& value) {
        texts_[which] = pool_->holdText(which, value);
        order_ = pool_->continueOrder(order_, slot);
    }
    // Fills the texts from another entry, without calling its setters.
    void assignFrom(const ResultEntry& other);

    ResultTextPool* pool_;
    std::array<uint32_t, ResultTextPool::kTextSetters> texts_{};
    uint32_t textList_ = 0;
    uint32_t order_ = 0;
    uint8_t flags_ = 0;
};

// Collects the errors, hints, host messages and TeleNummern of one call.
class NUBOAPI_EXPORT StandInResultList : public nubo::plugin2::iface::ResultList {
public:
    using ResultEntry = nubo::plugin2::iface::ResultEntry;
    using TextList = nubo::plugin2::iface::TextList;

    StandInResultList() : pool_(std::make_unique<ResultTextPool>()) {}

    // Kept in blocks: adding never moves the entries already held.
    std::deque<StandInResultEntry> errors;
    std::deque<StandInResultEntry> hints;
    std::vector<std::pair<std::string, int32_t>> meldungen;        // (ticket, message number)
    std::vector<std::pair<std::string, std::string>> teleNummern;  // (TeleNummer, ticket)

    ResultEntry* createEntry() const override;
    std::size_t getErrorCount() const override { return errors.size(); }
    std::size_t getHintCount() const override { return hints.size(); }
    int addMeldung(const std::string& ticket, int32_t meldungsNummer) override;
    std::size_t getMeldungCount() const override { return meldungen.size(); }
    int addErrorEntry(const std::string& ticket, const std::string& feld, const std::string& letzterIndex,
                      const std::string& ersterIndex, const std::string& vordruckZeilennummer,
                      const TextList& textList, const std::string& usb, const std::string& privateKennnummer,
                      const std::string& regelName, const std::string& regelId,
                      const std::string& nachricht) override;
    int addError(const ResultEntry& entry) override;
    const ResultEntry* getError(std::size_t index) const override;
    const ResultEntry* getHint(std::size_t index) const override;
    int addHint(const ResultEntry& entry) override;
    int addTeleNummer(const std::string& teleNummer, const std::string& ticket) override;

    // One line per finding and message, for protocols.
    std::string describe() const;
    const ResultTextPool& pool() const { return *pool_; }

private:
    // Adds a copy of the entry; an entry of this list needs its places only.
    void addCopy(std::deque<StandInResultEntry>& to, const ResultEntry& entry);

    std::unique_ptr<ResultTextPool> pool_;
};

}  // namespace nubo::standin
