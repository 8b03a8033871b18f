/*
 * Gives running numbers from the data dense internal numbers and translates them back.
 * registerEntry fills the tables through bind, mapLfd turns an identifier's lfd into its internal
 * number, and externalLfd reverses that. Without Usb index fields the lfd itself is the Usb
 * number; with them the number comes from the field's value and the tables are kept per occurrence
 * of the top container. The counter and the Usb maps are shared by all keys, so the same Usb
 * number has one internal number everywhere. Entries should be registered before mapping, because
 * mapLfd assigns numbers to what it does not know.
 */
#include "rules/runtime/UsbTable.h"

#include <algorithm>
#include <boost/lexical_cast.hpp>

#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/MetaLookups.h"

namespace quarinrules_54_0 {

// Uses the parameter because perOccurrence_ is declared before meta_ and is therefore initialized
// first.
UsbTable::UsbTable(const IMetaDataValidierung* meta)
    : perOccurrence_(hasUsbIndexFelder(*meta)), meta_(meta) {}

// For a first segment "X" and first index 0 the key is "X$1" with zeroAsOne and "X$0" without;
// lacking per-occurrence numbering it is just "X".
std::string UsbTable::keyOf(const RtInternalIdentifier& identifier, bool zeroAsOne) const {
    std::string key = firstPathSegment(meta_->getPfadName(identifier.getName()));
    if (perOccurrence_) {
        int first = identifier.getIndices().empty() ? 0 : identifier.getIndices()[0];
        if (zeroAsOne && first == 0) {
            first = 1;
        }
        key += '$';
        key += std::to_string(first);
    }
    return key;
}

void UsbTable::registerEntry(const RtInternalIdentifier& identifier, const std::string& value) {
    if (!perOccurrence_) {
        bind(keyOf(identifier, false), identifier.getLfd(), identifier.getLfd());
        return;
    }
    const std::vector<std::string>& names = meta_->getUsbIndexFeldNamen();
    if (std::find(names.begin(), names.end(), identifier.getName()) == names.end()) {
        return;
    }
    int number = boost::lexical_cast<int>(value);
    std::string key = keyOf(identifier, false);
    // A number used twice under one key only raises the conflict flag; the first binding stays.
    if (isKnownNumber(key, number)) {
        conflict_ = true;
    } else {
        bind(key, identifier.getLfd(), number);
    }
}

// Without Usb index fields the lfds 7, 3, 7 get the internal numbers 1, 2, 1, as a known Usb
// number is reused. Both directions are written together so that they match.
void UsbTable::bind(const std::string& key, int lfd, int usbNumber) {
    int internal;
    auto found = internalByUsb_.find(usbNumber);
    if (found != internalByUsb_.end()) {
        internal = found->second;
    } else {
        internal = ++count_;
        internalByUsb_[usbNumber] = internal;
        usbByInternal_[internal] = usbNumber;
    }
    lfdByInternal_[key][internal] = lfd;
    internalByLfd_[key][lfd] = internal;
}

bool UsbTable::isKnownNumber(const std::string& key, int usbNumber) const {
    auto internal = internalByUsb_.find(usbNumber);
    if (internal == internalByUsb_.end()) {
        return false;
    }
    auto table = lfdByInternal_.find(key);
    return table != lfdByInternal_.end() && table->second.count(internal->second) != 0;
}

// Not const: an unknown lfd receives a new number here.
int UsbTable::mapLfd(const RtInternalIdentifier& identifier) {
    int lfd = identifier.getLfd();
    if (lfd == 0 || lfd == INDEX_NO_LFD) {
        return lfd;
    }
    if (getMaxUsb(identifier.getName(), *meta_) == INDEX_NO_LFD) {
        return lfd;
    }
    return internalNumberFor(keyOf(identifier, true), lfd);
}

int UsbTable::internalNumberFor(const std::string& key, int lfd) {
    int internal = 0;
    bool known = false;
    if (perOccurrence_) {
        auto table = internalByLfd_.find(key);
        if (table != internalByLfd_.end()) {
            auto entry = table->second.find(lfd);
            if (entry != table->second.end()) {
                internal = entry->second;
                known = true;
            }
        }
    } else {
        auto entry = internalByUsb_.find(lfd);
        if (entry != internalByUsb_.end()) {
            internal = entry->second;
            known = true;
        }
    }
    if (!known) {
        internal = ++count_;
        // With index fields an unregistered lfd is a conflict, and its number gets no Usb entry,
        // so usbText gives "0" for it. Otherwise the lfd becomes a Usb number of its own.
        if (perOccurrence_) {
            conflict_ = true;
        } else {
            usbByInternal_[internal] = lfd;
            internalByUsb_[lfd] = internal;
        }
    }
    // Makes the number known under this key as well, since it may have been found through the
    // shared map. An existing pair is left alone.
    auto& byLfd = internalByLfd_[key];
    if (byLfd.find(lfd) == byLfd.end()) {
        byLfd[lfd] = internal;
        lfdByInternal_[key][internal] = lfd;
    }
    return internal;
}

int UsbTable::externalLfd(const RtInternalIdentifier& identifier) const {
    int internal = identifier.getLfd();
    if (internal == 0 || internal == INDEX_NO_LFD) {
        return internal;
    }
    if (perOccurrence_) {
        auto table = lfdByInternal_.find(keyOf(identifier, false));
        if (table == lfdByInternal_.end()) {
            return 1;
        }
        auto entry = table->second.find(internal);
        return entry == table->second.end() ? 1 : entry->second;
    }
    auto entry = usbByInternal_.find(internal);
    return entry == usbByInternal_.end() ? 1 : entry->second;
}

std::string UsbTable::usbText(int internalNumber) const {
    auto entry = usbByInternal_.find(internalNumber);
    return entry == usbByInternal_.end() ? std::string("0") : std::to_string(entry->second);
}

void UsbTable::remapIdentifiers(const std::set<RtInternalIdentifier>& in,
                                std::set<RtInternalIdentifier>& out) {
    for (const RtInternalIdentifier& identifier : in) {
        // Set elements are const because the lfd may affect their order, so a changed copy is
        // inserted.
        RtInternalIdentifier copy = identifier;
        copy.setLfd(mapLfd(identifier));
        out.insert(std::move(copy));
    }
}

}  // namespace quarinrules_54_0
