/*
 * Checks how rule values are compared and how the results are combined. Numbers give a
 * three-valued result, because a value may be known only as a bound, while time points and strings
 * give a plain bool. The operator is an int code with the same meaning for the three kinds: 0 is
 * >, 1 is !=, 2 is <, 3 is ==, 4 is >= and 5 is <=, though strings accept only 1 and 3. Unusable
 * operands answer False before the operator is looked at. The last test covers the process-wide
 * cache of compiled patterns.
 */
#include <gtest/gtest.h>

#include "ValueTestSupport.h"
#include "rules/values/RegexCache.h"
#include "rules/values/ValueComparison.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using valuetest::at;
using valuetest::messageOf;
using valuetest::nadt;

namespace {

// Judging by the cases below, the first flag lets the real value lie higher than the text and the
// second lets it lie lower.
JUXRationalNumber num(const std::string& text, bool g = false, bool l = false, bool invalid = false) {
    return JUXRationalNumber(RationalNumber(text), invalid, g, l, false);
}

}  // namespace

TEST(ValueComparison, Numbers) {
    struct Case {
        int op;
        JUXRationalNumber a;
        JUXRationalNumber b;
        ValidationResultType expected;
    };
    const JUXRationalNumber five = num("5"), three = num("3");
    // A comparison that holds for the written numbers becomes Unknown when a flag could overturn
    // it: 5 > 3 is Unknown if the 3 may be higher. Operators 8 to 11 ask whether the distance
    // exceeds a limit, and the limit itself still counts as within: against 100, operator 8 gives
    // False for 110 and True for 110.01. NaN and invalid operands give False even for !=, for
    // equality with themselves and for the undefined operator 99.
    const std::vector<Case> cases = {
        {0, five, three, True},
        {0, num("5", false, true), three, Unknown},
        {0, three, five, False},
        {0, num("3", true, true), num("5", true, true), False},
        {0, five, num("3", true), Unknown},
        {4, five, five, True},
        {4, five, num("5", true), Unknown},
        {2, three, five, True},
        {2, num("3", true), five, Unknown},
        {2, three, num("5", false, true), Unknown},
        {5, three, three, True},
        {5, three, num("3", false, true), Unknown},
        {3, num("0"), EMPTY_FIELD_NUMBER, Unknown},
        {3, five, five, True},
        {3, five, three, False},
        {1, num("1", true), num("2"), Unknown},
        {1, num("2", true), num("1"), True},
        {1, num("2", false, true), num("1"), Unknown},
        {1, num("1"), num("1"), False},
        {8, num("110"), num("100"), False},
        {8, num("110.01"), num("100"), True},
        {8, num("110.01", false, true), num("100"), Unknown},
        {8, num("100"), num("110.01"), True},
        {9, num("105.5"), num("100"), True},
        {9, num("105"), num("100"), False},
        {10, num("97.9"), num("100"), True},
        {11, num("101"), num("100"), False},
        {11, num("101.5"), num("100"), True},
        {1, NAN_NUMBER, five, False},
        {3, NAN_NUMBER, NAN_NUMBER, False},
        {7, num("1", false, false, true), five, False},
        {99, five, NAN_NUMBER, False},
        {3, INVALID_NUMBER, INVALID_NUMBER, False},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareNumbers(c.op, c.a, c.b), c.expected) << "op " << c.op;
    }
    // With usable operands an undefined operator code throws; the same code 7 gave False above,
    // where one operand was invalid.
    EXPECT_EQ(messageOf([&] { compareNumbers(7, five, three); }),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>");
    EXPECT_EQ(messageOf([&] { compareNumbers(12, five, three); }),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <12>");
}

TEST(ValueComparison, TimePoints) {
    const TimePoint a = at(2023, 5, 1), b = at(2023, 5, 2);
    struct Case {
        int op;
        TimePoint x;
        TimePoint y;
        bool expected;
    };
    // A missing time point makes the result false, even for != and for two missing values, so !(a
    // == b) cannot stand in for a != b.
    const std::vector<Case> cases = {
        {0, b, a, true},
        {0, a, b, false},
        {1, a, b, true},
        {1, a, a, false},
        {2, a, b, true},
        {3, a, a, true},
        {4, a, a, true},
        {4, a, b, false},
        {5, a, a, true},
        {5, b, a, false},
        {3, nadt(), nadt(), false},
        {1, a, nadt(), false},
        {99, nadt(), a, false},
        {8, a, nadt(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareTimePoints(c.op, c.x, c.y), c.expected) << "op " << c.op;
    }
    EXPECT_EQ(messageOf([&] { compareTimePoints(8, a, b); }),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n");
}

TEST(ValueComparison, Strings) {
    EXPECT_TRUE(compareStrings(1, "abc", "abd"));
    // An empty operand gives false before the operator is checked, so != is false here and the
    // undefined code 99 below does not throw.
    EXPECT_FALSE(compareStrings(1, "", "x"));
    EXPECT_FALSE(compareStrings(3, "Abc", "abc"));
    EXPECT_TRUE(compareStrings(3, "abc", "abc"));
    EXPECT_FALSE(compareStrings(3, "abc ", "abc"));
    EXPECT_TRUE(compareStrings(1, "ab", "abc"));
    EXPECT_FALSE(compareStrings(0, "", ""));
    EXPECT_FALSE(compareStrings(99, "a", ""));
    // The ordering operators exist for numbers and time points but are rejected for strings.
    for (int op : {0, 2, 4, 5}) {
        EXPECT_EQ(messageOf([&] { compareStrings(op, "a", "b"); }),
                  "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' "
                  "erlaubt.");
    }
    for (int op : {8, 9, 10, 11}) {
        EXPECT_EQ(messageOf([&] { compareStrings(op, "a", "b"); }),
                  "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
    }
    EXPECT_EQ(messageOf([&] { compareStrings(6, "a", "b"); }),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>\n");
}

TEST(ValueComparison, ThreeValuedLogicTruthTables) {
    // The order matters, as it indexes the rows and columns of both tables. In this order AND
    // yields the later of its two operands and OR the earlier one.
    const ValidationResultType values[] = {True, Unknown, False};
    // Rows: a; columns: b.
    const ValidationResultType andTable[3][3] = {
        {True, Unknown, False}, {Unknown, Unknown, False}, {False, False, False}};
    const ValidationResultType orTable[3][3] = {
        {True, True, True}, {True, Unknown, Unknown}, {True, Unknown, False}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(andValidationResults(values[i], values[j]), andTable[i][j]) << i << " AND " << j;
            EXPECT_EQ(orValidationResults(values[i], values[j]), orTable[i][j]) << i << " OR " << j;
        }
    }
    // The answer is the first operand itself or one of the three constants.
    const ValidationResultType a = Unknown;
    // The functions return references, so addresses are compared. A result can refer to the
    // caller's own first operand and must not outlive it.
    EXPECT_EQ(&andValidationResults(a, RESULT_TRUE), &a);
    EXPECT_EQ(&orValidationResults(a, RESULT_FALSE), &a);
    EXPECT_EQ(&andValidationResults(a, RESULT_FALSE), &RESULT_FALSE);
    EXPECT_EQ(&orValidationResults(a, RESULT_TRUE), &RESULT_TRUE);
    // The value 3 lies outside the three results and reaches the check for a bad second operand.
    const auto bad = static_cast<ValidationResultType>(3);
    EXPECT_EQ(messageOf([&] { andValidationResults(True, bad); }), "Invalid validation result type.");
    EXPECT_THROW(orValidationResults(True, bad), std::invalid_argument);
    // The first operand is not checked.
    EXPECT_EQ(andValidationResults(bad, True), bad);
}

TEST(RegexCache, CompilesEachPatternOnce) {
    // The cache is shared by the whole process and may already hold patterns from other tests, so
    // only the difference to this count is checked.
    const std::size_t before = cachedRegexCount();
    const ValueRegex& first = getCachedRegex("[0-9]{3}-cache-test");
    const ValueRegex& second = getCachedRegex("[0-9]{3}-cache-test");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(cachedRegexCount(), before + 1);
    // The pattern text is the key and case matters, so this is a second entry.
    const ValueRegex& upper = getCachedRegex("[0-9]{3}-CACHE-TEST");
    EXPECT_NE(&first, &upper);
    EXPECT_EQ(cachedRegexCount(), before + 2);
    // A pattern that fails to compile is not stored: the second attempt throws again and the count
    // stays the same.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(messageOf([] { getCachedRegex("(unclosed"); }), "Pattern (unclosed nicht valide");
    }
    EXPECT_EQ(cachedRegexCount(), before + 2);
    // References stay valid while the cache grows.
    for (int i = 0; i < 100; ++i) {
        getCachedRegex("grow" + std::to_string(i));
    }
    std::string value = "123-cache-test";
    // Uses the reference obtained before the hundred insertions, which must still refer to a
    // working pattern.
    ValueRegexMatcher m(first, value);
    EXPECT_TRUE(m.matches());
}

}  // namespace NUBO_TU
