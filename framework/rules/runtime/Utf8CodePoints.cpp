/*
 * Walks UTF-8 text code point by code point and writes code points back as bytes. decodeUtf8At
 * only splits by the lead byte, nextCodePoint adds the validity checks, and utf8Length and
 * utf8Substring loop over it. The byte position is passed by reference and carries the progress
 * between calls. A failed read may leave it unchanged, so loops must stop on failure, as both do.
 */
#include "rules/runtime/Utf8CodePoints.h"

#include <limits>

namespace quarinrules_54_0 {

bool decodeUtf8At(const std::string& text, std::size_t& position, int32_t& codePoint) {
    if (position >= text.size()) {
        position = UTF8_END;
        return false;
    }
    const unsigned char lead = static_cast<unsigned char>(text[position]);
    // The leading one bits give the sequence length: none for ASCII, two to four for longer
    // sequences. Exactly one marks a continuation byte, which cannot start a sequence.
    int ones = 0;
    while (ones < 8 && (lead & (0x80 >> ones)) != 0) {
        ++ones;
    }
    if (ones == 0) {
        codePoint = lead;
        ++position;
        return true;
    }
    if (ones == 1 || ones > 4) {
        ++position;
        return false;
    }
    if (position + ones > text.size()) {
        return false;
    }
    // The mask removes the length bits. For E2 82 AC the lead leaves 0x2, and adding six bits per
    // byte gives 0x82 and then 0x20AC.
    int32_t value = lead & (0x7F >> ones);
    for (int i = 1; i < ones; ++i) {
        value = (value << 6) | (static_cast<unsigned char>(text[position + i]) & 0x3F);
    }
    codePoint = value;
    position += ones;
    return true;
}

std::optional<int32_t> nextCodePoint(const std::string& text, std::size_t& position) {
    const std::size_t start = position;
    int32_t c = 0;
    if (!decodeUtf8At(text, position, c)) {
        return std::nullopt;
    }
    const std::size_t length = position - start;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[start + i]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
    }
    // Rejects overlong forms: C0 80 decodes to 0 in two bytes where one suffices. Surrogates and
    // values above 0x10FFFF are rejected too.
    const std::size_t shortest = c < 0x80 ? 1 : c < 0x800 ? 2 : c <= 0xFFFF ? 3 : 4;
    if (length != shortest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        return std::nullopt;
    }
    return c;
}

std::size_t utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size();) {
        if (!nextCodePoint(text, position)) {
            return text.size();
        }
        ++count;
    }
    return count;
}

std::string utf8Substring(const std::string& text, std::size_t start, std::size_t count) {
    std::string out;
    // Guards against wrap-around: start 2 with the largest count would otherwise give end 1 and an
    // empty result.
    const std::size_t end = count > std::numeric_limits<std::size_t>::max() - start
                                ? std::numeric_limits<std::size_t>::max()
                                : start + count;
    std::size_t index = 0;
    // Sequences differ in length, so counting has to begin at the first byte. An invalid sequence
    // before start therefore also ends the copy.
    for (std::size_t position = 0; position < text.size() && index < end; ++index) {
        std::optional<int32_t> c = nextCodePoint(text, position);
        if (!c) {
            appendUtf8(out, 0xFFFD);
            return out;
        }
        if (index >= start) {
            appendUtf8(out, *c);
        }
    }
    return out;
}

// Splits the value into six-bit groups behind the length marker: 0x20AC becomes E2 82 AC. The
// range is not checked, so the caller must pass a valid code point.
void appendUtf8(std::string& out, int32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0xFFFF) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf8(std::ostream& out, int32_t codePoint) {
    std::string bytes;
    appendUtf8(bytes, codePoint);
    out << bytes;
}

std::string intToString(int value) { return std::to_string(value); }

}  // namespace quarinrules_54_0
