/*
 * Calculates with exact numbers whose true value may lie above or below the stored one. The
 * arithmetic methods compute the value through RationalNumber and separately derive the two
 * direction flags, so a rule can tell whether a result could still rise or fall. Multiplication
 * and division share the sign-and-flag rules in productGreater and productLess. Binary operations
 * sort out NaN operands first; otherwise one invalid operand makes the result invalid.
 */
#include "rules/values/JUXRationalNumber.h"

#include "rules/values/FormatDefinitionZahl.h"

namespace quarinrules_54_0 {

namespace {

// What the product rules need of an operand: its flags and its sign.
struct Sides {
    bool greater, less, positive, negative;
};

Sides sidesOf(const JUXRationalNumber& n) {
    return {n.mayBeGreater(), n.mayBeLess(), n.isPositive(), n.isNegative()};
}

// The sides of 1/b, for a b that is neither 0 nor NaN: the sign is b's, the flags are those of the
// reciprocal.
Sides reciprocalSidesOf(const JUXRationalNumber& b) {
    const bool positive = b.isPositive();
    const bool negative = b.isNegative();
    // A negative b that may be greater can cross zero, which opens both directions: -2 has the
    // reciprocal -1/2, while -1 gives -1 and 1 gives 1. A positive b that may be greater only lets
    // the reciprocal fall.
    return {b.mayBeLess() || (negative && b.mayBeGreater()), b.mayBeGreater() || (positive && b.mayBeLess()),
            positive, negative};
}

bool productGreater(const Sides& a, const Sides& b) {
    // Either both operands move the same way, or one moves while the other's sign carries the move
    // upwards. With a = 2 that may be greater and an exact b = -3 nothing applies here, but
    // productLess finds b.negative && a.greater, so -6 may only fall.
    return (a.greater && b.greater) || (a.less && b.less) || (b.positive && a.greater) ||
           (b.negative && a.less) || (a.positive && b.greater) || (a.negative && b.less);
}

bool productLess(const Sides& a, const Sides& b) {
    return (a.greater && b.less) || (a.less && b.greater) || (b.positive && a.less) ||
           (b.negative && a.greater) || (a.positive && b.less) || (a.negative && b.greater);
}

bool eitherNaN(const JUXRationalNumber& a, const JUXRationalNumber& b) {
    return a.getValue().isNaN() || b.getValue().isNaN();
}

}  // namespace

JUXRationalNumber::JUXRationalNumber(const std::string& decimalText) : value_(decimalText) {}

JUXRationalNumber::JUXRationalNumber(const JUXString& s, const IFormatDefinition* format) {
    if (s.isInvalid() || s.isIndeterminate()) {
        bool signAllowed = true;
        // A null or differently typed format fails the cast and leaves the sign allowed, so the
        // number may also be less.
        if (const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format)) {
            signAllowed = zahl->isMitVorzeichen();
        }
        // The text is not parsed in this branch; the value is 0, and only an indeterminate string
        // sets the direction flags.
        value_ = RationalNumber(0);
        invalid_ = s.isInvalid();
        mayBeGreater_ = s.isIndeterminate();
        mayBeLess_ = s.isIndeterminate() && signAllowed;
    } else {
        value_ = RationalNumber(s.getText());
    }
    empty_ = !s.hasValue();
}

JUXRationalNumber::JUXRationalNumber(RationalNumber value, bool invalid, bool mayBeGreater, bool mayBeLess,
                                     bool empty)
    : value_(std::move(value)),
      invalid_(invalid),
      mayBeGreater_(mayBeGreater),
      mayBeLess_(mayBeLess),
      empty_(empty) {}

JUXRationalNumber::JUXRationalNumber(int value, bool invalid, bool mayBeGreater, bool mayBeLess, bool empty)
    : value_(value), invalid_(invalid), mayBeGreater_(mayBeGreater), mayBeLess_(mayBeLess), empty_(empty) {}

bool isNaNNumber(const JUXRationalNumber& n) { return n.getValue().isNaN(); }

// NaN makes all six comparisons false, notEquals included, so notEquals is not the negation of
// equals. The check is needed because RationalNumber::compare ranks NaN below numbers and equal to
// itself. The flags play no part.
bool JUXRationalNumber::equals(const JUXRationalNumber& o) const {
    return !eitherNaN(*this, o) && value_.compare(o.value_) == 0;
}
bool JUXRationalNumber::notEquals(const JUXRationalNumber& o) const {
    return !eitherNaN(*this, o) && value_.compare(o.value_) != 0;
}
bool JUXRationalNumber::lessThan(const JUXRationalNumber& o) const {
    return !eitherNaN(*this, o) && value_.compare(o.value_) < 0;
}
bool JUXRationalNumber::lessOrEqual(const JUXRationalNumber& o) const {
    return !eitherNaN(*this, o) && value_.compare(o.value_) <= 0;
}
bool JUXRationalNumber::greaterThan(const JUXRationalNumber& o) const {
    return !eitherNaN(*this, o) && value_.compare(o.value_) > 0;
}
bool JUXRationalNumber::greaterOrEqual(const JUXRationalNumber& o) const {
    return !eitherNaN(*this, o) && value_.compare(o.value_) >= 0;
}

JUXRationalNumber JUXRationalNumber::operator+(const JUXRationalNumber& b) const {
    if (eitherNaN(*this, b)) {
        return NAN_NUMBER;
    }
    // The sum is empty only if both operands are; one filled field is enough to give it a value.
    return JUXRationalNumber(RationalNumber::add(value_, b.value_), invalid_ || b.invalid_,
                             mayBeGreater_ || b.mayBeGreater_, mayBeLess_ || b.mayBeLess_,
                             empty_ && b.empty_);
}

JUXRationalNumber JUXRationalNumber::operator-(const JUXRationalNumber& b) const {
    if (eitherNaN(*this, b)) {
        return NAN_NUMBER;
    }
    // The subtrahend's flags swap sides: 5 minus a 2 that may be greater gives 3 that may be less.
    return JUXRationalNumber(RationalNumber::subtract(value_, b.value_), invalid_ || b.invalid_,
                             mayBeGreater_ || b.mayBeLess_, mayBeLess_ || b.mayBeGreater_,
                             empty_ && b.empty_);
}

JUXRationalNumber JUXRationalNumber::operator*(const JUXRationalNumber& b) const {
    if (eitherNaN(*this, b)) {
        return NAN_NUMBER;
    }
    const Sides x = sidesOf(*this), y = sidesOf(b);
    return JUXRationalNumber(RationalNumber::multiply(value_, b.value_), invalid_ || b.invalid_,
                             productGreater(x, y), productLess(x, y), empty_ && b.empty_);
}

JUXRationalNumber JUXRationalNumber::operator/(const JUXRationalNumber& b) const {
    // Zero must be excluded here, since reciprocalSidesOf needs a divisor with a sign.
    if (eitherNaN(*this, b) || b.value_.equalsInt(0)) {
        return NAN_NUMBER;
    }
    const Sides x = sidesOf(*this), r = reciprocalSidesOf(b);
    return JUXRationalNumber(RationalNumber::divide(value_, b.value_), invalid_ || b.invalid_,
                             productGreater(x, r), productLess(x, r), empty_ && b.empty_);
}

JUXRationalNumber JUXRationalNumber::abs() const {
    if (value_.isNaN()) {
        return NAN_NUMBER;
    }
    // Either direction can enlarge the magnitude: 3 that may be less could be -10. It can shrink
    // only when the value can move towards zero, so 0 that may be less gives 0 that may only be
    // greater.
    return JUXRationalNumber(RationalNumber::abs(value_), invalid_, mayBeGreater_ || mayBeLess_,
                             (isPositive() && mayBeLess_) || (isNegative() && mayBeGreater_), empty_);
}

JUXRationalNumber JUXRationalNumber::reciprocal() const {
    return JUXRationalNumber(RationalNumber::reciprocal(value_), invalid_,
                             mayBeLess_ || (isNegative() && mayBeGreater_),
                             mayBeGreater_ || (isPositive() && mayBeLess_), empty_);
}

JUXRationalNumber JUXRationalNumber::max(const JUXRationalNumber& b) const {
    if (eitherNaN(*this, b)) {
        return NAN_NUMBER;
    }
    bool equal = value_.compare(b.value_) == 0;
    const JUXRationalNumber& chosen = b.value_.compare(value_) < 0 ? *this : b;
    // Either operand may rise above the maximum, but the maximum can fall only if the chosen
    // operand can. On a tie both must be able to fall: 4 that may be less against an exact 4 stays
    // at least 4.
    return JUXRationalNumber(chosen.value_, invalid_ || b.invalid_, mayBeGreater_ || b.mayBeGreater_,
                             equal ? (mayBeLess_ && b.mayBeLess_) : chosen.mayBeLess_, empty_ && b.empty_);
}

JUXRationalNumber JUXRationalNumber::min(const JUXRationalNumber& b) const {
    if (eitherNaN(*this, b)) {
        return NAN_NUMBER;
    }
    bool equal = value_.compare(b.value_) == 0;
    const JUXRationalNumber& chosen = value_.compare(b.value_) < 0 ? *this : b;
    return JUXRationalNumber(chosen.value_, invalid_ || b.invalid_,
                             equal ? (mayBeGreater_ && b.mayBeGreater_) : chosen.mayBeGreater_,
                             mayBeLess_ || b.mayBeLess_, empty_ && b.empty_);
}

JUXRationalNumber JUXRationalNumber::power(const JUXRationalNumber& y) const {
    const JUXRationalNumber& x = *this;
    if (eitherNaN(x, y)) {
        return NAN_NUMBER;
    }
    if (y.isNegative()) {
        if (x.value_.equalsInt(0)) {
            return NAN_NUMBER;
        }
        // Turns x^-n into (1/x)^n. Multiplying by -1 makes the exponent positive, which ends the
        // recursion, and swaps its direction flags.
        return x.reciprocal().power(y * JUXRationalNumber(-1, false, false, false, false));
    }
    // getInt truncates and clamps, so comparing its result with y rejects fractions: 5/2 becomes
    // 2, which differs, and the result is NaN. Exponents above 1000 give NaN too.
    if (y.value_.greaterThanInt(1000) || y.value_.compare(RationalNumber(y.getInt())) != 0) {
        return NAN_NUMBER;
    }
    const int n = y.getInt();
    RationalNumber result = x.value_;
    result.power(n);

    const bool even = n % 2 == 0;
    const bool xExact = !x.mayBeGreater_ && !x.mayBeLess_;
    const bool yExact = !y.mayBeGreater_ && !y.mayBeLess_;
    bool g = false;
    bool l = false;
    if (yExact) {
        if (n == 0 || xExact) {
            g = l = false;
        } else if (x.mayBeLess_ && (!even || x.isPositive())) {
            // With an even exponent a smaller x may pass zero and gain magnitude: instead of 3
            // squared, 2 gives 4 and -5 gives 25, so both flags are set.
            g = x.mayBeGreater_ || even;
            l = true;
        } else if (x.mayBeLess_) {
            g = x.mayBeGreater_ || even;
            l = x.isNegative() && x.mayBeGreater_;
        } else if (!even) {
            g = x.mayBeGreater_;
            l = false;
        } else {
            g = true;
            // If x is -3 and may be greater, 9 can drop to 4 at -2; from 0 upwards the square can
            // only grow.
            l = x.isNegative();
        }
    } else if (!xExact) {
        if (x.value_.greaterThanInt(1) && !y.mayBeLess_ && !x.mayBeLess_) {
            g = true;
            l = false;
        } else {
            g = l = true;
        }
    } else if (x.value_.greaterThanInt(1)) {
        g = y.mayBeGreater_;
        l = y.mayBeLess_;
    } else if (x.value_.equalsInt(1)) {
        g = l = false;
    } else if (x.isPositive()) {  // 0 < x < 1
        // Powers of a number between 0 and 1 shrink as the exponent grows, so the flags swap: 1/2
        // squared is 1/4, cubed 1/8.
        g = y.mayBeLess_;
        l = y.mayBeGreater_;
    } else if (x.value_.equalsInt(0)) {
        if (y.isPositive() && !y.mayBeLess_) {
            g = l = false;
        } else if (y.value_.equalsInt(0) && !y.mayBeLess_) {
            g = false;
            l = true;
        } else {
            g = true;
            l = false;
        }
    } else {
        // x < 0
        g = l = true;
        if (x.value_.greaterThanInt(-1)) {
            if (!y.mayBeLess_) {
                g = !even;
                l = even;
            }
        } else if (x.value_.equalsInt(-1)) {
            g = !even;
            l = even;
        } else if (!y.mayBeGreater_) {
            g = !even;
            l = even;
        }
    }
    // Must be read before the next statement moves result away. An empty base to the power 0 gives
    // 1 and is therefore not empty.
    bool empty = x.empty_ && result.equalsInt(0);
    return JUXRationalNumber(std::move(result), x.invalid_ || y.invalid_, g, l, empty);
}

JUXRationalNumber JUXRationalNumber::round(int decimals, Rundungsart mode) const {
    if (value_.isNaN()) {
        return NAN_NUMBER;
    }
    // The direction flags survive rounding, while empty is dropped: a rounded empty field has a
    // value.
    return JUXRationalNumber(value_.round(decimals, mode, 10), invalid_, mayBeGreater_, mayBeLess_, false);
}

}  // namespace quarinrules_54_0
