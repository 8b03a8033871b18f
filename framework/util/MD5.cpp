/*
 * Computes the MD5 digest of a message that arrives in pieces. update collects bytes in a 64-byte
 * buffer and hands each full block to transform, which mixes it into the four state words; count
 * holds the length in bits and also tells how much of the buffer is in use. The comparison
 * operators look only at the stored digests, so digest must be called on both objects first.
 */
#include "util/MD5.h"

#include <cstring>

namespace nubo::digest {

namespace {

// n must lie between 1 and 31, as a shift by 32 is undefined; SHIFTS holds values from 4 to 23.
constexpr uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

constexpr uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
constexpr uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
constexpr uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
constexpr uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

// Per-step shift amounts and additive constants (floor(abs(sin(i + 1)) * 2^32)).
constexpr int SHIFTS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
constexpr uint32_t T[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// The lowest byte goes first on any machine: 0x67452301 is stored as 01 23 45 67.
void storeLittleEndian(uint32_t value, uint8_t* out) {
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

}  // namespace

MD5::MD5() : count{0, 0}, state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, buffer{}, digestBytes{} {}

MD5::~MD5() = default;

void MD5::transform(const uint8_t block[64]) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        x[i] = static_cast<uint32_t>(block[4 * i]) | (static_cast<uint32_t>(block[4 * i + 1]) << 8) |
               (static_cast<uint32_t>(block[4 * i + 2]) << 16) |
               (static_cast<uint32_t>(block[4 * i + 3]) << 24);
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        uint32_t f = 0;
        int k = 0;
        switch (round) {
            case 0:
                f = F(b, c, d);
                k = i;
                break;
            case 1:
                f = G(b, c, d);
                // Each round reads all 16 words once in its own order; here i = 16 gives 81 % 16 =
                // 1, then come 6 and 11.
                k = (5 * i + 1) % 16;
                break;
            case 2:
                f = H(b, c, d);
                k = (3 * i + 5) % 16;
                break;
            default:
                f = I(b, c, d);
                k = (7 * i) % 16;
                break;
        }
        // The new b needs the old a, b, c and d, so it is computed before the words move on by one
        // place.
        const uint32_t rotated = b + rotl(a + f + x[k] + T[i], SHIFTS[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = rotated;
    }
    // The result is added to the state the block started from, so blocks must be processed in
    // message order.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5::update(const void* data, std::size_t offset, std::size_t length) {
    const uint8_t* input = static_cast<const uint8_t*>(data) + offset;
    // The fill level left by earlier calls, 0 to 63, must be read before count changes.
    std::size_t used = (count[0] >> 3) & 0x3F;
    const uint64_t bits =
        (static_cast<uint64_t>(count[1]) << 32 | count[0]) + (static_cast<uint64_t>(length) << 3);
    count[0] = static_cast<uint32_t>(bits);
    count[1] = static_cast<uint32_t>(bits >> 32);
    while (length > 0) {
        // With an empty buffer and 100 bytes, the first pass takes and transforms 64 and the
        // second leaves 36 waiting.
        const std::size_t take = length < 64 - used ? length : 64 - used;
        std::memcpy(buffer + used, input, take);
        used += take;
        input += take;
        length -= take;
        if (used == 64) {
            transform(buffer);
            used = 0;
        }
    }
}

const MD5::Digest& MD5::digest() {
    // Pad a copy, so that the running message is left as it is.
    MD5 closing(*this);
    uint8_t lengthBytes[8];
    // The length comes from this object, as closing also counts the padding.
    storeLittleEndian(count[0], lengthBytes);
    storeLittleEndian(count[1], lengthBytes + 4);
    const std::size_t used = (count[0] >> 3) & 0x3F;
    // Pads to byte 56 of a block so that the 8 length bytes complete it: 3 used bytes need 53,
    // while 60 need 60 more and end in a second block.
    const std::size_t padLength = used < 56 ? 56 - used : 120 - used;
    uint8_t padding[64] = {0x80};
    closing.update(padding, 0, padLength);
    closing.update(lengthBytes, 0, 8);
    for (int i = 0; i < 4; ++i) {
        storeLittleEndian(closing.state[i], digestBytes.data() + 4 * i);
    }
    // The reference points into this object, and the next call of digest overwrites the bytes.
    return digestBytes;
}

bool operator==(const MD5& a, const MD5& b) {
    return std::memcmp(a.digestBytes.data(), b.digestBytes.data(), a.digestBytes.size()) == 0;
}

bool operator<(const MD5& a, const MD5& b) {
    return std::memcmp(a.digestBytes.data(), b.digestBytes.data(), a.digestBytes.size()) < 0;
}

}  // namespace nubo::digest
