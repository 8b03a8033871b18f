#pragma once

// Character-wise operations on UTF-8 texts held in std::string.
//
// A character is a 16-bit code point of one, two or three bytes; four-byte
// sequences are not decoded. A byte that starts no valid sequence is an
// undecodable byte: one character with the value 0xFFFF. The absence of a
// position is std::string::npos.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace nubo::util {

// Error value of the decoder; also the value of an undecodable byte.
inline constexpr std::uint16_t UTF8_INVALID_CHAR = 0xFFFF;

// Single characters.
std::uint16_t decodeUtf8At(std::size_t& position, const std::string& text);
void writeUtf8(std::ostream& out, std::uint16_t codePoint);
std::size_t nextCharPos(std::size_t index, const std::string& text);
std::size_t prevCharStart(std::size_t index, const std::string& text);
bool isWellFormedUtf8(const std::string& text);
bool isWellFormedUtf8(const std::string& text, std::size_t& position);

// Counting and cutting; n counts characters.
std::size_t utf8CharCount(const std::string& text);
std::string utf8Left(const std::string& text, std::size_t n);
std::string utf8SubstringFrom(const std::string& text, std::size_t n);
std::string utf8Right(const std::string& text, std::size_t n);
std::string utf8DropRight(const std::string& text, std::size_t n);
std::string takeLeft(std::string& text, std::size_t n);
std::string takeRight(std::string& text, std::size_t n);
std::size_t findInLeft(const std::string& text, const std::string& part, std::size_t n);

// Searching for characters of a set (a UTF-8 text whose characters are the
// members); start is a byte offset.
std::size_t findFirstOf(const std::string& text, const std::string& set, std::size_t start = 0);
std::size_t findFirstNotOf(const std::string& text, const std::string& set, std::size_t start = 0);
std::size_t findLastOf(const std::string& text, const std::string& set, std::size_t start = 0);
std::size_t findLastNotOf(const std::string& text, const std::string& set, std::size_t start = 0);
std::string removeAllOf(const std::string& text, const std::string& set);
void removeAllOfInPlace(std::string& text, const std::string& set);
std::string takeTailAfterLastOf(std::string& text, const std::string& set);

// Padding and filtering.
std::string padLeft(const std::string& text, std::size_t width, std::uint16_t fill);
std::string padRight(const std::string& text, std::size_t width, std::uint16_t fill);
std::string keepDigits(const std::string& text);
std::string keepAsciiLettersAndDigits(const std::string& text);
std::string keepLettersDigitsAndUmlauts(const std::string& text);

namespace detail {
// Appends the UTF-8 form of a code point (as writeUtf8) to a text.
void appendUtf8Char(std::string& out, std::uint16_t codePoint);
}  // namespace detail

}  // namespace nubo::util
