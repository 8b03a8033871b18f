#pragma once

#include <cstddef>
#include <string>

#include "rules/verifiers/IFeldtypVordefiniert.h"

namespace quarinrules_54_0 {

// IBAN of the European payment area: shape, country, country layout, check digits.
class IBANVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

// IBAN of any country; layouts are checked only for the listed countries.
class IBANinternationalVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

// BIC of 8 or 11 characters with a listed country code.
class BICVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

// ISO 7064 MOD 97-10 over the value with its first n characters moved to the end.
bool checkMod97(const std::string& value, std::size_t n);

}  // namespace quarinrules_54_0
