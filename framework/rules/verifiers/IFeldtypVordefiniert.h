#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace quarinrules_54_0 {

class IDefdatenSteuernummer;

// Verifier of one predefined field type. Conversions answer (value, error text); an empty error
// text means success.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;
    // 0 when the value is valid, else the type's error number. defdaten may be null.
    virtual int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const = 0;
    virtual std::pair<std::string, std::string> convertFromDisplay(const std::string& value,
                                                                   IDefdatenSteuernummer* defdaten) const {
        (void)defdaten;
        return {value, std::string()};
    }
    virtual std::pair<std::string, std::string> convertToDisplay(const std::string& value,
                                                                 IDefdatenSteuernummer* defdaten) const {
        (void)defdaten;
        return {value, std::string()};
    }
};

}  // namespace quarinrules_54_0
