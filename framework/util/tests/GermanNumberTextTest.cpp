/*
 * Fixes how number texts in German notation, with a decimal comma and points between thousands,
 * are classified, normalized, padded, grouped, parsed and formatted. Each test runs a table of
 * inputs through one function or a small family, with many rows for blanks, lone signs, empty text
 * and foreign characters. The functions differ in how strict they are: parsing turns an invalid
 * text into 0, while the sign and zero functions pass unknown characters through. One test swaps
 * the global locale and has to put it back, since the other tests run in the same process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "util/GermanNumberText.h"

namespace NUBO_TU {

using namespace nubo::util;

namespace {

struct TestCase {
    std::string text;
    bool allDigits;
    bool integer;
    // A sign, a comma or both are enough, digits are optional: "+", "," and "5," pass. Empty or
    // blank text, a second comma, a point or an exponent fail.
    bool decimal;
    // Needs a comma followed by exactly two digits once outer blanks are gone: "12,50" passes,
    // "12,5" and "12" don't.
    bool twoDecimals;
};

TEST(GermanNumberTextTest, Tests) {
    // clang-format off
    const std::vector<TestCase> cases = {
        // text, allDigits, integer, decimal, twoDecimals
        {"12", true, true, true, false},
        {"-12", false, true, true, false},
        {"+ 12", false, true, true, false},
        {" 12 ", false, true, true, false},
        {"12,5", false, false, true, false},
        {"12,50", false, false, true, true},
        {" 12,50\r\n", false, false, true, true},
        {"-,5", false, false, true, false},
        {"-,50", false, false, true, true},
        {",50", false, false, true, true},
        {",5", false, false, true, false},
        {"5,", false, false, true, false},
        {"+", false, false, true, false},
        {",", false, false, true, false},
        {"", true, false, false, false},
        {"   ", false, false, false, false},
        {"1,2,3", false, false, false, false},
        {"1.5", false, false, false, false},
        {"1 2", false, false, false, false},
        {"\xC7", false, false, false, false},
        {"--1", false, false, false, false},
        {"1e3", false, false, false, false},
        {"007", true, true, true, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        // Empty text passes here because it holds no character that isn't a digit, yet it fails
        // the three checks below. Blanks and signs fail here but are accepted by the others.
        EXPECT_EQ(isAllDigits(c.text), c.allDigits);
        EXPECT_EQ(isInteger(c.text), c.integer);
        EXPECT_EQ(isDecimalNumberText(c.text), c.decimal);
        EXPECT_EQ(hasTwoDecimals(c.text), c.twoDecimals);
    }
}

struct FormCase {
    std::string text;
    std::string stripped;
    std::string unsignedText;
    std::string signedText;
};

// One sign at most is taken off, so "--5" becomes "-5" without its sign and stays "--5" in the
// signed form. Where no digits remain, the two number forms put in "0" and keep a minus: "-" gives
// "", "0" and "-0". A plus is dropped in all three forms.
TEST(GermanNumberTextTest, SignForms) {
    const std::vector<FormCase> cases = {
        {"+5", "5", "5", "5"},         {"-5", "5", "5", "-5"},
        {" - 12 ", "12", "12", "-12"}, {"-", "", "0", "-0"},
        {"+", "", "0", "0"},           {"", "", "0", "0"},
        {"  ", "", "0", "0"},          {"abc", "abc", "abc", "abc"},
        {"--5", "-5", "-5", "--5"},    {"12,5", "12,5", "12,5", "12,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(stripSign(c.text), c.stripped);
        EXPECT_EQ(unsignedNumberText(c.text), c.unsignedText);
        EXPECT_EQ(normalizeSign(c.text), c.signedText);
    }
}

struct PadCase {
    std::string text;
    // Counts digits without the sign: "-5" with width 3 gives "-005", four characters. It is a
    // minimum, so "123" with width 2 isn't cut, and an empty text still gives "0".
    std::size_t width;
    std::string unsignedPadded;
    std::string signedPadded;
};

TEST(GermanNumberTextTest, ZeroPadding) {
    const std::vector<PadCase> cases = {
        {"-5", 3, "005", "-005"}, {"123", 2, "123", "123"},      {" ", 2, "00", "00"}, {"7", 0, "7", "7"},
        {"+7", 2, "07", "07"},    {" -12 ", 4, "0012", "-0012"}, {"", 1, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(zeroPaddedNumberText(c.text, c.width), c.unsignedPadded);
        EXPECT_EQ(zeroPaddedSignedText(c.text, c.width), c.signedPadded);
    }
}

// Leading zeros go unless a comma or the end of the text follows: "007" gives "7", " 00,5 " gives
// "0,5" and "000" gives "0". A missing zero isn't added, so ",5" stays. The text isn't checked for
// being a number: "0abc" gives "abc" and "0-1" gives "-1". Letters outside ASCII survive the
// trimming, while the trailing bytes C0 A0, whose payload bits work out to 0x20, are removed like
// a blank.
TEST(GermanNumberTextTest, NormalizeNumberText) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"007", "7"},
        {"-0,50", "-0,50"},
        {"000", "0"},
        {"", "0"},
        {"-0", "-0"},
        {"0,5", "0,5"},
        {",5", ",5"},
        {"+12", "12"},
        {"- 12", "-12"},
        {"abc", "abc"},
        {"0abc", "abc"},
        {" 00,5 ", "0,5"},
        {"-00012", "-12"},
        {"100", "100"},
        {"0", "0"},
        {"+", "0"},
        {"-", "-0"},
        {"\t+ 0012\r\n", "12"},
        {"\n-\t,5", "-,5"},
        {" - 0,0 ", "-0,0"},
        {"-+1", "-+1"},
        {"+-", "-"},
        {"0-1", "-1"},
        {"12345678901234567890", "12345678901234567890"},
        {"12\xC3\xA4 ", "12\xC3\xA4"},
        {"-0\xC3\xA4", "-\xC3\xA4"},
        {"\xC3\xA4\t", "\xC3\xA4"},
        {"5\xC0\xA0", "5"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(normalizeNumberText(text), expected) << "'" << text << "'";
    }
}

// Groups of three are counted back from the last comma, or from the end without one, and whatever
// stands there counts as a digit. So "1234,5,6" splits "1234,5" into "123" and "4,5", and the
// point in "1.234" is kept next to the new one. Text before a sign is dropped: "x-1234" gives
// "-1.234".
TEST(GermanNumberTextTest, GroupThousands) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"1234567,89", "1.234.567,89"},
        {"-1234", "-1.234"},
        {"123", "123"},
        {"1000", "1.000"},
        {"100000", "100.000"},
        {"1234,5,6", "123.4,5,6"},
        {"1.234", "1..234"},
        {"x-1234", "-1.234"},
        {"+1234567", "+1.234.567"},
        {",5", ",5"},
        {"1234,", "1.234,"},
        {"-", "-"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(groupThousands(text), expected) << "'" << text << "'";
    }
}

// A result of 0.0 can mean zero or a rejected text, so callers that must tell them apart need
// isDecimalNumberText as well. A point isn't read as a decimal sign: "1.5" gives 0.0, not 1.5 or
// 15. The expected fractions are exact in binary, which is why plain equality works.
TEST(GermanNumberTextTest, ParseGermanNumber) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"1,5", 1.5},     {"-,5", -0.5},  {" 12 ", 12.0},   {"1.5", 0.0}, {"1e3", 0.0},
        {"", 0.0},        {"+", 0.0},     {",", 0.0},       {"5,", 5.0},  {"abc", 0.0},
        {"+ 2,25", 2.25}, {"1,2,3", 0.0}, {"0012,5", 12.5},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseGermanNumber(text), expected) << "'" << text << "'";
    }
    // Beyond the double range the reading fails.
    EXPECT_EQ(parseGermanNumber("1" + std::string(400, '0')), 0.0);
}

// Changes the decimal sign alone; everything else keeps the defaults of std::numpunct.
struct GermanPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(GermanNumberTextTest, ParseUnderCommaLocale) {
    // The locale takes ownership of the facet, so the new has no matching delete. The former
    // global locale is returned and has to be kept for the restore.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanPunct));
    const std::string point = decimalPointOfLocale();
    const double value = parseGermanNumber("-1,25");
    // Both results are taken first and compared only after the restore, so the expectations
    // already run under the old locale. The last one proves that the point is back.
    std::locale::global(previous);
    EXPECT_EQ(point, ",");
    EXPECT_EQ(value, -1.25);
    EXPECT_EQ(decimalPointOfLocale(), ".");
}

TEST(GermanNumberTextTest, ToFloatLenient) {
    EXPECT_EQ(toFloatLenient("1,5"), 1.5f);
    EXPECT_EQ(toFloatLenient("x"), 0.0f);
    // The value 1e50 fits a double but exceeds the largest float, about 3.4e38. It becomes
    // infinity with the sign kept, unlike a text beyond the double range, which parseGermanNumber
    // reads as 0.0.
    const std::string huge = "1" + std::string(50, '0');
    EXPECT_EQ(toFloatLenient(huge), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toFloatLenient("-" + huge), -std::numeric_limits<float>::infinity());
}

// Decimals are cut toward zero, not rounded: "12,7" gives 12 and "-12,7" gives -12. Values beyond
// 64 bits stop at the limit. A point makes the whole text invalid, so "1.5" gives 0 and not 1.
TEST(GermanNumberTextTest, ToInt64Lenient) {
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"12,7", 12},
        {"-12,7", -12},
        {",5", 0},
        {"abc", 0},
        {"12", 12},
        {"+ 12", 12},
        {" - 12,9 ", -12},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
        {"-", 0},
        {"", 0},
        {"1.5", 0},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(toInt64Lenient(text), expected) << "'" << text << "'";
    }
}

// Unlike the functions above, these read as far as digits go and ignore the rest, so "  -17xyz"
// gives -17. Both stop at the 32-bit limits: atolText also turns "2147483648" into 2147483647,
// however wide long is on the platform.
TEST(GermanNumberTextTest, AtoiAtol) {
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"42", 42},
        {"  -17xyz", -17},
        {"+8", 8},
        {"abc", 0},
        {"", 0},
        {"12,5", 12},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483649", -2147483647 - 1},
        {"99999999999999999999999", 2147483647},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(atoiText(text), expected) << "'" << text << "'";
        EXPECT_EQ(atolText(text), expected) << "'" << text << "'";
    }
}

// The result has a decimal comma but no points between thousands, and the last place is rounded:
// -1234.567 with one place gives "-1234,6". With no places the comma is left out too.
TEST(GermanNumberTextTest, FormatFixed) {
    EXPECT_EQ(formatFixed(2.5, 2), "2,50");
    EXPECT_EQ(formatFixed(-1234.567, 1), "-1234,6");
    EXPECT_EQ(formatFixed(3.0, 0), "3");
    EXPECT_EQ(formatFixed(0.125, 3), "0,125");
    // Texts longer than the 255 characters of the buffer are cut.
    EXPECT_EQ(formatFixed(1e300, 2).size(), 255u);
    // Untouched, this text would have 402 characters (one digit, the comma, 400 places), and 1e300
    // with two places would have 304.
    EXPECT_EQ(formatFixed(1.0, 400).size(), 255u);
}

}  // namespace

}  // namespace NUBO_TU
