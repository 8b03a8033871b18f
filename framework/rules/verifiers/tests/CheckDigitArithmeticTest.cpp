/*
 * Exercises the arithmetic shared by check-digit procedures: digit conversion, cross sums,
 * remainders of long digit texts, weighted checks and dates embedded in numbers. The expected
 * values are worked out by hand, so a changed weight rule or remainder rule shows up as a wrong
 * digit. Failure is part of the contract too, and it differs by function: some throw, others
 * return false or an empty sequence.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/lexical_cast.hpp>
#include <stdexcept>

#include "rules/verifiers/CheckDigitArithmetic.h"
#include "util/Calendar.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

// The two conversions report bad input differently: digitValue throws, while toDigits gives an
// empty sequence. For toDigits a bad character and an empty text therefore look the same to the
// caller. Signs are refused by both.
TEST(CheckDigitArithmetic, DigitValuesAndDigitSequences) {
    EXPECT_EQ(digitValue('7'), 7);
    EXPECT_THROW(digitValue('a'), boost::bad_lexical_cast);
    EXPECT_THROW(digitValue('+'), boost::bad_lexical_cast);
    struct Case {
        std::string text;
        std::vector<int> digits;
    };
    const std::vector<Case> cases = {
        {"0712", {0, 7, 1, 2}}, {"07a2", {}}, {"", {}}, {"+1", {}}, {"-1", {}}, {"9", {9}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toDigits(c.text), c.digits) << c.text;
    }
}

TEST(CheckDigitArithmetic, DoubledDigitSums) {
    // Indexed by the digit: 7 doubled is 14, and 1 + 4 = 5.
    const int expected[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(doubledDigitSum(d), expected[d]) << d;
    }
}

TEST(CheckDigitArithmetic, RemaindersOfLongDigitTexts) {
    struct Case {
        std::string digits;
        int modulus;
        int expected;
    };
    // Thirty digits do not fit a 64-bit integer, so the remainder cannot come from one plain
    // conversion. Thirty nines are divisible by 11, so the number one below them leaves 10. A
    // negative expected value stands for an exception.
    const std::vector<Case> cases = {
        {"", 97, 0},
        {"123456789012345678901234567890", 97, 52},
        {"131400WEST12345698765432", 97, -1},  // letters: conversion fails
        {"3214282912345698765432161182", 97, 1},
        {"999999999999999999999999999999", 11, 0},
        {"999999999999999999999999999998", 11, 10},
    };
    for (const auto& c : cases) {
        if (c.expected < 0) {
            EXPECT_THROW(digitStringModulo(c.digits, c.modulus), boost::bad_lexical_cast);
        } else {
            EXPECT_EQ(digitStringModulo(c.digits, c.modulus), c.expected) << c.digits;
        }
    }
}

TEST(CheckDigitArithmetic, CrossSumsAndTheirNegativeArguments) {
    EXPECT_EQ(quersumme(0), 0);
    EXPECT_EQ(quersumme(1234), 10);
    // 9 + 9 = 18 still has two digits and is summed again: 1 + 8 = 9.
    EXPECT_EQ(einstelligeQuersumme(99), 9);
    EXPECT_EQ(einstelligeQuersumme(7), 7);
    EXPECT_EQ(mod10(123), 3);
    // The three functions share one signature and must refuse a negative argument with the same
    // text. FAIL is reached only when nothing is thrown.
    for (auto f : {&mod10, &quersumme, &einstelligeQuersumme}) {
        try {
            f(-1);
            FAIL();
        } catch (const std::domain_error& e) {
            EXPECT_STREQ(e.what(), "Parameter ist negativ.");
        }
    }
}

// Modulo 11 takes weights only; modulo 10 takes factors and then summands for each position. In
// the last check each 5 plus 0, times 1, contributes 5, and the sum of 10 leads to check digit 0.
TEST(CheckDigitArithmetic, WeightedChecks) {
    // 1*1 + 2*5 = 11: remainder 0 -> check digit 0.
    EXPECT_TRUE(checkPruefzifferMod11("12", 0, {1, 5}));
    // 1*1 = 1: remainder 1 -> check digit 10, which no digit matches.
    for (int d = 0; d < 10; ++d) {
        EXPECT_FALSE(checkPruefzifferMod11("1", d, {1}));
    }
    EXPECT_TRUE(checkPruefzifferMod11("3", 2, {3}));  // 9 mod 11 = 9 -> 2
    // (9 + 3) mod 10 = 2, 2 * 9 = 18 -> 9; 10 - 9 = 1.
    EXPECT_TRUE(checkPruefzifferMod10("9", 1, {9}, {3}));
    EXPECT_FALSE(checkPruefzifferMod10("9", 2, {9}, {3}));
    // A sum that is a multiple of 10 gives check digit 0.
    EXPECT_TRUE(checkPruefzifferMod10("55", 0, {1, 1}, {0, 0}));
}

TEST(CheckDigitArithmetic, EmbeddedDates) {
    // Pins the current time so that the outcome for two-digit years cannot change with the day of
    // the run.
    nubo::util::ScopedClockOverride clock(boost::posix_time::ptime(boost::gregorian::date(2026, 6, 1)));
    struct Case {
        std::string pattern;
        std::string text;
        bool valid;
    };
    // 29 February in year 00 is valid only if 00 means 2000, as 1900 was no leap year. The refused
    // texts have an impossible day or month, a surplus digit or a letter.
    const std::vector<Case> cases = {
        {"yyMMdd", "200229", true},  {"yyMMdd", "210229", false}, {"yyMMdd", "001301", false},
        {"yyMMdd", "000431", false}, {"ddMMyy", "311299", true},  {"ddMMyy", "3112991", false},
        {"ddMMyy", "00012a", false}, {"yyMMdd", "000229", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidDateText(c.pattern, c.text), c.valid) << c.pattern << " " << c.text;
    }
}

}  // namespace NUBO_TU
