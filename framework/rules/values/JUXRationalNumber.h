#pragma once

#include <string>

#include "rules/values/JUXString.h"
#include "rules/values/JUXValue.h"
#include "rules/values/RationalNumber.h"

namespace quarinrules_54_0 {

class IFormatDefinition;

// Number value of a rule: an exact number with flags for what is known about it.
class JUXRationalNumber : public JUXValue {
public:
    explicit JUXRationalNumber(const std::string& decimalText);
    // The number of a field's value; an empty field gives 0 that may be greater (and less,
    // unless the field's number format forbids a sign).
    JUXRationalNumber(const JUXString& s, const IFormatDefinition* format);
    JUXRationalNumber(RationalNumber value, bool invalid, bool mayBeGreater, bool mayBeLess, bool empty);
    JUXRationalNumber(int value, bool invalid, bool mayBeGreater, bool mayBeLess, bool empty);

    bool isInvalid() const override { return invalid_; }
    bool isIndeterminate() const override { return mayBeGreater_ || mayBeLess_; }
    bool hasValue() const override { return !empty_; }

    const RationalNumber& getValue() const { return value_; }
    bool mayBeGreater() const { return mayBeGreater_; }
    bool mayBeLess() const { return mayBeLess_; }
    bool isEmpty() const { return empty_; }
    // value < 0; NaN counts as negative.
    bool isNegative() const { return value_.lessThanInt(0); }
    // value > 0; NaN does not count.
    bool isPositive() const { return value_.greaterThanInt(0); }
    int getInt() const { return value_.getInt(); }

    bool equals(const JUXRationalNumber& other) const;
    bool notEquals(const JUXRationalNumber& other) const;
    bool lessThan(const JUXRationalNumber& other) const;
    bool lessOrEqual(const JUXRationalNumber& other) const;
    bool greaterThan(const JUXRationalNumber& other) const;
    bool greaterOrEqual(const JUXRationalNumber& other) const;

    JUXRationalNumber operator+(const JUXRationalNumber& b) const;
    JUXRationalNumber operator-(const JUXRationalNumber& b) const;
    JUXRationalNumber operator*(const JUXRationalNumber& b) const;
    JUXRationalNumber operator/(const JUXRationalNumber& b) const;
    JUXRationalNumber abs() const;
    JUXRationalNumber reciprocal() const;
    JUXRationalNumber max(const JUXRationalNumber& b) const;
    JUXRationalNumber min(const JUXRationalNumber& b) const;
    JUXRationalNumber power(const JUXRationalNumber& exponent) const;
    JUXRationalNumber round(int decimals, Rundungsart mode) const;
    JUXRationalNumber roundHalf(int decimals) const { return round(decimals, 0); }
    JUXRationalNumber roundUp(int decimals) const { return round(decimals, 3); }
    JUXRationalNumber roundDown(int decimals) const { return round(decimals, 4); }

private:
    RationalNumber value_;
    bool invalid_ = false;
    bool mayBeGreater_ = false;
    bool mayBeLess_ = false;
    bool empty_ = false;
};

bool isNaNNumber(const JUXRationalNumber& n);

// 0 with mayBeGreater, mayBeLess and empty.
extern const JUXRationalNumber EMPTY_FIELD_NUMBER;
// 0 with invalid: the number of an instance that is not applicable.
extern const JUXRationalNumber INVALID_NUMBER;
// NaN without flags: what arithmetic on NaN yields.
extern const JUXRationalNumber NAN_NUMBER;

}  // namespace quarinrules_54_0
