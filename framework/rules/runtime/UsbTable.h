#pragma once

#include <map>
#include <set>
#include <string>

#include "rules/runtime/RtInternalIdentifier.h"

namespace quarinrules_54_0 {

class IMetaDataValidierung;

// Maps the running numbers of the data to dense internal numbers 1, 2, 3, ... (in order of first appearance)
// and back, per top container; with Usb index fields the numbers come from their values.
class UsbTable {
public:
    explicit UsbTable(const IMetaDataValidierung* meta);

    // Called for every recorded value; a Usb index value that does not convert throws
    // boost::bad_lexical_cast.
    void registerEntry(const RtInternalIdentifier& identifier, const std::string& value);
    void bind(const std::string& key, int lfd, int usbNumber);
    bool isKnownNumber(const std::string& key, int usbNumber) const;
    // The internal number of the identifier's lfd (0 and -2 stay, as does the lfd of a field without Usb).
    int mapLfd(const RtInternalIdentifier& identifier);
    int internalNumberFor(const std::string& key, int lfd);
    // The data's lfd (or Usb number) of the identifier's internal number; 1 when unknown.
    int externalLfd(const RtInternalIdentifier& identifier) const;
    // Decimal text of the Usb number of an internal number, "0" when unknown.
    std::string usbText(int internalNumber) const;

    const std::map<int, int>& getUsbByInternal() const { return usbByInternal_; }
    const std::map<int, int>& getInternalByUsb() const { return internalByUsb_; }
    void remapIdentifiers(const std::set<RtInternalIdentifier>& in, std::set<RtInternalIdentifier>& out);
    bool hasConflict() const { return conflict_; }
    bool isPerOccurrence() const { return perOccurrence_; }

private:
    std::string keyOf(const RtInternalIdentifier& identifier, bool zeroAsOne) const;

    std::map<std::string, std::map<int, int>> lfdByInternal_;
    std::map<std::string, std::map<int, int>> internalByLfd_;
    std::map<int, int> usbByInternal_;
    std::map<int, int> internalByUsb_;
    int count_ = 0;
    bool perOccurrence_;
    bool conflict_ = false;
    const IMetaDataValidierung* meta_;
};

}  // namespace quarinrules_54_0
