/*
 * Checks the text and number values that carry flags for an uncertain, invalid or empty input, and
 * how those flags travel through concatenation, arithmetic, rounding and powers. Each number is
 * reduced to one string, such as "5/1 -GL-", so a single comparison covers the reduced fraction
 * and four flags. Tables pair an operation with that string, and the last test derives its
 * expectation from a second way of computing the same quotient. The flags are bounds: G says the
 * true value may lie above the stored one, L that it may lie below.
 */
#include <gtest/gtest.h>

#include "ValueTestSupport.h"
#include "rules/values/FormatDefinitionZahl.h"
#include "rules/values/JUXRationalNumber.h"
#include "rules/values/JUXString.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using valuetest::fraction;

namespace {

// Flags as text: i invalid, G mayBeGreater, L mayBeLess, e empty.
std::string flags(const JUXRationalNumber& n) {
    // Each flag has a fixed position with "-" as placeholder, so "-G--" and "--L-" can't be
    // confused and a missing flag shows up in the failure text.
    std::string s;
    s += n.isInvalid() ? "i" : "-";
    s += n.mayBeGreater() ? "G" : "-";
    s += n.mayBeLess() ? "L" : "-";
    s += n.isEmpty() ? "e" : "-";
    return s;
}

std::string show(const JUXRationalNumber& n) { return fraction(n.getValue()) + " " + flags(n); }

// The flag order differs from the constructor's: here G and L come first, because most rows set
// only those, while the constructor takes invalid, G, L, empty. num("2", true) is therefore 2 with
// G set, not an invalid 2.
JUXRationalNumber num(const std::string& text, bool g = false, bool l = false, bool invalid = false,
                      bool empty = false) {
    return JUXRationalNumber(RationalNumber(text), invalid, g, l, empty);
}

// The number format with only the members the values read.
class TestZahlFormat : public FormatDefinitionZahl {
public:
    // Only the sign setting varies between tests. It decides whether an empty field may also stand
    // for a value below zero.
    explicit TestZahlFormat(bool mitVorzeichen)
        : FormatDefinitionZahl(
              FormatDatenZahl{mitVorzeichen, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""}) {}
    int check(FormalCheckContext&, const IMetaDataValidierung*) const override { return 0; }
    std::string getZeroText(const IMetaDataValidierung*, const DarstellungsInformation&) const override {
        return "0";
    }
    int compareValues(const std::string&, const std::string&) const override { return 0; }
};

// A format that is not a number format. It tells nothing about the sign, so an empty field read
// with it must come out as it does with a null format.
class OtherFormat : public IFormatDefinition {
public:
    int check(FormalCheckContext&, const IMetaDataValidierung*) const override { return 0; }
    std::string getZeroText(const IMetaDataValidierung*, const DarstellungsInformation&) const override {
        return "";
    }
    FormatTyp getFormatTyp() const override { return 1; }
    int compareValues(const std::string&, const std::string&) const override { return 0; }
};

}  // namespace

TEST(JUXString, FlagsAndConcatenation) {
    EXPECT_TRUE(EMPTY_FIELD_STRING.isIndeterminate());
    EXPECT_FALSE(EMPTY_FIELD_STRING.isInvalid());
    EXPECT_FALSE(EMPTY_FIELD_STRING.hasValue());
    EXPECT_TRUE(INVALID_STRING.isInvalid());
    EXPECT_FALSE(INVALID_STRING.isIndeterminate());

    JUXString x("x", false, false);
    // An indeterminate operand is dropped as soon as the other side brings text. The result stays
    // indeterminate only while both sides have nothing to add, as the two empty cases below show.
    JUXString c = EMPTY_FIELD_STRING.concat(x);
    EXPECT_EQ(c.getText(), "x");
    EXPECT_FALSE(c.isIndeterminate());
    EXPECT_TRUE(EMPTY_FIELD_STRING.concat(EMPTY_FIELD_STRING).isIndeterminate());
    // Invalid wins from either side, even though the other operand is a valid text.
    EXPECT_TRUE(INVALID_STRING.concat(x).isInvalid());
    EXPECT_TRUE(x.concat(INVALID_STRING).isInvalid());
    EXPECT_TRUE(EMPTY_FIELD_STRING.concatText("").isIndeterminate());
    EXPECT_FALSE(EMPTY_FIELD_STRING.concatText("a").isIndeterminate());
    EXPECT_TRUE(INVALID_STRING.concatText("a").isInvalid());
    EXPECT_EQ(x.concatText("yz").getText(), "xyz");

    // Equality and order look at the text alone, so differing flags neither separate two equal
    // texts nor make one smaller.
    EXPECT_TRUE(JUXString("a", true, true) == JUXString("a", false, false));
    // The order follows character codes, not the alphabet: "B" is 0x42 and "a" is 0x61.
    EXPECT_TRUE(JUXString("B", false, false) < JUXString("a", false, false));
    EXPECT_FALSE(JUXString("a", false, false) < JUXString("a", true, false));
}

TEST(JUXRationalNumber, Constants) {
    // The empty number already has the value 0 and can be calculated with. Only the flags tell it
    // from an entered 0.
    EXPECT_EQ(show(EMPTY_FIELD_NUMBER), "0/1 -GLe");
    EXPECT_EQ(show(INVALID_NUMBER), "0/1 i---");
    // NaN is a state of the value and sets none of the flags, so isInvalid() does not reveal it.
    EXPECT_EQ(show(NAN_NUMBER), "NaN ----");
    EXPECT_TRUE(EMPTY_FIELD_NUMBER.isIndeterminate());
    EXPECT_FALSE(EMPTY_FIELD_NUMBER.hasValue());
    EXPECT_TRUE(isNaNNumber(NAN_NUMBER));
}

TEST(JUXRationalNumber, FromFieldValues) {
    TestZahlFormat unsignedFormat(false), signedFormat(true);
    OtherFormat other;
    struct Case {
        JUXString value;
        const IFormatDefinition* format;
        std::string expected;
    };
    // An empty field counts as 0 that may be greater, and it may also be less unless a number
    // format rules out a sign. An invalid text loses its content: "7" marked invalid becomes 0
    // with the invalid flag.
    const std::vector<Case> cases = {
        {EMPTY_FIELD_STRING, &unsignedFormat, "0/1 -G-e"},
        {EMPTY_FIELD_STRING, &signedFormat, "0/1 -GLe"},
        {EMPTY_FIELD_STRING, &other, "0/1 -GLe"},
        {EMPTY_FIELD_STRING, nullptr, "0/1 -GLe"},
        {INVALID_STRING, &unsignedFormat, "0/1 i--e"},
        {JUXString("12,50", false, false), &unsignedFormat, "25/2 ----"},
        {JUXString("-3", false, false), nullptr, "-3/1 ----"},
        {JUXString("7", false, true), nullptr, "0/1 i---"},
        {JUXString("", false, false), nullptr, "0/1 ---e"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show(JUXRationalNumber(c.value, c.format)), c.expected) << c.value.getText();
    }
    // A text that is neither empty nor flagged must parse. Bad characters throw and do not turn
    // into an invalid number.
    EXPECT_THROW(JUXRationalNumber(JUXString("1x", false, false), nullptr), std::runtime_error);
    EXPECT_EQ(show(JUXRationalNumber("0,25")), "1/4 ----");
    // Pins the constructor's argument order, since four adjacent bools are easily swapped:
    // invalid, G, L, empty.
    EXPECT_EQ(show(JUXRationalNumber(3, true, true, false, true)), "3/1 iG-e");
}

TEST(JUXRationalNumber, FlagsThroughArithmetic) {
    const JUXRationalNumber five = num("5"), three = num("3"), two = num("2");
    // pos is at least 2 and neg is at most -2, so each bound points away from zero. Swapping the
    // flags would make the sign of the true value uncertain and change the expected products.
    const JUXRationalNumber pos = num("2", true), neg = num("-2", false, true);
    struct Case {
        std::string name;
        JUXRationalNumber result;
        std::string expected;
    };
    // Subtraction and division turn the second operand's bound round: 5 - 2G is 3L, because taking
    // away more leaves less. A negative factor does the same, so 2G * -1 is -2L. For abs, -2G may
    // be -1 or 9, so 2 may be missed in both directions. NaN beats invalid. In max and min the
    // losing operand still counts if its bound can overtake: max(5, 2G) is 5G, but min(5G, 2) is
    // exactly 2.
    const std::vector<Case> cases = {
        {"empty + 5", EMPTY_FIELD_NUMBER + five, "5/1 -GL-"},
        {"empty + empty", EMPTY_FIELD_NUMBER + EMPTY_FIELD_NUMBER, "0/1 -GLe"},
        {"5 - empty", five - EMPTY_FIELD_NUMBER, "5/1 -GL-"},
        {"5 - 2G", five - pos, "3/1 --L-"},
        {"2G - 5", pos - five, "-3/1 -G--"},
        {"invalid * 3", INVALID_NUMBER * three, "0/1 i---"},
        {"NaN * invalid", NAN_NUMBER * INVALID_NUMBER, "NaN ----"},
        {"2G * 3", pos * three, "6/1 -G--"},
        {"2G * -1", pos * num("-1"), "-2/1 --L-"},
        {"-2L * -2L", neg * neg, "4/1 -G--"},
        {"2G * -2L", pos * neg, "-4/1 --L-"},
        {"empty * 2", EMPTY_FIELD_NUMBER * two, "0/1 -GL-"},
        {"1 / 0", num("1") / num("0"), "NaN ----"},
        {"5 / 2G", five / pos, "5/2 --L-"},
        {"5 / -2L", five / neg, "-5/2 -G--"},
        {"empty / 2", EMPTY_FIELD_NUMBER / two, "0/1 -GL-"},
        {"invalid + NaN", INVALID_NUMBER + NAN_NUMBER, "NaN ----"},
        {"abs empty", EMPTY_FIELD_NUMBER.abs(), "0/1 -G-e"},
        {"abs -2L", neg.abs(), "2/1 -G--"},
        {"abs -2G", num("-2", true).abs(), "2/1 -GL-"},
        {"abs 2L", num("2", false, true).abs(), "2/1 -GL-"},
        {"abs NaN", NAN_NUMBER.abs(), "NaN ----"},
        {"reciprocal 2G", pos.reciprocal(), "1/2 --L-"},
        {"reciprocal -2L", neg.reciprocal(), "-1/2 -G--"},
        {"reciprocal 0 GL", EMPTY_FIELD_NUMBER.reciprocal(), "NaN -GLe"},
        {"max(2G, 2L)", pos.max(num("2", false, true)), "2/1 -G--"},
        {"min(2G, 2L)", pos.min(num("2", false, true)), "2/1 --L-"},
        {"max(5, 2G)", five.max(pos), "5/1 -G--"},
        {"max(5L, 2)", num("5", false, true).max(two), "5/1 --L-"},
        {"min(5G, 2)", num("5", true).min(two), "2/1 ----"},
        {"min(5, 2G)", five.min(pos), "2/1 -G--"},
        {"max(empty, empty)", EMPTY_FIELD_NUMBER.max(EMPTY_FIELD_NUMBER), "0/1 -GLe"},
        {"max(NaN, 1)", NAN_NUMBER.max(five), "NaN ----"},
        {"round empty", EMPTY_FIELD_NUMBER.round(0, 0), "0/1 -GL-"},
        {"round invalid", INVALID_NUMBER.round(2, 0), "0/1 i---"},
        {"round NaN", NAN_NUMBER.round(2, 0), "NaN ----"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show(c.result), c.expected) << c.name;
    }
}

TEST(JUXRationalNumber, Comparisons) {
    // The G and L on two play no part below: comparisons use the stored value, so 2GL still equals
    // itself and exceeds 1.
    const JUXRationalNumber one = num("1"), two = num("2", true, true), nan = NAN_NUMBER;
    EXPECT_TRUE(one.lessThan(two));
    EXPECT_TRUE(one.lessOrEqual(one));
    EXPECT_TRUE(two.greaterThan(one));
    EXPECT_TRUE(two.greaterOrEqual(two));
    EXPECT_TRUE(one.notEquals(two));
    EXPECT_TRUE(num("1.0").equals(one));
    // With NaN on the left even notEquals is false, so it can't be used as the negation of equals.
    // The last check puts NaN on the right.
    for (const auto& other : {one, nan}) {
        EXPECT_FALSE(nan.equals(other));
        EXPECT_FALSE(nan.notEquals(other));
        EXPECT_FALSE(nan.lessThan(other));
        EXPECT_FALSE(nan.lessOrEqual(other));
        EXPECT_FALSE(nan.greaterThan(other));
        EXPECT_FALSE(nan.greaterOrEqual(other));
        EXPECT_FALSE(other.notEquals(nan));
    }
    // NaN counts as negative here, so a caller that branches on the sign has to ask for NaN first.
    EXPECT_TRUE(nan.isNegative());
    EXPECT_FALSE(nan.isPositive());
    EXPECT_THROW(nan.getInt(), DivisionByZero);
    EXPECT_EQ(num("-7.9").getInt(), -7);
}

TEST(JUXRationalNumber, Rounding) {
    EXPECT_EQ(show(num("2.345").roundHalf(2)), "47/20 ----");
    EXPECT_EQ(show(num("-2.345").roundHalf(2)), "-47/20 ----");
    // Up and down mean towards plus and minus infinity, not away from and towards zero, which is
    // why -2.5 goes up to -2 and down to -3.
    EXPECT_EQ(show(num("-2.5").roundUp(0)), "-2/1 ----");
    EXPECT_EQ(show(num("-2.5").roundDown(0)), "-3/1 ----");
    // Rounding moves the value but keeps the direction of the bound: 2.5G becomes 2G.
    EXPECT_EQ(show(num("2.5", true, false).round(0, 2)), "2/1 -G--");
    EXPECT_THROW(num("1").round(0, 7), std::runtime_error);
}

TEST(JUXRationalNumber, Power) {
    struct Case {
        std::string name;
        JUXRationalNumber x;
        JUXRationalNumber y;
        std::string expected;
    };
    // Flags of a power follow from what the true base or exponent could be. (2L)^2 is 4GL, since
    // the base may be 1 or -5, while (2L)^3 stays 8L because odd powers keep the order. For 0^(2L)
    // the exponent may drop to 0, which gives 1, hence G. With base -3 the parity matters: from
    // exponent 2 upwards come -27 and 81, so 9 gets both flags. Exponent 1000 is still computed,
    // whereas 1001 and 0.5 give NaN.
    const JUXRationalNumber exact2 = num("2");
    const std::vector<Case> cases = {
        {"2^1001", exact2, num("1001"), "NaN ----"},
        {"2^0.5", exact2, num("0.5"), "NaN ----"},
        {"2^-2", exact2, num("-2"), "1/4 ----"},
        {"0^-1", num("0"), num("-1"), "NaN ----"},
        {"0^0", num("0"), num("0"), "1/1 ----"},
        {"NaN^2", NAN_NUMBER, exact2, "NaN ----"},
        {"2^1000 exact", exact2, num("1000"), ""},
        {"(2G)^0", num("2", true), num("0"), "1/1 ----"},
        {"(2L)^3", num("2", false, true), num("3"), "8/1 --L-"},
        {"(2L)^2", num("2", false, true), num("2"), "4/1 -GL-"},
        {"(-2L)^2", num("-2", false, true), num("2"), "4/1 -G--"},
        {"(-2GL)^2", num("-2", true, true), num("2"), "4/1 -GL-"},
        {"(0L)^2", num("0", false, true), num("2"), "0/1 -G--"},
        {"(2G)^3", num("2", true), num("3"), "8/1 -G--"},
        {"(-2G)^3", num("-2", true), num("3"), "-8/1 -G--"},
        {"(2G)^2", num("2", true), num("2"), "4/1 -G--"},
        {"(-2G)^2", num("-2", true), num("2"), "4/1 -GL-"},
        {"(3G)^(2G)", num("3", true), num("2", true), "9/1 -G--"},
        {"(3GL)^(2G)", num("3", true, true), num("2", true), "9/1 -GL-"},
        {"(3G)^(2L)", num("3", true), num("2", false, true), "9/1 -GL-"},
        {"3^(2G)", num("3"), num("2", true), "9/1 -G--"},
        {"3^(2L)", num("3"), num("2", false, true), "9/1 --L-"},
        {"1^(2GL)", num("1"), num("2", true, true), "1/1 ----"},
        {"0.5^(2G)", num("0.5"), num("2", true), "1/4 --L-"},
        {"0^(2G)", num("0"), num("2", true), "0/1 ----"},
        {"0^(0G)", num("0"), num("0", true), "1/1 --L-"},
        {"0^(2L)", num("0"), num("2", false, true), "0/1 -G--"},
        {"-0.5^(2G)", num("-0.5"), num("2", true), "1/4 --L-"},
        {"-0.5^(3G)", num("-0.5"), num("3", true), "-1/8 -G--"},
        {"-0.5^(2L)", num("-0.5"), num("2", false, true), "1/4 -GL-"},
        {"-1^(2L)", num("-1"), num("2", false, true), "1/1 --L-"},
        {"-1^(3G)", num("-1"), num("3", true), "-1/1 -G--"},
        {"-3^(2L)", num("-3"), num("2", false, true), "9/1 --L-"},
        {"-3^(3L)", num("-3"), num("3", false, true), "-27/1 -G--"},
        {"-3^(2G)", num("-3"), num("2", true), "9/1 -GL-"},
        {"2^(-2G)", exact2, num("-2", true), "1/4 -G--"},
        {"invalid^2", INVALID_NUMBER, exact2, "0/1 i---"},
        {"empty^2", EMPTY_FIELD_NUMBER, exact2, "0/1 -G-e"},
        {"empty^0", EMPTY_FIELD_NUMBER, num("0"), "1/1 ----"},
    };
    for (const auto& c : cases) {
        JUXRationalNumber r = c.x.power(c.y);
        // The row for 2^1000 has no expected text. Its result is compared with a big-integer
        // power, since the number has 302 digits, and its flags are not looked at.
        if (c.expected.empty()) {
            EXPECT_EQ(fraction(r.getValue()),
                      BigInt(boost::multiprecision::pow(BigInt(2), 1000)).str() + "/1");
            continue;
        }
        EXPECT_EQ(show(r), c.expected) << c.name;
    }
}

// A quotient carries the flags of the product with the divisor's reciprocal, for every sign and flag of both.
TEST(JUXRationalNumber, QuotientFlagsAreThoseOfTheProductWithTheReciprocal) {
    std::vector<JUXRationalNumber> operands;
    for (const char* value : {"-3", "-0,5", "0", "0,25", "7"}) {
        // The two low bits of the counter stand for G and L, so five values with four combinations
        // give 20 operands. The empty number makes 21.
        for (int flags = 0; flags < 4; ++flags) {
            operands.push_back(num(value, (flags & 1) != 0, (flags & 2) != 0));
        }
    }
    operands.push_back(EMPTY_FIELD_NUMBER);
    for (const JUXRationalNumber& a : operands) {
        for (const JUXRationalNumber& b : operands) {
            // Division by zero has no quotient to compare. This also skips the empty number as
            // divisor, as its value is 0, but it still takes part as dividend.
            if (b.getValue().equalsInt(0)) {
                continue;
            }
            // For 7 / 0,25G the reciprocal is 4L and the product 28L, so the quotient must also
            // read "28/1 --L-".
            EXPECT_EQ(show(a / b), show(a * b.reciprocal())) << show(a) << " / " << show(b);
        }
    }
}

}  // namespace NUBO_TU
