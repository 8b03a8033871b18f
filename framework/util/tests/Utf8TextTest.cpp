/*
 * Pins down a set of UTF-8 helpers that work on plain std::string, including text that is cut
 * short or not UTF-8 at all. Offsets handed in and out are byte offsets, while lengths, limits and
 * pad widths count characters. The decoder underlies the expectations: it yields 16-bit values,
 * with 0xFFFF for a byte it cannot decode. The cutting, searching and padding tests show how such
 * a byte travels through each helper. The last test drops the fixed tables and checks relations
 * between the helpers on random byte strings.
 */
#include "util/Utf8Text.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace NUBO_TU {

using namespace nubo::util;

namespace {

constexpr std::size_t NPOS = std::string::npos;

// Two bytes here and three in EURO, so a result counted in bytes cannot pass for one counted in
// characters.
const std::string AE = "\xC3\xA4";  // ä
const std::string EURO = "\xE2\x82\xAC";

}  // namespace

TEST(Utf8TextTest, DecodeUtf8At) {
    struct Case {
        std::string text;
        std::vector<std::uint16_t> values;
        // The offset expected in pos after the k-th call, matching values[k].
        std::vector<std::size_t> positions;
    };
    // A sequence that cannot be decoded costs one byte: C3 41 gives 0xFFFF, moves to 1, and 41 is
    // then read on its own. A four-byte sequence does not fit the 16-bit result, so it gives
    // 0xFFFF four times. EF BF BF also gives 0xFFFF but moves by 3, so the value alone does not
    // tell an error from a real U+FFFF. Literals are split where the next letter is a hex digit,
    // which the \x escape would otherwise swallow.
    const std::vector<Case> cases = {
        {"\xC3\xA4", {0xE4}, {2}},
        {"\xC3\x41", {0xFFFF, 0x41}, {1, 2}},
        {"\xF0\x9F\x98\x80", {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}, {1, 2, 3, 4}},
        {EURO, {0x20AC}, {3}},
        {"\xE2\x82", {0xFFFF, 0xFFFF}, {1, 2}},
        {"\x80"
         "a",
         {0xFFFF, 'a'},
         {1, 2}},
        {"\xC0\x80", {0x0000}, {2}},      // overlong form is not rejected
        {"\xED\xA0\x80", {0xD800}, {3}},  // nor a surrogate
        {"\xEF\xBF\xBF", {0xFFFF}, {3}},
        {"\xFF", {0xFFFF}, {1}},
    };
    for (const Case& c : cases) {
        // Carried from call to call, since decodeUtf8At advances it itself.
        std::size_t pos = 0;
        for (std::size_t k = 0; k < c.values.size(); ++k) {
            EXPECT_EQ(decodeUtf8At(pos, c.text), c.values[k]) << k;
            EXPECT_EQ(pos, c.positions[k]) << k;
        }
        // At the end of the text one more call returns 0xFFFF too, and NPOS in pos is what marks
        // the end.
        EXPECT_EQ(decodeUtf8At(pos, c.text), 0xFFFF);
        EXPECT_EQ(pos, NPOS);
    }
    // A start past the end is treated like the end itself.
    std::size_t beyond = 10;
    EXPECT_EQ(decodeUtf8At(beyond, "abc"), 0xFFFF);
    EXPECT_EQ(beyond, NPOS);
}

TEST(Utf8TextTest, WriteUtf8) {
    // The pairs 0x7F/0x80 and 0x7FF/0x800 sit on both sides of the steps from one to two and from
    // two to three bytes. Zero must come out as one NUL byte, which needs std::string(1, '\0')
    // because a literal would be read as empty.
    const std::vector<std::pair<std::uint16_t, std::string>> cases = {
        {0x41, "A"},    {0x7F, "\x7F"},           {0x80, "\xC2\x80"},
        {0xE4, AE},     {0x7FF, "\xDF\xBF"},      {0x800, "\xE0\xA0\x80"},
        {0x20AC, EURO}, {0xFFFF, "\xEF\xBF\xBF"}, {0, std::string(1, '\0')},
    };
    for (const auto& [c, bytes] : cases) {
        std::ostringstream out;
        writeUtf8(out, c);
        EXPECT_EQ(out.str(), bytes) << c;
    }
}

TEST(Utf8TextTest, NextAndPreviousCharacter) {
    const std::string text = "a" + AE + EURO + "\xFF";  // offsets 0, 1, 3, 6
    EXPECT_EQ(nextCharPos(0, text), 1u);
    EXPECT_EQ(nextCharPos(1, text), 3u);
    EXPECT_EQ(nextCharPos(3, text), 6u);
    EXPECT_EQ(nextCharPos(6, text), 7u);
    EXPECT_EQ(nextCharPos(7, text), NPOS);
    // The step is taken from the lead byte alone: E2 announces three bytes, so the result 3 lies
    // past the one-byte text. Callers have to compare it with the size before indexing.
    EXPECT_EQ(nextCharPos(0, std::string("\xE2")), 3u);  // following bytes are not examined

    // NPOS as the position means starting from the end of the text.
    EXPECT_EQ(prevCharStart(NPOS, text), 6u);
    EXPECT_EQ(prevCharStart(6, text), 3u);
    EXPECT_EQ(prevCharStart(3, text), 1u);
    EXPECT_EQ(prevCharStart(1, text), 0u);
    EXPECT_EQ(prevCharStart(0, text), NPOS);
    EXPECT_EQ(prevCharStart(NPOS, ""), NPOS);
    EXPECT_EQ(prevCharStart(1, std::string("\xC3")), 0u);
    // A continuation byte with no lead byte before it counts as a character of its own and is not
    // joined to the x.
    EXPECT_EQ(prevCharStart(2, std::string("x\x80")), 1u);
}

TEST(Utf8TextTest, IsWellFormedUtf8) {
    struct Case {
        std::string text;
        bool wellFormed;
        // For well-formed text this is the offset of the last byte, not of the last character: 2
        // for the three-byte euro sign. For malformed text it is the byte where the check gave up,
        // such as the b at 2 in a, C3, b, or the last byte when the text ends too early.
        std::size_t position;
    };
    const std::vector<Case> cases = {
        {"\xE2\x82\xAC", true, 2},
        {"\xE2\x82", false, 1},
        {"\x80\x41", false, 0},
        {"", true, NPOS},
        {"abc", true, 2},
        {"a\xC3"
         "b",
         false, 2},
        {"a\xF0\x9F\x98\x80", false, 1},
        {"ab\xC3", false, 2},
    };
    for (const Case& c : cases) {
        // A value that no case expects, so a position left unwritten is noticed, also for the
        // empty text, where NPOS is due.
        std::size_t pos = 12345;
        EXPECT_EQ(isWellFormedUtf8(c.text, pos), c.wellFormed) << c.text;
        EXPECT_EQ(pos, c.position) << c.text;
        EXPECT_EQ(isWellFormedUtf8(c.text), c.wellFormed) << c.text;
    }
}

// As soon as one character decodes to 0xFFFF, the count falls back to the byte length of the whole
// text: two umlauts and FF give 2 + 2 + 1 = 5.
TEST(Utf8TextTest, CharCount) {
    EXPECT_EQ(utf8CharCount("a" + AE + "b"), 3u);
    EXPECT_EQ(utf8CharCount("M\xE4rz"), 4u);         // Latin-1: byte length
    EXPECT_EQ(utf8CharCount(AE + AE + "\xFF"), 5u);  // byte length, not 3
    EXPECT_EQ(utf8CharCount("x\xEF\xBF\xBF"), 4u);   // U+FFFF as well
    EXPECT_EQ(utf8CharCount(""), 0u);
    EXPECT_EQ(utf8CharCount(EURO), 1u);
}

TEST(Utf8TextTest, LeftRightAndDrop) {
    // Three characters in four bytes, so cutting by bytes would split or miscount the umlaut.
    const std::string aebc = AE + "bc";
    EXPECT_EQ(utf8Left(aebc, 2), AE + "b");
    EXPECT_EQ(utf8Left(aebc, 0), "");
    EXPECT_EQ(utf8Left(aebc, 9), aebc);
    EXPECT_EQ(utf8Right(aebc, 2), "bc");
    EXPECT_EQ(utf8Right(aebc, 5), aebc);
    EXPECT_EQ(utf8DropRight(aebc, 1), AE + "b");
    EXPECT_EQ(utf8DropRight(aebc, 3), "");
    EXPECT_EQ(utf8SubstringFrom(aebc, 1), "bc");
    EXPECT_EQ(utf8SubstringFrom(aebc, 3), "");
    EXPECT_EQ(utf8SubstringFrom(aebc, 7), "");
    // utf8Left re-encodes even when nothing is cut: FF comes back as EF BF BF, the encoding of
    // 0xFFFF.
    EXPECT_EQ(utf8Left(std::string("\x41\xFF\x42"), 3), "\x41\xEF\xBF\xBF\x42");
    // Kept unchanged when nothing is cut, re-encoded otherwise.
    EXPECT_EQ(utf8Right(std::string("\xFF"
                                    "ab"),
                        3),
              "\xFF"
              "ab");
    EXPECT_EQ(utf8Right(std::string("\xFF"
                                    "ab"),
                        2),
              "ab");
    // Here the a is cut off, so the rest is re-encoded and two characters take four bytes.
    EXPECT_EQ(utf8Right(std::string("a\xFF"
                                    "b"),
                        2),
              "\xEF\xBF\xBF"
              "b");
}

// Both functions return the cut piece and leave the remainder in t, so t has to be set again
// between the checks.
TEST(Utf8TextTest, TakeLeftAndRight) {
    std::string t = "1230";
    EXPECT_EQ(takeRight(t, 2), "30");
    EXPECT_EQ(t, "12");
    t = "1230";
    EXPECT_EQ(takeLeft(t, 2), "12");
    EXPECT_EQ(t, "30");
    // Equal halves: the rest stays.
    t = "1212";
    EXPECT_EQ(takeLeft(t, 2), "12");
    EXPECT_EQ(t, "12");
    t = "1212";
    EXPECT_EQ(takeRight(t, 2), "12");
    EXPECT_EQ(t, "12");
    t = AE + "x";
    EXPECT_EQ(takeLeft(t, 1), AE);
    EXPECT_EQ(t, "x");
}

TEST(Utf8TextTest, FindInLeft) {
    EXPECT_EQ(findInLeft("abcabc", "", 0), 0u);
    EXPECT_EQ(findInLeft("", "a", 3), NPOS);
    EXPECT_EQ(findInLeft("abc", "a", 0), NPOS);
    // The match covers bytes 2 and 3, so it fits a limit of 4 but not the limit of 3 on the next
    // line.
    EXPECT_EQ(findInLeft("abcabc", "ca", 4), 2u);
    EXPECT_EQ(findInLeft("abcabc", "ca", 3), NPOS);
    // The limit counts characters and the result counts bytes: two characters take in the b, which
    // starts at byte 2.
    EXPECT_EQ(findInLeft(AE + "b", "b", 2), 2u);
}

TEST(Utf8TextTest, FindOfSets) {
    struct Case {
        const char* name;
        // The four searches share this signature, so one table can drive them all.
        std::size_t (*fn)(const std::string&, const std::string&, std::size_t);
        std::string text;
        std::string set;
        // For the backward searches this is the lower bound: with start 4 the semicolon at 3 in
        // a;b;c is out of reach.
        std::size_t start;
        std::size_t expected;
    };
    // An empty set is a special case: findFirstNotOf and findLastOf give 0, the former even with
    // start 1, and findLastNotOf gives the start of the last character. A set that cannot be
    // decoded gives NPOS. In a, FF and two blanks, findLastNotOf gives NPOS although the a is not
    // in the set.
    const std::vector<Case> cases = {
        {"firstOf", findFirstOf, "a;b,c", ",;", 0, 1},
        {"firstOf", findFirstOf, "a;b,c", ",;", 2, 3},
        {"firstOf", findFirstOf, "\xFF;", ";", 0, 1},
        {"firstOf", findFirstOf, "\xFF", "\xEF\xBF\xBF", 0, NPOS},  // undecodable byte never matches
        {"firstOf", findFirstOf, "abc", "", 0, NPOS},
        {"firstOf", findFirstOf, "abc", "\xC3", 0, NPOS},
        {"firstOf", findFirstOf, "abc", "x", 0, NPOS},
        {"firstOf", findFirstOf, "x" + AE + EURO, EURO, 0, 3},
        {"firstNotOf", findFirstNotOf, "  a ", " ", 0, 2},
        {"firstNotOf", findFirstNotOf, "   ", " ", 0, NPOS},
        {"firstNotOf", findFirstNotOf, "abc", "", 1, 0},
        {"firstNotOf", findFirstNotOf, "abc", "a", 3, NPOS},
        {"firstNotOf", findFirstNotOf, "abc", "\xFF", 0, NPOS},
        {"firstNotOf", findFirstNotOf, AE + AE + "x", AE, 0, 4},
        {"lastOf", findLastOf, ";ab", ";", 0, 0},
        {"lastOf", findLastOf, "abc", ";", 0, NPOS},
        {"lastOf", findLastOf, "a;b;c", ";", 0, 3},
        {"lastOf", findLastOf, "a;b;c", ";", 4, NPOS},
        {"lastOf", findLastOf, "abc", "", 0, 0},
        {"lastOf", findLastOf, "abc", "\xFF", 0, NPOS},
        {"lastNotOf", findLastNotOf, "abc   ", " ", 0, 2},
        {"lastNotOf", findLastNotOf, "   ", " ", 0, NPOS},
        {"lastNotOf", findLastNotOf, "a\xFF  ", " ", 0, NPOS},
        {"lastNotOf", findLastNotOf, "ab" + AE, "", 0, 2},
        {"lastNotOf", findLastNotOf, "", "", 0, NPOS},
        {"lastNotOf", findLastNotOf, "abc", "\xE2\x82", 0, NPOS},
        {"lastNotOf", findLastNotOf, "x" + EURO + " ", " ", 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.fn(c.text, c.set, c.start), c.expected)
            << c.name << " '" << c.text << "' '" << c.set << "'";
    }
}

TEST(Utf8TextTest, RemoveAllOf) {
    EXPECT_EQ(removeAllOf("a-b.c-", "-."), "abc");
    // Whole characters are removed, so both bytes of the umlaut go.
    EXPECT_EQ(removeAllOf("a" + AE + "b" + AE, AE), "ab");
    EXPECT_EQ(removeAllOf("abc", ""), "abc");
    EXPECT_EQ(removeAllOf("", "a"), "");
    std::string t = "1 2 3";
    removeAllOfInPlace(t, " ");
    EXPECT_EQ(t, "123");
}

TEST(Utf8TextTest, TakeTailAfterLastOf) {
    std::string t = "C:/x/y.txt";
    EXPECT_EQ(takeTailAfterLastOf(t, "/\\"), "y.txt");
    // The separator is dropped with the tail and ends up in neither string. Without a separator
    // the whole text is taken and t becomes empty.
    EXPECT_EQ(t, "C:/x");
    t = "plain";
    EXPECT_EQ(takeTailAfterLastOf(t, "/"), "plain");
    EXPECT_EQ(t, "");
    t = "a" + EURO + "b";
    EXPECT_EQ(takeTailAfterLastOf(t, EURO), "b");
    EXPECT_EQ(t, "a");
}

TEST(Utf8TextTest, Padding) {
    EXPECT_EQ(padLeft("7", 3, '0'), "007");
    // The width counts characters: the umlaut and b already take three bytes but still get one
    // fill character.
    EXPECT_EQ(padLeft(AE + "b", 3, '*'), "*" + AE + "b");
    EXPECT_EQ(padLeft("abcd", 3, '0'), "abcd");
    EXPECT_EQ(padRight("7", 3, '0'), "700");
    EXPECT_EQ(padRight("ab", 3, 0x20AC), "ab" + EURO);
    EXPECT_EQ(padLeft("", 2, 0xE4), AE + AE);
}

TEST(Utf8TextTest, Filters) {
    EXPECT_EQ(keepLettersDigitsAndUmlauts("Stra\xC3\x9F"
                                          "e 12-a!"),
              "Stra\xC3\x9F"
              "e12a");
    // The six umlauts stay, while the last accented letter, C3 A9, and the stray FF are dropped.
    EXPECT_EQ(keepLettersDigitsAndUmlauts("\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA9\xFF"),
              "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC");
    // E4 announces a longer sequence, but the 4 behind it still has to be found as a digit.
    EXPECT_EQ(keepDigits("DE 12/3\xE4"
                         "4"),
              "1234");
    EXPECT_EQ(keepAsciiLettersAndDigits("Ab-9_" + AE), "Ab9");
}

TEST(Utf8TextTest, ArbitraryBytesKeepInvariants) {
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(20260101);
    // The length 14 takes in the closing zero byte after the 13 written ones, so NUL turns up in
    // the texts as well.
    const std::string alphabet = std::string("a ;\x80\xBF\xC3\xA4\xE2\x82\xAC\xEF\xF0\xFF", 14);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const std::size_t length = random() % 12;
        for (std::size_t k = 0; k < length; ++k) {
            text.push_back(alphabet[random() % alphabet.size()]);
        }
        // The re-encoded form of the text, with undecodable bytes already replaced; cut pieces can
        // only be compared with this form.
        const std::string whole = utf8Left(text, NPOS);
        for (std::size_t n = 0; n <= length + 1; ++n) {
            EXPECT_EQ(utf8Left(text, n) + utf8SubstringFrom(text, n), whole);
            // Right is taken from whole because utf8Right returns uncut text unchanged, raw bytes
            // included, which would not equal the re-encoded form.
            EXPECT_EQ(utf8DropRight(text, n) + utf8Right(whole, n), whole);
        }
        std::size_t well = 0;
        if (isWellFormedUtf8(text, well)) {
            EXPECT_EQ(whole, text);
        }
        for (std::size_t i = 0; i <= length; ++i) {
            const std::size_t prev = prevCharStart(i, text);
            EXPECT_TRUE(prev == NPOS || prev < i);
            const std::size_t next = nextCharPos(i, text);
            // A lead byte moves the position by up to 3, so next may lie beyond the length.
            EXPECT_TRUE(next == NPOS || (next > i && next <= i + 3));
        }
        for (const std::string set : {" ", ";\xE2\x82\xAC", "a\xC3\xA4"}) {
            const std::size_t first = findFirstOf(text, set);
            const std::size_t last = findLastOf(text, set);
            EXPECT_TRUE(first == NPOS || first < length);
            // NPOS is the largest size_t, so this also fails if the backward search finds
            // something where the forward search finds nothing.
            EXPECT_TRUE(last == NPOS || (last < length && last >= first));
            EXPECT_TRUE(findLastNotOf(text, set) == NPOS || findLastNotOf(text, set) < length);
            // Writing an undecodable byte back as the three bytes of U+FFFF could break this
            // bound.
            EXPECT_LE(removeAllOf(text, set).size(), length);
        }
    }
}

}  // namespace NUBO_TU
