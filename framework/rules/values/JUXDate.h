/*
 * Pairs a time point with two independent flags, so a rule can carry a date that is missing, not
 * exactly known or unusable. The constructor stores the three parts as given, without checking
 * them against each other. The methods declared here are const or static, so operations such as
 * later, plus and asIndeterminate hand back new objects.
 */
#pragma once

#include "rules/values/DateArithmetic.h"
#include "rules/values/JUXRationalNumber.h"
#include "rules/values/JUXValue.h"

namespace quarinrules_54_0 {

// Date value of a rule: a time point (not-a-date-time when there is none) with its flags.
class JUXDate : public JUXValue {
public:
    JUXDate(const TimePoint& timePoint, bool indeterminate, bool invalid)
        : timePoint_(timePoint), indeterminate_(indeterminate), invalid_(invalid) {}

    bool isInvalid() const override { return invalid_; }
    bool isIndeterminate() const override { return indeterminate_; }
    // Looks at the time point alone, so an invalid or indeterminate date can still have a value.
    bool hasValue() const override { return !timePoint_.is_not_a_date_time(); }

    const TimePoint& getTimePoint() const { return timePoint_; }
    bool equals(const JUXDate& other) const;
    bool operator<(const JUXDate& other) const;

    JUXDate later(const JUXDate& other) const;
    JUXDate earlier(const JUXDate& other) const;
    // Keeps the time point and the invalid flag, so marking a date indeterminate does not make it
    // valid.
    JUXDate asIndeterminate() const { return JUXDate(timePoint_, true, invalid_); }

    static JUXDate plus(const JUXDate& date, const JUXRationalNumber& amount, Zeiteinheit unit);
    static JUXRationalNumber difference(const JUXDate& from, const JUXDate& to, Zeiteinheit unit);
    static JUXRationalNumber component(const JUXDate& date, Zeiteinheit unit);

private:
    TimePoint timePoint_;
    bool indeterminate_;
    bool invalid_;
};

extern const JUXDate INVALID_DATE;
// The value of an empty date field.
extern const JUXDate INDETERMINATE_DATE;
extern const JUXDate NO_DATE;

}  // namespace quarinrules_54_0
