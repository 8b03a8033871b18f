#include "rules/values/RationalNumber.h"

#include <climits>
#include <cstdio>
#include <limits>

#include "rules/values/RuleText.h"

namespace quarinrules_54_0 {

namespace {

const BigInt& tenValue() {
    static const BigInt ten(10);
    return ten;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == ',' || c == '.'; }

BigInt powerOf(const BigInt& base, std::size_t exponent) {
    if (exponent > std::numeric_limits<uint32_t>::max()) {
        throw std::runtime_error("RationalNumber: number of decimals too large.");
    }
    return boost::multiprecision::pow(base, static_cast<unsigned>(exponent));
}

[[noreturn]] void failAt(const char* text, std::size_t length, std::size_t pos) {
    char c = text[pos];
    char code[16];
    std::snprintf(code, sizeof code, "%04X",
                  static_cast<unsigned>(static_cast<int>(static_cast<signed char>(c))));
    std::string message = "RationalNumber(\"";
    message += escapeControlCharacters(std::string(text, length), '"');
    message += "\"):";
    message += " unexpected character '";
    message += escapeControlCharacters(std::string(1, c), '\'');
    message += "'";
    message += " (U+";
    message += code;
    message += ")";
    message += " at index ";
    message += std::to_string(pos);
    message += ".";
    throw std::runtime_error(message);
}

int sign(const BigInt& n) { return n.sign(); }

BigInt roundToInteger(const BigInt& n, const BigInt& d, const BigInt& f, Rundungsart mode) {
    switch (mode) {
        case 0: {
            BigInt a = boost::multiprecision::abs(n);
            return sign(n) * ((a * f + d / 2) / d);
        }
        case 1: {
            BigInt a = boost::multiprecision::abs(n);
            return sign(n) * ((a * f + d - 1) / d);
        }
        case 2:
            return (n * f) / d;
        case 3:
            return n < 0 ? BigInt((n * f) / d) : BigInt((n * f + d - 1) / d);
        case 4:
            return n >= 0 ? BigInt((n * f) / d) : BigInt((n * f - d + 1) / d);
        default:
            throw std::runtime_error("Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
    }
}

}  // namespace

// Function-local, so that numbers parsed by other load-time constants find it built.
const BigInt& RATIONAL_TEN = tenValue();

BigInt RationalNumber::accumulateDigits(const char* begin, const char* end) {
    static const uint32_t chunkPowers[] = {1,      10,      100,      1000,      10000,
                                           100000, 1000000, 10000000, 100000000, 1000000000};
    BigInt result = 0;
    uint32_t chunk = 0;
    int chunkDigits = 0;
    for (const char* p = begin; p != end; ++p) {
        if (isSeparator(*p)) {
            continue;
        }
        if (!isDigit(*p)) {
            throw std::runtime_error("Unexpected character encountered in input.");
        }
        chunk = chunk * 10 + static_cast<uint32_t>(*p - '0');
        if (++chunkDigits == 9) {
            result = result * chunkPowers[9] + chunk;
            chunk = 0;
            chunkDigits = 0;
        }
    }
    if (chunkDigits > 0) {
        result = result * chunkPowers[chunkDigits] + chunk;
    }
    return result;
}

RationalNumber::RationalNumber(const std::string& text) { parse(text.data(), text.size()); }

RationalNumber::RationalNumber(const char* text) {
    if (text == nullptr) {
        zero();
        return;
    }
    parse(text, std::char_traits<char>::length(text));
}

RationalNumber::RationalNumber(int value) : present_(true), value_(value) {}

void RationalNumber::parse(const char* text, std::size_t length) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < length && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    while (pos < length && text[pos] == '0') {
        ++pos;
    }
    BigInt numerator = 0;
    std::size_t decimals = 0;
    if (pos < length && isSeparator(text[pos])) {
        std::size_t afterSep = ++pos;
        while (pos < length && text[pos] == '0') {
            ++pos;
        }
        if (pos < length) {
            std::size_t first = pos;
            while (pos < length && isDigit(text[pos])) {
                ++pos;
            }
            if (pos < length) {
                failAt(text, length, pos);
            }
            std::size_t last = pos;  // one past the last kept decimal
            while (last > first && text[last - 1] == '0') {
                --last;
            }
            if (last > first) {
                numerator = accumulateDigits(text + first, text + last);
                decimals = last - afterSep;
            }
        }
    } else if (pos < length && isDigit(text[pos])) {
        std::size_t first = pos;
        while (pos < length && isDigit(text[pos])) {
            ++pos;
        }
        if (pos < length && isSeparator(text[pos])) {
            std::size_t sepPos = pos++;
            std::size_t decStart = pos;
            while (pos < length && isDigit(text[pos])) {
                ++pos;
            }
            if (pos < length) {
                failAt(text, length, pos);
            }
            std::size_t last = pos;
            while (last > decStart && text[last - 1] == '0') {
                --last;
            }
            if (last == decStart) {
                numerator = accumulateDigits(text + first, text + sepPos);
            } else {
                numerator = accumulateDigits(text + first, text + last);
                decimals = last - decStart;
            }
        } else {
            if (pos < length) {
                failAt(text, length, pos);
            }
            numerator = accumulateDigits(text + first, text + pos);
        }
    } else if (pos < length) {
        failAt(text, length, pos);
    }
    if (negative) {
        numerator = -numerator;
    }
    value_ = BigRational(numerator, powerOf(tenValue(), decimals));
    present_ = true;
}

void RationalNumber::zero() {
    value_ = 0;
    present_ = true;
}

void RationalNumber::clear() {
    value_ = 0;
    present_ = false;
}

RationalNumber RationalNumber::fromFraction(BigInt numerator, BigInt denominator) {
    RationalNumber r;
    if (denominator != 0) {
        if (denominator < 0) {
            numerator = -numerator;
            denominator = -denominator;
        }
        r.value_ = BigRational(std::move(numerator), std::move(denominator));
        r.present_ = true;
    }
    return r;
}

int RationalNumber::compare(const RationalNumber& other) const {
    if (!present_ || !other.present_) {
        return static_cast<int>(present_) - static_cast<int>(other.present_);
    }
    return value_.compare(other.value_) < 0 ? -1 : (value_ == other.value_ ? 0 : 1);
}

bool RationalNumber::lessThanInt(int n) const { return !present_ || value_ < n; }

bool RationalNumber::greaterThanInt(int n) const { return present_ && value_ > n; }

bool RationalNumber::equalsInt(int n) const { return present_ && value_ == n; }

int RationalNumber::getInt() const {
    if (!present_) {
        throw DivisionByZero("RationalNumber::getInt() called on NaN.");
    }
    BigInt whole = boost::multiprecision::numerator(value_) / boost::multiprecision::denominator(value_);
    if (whole > INT_MAX) {
        return INT_MAX;
    }
    if (whole < INT_MIN) {
        return INT_MIN;
    }
    return whole.convert_to<int>();
}

RationalNumber RationalNumber::add(const RationalNumber& a, const RationalNumber& b) {
    RationalNumber r;
    if (a.present_ && b.present_) {
        r.value_ = a.value_ + b.value_;
        r.present_ = true;
    }
    return r;
}

RationalNumber RationalNumber::subtract(const RationalNumber& a, const RationalNumber& b) {
    RationalNumber r;
    if (a.present_ && b.present_) {
        r.value_ = a.value_ - b.value_;
        r.present_ = true;
    }
    return r;
}

RationalNumber RationalNumber::multiply(const RationalNumber& a, const RationalNumber& b) {
    RationalNumber r;
    if (a.present_ && b.present_) {
        r.value_ = a.value_ * b.value_;
        r.present_ = true;
    }
    return r;
}

RationalNumber RationalNumber::divide(const RationalNumber& a, const RationalNumber& b) {
    RationalNumber r;
    if (a.present_ && b.present_ && b.value_ != 0) {
        r.value_ = a.value_ / b.value_;
        r.present_ = true;
    }
    return r;
}

RationalNumber RationalNumber::abs(const RationalNumber& a) {
    RationalNumber r = a;
    if (r.present_ && r.value_ < 0) {
        r.value_ = -r.value_;
    }
    return r;
}

RationalNumber RationalNumber::reciprocal(const RationalNumber& a) {
    RationalNumber r;
    if (a.present_ && a.value_ != 0) {
        r.value_ = 1 / a.value_;
        r.present_ = true;
    }
    return r;
}

void RationalNumber::power(int n) {
    if (!present_) {
        return;
    }
    BigInt num = boost::multiprecision::numerator(value_);
    BigInt den = boost::multiprecision::denominator(value_);
    unsigned exponent = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    if (n < 0) {
        if (num == 0) {
            clear();
            return;
        }
        std::swap(num, den);
        if (den < 0) {
            den = -den;
            num = -num;
        }
    }
    value_ =
        BigRational(boost::multiprecision::pow(num, exponent), boost::multiprecision::pow(den, exponent));
}

RationalNumber RationalNumber::round(int decimals, Rundungsart mode, int base) const {
    if (!present_) {
        return {};
    }
    BigInt f = powerOf(BigInt(base), static_cast<std::size_t>(decimals < 0 ? 0 : decimals));
    BigInt q = roundToInteger(boost::multiprecision::numerator(value_),
                              boost::multiprecision::denominator(value_), f, mode);
    return fromFraction(std::move(q), std::move(f));
}

std::string RationalNumber::toString(int decimals, Rundungsart mode, char separator) const {
    if (!present_) {
        return "NaN";
    }
    std::size_t places = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
    BigInt f = powerOf(tenValue(), places);
    BigInt q = roundToInteger(boost::multiprecision::numerator(value_),
                              boost::multiprecision::denominator(value_), f, mode);
    std::string s = q.str();
    if (places == 0) {
        return s;
    }
    std::size_t k = q < 0 ? 1 : 0;
    if (s.size() - k > places) {
        s.insert(s.size() - places, 1, separator);
    } else {
        s.insert(k, places + 1 - (s.size() - k), '0');
        s.insert(k + 1, 1, separator);
    }
    return s;
}

}  // namespace quarinrules_54_0
