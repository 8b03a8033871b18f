#pragma once

// Everyday text helpers on std::string (UTF-8 unless said otherwise).
// Functions return new texts and leave their arguments unchanged unless they
// are in-place forms or take a text by non-const reference.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace nubo::util {

// Trimming; the set is a text whose characters are removed.
void trimLeftInPlace(std::string& text, const std::string& set);
void trimRightInPlace(std::string& text, const std::string& set);
void trimInPlace(std::string& text, const std::string& set);
std::string trim(const std::string& text, const std::string& set);
std::string trimLeft(const std::string& text, const std::string& set);
std::string trimRight(const std::string& text, const std::string& set);

// Prefixes and suffixes (byte comparison).
bool startsWith(const std::string& text, const std::string& prefix);
bool endsWith(const std::string& text, const std::string& suffix);
std::string ensurePrefix(const std::string& text, const std::string& prefix);
std::string ensureSuffix(const std::string& text, const std::string& suffix);

// Searching and cutting (byte searches).
bool contains(const std::string& text, const std::string& part);
std::string textBefore(const std::string& text, const std::string& part);
std::string textFrom(const std::string& text, const std::string& part);
std::string textBeforeLast(const std::string& text, const std::string& part);
std::string textAfterLast(const std::string& text, const std::string& separator);
void splitAtFirst(const std::string& text, const std::string& separator, std::string& before,
                  std::string& after);
std::string takeTokenBefore(std::string& text, const std::string& delimiter);
std::string takeTokenBefore(std::string& text, char delimiter);
bool lastOccurrenceEndsText(const std::string& text, const std::string& part);

// Replacing and removing.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);
std::string removeAll(const std::string& text, const std::string& part);
std::string removeCodePoint(const std::string& text, std::uint16_t codePoint);

// Splitting and joining.
std::vector<std::string> split(const std::string& text, const std::string& delimiters);
std::string listAlternatives(const std::vector<std::string>& items);
std::string joinTerminated(const std::set<std::string>& items, const std::string& terminator);

// Counting and comparing.
std::size_t countChar(const std::string& text, char c);
unsigned int digitSum(const std::string& text);
int compareIgnoreCase(const std::string& a, const std::string& b);
bool isTrueWord(const std::string& text);

// Character classes of a 16-bit character value.
bool isAsciiDigit(std::uint16_t c);
bool isAsciiLetter(std::uint16_t c);
bool isAsciiAlnum(std::uint16_t c);

// Encoding and formatting.
std::string percentEncode(const std::string& text);
std::string percentDecode(const std::string& text);
std::string formatString(std::size_t maxLength, const char* format, ...);
bool startsWithByteOrderMark(const char* text);
std::string scrambleText(const std::string& text);
std::string unscrambleText(const std::string& text);

}  // namespace nubo::util
