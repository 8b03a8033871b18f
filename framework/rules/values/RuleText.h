/*
 * Declares stateless functions that leave their input texts untouched and return results by value,
 * apart from the split overload that fills a caller's vector.
 */
#pragma once

#include <string>
#include <vector>

// Byte-wise text helpers of the rule runtime.
namespace quarinrules_54_0 {

// Keeps what out already holds and appends one segment more than the text has separators.
void split(const std::string& text, char separator, std::vector<std::string>& out);
std::vector<std::string> split(const std::string& text, char separator);
std::string join(const std::vector<std::string>& parts, const std::string& separator);
std::string join(const std::vector<std::string>& parts, char separator);

// In the trim functions set lists single characters to strip in any order, not a prefix or suffix
// to match.
std::string trimLeft(const std::string& text, const std::string& set);
std::string trimRight(const std::string& text, const std::string& set);
std::string trim(const std::string& text, const std::string& set);
std::string trim(const std::string& text);

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to);
std::string replaceChar(const std::string& text, char a, char b);
std::string replaceChars(const std::string& text, const std::vector<char>& set,
                         const std::string& replacement);

bool startsWith(const std::string& text, const std::string& prefix);
bool endsWith(const std::string& text, const std::string& suffix);
// Blank means a space or a tab in these two tests.
bool startsWithBlank(const std::string& text);
bool endsWithBlank(const std::string& text);
bool isNullOrEmpty(const std::string& text);
bool isBlankText(const std::string& text);
std::string stripFirstAndLast(const std::string& text);

// Clamps to the int range and ignores whatever follows the leading number.
int parseInt(const std::string& text);
std::string toLowerText(const std::string& text);
std::string lowerFirst(const std::string& text);

// Copy of text made printable for messages; quote is the delimiter the message puts around it.
std::string escapeControlCharacters(const std::string& text, char quote);

}  // namespace quarinrules_54_0
