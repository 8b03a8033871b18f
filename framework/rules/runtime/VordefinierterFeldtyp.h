#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace quarinrules_54_0 {

class DarstellungsEinstellungen;
class FormalCheckContext;
class IDefdatenSteuernummer;

// Outcome of verifying one value of a predefined type.
struct PruefErgebnis {
    int32_t fehlerId = 0;
    // The outcome of reporting a failed display conversion; 1 when a verifier ran.
    int32_t ergebnis = 1;
    bool verifiziert = true;

    static PruefErgebnis ausVerifier(int32_t fehlerId) { return {fehlerId, 1, true}; }
    static PruefErgebnis konvertierungsFehler(int32_t ergebnis) { return {0, ergebnis, false}; }
    int32_t getFehlerId() const { return fehlerId; }
    int32_t getErgebnis() const { return ergebnis; }
    bool isVerifiziert() const { return verifiziert; }
};

// The predefined type of one format definition: its verifier and the error keys of its numbers.
struct VordefinierterFeldtyp {
    explicit VordefinierterFeldtyp(std::string typName);

    // 705 gives "testIDNummer" for every type; an unknown type throws std::runtime_error.
    const std::string& getErrorKey(int32_t fehlerId) const;
    PruefErgebnis verify(const std::string& value, IDefdatenSteuernummer* defdaten) const;
    // Converts values of the convertible types when the settings ask for it; (value, error text).
    std::pair<std::string, std::string> convert(const std::string& value,
                                                const DarstellungsEinstellungen& settings, bool toDarstellung,
                                                IDefdatenSteuernummer* defdaten) const;
    // The formal check of one value: display conversion (a failure is reported at once), then the verifier.
    PruefErgebnis checkFormal(const FormalCheckContext& context) const;

    std::string typName;
    std::map<std::string, std::string> errorKeys;
};

}  // namespace quarinrules_54_0
