/*
 * Decodes, measures, searches and cuts UTF-8 text by 16-bit characters. decodeUtf8At is the core:
 * it reads one character at a byte offset and moves the offset behind it, and the decoding loops
 * run until that offset reaches the end of the text. Cutting functions decode and write back
 * through appendUtf8Char, while searches return byte offsets. Helpers that must tell a stray byte
 * from an encoded U+FFFF go through decodeChecked. No state is kept between calls.
 */
#include "util/Utf8Text.h"

#include <vector>

namespace nubo::util {

namespace {

constexpr std::size_t NO_POSITION = std::string::npos;

unsigned char byteAt(const std::string& text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// Decodes the character at position and tells whether it was an undecodable
// byte (as opposed to a well-formed U+FFFF).
std::uint16_t decodeChecked(std::size_t& position, const std::string& text, bool& undecodable) {
    const std::size_t before = position;
    const std::uint16_t c = decodeUtf8At(position, text);
    // The value alone is ambiguous, the advance is not: an encoded U+FFFF takes three bytes, an
    // undecodable byte exactly one.
    undecodable = c == UTF8_INVALID_CHAR && position == before + 1;
    return c;
}

std::vector<std::uint16_t> decodeAll(const std::string& text) {
    std::vector<std::uint16_t> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        out.push_back(decodeUtf8At(pos, text));
    }
    return out;
}

bool isMember(const std::vector<std::uint16_t>& members, std::uint16_t c) {
    for (std::uint16_t m : members) {
        if (m == c) {
            return true;
        }
    }
    return false;
}

// Number of characters as the decoder sees them (an undecodable byte is one).
std::size_t decodedCount(const std::string& text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        decodeUtf8At(pos, text);
        ++count;
    }
    return count;
}

// Re-encodes the characters [first, first + count) of the text.
std::string reencode(const std::string& text, std::size_t first, std::size_t count) {
    std::string out;
    std::size_t pos = 0;
    std::size_t index = 0;
    while (pos < text.size() && index < first) {
        decodeUtf8At(pos, text);
        ++index;
    }
    std::size_t taken = 0;
    while (pos < text.size() && taken < count) {
        // An undecodable byte is written back as the encoded U+FFFF (EF BF BF), so the result can
        // have more bytes than the part it was taken from.
        detail::appendUtf8Char(out, decodeUtf8At(pos, text));
        ++taken;
    }
    return out;
}

template <typename Keep>
std::string keepChars(const std::string& text, Keep keep) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        bool undecodable = false;
        const std::uint16_t c = decodeChecked(pos, text, undecodable);
        // Undecodable bytes are dropped before the predicate is asked.
        if (!undecodable && keep(c)) {
            detail::appendUtf8Char(out, c);
        }
    }
    return out;
}

bool isDigitChar(std::uint16_t c) { return c >= '0' && c <= '9'; }

bool isAsciiLetterOrDigit(std::uint16_t c) {
    return isDigitChar(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

namespace detail {

// The lead byte carries the top bits and each following byte six more: U+00E4 becomes C3 A4,
// U+20AC becomes E2 82 AC.
void appendUtf8Char(std::string& out, std::uint16_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace detail

std::uint16_t decodeUtf8At(std::size_t& position, const std::string& text) {
    if (position >= text.size()) {
        // npos also ends the callers' loops, as it is never below the text size.
        position = NO_POSITION;
        return UTF8_INVALID_CHAR;
    }
    const unsigned char b = byteAt(text, position);
    if (b < 0x80) {
        ++position;
        return b;
    }
    std::uint32_t value = 0;
    std::size_t following = 0;
    if (b >= 0xC0 && b <= 0xDF) {
        // For C0 to DF bit 5 is zero, so this mask leaves just the five payload bits: C3 gives 3.
        value = b & 0x3F;
        following = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        value = b & 0x0F;
        following = 2;
    } else {
        // Continuation bytes and F0 to FF cannot start a character here, so a four-byte sequence
        // comes out as four undecodable bytes.
        ++position;
        return UTF8_INVALID_CHAR;
    }
    // position is below the size at this point, so the subtraction cannot wrap.
    if (text.size() - position - 1 < following) {
        ++position;
        return UTF8_INVALID_CHAR;
    }
    for (std::size_t k = 1; k <= following; ++k) {
        const unsigned char f = byteAt(text, position + k);
        if (f < 0x80 || f > 0xBF) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh: C3 41 gives 0xFFFF and then 'A'.
            ++position;
            return UTF8_INVALID_CHAR;
        }
        value = (value << 6) | (f & 0x3F);
    }
    position += following + 1;
    return static_cast<std::uint16_t>(value);
}

void writeUtf8(std::ostream& out, std::uint16_t codePoint) {
    std::string bytes;
    detail::appendUtf8Char(bytes, codePoint);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Looks at the lead byte alone. For a sequence cut off at the end the result lies beyond the text:
// a text of the single byte C3 gives 2, so callers have to clamp.
std::size_t nextCharPos(std::size_t index, const std::string& text) {
    if (index >= text.size()) {
        return NO_POSITION;
    }
    const unsigned char b = byteAt(text, index);
    if (b >= 0xC0 && b <= 0xDF) {
        return index + 2;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        return index + 3;
    }
    return index + 1;
}

std::size_t prevCharStart(std::size_t index, const std::string& text) {
    if (index == NO_POSITION || index > text.size()) {
        index = text.size();
    }
    if (index == 0) {
        return NO_POSITION;
    }
    // The test for index 1 also keeps index - 2 below from wrapping.
    if (byteAt(text, index - 1) < 0x80 || index == 1) {
        return index - 1;
    }
    // Steps back by looking for a lead byte two, then three bytes before index. In 61 C3 A4 with
    // index 3 it finds C3 and returns 1. If neither fits, the previous byte counts as a character
    // of its own.
    const unsigned char b2 = byteAt(text, index - 2);
    if (b2 >= 0xC0 && b2 <= 0xDF) {
        return index - 2;
    }
    if (index >= 3) {
        const unsigned char b3 = byteAt(text, index - 3);
        if (b3 >= 0xE0 && b3 <= 0xEF) {
            return index - 3;
        }
    }
    return index - 1;
}

// On success position is the offset of the last byte, or npos for an empty text. On failure it is
// the offset of the bad lead or following byte, or of the last byte when the text ends inside a
// sequence.
bool isWellFormedUtf8(const std::string& text, std::size_t& position) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char b = byteAt(text, i);
        std::size_t following = 0;
        if (b < 0x80) {
            following = 0;
        } else if (b >= 0xC0 && b <= 0xDF) {
            following = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            following = 2;
        } else {
            position = i;
            return false;
        }
        for (std::size_t k = 1; k <= following; ++k) {
            if (i + k >= size) {
                position = size - 1;
                return false;
            }
            const unsigned char f = byteAt(text, i + k);
            if (f < 0x80 || f > 0xBF) {
                position = i + k;
                return false;
            }
        }
        i += following + 1;
    }
    position = size == 0 ? NO_POSITION : size - 1;
    return true;
}

bool isWellFormedUtf8(const std::string& text) {
    std::size_t position = 0;
    return isWellFormedUtf8(text, position);
}

std::size_t utf8CharCount(const std::string& text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // One undecodable byte, or an encoded U+FFFF, turns the answer into the byte count: C3 A4
        // 80 gives 3 here but 2 in decodedCount.
        if (decodeUtf8At(pos, text) == UTF8_INVALID_CHAR) {
            return text.size();
        }
        ++count;
    }
    return count;
}

std::string utf8Left(const std::string& text, std::size_t n) { return reencode(text, 0, n); }

std::string utf8SubstringFrom(const std::string& text, std::size_t n) {
    // npos as the count means no limit.
    return reencode(text, n, NO_POSITION);
}

std::string utf8Right(const std::string& text, std::size_t n) {
    const std::size_t count = decodedCount(text);
    // Without this check count - n would wrap. The text is returned as it is, without re-encoding.
    if (count <= n) {
        return text;
    }
    return reencode(text, count - n, NO_POSITION);
}

std::string utf8DropRight(const std::string& text, std::size_t n) {
    const std::size_t count = decodedCount(text);
    if (count <= n) {
        return std::string();
    }
    return reencode(text, 0, count - n);
}

std::string takeLeft(std::string& text, std::size_t n) {
    // The part has to be taken first, because the next line overwrites the text it comes from.
    // takeRight depends on the same order.
    std::string taken = utf8Left(text, n);
    text = utf8SubstringFrom(text, n);
    return taken;
}

std::string takeRight(std::string& text, std::size_t n) {
    std::string taken = utf8Right(text, n);
    text = utf8DropRight(text, n);
    return taken;
}

std::size_t findInLeft(const std::string& text, const std::string& part, std::size_t n) {
    if (part.empty()) {
        return 0;
    }
    if (text.empty() || n == 0) {
        return NO_POSITION;
    }
    // The result is a byte offset, although n counts characters. A match must lie wholly within
    // the first n: "bc" is not found in "abc" with n = 2.
    return utf8Left(text, n).find(part);
}

std::size_t findFirstOf(const std::string& text, const std::string& set, std::size_t start) {
    if (set.empty() || !isWellFormedUtf8(set)) {
        return NO_POSITION;
    }
    const std::vector<std::uint16_t> members = decodeAll(set);
    std::size_t pos = start;
    while (pos < text.size()) {
        const std::size_t at = pos;
        bool undecodable = false;
        const std::uint16_t c = decodeChecked(pos, text, undecodable);
        // The undecodable check keeps a stray byte from matching a set that contains U+FFFF.
        if (!undecodable && isMember(members, c)) {
            return at;
        }
    }
    return NO_POSITION;
}

std::size_t findFirstNotOf(const std::string& text, const std::string& set, std::size_t start) {
    if (set.empty()) {
        return 0;
    }
    if (!isWellFormedUtf8(set) || start >= text.size()) {
        return NO_POSITION;
    }
    const std::vector<std::uint16_t> members = decodeAll(set);
    std::size_t pos = start;
    while (pos < text.size()) {
        const std::size_t at = pos;
        // An undecodable byte has the value 0xFFFF, so it counts as a non-member unless U+FFFF is
        // in the set.
        if (!isMember(members, decodeUtf8At(pos, text))) {
            return at;
        }
    }
    return NO_POSITION;
}

std::size_t findLastOf(const std::string& text, const std::string& set, std::size_t start) {
    if (set.empty()) {
        return 0;
    }
    if (!isWellFormedUtf8(set)) {
        return NO_POSITION;
    }
    const std::vector<std::uint16_t> members = decodeAll(set);
    std::size_t found = NO_POSITION;
    // Scans forward and keeps the latest hit. start is the left limit of the search, unlike in
    // std::string::find_last_of, where the position is the right limit.
    std::size_t pos = start;
    while (pos < text.size()) {
        const std::size_t at = pos;
        if (isMember(members, decodeUtf8At(pos, text))) {
            found = at;
        }
    }
    return found;
}

std::size_t findLastNotOf(const std::string& text, const std::string& set, std::size_t start) {
    if (set.empty()) {
        // With an empty set every character is a non-member, so the start of the last one is
        // returned, or npos for an empty text.
        return prevCharStart(text.size(), text);
    }
    if (!isWellFormedUtf8(set)) {
        return NO_POSITION;
    }
    const std::vector<std::uint16_t> members = decodeAll(set);
    std::size_t found = NO_POSITION;
    std::size_t pos = start;
    while (pos < text.size()) {
        const std::size_t at = pos;
        bool undecodable = false;
        const std::uint16_t c = decodeChecked(pos, text, undecodable);
        if (undecodable) {
            // One undecodable byte from start onwards voids the whole search, even after a hit.
            return NO_POSITION;
        }
        if (!isMember(members, c)) {
            found = at;
        }
    }
    return found;
}

void removeAllOfInPlace(std::string& text, const std::string& set) {
    if (set.empty() || text.empty()) {
        return;
    }
    const std::vector<std::uint16_t> members = decodeAll(set);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // next marks the raw bytes to copy, while decoding only decides on membership. Kept
        // characters are therefore copied byte for byte and not re-encoded.
        std::size_t next = nextCharPos(i, text);
        if (next > text.size()) {
            next = text.size();
        }
        std::size_t pos = i;
        const std::uint16_t c = decodeUtf8At(pos, text);
        if (!isMember(members, c)) {
            out.append(text, i, next - i);
        }
        i = next;
    }
    text.swap(out);
}

std::string removeAllOf(const std::string& text, const std::string& set) {
    std::string copy = text;
    removeAllOfInPlace(copy, set);
    return copy;
}

// The separator itself is dropped: "a;b;c" with ";" returns "c" and leaves "a;b". Without a hit
// the whole text is returned and the argument becomes empty.
std::string takeTailAfterLastOf(std::string& text, const std::string& set) {
    const std::size_t p = findLastOf(text, set);
    if (p == NO_POSITION) {
        std::string whole;
        whole.swap(text);
        return whole;
    }
    std::size_t behind = p;
    // Decoding moves behind the complete separator, which may have several bytes.
    decodeUtf8At(behind, text);
    if (behind == NO_POSITION || behind > text.size()) {
        behind = text.size();
    }
    std::string tail = text.substr(behind);
    text.resize(p < text.size() ? p : text.size());
    return tail;
}

std::string padLeft(const std::string& text, std::size_t width, std::uint16_t fill) {
    // width counts characters, so "ä" padded to 3 with '0' gives "00ä". Longer texts are never
    // cut. If the text has undecodable bytes, its byte count is used.
    const std::size_t count = utf8CharCount(text);
    if (count >= width) {
        return text;
    }
    std::string fillText;
    detail::appendUtf8Char(fillText, fill);
    std::string out;
    out.reserve((width - count) * fillText.size() + text.size());
    for (std::size_t k = count; k < width; ++k) {
        out += fillText;
    }
    out += text;
    return out;
}

std::string padRight(const std::string& text, std::size_t width, std::uint16_t fill) {
    const std::size_t count = utf8CharCount(text);
    if (count >= width) {
        return text;
    }
    std::string fillText;
    detail::appendUtf8Char(fillText, fill);
    std::string out = text;
    for (std::size_t k = count; k < width; ++k) {
        out += fillText;
    }
    return out;
}

std::string keepDigits(const std::string& text) { return keepChars(text, isDigitChar); }

std::string keepAsciiLettersAndDigits(const std::string& text) {
    return keepChars(text, isAsciiLetterOrDigit);
}

// Compares decoded characters, so the two-byte letters work like ASCII ones: "Größe 5é" gives
// "Größe5".
std::string keepLettersDigitsAndUmlauts(const std::string& text) {
    return keepChars(text, [](std::uint16_t c) {
        return isAsciiLetterOrDigit(c) || c == 0x00C4 || c == 0x00D6 || c == 0x00DC || c == 0x00DF ||
               c == 0x00E4 || c == 0x00F6 || c == 0x00FC;
    });
}

}  // namespace nubo::util
