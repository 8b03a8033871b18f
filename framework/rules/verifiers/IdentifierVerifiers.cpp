/*
 * Checks identifiers and short dates given as text and answers 0 or the error number of the first
 * test that fails. Where a check has several steps, the shape is matched before any digit is
 * calculated, because the arithmetic and the fixed offsets rely on it. Host reference data is used
 * only for tax offices and state abbreviations; without it those lookups are skipped rather than
 * failed. Check digits of VAT and business ids are left to validators from a shared registry,
 * while the personal tax number and the criminal-case file number are calculated here.
 */
#include "rules/verifiers/IdentifierVerifiers.h"

#include <array>

#include "rules/runtime/RuntimeConstants.h"
#include "rules/values/ValueRegex.h"
#include "rules/verifiers/CheckDigitArithmetic.h"
#include "rules/verifiers/IDefdatenSteuernummer.h"
#include "rules/verifiers/UstIdNrValidatorRegistry.h"

namespace quarinrules_54_0 {

namespace {

bool matchesWhole(const ValueRegex& regex, const std::string& value) {
    ValueRegexMatcher matcher(regex, value);
    return matcher.matches();
}

// Steps through the constant in threes, so its entries must be two characters with one separator
// between them. The bound pos + 2 lets the last entry stand without a separator after it.
bool isThirtyDayMonth(const std::string& month) {
    const std::string& months = MONTHS_OF_30_DAYS;
    for (std::size_t pos = 0; pos + 2 <= months.size(); pos += 3) {
        if (months.compare(pos, 2, month) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Looks at the first ten digits only; the eleventh is the check digit. Exactly one digit must
// occur more than once, two or three times, and three of the same may not be adjacent: 1123456789
// passes, 1112345678 does not. The caller must have ensured that these are digits, since they
// index the counters.
bool IdNrVerifier::hasValidZiffernverteilung(const std::string& value) {
    std::array<int, 10> counts{};
    for (std::size_t i = 0; i < 10; ++i) {
        ++counts[value[i] - '0'];
    }
    int repeated = -1;
    for (int d = 0; d < 10; ++d) {
        if (counts[d] > 1) {
            // Fails on a second repeated digit or on one that occurs four times or more.
            if (repeated >= 0 || counts[d] > 3) {
                return false;
            }
            repeated = d;
        }
    }
    // Ten different digits have no repetition and are rejected too.
    if (repeated < 0) {
        return false;
    }
    const char r = static_cast<char>('0' + repeated);
    for (std::size_t i = 0; i + 2 < 10; ++i) {
        if (value[i] == r && value[i + 1] == r && value[i + 2] == r) {
            return false;
        }
    }
    return true;
}

// ISO 7064 MOD 11,10 over ten digits. The sum s is kept in 1 to 10 by turning 0 into 10, so p
// never becomes 0. For 1123456789, p starts at 10, becomes 2 after the first digit and ends at 1.
bool IdNrVerifier::checkPruefzifferIso7064(const std::string& value) {
    int p = 10;
    for (std::size_t i = 0; i < 10; ++i) {
        int s = (p + (value[i] - '0')) % 10;
        if (s == 0) {
            s = 10;
        }
        p = (2 * s) % 11;
    }
    // 11 - p would be 10 for p = 1, which is no single digit, so that case maps to 0. The example
    // above thus needs the check digit 0.
    int check = p == 1 ? 0 : 11 - p;
    return check == value[10] - '0';
}

// Length has its own error, so it is tested before the pattern, which would reject a wrong length
// as 701.
int32_t IdNrVerifier::check(const std::string& value, IDefdatenSteuernummer*) const {
    static const ValueRegex form("[0-9]{11}");
    if (value.size() != 11) {
        return 703;
    }
    if (!matchesWhole(form, value)) {
        return 701;
    }
    if (!hasValidZiffernverteilung(value)) {
        return 702;
    }
    if (!checkPruefzifferIso7064(value)) {
        return 704;
    }
    // A leading 0 is reported only once everything else is valid, so a faulty test number gets the
    // error of its fault instead of 705.
    return value[0] == '0' ? 705 : 0;
}

int32_t WIdNrVerifier::check(const std::string& value, IDefdatenSteuernummer*) const {
    static const ValueRegex form("DE[0-9]{9}");
    if (!matchesWhole(form, value)) {
        return 1701;
    }
    return getUstIdNrValidatorRegistry().getWIdNrValidator()->check(value.substr(2)) ? 0 : 1702;
}

// The alternatives after the hyphen cover 00001 to 99999 and leave out 00000, which therefore
// fails with 1901. Only the nine digits of group 1 enter the check-digit test; the suffix does
// not.
int32_t WIdNrUVerifier::check(const std::string& value, IDefdatenSteuernummer*) const {
    static const ValueRegex form(
        "(DE[0-9]{9})-(0000[1-9]|000[1-9][0-9]|00[1-9][0-9]{2}|0[1-9][0-9]{3}|[1-9][0-9]{4})");
    ValueRegexMatcher matcher(form, value);
    if (!matcher.matches()) {
        return 1901;
    }
    return getUstIdNrValidatorRegistry().getWIdNrValidator()->check(matcher.group(1).substr(2)) ? 0 : 1902;
}

// Joins the digits around the D at index 4 into one 15-digit number: four from index 0, four from
// 5 and seven from 9. Unsigned arithmetic is needed, as the multiplication can exceed 64 bits and
// signed overflow would be undefined.
int StrafAzVerifier::berechnePruefzifferStrafAz(const std::string& value) {
    const uint64_t a = static_cast<uint64_t>(matchedDigitsValue(value.substr(0, 4)));
    const uint64_t b = static_cast<uint64_t>(matchedDigitsValue(value.substr(5, 4)));
    const uint64_t c = static_cast<uint64_t>(matchedDigitsValue(value.substr(9, 7)));
    const uint64_t n = (a * 10000 + b) * 10000000 + c;
    // The product wraps modulo 2^64 and is read as a signed number; % keeps the product's sign.
    const int64_t product = static_cast<int64_t>(n * 298765432ULL);
    // r lies between -10 and 10, so 11 - r stays positive and the result is one digit: r = -3
    // gives 14 and thus 4, r = 1 gives 10 and thus 0.
    const int64_t r = product % 11;
    return static_cast<int>((11 - r) % 10);
}

bool StrafAzVerifier::hasValidPruefzifferStrafAz(const std::string& value) {
    return berechnePruefzifferStrafAz(value) == value[16] - '0';
}

// The office is looked up before the check digit, so a number with both errors answers 1803, not
// 1802.
int32_t StrafAzVerifier::check(const std::string& value, IDefdatenSteuernummer* defdaten) const {
    static const ValueRegex form("([0-9]{4})D[0-9]{4}[0-9]{7}[0-9]{1}");
    ValueRegexMatcher matcher(form, value);
    if (!matcher.matches()) {
        return 1801;
    }
    // Without definition data the office cannot be looked up; only the check digit is tested.
    if (defdaten != nullptr && !defdaten->isFinanzamt(matchedDigitsValue(matcher.group(1)))) {
        return 1803;
    }
    return hasValidPruefzifferStrafAz(value) ? 0 : 1802;
}

int32_t BundesfinanzamtsnummerVerifier::check(const std::string& value,
                                              IDefdatenSteuernummer* defdaten) const {
    static const ValueRegex form("[0-9]{4}");
    // Without reference data the answer is 0 before the shape is looked at; 201 and 202 arise only
    // when data is present.
    if (defdaten == nullptr) {
        return 0;
    }
    if (!matchesWhole(form, value)) {
        return 201;
    }
    return defdaten->isFinanzamt(matchedDigitsValue(value)) ? 0 : 202;
}

int32_t LaenderkuerzelVerifier::check(const std::string& value, IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return 0;
    }
    return defdaten->isLaenderkuerzel(value) ? 0 : 801;
}

int32_t DatumMMJJVerifier::check(const std::string& value, IDefdatenSteuernummer*) const {
    static const ValueRegex form("^[0-1][0-9]\\.[0-9]{2}$");
    if (!matchesWhole(form, value)) {
        return 401;
    }
    // The pattern lets months 00 to 19 through; this removes 00 and 13 to 19.
    if (value.compare(0, 2, "00") == 0 || (value[0] == '1' && value[1] > '2')) {
        return 401;
    }
    return 0;
}

// Comparing day and month as text works because the pattern guarantees two digits each, so text
// order equals number order.
int32_t DatumTTMMJJVerifier::check(const std::string& value, IDefdatenSteuernummer*) const {
    static const ValueRegex form("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$");
    if (!matchesWhole(form, value)) {
        return 401;
    }
    const std::string day = value.substr(0, 2);
    const std::string month = value.substr(3, 2);
    const int year = matchedDigitsValue(value.substr(6, 2));
    if (day == "00") {
        return 401;
    }
    if (month == "02") {
        // With a two-digit year the leap-year test is divisibility by four alone: 29.02.24 passes,
        // 29.02.23 fails, and year 00 counts as a leap year.
        if (day[0] > '2' || (day == "29" && year % 4 != 0)) {
            return 401;
        }
    } else if (isThirtyDayMonth(month)) {
        if (day > "30") {
            return 401;
        }
    } else if (day > "31") {
        return 401;
    }
    if (month == "00" || (month[0] == '1' && month[1] > '2')) {
        return 401;
    }
    return 0;
}

int32_t DeutscheUStIdNrVerifier::check(const std::string& value, IDefdatenSteuernummer*) const {
    static const ValueRegex form("[1-9]{1}[0-9]{8}");
    if (value.size() != 9) {
        return 1101;
    }
    if (!matchesWhole(form, value)) {
        return 1102;
    }
    const IUstIdNrValidator* validator = getUstIdNrValidatorRegistry().find("DE");
    // A missing validator counts as a failed check, not as success.
    return validator != nullptr && validator->check(value) ? 0 : 1103;
}

// Length is tested before the characters: DE needs exactly nine after the country code, other
// codes 5 to 12. An unknown country code, a forbidden character and a wrong check digit all answer
// 905.
int32_t UStIdNrVerifier::check(const std::string& value, IDefdatenSteuernummer*) const {
    static const ValueRegex form("[A-Z]{2}[a-zA-Z0-9\\+\\*]*");
    static const ValueRegex ohneSonderzeichen("[A-Z]{2}[a-zA-Z0-9]*");
    if (!matchesWhole(form, value)) {
        return 901;
    }
    const std::string code = value.substr(0, 2);
    const std::string nummer = value.substr(2);
    if (code == "DE") {
        if (nummer.size() != 9) {
            return 902;
        }
    } else if (nummer.size() < 5) {
        return 903;
    } else if (nummer.size() > 12) {
        return 904;
    }
    const IUstIdNrValidator* validator = getUstIdNrValidatorRegistry().find(code);
    // The first pattern admits + and * for every country; only NL may keep them.
    if (code != "NL" && !matchesWhole(ohneSonderzeichen, value)) {
        return 905;
    }
    return validator != nullptr && validator->check(nummer) ? 0 : 905;
}

}  // namespace quarinrules_54_0
