/*
 * Checks and converts values of one predefined field type. typName selects both the verifier,
 * fetched through getVerifier at each use, and the error key, looked up in errorKeys. checkFormal
 * first converts the value from its display form if the type is convertible and the display
 * settings ask for it, and then passes the result to verify; convert offers the same conversion in
 * both directions.
 */
#include "rules/runtime/VordefinierterFeldtyp.h"

#include <stdexcept>
#include <utility>

#include "rules/meta/FormalCheckContext.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/RuleText.h"
#include "rules/verifiers/VerifierRegistry.h"

namespace quarinrules_54_0 {

// A name without an entry is accepted here; getErrorKey throws for it later, unless the finding is
// 705.
VordefinierterFeldtyp::VordefinierterFeldtyp(std::string name) : typName(std::move(name)) {
    errorKeys.insert({FELDTYP_EMail, ERRORKEY_ungueltigeEmail});
    errorKeys.insert({FELDTYP_BIC, ERRORKEY_ungueltigeBIC});
    errorKeys.insert({FELDTYP_IBAN, ERRORKEY_ungueltigeIBAN});
    errorKeys.insert({FELDTYP_DATUM_MMJJ, ERRORKEY_ungueltigesDatumMMJJ});
    errorKeys.insert({FELDTYP_DATUM_TTMMJJ, ERRORKEY_ungueltigesDatumTTMMJJ});
    errorKeys.insert({FELDTYP_IDNr, ERRORKEY_ungueltigeIDNummer});
    errorKeys.insert({FELDTYP_UStIdNr, ERRORKEY_ungueltigeUStIDNr});
    errorKeys.insert({FELDTYP_Steuernummer, ERRORKEY_ungueltigeSteuernummer});
    errorKeys.insert({FELDTYP_EinheitswertAktenzeichen, ERRORKEY_ungueltigesEinheitswertAktenzeichen});
    errorKeys.insert({FELDTYP_Bundesfinanzamtsnummer, ERRORKEY_ungueltigeBundesfinanzamtsnummer});
    errorKeys.insert({FELDTYP_Laenderkuerzel, ERRORKEY_ungueltigesLaenderkuerzel});
    errorKeys.insert({FELDTYP_Bundessteuernummer, ERRORKEY_ungueltigeBundessteuernummer});
    errorKeys.insert({FELDTYP_deutscheUStIdNr, ERRORKEY_ungueltigeDeutscheUStIDNr});
    errorKeys.insert(
        {FELDTYP_WirtschaftsIdentifikationsnummer, ERRORKEY_ungueltigeWirtschaftsIdentifikationsnummer});
    errorKeys.insert({FELDTYP_StrafAktenzeichen, ERRORKEY_ungueltigesStrafAktenzeichen});
    errorKeys.insert(
        {FELDTYP_WirtschaftsIdentifikationsnummerU, ERRORKEY_ungueltigeWirtschaftsIdentifikationsnummerU});
    errorKeys.insert({FELDTYP_IBANinternational, ERRORKEY_ungueltigeIBANinternational});
}

// Finding 705 takes precedence over the type, so a test ID number gets its own key whatever
// typName is. The returned reference can point into errorKeys and must not outlive this object.
const std::string& VordefinierterFeldtyp::getErrorKey(int32_t fehlerId) const {
    if (fehlerId == 705) {
        return ERRORKEY_testIDNummer;
    }
    auto it = errorKeys.find(typName);
    if (it == errorKeys.end()) {
        throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    }
    return it->second;
}

PruefErgebnis VordefinierterFeldtyp::verify(const std::string& value, IDefdatenSteuernummer* defdaten) const {
    return PruefErgebnis::ausVerifier(getVerifier(typName).check(value, defdaten));
}

// Returns the value and an error text. The text is empty when no conversion applies and the value
// passes through unchanged.
std::pair<std::string, std::string> VordefinierterFeldtyp::convert(const std::string& value,
                                                                   const DarstellungsEinstellungen& settings,
                                                                   bool toDarstellung,
                                                                   IDefdatenSteuernummer* defdaten) const {
    // This comes before the look at type and settings, so an empty value yields the message even
    // for a type that is not convertible.
    if (value.empty()) {
        return {value, "Wert mit der Laenge 0 wird nicht konvertiert."};
    }
    if (!isKonvertierbarerTyp(typName) || !settings.konvertiereSteuernummer()) {
        return {value, std::string()};
    }
    const IFeldtypVordefiniert& verifier = getVerifier(typName);
    return toDarstellung ? verifier.convertToDisplay(value, defdaten)
                         : verifier.convertFromDisplay(value, defdaten);
}

PruefErgebnis VordefinierterFeldtyp::checkFormal(const FormalCheckContext& context) const {
    IDefdatenSteuernummer* defdaten = context.getDefdaten();
    const IFeldtypVordefiniert& verifier = getVerifier(typName);
    std::string wert;
    context.copyWert(wert);
    if (isKonvertierbarerTyp(typName) && context.getDarstellungsEinstellungen().konvertiereSteuernummer()) {
        // The value arrives in display form here, while verify is to see the converted one.
        auto [konvertiert, fehler] = verifier.convertFromDisplay(wert, defdaten);
        // A failed conversion ends the check, so verify is not run on a value that could not be
        // converted. The finding combines the key of the type with the verifier's own text.
        if (!isNullOrEmpty(fehler)) {
            return PruefErgebnis::konvertierungsFehler(
                reportFormalError(errorKeys.at(typName), fehler, context));
        }
        wert = konvertiert;
    }
    return verify(wert, defdaten);
}

}  // namespace quarinrules_54_0
