/*
 * Looks characters up in the static character table and builds case conversion and a permission
 * check on that lookup. The text functions decode one character at a time, with decodeUtf8At
 * advancing the position, and the conversions append the result to a new string. The letter j with
 * caron needs special handling in both directions, as its upper-case form takes two code points.
 */
#include "util/CharacterTable.h"

#include "util/Utf8Text.h"

namespace nubo::util {

namespace {

constexpr std::uint16_t COMBINING_CARON = 0x030C;
constexpr std::uint16_t J_WITH_CARON = 0x01F0;
constexpr std::uint16_t LAST_MAPPED = 0x20AC;
constexpr std::uint32_t SUBCLASS_UPPER = 6;
constexpr std::uint32_t SUBCLASS_LOWER = 7;

}  // namespace

const CharacterEntry& lookupCharacter(std::uint16_t codePoint) {
    if (codePoint < CHARACTER_TABLE_DIRECT) {
        return CHARACTER_TABLE[codePoint];
    }
    // Linear search behind the directly indexed part. It ends at the terminator, whose code is
    // 0xFFFF, so callers recognise an unknown character by that code and always get a valid
    // reference.
    std::size_t i = CHARACTER_TABLE_DIRECT;
    while (CHARACTER_TABLE[i].code != codePoint && CHARACTER_TABLE[i].code != 0xFFFF) {
        ++i;
    }
    return CHARACTER_TABLE[i];
}

std::string toLowerUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::uint16_t last = 0;
    bool haveLast = false;
    std::size_t lastStart = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::uint16_t c = decodeUtf8At(pos, text);
        std::uint16_t written = c;
        // Since last holds the character as written, a J already lowered to j matches too. The j
        // is cut off again and the single character takes its place: bytes 4A CC 8C become C7 B0.
        if (c == COMBINING_CARON && haveLast && last == 'j') {
            out.resize(lastStart);
            written = J_WITH_CARON;
        } else if (c <= LAST_MAPPED) {
            const CharacterEntry& e = lookupCharacter(c);
            if (e.subClass == SUBCLASS_UPPER && e.casePartner != 0) {
                written = e.casePartner;
            }
        }
        lastStart = out.size();
        detail::appendUtf8Char(out, written);
        last = written;
        haveLast = true;
    }
    return out;
}

std::string toUpperUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::uint16_t c = decodeUtf8At(pos, text);
        if (c == J_WITH_CARON) {
            out.push_back('J');
            detail::appendUtf8Char(out, COMBINING_CARON);
            continue;
        }
        std::uint16_t written = c;
        // Characters above this limit are passed on unchanged, which also spares them the linear
        // search.
        if (c <= LAST_MAPPED) {
            const CharacterEntry& e = lookupCharacter(c);
            if (e.subClass == SUBCLASS_LOWER && e.casePartner != 0) {
                written = e.casePartner;
            }
        }
        detail::appendUtf8Char(out, written);
    }
    return out;
}

std::size_t findFirstNotAllowed(const std::string& text, bool allowControls) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::uint16_t c = decodeUtf8At(pos, text);
        if (allowControls && (c == '\t' || c == '\n' || c == '\r')) {
            continue;
        }
        if (lookupCharacter(c).allowed == 0) {
            // The decoder has already moved pos on: a three-byte offending character at offset 2
            // gives 5.
            return pos;
        }
    }
    return std::string::npos;
}

}  // namespace nubo::util
