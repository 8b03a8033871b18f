/*
 * Checks unit-value file numbers and converts them between the digit form and the display form.
 * check reads the state number from the leading digits, and checkAktenzeichen then tests shape,
 * state-specific positions, tax office, type digit and check digit in that order, so the first
 * failure decides the code. convertToDisplay runs check first, while convertFromDisplay tests the
 * state's display pattern and the office prefix but not the check digit. The state tables drive
 * both directions: ewazLaender maps codes to numbers, and ewazLandDaten must hold an entry for
 * each of those numbers, as it is read with at().
 */
#include "rules/verifiers/EWAzVerifier.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/ValueRegex.h"
#include "rules/verifiers/CheckDigitArithmetic.h"
#include "rules/verifiers/FehlerLookup.h"
#include "rules/verifiers/IDefdatenSteuernummer.h"
#include "rules/verifiers/SteuernummerVerifier.h"
#include "rules/verifiers/VerifierTables.h"

namespace quarinrules_54_0 {

namespace {

const char* const KEINE_DEFDATEN = "Der Parameter IDefdatenSteuernummer ist nullptr.";

void requireDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::invalid_argument(KEINE_DEFDATEN);
    }
}

const ValueRegex& aktenzeichenMuster() {
    static const ValueRegex regex("([0-9]{2})([0-9]{2})([045])[0-9]{8,14}");
    return regex;
}

const ValueRegex& steuernummerMuster() {
    static const ValueRegex regex("([0-9]{2})([0-9]{2})0[0-9]{8}");
    return regex;
}

// The pointer refers to the key inside ewazLaender, so nothing is to be freed; nullptr means no
// state has the number.
const std::string* landeskuerzel(int landNummer) {
    for (const auto& [kuerzel, nummer] : ewazLaender) {
        if (nummer == landNummer) {
            return &kuerzel;
        }
    }
    return nullptr;
}

// Weighted sum of the reduced digits (the type digit removed).
int gewichteteSumme(const std::string& reduziert, const std::vector<int>& gewichte, bool quersummen) {
    int summe = 0;
    for (std::size_t i = 0; i < gewichte.size(); ++i) {
        int produkt = (reduziert.at(i) - '0') * gewichte[i];
        summe += quersummen ? quersumme(produkt) : produkt;
    }
    return summe;
}

}  // namespace

int getBundeslandnummer(const std::string& value) {
    // "5111..." gives 5 and "1121..." gives 11; an empty value reaches std::stoi as "" and throws
    // std::invalid_argument.
    const bool einstellig = !value.empty() && (value[0] == '5' || value[0] == '9');
    return std::stoi(value.substr(0, einstellig ? 1 : 2));
}

bool EWAzVerifier::checkPruefziffer(const std::string& value, int verfahren,
                                    IDefdatenSteuernummer* defdaten) {
    // The leading zeros keep the first one or two digits out of the sum. A table with more weights
    // than the reduced number has digits makes at() throw.
    static const std::vector<int> gewichte0{0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    static const std::vector<int> gewichte1{0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
    static const std::vector<int> gewichte2{0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7};
    static const std::vector<int> gewichte4{0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8};
    // Cutting out position 4 moves each later digit one place left, to where the weights expect
    // it.
    const std::string reduziert = value.substr(0, 4) + value.substr(5);
    const int pruefziffer = reduziert.back() - '0';
    switch (verfahren) {
        case 0:
            return mod10(gewichteteSumme(reduziert, gewichte0, false)) == pruefziffer;
        case 1: {
            int summe = gewichteteSumme(reduziert, gewichte1, true);
            // A sum of 43 asks for check digit 7; the inner test keeps a sum of 40 from asking for
            // 10.
            return (summe % 10 == 0 ? 0 : 10 - summe % 10) == pruefziffer;
        }
        case 2:
            return mod10(gewichteteSumme(reduziert, gewichte2, false)) == pruefziffer;
        case 3:
            // This procedure hands over the whole number, type digit included, because its pattern
            // expects a 0 at position 4.
            return checkSteuernummer(value, defdaten, steuernummerMuster(), true) == 0;
        case 4:
            return mod10(gewichteteSumme(reduziert, gewichte4, false)) == pruefziffer;
        default:
            throw std::runtime_error("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" +
                                     std::to_string(verfahren) + "\" unterstützt.");
    }
}

int32_t EWAzVerifier::checkAktenzeichen(const std::string& value, int landNummer,
                                        IDefdatenSteuernummer* defdaten) {
    const EWAzLandDaten& land = ewazLandDaten.at(landNummer);
    ValueRegexMatcher matcher(aktenzeichenMuster(), value);
    // The match guarantees at least 13 digits, so the fixed positions read below exist.
    if (!matcher.matches() || value.size() != land.laenge) {
        return 1601;
    }
    if (landNummer == ewazLaender.at(LAENDERKUERZEL_SH)) {
        int bezirk = matchedDigitsValue(value.substr(5, 3));
        if (bezirk < 1 || bezirk > 898) {
            return 1601;
        }
    }
    if (landNummer == ewazLaender.at(LAENDERKUERZEL_NW) && value[8] != '1' && value[8] != '3') {
        return 1601;
    }
    const int finanzamt = matchedDigitsValue(value.substr(0, 4));
    // An office counts as known when either source lists it; 5111 is looked up under prefix 51.
    if (getFinanzamtsnummernFuerPraefix(finanzamt / 100).count(finanzamt) == 0 &&
        !defdaten->isFinanzamtFuerAktenzeichen(finanzamt, 0)) {
        return 1602;
    }
    // The pattern lets 0, 4 and 5 through for every state; here only the state's own digit passes.
    if (value[4] != land.typZiffer) {
        return 1606;
    }
    return checkPruefziffer(value, land.pruefverfahren, defdaten) ? 0 : 1603;
}

int32_t EWAzVerifier::check(const std::string& value, IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    int landNummer = 0;
    // Only the reading of the state number is guarded, so a std::out_of_range from the table
    // lookups in checkAktenzeichen is not turned into 1601.
    try {
        landNummer = getBundeslandnummer(value);
    } catch (const std::invalid_argument&) {
        return 1601;
    } catch (const std::out_of_range&) {
        return 1601;
    }
    if (landeskuerzel(landNummer) == nullptr) {
        return 1601;
    }
    return checkAktenzeichen(value, landNummer, defdaten);
}

std::pair<std::string, std::string> EWAzVerifier::convertFromDisplay(const std::string& value,
                                                                     IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    const std::pair<std::string, std::string> fehler{value, AKTENZEICHEN_MESSAGE};
    const std::size_t at = value.find('@');
    // Without an '@' the whole text is looked up as a state code.
    const std::string kuerzel = at == std::string::npos ? value : value.substr(at + 1);
    if (kuerzel.empty()) {
        return fehler;
    }
    auto eintrag = ewazLaender.find(kuerzel);
    if (eintrag == ewazLaender.end() || !defdaten->isLaenderkuerzel(kuerzel)) {
        return fehler;
    }
    const int landNummer = eintrag->second;
    ValueRegexMatcher matcher(getEWAzAnzeigemuster(landNummer), value);
    if (!matcher.matches()) {
        return fehler;
    }
    std::string ziffern = value.substr(0, at);
    ziffern.erase(std::remove_if(ziffern.begin(), ziffern.end(),
                                 [](char c) {
                                     return std::find(AKTENZEICHEN_SEPARATORS.begin(),
                                                      AKTENZEICHEN_SEPARATORS.end(),
                                                      c) != AKTENZEICHEN_SEPARATORS.end();
                                 }),
                  ziffern.end());
    const EWAzLandDaten& land = ewazLandDaten.at(landNummer);
    const std::string finanzamt = buildFinanzamtsnummer(
        landNummer, static_cast<int32_t>(land.finanzamtStellen), ziffern.substr(0, land.finanzamtStellen));
    // The built office number has to start with the state number: for state 5 it must begin with
    // 5, for 28 with 28.
    if (finanzamt.compare(0, std::to_string(landNummer).size(), std::to_string(landNummer)) != 0) {
        return fehler;
    }
    return {finanzamt + land.typZiffer + ziffern.substr(land.finanzamtStellen), std::string()};
}

std::pair<std::string, std::string> EWAzVerifier::convertToDisplay(const std::string& value,
                                                                   IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    const int32_t ergebnis = check(value, defdaten);
    const std::string fehler = ergebnis == 0 ? std::string()
                                             : UtilFehlerLookup().getFehlertext(
                                                   ERRORKEY_ungueltigesEinheitswertAktenzeichen, ergebnis);
    if (!fehler.empty()) {
        return {value, "Konvertiere nur gültige Aktenzeichen. " + fehler};
    }
    // A value that passed check has a known state, so landeskuerzel below does not return nullptr.
    const int landNummer = getBundeslandnummer(value);
    const std::size_t k = ewazLandDaten.at(landNummer).finanzamtStellen;
    // With k = 2, office 2825 is shown as 25; with k = 4 all four digits stay.
    return {value.substr(4 - k, k) + value.substr(5) + "@" + *landeskuerzel(landNummer), std::string()};
}

}  // namespace quarinrules_54_0
