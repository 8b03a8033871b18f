#include "standin/StandInResultList.h"

#include <sstream>

namespace nubo::standin {

void StandInResultEntry::setTicket(const std::string& value) {
    ticket = value;
    setterOrder.push_back(12);
}
void StandInResultEntry::setFeld(const std::string& value) {
    feld = value;
    setterOrder.push_back(13);
}
void StandInResultEntry::setLetzterIndex(const std::string& value) {
    letzterIndex = value;
    setterOrder.push_back(14);
}
void StandInResultEntry::setErsterIndex(const std::string& value) {
    ersterIndex = value;
    setterOrder.push_back(15);
}
void StandInResultEntry::setVordruckZeilennummer(const std::string& value) {
    vordruckZeilennummer = value;
    vordruckZeilennummerSet = true;
    setterOrder.push_back(16);
}
void StandInResultEntry::setTextList(const TextList& value) {
    textList = value;
    setterOrder.push_back(17);
}
void StandInResultEntry::setUsb(const std::string& value) {
    usb = value;
    usbSet = true;
    setterOrder.push_back(18);
}
void StandInResultEntry::setPrivateKennnummer(const std::string& value) {
    privateKennnummer = value;
    privateKennnummerSet = true;
    setterOrder.push_back(19);
}
void StandInResultEntry::setRegelName(const std::string& value) {
    regelName = value;
    setterOrder.push_back(20);
}
void StandInResultEntry::setRegelId(const std::string& value) {
    regelId = value;
    setterOrder.push_back(21);
}
void StandInResultEntry::setNachricht(const std::string& value) {
    nachricht = value;
    setterOrder.push_back(22);
}

nubo::plugin2::iface::ResultEntry* StandInResultList::createEntry() const { return new StandInResultEntry(); }

int StandInResultList::addMeldung(const std::string& ticket, int32_t meldungsNummer) {
    meldungen.emplace_back(ticket, meldungsNummer);
    return 0;
}

int StandInResultList::addErrorEntry(const std::string& ticket, const std::string& feld,
                                     const std::string& letzterIndex, const std::string& ersterIndex,
                                     const std::string& vordruckZeilennummer, const TextList& textList,
                                     const std::string& usb, const std::string& privateKennnummer,
                                     const std::string& regelName, const std::string& regelId,
                                     const std::string& nachricht) {
    StandInResultEntry entry;
    entry.ticket = ticket;
    entry.feld = feld;
    entry.letzterIndex = letzterIndex;
    entry.ersterIndex = ersterIndex;
    entry.vordruckZeilennummer = vordruckZeilennummer;
    entry.textList = textList;
    entry.usb = usb;
    entry.privateKennnummer = privateKennnummer;
    entry.regelName = regelName;
    entry.regelId = regelId;
    entry.nachricht = nachricht;
    errors.push_back(std::move(entry));
    return 0;
}

void StandInResultList::addCopy(std::deque<StandInResultEntry>& to, const ResultEntry& entry) {
    if (const auto* own = dynamic_cast<const StandInResultEntry*>(&entry)) {
        to.emplace_back(*own);
        return;
    }
    StandInResultEntry& copy = to.emplace_back();
    copy.ticket = entry.getTicket();
    copy.feld = entry.getFeld();
    copy.letzterIndex = entry.getLetzterIndex();
    copy.ersterIndex = entry.getErsterIndex();
    copy.vordruckZeilennummer = entry.getVordruckZeilennummer();
    copy.textList = entry.getTextList();
    copy.usb = entry.getUsb();
    copy.privateKennnummer = entry.getPrivateKennnummer();
    copy.regelName = entry.getRegelName();
    copy.regelId = entry.getRegelId();
    copy.nachricht = entry.getNachricht();
}

int StandInResultList::addError(const ResultEntry& entry) {
    addCopy(errors, entry);
    return 0;
}

int StandInResultList::addHint(const ResultEntry& entry) {
    addCopy(hints, entry);
    return 0;
}

const nubo::plugin2::iface::ResultEntry* StandInResultList::getError(std::size_t index) const {
    return index < errors.size() ? &errors[index] : nullptr;
}

const nubo::plugin2::iface::ResultEntry* StandInResultList::getHint(std::size_t index) const {
    return index < hints.size() ? &hints[index] : nullptr;
}

int StandInResultList::addTeleNummer(const std::string& teleNummer, const std::string& ticket) {
    teleNummern.emplace_back(teleNummer, ticket);
    return 0;
}

std::string StandInResultList::describe() const {
    std::ostringstream out;
    auto line = [&out](const char* kind, const StandInResultEntry& e) {
        out << kind << ' ' << e.ticket << ' ' << e.regelId << ' ' << e.feld << " [" << e.ersterIndex << ','
            << e.letzterIndex << "] " << e.nachricht << '\n';
    };
    for (const auto& e : errors)
        line("Fehler", e);
    for (const auto& e : hints)
        line("Hinweis", e);
    for (const auto& [ticket, number] : meldungen)
        out << "Meldung " << ticket << ' ' << number << '\n';
    for (const auto& [tele, ticket] : teleNummern)
        out << "TeleNummer " << ticket << ' ' << tele << '\n';
    return out.str();
}

}  // namespace nubo::standin
