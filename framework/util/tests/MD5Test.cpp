/*
 * Tests the MD5 class against published digests, against the md5sum program and against itself.
 * The helpers turn a message into hex text in two ways, through the class and through a temporary
 * file given to md5sum, so that results can be compared as strings. Further tests show that the
 * way a message is split doesn't matter, that taking a digest doesn't end the message, and that
 * objects compare by their digests. The comparison with md5sum needs that program on the path and
 * a writable temporary directory.
 */
#include "util/MD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace NUBO_TU {

using nubo::digest::MD5;

namespace {

std::string hex(const MD5::Digest& d) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (uint8_t b : d) {
        // High half first, so the byte 0xD4 becomes "d4", the order md5sum prints.
        s += digits[b >> 4];
        s += digits[b & 0xF];
    }
    return s;
}

std::string md5Hex(const std::string& message) {
    MD5 md5;
    md5.update(message.data(), 0, message.size());
    return hex(md5.digest());
}

// md5sum of a temporary file holding the message.
std::string md5sumOf(const std::string& message) {
    std::string pattern = (std::filesystem::temp_directory_path() / "md5-oracle-XXXXXX").string();
    // mkstemp creates the file and replaces the six X in place, so it needs the writable buffer;
    // from here on pattern holds the real file name.
    const int fd = ::mkstemp(pattern.data());
    EXPECT_GE(fd, 0);
    ::close(fd);
    {
        // The inner block closes the stream, which flushes the message to disk before md5sum reads
        // the file.
        std::ofstream out(pattern, std::ios::binary | std::ios::trunc);
        out.write(message.data(), static_cast<std::streamsize>(message.size()));
    }
    const std::string command = "md5sum '" + pattern + "'";
    std::string result;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[128] = {};
        if (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            // The line starts with 32 hex digits, followed by the file name, which is cut off
            // here. If no line can be read, the result stays empty and the caller's comparison
            // fails.
            result.assign(buffer, 32);
        }
        ::pclose(pipe);
    }
    std::filesystem::remove(pattern);
    return result;
}

}  // namespace

// The test suite of RFC 1321, appendix A.5.
TEST(MD5Test, Rfc1321Suite) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, expected] : cases) {
        EXPECT_EQ(md5Hex(message), expected) << message;
    }
}

// Lengths around the block and padding boundaries, compared with md5sum.
TEST(MD5Test, AgreesWithMd5sum) {
    // The fixed seed gives the same messages on each run, so a failure can be repeated.
    std::mt19937 engine(1321);
    // Padding adds one byte and an 8-byte length. With 55 bytes that fills one block exactly (55 +
    // 1 + 8 = 64), with 56 a second block is needed; 119 and 120 are the same pair one block
    // later.
    const std::vector<std::size_t> lengths = {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 1000, 100000};
    for (std::size_t n : lengths) {
        std::string message(n, '\0');
        for (char& c : message) {
            c = static_cast<char>(engine() & 0xFF);
        }
        EXPECT_EQ(md5Hex(message), md5sumOf(message)) << n;
    }
}

// Appending in pieces (as the seed does: 8, 4 and 4 bytes) equals one call.
TEST(MD5Test, PiecewiseUpdateEqualsWhole) {
    const std::string message =
        "0123456789abcdefXYZ-with-more-text-beyond-one-block-of-sixty-four-bytes......";
    // Covers an empty piece, a piece that ends exactly on the 64-byte block and one that runs
    // across it (3 + 70 = 73). The sum of a split must not exceed the 77 characters of the
    // message, or the remaining length computed below would wrap around.
    const std::vector<std::vector<std::size_t>> splits = {{8, 4, 4}, {1, 1, 1}, {63, 1}, {64, 0, 1}, {3, 70}};
    for (const auto& split : splits) {
        MD5 md5;
        std::size_t offset = 0;
        for (std::size_t part : split) {
            md5.update(message.data(), offset, part);
            offset += part;
        }
        md5.update(message.data(), offset, message.size() - offset);
        EXPECT_EQ(hex(md5.digest()), md5Hex(message));
    }
}

TEST(MD5Test, DigestIsRepeatableAndMessageGoesOn) {
    MD5 md5;
    md5.update("ab", 0, 2);
    const std::string first = hex(md5.digest());
    EXPECT_EQ(hex(md5.digest()), first);
    // The last digest is that of "abc", so the padding used for the earlier digests of "ab" has
    // not become part of the message.
    md5.update("c", 0, 1);
    EXPECT_EQ(hex(md5.digest()), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5Test, ComparisonByDigestBytes) {
    MD5 a, b, c;
    a.update("abc", 0, 3);
    b.update("abc", 0, 3);
    c.update("a", 0, 1);
    // The return values are dropped; the calls make sure that each object has taken its digest
    // before the operators are used.
    a.digest();
    b.digest();
    c.digest();
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a != c);
    // 0cc1... sorts before 9001...
    EXPECT_TRUE(c < a);
    EXPECT_FALSE(a < c);
    EXPECT_FALSE(a < b);
}

}  // namespace NUBO_TU
