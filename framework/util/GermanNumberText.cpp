/*
 * Tests, normalizes and converts number texts with a decimal comma. The functions build on one
 * another: stripSign trims and drops one sign, unsignedNumberText turns an empty rest into "0",
 * and the signed forms put a minus back in front. parseGermanNumber and toInt64Lenient test the
 * text first and return 0 when it does not pass. normalizeNumberText has a one-pass way for ASCII
 * and a general one for other texts, and the two must agree.
 */
#include "util/GermanNumberText.h"

#include <boost/numeric/conversion/cast.hpp>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>
#include <string_view>

#include "util/StringUtils.h"
#include "util/Utf8Text.h"
#include "util/ValueConversion.h"

namespace nubo::util {

namespace {

const std::string& blanks() {
    static const std::string set = " \t\r\n";
    return set;
}

bool isDigitByte(char c) { return c >= '0' && c <= '9'; }

bool startsWithMinus(const std::string& text) {
    const std::string t = trim(text, blanks());
    return !t.empty() && t[0] == '-';
}

// Stops at the first byte that does not fit, gives 0 without digits and stays at the limits of
// long long on overflow.
long long toLongLong(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// The bounds are compared in long long before the cast, so 3000000000 becomes 2147483647 for a
// 32-bit int.
template <typename T>
T clampTo(long long value) {
    if (value < std::numeric_limits<T>::min()) {
        return std::numeric_limits<T>::min();
    }
    if (value > std::numeric_limits<T>::max()) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

}  // namespace

// An empty text passes, so isInteger tests for emptiness itself.
bool isAllDigits(const std::string& text) {
    for (char c : text) {
        if (!isDigitByte(c)) {
            return false;
        }
    }
    return true;
}

bool isInteger(const std::string& text) {
    const std::string digits = stripSign(text);
    return !digits.empty() && isAllDigits(digits);
}

bool isDecimalNumberText(const std::string& text) {
    if (trim(text, blanks()).empty()) {
        return false;
    }
    // Points are refused, so grouped output such as "1.234,50" does not pass.
    int commas = 0;
    for (char c : stripSign(text)) {
        if (c == ',') {
            if (++commas > 1) {
                return false;
            }
        } else if (!isDigitByte(c)) {
            return false;
        }
    }
    return true;
}

bool hasTwoDecimals(const std::string& text) {
    if (!isDecimalNumberText(text)) {
        return false;
    }
    const std::string t = trim(text, blanks());
    // The text has at most one comma and otherwise digits after its sign, so a comma third from
    // the end is followed by two digits.
    return t.size() > 2 && t[t.size() - 3] == ',';
}

std::string stripSign(const std::string& text) {
    std::string t = trim(text, blanks());
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        // The second trim turns "- 5" into "5"; a second sign would stay and fail the digit tests.
        t = trim(t.substr(1), blanks());
    }
    return t;
}

std::string unsignedNumberText(const std::string& text) {
    std::string t = stripSign(trim(text, blanks()));
    return t.empty() ? std::string("0") : t;
}

// The minus is read from the original text because unsignedNumberText drops it: "+ 5" gives "5",
// "- 5" gives "-5".
std::string normalizeSign(const std::string& text) {
    return (startsWithMinus(text) ? "-" : "") + unsignedNumberText(text);
}

std::string zeroPaddedNumberText(const std::string& text, std::size_t width) {
    return padLeft(unsignedNumberText(text), width, '0');
}

// The minus is added after padding, so width does not count it.
std::string zeroPaddedSignedText(const std::string& text, std::size_t width) {
    return (startsWithMinus(text) ? "-" : "") + zeroPaddedNumberText(text, width);
}

namespace {

// The general form: the right end is trimmed by characters, so texts beyond ASCII take this way.
std::string normalizeAnyNumberText(const std::string& text) {
    std::string t = trim(text, blanks());
    const std::string sign = !t.empty() && t[0] == '-' ? "-" : "";
    t = unsignedNumberText(t);
    if (!t.empty() && t[0] == '0') {
        t = trimLeft(t, "0");
        // Trimming can remove the whole integer part: "000" and "0,5" need one zero back, "007"
        // does not.
        if (t.empty() || t[0] == ',') {
            t.insert(0, "0");
        }
    }
    return sign + t;
}

// Must accept the same bytes as blanks(), or the two ways of normalizeNumberText trim differently.
bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmedView(std::string_view v) {
    while (!v.empty() && isBlankByte(v.front())) {
        v.remove_prefix(1);
    }
    while (!v.empty() && isBlankByte(v.back())) {
        v.remove_suffix(1);
    }
    return v;
}

}  // namespace

std::string normalizeNumberText(const std::string& text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return normalizeAnyNumberText(text);
        }
    }
    // One pass over an ASCII text; the result is built once (short results need no allocation).
    std::string_view t = trimmedView(text);
    const bool minus = !t.empty() && t.front() == '-';
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        t = trimmedView(t.substr(1));
    }
    bool zeroInFront = t.empty();
    // "-007,50" becomes "-7,50", while "0,50" loses its zero here and gets it back below. A text
    // starting with the comma, such as ",5", gets no zero, as in the general form.
    if (!t.empty() && t.front() == '0') {
        const std::size_t first = t.find_first_not_of('0');
        t = first == std::string_view::npos ? std::string_view() : t.substr(first);
        zeroInFront = t.empty() || t.front() == ',';
    }
    std::string result;
    result.reserve(t.size() + 2);
    if (minus) {
        result += '-';
    }
    if (zeroInFront) {
        result += '0';
    }
    result.append(t);
    return result;
}

// Works from the right, so groups are counted from the comma: "1234567,89" gives "1.234.567,89".
// The input must have no points yet, as they would be counted like digits.
std::string groupThousands(const std::string& text) {
    if (text.empty()) {
        return text;
    }
    const std::size_t comma = text.rfind(',');
    const std::size_t integerEnd = comma == std::string::npos ? text.size() : comma;
    std::string reversed;
    reversed.reserve(text.size() + text.size() / 3 + 1);
    for (std::size_t i = text.size(); i > integerEnd; --i) {
        reversed += text[i - 1];
    }
    int counted = 0;
    for (std::size_t i = integerEnd; i > 0; --i) {
        const char c = text[i - 1];
        // The sign is tested before the count, so "-123456" gives "-123.456" with no point after
        // the minus.
        if (c == '+' || c == '-') {
            reversed += c;
            break;
        }
        if (counted == 3) {
            reversed += '.';
            counted = 0;
        }
        reversed += c;
        ++counted;
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

double parseGermanNumber(const std::string& text) {
    if (!isDecimalNumberText(text) && !isInteger(text)) {
        return 0;
    }
    // The stream below reads with the global locale, so the comma becomes the decimal point of
    // that locale.
    const std::string p = replaceAll(normalizeForParsing(text), ",", decimalPointOfLocale());
    if (p.empty()) {
        return 0;
    }
    std::istringstream in(p);
    // Only badbit throws; a number that cannot be read or is too large for double sets failbit and
    // gives 0.
    in.exceptions(std::ios::badbit);
    double value = 0;
    in >> value;
    return in.fail() ? 0 : value;
}

float toFloatLenient(const std::string& text) {
    const double value = parseGermanNumber(text);
    try {
        // The cast throws for values outside the float range, which become infinity here.
        return boost::numeric_cast<float>(value);
    } catch (const boost::numeric::positive_overflow&) {
        return std::numeric_limits<float>::infinity();
    } catch (const boost::numeric::negative_overflow&) {
        return -std::numeric_limits<float>::infinity();
    }
}

std::int64_t toInt64Lenient(const std::string& text) {
    if (isInteger(text)) {
        // normalizeSign closes a gap after the sign, since strtoll would read "- 5" as 0.
        return toLongLong(normalizeSign(text));
    }
    if (isDecimalNumberText(text)) {
        // The decimals are cut off, not rounded: "-12,99" gives -12.
        return toLongLong(normalizeSign(textBefore(text, ",")));
    }
    return 0;
}

int atoiText(const std::string& text) { return clampTo<int>(toLongLong(text)); }

std::int32_t atolText(const std::string& text) { return clampTo<std::int32_t>(toLongLong(text)); }

std::string formatFixed(double value, int decimals) {
    char buffer[256];
    const int written = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    if (written < 0) {
        return std::string();
    }
    std::string result(buffer);
    for (char& c : result) {
        if (c == '.') {
            c = ',';
        }
    }
    return result;
}

std::string decimalPointOfLocale() {
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

}  // namespace nubo::util
