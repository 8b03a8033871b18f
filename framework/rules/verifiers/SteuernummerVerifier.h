#pragma once

#include <map>
#include <mutex>
#include <string>

#include "rules/values/ValueRegex.h"
#include "rules/verifiers/IFeldtypVordefiniert.h"

namespace quarinrules_54_0 {

class IFormatierung;

// Tax numbers: internal form FFFF0BBBUUUUP, display form as the state writes it plus '@' and the
// two-digit state prefix.
class SteuernummerVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
    std::pair<std::string, std::string> convertFromDisplay(const std::string& value,
                                                           IDefdatenSteuernummer* defdaten) const override;
    std::pair<std::string, std::string> convertToDisplay(const std::string& value,
                                                         IDefdatenSteuernummer* defdaten) const override;

    // The compiled display pattern of a layout, cached per pattern text.
    const ValueRegex& getFormatierungsmuster(const IFormatierung& formatierung) const;

    // The conversion error text of the value's check result; empty when it is valid.
    std::string getKonvertierungsfehler(const std::string& value, IDefdatenSteuernummer* defdaten) const;

private:
    mutable std::mutex layoutCacheMutex;
    mutable std::map<std::string, ValueRegex> layoutCache;
};

// Federal tax numbers 91160...: the tax-number procedure with state prefix 91.
class BundessteuernummerVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
};

// The common check: shape (groups 1 and 2, if any, give the tax-office number), office, district,
// forbidden patterns, check digit. 0 or 1001 to 1005; faulty definition data throw std::runtime_error.
int32_t checkSteuernummer(const std::string& value, IDefdatenSteuernummer* defdaten, const ValueRegex& shape,
                          bool finanzamtBekannt);

// The state prefix's first (4 - shown) characters followed by the displayed office digits.
std::string buildFinanzamtsnummer(int32_t landNummer, int32_t stellenFinanzamt, const std::string& angezeigt);

}  // namespace quarinrules_54_0
