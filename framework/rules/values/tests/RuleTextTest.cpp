/*
 * Pins down the text helpers of the rules library by comparing literal inputs with exact results.
 * The tests share no state, so they can run in any order. Many cases sit on edges where helpers
 * that look alike differ: empty text, text made up only of removed characters, bytes outside ASCII
 * and numbers beyond the int range.
 */
#include <gtest/gtest.h>

#include "rules/values/RuleText.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

TEST(RuleText, Split) {
    struct Case {
        std::string text;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a;b;", {"a", "b", ""}}, {";a", {"", "a"}}, {"", {""}},
        {";;", {"", "", ""}},     {"a", {"a"}},      {"a;;b", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        // The overload with an output list appends, so "keep" has to stay in front of the new
        // parts. A text with n separators gives n + 1 parts: "a;b;" has two and yields "a", "b"
        // and a final empty part.
        std::vector<std::string> out{"keep"};
        split(c.text, ';', out);
        std::vector<std::string> expected{"keep"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(out, expected) << c.text;
        EXPECT_EQ(split(c.text, ';'), c.expected) << c.text;
    }
}

TEST(RuleText, JoinAndTrim) {
    EXPECT_EQ(join({"a"}, ", "), "a");
    EXPECT_EQ(join({}, ", "), "");
    EXPECT_EQ(join({"a", "b", "c"}, '.'), "a.b.c");
    EXPECT_EQ(join({"a", "", "c"}, "--"), "a----c");

    // When the whole text consists of removable characters, trimRight returns it unchanged,
    // whereas trimLeft and trim return an empty text.
    EXPECT_EQ(trimRight("000", "0"), "000");
    EXPECT_EQ(trimLeft("000", "0"), "");
    EXPECT_EQ(trim("000", "0"), "");
    EXPECT_EQ(trimRight("", "0"), "");
    EXPECT_EQ(trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(trim("\v\fx\f"), "x");
    EXPECT_EQ(trimLeft("0012300", "0"), "12300");
    EXPECT_EQ(trimRight("0012300", "0"), "00123");
}

TEST(RuleText, ReplaceAndAffixes) {
    // The search runs from left to right without overlaps: the first "aa" becomes "b" and the
    // single "a" left over stays.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("x'T'y", "'T'", "T"), "xTy");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceChar("1.234,5", ',', '.'), "1.234.5");
    EXPECT_EQ(replaceChars("dd.MM-yy", {'.', '-'}, "(.)"), "dd(.)MM(.)yy");

    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("a", "ab"));
    EXPECT_FALSE(endsWith("c", "abc"));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_TRUE(endsWith("abc", ""));
    EXPECT_TRUE(startsWithBlank("\tx"));
    EXPECT_FALSE(startsWithBlank(""));
    EXPECT_FALSE(startsWithBlank("x "));
    EXPECT_TRUE(endsWithBlank("x "));
    EXPECT_FALSE(endsWithBlank("x"));
}

TEST(RuleText, Tests) {
    EXPECT_TRUE(isNullOrEmpty(""));
    EXPECT_TRUE(isNullOrEmpty("null"));
    EXPECT_FALSE(isNullOrEmpty("NULL"));
    EXPECT_TRUE(isBlankText(" \t "));
    // A line feed does not count as blank here, although trim removes it by default.
    EXPECT_FALSE(isBlankText("\t \n"));
    EXPECT_TRUE(isBlankText(""));
    EXPECT_FALSE(isBlankText(" x "));
    EXPECT_EQ(stripFirstAndLast("$abc$"), "abc");
    EXPECT_EQ(stripFirstAndLast("a"), "");
    EXPECT_EQ(stripFirstAndLast("ab"), "");
}

TEST(RuleText, ParseIntAndCase) {
    struct Case {
        std::string text;
        int expected;
    };
    // Parsing skips a leading blank, accepts a sign and stops at the first other character. No
    // digits give 0, and values outside the int range end at its limits instead of wrapping.
    const std::vector<Case> cases = {{"12ab", 12},
                                     {"x", 0},
                                     {" 7", 7},
                                     {"-42", -42},
                                     {"+3", 3},
                                     {"", 0},
                                     {"99999999999", 2147483647},
                                     {"-99999999999", -2147483647 - 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(parseInt(c.text), c.expected) << c.text;
    }
    // Only ASCII letters change; the two UTF-8 bytes of the umlaut pass through.
    EXPECT_EQ(toLowerText("AbC-\xC3\x84"), "abc-\xC3\x84");
    EXPECT_EQ(lowerFirst("ABC"), "aBC");
    EXPECT_EQ(lowerFirst(""), "");
}

TEST(RuleText, EscapeControlCharacters) {
    EXPECT_EQ(escapeControlCharacters(std::string("\t\\\x01\"", 4), '"'), "\\t\\\\\\u0001\\\"");
    EXPECT_EQ(escapeControlCharacters("\a\b\n\v\f\r\x1B\x7F", '"'), "\\a\\b\\n\\v\\f\\r\\u001B\\u007F");
    // The literal is split because "e" is a hex digit and would otherwise be read as part of the
    // \x9F escape.
    EXPECT_EQ(escapeControlCharacters("Stra\xC3\x9F"
                                      "e",
                                      '"'),
              "Stra\xC3\x9F"
              "e");
    // Only the quote character given as second argument is escaped.
    EXPECT_EQ(escapeControlCharacters("it's \"x\"", '\''), "it\\'s \"x\"");
    EXPECT_EQ(escapeControlCharacters(std::string(1, '\0'), '"'), "\\u0000");
}

}  // namespace NUBO_TU
