#pragma once

// Conversions between numbers, truth values and text in the classic ("C") locale, whatever the
// process-wide locale is. Fractional numbers are written with a decimal comma and read with a comma
// or a point. A failed conversion throws boost::bad_lexical_cast; fromStringOrDefault returns the
// given default instead.
//
// long and unsigned long values are read and written in the 32-bit range.

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace nubo::util {

// Constant-initialised, so usable from other load-time initialisers.
inline constexpr char decimalComma[] = ",";
inline constexpr char decimalPoint[] = ".";

// Value to text. Specialised for short, unsigned short, int, unsigned int, long, unsigned long,
// long long, unsigned long long, float (4 significant digits), double (13 significant digits) and
// bool ("true"/"false").
template <typename T>
std::string toString(const T& value);

template <>
std::string toString<short>(const short& value);
template <>
std::string toString<unsigned short>(const unsigned short& value);
template <>
std::string toString<int>(const int& value);
template <>
std::string toString<unsigned int>(const unsigned int& value);
template <>
std::string toString<long>(const long& value);
template <>
std::string toString<unsigned long>(const unsigned long& value);
template <>
std::string toString<long long>(const long long& value);
template <>
std::string toString<unsigned long long>(const unsigned long long& value);
template <>
std::string toString<float>(const float& value);
template <>
std::string toString<double>(const double& value);
template <>
std::string toString<bool>(const bool& value);

std::string toString(int value);

namespace detail {
std::string toHexDigits(std::uint64_t value, int digits, bool uppercase);
}

// Hexadecimal digits without prefix, two per byte of the argument type (uint32_t gives 8).
template <typename T>
requires(std::is_unsigned_v<T>&& std::is_integral_v<T> && !std::is_same_v<T, bool>) std::string
    toHexString(T value, bool uppercase) {
    return detail::toHexDigits(static_cast<std::uint64_t>(value), static_cast<int>(2 * sizeof(T)), uppercase);
}

// The address as the stream writes pointers.
std::string toHexString(const void* pointer);

// Text to value. Specialised for bool, double, float, int, long (32-bit range), long long,
// unsigned int and unsigned long long.
template <typename T>
T fromString(const std::string& text);

template <>
bool fromString<bool>(const std::string& text);
template <>
double fromString<double>(const std::string& text);
template <>
float fromString<float>(const std::string& text);
template <>
int fromString<int>(const std::string& text);
template <>
long fromString<long>(const std::string& text);
template <>
long long fromString<long long>(const std::string& text);
template <>
unsigned int fromString<unsigned int>(const std::string& text);
template <>
unsigned long long fromString<unsigned long long>(const std::string& text);

template <typename T>
T fromStringOrDefault(const std::string& text, const T& defaultValue) {
    try {
        return fromString<T>(text);
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

// Trims " \t\r\n", moves a sign to the front and puts "0" before a text that does not start with a digit.
std::string normalizeForParsing(const std::string& text);

}  // namespace nubo::util
