#pragma once

#include "nuboapi/Export.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace nubo::plugin2::iface {

// A state's tax-number layout; the caller of HostDefdaten::getFormatierung deletes it.
class NUBOAPI_EXPORT HostFormatierung {
public:
    virtual ~HostFormatierung() = default;
    virtual int32_t getStellenBezirk() const = 0;
    virtual int32_t getStellenFinanzamt() const = 0;
    // Digits of the display form without prefix and separators.
    virtual int32_t getStellenGesamt() const = 0;
    virtual int32_t getStellenUnterscheidungsnummer() const = 0;
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrenner1() const = 0;
    virtual const std::string& getTrenner2() const = 0;
    virtual const std::string& getTrenner3() const = 0;
};

// A check-digit procedure; the caller of HostDefdaten::getPruefziffernverfahren deletes it.
class NUBOAPI_EXPORT HostPruefziffernverfahren {
public:
    virtual ~HostPruefziffernverfahren() = default;
    virtual const std::string& getBezeichnung() const = 0;
    virtual const std::vector<int32_t>& getFaktoren() const = 0;
    virtual const std::vector<int32_t>& getSummanden() const = 0;
};

// The host's reference data of one call: tax offices, states, tax-number layouts, used TeleNummern.
class NUBOAPI_EXPORT HostDefdaten {
public:
    virtual ~HostDefdaten() = default;
    virtual std::string getFinanzamtName(int32_t finanzamt) const = 0;
    virtual std::vector<int32_t> getFinanzaemter(int32_t praefix) const = 0;
    virtual std::vector<std::string> getLaenderkuerzelListe() const = 0;
    virtual std::string getLandName(int32_t bundeslandnummer) const = 0;
    virtual std::string getVersion() const = 0;
    virtual std::string getStand() const = 0;
    virtual bool isBundesland(int32_t bundeslandnummer) const = 0;
    virtual int32_t getAnzahlFinanzaemter() const = 0;
    virtual std::string getFinanzamtOrt(int32_t finanzamt) const = 0;
    virtual std::string getFinanzamtPlz(int32_t finanzamt) const = 0;
    virtual std::string getFinanzamtStrasse(int32_t finanzamt) const = 0;
    virtual std::string getFinanzamtTelefon(int32_t finanzamt) const = 0;
    virtual bool isFinanzamt(int32_t finanzamt) const = 0;
    // The state number of a two-digit prefix of a tax-office number; -1 when unknown.
    virtual int32_t getBundeslandnummer(int32_t praefix) const = 0;
    // The state abbreviation of a two-digit prefix or a state number; empty when unknown.
    virtual void getLaenderkuerzel(std::string& kuerzel, int32_t nummer) const = 0;
    virtual void getLaenderkuerzelFuerPraefix(std::string& kuerzel, int32_t praefix) const = 0;
    // Throws std::runtime_error for a state without layout.
    virtual HostFormatierung* getFormatierung(int32_t bundesland) const = 0;
    // Throws std::runtime_error when no procedure applies.
    virtual HostPruefziffernverfahren* getPruefziffernverfahren(int32_t bundesland, int32_t finanzamt,
                                                                int32_t bezirk) const = 0;
    virtual std::vector<std::string> getNegativmuster(int32_t bundesland) const = 0;
    virtual bool isLaenderkuerzel(const std::string& kuerzel) const = 0;
    virtual std::set<std::string> getVergebeneTeleNummern() const = 0;
    virtual void addVergebeneTeleNummer(const std::string& teleNummer) = 0;
    virtual std::string getBundeslandName(const std::string& kuerzel) const = 0;
    virtual int32_t getBundeslandnummerFuerKuerzel(const std::string& kuerzel) const = 0;
    // Whether the office issues unit-value file numbers of the given kind.
    virtual bool isFinanzamtFuerAktenzeichen(int32_t finanzamt, int32_t art) const = 0;
};

}  // namespace nubo::plugin2::iface
