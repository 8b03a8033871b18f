/*
 * Validates 13-digit tax numbers and converts them between this stored form and the display form
 * of a state, which carries the state number after an '@'. Stored digits are the four-digit
 * office, a fixed 0, district and distinguishing number, and the check digit at index 12.
 * checkSteuernummer holds the tests shared by both verifiers, and the host's reference data
 * supplies layouts, forbidden patterns and check-digit procedures. Bad input comes back as an
 * error number or error text, while missing reference data in a conversion or a malformed host
 * definition throws std::runtime_error.
 */
#include "rules/verifiers/SteuernummerVerifier.h"

#include <boost/lexical_cast.hpp>
#include <memory>
#include <stdexcept>

#include "rules/runtime/RuntimeConstants.h"
#include "rules/verifiers/CheckDigitArithmetic.h"
#include "rules/verifiers/IDefdatenSteuernummer.h"

namespace quarinrules_54_0 {

namespace {

const ValueRegex& steuernummerMuster() {
    static const ValueRegex regex("([0-9]{2})([0-9]{2})0[0-9]{8}");
    return regex;
}

const ValueRegex& praefixMuster() {
    static const ValueRegex regex("([0-9]{2})[0-9]{11}");
    return regex;
}

// Has no groups, unlike the general pattern, so checkSteuernummer cannot take an office number
// from it.
const ValueRegex& bundessteuernummerMuster() {
    static const ValueRegex regex("91160[0-9]{8}");
    return regex;
}

const char* const KEINE_DEFDATEN =
    "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
    "(IMetafeld::convert)";

// Digit counts come from the host as signed numbers. A negative one becomes 0, as a plain cast
// would turn it into a huge length.
std::size_t count(int32_t n) { return n < 0 ? 0 : static_cast<std::size_t>(n); }

bool checkPruefzifferModifiziert(const std::string& value, int expected,
                                 const std::vector<int32_t>& factors) {
    int sum = 0;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        int p = (value[i] - '0') * factors[i];
        // A two-digit product is replaced by its last digit plus one: 14 becomes 5. This equals
        // the digit sum for products up to 19.
        if (p >= 10) {
            p = p % 10 + 1;
        }
        sum += p;
    }
    // The check digit fills the sum up to the next multiple of ten: 37 needs 3, 40 needs 0.
    int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
    return check == expected;
}

bool checkPruefzifferNRW(const std::string& value, int expected, const std::vector<int32_t>& factors) {
    int sum = 0;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        sum += (value[i] - '0') * factors[i];
    }
    // A remainder of 10 equals no single digit, so a number with that remainder is never valid.
    return sum % 11 == expected;
}

}  // namespace

// Runs the tests in the order of their numbers 1001 to 1005 and stops at the first failure. The
// caller decides beforehand whether the office is known; null reference data answers 0 without any
// test.
int32_t checkSteuernummer(const std::string& value, IDefdatenSteuernummer* defdaten, const ValueRegex& shape,
                          bool finanzamtBekannt) {
    if (defdaten == nullptr) {
        return 0;
    }
    ValueRegexMatcher matcher(shape, value);
    if (!matcher.matches()) {
        return 1001;
    }
    std::string amt = matcher.group(1) + matcher.group(2);
    // -1 stands for "no office number" when the groups yield no digits, and is passed on to the
    // choice of procedure.
    int32_t finanzamtsnummer = amt.empty() ? -1 : matchedDigitsValue(amt);
    if (!finanzamtBekannt) {
        return 1002;
    }
    ValueRegexMatcher praefixMatcher(praefixMuster(), value);
    if (!praefixMatcher.matches()) {
        return 1002;
    }
    int32_t praefix = matchedDigitsValue(praefixMatcher.group(1));

    IFormatierung* formatierung = defdaten->getFormatierung(praefix);
    // The district starts at index 5, just behind the fixed 0, and its length depends on the
    // state. A district of zeros only is rejected.
    int32_t bezirk = matchedDigitsValue(value.substr(5, count(formatierung->getStellenBezirk())));
    if (bezirk == 0) {
        return 1003;
    }

    // Each pattern describes numbers that must not occur, so here a full match is the failure. A
    // pattern that does not compile is an error in the host's data and is thrown, not reported as
    // an invalid number.
    for (const std::string& muster : defdaten->getNegativmuster(praefix)) {
        std::unique_ptr<ValueRegex> negativ;
        try {
            negativ = std::make_unique<ValueRegex>(muster);
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Das Negativmuster \"" + muster + "\" hat eine ungueltige Syntax.");
        }
        ValueRegexMatcher negativMatcher(*negativ, value);
        if (negativMatcher.matches()) {
            return 1004;
        }
    }

    IPruefziffernverfahrenDefinition* verfahren =
        defdaten->getPruefziffernverfahren(praefix, finanzamtsnummer, bezirk);
    const std::string bezeichnung = verfahren->getBezeichnung();
    const std::vector<int32_t> faktoren = verfahren->getFaktoren();
    // The check-digit loops read one digit of the value per factor. Twelve factors keep them on
    // indices 0 to 11 and leave the check digit itself out of the sum.
    if (faktoren.size() != 12) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge "
            "12.");
    }
    const int erwartet = value[12] - '0';
    // Stays false for a procedure name that matches none of the branches, so such a number answers
    // 1005.
    bool richtig = false;
    if (bezeichnung == "11er-Verfahren") {
        richtig = checkPruefzifferMod11(value, erwartet, faktoren);
    } else if (bezeichnung == "2er-Verfahren") {
        richtig = checkPruefzifferMod10(value, erwartet, faktoren, verfahren->getSummanden());
    } else if (bezeichnung == "modifiziertes 11er-Verfahren") {
        richtig = checkPruefzifferModifiziert(value, erwartet, faktoren);
    } else if (bezeichnung == "11er-Verfahren-NRW") {
        richtig = checkPruefzifferNRW(value, erwartet, faktoren);
    }
    return richtig ? 0 : 1005;
}

// Completes the shown office digits to four with leading digits of the state number: state 28 with
// "93" gives 2893, and with three shown digits "893" only the 2 is added.
std::string buildFinanzamtsnummer(int32_t landNummer, int32_t stellenFinanzamt,
                                  const std::string& angezeigt) {
    std::string land = std::to_string(landNummer);
    return land.substr(0, count(4 - stellenFinanzamt)) + angezeigt;
}

std::string SteuernummerVerifier::getKonvertierungsfehler(const std::string& value,
                                                          IDefdatenSteuernummer* defdaten) const {
    int32_t ergebnis = check(value, defdaten);
    return ergebnis >= 1001 && ergebnis <= 1005 ? STEUERNUMMER_MESSAGE : std::string();
}

int32_t SteuernummerVerifier::check(const std::string& value, IDefdatenSteuernummer* defdaten) const {
    // The shape is tested before the null check, so a malformed number fails with 1001 even
    // without reference data.
    ValueRegexMatcher matcher(steuernummerMuster(), value);
    if (!matcher.matches()) {
        return 1001;
    }
    int32_t finanzamtsnummer = matchedDigitsValue(matcher.group(1) + matcher.group(2));
    if (defdaten == nullptr) {
        return 0;
    }
    return checkSteuernummer(value, defdaten, steuernummerMuster(), defdaten->isFinanzamt(finanzamtsnummer));
}

const ValueRegex& SteuernummerVerifier::getFormatierungsmuster(const IFormatierung& f) const {
    const std::string text = f.getPraefix() + "([0-9]{" + std::to_string(f.getStellenFinanzamt()) + "})" +
                             f.getTrenner1() + "([0-9]{" + std::to_string(f.getStellenBezirk()) + "})" +
                             f.getTrenner2() + "([0-9]{" +
                             std::to_string(f.getStellenUnterscheidungsnummer()) + "})" + f.getTrenner3() +
                             "([0-9]{1})@([0-9]{2})";
    // Guards find and insert together, since one verifier can serve several threads. The returned
    // reference is used after the lock is released, so entries must not be erased or moved while
    // the verifier lives.
    std::lock_guard<std::mutex> lock(layoutCacheMutex);
    auto it = layoutCache.find(text);
    if (it == layoutCache.end()) {
        // The pattern is compiled before it is inserted, so one that throws leaves no entry
        // behind.
        it = layoutCache.emplace(text, ValueRegex(text)).first;
    }
    return it->second;
}

// Success means that the layout fits and the office belongs to the state; the check digit is not
// tested, so the result can still fail check().
std::pair<std::string, std::string> SteuernummerVerifier::convertFromDisplay(
    const std::string& value, IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        throw std::runtime_error(KEINE_DEFDATEN);
    }
    std::size_t at = value.find('@');
    if (at == std::string::npos) {
        throw std::runtime_error(
            "Der uebergebene String \"" + value +
            "\" muss neben der Steuernummer in Oberflaechendarstellung, getrennt durch das "
            "Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    // Failures from here on return the input unchanged with the message, whereas a missing '@'
    // above throws.
    const std::pair<std::string, std::string> fehler{value, STEUERNUMMER_MESSAGE};
    if (at + 1 == value.size()) {
        return fehler;
    }
    const std::string landText = value.substr(at + 1);
    int32_t land = 0;
    try {
        land = boost::lexical_cast<int32_t>(landText);
    } catch (const boost::bad_lexical_cast&) {
        return fehler;
    }
    IFormatierung* formatierung = nullptr;
    try {
        formatierung = defdaten->getFormatierung(land);
    } catch (const std::runtime_error&) {
        return fehler;
    }
    const ValueRegex* muster = nullptr;
    try {
        muster = &getFormatierungsmuster(*formatierung);
    } catch (const std::runtime_error&) {
        return fehler;
    }
    ValueRegexMatcher matcher(*muster, value);
    if (!matcher.matches()) {
        return fehler;
    }
    std::string finanzamt =
        buildFinanzamtsnummer(land, formatierung->getStellenFinanzamt(), matcher.group(1));
    // With three or more shown digits these overlap the state number and may contradict it: "181"
    // for state 28 builds 2181, which does not start with 28 and is rejected.
    if (finanzamt.size() < 2 || finanzamt.compare(0, 2, landText) != 0) {
        return fehler;
    }
    return {finanzamt + "0" + matcher.group(2) + matcher.group(3) + matcher.group(4), std::string()};
}

std::pair<std::string, std::string> SteuernummerVerifier::convertToDisplay(
    const std::string& value, IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        throw std::runtime_error(KEINE_DEFDATEN);
    }
    // The value is fully checked first, because the slices below rely on 13 digits and a known
    // office.
    if (!getKonvertierungsfehler(value, defdaten).empty()) {
        return {value, "Konvertiere nur gültige Steuernummmern."};
    }
    ValueRegexMatcher matcher(steuernummerMuster(), value);
    // The result can be ignored, as the check above has matched the same pattern; the call is made
    // for the group read next.
    matcher.matches();
    const std::string landText = matcher.group(1);
    // Must be fetched after the check, which calls getFormatierung itself and would end the
    // validity of an earlier pointer.
    IFormatierung* formatierung = defdaten->getFormatierung(matchedDigitsValue(landText));
    const std::size_t d = count(formatierung->getStellenBezirk());
    const std::size_t u = count(formatierung->getStellenUnterscheidungsnummer());
    const std::size_t f = count(formatierung->getStellenFinanzamt());
    // With f = 2, d = 3 and u = 4, 2893012345678 splits into 93, 123, 4567 and the rest 8,
    // followed by "@28". The office digits are its last f, so f may be at most 4.
    return {formatierung->getPraefix() + value.substr(4 - f, f) + formatierung->getTrenner1() +
                value.substr(5, d) + formatierung->getTrenner2() + value.substr(5 + d, u) +
                formatierung->getTrenner3() + value.substr(5 + d + u) + "@" + landText,
            std::string()};
}

// Passes true for the known office, so 1002 cannot come from an office lookup, and folds every
// failure into 301. Null reference data gives 0, whatever the value looks like.
int32_t BundessteuernummerVerifier::check(const std::string& value, IDefdatenSteuernummer* defdaten) const {
    return checkSteuernummer(value, defdaten, bundessteuernummerMuster(), true) != 0 ? 301 : 0;
}

}  // namespace quarinrules_54_0
