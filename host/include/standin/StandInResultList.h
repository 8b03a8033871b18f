#pragma once

#include "nuboapi/ResultList.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nubo::standin {

// A result entry with plain fields; remembers which setters were called.
class NUBOAPI_EXPORT StandInResultEntry : public nubo::plugin2::iface::ResultEntry {
public:
    using TextList = nubo::plugin2::iface::TextList;
    // Setter slots 12 to 22, each usually called once.
    static constexpr std::size_t kSetterCount = 11;

    std::string ticket, feld, letzterIndex, ersterIndex, vordruckZeilennummer, usb, privateKennnummer,
        regelName, regelId, nachricht;
    TextList textList;
    bool usbSet = false, privateKennnummerSet = false, vordruckZeilennummerSet = false;
    // The setter slots in the order of their calls (12 to 22).
    std::vector<int> setterOrder;

    StandInResultEntry() { setterOrder.reserve(kSetterCount); }
    StandInResultEntry(const StandInResultEntry&) = default;
    StandInResultEntry(StandInResultEntry&&) noexcept = default;
    StandInResultEntry& operator=(const StandInResultEntry&) = default;
    StandInResultEntry& operator=(StandInResultEntry&&) noexcept = default;
    ~StandInResultEntry() override = default;

    const std::string& getTicket() const override { return ticket; }
    const std::string& getFeld() const override { return feld; }
    const std::string& getLetzterIndex() const override { return letzterIndex; }
    const std::string& getErsterIndex() const override { return ersterIndex; }
    const std::string& getVordruckZeilennummer() const override { return vordruckZeilennummer; }
    const TextList& getTextList() const override { return textList; }
    const std::string& getUsb() const override { return usb; }
    const std::string& getPrivateKennnummer() const override { return privateKennnummer; }
    const std::string& getRegelName() const override { return regelName; }
    const std::string& getRegelId() const override { return regelId; }
    const std::string& getNachricht() const override { return nachricht; }
    void setTicket(const std::string& value) override;
    void setFeld(const std::string& value) override;
    void setLetzterIndex(const std::string& value) override;
    void setErsterIndex(const std::string& value) override;
    void setVordruckZeilennummer(const std::string& value) override;
    void setTextList(const TextList& value) override;
    void setUsb(const std::string& value) override;
    void setPrivateKennnummer(const std::string& value) override;
    void setRegelName(const std::string& value) override;
    void setRegelId(const std::string& value) override;
    void setNachricht(const std::string& value) override;
};

// Collects the errors, hints, host messages and TeleNummern of one call.
class NUBOAPI_EXPORT StandInResultList : public nubo::plugin2::iface::ResultList {
public:
    using ResultEntry = nubo::plugin2::iface::ResultEntry;
    using TextList = nubo::plugin2::iface::TextList;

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

private:
    // Adds a copy of the entry (one copy: an entry of this list's own type is copied in place).
    static void addCopy(std::deque<StandInResultEntry>& to, const ResultEntry& entry);
};

}  // namespace nubo::standin
