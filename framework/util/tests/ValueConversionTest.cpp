/*
 * Checks the conversions between text and numbers or bools in both directions. Fractional input is
 * read leniently, with comma or point and with blanks around it, while integers and bools must
 * match exactly. fromString reports refused text by throwing boost::bad_lexical_cast, and
 * fromStringOrDefault returns the given default instead. Tables of text and optional value drive
 * most tests, an empty optional meaning refusal. Some tests switch the process-wide locale to show
 * that results do not depend on it.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "util/ValueConversion.h"

namespace NUBO_TU {

using namespace nubo::util;

namespace {

// A locale that writes and reads numbers with a decimal comma and point grouping.
struct GermanPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit: groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

// Restores the old locale in the destructor, so it is put back however the test ends and later
// tests do not inherit this one.
class ScopedGlobalLocale {
public:
    // std::locale::global installs the new locale and returns the one it replaces, so one call
    // does both.
    explicit ScopedGlobalLocale(const std::locale& locale) : previous(std::locale::global(locale)) {}
    ~ScopedGlobalLocale() { std::locale::global(previous); }

private:
    std::locale previous;
};

// The locale takes ownership of the facet and deletes it with its last copy. Everything but the
// number punctuation stays classic.
std::locale germanLocale() { return std::locale(std::locale::classic(), new GermanPunct); }

// Besides the throw itself, the types stored in the exception are checked, so a float conversion
// done by way of double must still report float.
template <typename T>
void expectBadCast(const std::string& text) {
    try {
        (void)fromString<T>(text);
        // Reached when nothing was thrown. It records the failure without ending the test, so the
        // remaining cases still run.
        ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const boost::bad_lexical_cast& e) {
        EXPECT_EQ(e.source_type(), typeid(std::string)) << text;
        EXPECT_EQ(e.target_type(), typeid(T)) << text;
    }
}

struct DoubleCase {
    std::string text;
    std::optional<double> value;  // nullopt: refused
};

// Comma and point both serve as the decimal separator, but just one may occur, so 1.234,5 is
// refused and not read as a grouped number. A lone sign or separator counts as zero: "-" becomes
// "-0" and so -0.0. Blanks are allowed around the number and after the sign, but not between
// digits.
const std::vector<DoubleCase> kDoubleCases = {
    {"1,5", 1.5},
    {"1.5", 1.5},
    {" -,5 ", -0.5},
    {"-,5", -0.5},
    {" 7 ", 7.0},
    {"\t7\r\n", 7.0},
    {"7\n", 7.0},
    {"1e3", 1000.0},
    {"1E3", 1000.0},
    {"2,5e-1", 0.25},
    {"+12", 12.0},
    {"+ 12", 12.0},
    {"- 3", -3.0},
    {"-", -0.0},
    {"+", 0.0},
    {",", 0.0},
    {"5,", 5.0},
    {"0000,25", 0.25},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"1.234,5", std::nullopt},
    {"1,2,3", std::nullopt},
    {"nan", std::nullopt},
    {"inf", std::nullopt},
    {"-inf", std::nullopt},
    {"abc", std::nullopt},
    {"1 2", std::nullopt},
    {"12abc", std::nullopt},
    {"--1", std::nullopt},
    {"0x10", std::nullopt},
};

TEST(ValueConversionTest, FromStringDouble) {
    for (const auto& c : kDoubleCases) {
        SCOPED_TRACE("'" + c.text + "'");
        if (c.value) {
            const double v = fromString<double>(c.text);
            EXPECT_EQ(v, *c.value);
            // -0.0 and 0.0 compare equal, so the sign of the "-" case shows up only here.
            EXPECT_EQ(std::signbit(v), std::signbit(*c.value));
            EXPECT_EQ(fromString<float>(c.text), static_cast<float>(*c.value));
            // The default 99.0 is no value of the table, so falling back by mistake would be
            // noticed.
            EXPECT_EQ(fromStringOrDefault<double>(c.text, 99.0), *c.value);
        } else {
            expectBadCast<double>(c.text);
            expectBadCast<float>(c.text);
            EXPECT_EQ(fromStringOrDefault<double>(c.text, 99.0), 99.0);
            EXPECT_EQ(fromStringOrDefault<float>(c.text, 9.5f), 9.5f);
        }
    }
    // With the classic locale process-wide, an unfinished exponent is refused.
    for (const std::string text : {"1e", "1e+", "1E-", "1,5e"}) {
        expectBadCast<double>(text);
        expectBadCast<float>(text);
    }
}

// Too large a number is refused and does not turn into infinity. 1e100 fits a double but not a
// float, whose largest value is about 3.4e38.
TEST(ValueConversionTest, FromStringOutOfRange) {
    expectBadCast<double>("1e400");
    expectBadCast<double>("-1e400");
    expectBadCast<float>("1e100");
    EXPECT_EQ(fromString<double>("1e100"), 1e100);
    EXPECT_EQ(fromStringOrDefault<float>("-1e100", 2.0f), 2.0f);
}

TEST(ValueConversionTest, FromStringDoubleUnderOtherLocale) {
    // Stays in force to the end of the test. The point is a thousands separator here, yet "1.5"
    // must still give 1.5.
    ScopedGlobalLocale scoped(germanLocale());
    for (const auto& c : kDoubleCases) {
        SCOPED_TRACE("'" + c.text + "'");
        if (c.value) {
            EXPECT_EQ(fromString<double>(c.text), *c.value);
            EXPECT_EQ(fromString<float>(c.text), static_cast<float>(*c.value));
        } else {
            expectBadCast<double>(c.text);
            expectBadCast<float>(c.text);
        }
    }
    // Grouping of the process-wide locale is not applied.
    expectBadCast<double>("1.234.567");
    EXPECT_EQ(fromString<double>("1234567,5"), 1234567.5);
}

// Also used for bool. The loops convert the text to several types and compare each result with
// this one value.
template <typename T>
struct IntCase {
    std::string text;
    std::optional<T> value;
};

TEST(ValueConversionTest, FromStringSigned32) {
    // Sign and leading zeros are accepted, but blanks are not, unlike with doubles. The minimum is
    // written as -2147483647 - 1 because 2147483648 alone does not fit an int.
    const std::vector<IntCase<int32_t>> cases = {
        {"+7", 7},
        {"-7", -7},
        {"0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {" 7", std::nullopt},
        {"7 ", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x1A", std::nullopt},
        {"++1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        if (c.value) {
            EXPECT_EQ(fromString<int>(c.text), *c.value);
            EXPECT_EQ(fromString<long>(c.text), *c.value);
            // Checked for accepted text only: 2147483648 is refused below as int and long but fits
            // long long.
            EXPECT_EQ(fromString<long long>(c.text), *c.value);
            EXPECT_EQ(fromStringOrDefault<int>(c.text, 5), *c.value);
            EXPECT_EQ(fromStringOrDefault<long>(c.text, 5L), *c.value);
        } else {
            expectBadCast<int>(c.text);
            // This holds long to the 32-bit range, so 2147483648 must be refused for it as well.
            expectBadCast<long>(c.text);
            EXPECT_EQ(fromStringOrDefault<int>(c.text, 5), 5);
            EXPECT_EQ(fromStringOrDefault<long>(c.text, 5L), 5L);
        }
    }
}

TEST(ValueConversionTest, FromStringSigned64) {
    // Starts one step outside the 32-bit range on either side, then goes to both 64-bit limits and
    // one past the upper one.
    const std::vector<IntCase<long long>> cases = {
        {"2147483648", 2147483648LL},
        {"-2147483649", -2147483649LL},
        {"9223372036854775807", std::numeric_limits<long long>::max()},
        {"-9223372036854775808", std::numeric_limits<long long>::min()},
        {"9223372036854775808", std::nullopt},
        {" 1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        if (c.value) {
            EXPECT_EQ(fromString<long long>(c.text), *c.value);
        } else {
            expectBadCast<long long>(c.text);
            EXPECT_EQ(fromStringOrDefault<long long>(c.text, 3LL), 3LL);
        }
    }
}

TEST(ValueConversionTest, FromStringUnsigned) {
    // Any minus is refused, even in "-0". Handed straight to boost::lexical_cast, "-1" would wrap
    // round to the largest unsigned value instead of failing.
    const std::vector<IntCase<unsigned long long>> cases = {
        {"+5", 5},
        {"5", 5},
        {"4294967295", 4294967295ULL},
        {"-0", std::nullopt},
        {" -1", std::nullopt},
        {"   -1", std::nullopt},
        {"-1", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1,0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        if (c.value) {
            EXPECT_EQ(fromString<unsigned int>(c.text), *c.value);
            EXPECT_EQ(fromString<unsigned long long>(c.text), *c.value);
            EXPECT_EQ(fromStringOrDefault<unsigned int>(c.text, 1u), *c.value);
        } else {
            expectBadCast<unsigned int>(c.text);
            expectBadCast<unsigned long long>(c.text);
            EXPECT_EQ(fromStringOrDefault<unsigned int>(c.text, 1u), 1u);
            EXPECT_EQ(fromStringOrDefault<unsigned long long>(c.text, 1ull), 1ull);
        }
    }
    // Kept out of the table because the two types differ here: 4294967296 is one too many for
    // unsigned int but fits unsigned long long.
    expectBadCast<unsigned int>("4294967296");
    EXPECT_EQ(fromString<unsigned long long>("4294967296"), 4294967296ULL);
    EXPECT_EQ(fromString<unsigned long long>("18446744073709551615"),
              std::numeric_limits<unsigned long long>::max());
    expectBadCast<unsigned long long>("18446744073709551616");
}

TEST(ValueConversionTest, FromStringBool) {
    // English and German words count in upper, lower or mixed case, but the whole text has to
    // match: "y", "01" and "yes" with a blank on either side are refused.
    const std::vector<IntCase<bool>> cases = {
        {"true", true},         {"TRUE", true},         {"yes", true},
        {"Yes", true},          {"ja", true},           {"JA", true},
        {"ok", true},           {"OK", true},           {"1", true},
        {"false", false},       {"False", false},       {"no", false},
        {"NO", false},          {"nein", false},        {"Nein", false},
        {"0", false},           {" yes", std::nullopt}, {"yes ", std::nullopt},
        {"2", std::nullopt},    {"", std::nullopt},     {"y", std::nullopt},
        {"wahr", std::nullopt}, {"01", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        if (c.value) {
            EXPECT_EQ(fromString<bool>(c.text), *c.value);
            // The default is the opposite of the expected value, so falling back to it cannot look
            // like success.
            EXPECT_EQ(fromStringOrDefault<bool>(c.text, !*c.value), *c.value);
        } else {
            expectBadCast<bool>(c.text);
            // Both defaults are tried, since a fixed result would agree with one of them by
            // chance.
            EXPECT_TRUE(fromStringOrDefault<bool>(c.text, true));
            EXPECT_FALSE(fromStringOrDefault<bool>(c.text, false));
        }
    }
}

TEST(ValueConversionTest, NormalizeForParsing) {
    // Outer blanks, a leading plus and blanks after the sign go, and a zero is put in when no
    // digit follows: " -,5 " becomes "-,5" and then "-0,5". The comma itself stays. Bad text is
    // not rejected here but kept unreadable: "abc" turns into "0abc", and "-+1" into "-0+1". Text
    // of blanks alone becomes empty and gets no zero.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" -,5 ", "-0,5"}, {"+12", "12"},   {"-", "-0"}, {"abc", "0abc"}, {"", ""},
        {" \t\r\n", ""},   {"- 12", "-12"}, {"+", "0"},  {"12", "12"},    {"-+1", "-0+1"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(normalizeForParsing(text), expected) << "'" << text << "'";
    }
}

TEST(ValueConversionTest, ToStringIntegers) {
    EXPECT_EQ(toString<short>(-32768), "-32768");
    EXPECT_EQ(toString<unsigned short>(65535), "65535");
    EXPECT_EQ(toString<int>(12), "12");
    // Without a template argument the type is deduced from the value.
    EXPECT_EQ(toString(12), "12");
    EXPECT_EQ(toString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(toString<unsigned int>(4294967295u), "4294967295");
    EXPECT_EQ(toString<long>(-5L), "-5");
    EXPECT_EQ(toString<unsigned long>(7UL), "7");
    EXPECT_EQ(toString<long long>(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(toString<unsigned long long>(std::numeric_limits<unsigned long long>::max()),
              "18446744073709551615");
    EXPECT_EQ(toString<bool>(true), "true");
    EXPECT_EQ(toString<bool>(false), "false");
}

TEST(ValueConversionTest, ToStringFractional) {
    EXPECT_EQ(toString<float>(0.5f), "0,5");
    EXPECT_EQ(toString<double>(2.25), "2,25");
    // Floats are written with four significant digits, so an exponent of 5 is already too large
    // for plain notation. In the same way 1234567.25f is rounded to 1,235e+06.
    EXPECT_EQ(toString<float>(100000.0f), "1e+05");
    EXPECT_EQ(toString<double>(1234567.25), "1234567,25");
    EXPECT_EQ(toString<float>(1234567.25f), "1,235e+06");
    EXPECT_EQ(toString<double>(-0.1), "-0,1");
    // Doubles get 13 significant digits, with trailing zeros left out.
    EXPECT_EQ(toString<double>(1.0 / 3.0), "0,3333333333333");
    EXPECT_EQ(toString<double>(1e20), "1e+20");
    EXPECT_EQ(toString<double>(0.0), "0");
}

TEST(ValueConversionTest, ToStringIgnoresProcessLocale) {
    // A stream that took up this locale would write 1234567 as 1.234.567, and would group the hex
    // digits below too.
    ScopedGlobalLocale scoped(germanLocale());
    EXPECT_EQ(toString<int>(1234567), "1234567");
    EXPECT_EQ(toString<unsigned long long>(1234567ULL), "1234567");
    EXPECT_EQ(toString<double>(1234567.25), "1234567,25");
    EXPECT_EQ(toString<float>(0.5f), "0,5");
    EXPECT_EQ(toHexString(static_cast<uint32_t>(0x12345678u), false), "12345678");
}

TEST(ValueConversionTest, ToHexString) {
    // uint8_t is a character type, so streaming it directly would write a line feed for 10 instead
    // of digits. The width is two digits for each byte of the type, and the flag selects upper
    // case.
    EXPECT_EQ(toHexString(static_cast<uint8_t>(10), false), "0a");
    EXPECT_EQ(toHexString(static_cast<uint8_t>(255), true), "FF");
    EXPECT_EQ(toHexString(static_cast<uint16_t>(0xAB), true), "00AB");
    EXPECT_EQ(toHexString(static_cast<uint16_t>(0xAB), false), "00ab");
    EXPECT_EQ(toHexString(static_cast<uint32_t>(255), false), "000000ff");
    EXPECT_EQ(toHexString(static_cast<uint32_t>(0xDEADBEEF), true), "DEADBEEF");
    EXPECT_EQ(toHexString(static_cast<uint64_t>(1), false), "0000000000000001");
    EXPECT_EQ(toHexString(std::numeric_limits<uint64_t>::max(), true), "FFFFFFFFFFFFFFFF");
    // unsigned long long can be a different type from uint64_t even at equal size, so it is
    // checked separately.
    EXPECT_EQ(toHexString(0ull, false), "0000000000000000");
    int object = 0;
    const std::string address = toHexString(static_cast<const void*>(&object));
    EXPECT_FALSE(address.empty());
    // How a pointer is written differs between platforms, so just one non-zero hex digit is asked
    // for.
    EXPECT_NE(address.find_first_of("123456789abcdefABCDEF"), std::string::npos);
}

TEST(ValueConversionTest, RoundTripsDoubles) {
    // Each value has at most 13 significant digits, 123456789012.5 having exactly that many.
    // Something like 1.0 / 3.0 loses digits in toString and would not come back.
    for (double v : {0.5, -2.25, 1234567.25, 1e-5, 123456789012.5}) {
        EXPECT_DOUBLE_EQ(fromString<double>(toString<double>(v)), v) << v;
    }
}

}  // namespace

}  // namespace NUBO_TU
