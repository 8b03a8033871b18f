/*
 * Collects the results of a check run (errors, hints, messages and tele numbers) and prints them
 * as text. Entries hold no strings themselves: texts_, textList_ and order_ are handles into the
 * ResultTextPool the list owns, so an entry makes sense only together with its pool. Entries come
 * in through addErrorEntry, or through addError and addHint, which share addCopy and its choice
 * between a plain copy and a transfer into this pool.
 */
#include "standin/StandInResultList.h"

#include <algorithm>
#include <sstream>

namespace nubo::standin {

// Index 0 is taken from the start in each table: it stands for the empty text list and for the
// order in which no setter has run yet.
ResultTextPool::ResultTextPool() : texts_(1), textLists_(1), orders_(1, OrderStep{0, 0, {}}) {}

uint32_t ResultTextPool::holdTextList(const TextList& value) {
    if (value.empty())
        return 0;
    // Compares with the last stored list only, which catches runs of equal lists cheaply. Lists A,
    // A, B, A give 1, 1, 2, 3: the second A shares its index, the last one is stored again.
    if (textLists_[lastTextList_] == value)
        return lastTextList_;
    textLists_.push_back(value);
    lastTextList_ = static_cast<uint32_t>(textLists_.size() - 1);
    return lastTextList_;
}

// Adds a node to a tree of setter calls: before is the parent, slot the setter. On a fresh pool
// addOrder(0, 17) returns 1 and notes {17, 1} in the root's next. It does not look for an existing
// child with that slot.
uint32_t ResultTextPool::addOrder(uint32_t before, int slot) {
    const auto step = static_cast<uint32_t>(orders_.size());
    orders_.push_back(OrderStep{before, slot, {}});
    // Index orders_ again after the push_back; a reference taken before it could dangle after a
    // reallocation.
    orders_[before].next.emplace_back(slot, step);
    return step;
}

std::vector<int> ResultTextPool::slotsOf(uint32_t order) const {
    std::vector<int> slots;
    // Climbs from the last call to the root, so the slots come out backwards and are reversed
    // below. With 1 = {0, 17} and 2 = {1, 18}, order 2 collects 18, 17 and gives 17, 18; order 0
    // gives an empty list.
    for (; order != 0; order = orders_[order].before)
        slots.push_back(orders_[order].slot);
    std::reverse(slots.begin(), slots.end());
    return slots;
}

void StandInResultEntry::setVordruckZeilennummer(const std::string& value) {
    set(kVordruckZeilennummer, 16, value);
    // Raised for an empty value too: the flag tells that the setter ran, not that there is text.
    flags_ |= kVordruckZeilennummerSet;
}

void StandInResultEntry::setTextList(const TextList& value) {
    textList_ = pool_->holdTextList(value);
    // The list does not go through set, so its step, slot 17, is appended to the call order here.
    order_ = pool_->continueOrder(order_, 17);
}

void StandInResultEntry::setUsb(const std::string& value) {
    set(kUsb, 18, value);
    flags_ |= kUsbSet;
}

void StandInResultEntry::setPrivateKennnummer(const std::string& value) {
    set(kPrivateKennnummer, 19, value);
    flags_ |= kPrivateKennnummerSet;
}

// Takes over the contents through the public getters, so it works for any ResultEntry. flags_ and
// order_ stay untouched; addCopy carries them over where the source has them.
void StandInResultEntry::assignFrom(const ResultEntry& other) {
    // The position in this array is the index into texts_, so the sequence must agree with the
    // constants that addErrorEntry uses.
    const std::array<const std::string*, ResultTextPool::kTextSetters> values{
        &other.getTicket(),
        &other.getFeld(),
        &other.getLetzterIndex(),
        &other.getErsterIndex(),
        &other.getVordruckZeilennummer(),
        &other.getUsb(),
        &other.getPrivateKennnummer(),
        &other.getRegelName(),
        &other.getRegelId(),
        &other.getNachricht()};
    for (std::size_t i = 0; i < values.size(); ++i)
        texts_[i] = pool_->holdText(i, *values[i]);
    textList_ = pool_->holdTextList(other.getTextList());
}

nubo::plugin2::iface::ResultEntry* StandInResultList::createEntry() const {
    // The list keeps no pointer to the new entry, but the entry points into this list's pool and
    // must not outlive it.
    return new StandInResultEntry(*pool_);
}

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
    using E = StandInResultEntry;
    // The entry is filled directly and not by its setters, so flags_ and order_ stay as the
    // constructor left them.
    E& entry = errors.emplace_back(*pool_);
    const std::array<std::pair<E::Text, const std::string*>, ResultTextPool::kTextSetters> values{{
        {E::kTicket, &ticket},
        {E::kFeld, &feld},
        {E::kLetzterIndex, &letzterIndex},
        {E::kErsterIndex, &ersterIndex},
        {E::kVordruckZeilennummer, &vordruckZeilennummer},
        {E::kUsb, &usb},
        {E::kPrivateKennnummer, &privateKennnummer},
        {E::kRegelName, &regelName},
        {E::kRegelId, &regelId},
        {E::kNachricht, &nachricht},
    }};
    for (const auto& [which, value] : values)
        entry.texts_[which] = pool_->holdText(which, *value);
    entry.textList_ = pool_->holdTextList(textList);
    return 0;
}

void StandInResultList::addCopy(std::deque<StandInResultEntry>& to, const ResultEntry& entry) {
    const auto* own = dynamic_cast<const StandInResultEntry*>(&entry);
    // With the same pool the handles stay valid and the entry is copied whole. Handles from
    // another pool would point at unrelated texts here.
    if (own && own->pool_ == pool_.get()) {
        to.push_back(*own);
        return;
    }
    StandInResultEntry& copy = to.emplace_back(*pool_);
    copy.assignFrom(entry);
    if (own) {
        copy.flags_ = own->flags_;
        // Order numbers belong to one pool, so the calls are replayed slot by slot to get this
        // pool's number for the same sequence.
        for (int slot : own->setterOrder())
            copy.order_ = pool_->continueOrder(copy.order_, slot);
    }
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
    // Null past the end. The entries sit in a deque, so the pointer stays valid while more are
    // appended.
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
        // The first index is printed before the last, the reverse of addErrorEntry's parameters,
        // as in "Fehler T1 R7 Feld [1,3] Text".
        out << kind << ' ' << e.getTicket() << ' ' << e.getRegelId() << ' ' << e.getFeld() << " ["
            << e.getErsterIndex() << ',' << e.getLetzterIndex() << "] " << e.getNachricht() << '\n';
    };
    for (const auto& e : errors)
        line("Fehler", e);
    for (const auto& e : hints)
        line("Hinweis", e);
    for (const auto& [ticket, number] : meldungen)
        out << "Meldung " << ticket << ' ' << number << '\n';
    // The pairs are stored number first but printed ticket first, like the messages.
    for (const auto& [tele, ticket] : teleNummern)
        out << "TeleNummer " << ticket << ' ' << tele << '\n';
    return out.str();
}

}  // namespace nubo::standin
