/*
 * Verifies bank identifiers and returns 0 for a valid value or a code for the first check that
 * failed. The two IBAN verifiers go from the general shape over the country's own pattern to the
 * modulo 97 checksum; the BIC verifier checks the shape and then the country code. The order
 * matters, because later steps rely on lengths and characters established earlier. The country
 * tables are constant and searched by bisection, so their rows must stay sorted by code.
 */
#include "rules/verifiers/BankIdentifierVerifiers.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "rules/values/ValueRegex.h"

namespace quarinrules_54_0 {

namespace {

// One table row: the code is the search key, and muster is a pattern for the complete IBAN
// including that code and the check digits.
struct LandFormat {
    std::string_view code;
    const char* muster;
};

// Rows must be in ascending order of code, or findeLand can miss existing entries. A country
// without a row is rejected by IBANVerifier with 602.
constexpr LandFormat ibanLaenderformate[] = {
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AL", "AL[0-9]{2}[0-9]{8}[a-zA-Z0-9]{16}"},
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MD", "MD[0-9]{2}[a-zA-Z0-9]{2}[a-zA-Z0-9]{18}"},
    {"ME", "ME[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"MK", "MK[0-9]{2}[0-9]{3}[a-zA-Z0-9]{10}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"VA", "VA[0-9]{2}[0-9]{3}[0-9]{15}"},
};

// Searched first by the international verifier. It shares no code with the second table, so the
// order of the two lookups does not affect the result.
constexpr LandFormat ibanInternationalLaenderformateA[] = {
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{3}[0-9]{11}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
};

constexpr LandFormat ibanInternationalLaenderformateB[] = {
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AE", "AE[0-9]{2}[0-9]{3}[0-9]{16}"},
    {"AL", "AL[0-9]{2}[0-9]{8}[a-zA-Z0-9]{16}"},
    {"AZ", "AZ[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{20}"},
    {"BA", "BA[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{8}[0-9]{2}"},
    {"BH", "BH[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{14}"},
    {"BR", "BR[0-9]{2}[0-9]{8}[0-9]{5}[0-9]{10}[A-Z]{1}[a-zA-Z0-9]{1}"},
    {"BY", "BY[0-9]{2}[a-zA-Z0-9]{4}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"CR", "CR[0-9]{2}[0-9]{4}[0-9]{14}"},
    {"DO", "DO[0-9]{2}[a-zA-Z0-9]{4}[0-9]{20}"},
    {"FO", "FO[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"GE", "GE[0-9]{2}[A-Z]{2}[0-9]{16}"},
    {"GL", "GL[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"GT", "GT[0-9]{2}[a-zA-Z0-9]{4}[a-zA-Z0-9]{20}"},
    {"IL", "IL[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{13}"},
    {"IQ", "IQ[0-9]{2}[A-Z]{4}[0-9]{3}[0-9]{12}"},
    {"JO", "JO[0-9]{2}[A-Z]{4}[0-9]{4}[a-zA-Z0-9]{18}"},
    {"KW", "KW[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{22}"},
    {"KZ", "KZ[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LB", "LB[0-9]{2}[0-9]{4}[a-zA-Z0-9]{20}"},
    {"LC", "LC[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{24}"},
    {"MD", "MD[0-9]{2}[a-zA-Z0-9]{2}[a-zA-Z0-9]{18}"},
    {"ME", "ME[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"MK", "MK[0-9]{2}[0-9]{3}[a-zA-Z0-9]{10}[0-9]{2}"},
    {"MR", "MR[0-9]{2}[0-9]{5}[0-9]{5}[0-9]{11}[0-9]{2}"},
    {"MU", "MU[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{12}[0-9]{3}[A-Z]{3}"},
    {"PK", "PK[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"PS", "PS[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}"},
    {"QA", "QA[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}"},
    {"RS", "RS[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"SA", "SA[0-9]{2}[0-9]{2}[a-zA-Z0-9]{18}"},
    {"SC", "SC[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{16}[A-Z]{3}"},
    {"ST", "ST[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"SV", "SV[0-9]{2}[A-Z]{4}[0-9]{20}"},
    {"TL", "TL[0-9]{2}[0-9]{3}[0-9]{14}[0-9]{2}"},
    {"TN", "TN[0-9]{2}[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"TR", "TR[0-9]{2}[0-9]{5}[0-9]{1}[a-zA-Z0-9]{16}"},
    {"UA", "UA[0-9]{2}[0-9]{6}[a-zA-Z0-9]{19}"},
    {"VG", "VG[0-9]{2}[A-Z]{4}[0-9]{16}"},
    {"XK", "XK[0-9]{2}[0-9]{4}[0-9]{10}[0-9]{2}"},
};

// Must stay sorted for the binary search in BICVerifier. It also holds codes without a row in the
// IBAN tables, such as GF or YT.
constexpr std::string_view bicLaendercodes[] = {
    "AD", "AL", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GF",
    "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MD", "ME", "MF", "MK",
    "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT",
};

// Returns a pointer into the constant table, which stays valid for the whole run, or null if the
// code has no row. The comparison is case-sensitive, so "de" does not find "DE".
template <std::size_t N>
const LandFormat* findeLand(const LandFormat (&tabelle)[N], const std::string& code) {
    if (code.size() != 2) {
        return nullptr;
    }
    auto it = std::lower_bound(std::begin(tabelle), std::end(tabelle), code,
                               [](const LandFormat& row, const std::string& c) { return row.code < c; });
    // lower_bound gives the first row not less than the code, which may be the end or another
    // country: "AA" would land on "AD". Both cases have to be ruled out.
    return it != std::end(tabelle) && it->code == code ? it : nullptr;
}

// Compiles the pattern anew on each call, unlike the static shape patterns in the check methods.
bool matchesWhole(const char* muster, const std::string& value) {
    ValueRegex regex(muster);
    ValueRegexMatcher matcher(regex, value);
    return matcher.matches();
}

// The ten characters of a German IBAN's account number are not all zero.
bool deutscheKontonummerGesetzt(const std::string& code, const std::string& value) {
    // A German IBAN has 22 characters: DE, two check digits, eight digits of bank code, then the
    // account number from index 12. compare throws if the value is shorter than 12 characters, so
    // the country pattern has to be matched first.
    return code != "DE" || value.compare(12, 10, "0000000000") != 0;
}

}  // namespace

// Moves the first n characters to the end, turns letters into numbers and tests whether the
// resulting decimal number leaves remainder 1 when divided by 97. For example, "89" with n = 1
// becomes "98", and 98 % 97 is 1, so the result is true. An empty value leaves 0 and gives false.
bool checkMod97(const std::string& value, std::size_t n) {
    // substr throws when its start lies past the end, so n is limited to the length.
    if (n > value.size()) {
        n = value.size();
    }
    const std::string umgestellt = value.substr(n) + value.substr(0, n);
    std::string ziffern;
    for (char c : umgestellt) {
        if (c >= '0' && c <= '9') {
            ziffern += c;
        } else if (c >= 'A' && c <= 'Z') {
            // Letters count from A = 10 to Z = 35 and so add two digits each; lower case gets the
            // same numbers.
            ziffern += std::to_string(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'z') {
            ziffern += std::to_string(c - 'a' + 10);
        } else {
            return false;
        }
    }
    long long r = 0;
    // The full number is too long for a long long, so it is reduced in pieces of seven digits with
    // the previous remainder in front. For 12345678 the first piece 1234567 leaves 48, then "48"
    // and "8" form 488, which leaves 3, the same as dividing the whole number. With a remainder of
    // at most two digits, a piece never exceeds nine digits.
    for (std::size_t pos = 0; pos < ziffern.size(); pos += 7) {
        const std::string stueck = std::to_string(r) + ziffern.substr(pos, 7);
        r = std::stoll(stueck) % 97;
    }
    return r == 1;
}

// Returns 601 for a wrong shape, 602 for an unlisted country, 603 for a mismatch with the
// country's pattern or an all-zero German account number, and 604 for a wrong checksum.
int32_t IBANVerifier::check(const std::string& value, IDefdatenSteuernummer*) const {
    // Compiled once, on the first call. Lower-case country letters pass this shape but find no
    // row, so "de" ends in 602 rather than 601.
    static const ValueRegex form("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
    ValueRegexMatcher matcher(form, value);
    if (!matcher.matches()) {
        return 601;
    }
    const std::string code = matcher.group(1);
    const LandFormat* land = findeLand(ibanLaenderformate, code);
    if (land == nullptr) {
        return 602;
    }
    // The short circuit matters: the account number is only looked at once the pattern has
    // guaranteed its length.
    if (!matchesWhole(land->muster, value) || !deutscheKontonummerGesetzt(code, value)) {
        return 603;
    }
    // The four characters moved to the end are the country code and the check digits.
    return checkMod97(value, 4) ? 0 : 604;
}

// Differs from IBANVerifier in two ways: lower-case country letters already fail the shape with
// 2001, and a country found in neither table is not an error.
int32_t IBANinternationalVerifier::check(const std::string& value, IDefdatenSteuernummer*) const {
    static const ValueRegex form("([A-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
    ValueRegexMatcher matcher(form, value);
    if (!matcher.matches()) {
        return 2001;
    }
    const std::string code = matcher.group(1);
    const LandFormat* land = findeLand(ibanInternationalLaenderformateA, code);
    if (land == nullptr) {
        land = findeLand(ibanInternationalLaenderformateB, code);
    }
    // With no row the country check is skipped and the checksum alone decides, so 2002 can only
    // occur for listed countries.
    if (land != nullptr && (!matchesWhole(land->muster, value) || !deutscheKontonummerGesetzt(code, value))) {
        return 2002;
    }
    return checkMod97(value, 4) ? 0 : 2003;
}

// Accepts 8 characters, or 11 with the optional last group, and returns 101 for a wrong shape and
// 102 for an unlisted country. A BIC has no checksum to test.
int32_t BICVerifier::check(const std::string& value, IDefdatenSteuernummer*) const {
    static const ValueRegex form("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    ValueRegexMatcher matcher(form, value);
    if (!matcher.matches()) {
        return 101;
    }
    // The group holds the fifth and sixth characters. The shape allows lower case but the list is
    // upper case, so a lower-case country gives 102.
    const std::string code = matcher.group(1);
    bool bekannt =
        std::binary_search(std::begin(bicLaendercodes), std::end(bicLaendercodes), std::string_view(code));
    return bekannt ? 0 : 102;
}

}  // namespace quarinrules_54_0
