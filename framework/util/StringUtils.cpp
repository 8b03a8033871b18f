/*
 * Provides free functions on std::string for trimming, searching, cutting, replacing, splitting,
 * comparing, encoding and formatting. Some work on bytes, while trimRightInPlace and split decode
 * UTF-8 into 16-bit characters and compare these with a decoded set. The functions named InPlace
 * change their argument, and the take functions shorten the text they are given, so repeated calls
 * walk through it token by token. The others leave their input alone and return a new value or
 * fill output parameters. An empty search text is handled apart wherever a loop could otherwise
 * make no progress.
 */
#include "util/StringUtils.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "util/CharacterTable.h"
#include "util/Utf8Text.h"

namespace nubo::util {

namespace {

constexpr std::size_t NO_POSITION = std::string::npos;

// Turns the set into a list of characters, so that a multi-byte character is compared as a whole
// and not byte by byte. The loop ends because decodeUtf8At moves pos forward. Both callers check
// first that the set is well-formed UTF-8.
std::vector<std::uint16_t> decodeSet(const std::string& set) {
    std::vector<std::uint16_t> members;
    std::size_t pos = 0;
    while (pos < set.size()) {
        members.push_back(decodeUtf8At(pos, set));
    }
    return members;
}

bool isMember(const std::vector<std::uint16_t>& members, std::uint16_t c) {
    for (std::uint16_t m : members) {
        if (m == c) {
            return true;
        }
    }
    return false;
}

// Decodes one character and tells whether it was a byte that starts no valid
// sequence.
std::uint16_t decodeChar(std::size_t& pos, const std::string& text, bool& undecodable) {
    const std::size_t before = pos;
    const std::uint16_t c = decodeUtf8At(pos, text);
    // The marker value alone does not prove a bad byte. If it was read from a sequence of several
    // bytes, it counts as an ordinary character.
    undecodable = c == UTF8_INVALID_CHAR && pos == before + 1;
    return c;
}

// Scrambling: bits exchanged between the paired bytes, the value mask applied
// before spreading, and the redundant nibbles of the two output bytes.
constexpr unsigned SCRAMBLE_SWAP_MASK = 0x5A;
constexpr unsigned SCRAMBLE_VALUE_MASK = 0xC3;
constexpr unsigned SCRAMBLE_LOW_CHECK = 0x09;
constexpr unsigned SCRAMBLE_HIGH_CHECK = 0x06;

// Spreads one byte over two. Each output byte carries one nibble of the masked value in its upper
// half and the same nibble, XORed with a check constant, in its lower half. The value 0x41 is
// masked to 0x82 and becomes 0x2B, 0x8E.
void spreadByte(std::string& out, std::size_t index, unsigned value) {
    const unsigned a = (value ^ SCRAMBLE_VALUE_MASK) & 0xFF;
    const unsigned lo = a & 0x0F;
    const unsigned hi = a >> 4;
    out[2 * index] = static_cast<char>((lo << 4) | (lo ^ SCRAMBLE_LOW_CHECK));
    out[2 * index + 1] = static_cast<char>((hi << 4) | (hi ^ SCRAMBLE_HIGH_CHECK));
}

// Reverses spreadByte from the upper nibbles alone: 0x2B and 0x8E give 2 and 8, hence 0x82, and
// the mask turns that back into 0x41. The casts to unsigned char keep bytes from 0x80 up from
// being sign-extended before the shift.
unsigned gatherByte(const std::string& in, std::size_t index) {
    const unsigned lo = static_cast<unsigned char>(in[2 * index]) >> 4;
    const unsigned hi = static_cast<unsigned char>(in[2 * index + 1]) >> 4;
    return ((hi << 4) | lo) ^ SCRAMBLE_VALUE_MASK;
}

}  // namespace

// ---- trimming -------------------------------------------------------------

void trimLeftInPlace(std::string& text, const std::string& set) {
    if (set.empty()) {
        return;
    }
    const std::size_t first = text.find_first_not_of(set);
    // Nothing outside the set was found, so the whole text is trimmed away.
    if (first == NO_POSITION) {
        text.clear();
    } else {
        text.erase(0, first);
    }
}

void trimRightInPlace(std::string& text, const std::string& set) {
    if (set.empty()) {
        return;
    }
    // A set that is not well-formed UTF-8 empties the text, whereas an empty set leaves it as it
    // is.
    if (!isWellFormedUtf8(set)) {
        text.clear();
        return;
    }
    const std::vector<std::uint16_t> members = decodeSet(set);
    // A byte that starts no valid sequence is never trimmed, so a text with
    // such bytes (Latin-1, four-byte UTF-8) keeps them.
    std::size_t keep = 0;
    std::size_t pos = 0;
    // Scans forward, since characters are decoded from their first byte, and remembers the end of
    // the last one to keep. For "ab  " and a set with a space, keep stops at 2 and the resize
    // drops the rest.
    while (pos < text.size()) {
        bool undecodable = false;
        const std::uint16_t c = decodeChar(pos, text, undecodable);
        if (undecodable || !isMember(members, c)) {
            keep = pos;
        }
    }
    text.resize(keep);
}

void trimInPlace(std::string& text, const std::string& set) {
    trimLeftInPlace(text, set);
    trimRightInPlace(text, set);
}

std::string trim(const std::string& text, const std::string& set) {
    std::string copy = text;
    trimInPlace(copy, set);
    return copy;
}

std::string trimLeft(const std::string& text, const std::string& set) {
    std::string copy = text;
    trimLeftInPlace(copy, set);
    return copy;
}

std::string trimRight(const std::string& text, const std::string& set) {
    std::string copy = text;
    trimRightInPlace(copy, set);
    return copy;
}

// ---- prefixes and suffixes ------------------------------------------------

bool startsWith(const std::string& text, const std::string& prefix) {
    return prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The length test must come first, because the subtraction would wrap around for a suffix
    // longer than the text. An empty suffix matches every text.
    return suffix.size() <= text.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string ensurePrefix(const std::string& text, const std::string& prefix) {
    return startsWith(text, prefix) ? text : prefix + text;
}

std::string ensureSuffix(const std::string& text, const std::string& suffix) {
    return endsWith(text, suffix) ? text : text + suffix;
}

// ---- searching and cutting ------------------------------------------------

bool contains(const std::string& text, const std::string& part) { return text.find(part) != NO_POSITION; }

std::string textBefore(const std::string& text, const std::string& part) {
    if (part.empty()) {
        return std::string();
    }
    const std::size_t p = text.find(part);
    // Without a match the whole text is returned, and takeTokenBefore relies on this for the last
    // token.
    return p == NO_POSITION ? text : text.substr(0, p);
}

std::string textFrom(const std::string& text, const std::string& part) {
    const std::size_t p = text.find(part);
    // The result starts with the part itself, unlike that of textAfterLast, which leaves the
    // separator out.
    return p == NO_POSITION ? text : text.substr(p);
}

std::string textBeforeLast(const std::string& text, const std::string& part) {
    const std::size_t p = text.rfind(part);
    return p == NO_POSITION ? text : text.substr(0, p);
}

std::string textAfterLast(const std::string& text, const std::string& separator) {
    if (separator.empty() || text.empty()) {
        return text;
    }
    const std::size_t p = text.rfind(separator);
    // Only the last separator counts: "a.b.c" with "." gives "c".
    return p == NO_POSITION ? text : text.substr(p + separator.size());
}

void splitAtFirst(const std::string& text, const std::string& separator, std::string& before,
                  std::string& after) {
    if (separator.empty()) {
        before.clear();
        after = text;
        return;
    }
    const std::size_t p = text.find(separator);
    if (p == NO_POSITION) {
        // The copy is made before after is cleared, so the result is also right when after and
        // text are the same string.
        before = text;
        after.clear();
        return;
    }
    // Both pieces are cut before an output is written, because before or after may be the same
    // string as text.
    std::string head = text.substr(0, p);
    std::string tail = text.substr(p + separator.size());
    before.swap(head);
    after.swap(tail);
}

std::string takeTokenBefore(std::string& text, const std::string& delimiter) {
    std::string token = textBefore(text, delimiter);
    // Without a delimiter the rest of the text is the last token. Clearing the text shows the
    // caller that nothing is left.
    if (!delimiter.empty() && text.find(delimiter) == NO_POSITION) {
        text.clear();
        return token;
    }
    // Removes the token and one character after it, which is the whole delimiter if that is a
    // single character. "24.12.2023" with "." returns "24" and leaves "12.2023".
    text = utf8SubstringFrom(text.substr(token.size()), 1);
    return token;
}

std::string takeTokenBefore(std::string& text, char delimiter) {
    return takeTokenBefore(text, std::string(1, delimiter));
}

bool lastOccurrenceEndsText(const std::string& text, const std::string& part) {
    // A part as long as the text gives false, even if the two are equal.
    if (part.size() >= text.size()) {
        return false;
    }
    if (part.empty()) {
        // The empty part occurs at every position, the end included.
        return true;
    }
    std::size_t last = NO_POSITION;
    std::size_t pos = 0;
    while ((pos = text.find(part, pos)) != NO_POSITION) {
        last = pos;
        // Occurrences are counted from the left without overlap. In "aaa" the part "aa" is found
        // at 0 only, so the result is false although endsWith would give true.
        pos += part.size();
    }
    return last == text.size() - part.size();
}

// ---- replacing and removing -----------------------------------------------

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement) {
    // An empty search text would match at the same position forever.
    if (search.empty()) {
        return text;
    }
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    std::size_t found = 0;
    while ((found = text.find(search, pos)) != NO_POSITION) {
        out.append(text, pos, found - pos);
        out += replacement;
        // The search goes on behind the match in the source text, so a replacement that contains
        // the search text is not replaced again.
        pos = found + search.size();
    }
    out.append(text, pos, NO_POSITION);
    return out;
}

std::string removeAll(const std::string& text, const std::string& part) {
    std::string out = text;
    // An empty part is found without anything being erased, so the loop below would not end.
    if (part.empty()) {
        return out;
    }
    // A removal can join the pieces around it into a new occurrence; such an
    // occurrence starts at most part.size() - 1 bytes before the removal point.
    std::size_t from = 0;
    std::size_t found = 0;
    while ((found = out.find(part, from)) != NO_POSITION) {
        out.erase(found, part.size());
        // Steps back far enough to catch a newly joined match. Removing "ab" from "aabb" first
        // leaves "ab", and the search restarts at 0 and removes that too.
        from = found >= part.size() - 1 ? found - (part.size() - 1) : 0;
    }
    return out;
}

std::string removeCodePoint(const std::string& text, std::uint16_t codePoint) {
    std::string part;
    detail::appendUtf8Char(part, codePoint);
    return removeAll(text, part);
}

// ---- splitting and joining ------------------------------------------------

std::vector<std::string> split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    // Without usable delimiters the text comes back as a single piece.
    if (delimiters.empty() || !isWellFormedUtf8(delimiters)) {
        pieces.push_back(text);
        return pieces;
    }
    const std::vector<std::uint16_t> members = decodeSet(delimiters);
    std::size_t pieceStart = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t at = pos;
        bool undecodable = false;
        const std::uint16_t c = decodeChar(pos, text, undecodable);
        if (!undecodable && isMember(members, c)) {
            // Neighbouring delimiters produce an empty piece between them, so the result has one
            // piece more than there are delimiters: ",a," gives "", "a" and "".
            pieces.push_back(text.substr(pieceStart, at - pieceStart));
            pieceStart = pos;
        }
    }
    // The last piece is added even if it is empty, so an empty text gives one empty piece and
    // never an empty vector.
    pieces.push_back(text.substr(pieceStart));
    return pieces;
}

std::string listAlternatives(const std::vector<std::string>& items) {
    if (items.empty()) {
        return "{ leer! }";
    }
    std::string out = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        // The German word for "or" stands before the last item: three items read "a, b oder c".
        out += i + 1 == items.size() ? " oder " : ", ";
        out += items[i];
    }
    return out;
}

std::string joinTerminated(const std::set<std::string>& items, const std::string& terminator) {
    std::string out;
    // The set supplies the items sorted and without duplicates, and the last one gets a terminator
    // too: b and a with ";" give "a;b;".
    for (const std::string& item : items) {
        out += item;
        out += terminator;
    }
    return out;
}

// ---- counting and comparing -----------------------------------------------

std::size_t countChar(const std::string& text, char c) {
    std::size_t count = 0;
    for (char b : text) {
        if (b == c) {
            ++count;
        }
    }
    return count;
}

unsigned int digitSum(const std::string& text) {
    unsigned int sum = 0;
    for (char b : text) {
        // Counts ASCII digits and skips the rest, so "12a3" gives 6.
        if (b >= '0' && b <= '9') {
            sum += static_cast<unsigned int>(b - '0');
        }
    }
    return sum;
}

int compareIgnoreCase(const std::string& a, const std::string& b) {
    const int r = toLowerUtf8(a).compare(toLowerUtf8(b));
    // std::string::compare promises only the sign of its result, so it is reduced to -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool isTrueWord(const std::string& text) {
    if (text == "1") {
        return true;
    }
    // Case does not matter, but the whole text must match: surrounding spaces make the result
    // false.
    const std::string lower = toLowerUtf8(text);
    return lower == "true" || lower == "yes" || lower == "ja" || lower == "ok";
}

// ---- character classes ----------------------------------------------------

bool isAsciiDigit(std::uint16_t c) { return c >= '0' && c <= '9'; }

bool isAsciiLetter(std::uint16_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isAsciiAlnum(std::uint16_t c) { return isAsciiDigit(c) || isAsciiLetter(c); }

// ---- encoding and formatting ----------------------------------------------

std::string percentEncode(const std::string& text) {
    static const char* const HEX = "0123456789ABCDEF";
    static const std::string RESERVED = "$&+,/:;=?@ #%";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const unsigned char b = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up are encoded one by one, so a two-byte UTF-8 character becomes two
        // groups such as %C3%A4. The percent sign is in the reserved set so that percentDecode can
        // restore it.
        if (b < 0x20 || b >= 0x80 || RESERVED.find(ch) != NO_POSITION) {
            out.push_back('%');
            out.push_back(HEX[b >> 4]);
            out.push_back(HEX[b & 0x0F]);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

std::string percentDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        // At the end of the text fewer than two characters may follow. A lone percent sign leaves
        // digits empty and leads to the exception below, while a final "%4" decodes to the byte 4.
        // A plus sign stays a plus sign.
        const std::string digits = text.substr(i + 1, 2);
        const char* begin = digits.c_str();
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(begin, &end, 16);
        if (end == begin) {
            throw std::invalid_argument("invalid stoi argument");
        }
        if (errno == ERANGE) {
            throw std::out_of_range("stoi argument out of range");
        }
        out.push_back(static_cast<char>(static_cast<unsigned long>(value) & 0xFF));
        // Skips the percent sign and the characters actually taken, so a short group at the end
        // does not move i past the text.
        i += 1 + digits.size();
    }
    return out;
}

std::string formatString(std::size_t maxLength, const char* format, ...) {
    if (format == nullptr) {
        return std::string();
    }
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf call uses up args while measuring the length, so the second call needs
    // its own copy. Each path out of the function has to end both lists.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (needed <= 0) {
        va_end(copy);
        return std::string();
    }
    // The extra byte takes the terminator that vsnprintf writes; the resize below removes it
    // again.
    std::string out(static_cast<std::size_t>(needed) + 1, '\0');
    const int written = std::vsnprintf(out.data(), out.size(), format, copy);
    va_end(copy);
    if (written < 0) {
        return std::string();
    }
    // A text longer than the limit is cut to the limit.
    out.resize(static_cast<std::size_t>(needed) < maxLength ? static_cast<std::size_t>(needed) : maxLength);
    return out;
}

// Expects a null-terminated text and compares its first bytes with each signature. A text shorter
// than a signature does not match it.
bool startsWithByteOrderMark(const char* text) {
    if (text == nullptr) {
        return false;
    }
    static const char* const SIGNATURES[] = {
        "\xEF\xBB\xBF",  // UTF-8
        "\xFE\xFF",      // UTF-16, big-endian
        "\xFF\xFE",      // UTF-16, little-endian
        "\xF7\x64\x4C",  // UTF-1
        "+/v8",
        "+/v9",
        "+/v+",
        "+/v/",              // UTF-7
        "\xDD\x73\x66\x73",  // UTF-EBCDIC
    };
    for (const char* signature : SIGNATURES) {
        // strncmp stops at the text's terminator, which no signature contains.
        if (std::strncmp(text, signature, std::strlen(signature)) == 0) {
            return true;
        }
    }
    return false;
}

std::string scrambleText(const std::string& text) {
    const std::size_t n = text.size();
    std::string out(2 * n, '\0');
    if (n == 0) {
        return out;
    }
    // The length enters each byte by XOR. The reverse direction gets the same value from half the
    // scrambled length, so a text that was shortened or extended is not restored.
    const unsigned lengthByte = static_cast<unsigned>(n & 0xFF);
    std::size_t i = 0;
    std::size_t j = n - 1;
    while (i <= j) {
        const unsigned bi = static_cast<unsigned char>(text[i]);
        const unsigned bj = static_cast<unsigned char>(text[j]);
        // Works on pairs from both ends inwards, exchanging the bits of the swap mask. The bytes
        // 0x41 and 0x30 become 0x11 and 0x60, and the length 2 turns these into 0x13 and 0x62.
        // With an odd length the middle byte is paired with itself and the exchange changes
        // nothing.
        const unsigned x = ((bi & ~SCRAMBLE_SWAP_MASK) | (bj & SCRAMBLE_SWAP_MASK)) ^ lengthByte;
        const unsigned y = ((bj & ~SCRAMBLE_SWAP_MASK) | (bi & SCRAMBLE_SWAP_MASK)) ^ lengthByte;
        spreadByte(out, i, x);
        spreadByte(out, j, y);
        // Reached for a text of one byte. Without it j would wrap around to the largest value and
        // the loop would go on outside the text.
        if (j == 0) {
            break;
        }
        ++i;
        --j;
    }
    return out;
}

std::string unscrambleText(const std::string& text) {
    // Scrambled text has two bytes for each original byte, so an odd length cannot be undone and
    // gives an empty result.
    if (text.empty() || text.size() % 2 != 0) {
        return std::string();
    }
    const std::size_t n = text.size() / 2;
    std::string out(n, '\0');
    const unsigned lengthByte = static_cast<unsigned>(n & 0xFF);
    std::size_t i = 0;
    std::size_t j = n - 1;
    while (i <= j) {
        // The steps run in reverse order: undo the spreading, then the length, then the exchange,
        // which is its own inverse. The bytes 0x11 and 0x60 give 0x01 | 0x40 = 0x41 for the first
        // position.
        const unsigned x = gatherByte(text, i) ^ lengthByte;
        const unsigned y = gatherByte(text, j) ^ lengthByte;
        out[i] = static_cast<char>((x & ~SCRAMBLE_SWAP_MASK) | (y & SCRAMBLE_SWAP_MASK));
        out[j] = static_cast<char>((y & ~SCRAMBLE_SWAP_MASK) | (x & SCRAMBLE_SWAP_MASK));
        if (j == 0) {
            break;
        }
        ++i;
        --j;
    }
    return out;
}

}  // namespace nubo::util
