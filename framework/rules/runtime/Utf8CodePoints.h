#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace quarinrules_54_0 {

// Code-point helpers over UTF-8 byte strings, as the formal checks count and copy characters.

// Marker of a position that left the text.
constexpr std::size_t UTF8_END = static_cast<std::size_t>(-1);

// Reads one sequence at the position by its lead byte, without validating the continuation bytes. A position
// outside the text gives false and UTF8_END; a bad lead byte advances one byte; a sequence running past the
// end leaves the position unchanged.
bool decodeUtf8At(const std::string& text, std::size_t& position, int32_t& codePoint);
// One well-formed code point (RFC 3629) at the position, or none.
std::optional<int32_t> nextCodePoint(const std::string& text, std::size_t& position);
// Number of code points; the byte length when the text holds an invalid sequence.
std::size_t utf8Length(const std::string& text);
// Code points [start, start + count); an invalid sequence writes U+FFFD and ends the copy.
std::string utf8Substring(const std::string& text, std::size_t start, std::size_t count);
void appendUtf8(std::ostream& out, int32_t codePoint);
void appendUtf8(std::string& out, int32_t codePoint);
// Decimal text in the classic locale.
std::string intToString(int value);

}  // namespace quarinrules_54_0
