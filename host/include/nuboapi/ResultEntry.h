/*
 * Carries one finding as texts from the code that detects it to the host's result list. An entry
 * starts empty, is filled through the setters and goes to ResultList::addError or addHint; that
 * choice alone makes it an error or a hint, as no field here says so. Both calls copy the entry,
 * so the caller still has to delete it.
 */
#pragma once

#include "nuboapi/Export.h"

#include <string>
#include <utility>
#include <vector>

namespace nubo::plugin2::iface {

// (name, value) pairs of the key fields that identify a finding's occurrence.
using TextList = std::vector<std::pair<std::string, std::string>>;

// One finding handed to the host's result list; created by ResultList::createEntry, deleted by the caller.
class NUBOAPI_EXPORT ResultEntry {
public:
    virtual ~ResultEntry() = default;
    virtual const std::string& getTicket() const = 0;
    virtual const std::string& getFeld() const = 0;
    // The last index comes before the first, here and in ResultList::addErrorEntry; swapped texts
    // would still compile.
    virtual const std::string& getLetzterIndex() const = 0;
    virtual const std::string& getErsterIndex() const = 0;
    virtual const std::string& getVordruckZeilennummer() const = 0;
    virtual const TextList& getTextList() const = 0;
    virtual const std::string& getUsb() const = 0;
    virtual const std::string& getPrivateKennnummer() const = 0;
    virtual const std::string& getRegelName() const = 0;
    virtual const std::string& getRegelId() const = 0;
    virtual const std::string& getNachricht() const = 0;
    virtual void setTicket(const std::string& value) = 0;
    virtual void setFeld(const std::string& value) = 0;
    virtual void setLetzterIndex(const std::string& value) = 0;
    virtual void setErsterIndex(const std::string& value) = 0;
    virtual void setVordruckZeilennummer(const std::string& value) = 0;
    // Takes the complete list, as no call here adds a single pair.
    virtual void setTextList(const TextList& value) = 0;
    virtual void setUsb(const std::string& value) = 0;
    virtual void setPrivateKennnummer(const std::string& value) = 0;
    virtual void setRegelName(const std::string& value) = 0;
    virtual void setRegelId(const std::string& value) = 0;
    virtual void setNachricht(const std::string& value) = 0;
};

}  // namespace nubo::plugin2::iface
