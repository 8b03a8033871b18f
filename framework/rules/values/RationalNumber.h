#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <memory>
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
// A fraction whose numerator and denominator fit into 63 bits is held in two machine words and computed with
// 128-bit intermediates; only a result that does not fit takes the big integers. Both forms are normalised
// and a fraction that fits is always held small, so equal values have equal representations.
class RationalNumber {
public:
    RationalNumber() = default;  // NaN
    explicit RationalNumber(const std::string& text);
    explicit RationalNumber(const char* text);
    RationalNumber(int value) : kind_(Kind::Small), num_(value) {}
    RationalNumber(const RationalNumber& other);
    RationalNumber(RationalNumber&& other) noexcept;  // leaves other NaN
    RationalNumber& operator=(const RationalNumber& other);
    RationalNumber& operator=(RationalNumber&& other) noexcept;
    ~RationalNumber() = default;

    void zero();
    void clear();
    static RationalNumber fromFraction(BigInt numerator, BigInt denominator);
    static RationalNumber fromFraction(int64_t numerator, int64_t denominator);

    bool isNaN() const { return kind_ == Kind::NaN; }
    int compare(const RationalNumber& other) const;
    bool lessThanInt(int n) const;
    bool greaterThanInt(int n) const;
    bool equalsInt(int n) const;
    // -1, 0 or 1 for a present value; 0 for NaN.
    int sign() const;
    int getInt() const;
    // The exact value as the big-integer fraction (0 for NaN).
    BigRational toBigRational() const;
    // The fraction as "n" (denominator 1) or "n/d"; "NaN" for no value.
    std::string fractionText() const;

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
    enum class Kind : uint8_t { NaN, Small, Big };

    void parse(const char* text, std::size_t length);
    // Takes a normalised big fraction; holds it small when it fits.
    void setBig(BigRational value);
    // Takes a fraction of 128-bit parts (denominator > 0); normalises it, holds it small when it fits.
    void setWide(__int128 numerator, __int128 denominator);
    // The same for a fraction known to be normalised.
    void setReduced(__int128 numerator, __int128 denominator);

    Kind kind_ = Kind::NaN;
    // Small: numerator and denominator (> 0) without common divisor, both within +-(2^63 - 1).
    int64_t num_ = 0;
    int64_t den_ = 1;
    std::unique_ptr<BigRational> big_;
};

extern const BigInt& RATIONAL_TEN;
extern const RationalNumber RATIONAL_ZERO;
extern const RationalNumber RATIONAL_NAN;

}  // namespace quarinrules_54_0
