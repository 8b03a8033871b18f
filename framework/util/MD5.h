#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace nubo::digest {

// MD5 message digest (RFC 1321).
class MD5 {
public:
    using Digest = std::array<uint8_t, 16>;

    MD5();
    virtual ~MD5();
    MD5(const MD5&) = default;
    MD5& operator=(const MD5&) = default;

    // Appends length bytes starting at buffer + offset to the message.
    void update(const void* buffer, std::size_t offset, std::size_t length);
    // Digest of the message so far; it is kept in the object. The message itself
    // is not closed: later updates extend it.
    const Digest& digest();

    friend bool operator==(const MD5& a, const MD5& b);
    friend bool operator!=(const MD5& a, const MD5& b) { return !(a == b); }
    friend bool operator<(const MD5& a, const MD5& b);

private:
    void transform(const uint8_t block[64]);

    uint32_t count[2];  // message length in bits, low word first
    uint32_t state[4];
    uint8_t buffer[64];
    Digest digestBytes;
};

}  // namespace nubo::digest
