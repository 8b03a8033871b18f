/*
 * Converts numbers and truth values to text and back. Writing goes through streams set to the
 * classic locale, and fractional results then get a decimal comma. Reading fractions first
 * normalises the text and turns commas into points, while integers go to boost::lexical_cast
 * without trimming. Failures surface as boost::bad_lexical_cast, which fromStringOrDefault catches
 * through its base std::bad_cast.
 */
#include "util/ValueConversion.h"

#include <boost/lexical_cast.hpp>
#include <iomanip>
#include <locale>
#include <sstream>

#include "util/CharacterTable.h"
#include "util/StringUtils.h"

namespace nubo::util {

namespace {

const std::string& blanks() {
    // Built on first call, so it is ready even for initialisers that run at load time.
    static const std::string set = " \t\r\n";
    return set;
}

template <typename T>
std::string writeClassic(const T& value) {
    std::ostringstream out;
    // Makes an exception raised while formatting reach the caller instead of only setting badbit.
    out.exceptions(std::ios::badbit);
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

template <typename T>
std::string writeFractional(T value, int precision) {
    std::ostringstream out;
    out.exceptions(std::ios::badbit);
    out.imbue(std::locale::classic());
    // Precision counts significant digits, and large values switch to exponent form: with 4 digits
    // 0.123456 gives "0,1235" and 12346 gives "1,235e+04".
    out << std::setprecision(precision) << value;
    return replaceAll(out.str(), decimalPoint, decimalComma);
}

template <typename T>
[[noreturn]] void throwBadCast() {
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

bool isAsciiDigitChar(char c) { return c >= '0' && c <= '9'; }

template <typename T>
T readFractional(const std::string& text) {
    // Each comma becomes a point, so "1,5" reads as 1.5, while "1.234,5" ends up with two points
    // and fails.
    const std::string p = replaceAll(normalizeForParsing(text), decimalComma, decimalPoint);
    if (std::locale() == std::locale::classic()) {
        return boost::lexical_cast<T>(p);
    }
    if (p.empty() || !(isAsciiDigitChar(p[0]) || p[0] == '+' || p[0] == '-')) {
        throwBadCast<T>();
    }
    std::istringstream in(p);
    in.exceptions(std::ios::badbit);
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    // fail() is tested before peek(), which may itself set failbit at the end of the text.
    // Characters left over make the conversion fail.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) {
        throwBadCast<T>();
    }
    return value;
}

template <typename T>
T readUnsigned(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // lexical_cast accepts a minus for unsigned types and wraps the value, so "-1" would become
    // the largest number.
    if (first != std::string::npos && text[first] == '-') {
        throwBadCast<T>();
    }
    return boost::lexical_cast<T>(text);
}

}  // namespace

template <>
std::string toString<short>(const short& value) {
    return writeClassic(value);
}
template <>
std::string toString<unsigned short>(const unsigned short& value) {
    return writeClassic(value);
}
template <>
std::string toString<int>(const int& value) {
    return writeClassic(value);
}
template <>
std::string toString<unsigned int>(const unsigned int& value) {
    return writeClassic(value);
}
template <>
std::string toString<long>(const long& value) {
    return writeClassic(value);
}
template <>
std::string toString<unsigned long>(const unsigned long& value) {
    return writeClassic(value);
}
template <>
std::string toString<long long>(const long long& value) {
    return writeClassic(value);
}
template <>
std::string toString<unsigned long long>(const unsigned long long& value) {
    return writeClassic(value);
}
template <>
std::string toString<float>(const float& value) {
    return writeFractional(value, 4);
}
template <>
std::string toString<double>(const double& value) {
    return writeFractional(value, 13);
}
template <>
std::string toString<bool>(const bool& value) {
    return value ? "true" : "false";
}

// Names the specialisation explicitly, since plain toString(value) would pick this overload again
// and recurse.
std::string toString(int value) { return toString<int>(value); }

namespace detail {
std::string toHexDigits(std::uint64_t value, int digits, bool uppercase) {
    std::ostringstream out;
    out.exceptions(std::ios::badbit);
    out.imbue(std::locale::classic());
    // The width is a minimum and pads with zeros: 0x1A with 8 digits gives "0000001a". Longer
    // values are not cut.
    out << std::hex << (uppercase ? std::uppercase : std::nouppercase) << std::setw(digits)
        << std::setfill('0') << value;
    return out.str();
}
}  // namespace detail

std::string toHexString(const void* pointer) { return writeClassic(pointer); }

template <>
bool fromString<bool>(const std::string& text) {
    const std::string lower = toLowerUtf8(text);
    if (lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || lower == "1") {
        return true;
    }
    if (lower == "false" || lower == "no" || lower == "nein" || lower == "0") {
        return false;
    }
    throwBadCast<bool>();
}

template <>
double fromString<double>(const std::string& text) {
    return readFractional<double>(text);
}

template <>
float fromString<float>(const std::string& text) {
    return readFractional<float>(text);
}

template <>
int fromString<int>(const std::string& text) {
    return boost::lexical_cast<int>(text);
}

template <>
long fromString<long>(const std::string& text) {
    try {
        // Reading through int32_t makes "2147483648" fail even where long has 64 bits. The rethrow
        // names long as the target type.
        return boost::lexical_cast<std::int32_t>(text);
    } catch (const boost::bad_lexical_cast&) {
        throwBadCast<long>();
    }
}

template <>
long long fromString<long long>(const std::string& text) {
    return boost::lexical_cast<long long>(text);
}

template <>
unsigned int fromString<unsigned int>(const std::string& text) {
    return readUnsigned<unsigned int>(text);
}

template <>
unsigned long long fromString<unsigned long long>(const std::string& text) {
    return readUnsigned<unsigned long long>(text);
}

// Examples: "- 5" gives "-5", "+,5" gives "0,5", "-" gives "-0", and blanks alone give an empty
// text. Other text also gets the zero: "abc" becomes "0abc", which readFractional then rejects.
std::string normalizeForParsing(const std::string& text) {
    std::string t = trim(text, blanks());
    if (t.empty()) {
        return t;
    }
    const std::string sign = t[0] == '-' ? "-" : "";
    if (t[0] == '+' || t[0] == '-') {
        t = trim(t.substr(1), blanks());
    }
    if (t.empty() || !isAsciiDigitChar(t[0])) {
        t.insert(0, "0");
    }
    return sign + t;
}

}  // namespace nubo::util
