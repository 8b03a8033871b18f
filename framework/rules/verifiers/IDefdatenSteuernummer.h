#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarinrules_54_0 {

// Layout of one state's tax numbers in display form.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;
    virtual int32_t getStellenBezirk() const = 0;
    // Trailing digits of the four-digit tax-office number that the display form shows.
    virtual int32_t getStellenFinanzamt() const = 0;
    virtual int32_t getStellenGesamt() const = 0;
    virtual int32_t getStellenUnterscheidungsnummer() const = 0;
    virtual std::string getPraefix() const = 0;
    virtual std::string getTrenner1() const = 0;
    virtual std::string getTrenner2() const = 0;
    virtual std::string getTrenner3() const = 0;
};

// A check-digit procedure: its name, 12 factors and (for "2er-Verfahren") the addends.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;
    virtual std::string getBezeichnung() const = 0;
    virtual std::vector<int32_t> getFaktoren() const = 0;
    virtual std::vector<int32_t> getSummanden() const = 0;
};

// The host's reference data for tax numbers. The objects returned by getFormatierung,
// getPruefziffernverfahren and getNegativmuster stay valid only until the next call of the same
// operation, so one object serves one check at a time.
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;
    // May throw std::runtime_error for an unknown prefix.
    virtual IFormatierung* getFormatierung(int32_t praefix) = 0;
    virtual bool isFinanzamt(int32_t finanzamtsnummer) = 0;
    virtual IPruefziffernverfahrenDefinition* getPruefziffernverfahren(int32_t praefix,
                                                                       int32_t finanzamtsnummer,
                                                                       int32_t bezirk) = 0;
    // The state abbreviation of a two-digit prefix or a state number; empty when none.
    virtual std::string getLaenderkuerzel(int32_t praefix) = 0;
    virtual const std::vector<std::string>& getNegativmuster(int32_t praefix) = 0;
    virtual bool isLaenderkuerzel(const std::string& kuerzel) = 0;
    virtual bool isFinanzamtFuerAktenzeichen(int32_t finanzamtsnummer, int32_t art) = 0;
};

}  // namespace quarinrules_54_0
