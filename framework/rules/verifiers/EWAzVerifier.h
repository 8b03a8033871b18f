#pragma once

#include <string>

#include "rules/verifiers/IFeldtypVordefiniert.h"

namespace quarinrules_54_0 {

class IDefdatenSteuernummer;

// Unit-value file numbers ("Einheitswert-Aktenzeichen"): internal form of digits with the state's
// type digit at position 4; display form without it, followed by '@' and the state code.
// All three operations throw std::invalid_argument without definition data.
class EWAzVerifier : public IFeldtypVordefiniert {
public:
    int32_t check(const std::string& value, IDefdatenSteuernummer* defdaten) const override;
    std::pair<std::string, std::string> convertFromDisplay(const std::string& value,
                                                           IDefdatenSteuernummer* defdaten) const override;
    std::pair<std::string, std::string> convertToDisplay(const std::string& value,
                                                         IDefdatenSteuernummer* defdaten) const override;

    // 0 or 1601, 1602, 1603, 1606 for a value of a known state.
    static int32_t checkAktenzeichen(const std::string& value, int landNummer,
                                     IDefdatenSteuernummer* defdaten);
    // Whether the state's check procedure accepts the number.
    static bool checkPruefziffer(const std::string& value, int verfahren, IDefdatenSteuernummer* defdaten);
};

// The state number of a file number: its first digit when that is 5 or 9, else its first two
// digits, read as std::stoi reads (std::invalid_argument, std::out_of_range).
int getBundeslandnummer(const std::string& value);

}  // namespace quarinrules_54_0
