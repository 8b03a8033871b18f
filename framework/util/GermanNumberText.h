#pragma once

// Number texts in the German notation: optional sign, digits, a decimal comma and, in printed values,
// points between groups of three digits. All trimming uses the set " \t\r\n".

#include <cstddef>
#include <cstdint>
#include <string>

namespace nubo::util {

// Tests.
bool isAllDigits(const std::string& text);
bool isInteger(const std::string& text);
bool isDecimalNumberText(const std::string& text);
bool hasTwoDecimals(const std::string& text);

// Canonical forms.
std::string stripSign(const std::string& text);
std::string unsignedNumberText(const std::string& text);
std::string normalizeSign(const std::string& text);
std::string zeroPaddedNumberText(const std::string& text, std::size_t width);
std::string zeroPaddedSignedText(const std::string& text, std::size_t width);
std::string normalizeNumberText(const std::string& text);
std::string groupThousands(const std::string& text);

// Lenient conversions: 0 for a text that cannot be read.
double parseGermanNumber(const std::string& text);
float toFloatLenient(const std::string& text);
std::int64_t toInt64Lenient(const std::string& text);
// Leading blanks, a sign and digits as the C runtime reads them; values beyond the 32-bit range
// are clamped to it.
int atoiText(const std::string& text);
std::int32_t atolText(const std::string& text);

// Formatting.
std::string formatFixed(double value, int decimals);
std::string decimalPointOfLocale();

}  // namespace nubo::util
