/*
 * Covers text handling by code point and the check for permitted characters. The first test feeds
 * well-formed and malformed UTF-8 to the length, substring and decoding functions. The other two
 * run LegalCharTester with code point ranges, without rules, and with multi-character sequences
 * kept in a trie.
 */
#include <gtest/gtest.h>

#include "rules/meta/LegalCharTester.h"
#include "rules/runtime/Utf8CodePoints.h"

#include "testsupport/MetaTestForm.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

TEST(Utf8CodePoints, LengthsAndSubstrings) {
    struct Case {
        std::string text;
        std::size_t length;
    };
    // Literals are split because a hex escape swallows following hex digits: \xA4 directly before
    // a would be read as one escape. A malformed text counts in bytes as a whole, so the encoded
    // surrogate gives 3, while the well-formed three-byte euro sign gives 1.
    const std::vector<Case> cases = {
        {"", 0},
        {"\xC3\xA4"
         "a",
         2},
        {"a\x80"
         "b",
         3},  // lone continuation byte: byte length
        {"\xC3"
         "a",
         2},                  // second byte no continuation
        {"\xC0\x80", 2},      // overlong
        {"\xED\xA0\x80", 3},  // encoded surrogate
        {"\xF0\x9F\x98\x80"
         "x",
         2},                      // emoji
        {"\xF4\x90\x80\x80", 4},  // above U+10FFFF
        {"\xE2\x82\xAC", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8Length(c.text), c.length) << c.text;
    }
    // Start and count are code points: skipping one and taking one returns both bytes of the
    // second character.
    EXPECT_EQ(utf8Substring("a\xC3\xA4"
                            "b",
                            1, 1),
              "\xC3\xA4");
    EXPECT_EQ(utf8Substring("a\xC3\xA4"
                            "b",
                            1, 0),
              "");
    // The largest size_t means "up to the end"; adding it to the start would wrap, as 1 plus the
    // maximum is 0.
    EXPECT_EQ(utf8Substring("a\xC3\xA4"
                            "b",
                            1, static_cast<std::size_t>(-1)),
              "\xC3\xA4"
              "b");
    // Malformed text is not sliced by bytes: byte 2 is b, yet the result is the replacement
    // character U+FFFD.
    EXPECT_EQ(utf8Substring("\x80"
                            "abc",
                            2, 1),
              "\xEF\xBF\xBD");
    EXPECT_EQ(utf8Substring("", 0, 3), "");
    // Both failures return false, but the position tells them apart: a start beyond the text sets
    // UTF8_END, a truncated sequence leaves the position unchanged.
    std::size_t p = 5;
    int32_t c = 0;
    EXPECT_FALSE(decodeUtf8At("abc", p, c));
    EXPECT_EQ(p, UTF8_END);
    p = 0;
    EXPECT_FALSE(decodeUtf8At("\xE2\x82", p, c));
    EXPECT_EQ(p, 0u);
}

TEST(LegalCharTester, GeneratedRanges) {
    const LegalCharTrieNode none;
    const LegalCharTester tester(std::begin(metatest::LEGAL_CHARS), std::end(metatest::LEGAL_CHARS), none,
                                 false);
    // With ranges given, the last argument changes none of the results below; it makes a
    // difference in the next test, which has no rules.
    const LegalCharTester deactivated(std::begin(metatest::LEGAL_CHARS), std::end(metatest::LEGAL_CHARS),
                                      none, true);
    struct Case {
        std::string text;
        bool legal;
    };
    // These values sit at the edges of the ranges: 163 is legal and 164 is not, 255 is legal and
    // 256 is not.
    std::string s161, s163, s164, s255, s256, s8364, s257;
    appendUtf8(s161, 161);
    appendUtf8(s163, 163);
    appendUtf8(s164, 164);
    appendUtf8(s255, 255);
    appendUtf8(s256, 256);
    appendUtf8(s257, 0x101);
    appendUtf8(s8364, 8364);
    const std::vector<Case> cases = {
        {"Grundstück", true},
        {"Hauptstraße 12a", true},
        {"a\tb", false},
        {s257, false},
        {"\xF0\x9F\x98\x80", false},
        {s161, true},
        {s163, true},
        {s164, false},
        {s255, true},
        {s256, false},
        {s8364, true},
        {"", true},
        {"\n\r", true},
        {"\xC3", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tester.isLegal(c.text), c.legal) << c.text;
        EXPECT_EQ(deactivated.isLegal(c.text), c.legal) << c.text;
    }
}

TEST(LegalCharTester, WithoutRulesAndWithSequences) {
    const LegalCharTrieNode none;
    // Null for both ends means no ranges. Without rules the euro sign passes but U+1F600 does not;
    // with the flag set, even the broken byte \xC3 passes.
    const LegalCharTester open(nullptr, nullptr, none, false);
    const LegalCharTester off(nullptr, nullptr, none, true);
    EXPECT_TRUE(open.hasNoRules());
    EXPECT_TRUE(open.isLegal("a\tb\xE2\x82\xAC"));
    EXPECT_FALSE(open.isLegal("\xF0\x9F\x98\x80"));
    EXPECT_TRUE(off.isLegal("\xF0\x9F\x98\x80"));
    EXPECT_TRUE(off.isLegal("\xC3"));

    LegalCharTrieNode root;
    root.insertSequence({'a', 0x301});
    root.insertSequence({'x', 'y', 'z'});
    // Only the last node of a sequence is terminal, so a prefix such as a or xy is no match by
    // itself.
    EXPECT_FALSE(root.terminal);
    ASSERT_NE(root.findChild('a'), nullptr);
    EXPECT_FALSE(root.findChild('a')->terminal);
    EXPECT_TRUE(root.findChild('a')->findChild(0x301)->terminal);
    EXPECT_EQ(root.findChild('q'), nullptr);
    const ZeichenBereich ascii[] = {{32, 126}};
    const LegalCharTester tester(std::begin(ascii), std::end(ascii), root, false);
    std::string combined = "a";
    appendUtf8(combined, 0x301);
    std::string mark;
    appendUtf8(mark, 0x301);
    EXPECT_TRUE(tester.isLegal(combined));
    // The mark is legal only as part of the sequence after a; alone it lies outside 32 to 126.
    EXPECT_FALSE(tester.isLegal(mark));
    // The text starts like xyz without completing it, so the check must fall back to single
    // characters, which are all in range. With \x01 at the end, the same fallback fails.
    EXPECT_TRUE(tester.isLegal("xyw"));
    EXPECT_TRUE(tester.isLegal("xyz"));
    EXPECT_FALSE(tester.isLegal("xy\x01"));
}

}  // namespace NUBO_TU
