/*
 * Implements exact fractions that live in two 64-bit integers while both parts fit and move to a
 * separately owned BigRational when they do not, with NaN as a third state. Small arithmetic goes
 * through 128-bit intermediates and ends in setReduced or setWide, big arithmetic in setBig; these
 * pick the representation, so a result that fits is stored small, reduced and with a positive
 * denominator. compare, equalsInt and reciprocal rely on that form. Text enters through parse and
 * leaves through toString, which shares the roundToInteger table with round.
 */
#include "rules/values/RationalNumber.h"

#include <climits>
#include <cstdio>
#include <limits>
#include <numeric>

#include "rules/values/RuleText.h"

namespace quarinrules_54_0 {

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

// Largest magnitude of a small numerator or denominator; INT64_MIN is left out so that negation never
// overflows.
constexpr int64_t kSmallMax = std::numeric_limits<int64_t>::max();
// Digit runs and decimal counts up to this length give a numerator and a power of ten within 63 bits.
constexpr std::size_t kSmallDigits = 18;

// Indexed by the number of decimals. 10^18 is the largest power of ten that int64_t holds, so
// kSmallDigits is also the last valid index.
constexpr int64_t kPowersOfTen[] = {1,
                                    10,
                                    100,
                                    1000,
                                    10000,
                                    100000,
                                    1000000,
                                    10000000,
                                    100000000,
                                    1000000000,
                                    10000000000,
                                    100000000000,
                                    1000000000000,
                                    10000000000000,
                                    100000000000000,
                                    1000000000000000,
                                    10000000000000000,
                                    100000000000000000,
                                    1000000000000000000};

const BigInt& tenValue() {
    static const BigInt ten(10);
    return ten;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == ',' || c == '.'; }

bool fitsSmall(i128 v) { return v >= -i128(kSmallMax) && v <= i128(kSmallMax); }

// Negating after the conversion to unsigned is defined even for the lowest value, which has no
// positive counterpart in i128.
u128 magnitude(i128 v) { return v < 0 ? u128(0) - u128(v) : u128(v); }

uint64_t magnitude64(int64_t v) { return v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v); }

uint64_t gcd64(uint64_t a, uint64_t b) { return std::gcd(a, b); }

// Euclid's algorithm, handing over to the 64-bit gcd as soon as both numbers fit. If one argument
// is 0 the other is returned, which lets setWide turn 0/d into 0/1.
u128 gcd128(u128 a, u128 b) {
    while (b != 0) {
        if ((a >> 64) == 0 && (b >> 64) == 0) {
            return gcd64(static_cast<uint64_t>(a), static_cast<uint64_t>(b));
        }
        u128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

BigInt bigOf(i128 v) {
    const u128 m = magnitude(v);
    BigInt r = static_cast<uint64_t>(m >> 64);
    r <<= 64;
    r += static_cast<uint64_t>(m);
    return v < 0 ? BigInt(-r) : r;
}

std::string decimalText(i128 v) {
    // A 128-bit magnitude has at most 39 digits, so 48 characters suffice even with the sign.
    // Digits are written from the end backwards, and the do loop gives zero its one digit.
    char buffer[48];
    char* end = buffer + sizeof buffer;
    char* p = end;
    u128 m = magnitude(v);
    do {
        *--p = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    } while (m != 0);
    if (v < 0) {
        *--p = '-';
    }
    return std::string(p, end);
}

BigInt powerOf(const BigInt& base, std::size_t exponent) {
    // Boost's pow takes an unsigned exponent, so a larger count must be refused before the cast
    // would cut it off.
    if (exponent > std::numeric_limits<uint32_t>::max()) {
        throw std::runtime_error("RationalNumber: number of decimals too large.");
    }
    return boost::multiprecision::pow(base, static_cast<unsigned>(exponent));
}

// base^exponent when it is at most kSmallMax and base >= 1; 0 otherwise.
int64_t smallPower(int base, std::size_t exponent) {
    if (base < 1) {
        return 0;
    }
    if (base == 10) {
        return exponent <= kSmallDigits ? kPowersOfTen[exponent] : 0;
    }
    i128 f = 1;
    for (std::size_t i = 0; i < exponent; ++i) {
        // Before this step f is at most kSmallMax and base fits an int, so the product stays far
        // below the 128-bit limit and can be checked afterwards.
        f *= base;
        if (f > kSmallMax) {
            return 0;
        }
    }
    return static_cast<int64_t>(f);
}

// Reports the character with its zero-based position: for "12x" the message names 'x', U+0078 and
// index 2.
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

[[noreturn]] void badMode() {
    throw std::runtime_error("Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
}

int sign(const BigInt& n) { return n.sign(); }

// Rounds n/d * f to an integer; d must be positive, and the division itself truncates towards
// zero. With f = 1, mode 0 rounds 5/2 to 3 and -5/2 to -3 (halves away from zero), mode 1 takes
// 21/10 to 3 (away from zero), mode 2 cuts it to 2, mode 3 goes up (-5/2 to -2) and mode 4 goes
// down (-5/2 to -3). Another mode throws.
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
            // Subtracting d - 1 first makes the truncating division act as a floor for negative
            // numbers: (-5 - 2 + 1) / 2 is -3.
            return n >= 0 ? BigInt((n * f) / d) : BigInt((n * f - d + 1) / d);
        default:
            badMode();
    }
}

// The same table for small parts: |n|, d and f below 2^63, so every intermediate fits into 127 bits.
i128 roundToInteger(i128 n, i128 d, i128 f, Rundungsart mode) {
    const i128 s = n < 0 ? -1 : (n > 0 ? 1 : 0);
    const i128 a = n < 0 ? -n : n;
    switch (mode) {
        case 0:
            return s * ((a * f + d / 2) / d);
        case 1:
            return s * ((a * f + d - 1) / d);
        case 2:
            return (n * f) / d;
        case 3:
            return n < 0 ? (n * f) / d : (n * f + d - 1) / d;
        case 4:
            return n >= 0 ? (n * f) / d : (n * f - d + 1) / d;
        default:
            badMode();
    }
}

// The numerator of a digit run of at most kSmallDigits digits; separators are skipped.
int64_t smallDigits(const char* begin, const char* end) {
    // The caller has limited the run to 18 digits, so the value stays below 10^18 and needs no
    // overflow check.
    int64_t value = 0;
    for (const char* p = begin; p != end; ++p) {
        if (!isSeparator(*p)) {
            value = value * 10 + (*p - '0');
        }
    }
    return value;
}

}  // namespace

// Function-local, so that numbers parsed by other load-time constants find it built.
const BigInt& RATIONAL_TEN = tenValue();

// Collects nine digits at a time in a 32-bit chunk, so the big number is multiplied once per chunk
// instead of once per digit. Nine is the limit because 999999999 fits into 32 bits, while ten
// digits may not.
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
        // A shorter last chunk is shifted by its own length: after 12 digits three are left over,
        // and the factor is 1000.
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

// Copies the big value itself, so each object owns its own; abs relies on this when it negates its
// copy in place.
RationalNumber::RationalNumber(const RationalNumber& other)
    : kind_(other.kind_),
      num_(other.num_),
      den_(other.den_),
      big_(other.big_ ? std::make_unique<BigRational>(*other.big_) : nullptr) {}

RationalNumber::RationalNumber(RationalNumber&& other) noexcept
    : kind_(other.kind_), num_(other.num_), den_(other.den_), big_(std::move(other.big_)) {
    // The source has given up its big_, so it becomes NaN; staying Big would leave toBigRational a
    // null pointer to follow.
    other.kind_ = Kind::NaN;
}

RationalNumber& RationalNumber::operator=(RationalNumber&& other) noexcept {
    kind_ = other.kind_;
    num_ = other.num_;
    den_ = other.den_;
    big_ = std::move(other.big_);
    // Without this test a self-move would turn the value into NaN.
    if (this != &other) {
        other.kind_ = Kind::NaN;
    }
    return *this;
}

RationalNumber& RationalNumber::operator=(const RationalNumber& other) {
    if (this != &other) {
        kind_ = other.kind_;
        num_ = other.num_;
        den_ = other.den_;
        big_ = other.big_ ? std::make_unique<BigRational>(*other.big_) : nullptr;
    }
    return *this;
}

// Boost keeps the fraction reduced, so the parts only have to be measured. A value that fits
// returns to the small form even if the operands were big; equalsInt depends on that, as it
// answers false for big values.
void RationalNumber::setBig(BigRational value) {
    const BigInt& n = boost::multiprecision::numerator(value);
    const BigInt& d = boost::multiprecision::denominator(value);
    if (boost::multiprecision::abs(n) <= kSmallMax && d <= kSmallMax) {
        kind_ = Kind::Small;
        num_ = n.convert_to<int64_t>();
        den_ = d.convert_to<int64_t>();
        big_.reset();
        return;
    }
    kind_ = Kind::Big;
    big_ = std::make_unique<BigRational>(std::move(value));
}

// Needs a positive denominator, since it is converted to unsigned as it is. Reduces the fraction
// and leaves the choice of storage to setReduced.
void RationalNumber::setWide(i128 numerator, i128 denominator) {
    const u128 g = gcd128(magnitude(numerator), u128(denominator));
    if (g > 1) {
        numerator /= i128(g);
        denominator /= i128(g);
    }
    setReduced(numerator, denominator);
}

// Callers must pass parts without a common divisor and a positive denominator; neither is checked.
void RationalNumber::setReduced(i128 numerator, i128 denominator) {
    if (fitsSmall(numerator) && denominator <= kSmallMax) {
        kind_ = Kind::Small;
        num_ = static_cast<int64_t>(numerator);
        den_ = static_cast<int64_t>(denominator);
        big_.reset();
        return;
    }
    kind_ = Kind::Big;
    big_ = std::make_unique<BigRational>(bigOf(numerator), bigOf(denominator));
}

// Reads an optional minus, digits and at most one comma or point, then takes the digit run as a
// numerator over a power of ten. "007.50" loses its outer zeros, leaving the run 7.5 with 2 digits
// and 1 decimal, so 75/10 is reduced to 15/2. If nothing is left after the leading zeros, the
// result is 0.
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
    // The digits of the numerator (a separator inside the run is skipped) and the number of decimals.
    const char* digitsBegin = text;
    const char* digitsEnd = text;
    std::size_t digitCount = 0;
    std::size_t decimals = 0;
    if (pos < length && isSeparator(text[pos])) {
        // Decimals are counted from here, before the zeros that follow are skipped, because those
        // still scale the number: "0.050" has the single digit 5 but 2 decimals, hence 5/100 or
        // 1/20.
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
                digitsBegin = text + first;
                digitsEnd = text + last;
                digitCount = last - first;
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
                // A second separator ends up here, so "1.234,5" is rejected, while "1.234" alone
                // reads as 1234/1000.
                failAt(text, length, pos);
            }
            std::size_t last = pos;
            while (last > decStart && text[last - 1] == '0') {
                --last;
            }
            digitsBegin = text + first;
            if (last == decStart) {
                digitsEnd = text + sepPos;
                digitCount = sepPos - first;
            } else {
                digitsEnd = text + last;
                // The separator sits inside the run and is not a digit, hence the minus one.
                digitCount = last - first - 1;
                decimals = last - decStart;
            }
        } else {
            if (pos < length) {
                failAt(text, length, pos);
            }
            digitsBegin = text + first;
            digitsEnd = text + pos;
            digitCount = pos - first;
        }
    } else if (pos < length) {
        failAt(text, length, pos);
    }
    // Both counts need the check: a single digit 5 at the 19th decimal has a small numerator, but
    // 10^19 is beyond int64_t.
    if (digitCount <= kSmallDigits && decimals <= kSmallDigits) {
        int64_t numerator = smallDigits(digitsBegin, digitsEnd);
        int64_t denominator = kPowersOfTen[decimals];
        const uint64_t g = gcd64(static_cast<uint64_t>(numerator), static_cast<uint64_t>(denominator));
        if (g > 1) {
            numerator /= static_cast<int64_t>(g);
            denominator /= static_cast<int64_t>(g);
        }
        kind_ = Kind::Small;
        num_ = negative ? -numerator : numerator;
        den_ = denominator;
        big_.reset();
        return;
    }
    BigInt numerator = accumulateDigits(digitsBegin, digitsEnd);
    if (negative) {
        numerator = -numerator;
    }
    setBig(BigRational(numerator, powerOf(tenValue(), decimals)));
}

void RationalNumber::zero() {
    kind_ = Kind::Small;
    num_ = 0;
    den_ = 1;
    big_.reset();
}

void RationalNumber::clear() {
    kind_ = Kind::NaN;
    num_ = 0;
    den_ = 1;
    big_.reset();
}

// Moves the sign into the numerator, because setBig tests the denominator only against the upper
// limit. A zero denominator returns r as default-constructed.
RationalNumber RationalNumber::fromFraction(BigInt numerator, BigInt denominator) {
    RationalNumber r;
    if (denominator != 0) {
        if (denominator < 0) {
            numerator = -numerator;
            denominator = -denominator;
        }
        r.setBig(BigRational(std::move(numerator), std::move(denominator)));
    }
    return r;
}

RationalNumber RationalNumber::fromFraction(int64_t numerator, int64_t denominator) {
    RationalNumber r;
    if (denominator != 0) {
        // Widening comes before the negation, so even INT64_MIN can change sign: INT64_MIN over -1
        // becomes 2^63 and is stored big.
        r.setWide(denominator < 0 ? -i128(numerator) : i128(numerator),
                  denominator < 0 ? -i128(denominator) : i128(denominator));
    }
    return r;
}

BigRational RationalNumber::toBigRational() const {
    switch (kind_) {
        case Kind::Small:
            return BigRational(num_, den_);
        case Kind::Big:
            return *big_;
        default:
            // NaN comes out as 0 here, so callers have to rule it out beforehand.
            return BigRational(0);
    }
}

std::string RationalNumber::fractionText() const {
    switch (kind_) {
        case Kind::Small:
            return den_ == 1 ? std::to_string(num_) : std::to_string(num_) + "/" + std::to_string(den_);
        case Kind::Big:
            return big_->str();
        default:
            return "NaN";
    }
}

// A total order with NaN below numbers and equal to NaN: for NaN against a number the difference
// is 0 - 1 = -1.
int RationalNumber::compare(const RationalNumber& other) const {
    if (isNaN() || other.isNaN()) {
        return static_cast<int>(!isNaN()) - static_cast<int>(!other.isNaN());
    }
    if (kind_ == Kind::Small && other.kind_ == Kind::Small) {
        if (den_ == other.den_) {
            return num_ < other.num_ ? -1 : (num_ == other.num_ ? 0 : 1);
        }
        // Cross-multiplying keeps the order because denominators are positive, and the product of
        // two 63-bit magnitudes fits into i128. 2/3 against 3/4 compares 8 with 9.
        const i128 lhs = i128(num_) * other.den_;
        const i128 rhs = i128(other.num_) * den_;
        return lhs < rhs ? -1 : (lhs == rhs ? 0 : 1);
    }
    const BigRational a = toBigRational();
    const BigRational b = other.toBigRational();
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

bool RationalNumber::lessThanInt(int n) const {
    if (kind_ == Kind::Small) {
        return i128(num_) < i128(n) * den_;
    }
    return isNaN() || *big_ < n;
}

bool RationalNumber::greaterThanInt(int n) const {
    if (kind_ == Kind::Small) {
        return i128(num_) > i128(n) * den_;
    }
    return !isNaN() && *big_ > n;
}

bool RationalNumber::equalsInt(int n) const {
    if (kind_ == Kind::Small) {
        return den_ == 1 && num_ == n;
    }
    return false;  // a big value never equals an int: an int is always held small
}

int RationalNumber::sign() const {
    if (kind_ == Kind::Small) {
        return num_ < 0 ? -1 : (num_ > 0 ? 1 : 0);
    }
    return isNaN() ? 0 : boost::multiprecision::numerator(*big_).sign();
}

// Cuts the fraction off towards zero, -7/2 to -3, and clamps whatever lies outside int to its
// limits. NaN throws.
int RationalNumber::getInt() const {
    if (isNaN()) {
        throw DivisionByZero("RationalNumber::getInt() called on NaN.");
    }
    if (kind_ == Kind::Small) {
        const int64_t whole = num_ / den_;
        return whole > INT_MAX ? INT_MAX : (whole < INT_MIN ? INT_MIN : static_cast<int>(whole));
    }
    BigInt whole = boost::multiprecision::numerator(*big_) / boost::multiprecision::denominator(*big_);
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
    if (a.isNaN() || b.isNaN()) {
        return r;
    }
    if (a.kind_ == Kind::Small && b.kind_ == Kind::Small) {
        // Knuth's addition of reduced fractions: the common divisor of the denominators is taken out first.
        const uint64_t g = gcd64(static_cast<uint64_t>(a.den_), static_cast<uint64_t>(b.den_));
        if (g == 1) {
            // With coprime denominators the sum of two reduced fractions is already reduced, so no
            // further gcd is needed.
            r.setReduced(i128(a.num_) * b.den_ + i128(b.num_) * a.den_, i128(a.den_) * b.den_);
            return r;
        }
        const int64_t ad = a.den_ / static_cast<int64_t>(g);
        const int64_t bd = b.den_ / static_cast<int64_t>(g);
        const i128 t = i128(a.num_) * bd + i128(b.num_) * ad;
        // Only a divisor of g can still be shared. For 1/6 + 1/10, g is 2 and t is 1 * 5 + 1 * 3 =
        // 8; g2 is 2, which gives 4 over 3 * 5, or 4/15. Taking t modulo g first keeps the gcd
        // within 64 bits.
        const int64_t g2 = static_cast<int64_t>(gcd64(static_cast<uint64_t>(magnitude(t) % g), g));
        r.setReduced(t / g2, i128(ad) * (b.den_ / g2));
        return r;
    }
    r.setBig(a.toBigRational() + b.toBigRational());
    return r;
}

RationalNumber RationalNumber::subtract(const RationalNumber& a, const RationalNumber& b) {
    if (b.kind_ == Kind::Small) {
        RationalNumber negated = b;
        // Cannot overflow, because small numerators exclude INT64_MIN. If a is NaN, add deals with
        // it.
        negated.num_ = -negated.num_;
        return add(a, negated);
    }
    RationalNumber r;
    if (a.isNaN() || b.isNaN()) {
        return r;
    }
    r.setBig(a.toBigRational() - b.toBigRational());
    return r;
}

RationalNumber RationalNumber::multiply(const RationalNumber& a, const RationalNumber& b) {
    RationalNumber r;
    if (a.isNaN() || b.isNaN()) {
        return r;
    }
    if (a.kind_ == Kind::Small && b.kind_ == Kind::Small) {
        // Dividing crosswise before multiplying leaves the product reduced: for 2/3 * 9/4, g1 is 2
        // and g2 is 3, which gives 3/2.
        const int64_t g1 = static_cast<int64_t>(gcd64(magnitude64(a.num_), static_cast<uint64_t>(b.den_)));
        const int64_t g2 = static_cast<int64_t>(gcd64(magnitude64(b.num_), static_cast<uint64_t>(a.den_)));
        r.setReduced(i128(a.num_ / g1) * (b.num_ / g2), i128(a.den_ / g2) * (b.den_ / g1));
        return r;
    }
    r.setBig(a.toBigRational() * b.toBigRational());
    return r;
}

RationalNumber RationalNumber::divide(const RationalNumber& a, const RationalNumber& b) {
    if (a.isNaN() || b.isNaN() || b.sign() == 0) {
        return RationalNumber();
    }
    if (b.kind_ == Kind::Small) {
        return multiply(a, reciprocal(b));
    }
    RationalNumber r;
    r.setBig(a.toBigRational() / b.toBigRational());
    return r;
}

RationalNumber RationalNumber::abs(const RationalNumber& a) {
    RationalNumber r = a;
    if (r.kind_ == Kind::Small) {
        r.num_ = r.num_ < 0 ? -r.num_ : r.num_;
    } else if (r.kind_ == Kind::Big && *r.big_ < 0) {
        *r.big_ = -*r.big_;
    }
    return r;
}

RationalNumber RationalNumber::reciprocal(const RationalNumber& a) {
    RationalNumber r;
    if (a.isNaN() || a.sign() == 0) {
        return r;
    }
    if (a.kind_ == Kind::Small) {
        r.kind_ = Kind::Small;
        // Swapping the parts of a reduced fraction keeps it reduced, and both parts share the same
        // limit, so the result is small as well. The sign goes to the new numerator: -2/3 becomes
        // -3/2.
        r.num_ = a.num_ < 0 ? -a.den_ : a.den_;
        r.den_ = a.num_ < 0 ? -a.num_ : a.num_;
        return r;
    }
    r.setBig(1 / *a.big_);
    return r;
}

// Works in place and exactly. NaN stays NaN, 0 to a negative power becomes NaN, and an exponent of
// 0 gives 1, even for 0.
void RationalNumber::power(int n) {
    if (isNaN()) {
        return;
    }
    const BigRational value = toBigRational();
    BigInt num = boost::multiprecision::numerator(value);
    BigInt den = boost::multiprecision::denominator(value);
    unsigned exponent = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    if (n < 0) {
        if (num == 0) {
            clear();
            return;
        }
        // x^-n is the swapped fraction to the power n, with the sign brought back to the
        // numerator: -2/3 with n = -3 becomes -3/2 and then -27/8.
        std::swap(num, den);
        if (den < 0) {
            den = -den;
            num = -num;
        }
    }
    setBig(BigRational(boost::multiprecision::pow(num, exponent), boost::multiprecision::pow(den, exponent)));
}

RationalNumber RationalNumber::round(int decimals, Rundungsart mode, int base) const {
    if (isNaN()) {
        return {};
    }
    const std::size_t places = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
    if (kind_ == Kind::Small) {
        // smallPower returns 0 when the scale does not fit, and the code then falls through to the
        // big calculation.
        if (const int64_t f = smallPower(base, places)) {
            RationalNumber r;
            // Rounding happens on the scaled integer: 1/8 to 2 decimals in mode 0 is (1 * 100 + 4)
            // / 8 = 13, stored as 13/100.
            r.setWide(roundToInteger(i128(num_), i128(den_), i128(f), mode), f);
            return r;
        }
    }
    const BigRational value = toBigRational();
    BigInt f = powerOf(BigInt(base), places);
    BigInt q = roundToInteger(boost::multiprecision::numerator(value),
                              boost::multiprecision::denominator(value), f, mode);
    return fromFraction(std::move(q), std::move(f));
}

std::string RationalNumber::toString(int decimals, Rundungsart mode, char separator) const {
    if (isNaN()) {
        return "NaN";
    }
    std::size_t places = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
    std::string s;
    bool negative = false;
    const int64_t f = kind_ == Kind::Small ? smallPower(10, places) : 0;
    if (f != 0) {
        const i128 q = roundToInteger(i128(num_), i128(den_), i128(f), mode);
        s = decimalText(q);
        // Taken from the rounded q, so a value that rounds to 0 prints no minus: -1/1000 with 2
        // decimals in mode 0 gives zero without a sign.
        negative = q < 0;
    } else {
        const BigRational value = toBigRational();
        BigInt bigF = powerOf(tenValue(), places);
        BigInt q = roundToInteger(boost::multiprecision::numerator(value),
                                  boost::multiprecision::denominator(value), bigF, mode);
        s = q.str();
        negative = q < 0;
    }
    if (places == 0) {
        return s;
    }
    std::size_t k = negative ? 1 : 0;
    if (s.size() - k > places) {
        s.insert(s.size() - places, 1, separator);
    } else {
        // Pads after the sign until one digit stands before the separator: -5 with 2 places
        // becomes -005 and then, with a point as separator, -0.05.
        s.insert(k, places + 1 - (s.size() - k), '0');
        s.insert(k + 1, 1, separator);
    }
    return s;
}

}  // namespace quarinrules_54_0
