/*
 * Stores texts in a map under a key and sub-key and looks them up again, with the shared text
 * "null" for a missing pair.
 */
#include "rules/runtime/DarstellungsInformation.h"

#include <stdexcept>

namespace quarinrules_54_0 {

namespace {
// Static, because getWert returns a reference that must outlive the call.
const std::string& nullText() {
    static const std::string text("null");
    return text;
}
}  // namespace

void DarstellungsInformation::setWert(const std::string& key, const std::string& subKey,
                                      const std::string& value) {
    if (key.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" + key +
            "', Wert = '" + value + "')");
    }
    // emplace leaves an existing entry as it is, so the old one has to go first for the new value
    // to win.
    werte_.erase({key, subKey});
    werte_.emplace(std::make_pair(key, subKey), value);
}

const std::string& DarstellungsInformation::getWert(const std::string& key, const std::string& subKey) const {
    auto it = werte_.find({key, subKey});
    return it == werte_.end() ? nullText() : it->second;
}

}  // namespace quarinrules_54_0
