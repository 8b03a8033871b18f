#pragma once

#include "nuboapi/Export.h"
#include "nuboapi/ResultEntry.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace nubo::plugin2::iface {

// The host's sink for the findings and messages of one call; owned by the host.
class NUBOAPI_EXPORT ResultList {
public:
    // A new empty entry; the caller deletes it.
    virtual ResultEntry* createEntry() const = 0;
    virtual std::size_t getErrorCount() const = 0;
    virtual std::size_t getHintCount() const = 0;
    // A host message, identified by its number, for the data block with the ticket.
    virtual int addMeldung(const std::string& ticket, int32_t meldungsNummer) = 0;
    virtual std::size_t getMeldungCount() const = 0;
    virtual int addErrorEntry(const std::string& ticket, const std::string& feld,
                              const std::string& letzterIndex, const std::string& ersterIndex,
                              const std::string& vordruckZeilennummer, const TextList& textList,
                              const std::string& usb, const std::string& privateKennnummer,
                              const std::string& regelName, const std::string& regelId,
                              const std::string& nachricht) = 0;
    // Error and hint entries are copied.
    virtual int addError(const ResultEntry& entry) = 0;
    virtual const ResultEntry* getError(std::size_t index) const = 0;
    virtual const ResultEntry* getHint(std::size_t index) const = 0;
    virtual int addHint(const ResultEntry& entry) = 0;
    virtual int addTeleNummer(const std::string& teleNummer, const std::string& ticket) = 0;
    virtual ~ResultList() = default;
};

}  // namespace nubo::plugin2::iface
