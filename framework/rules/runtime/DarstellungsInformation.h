#pragma once

#include <map>
#include <string>
#include <utility>

namespace quarinrules_54_0 {

// Presentation information a caller hands over with values: texts under (key, sub-key).
class DarstellungsInformation {
public:
    DarstellungsInformation() = default;
    DarstellungsInformation(const DarstellungsInformation&) = default;
    DarstellungsInformation& operator=(const DarstellungsInformation&) = default;

    // Stores the value under (key, subKey); an empty key throws std::runtime_error.
    void setWert(const std::string& key, const std::string& subKey, const std::string& value);
    void set(const std::string& key, const std::string& value) { setWert(key, std::string(), value); }
    // The stored text, or "null" when the pair has no entry.
    const std::string& getWert(const std::string& key, const std::string& subKey) const;
    const std::string& getWert(const std::string& key) const { return getWert(key, std::string()); }
    bool isEmpty() const { return werte_.empty(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> werte_;
};

}  // namespace quarinrules_54_0
