#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <stdexcept>
#include <string>

namespace quarinrules_54_0 {

using BigInt = boost::multiprecision::cpp_int;
using BigRational = boost::multiprecision::cpp_rational;

// Rounding mode: 0 half away from zero, 1 away from zero, 2 toward zero,
// 3 toward plus infinity, 4 toward minus infinity.
using Rundungsart = int;

// Raised only when a NaN number is asked for its integer part.
class DivisionByZero : public std::runtime_error {
public:
    explicit DivisionByZero(const std::string& message) : std::runtime_error(message) {}
};

// Exact fraction of two arbitrary-precision integers, or NaN (no value).
class RationalNumber {
public:
    RationalNumber() = default;  // NaN
    explicit RationalNumber(const std::string& text);
    explicit RationalNumber(const char* text);
    RationalNumber(int value);

    void zero();
    void clear();
    static RationalNumber fromFraction(BigInt numerator, BigInt denominator);

    bool isNaN() const { return !present_; }
    int compare(const RationalNumber& other) const;
    bool lessThanInt(int n) const;
    bool greaterThanInt(int n) const;
    bool equalsInt(int n) const;
    int getInt() const;
    const BigRational& getRational() const { return value_; }

    static RationalNumber add(const RationalNumber& a, const RationalNumber& b);
    static RationalNumber subtract(const RationalNumber& a, const RationalNumber& b);
    static RationalNumber multiply(const RationalNumber& a, const RationalNumber& b);
    static RationalNumber divide(const RationalNumber& a, const RationalNumber& b);
    static RationalNumber abs(const RationalNumber& a);
    static RationalNumber reciprocal(const RationalNumber& a);
    void power(int n);

    RationalNumber round(int decimals, Rundungsart mode, int base) const;
    std::string toString(int decimals, Rundungsart mode, char separator) const;

    // Integer of a digit run; separators (',' and '.') inside the run are skipped.
    static BigInt accumulateDigits(const char* begin, const char* end);

private:
    void parse(const char* text, std::size_t length);

    bool present_ = false;
    BigRational value_;
};

extern const BigInt& RATIONAL_TEN;
extern const RationalNumber RATIONAL_ZERO;
extern const RationalNumber RATIONAL_NAN;

}  // namespace quarinrules_54_0
