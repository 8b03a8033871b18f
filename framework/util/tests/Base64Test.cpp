/*
 * Checks Base64 encoding and decoding in their string, append and caller-buffer forms. One table
 * of vectors drives both directions, and further tests cover line breaks, incomplete groups, null
 * pointers and invalid characters. A line length of 0 means no breaks. Bad input shows in two
 * ways: a wrong character count throws std::runtime_error with a fixed message, while an invalid
 * character only makes the append form return false.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/Base64.h"

namespace NUBO_TU {

using namespace nubo::util;

namespace {

// Fails when the call returns normally or the message differs in any character. An exception of
// another type passes through and is left to GoogleTest to report.
void expectRuntimeError(const std::function<void()>& call, const std::string& text) {
    try {
        call();
        ADD_FAILURE() << "no exception, expected " << text;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), text);
    }
}

const std::string kBadSize = "Invalid source, size is not a multiple of 4";

struct Vector {
    std::string plain;
    std::string encoded;
};

// RFC 4648, section 10, and the classic three-byte groups.
const std::vector<Vector> kVectors = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"Man", "TWFu"},
    {"Ma", "TWE="},
    {"M", "TQ=="},
    {std::string("\0\xff\xfe\x80", 4), "AP/+gA=="},
};

TEST(Base64Test, EncodesStandardVectors) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.encoded);
        EXPECT_EQ(base64Encode(v.plain, 0), v.encoded);
        // The old content must vanish: this form replaces the string, whereas base64DecodeAppend
        // below keeps what is there.
        std::string out = "garbage";
        EXPECT_EQ(base64Encode(v.plain, out, 0), v.encoded.size());
        EXPECT_EQ(out, v.encoded);
        EXPECT_EQ(base64EncodedLength(v.plain.size(), 0), v.encoded.size());
    }
}

TEST(Base64Test, DecodesStandardVectors) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.encoded);
        EXPECT_EQ(base64Decode(v.encoded), v.plain);
        std::string appended = "x";
        EXPECT_TRUE(base64DecodeAppend(v.encoded.data(), v.encoded.size(), appended));
        EXPECT_EQ(appended, "x" + v.plain);
        std::string buffer(base64DecodedLength(v.encoded.size()) + 1, '\0');
        const std::size_t count = base64Decode(buffer.data(), v.encoded.data(), v.encoded.size());
        EXPECT_EQ(count, v.plain.size());
        // Only the first count bytes are compared, as the buffer is larger than the decoded data.
        EXPECT_EQ(buffer.substr(0, count), v.plain);
    }
}

TEST(Base64Test, RoundTripsAllByteValues) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    // The lengths 0, 37, 74 and so on up to 222 leave the remainders 0, 1 and 2 when divided by
    // three, so groups with no, two and one padding characters all occur.
    for (std::size_t length = 0; length <= bytes.size(); length += 37) {
        const std::string part = bytes.substr(0, length);
        EXPECT_EQ(base64Decode(base64Encode(part, 0)), part);
        EXPECT_EQ(base64Decode(base64Encode(part, 76)), part);
    }
}

struct LineCase {
    std::size_t bytes;
    std::size_t lineLength;
    std::size_t length;
};

TEST(Base64Test, EncodedLength) {
    // Each full line is followed by CR LF, even the last one; a shorter last line gets none. 57
    // bytes give 76 characters plus one break, 78; 58 bytes give 80 characters plus one break, 82.
    // 3 bytes in lines of two give 4 characters and two breaks, 8.
    const std::vector<LineCase> cases = {
        {0, 0, 0}, {1, 0, 4},    {3, 0, 4},  {4, 0, 8},  {57, 76, 78},
        {3, 2, 8}, {58, 76, 82}, {0, 76, 0}, {6, 4, 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64EncodedLength(c.bytes, c.lineLength), c.length) << c.bytes << "/" << c.lineLength;
    }
}

TEST(Base64Test, BreaksLines) {
    const std::string input57(57, 'a');
    const std::string encoded = base64Encode(input57, 76);
    ASSERT_EQ(encoded.size(), 78u);
    EXPECT_EQ(encoded.substr(76), "\r\n");
    EXPECT_EQ(encoded.find('\r'), 76u);

    std::string out;
    // The returned count leaves out line breaks: 4, although the string holds 8 characters.
    EXPECT_EQ(base64Encode("Man", out, 2), 4u);
    EXPECT_EQ(out, "TW\r\nFu\r\n");

    // The buffer form writes exactly base64EncodedLength characters and no terminator.
    std::string buffer(base64EncodedLength(4, 4) + 2, '#');
    EXPECT_EQ(base64Encode(buffer.data(), "Mann", 4, 4), 8u);
    EXPECT_EQ(buffer, "TWFu\r\nbg==\r\n##");

    EXPECT_EQ(base64Encode("Man", 5), "TWFu");
    // A break may fall inside a group: the 8 characters split into a full line of 5 and a rest of
    // 3 without a break.
    EXPECT_EQ(base64Encode("ManMa", 5), "TWFuT\r\nWE=");
}

TEST(Base64Test, DecoderSkipsLineBreaks) {
    // CR and LF are skipped singly or in pairs, at any position, even before the first group.
    const std::vector<std::string> texts = {"TWFu\r\n", "TW\r\nFu", "T\nW\rF\r\n\r\nu", "\r\nTWFu"};
    for (const auto& text : texts) {
        EXPECT_EQ(base64Decode(text), "Man");
        char buffer[3];
        EXPECT_EQ(base64Decode(buffer, text.data(), text.size()), 3u);
        EXPECT_EQ(std::string(buffer, 3), "Man");
    }
    EXPECT_EQ(base64Decode(base64Encode(std::string(100, 'z'), 10)), std::string(100, 'z'));
}

TEST(Base64Test, RejectsIncompleteGroups) {
    expectRuntimeError([] { base64Decode(std::string("TWF")); }, kBadSize);
    expectRuntimeError([] { base64Decode(std::string("TWFuT")); }, kBadSize);
    expectRuntimeError([] { base64DecodedLength(7); }, kBadSize);
    expectRuntimeError(
        [] {
            char buffer[6];
            // Line breaks do not count towards the group size: of 7 characters 5 remain, which is
            // no multiple of 4.
            base64Decode(buffer, "TWFuT\r\n", 7);
        },
        kBadSize);
    std::string out = "keep";
    expectRuntimeError([&] { base64DecodeAppend("TWFuTW", 6, out); }, kBadSize);
    // The size is checked before anything is appended, so a rejected text leaves the target
    // unchanged.
    EXPECT_EQ(out, "keep");
    // Six characters of which two are line breaks form one complete group.
    char buffer[3];
    EXPECT_EQ(base64Decode(buffer, "TW\r\nFu", 6), 3u);
}

TEST(Base64Test, NullPointers) {
    char buffer[8];
    expectRuntimeError([&] { base64Encode(nullptr, "a", 1, 0); }, "Invalid parameter");
    expectRuntimeError([&] { base64Encode(buffer, nullptr, 1, 0); }, "Invalid parameter");
    expectRuntimeError([&] { base64Decode(nullptr, "TWFu", 4); }, "Invalid parameter");
    expectRuntimeError([&] { base64Decode(buffer, nullptr, 4); }, "Invalid parameter");
    std::string out = "x";
    // Unlike the buffer forms, the append form takes a null source as nothing to do and reports
    // success.
    EXPECT_TRUE(base64DecodeAppend(nullptr, 4, out));
    EXPECT_EQ(out, "x");
    EXPECT_EQ(base64Encode(buffer, "", 0, 76), 0u);
}

TEST(Base64Test, InvalidCharacters) {
    std::string out;
    EXPECT_FALSE(base64DecodeAppend("TW!u", 4, out));
    // Decoding goes on past the invalid character, so the group still yields three bytes. Only the
    // first is compared, as it depends on "T" and "W" alone.
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(out.substr(0, 1), "M");

    out.clear();
    // The two non-ASCII bytes and the padding complete a second group, so the size check passes
    // and the failure comes from the characters.
    EXPECT_FALSE(base64DecodeAppend("TWFu\xc3\xa4==", 8, out));
    EXPECT_EQ(out.substr(0, 3), "Man");

    // Only the append form reports invalid characters.
    EXPECT_EQ(base64Decode(std::string("TW!u")).size(), 3u);
    char buffer[3];
    EXPECT_EQ(base64Decode(buffer, "TW!u", 4), 3u);

    out.clear();
    EXPECT_TRUE(base64DecodeAppend("TWFuTQ==", 8, out));
    EXPECT_EQ(out, "ManM");
}

}  // namespace

}  // namespace NUBO_TU
