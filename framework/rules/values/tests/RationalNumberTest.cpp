/*
 * Checks the exact fraction type behind the number values: parsing decimal texts, arithmetic,
 * powers, rounding and conversion to int and text. Results are compared as reduced fractions, so a
 * value that is merely close fails. Many cases sit at the edge of 64-bit integers, where a result
 * has to pass between the machine-word form and big integers without a visible difference. There,
 * the same operation on big integers or big rationals serves as the reference. NaN is an ordinary
 * state of the type: arithmetic hands it on, and only some calls, such as getInt(), throw on it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "RoundingCases.h"
#include "ValueTestSupport.h"
#include "rules/values/RationalNumber.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using valuetest::fraction;

// Comma and dot are both accepted as the separator, and digits may be missing on either side of
// it. A text without digits is zero, not an error. The result is reduced: "0005.2500" is
// 52500/10000 and thus 21/4.
TEST(RationalNumber, ParsesDecimalTexts) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"", "0/1"},
        {"-", "0/1"},
        {"0", "0/1"},
        {"-0", "0/1"},
        {"000", "0/1"},
        {",", "0/1"},
        {".", "0/1"},
        {"-,000", "0/1"},
        {",5", "1/2"},
        {"5,", "5/1"},
        {"0005.2500", "21/4"},
        {"1.000", "1/1"},
        {"1,50", "3/2"},
        {"1.5", "3/2"},
        {"-12,25", "-49/4"},
        {",05", "1/20"},
        {"-0,001", "-1/1000"},
        {"1234567890123456789", "1234567890123456789/1"},
        {"0,0000000001", "1/10000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fraction(RationalNumber(c.text)), c.expected) << c.text;
        // The constructor for C strings has to agree with the one for std::string on each text.
        EXPECT_EQ(fraction(RationalNumber(c.text.c_str())), c.expected) << c.text;
    }
    // A null pointer reads as zero, unlike the default constructor, which gives NaN.
    EXPECT_EQ(fraction(RationalNumber(static_cast<const char*>(nullptr))), "0/1");
}

// The message quotes the input and names the first offending character with its code and
// zero-based index. Quotes and tabs are escaped in it. The index counts bytes: in "5" followed by
// a two-byte UTF-8 letter, the first byte of that letter is reported, with its code sign-extended
// to U+FFFFFFC3.
TEST(RationalNumber, RefusesMalformedTextsWithPosition) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"12a", "RationalNumber(\"12a\"): unexpected character 'a' (U+0061) at index 2."},
        {"1.2.3", "RationalNumber(\"1.2.3\"): unexpected character '.' (U+002E) at index 3."},
        {"+1", "RationalNumber(\"+1\"): unexpected character '+' (U+002B) at index 0."},
        {" 1", "RationalNumber(\" 1\"): unexpected character ' ' (U+0020) at index 0."},
        {"1 ", "RationalNumber(\"1 \"): unexpected character ' ' (U+0020) at index 1."},
        {"1e3", "RationalNumber(\"1e3\"): unexpected character 'e' (U+0065) at index 1."},
        {"1,2,3", "RationalNumber(\"1,2,3\"): unexpected character ',' (U+002C) at index 3."},
        {"\"1", "RationalNumber(\"\\\"1\"): unexpected character '\"' (U+0022) at index 0."},
        {"1'", "RationalNumber(\"1'\"): unexpected character '\\'' (U+0027) at index 1."},
        {"1\t", "RationalNumber(\"1\\t\"): unexpected character '\\t' (U+0009) at index 1."},
        {"5\xC3\xA4", "RationalNumber(\"5\xC3\xA4\"): unexpected character '\xC3' (U+FFFFFFC3) at index 1."},
        {",0a", "RationalNumber(\",0a\"): unexpected character 'a' (U+0061) at index 2."},
        {"--1", "RationalNumber(\"--1\"): unexpected character '-' (U+002D) at index 1."},
    };
    for (const auto& c : cases) {
        try {
            RationalNumber r(c.text);
            // Reached only if the constructor accepted the text. Without it, a text that no longer
            // throws would pass unnoticed.
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // The length is given explicitly, as the string would otherwise end before the NUL. As a
    // std::string the NUL is a bad character, but the C string stops there and reads as 1.
    std::string withNul("1\0", 2);
    EXPECT_THROW(RationalNumber{withNul}, std::runtime_error);
    EXPECT_EQ(fraction(RationalNumber(withNul.c_str())), "1/1");
}

TEST(RationalNumber, AccumulatesLongDigitRuns) {
    std::string digits = "98765432109876543210987654321";
    // The range is half open, from the first character to one past the last. These 29 digits
    // exceed 64 bits, so the sum has to continue as a big integer.
    EXPECT_EQ(RationalNumber::accumulateDigits(digits.data(), digits.data() + digits.size()).str(), digits);
    std::string withSeparator = "12.34";
    // Separators are skipped and not counted: "12.34" yields 1234, and the caller has to know that
    // two digits were decimals.
    EXPECT_EQ(RationalNumber::accumulateDigits(withSeparator.data(), withSeparator.data() + 5).str(), "1234");
    std::string bad = "12x";
    try {
        RationalNumber::accumulateDigits(bad.data(), bad.data() + 3);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // This helper reports neither the character nor its position. Those details appear only in
        // the messages of the constructor.
        EXPECT_STREQ(e.what(), "Unexpected character encountered in input.");
    }
}

TEST(RationalNumber, FractionsAndQueries) {
    // The sign moves to the numerator and the fraction is reduced, so equal values have one text
    // form.
    EXPECT_EQ(fraction(RationalNumber::fromFraction(3, -6)), "-1/2");
    EXPECT_TRUE(RationalNumber::fromFraction(3, 0).isNaN());
    EXPECT_TRUE(RationalNumber().isNaN());
    RationalNumber r(5);
    // clear() makes the number NaN, while zero() makes it 0. Mixing them up would let NaN spread
    // through later sums.
    r.clear();
    EXPECT_TRUE(r.isNaN());
    r.zero();
    EXPECT_EQ(fraction(r), "0/1");

    // getInt() cuts off the decimals towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(RationalNumber("-2.9").getInt(), -2);
    EXPECT_EQ(RationalNumber("2.9").getInt(), 2);
    // Values outside the int range are clamped to its nearest end instead of wrapping: 2^31 gives
    // 2^31 - 1.
    EXPECT_EQ(RationalNumber("2147483648").getInt(), 2147483647);
    EXPECT_EQ(RationalNumber("99999999999999999999").getInt(), 2147483647);
    // The smallest int is written as a difference, because 2147483648 does not fit into an int
    // before the minus is applied.
    EXPECT_EQ(RationalNumber("-2147483649").getInt(), -2147483647 - 1);
    try {
        RationalNumber().getInt();
        ADD_FAILURE();
    } catch (const DivisionByZero& e) {
        EXPECT_STREQ(e.what(), "RationalNumber::getInt() called on NaN.");
    }

    // NaN answers as if it lay below zero, so lessThanInt(0) alone does not prove that a number is
    // negative.
    EXPECT_TRUE(RationalNumber().lessThanInt(0));
    EXPECT_FALSE(RationalNumber().greaterThanInt(0));
    EXPECT_FALSE(RationalNumber().equalsInt(0));
    EXPECT_TRUE(RationalNumber("-0.5").lessThanInt(0));
    EXPECT_TRUE(RationalNumber("0.5").greaterThanInt(0));
    EXPECT_TRUE(RationalNumber("3.0").equalsInt(3));
    EXPECT_EQ(RationalNumber("1,50").compare(RationalNumber("1.5")), 0);
    EXPECT_LT(RationalNumber("1.4").compare(RationalNumber("1.5")), 0);
    EXPECT_GT(RationalNumber("-1").compare(RationalNumber("-2")), 0);
}

TEST(RationalNumber, Arithmetic) {
    const RationalNumber a("1.5"), b("-0.25"), zero(0), nan;
    EXPECT_EQ(fraction(RationalNumber::add(a, b)), "5/4");
    EXPECT_EQ(fraction(RationalNumber::subtract(a, b)), "7/4");
    EXPECT_EQ(fraction(RationalNumber::multiply(a, b)), "-3/8");
    EXPECT_EQ(fraction(RationalNumber::divide(a, b)), "-6/1");
    EXPECT_EQ(fraction(RationalNumber::abs(b)), "1/4");
    EXPECT_EQ(fraction(RationalNumber::reciprocal(b)), "-4/1");
    // A zero divisor yields NaN and throws nothing, so the caller has to check the result.
    EXPECT_TRUE(RationalNumber::divide(a, zero).isNaN());
    EXPECT_TRUE(RationalNumber::reciprocal(zero).isNaN());
    // One NaN operand is enough, on the left or on the right, and it also passes through the
    // operations with a single operand.
    for (const auto& r :
         {RationalNumber::add(a, nan), RationalNumber::subtract(nan, a), RationalNumber::multiply(a, nan),
          RationalNumber::divide(nan, a), RationalNumber::abs(nan), RationalNumber::reciprocal(nan)}) {
        EXPECT_TRUE(r.isNaN());
    }
    // Sums of money amounts stay exact.
    RationalNumber sum(0);
    // Ten times 0,1 has to be exactly 1. With binary floating point the same loop ends slightly
    // below 1.
    for (int i = 0; i < 10; ++i) {
        sum = RationalNumber::add(sum, RationalNumber("0,1"));
    }
    EXPECT_TRUE(sum.equalsInt(1));
}

TEST(RationalNumber, Power) {
    struct Case {
        std::string base;
        int exponent;
        std::string expected;
    };
    // 0^0 is 1, and a negative exponent takes the reciprocal, so 0^-1 is NaN.
    const std::vector<Case> cases = {
        {"2", 10, "1024/1"}, {"-2/3", 3, "-8/27"}, {"0", 0, "1/1"},    {"0", -1, "NaN"},    {"0", 3, "0/1"},
        {"2", -2, "1/4"},    {"-2", -3, "-1/8"},   {"1.5", -1, "2/3"}, {"-0.5", -2, "4/1"}, {"7", 0, "1/1"},
    };
    for (const auto& c : cases) {
        // The parser knows no slash, so this base has to be built from numerator and denominator.
        RationalNumber r = c.base == "-2/3" ? RationalNumber::fromFraction(-2, 3) : RationalNumber(c.base);
        // power() changes the number itself, so each row needs a fresh object.
        r.power(c.exponent);
        EXPECT_EQ(fraction(r), c.expected) << c.base << "^" << c.exponent;
    }
    RationalNumber nan;
    nan.power(2);
    EXPECT_TRUE(nan.isNaN());
}

TEST(RationalNumber, RoundingModesFollowDecimalSemantics) {
    for (const auto& c : kRoundingCases) {
        RationalNumber value(c.value);
        // toString() pads to the requested number of decimals, so the expected texts also fix the
        // trailing zeros.
        EXPECT_EQ(value.toString(c.decimals, c.mode, ','), c.expected)
            << c.value << " decimals " << c.decimals << " mode " << c.mode;
        // round() gives the same number that toString() prints.
        RationalNumber rounded = value.round(c.decimals, c.mode, 10);
        // The expected text is parsed back, so only the value counts here and trailing zeros make
        // no difference.
        EXPECT_EQ(rounded.compare(RationalNumber(std::string(c.expected))), 0)
            << c.value << " mode " << c.mode;
    }
}

TEST(RationalNumber, RoundingWorkedValues) {
    struct Case {
        std::string value;
        int decimals;
        Rundungsart mode;
        std::string expected;
    };
    // Mode 0 rounds a half away from zero. 1.005 is held exactly and becomes 1,01, whereas a
    // double lies just below it and would give 1,00. A negative value that rounds to zero loses
    // its sign: -0.4 prints "0". The step from 18 to 19 decimals matters because 10^18 still fits
    // into a signed 64-bit integer and 10^19 does not. Modes 0 and 4 part at the exact half:
    // 1,0000000000000000005 goes up in one and down in the other.
    const std::vector<Case> cases = {
        {"1.005", 2, 0, "1,01"},
        {"-1.005", 2, 0, "-1,01"},
        {"0.125", 2, 0, "0,13"},
        {"-0.125", 2, 0, "-0,13"},
        {"2.0", 0, 1, "2"},
        {"-0.4", 0, 0, "0"},
        {"1.23", 2, 2, "1,23"},
        {"0.12", 2, 2, "0,12"},
        {"0.05", 2, 2, "0,05"},
        {"-0.05", 2, 2, "-0,05"},
        {"0", 2, 2, "0,00"},
        // At the limits of the machine-word form.
        {"9223372036854775807", 2, 0, "9223372036854775807,00"},
        {"-9223372036854775807", 18, 2, "-9223372036854775807,000000000000000000"},
        {"0,5", 18, 0, "0,500000000000000000"},
        {"0,5", 19, 0, "0,5000000000000000000"},
        {"1,0000000000000000005", 18, 0, "1,000000000000000001"},
        {"1,0000000000000000005", 18, 4, "1,000000000000000000"},
        {"-1,0000000000000000005", 18, 3, "-1,000000000000000000"},
        {"-1,0000000000000000005", 18, 1, "-1,000000000000000001"},
        {"18446744073709551615,5", 0, 0, "18446744073709551616"},
        {"4611686018427387903,75", 1, 3, "4611686018427387903,8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RationalNumber(c.value).toString(c.decimals, c.mode, ','), c.expected) << c.value;
        // The rounded number must match the printed text, also where scaling by 10^18 leaves the
        // 64-bit range.
        EXPECT_EQ(RationalNumber(c.value).round(c.decimals, c.mode, 10).compare(RationalNumber(c.expected)),
                  0)
            << c.value << " " << c.decimals;
    }
    // The third argument is the separator to print. It is independent of the one used in the
    // parsed text.
    EXPECT_EQ(RationalNumber("1.5").toString(1, 0, '.'), "1.5");
    EXPECT_EQ(RationalNumber::fromFraction(1, 3).toString(4, 0, ','), "0,3333");
    EXPECT_EQ(RationalNumber::fromFraction(2, 3).toString(4, 0, ','), "0,6667");
    EXPECT_EQ(fraction(RationalNumber("2.345").round(2, 0, 10)), "47/20");
    // Rounding with other bases keeps the big-integer table.
    EXPECT_EQ(RationalNumber("2,5").round(1, 0, 2).fractionText(), "5/2");
    // With base 2 the digits are binary places: 1/3 is 2.67 eighths, and mode 0 makes that 3/8.
    EXPECT_EQ(RationalNumber::fromFraction(1, 3).round(3, 0, 2).fractionText(), "3/8");
    // 40 binary places mean a denominator of 2^40. A third of it is 366503875925.33, and mode 2
    // drops the remainder.
    EXPECT_EQ(RationalNumber::fromFraction(1, 3).round(40, 2, 2).fractionText(),
              "366503875925/1099511627776");
}

TEST(RationalNumber, RoundingNaNAndBadModes) {
    EXPECT_EQ(RationalNumber().toString(2, 0, ','), "NaN");
    EXPECT_TRUE(RationalNumber().round(2, 0, 10).isNaN());
    // NaN is answered before the mode is looked at.
    EXPECT_EQ(RationalNumber().toString(2, 9, ','), "NaN");
    EXPECT_TRUE(RationalNumber().round(2, -1, 10).isNaN());
    // Modes 0 to 4 are valid, so -1 and 5 are the nearest values on either side that must be
    // refused.
    for (int mode : {-1, 5, 99}) {
        try {
            RationalNumber("1.5").round(0, mode, 10);
            ADD_FAILURE() << mode;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
        }
        EXPECT_THROW(RationalNumber("1.5").toString(0, mode, ','), std::runtime_error);
    }
}

TEST(RationalNumber, LoadTimeConstants) {
    // A default-constructed number is NaN, so this check shows that the constant was really set to
    // zero.
    EXPECT_FALSE(RATIONAL_ZERO.isNaN());
    EXPECT_TRUE(RATIONAL_ZERO.equalsInt(0));
    EXPECT_TRUE(RATIONAL_NAN.isNaN());
    EXPECT_EQ(RATIONAL_TEN.str(), "10");
}

namespace {

// Values around the limits of the machine-word form: 2^31, 2^62, 2^63 - 1, 2^63, 10^18 and 10^19, as integers
// and as numerators and denominators of fractions.
std::vector<RationalNumber> boundaryValues() {
    // Built as BigInt, since 2^63 and 10^19 do not fit into int64_t.
    const BigInt p62 = BigInt(1) << 62, p63 = BigInt(1) << 63, max63 = p63 - 1, e18("1000000000000000000");
    const std::vector<std::pair<BigInt, BigInt>> fractions = {
        {0, 1},           {1, 1},
        {-1, 1},          {1, 3},
        {-7, 2},          {2147483647, 1},
        {2147483648, 1},  {p62, 1},
        {-p62, 1},        {max63, 1},
        {-max63, 1},      {p63, 1},
        {-p63, 1},        {p63 + 1, 1},
        {e18, 1},         {e18 * 10, 1},
        {1, max63},       {-1, max63},
        {1, p63},         {max63, p62 + 1},
        {p62 + 1, max63}, {max63 - 2, max63},
        {3, e18},         {e18 + 1, e18 * 10},
    };
    std::vector<RationalNumber> values;
    // Goes through the public factory, so each value gets its reduced form and whichever
    // representation fits its size.
    for (const auto& [n, d] : fractions) {
        values.push_back(RationalNumber::fromFraction(n, d));
    }
    return values;
}

// Boost prints a whole number without a denominator, "4" and not "4/1", and fractionText() does
// the same. The two texts can therefore be compared directly.
std::string referenceText(const BigRational& r) { return r.str(); }

}  // namespace

TEST(RationalNumber, ArithmeticAtTheWordLimitsEqualsBigIntegerArithmetic) {
    const std::vector<RationalNumber> values = boundaryValues();
    for (const RationalNumber& a : values) {
        // The inner loop runs over the full list too, so each pair occurs in both orders.
        // Subtraction, division and compare() need that, as they are not symmetric.
        for (const RationalNumber& b : values) {
            const BigRational x = a.toBigRational(), y = b.toBigRational();
            const std::string label = a.fractionText() + " and " + b.fractionText();
            // 2^62 + 2^62 is the typical case: both operands fit into a signed word, but their sum
            // 2^63 does not.
            EXPECT_EQ(RationalNumber::add(a, b).fractionText(), referenceText(x + y)) << label;
            EXPECT_EQ(RationalNumber::subtract(a, b).fractionText(), referenceText(x - y)) << label;
            EXPECT_EQ(RationalNumber::multiply(a, b).fractionText(), referenceText(x * y)) << label;
            if (y != 0) {
                EXPECT_EQ(RationalNumber::divide(a, b).fractionText(), referenceText(x / y)) << label;
            }
            // compare() is held to exactly -1, 0 or 1 here, not just to the right sign.
            const int expected = x < y ? -1 : (x == y ? 0 : 1);
            EXPECT_EQ(a.compare(b), expected) << label;
        }
        const BigRational x = a.toBigRational();
        EXPECT_EQ(RationalNumber::abs(a).fractionText(), referenceText(x < 0 ? BigRational(-x) : x));
        if (x != 0) {
            EXPECT_EQ(RationalNumber::reciprocal(a).fractionText(), referenceText(1 / x));
        }
        // The extremes of int meet the neighbouring values 2147483647 and 2147483648 from the
        // list, where a narrowing conversion would give the wrong answer.
        for (int n : {0, 1, -1, 2147483647, -2147483647 - 1}) {
            EXPECT_EQ(a.lessThanInt(n), x < n) << a.fractionText() << " < " << n;
            EXPECT_EQ(a.greaterThanInt(n), x > n) << a.fractionText() << " > " << n;
        }
    }
}

TEST(RationalNumber, ResultsBackInsideTheWordLimitsActAsSmallValues) {
    // 2^62 * 4 is 2^64, which is beyond both signed and unsigned 64-bit integers.
    const RationalNumber big =
        RationalNumber::multiply(RationalNumber("4611686018427387904"), RationalNumber("4"));
    EXPECT_EQ(big.fractionText(), "18446744073709551616");
    // 2^64 / 2^62 is 4 again: equal to the int, equal to the parsed text, its integer part exact.
    const RationalNumber back = RationalNumber::divide(big, RationalNumber("4611686018427387904"));
    EXPECT_TRUE(back.equalsInt(4));
    EXPECT_EQ(back.compare(RationalNumber("4")), 0);
    EXPECT_EQ(back.getInt(), 4);
    const RationalNumber sum =
        RationalNumber::add(RationalNumber("9223372036854775807"), RationalNumber("1"));
    EXPECT_EQ(sum.fractionText(), "9223372036854775808");
    // 2^63 - (2^63 - 3) is 3. equalsInt() must recognise it although one operand needed more than
    // a signed word.
    EXPECT_TRUE(RationalNumber::subtract(sum, RationalNumber("9223372036854775805")).equalsInt(3));
    // A sum of fractions whose common denominator leaves 63 bits and comes back.
    const RationalNumber third = RationalNumber::fromFraction(1, BigInt("3000000000000000000"));
    const RationalNumber quarter = RationalNumber::fromFraction(1, BigInt("4000000000000000001"));
    const RationalNumber wide = RationalNumber::add(third, quarter);
    EXPECT_EQ(wide.fractionText(), "7000000000000000001/12000000000000000003000000000000000000");
    // Taking the second fraction away again must reduce the wide result to the first one, both by
    // comparison and in its text.
    EXPECT_EQ(RationalNumber::subtract(wide, quarter).compare(third), 0);
    EXPECT_EQ(RationalNumber::subtract(wide, quarter).fractionText(), "1/3000000000000000000");
}

TEST(RationalNumber, ParsesTextsAtTheWordLimits) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // 18 digits fit into a signed word whatever they are, but 19 digits may not. The rows with 18
    // digits and a comma reduce by 2: 123456789012345678/10^10 becomes
    // 61728394506172839/5000000000. Surplus zeros at either end must not change the value, even
    // when they make the text longer than a word can hold.
    const std::vector<Case> cases = {
        {"999999999999999999", "999999999999999999"},    // 18 digits
        {"9999999999999999999", "9999999999999999999"},  // 19 digits
        {"-9223372036854775807", "-9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", "9223372036854775808"},
        {"0,000000000000000001", "1/1000000000000000000"},    // 18 decimals
        {"0,0000000000000000001", "1/10000000000000000000"},  // 19 decimals
        {"12345678,9012345678", "61728394506172839/5000000000"},
        {"123456789,012345678", "61728394506172839/500000000"},
        {"1234567890,12345678900", "1234567890123456789/1000000000"},
        {"-000000000000000000000000001,500000000000000000000000", "-3/2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RationalNumber(c.text).fractionText(), c.expected) << c.text;
        // The reference: the digits without the comma and without leading zeros, over the power of ten.
        std::string digits;
        for (char ch : c.text) {
            // Leading zeros have to go because BigInt would read a text that starts with 0 as
            // octal. The minus sign is kept, and zeros directly after it are dropped as well. Each
            // text in the table has a digit other than 0, so some digits remain.
            if (ch != ',' && !(ch == '0' && (digits.empty() || digits == "-"))) {
                digits += ch;
            }
        }
        const std::size_t comma = c.text.find(',');
        // Counted on the original text, so zeros dropped above still count as decimals:
        // "0,000000000000000001" leaves the digit 1 over 10^18.
        const std::size_t decimals = comma == std::string::npos ? 0 : c.text.size() - comma - 1;
        const BigRational reference(BigInt(digits),
                                    boost::multiprecision::pow(BigInt(10), unsigned(decimals)));
        EXPECT_EQ(RationalNumber(c.text).fractionText(), reference.str()) << c.text;
    }
}

TEST(RationalNumber, CopiesAndMovesKeepTheValue) {
    // Too large for a machine word, so copying and moving have to handle the big-integer form.
    const RationalNumber big("123456789012345678901234567890,5");
    RationalNumber copy = big;
    EXPECT_EQ(copy.compare(big), 0);
    RationalNumber moved = std::move(copy);
    EXPECT_EQ(moved.fractionText(), "246913578024691357802469135781/2");
    EXPECT_TRUE(copy.isNaN());  // NOLINT: a moved-from number is NaN
    RationalNumber small(7);
    // A big value replaces a small one here, and the assignment from 3 further down goes the other
    // way. Both changes of form have to leave the right value behind.
    small = moved;
    EXPECT_EQ(small.compare(big), 0);
    moved = RationalNumber(3);
    EXPECT_TRUE(moved.equalsInt(3));
}

TEST(RationalNumber, FractionsOfMachineWords) {
    // The smallest int64_t has no positive counterpart in that type, so flipping its sign
    // overflows.
    const int64_t min = std::numeric_limits<int64_t>::min(), max = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t numerator, denominator;
        std::string expected;
    };
    // A negative denominator passes its sign to the numerator. For min / -1 that gives 2^63, which
    // no longer fits into the type of the arguments. min / min must still reduce to 1, and max /
    // min keeps 2^63 as its denominator.
    const std::vector<Case> cases = {
        {3, -6, "-1/2"},
        {0, -5, "0"},
        {5, 0, "NaN"},
        {min, 1, "-9223372036854775808"},
        {min, -1, "9223372036854775808"},
        {min, min, "1"},
        {max, min, "-9223372036854775807/9223372036854775808"},
        {min, 2, "-4611686018427387904"},
        {max, -max, "-1"},
    };
    for (const auto& c : cases) {
        const RationalNumber r = RationalNumber::fromFraction(c.numerator, c.denominator);
        EXPECT_EQ(r.fractionText(), c.expected) << c.numerator << "/" << c.denominator;
        // The row with denominator 0 has no number to compare and ends with the text check.
        if (!r.isNaN()) {
            // Building the same fraction from big integers has to give an equal number, so the
            // word overload may not differ at the limits.
            EXPECT_EQ(r.compare(RationalNumber::fromFraction(BigInt(c.numerator), BigInt(c.denominator))), 0);
        }
    }
}

}  // namespace NUBO_TU
