/*
 * Fixes the result codes of the bank identifier verifiers and the behaviour of the check-digit
 * routine behind IBANs. Each IBAN runs through the national and the international verifier side by
 * side, because the two differ in which countries and layouts they know. A result of 0 means
 * accepted; the other codes also show which check fires first.
 */
#include <gtest/gtest.h>

#include "rules/verifiers/BankIdentifierVerifiers.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {
// A value with the code expected from each of the two IBAN verifiers.
struct Case {
    std::string value;
    int32_t iban;
    int32_t ibanInternational;
};
}  // namespace

TEST(BankIdentifierVerifiers, Ibans) {
    // The code pairs run in parallel: 601 and 2001 for a malformed value, 602 and 2001 for a
    // lower-case country, 603 and 2002 for the layout, 604 and 2003 for the check digits. An
    // unsupported country gives 602 in the first verifier only.
    const std::vector<Case> cases = {
        {"DE89370400440532013000", 0, 0},
        {"DE88370400440532013000", 604, 2003},  // check digits
        {"de89370400440532013000", 602, 2001},  // country in lower case
        {"DE68370400440000000000", 603, 2002},  // account number of zeros
        {"DE5137040044053201300", 603, 2002},   // 21 characters: layout before check digits
        {"VA59001123000012345678", 0, 0},       // layout checked only by the first
        {"VA5900112300001234567", 603, 2003},
        {"US8412345678901234", 602, 0},  // no layout for US: check digits only
        {"US8512345678901234", 602, 2003},
        {"FR1420041010050500013M02606", 0, 0},
        {"FR1420041010050500013m02606", 0, 0},  // lower case counts like upper case
        {"FI0721234560000785", 0, 0},
        {"AD1200012030200359100100", 0, 0},
        {"BR9700360305000010009795493P1", 602, 0},
        {"BR9700360305000010009795493p1", 602, 2002},  // layout asks for a capital letter
        {"DE", 601, 2001},
        {"DE89", 601, 2001},
        {"DE893704004405320130001234567890123", 601, 2001},  // more than 30 characters
        {"DE89 3704 0044 0532 0130 00", 601, 2001},
        {"", 601, 2001},
        {"D\xC3\x9C"
         "89370400440532013000",
         601, 2001},
    };
    IBANVerifier iban;
    IBANinternationalVerifier international;
    for (const auto& c : cases) {
        EXPECT_EQ(iban.check(c.value, nullptr), c.iban) << c.value;
        EXPECT_EQ(international.check(c.value, nullptr), c.ibanInternational) << c.value;
    }
}

TEST(BankIdentifierVerifiers, Mod97) {
    // Moved behind the account part and with D = 13 and E = 14, the text reads
    // 370400440532013000131489, which leaves remainder 1 when divided by 97.
    EXPECT_TRUE(checkMod97("DE89370400440532013000", 4));
    EXPECT_TRUE(checkMod97("de89370400440532013000", 4));
    EXPECT_FALSE(checkMod97("DE89-370400440532013000", 4));
    EXPECT_FALSE(checkMod97("", 4));
}

TEST(BankIdentifierVerifiers, Bics) {
    struct BicCase {
        std::string value;
        int32_t expected;
    };
    // Only 8 or 11 characters pass the layout; 7, 9, 10 and 12 give 101. Lower case passes the
    // layout and fails later at the country code, hence 102.
    const std::vector<BicCase> cases = {
        {"DEUTDEFF", 0},    {"DEUTDEFF500", 0},  {"DEUTDEF", 101},
        {"DEUTDEFF5", 101}, {"DEUTDEFF50", 101}, {"DEUTDEFF5000", 101},
        {"DEU1DEFF", 101},  {"DEUTD1FF", 101},   {"CHASUS33", 102},
        {"deutdeff", 102},  {"DEUTdeFF", 102},   {"BNPAYTPP", 0},
        {"BNPAGRPPXXX", 0}, {"", 101},
    };
    BICVerifier bic;
    for (const auto& c : cases) {
        EXPECT_EQ(bic.check(c.value, nullptr), c.expected) << c.value;
    }
}

}  // namespace NUBO_TU
