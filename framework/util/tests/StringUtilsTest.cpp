/*
 * Checks the string helpers, mostly by running tables of inputs through one function or a family
 * of related ones. Texts are byte strings that usually hold UTF-8: trimming, splitting and code
 * point removal work on whole characters, while percent coding and scrambling work on bytes. Many
 * rows fix what happens at the edges, such as empty separators, missing matches and bytes that are
 * not valid UTF-8. The functions that change their argument are tested on copies or on variables
 * that are checked after each call.
 */
#include "util/StringUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace NUBO_TU {

using namespace nubo::util;

namespace {

const std::string BLANKS = " \t\r\n";
// The letter U+00E4 as its two UTF-8 bytes, used wherever a multi-byte character matters.
const std::string AE = "\xC3\xA4";

}  // namespace

TEST(StringUtilsTest, Trim) {
    struct Case {
        std::string text;
        std::string set;
        std::string trimmed;
        std::string left;
        std::string right;
    };
    const std::string emoji = "\xF0\x9F\x98\x80";
    // The set is a list of characters, not a prefix or suffix: any run of them is removed at an
    // end, and blanks inside the text stay. An empty set removes nothing. With the two-byte letter
    // as the set, both bytes have to go together.
    const std::vector<Case> cases = {
        {" \t \t", BLANKS, "", "", ""},
        {" a b \r\n", BLANKS, "a b", "a b \r\n", " a b"},
        {"   ", " ", "", "", ""},
        {"   x", " ", "x", "x", "   x"},
        {"abc", "", "abc", "abc", "abc"},
        {"", BLANKS, "", "", ""},
        {" " + AE + " ", BLANKS, AE, AE + " ", " " + AE},
        {AE + AE + "x" + AE, AE, "x", "x" + AE, AE + AE + "x"},
        // Bytes that start no valid sequence are never trimmed and never empty the text.
        {"\xE4 ", BLANKS, "\xE4", "\xE4 ", "\xE4"},
        {" M\xE4rz ", BLANKS, "M\xE4rz", "M\xE4rz ", " M\xE4rz"},
        {" " + emoji + " \n", BLANKS, emoji, emoji + " \n", " " + emoji},
        {"ab\xC3", BLANKS, "ab\xC3", "ab\xC3", "ab\xC3"},
        // A set that is not valid UTF-8 empties the text at the right end.
        {" ab ", " \xC3", "", "ab ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trim(c.text, c.set), c.trimmed) << c.text;
        EXPECT_EQ(trimLeft(c.text, c.set), c.left) << c.text;
        EXPECT_EQ(trimRight(c.text, c.set), c.right) << c.text;
        std::string t = c.text;
        trimInPlace(t, c.set);
        EXPECT_EQ(t, c.trimmed);
    }
}

TEST(StringUtilsTest, PrefixesAndSuffixes) {
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("ab", "abc"));
    EXPECT_FALSE(startsWith("abc", "b"));
    EXPECT_TRUE(endsWith("abc", ""));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_FALSE(endsWith("bc", "abc"));
    // The affix is added only when it is not there yet, so a second call changes nothing.
    EXPECT_EQ(ensurePrefix("abc", "/"), "/abc");
    EXPECT_EQ(ensurePrefix("/abc", "/"), "/abc");
    EXPECT_EQ(ensureSuffix("abc", "/"), "abc/");
    EXPECT_EQ(ensureSuffix("abc/", "/"), "abc/");
}

TEST(StringUtilsTest, SearchingAndCutting) {
    const std::string path = "C:\\x\\y.txt";
    EXPECT_TRUE(contains("abc", ""));
    EXPECT_TRUE(contains("abc", "bc"));
    EXPECT_FALSE(contains("abc", "cb"));
    EXPECT_EQ(textBefore("a=b=c", "="), "a");
    EXPECT_EQ(textBefore("abc", "="), "abc");
    // An empty separator is found at position 0, so nothing comes before it.
    EXPECT_EQ(textBefore("abc", ""), "");
    // The separator stays part of the result, unlike with textAfterLast.
    EXPECT_EQ(textFrom("a=b=c", "="), "=b=c");
    EXPECT_EQ(textFrom("abc", "="), "abc");
    EXPECT_EQ(textAfterLast(path, "\\"), "y.txt");
    EXPECT_EQ(textBeforeLast(path, "\\"), "C:\\x");
    // Without a match the whole text is returned, so callers cannot tell from the result alone
    // that the separator was missing.
    EXPECT_EQ(textBeforeLast("abc", "/"), "abc");
    EXPECT_EQ(textAfterLast("abc", "/"), "abc");
    EXPECT_EQ(textAfterLast("abc", ""), "abc");
    EXPECT_EQ(textAfterLast("", "/"), "");
    EXPECT_EQ(textAfterLast("a::b::c", "::"), "c");

    struct Split {
        std::string text, separator, before, after;
    };
    // Without a separator the whole text goes to the first part; with an empty one it goes to the
    // second, because the match is at position 0.
    const std::vector<Split> splits = {
        {"key=value=x", "=", "key", "value=x"},
        {"key", "=", "key", ""},
        {"key=value", "", "", "key=value"},
        {"a::b", "::", "a", "b"},
    };
    for (const Split& s : splits) {
        // The old contents make sure that both outputs are overwritten, even when a part is empty.
        std::string before = "old", after = "old";
        splitAtFirst(s.text, s.separator, before, after);
        EXPECT_EQ(before, s.before) << s.text;
        EXPECT_EQ(after, s.after) << s.text;
    }
    std::string same = "a=b";
    // The input is the same string as both outputs, so writing the first part must not destroy the
    // text from which the second is cut.
    splitAtFirst(same, "=", same, same);
    EXPECT_EQ(same, "b");  // aliasing arguments: after is written last
}

TEST(StringUtilsTest, TakeTokenBefore) {
    std::string t = "12:30";
    // Returns the token and removes it together with its separator from the variable.
    EXPECT_EQ(takeTokenBefore(t, ":"), "12");
    EXPECT_EQ(t, "30");
    t = "1230";
    // Without a separator the rest is taken whole and the variable becomes empty, so repeated
    // calls come to an end.
    EXPECT_EQ(takeTokenBefore(t, ":"), "1230");
    EXPECT_EQ(t, "");
    t = "a|b|c";
    EXPECT_EQ(takeTokenBefore(t, "|"), "a");
    EXPECT_EQ(takeTokenBefore(t, "|"), "b");
    EXPECT_EQ(takeTokenBefore(t, "|"), "c");
    EXPECT_EQ(t, "");
    t = "05.07.2023";
    // The separator may also be a single character instead of a string.
    EXPECT_EQ(takeTokenBefore(t, '.'), "05");
    EXPECT_EQ(t, "07.2023");
    t = "x" + AE + "y";
    EXPECT_EQ(takeTokenBefore(t, AE), "x");
    EXPECT_EQ(t, "y");
}

TEST(StringUtilsTest, LastOccurrenceEndsText) {
    struct Case {
        std::string text, part;
        bool expected;
    };
    // Matches are taken from left to right without overlap. In "aaa" the only match covers the
    // first two letters, so the text does not end with it; in "aaaa" the second match does. A text
    // that consists of the part alone does not count either.
    const std::vector<Case> cases = {
        {"aaa", "aa", false},
        {"xaa", "aa", true},
        {"aa", "aa", false},
        {"a", "aa", false},
        {"aaaa", "aa", true},
        {"abcab", "ab", true},
        {"abcabx", "ab", false},
        // The empty part occurs at the end of every non-empty text.
        {"abc", "", true},
        {"", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lastOccurrenceEndsText(c.text, c.part), c.expected) << c.text << " / " << c.part;
    }
}

TEST(StringUtilsTest, ReplaceAndRemove) {
    struct Replace {
        std::string text, search, replacement, expected;
    };
    // One pass from the left: "aaa" has its first two letters replaced and the last one kept,
    // which gives "ba". An empty search text changes nothing.
    const std::vector<Replace> replaces = {
        {"aaa", "aa", "b", "ba"}, {"a,b,c", ",", ".", "a.b.c"},
        {"abc", "", "x", "abc"},  {"abab", "ab", "abab", "abababab"},  // replacements are not searched again
        {"xyz", "q", "r", "xyz"}, {"1,5", ",", "", "15"},
    };
    for (const Replace& r : replaces) {
        EXPECT_EQ(replaceAll(r.text, r.search, r.replacement), r.expected) << r.text;
    }
    // Unlike replaceAll, removal repeats until no match is left: taking the inner "ab" out of
    // "aabb" joins the outer letters to a new "ab", which goes as well.
    EXPECT_EQ(removeAll("aabb", "ab"), "");
    EXPECT_EQ(removeAll("aaabbb", "ab"), "");
    EXPECT_EQ(removeAll("xaabby", "ab"), "xy");
    EXPECT_EQ(removeAll("abcabc", "b"), "acac");
    EXPECT_EQ(removeAll("abc", ""), "abc");
    EXPECT_EQ(removeAll("abcabcc", "abc"), "c");
    // The character is given as a code point, but both of its UTF-8 bytes must disappear.
    EXPECT_EQ(removeCodePoint("a" + AE + "b" + AE, 0xE4), "ab");
    EXPECT_EQ(removeCodePoint("1.000.000", '.'), "1000000");
}

TEST(StringUtilsTest, Split) {
    struct Case {
        std::string text, delimiters;
        std::vector<std::string> pieces;
    };
    // Each character of the delimiter text cuts on its own, and empty pieces are kept, so one
    // delimiter more means one piece more, and an empty text still gives one piece. A delimiter
    // text that is not valid UTF-8 cuts nowhere.
    const std::vector<Case> cases = {
        {"a||b", "|", {"a", "", "b"}},
        {"a|", "|", {"a", ""}},
        {"|a", "|", {"", "a"}},
        {"a.b.c", ".", {"a", "b", "c"}},
        {"", "|", {""}},
        {"a|b", "", {"a|b"}},
        {"a|b", "\xC3", {"a|b"}},
        {"a;b,c", ";,", {"a", "b", "c"}},
        {"x" + AE + "y", AE, {"x", "y"}},
        {"\xE4|\xE4", "|", {"\xE4", "\xE4"}},
        {"a\xFF"
         "b",
         "\xEF\xBF\xBF",
         {"a\xFF"
          "b"}},  // an undecodable byte never matches
    };
    for (const Case& c : cases) {
        EXPECT_EQ(split(c.text, c.delimiters), c.pieces) << c.text;
    }
}

TEST(StringUtilsTest, ListsAndJoins) {
    // An empty list gives a fixed placeholder, not an empty text.
    EXPECT_EQ(listAlternatives({}), "{ leer! }");
    EXPECT_EQ(listAlternatives({"a"}), "a");
    EXPECT_EQ(listAlternatives({"a", "b"}), "a oder b");
    EXPECT_EQ(listAlternatives({"a", "b", "c"}), "a, b oder c");
    EXPECT_EQ(listAlternatives({"a", "b", "c", "d"}), "a, b, c oder d");
    EXPECT_EQ(joinTerminated({}, ";"), "");
    // The separator follows every element, including the last, and the order of the list is kept.
    EXPECT_EQ(joinTerminated({"b", "a"}, ";"), "a;b;");
}

TEST(StringUtilsTest, CountingAndComparing) {
    EXPECT_EQ(countChar("/a/b/c", '/'), 3u);
    EXPECT_EQ(countChar("", '/'), 0u);
    // Bytes that are not digits are skipped: 1 + 2 + 3 + 4 = 10. The literal is in two pieces
    // because a hex escape takes in all hex digits that follow, so the 4 would become part of it.
    EXPECT_EQ(digitSum("12a3\xFF"
                       "4"),
              10u);
    EXPECT_EQ(digitSum(""), 0u);
    // The first text starts with the capital form of the letter in AE, so case folding has to
    // reach beyond ASCII.
    EXPECT_EQ(compareIgnoreCase("\xC3\x84"
                                "BC",
                                AE + "bc"),
              0);
    EXPECT_LT(compareIgnoreCase("abc", "ABD"), 0);
    EXPECT_GT(compareIgnoreCase("b", "A"), 0);
    // When one text is the beginning of the other, the shorter one comes first.
    EXPECT_LT(compareIgnoreCase("ab", "ABC"), 0);
    EXPECT_GT(compareIgnoreCase("ABC", "ab"), 0);
    // The first byte is 0xC3, or 195, against 122 for "z". As a signed char it would be negative
    // and sort first.
    EXPECT_GT(compareIgnoreCase(AE, "z"), 0);  // bytes compare unsigned
    EXPECT_EQ(compareIgnoreCase("UTF-8", "utf-8"), 0);

    struct Word {
        std::string text;
        bool expected;
    };
    // The whole text must match, in any case; blanks are not trimmed and numbers are not
    // evaluated, so " ja" and "01" are false.
    const std::vector<Word> words = {
        {"JA", true}, {"1", true},     {"true", true}, {"Yes", true},  {"OK", true},  {"ja", true},
        {"2", false}, {"nein", false}, {"", false},    {" ja", false}, {"01", false}, {"\xE4", false},
    };
    for (const Word& w : words) {
        EXPECT_EQ(isTrueWord(w.text), w.expected) << w.text;
    }
}

TEST(StringUtilsTest, CharacterClasses) {
    EXPECT_TRUE(isAsciiDigit('0'));
    EXPECT_TRUE(isAsciiDigit('9'));
    EXPECT_FALSE(isAsciiDigit('a'));
    // A decimal digit in Unicode, but not in ASCII.
    EXPECT_FALSE(isAsciiDigit(0x0660));
    EXPECT_TRUE(isAsciiLetter('A'));
    EXPECT_TRUE(isAsciiLetter('z'));
    // "@" and "[" are the direct neighbours of A and Z, so they catch a range that is one too
    // wide.
    EXPECT_FALSE(isAsciiLetter('@'));
    EXPECT_FALSE(isAsciiLetter('['));
    EXPECT_FALSE(isAsciiLetter(0xE4));
    EXPECT_TRUE(isAsciiAlnum('5'));
    EXPECT_TRUE(isAsciiAlnum('q'));
    EXPECT_FALSE(isAsciiAlnum('-'));
}

TEST(StringUtilsTest, PercentEncoding) {
    EXPECT_EQ(percentEncode("a b"), "a%20b");
    EXPECT_EQ(percentEncode(AE), "%C3%A4");
    // The percent sign must be encoded as well, or decoding could not restore the text.
    EXPECT_EQ(percentEncode("$&+,/:;=?@ #%"), "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%23%25");
    // 0x7F is left as it is, although the control characters below the blank are encoded.
    EXPECT_EQ(percentEncode("A-z_~.\x7F"), "A-z_~.\x7F");
    EXPECT_EQ(percentEncode(std::string("\n\x1F", 2)), "%0A%1F");

    EXPECT_EQ(percentDecode("%41%42"), "AB");
    // Up to two characters after the percent sign are read as a hexadecimal number in the manner
    // of stoi, so one digit at the end is enough.
    EXPECT_EQ(percentDecode("%4"), "\x04");
    // A plus sign is not turned into a blank.
    EXPECT_EQ(percentDecode("a+b"), "a+b");
    EXPECT_EQ(percentDecode("%C3%A4"), AE);
    // Both characters are consumed even if only the first is a digit: the G disappears and the 1
    // stays.
    EXPECT_EQ(percentDecode("%4G1"),
              "\x04"
              "1");  // reading stops at the first non-digit
    EXPECT_EQ(percentDecode("% 5x"),
              "\x05"
              "x");                           // a leading blank is skipped
    EXPECT_EQ(percentDecode("%-1"), "\xFF");  // low byte of -1
    EXPECT_EQ(percentDecode(percentEncode("x/y z?" + AE)), "x/y z?" + AE);
    // No digit can be read in these, which is an error rather than text to copy.
    for (const char* bad : {"%G1", "%", "a%", "%-", "%+G"}) {
        try {
            percentDecode(bad);
            // Reached only if nothing was thrown; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            // The standard leaves the message of a failed std::stoi to the library, so this fixes
            // one exact wording.
            EXPECT_STREQ(e.what(), "invalid stoi argument");
        }
    }
}

TEST(StringUtilsTest, FormatString) {
    EXPECT_EQ(formatString(20, "%d-%s", 42, "x"), "42-x");
    // The limit counts visible characters without the terminating zero, so four digits fit into 4.
    EXPECT_EQ(formatString(4, "%d", 1234), "1234");
    EXPECT_EQ(formatString(3, "%d", 12345), "123");  // cut to the limit
    EXPECT_EQ(formatString(0, "%d", 1), "");
    EXPECT_EQ(formatString(10, "%s", ""), "");
    const char* noFormat = nullptr;
    EXPECT_EQ(formatString(10, noFormat), "");
}

TEST(StringUtilsTest, ByteOrderMark) {
    struct Case {
        std::string text;
        bool expected;
    };
    // A mark must be complete to count. After "+/v" the fourth character has to be 8, 9, + or /.
    // The text that begins with zero bytes is false because the function gets a C string, which
    // ends at the first zero and looks empty.
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBF<?xml", true},
        {"\xFE\xFF", true},
        {"\xFF\xFE<", true},
        {"\xF7\x64\x4C", true},
        {"+/v8", true},
        {"+/v9", true},
        {"+/v+", true},
        {"+/v/", true},
        {"+/v-", false},
        {"\xDD\x73\x66\x73", true},
        {"\xDD\x73\x66", false},
        {"\xEF\xBB", false},
        {std::string("\x00\x00\xFE\xFF", 4), false},
        {"<?xml", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startsWithByteOrderMark(c.text.c_str()), c.expected) << c.text;
    }
    EXPECT_FALSE(startsWithByteOrderMark(nullptr));
}

TEST(StringUtilsTest, Scrambling) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    // Covers every byte value, zero bytes and a text longer than 256 bytes, since the result must
    // be restored exactly whatever the bytes are.
    const std::vector<std::string> texts = {
        "",
        "a",
        "ab",
        "abc",
        "Passwort123!",
        AE + "\xE2\x82\xAC",
        all,
        std::string(300, 'x'),
        std::string("\0\0\0", 3),
    };
    for (const std::string& t : texts) {
        const std::string s = scrambleText(t);
        EXPECT_EQ(s.size(), 2 * t.size());
        EXPECT_EQ(unscrambleText(s), t);
        // An empty text is found in any string, and one or two bytes could turn up in the result
        // by chance.
        if (t.size() > 2) {
            EXPECT_EQ(s.find(t), std::string::npos);
        }
    }
    // The same letters in another order must give another result.
    EXPECT_NE(scrambleText("ab"), scrambleText("ba"));
    // Each byte becomes two, so an odd length cannot be a scrambled text and gives an empty
    // result.
    EXPECT_EQ(unscrambleText("abc"), "");
    EXPECT_EQ(unscrambleText(""), "");
}

}  // namespace NUBO_TU
