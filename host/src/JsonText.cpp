/*
 * Appends a text to a string as a quoted JSON literal. Stretches without special characters are
 * copied in one go, and only quotes, backslashes and control characters are rewritten. Bytes from
 * 0x80 up pass unchanged, so UTF-8 input stays UTF-8.
 */
#include "standin/JsonText.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace nubo::standin {

namespace {

// Whether one of eight bytes is below 0x20, a quote or a backslash.
bool needsEscape(uint64_t bytes) {
    // XOR turns a matching byte into zero, and subtracting one from zero sets its high bit. A
    // borrow may also mark a higher neighbour, but only next to a real hit, so the yes or no stays
    // right.
    constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    const uint64_t quotes = bytes ^ (ones * '"'), backslashes = bytes ^ (ones * '\\');
    return (((bytes - ones * 0x20) & ~bytes) | ((quotes - ones) & ~quotes) |
            ((backslashes - ones) & ~backslashes)) &
           highs;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // Start of the stretch that is scanned but not yet copied.
    std::size_t plain = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Eight bytes at a time while none of them needs escaping.
        if (i + 8 <= text.size()) {
            uint64_t block;
            std::memcpy(&block, text.data() + i, sizeof block);
            if (!needsEscape(block)) {
                i += 8;
                continue;
            }
        }
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        out.append(text, plain, i - plain);
        // The pending stretch is out, so the next one starts after the escaped character.
        plain = ++i;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                char escaped[8];
                // Six characters and the terminator fit into the eight bytes.
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            }
        }
    }
    out.append(text, plain, text.size() - plain);
    out += '"';
}

}  // namespace nubo::standin
