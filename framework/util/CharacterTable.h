#pragma once

// The framework's own Unicode character table (Latin, Greek, Cyrillic,
// punctuation and symbols up to U+2265) and the case mapping built on it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace nubo::util {

struct CharacterEntry {
    std::uint32_t code;             // code point described, 0xFFFF for none
    std::uint32_t charClass;        // 0 control, 2 number, 4 punctuation, 5 letter, 8 symbol,
                                    // 14 space, 20 combining mark, 22 none
    std::uint32_t subClass;         // 0 other, 1 control, 3 decimal digit, 6 upper case,
                                    // 7 lower case, 9 modifier, 10 math symbol,
                                    // 11 opening quote, 12 closing quote, 13 currency,
                                    // 15 space, 16 opening, 17 closing, 18 dash,
                                    // 19 connector, 21 non-spacing mark, 22 none
    std::uint16_t latin9;           // ISO-8859-15 code, 0 when none
    std::uint8_t allowed;           // 1 when in the permitted character set
    std::uint8_t reserved;          // always 0
    std::uint16_t casePartner;      // character of the other case, 0 when none
    std::uint8_t decomposition[6];  // canonical decomposition in UTF-8, zero-filled
};

inline constexpr std::size_t CHARACTER_TABLE_SIZE = 921;
inline constexpr std::size_t CHARACTER_TABLE_DIRECT = 512;  // entries indexed by code point

// Entries 0-511 indexed by code point, 512-919 the characters above U+01FF in
// ascending order, 920 the terminator.
extern const CharacterEntry CHARACTER_TABLE[CHARACTER_TABLE_SIZE];

// Version of the Unicode Character Database the table was generated from.
extern const char* const CHARACTER_TABLE_UNICODE_VERSION;

const CharacterEntry& lookupCharacter(std::uint16_t codePoint);

std::string toLowerUtf8(const std::string& text);
std::string toUpperUtf8(const std::string& text);

// Byte offset just behind the first character that is not permitted (TAB, LF
// and CR pass when allowControls is true); std::string::npos when all pass.
std::size_t findFirstNotAllowed(const std::string& text, bool allowControls);

}  // namespace nubo::util
