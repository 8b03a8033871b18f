/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Encoding can
 * insert CR LF after a fixed number of characters, and decoding skips such breaks wherever they
 * occur. The raw pointer functions write into a buffer the caller has sized, while the string
 * functions size their output themselves. Both decoders share one lookup table and decodeGroup,
 * which handles the padding.
 */
#include "util/Base64.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace nubo::util {

namespace {

// The position of a character is its value; the pad sign stands at index 64, so one table serves
// both encoding and decoding.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr uint8_t kPad = 64;
constexpr uint8_t kInvalid = 255;

constexpr std::array<uint8_t, 128> makeDecodeTable() {
    std::array<uint8_t, 128> table{};
    for (auto& entry : table) {
        entry = kInvalid;
    }
    // The bound is inclusive so that the pad sign gets its entry too.
    for (uint8_t i = 0; i <= kPad; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    return table;
}

constexpr std::array<uint8_t, 128> kDecode = makeDecodeTable();

const char* const kInvalidParameter = "Invalid parameter";
const char* const kBadSize = "Invalid source, size is not a multiple of 4";

uint8_t decodeValue(char c) {
    // A plain char may be signed; without the cast, bytes from 128 up could become negative and
    // slip past the range check.
    const auto byte = static_cast<unsigned char>(c);
    return byte < kDecode.size() ? kDecode[byte] : kInvalid;
}

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// Decodes one group of four values into three bytes; returns the number of data bytes.
std::size_t decodeGroup(const uint8_t x[4], char bytes[3]) {
    // A pad value of 64 adds no bits, since the shifts and masks remove it. "TWE=" has the values
    // 19, 22, 4, 64 and gives the bytes 77, 97, 0, of which the first two count.
    bytes[0] = static_cast<char>(static_cast<uint8_t>((x[0] << 2) | ((x[1] >> 4) & 3)));
    bytes[1] = static_cast<char>(static_cast<uint8_t>((x[1] << 4) | ((x[2] >> 2) & 15)));
    bytes[2] = static_cast<char>(static_cast<uint8_t>((x[2] << 6) | (x[3] & 63)));
    if (x[3] != kPad) {
        return 3;
    }
    return x[2] == kPad ? 1 : 2;
}

}  // namespace

std::size_t base64EncodedLength(std::size_t n, std::size_t lineLength) {
    // A started group of three takes four characters. With n = 57 and lines of 76 this gives 76 +
    // 2 = 78, because a full last line gets its break as well.
    const std::size_t e = 4 * ((n + 2) / 3);
    return lineLength == 0 ? e : e + 2 * (e / lineLength);
}

// The buffer needs base64EncodedLength characters, and no terminator is written. The result counts
// the encoded characters and padding but not the line breaks.
std::size_t base64Encode(char* out, const void* in, std::size_t n, std::size_t lineLength) {
    if (out == nullptr || in == nullptr) {
        throw std::runtime_error(kInvalidParameter);
    }
    const auto* bytes = static_cast<const uint8_t*>(in);
    std::size_t written = 0;
    std::size_t column = 0;
    auto put = [&](uint8_t index) {
        *out++ = kAlphabet[index];
        ++written;
        if (lineLength != 0 && ++column == lineLength) {
            *out++ = '\r';
            *out++ = '\n';
            column = 0;
        }
    };
    for (std::size_t i = 0; i < n; i += 3) {
        const std::size_t left = n - i;
        const uint8_t b0 = bytes[i];
        const uint8_t b1 = left > 1 ? bytes[i + 1] : 0;
        const uint8_t b2 = left > 2 ? bytes[i + 2] : 0;
        put(b0 >> 2);
        put(static_cast<uint8_t>(((b0 & 3) << 4) | (b1 >> 4)));
        // Missing input bytes become pad signs: the single byte 77 gives the values 19 and 16 and
        // two pads, "TQ==".
        put(left > 1 ? static_cast<uint8_t>(((b1 & 15) << 2) | (b2 >> 6)) : kPad);
        put(left > 2 ? static_cast<uint8_t>(b2 & 63) : kPad);
    }
    return written;
}

std::string base64Encode(const std::string& input, std::size_t lineLength) {
    std::string output;
    base64Encode(input, output, lineLength);
    return output;
}

std::size_t base64Encode(const std::string& input, std::string& output, std::size_t lineLength) {
    output.resize(base64EncodedLength(input.size(), lineLength));
    return base64Encode(output.data(), input.data(), input.size(), lineLength);
}

// An upper limit for the buffer, as padding is not subtracted: 8 characters give 6 even if they
// end in "==".
std::size_t base64DecodedLength(std::size_t n) {
    if (n % 4 != 0) {
        throw std::runtime_error(kBadSize);
    }
    return n / 4 * 3;
}

std::size_t base64Decode(void* out, const char* in, std::size_t n) {
    if (out == nullptr || in == nullptr) {
        throw std::runtime_error(kInvalidParameter);
    }
    std::string stripped;
    const char* source = in;
    std::size_t length = n;
    for (std::size_t i = 0; i < n; ++i) {
        if (isLineBreak(in[i])) {
            // The input is copied only once a break is found; text without breaks is decoded in
            // place.
            stripped.reserve(n);
            for (std::size_t j = 0; j < n; ++j) {
                if (!isLineBreak(in[j])) {
                    stripped += in[j];
                }
            }
            source = stripped.data();
            length = stripped.size();
            break;
        }
    }
    if (length % 4 != 0) {
        throw std::runtime_error(kBadSize);
    }
    auto* target = static_cast<char*>(out);
    std::size_t count = 0;
    for (std::size_t i = 0; i < length; i += 4) {
        const uint8_t x[4] = {decodeValue(source[i]), decodeValue(source[i + 1]), decodeValue(source[i + 2]),
                              decodeValue(source[i + 3])};
        // Three bytes are written even for a padded group, so the buffer needs room for full
        // groups, while the count covers the data bytes only.
        count += decodeGroup(x, target);
        target += 3;
    }
    return count;
}

// Appends to what output already holds. Null input changes nothing and counts as valid. A
// character outside the alphabet makes the result false, but the decoded bytes are still appended.
bool base64DecodeAppend(const char* in, std::size_t n, std::string& output) {
    if (in == nullptr) {
        return true;
    }
    const std::size_t start = output.size();
    std::size_t count = 0;
    bool valid = true;
    uint8_t x[4];
    bool groupValid = true;
    std::size_t filled = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (isLineBreak(in[i])) {
            continue;
        }
        x[filled] = decodeValue(in[i]);
        if (x[filled] == kInvalid) {
            groupValid = false;
        }
        if (++filled == 4) {
            char bytes[3];
            count += decodeGroup(x, bytes);
            output.append(bytes, 3);
            valid = valid && groupValid;
            groupValid = true;
            filled = 0;
        }
    }
    if (filled != 0) {
        // An incomplete last group removes everything appended so far before throwing, so output
        // has its former content again.
        output.resize(start);
        throw std::runtime_error(kBadSize);
    }
    // Cuts off the filler bytes that a padded group added beyond its data.
    output.resize(start + count);
    return valid;
}

std::string base64Decode(const std::string& text) {
    std::string output;
    base64DecodeAppend(text.data(), text.size(), output);
    return output;
}

}  // namespace nubo::util
