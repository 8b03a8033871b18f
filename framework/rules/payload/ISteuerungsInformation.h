#pragma once

#include <string>

namespace quarinrules_54_0 {

// Control information of a payload (art, version, attachments version), filled by the payload reader.
class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;
    virtual std::string getArt() const = 0;
    virtual std::string getVersion() const = 0;
    virtual void setArt(const std::string& art) = 0;
    virtual void setVersion(const std::string& version) = 0;
    virtual std::string getAnhaengeVersion() const = 0;
    virtual void setAnhaengeVersion(const std::string& version) = 0;
};

}  // namespace quarinrules_54_0
