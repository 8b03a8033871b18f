/*
 * Checks conversion between UTF-8 or another byte encoding and the zero-terminated UTF-16 text
 * that Xerces uses, in both directions. A test makes a transcoder, converts bytes into an
 * XmlChBuffer and compares its units, or converts units back into a byte string. Two outcomes of
 * bad input are pinned down: text that the target encoding cannot hold falls back to ASCII with
 * question marks, while malformed UTF-8 throws an XMLException. The tests share no state, as each
 * makes its own transcoders.
 */
#include "util/XmlTranscoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace NUBO_TU {

using namespace nubo::util::xml;

namespace {

// Copies the units before the terminating zero. A null pointer and an empty text both give an
// empty string, so tests that must tell them apart ask the buffer's empty() first.
std::u16string units(const XMLCh* text) {
    std::u16string out;
    for (const XMLCh* p = text; p != nullptr && *p != 0; ++p) {
        out.push_back(*p);
    }
    return out;
}

}  // namespace

TEST(XmlTranscoding, MakeTranscoder) {
    EXPECT_NE(makeUtf8Transcoder(), nullptr);
    EXPECT_NE(makeTranscoder("ISO-8859-15"), nullptr);
    EXPECT_EQ(makeTranscoder("no-such-encoding"), nullptr);
    EXPECT_EQ(makeTranscoder(""), nullptr);
}

TEST(XmlTranscoding, ToUtf8OfNullAndEmptyIsEmpty) {
    const SharedTranscoder utf8 = makeUtf8Transcoder();
    const XMLCh empty[] = {0};
    EXPECT_EQ(toUtf8String(nullptr, utf8), "");
    EXPECT_EQ(toUtf8String(empty, utf8), "");
    // The cast gives the null a raw pointer type; a null text has to give "" even without a
    // transcoder.
    EXPECT_EQ(toUtf8String(nullptr, static_cast<xercesc::XMLTranscoder*>(nullptr)), "");
}

TEST(XmlTranscoding, Utf8RoundTrip) {
    const SharedTranscoder utf8 = makeUtf8Transcoder();
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The four bytes F0 9F 98 80 are one character above U+FFFF and become two UTF-16 units, so
    // this row covers surrogate pairs in both directions.
    const std::vector<Case> cases = {
        {"", u""},
        {"a", u"a"},
        {"Grundsteuer", u"Grundsteuer"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", u"\u00E4\u00F6\u00FC\u00DF"},
        {"\xE2\x82\xAC 5", u"\u20AC 5"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\x7F\x01\t\r\n", u"\x7F\x01\t\r\n"},
    };
    for (const Case& c : cases) {
        const XmlChBuffer wide = fromUtf8String(c.utf8, utf8);
        // A buffer counts as empty when it holds no text at all; the first case, "", must still
        // give a buffer with a terminator in it.
        ASSERT_FALSE(wide.empty()) << c.utf8;
        EXPECT_EQ(units(wide.get()), c.utf16) << c.utf8;
        EXPECT_EQ(toUtf8String(wide.get(), utf8), c.utf8);
    }
}

TEST(XmlTranscoding, FromUtf8Forms) {
    const SharedTranscoder utf8 = makeUtf8Transcoder();
    EXPECT_EQ(units(fromUtf8String("abcdef", 3, utf8).get()), u"abc");
    EXPECT_EQ(units(fromUtf8String("abc", utf8).get()), u"abc");
    // The string has three bytes with a zero in the middle. units() stops at the first zero, so
    // only "a" is compared.
    EXPECT_EQ(units(fromUtf8String(std::string("a\0b", 3), utf8).get()), std::u16string(u"a"));
    // A null or empty text gives an empty, terminated text.
    const XmlChBuffer none = fromUtf8String(static_cast<const char*>(nullptr), utf8);
    ASSERT_FALSE(none.empty());
    EXPECT_EQ(none.get()[0], 0);
    const XmlChBuffer empty = fromUtf8String(std::string(), utf8);
    ASSERT_FALSE(empty.empty());
    EXPECT_EQ(empty.get()[0], 0);
}

TEST(XmlTranscoding, OtherEncodingTranscoder) {
    const SharedTranscoder latin9(makeTranscoder("ISO-8859-15"));
    ASSERT_NE(latin9, nullptr);
    // In ISO-8859-15 the byte A4 is the euro sign, which sets it apart from ISO-8859-1.
    EXPECT_EQ(units(fromUtf8String("\xA4\xE4", latin9).get()), u"\u20AC\u00E4");
    const XMLCh euro[] = {0x20AC, 'x', 0};
    EXPECT_EQ(toUtf8String(euro, latin9), "\xA4x");
}

TEST(XmlTranscoding, FailedConversionFallsBackToAscii) {
    const SharedTranscoder utf8 = makeUtf8Transcoder();
    const SharedTranscoder latin9(makeTranscoder("ISO-8859-15"));
    struct Case {
        std::u16string text;
        const SharedTranscoder* transcoder;
        std::string expected;
    };
    const SharedTranscoder none;
    // After a failure the whole text is redone as ASCII, with one question mark per UTF-16 unit.
    // So the writable U+00E9 in the first row is lost too, and U+1F600 in the last row gives two
    // marks for its two units.
    const std::vector<Case> cases = {
        // an unpaired surrogate cannot be written as UTF-8
        {u"a\xD800\u00E9", &utf8, "a??"},
        {u"\xDC00z", &utf8, "?z"},
        {u"x\xD800", &utf8, "x?"},
        {u"\xDBFF\xDFFF\xD800", &utf8, "???"},
        // a character outside Latin-9
        {u"x\u0391y\u20AC", &latin9, "x?y?"},
        // no transcoder at all
        {u"ab\u00E4\U0001F600", &none, "ab???"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toUtf8String(reinterpret_cast<const XMLCh*>(c.text.c_str()), *c.transcoder), c.expected)
            << c.expected;
    }
}

TEST(XmlTranscoding, FromUtf8WithoutTranscoderKeepsAscii) {
    EXPECT_EQ(units(fromUtf8String("a\xC3\xA4z", static_cast<xercesc::XMLTranscoder*>(nullptr)).get()),
              u"a??z");
}

TEST(XmlTranscoding, FromUtf8OfMalformedInput) {
    const SharedTranscoder utf8 = makeUtf8Transcoder();
    // The byte 80 can only continue a sequence, and no lead byte precedes it.
    EXPECT_THROW(fromUtf8String("a\x80", utf8), xercesc::XMLException);
    // ED A0 80 would decode to the surrogate D800, which UTF-8 does not allow.
    EXPECT_THROW(fromUtf8String("\xED\xA0\x80z", utf8), xercesc::XMLException);
    // a sequence cut off at the end: the text ends after the units produced
    EXPECT_EQ(units(fromUtf8String("a\xC3", utf8).get()), u"a");
}

TEST(XmlTranscoding, BufferOwnership) {
    const SharedTranscoder utf8 = makeUtf8Transcoder();
    XmlChBuffer first = fromUtf8String("one", utf8);
    const XMLCh* text = first.get();
    // A move hands over the same allocation, so the address stays the same and the source becomes
    // empty.
    XmlChBuffer second(std::move(first));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.get(), text);
    XmlChBuffer third;
    EXPECT_TRUE(third.empty());
    third = std::move(second);
    EXPECT_EQ(third.get(), text);
    third = fromUtf8String("two", utf8);
    EXPECT_EQ(units(third.get()), u"two");
    // replicate returns a newly allocated copy, which the buffer is given as a raw pointer.
    XmlChBuffer adopted(xercesc::XMLString::replicate(third.get()));
    EXPECT_EQ(units(adopted.get()), u"two");
}

}  // namespace NUBO_TU
