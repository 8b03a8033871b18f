/*
 * Holds two time points with an indeterminate and an invalid flag as one value, and declares the
 * comparisons on it. The members equals and operator< define identity and order of whole objects,
 * while compareDateRanges applies an operator chosen by the rule.
 */
#pragma once

#include "rules/values/DateArithmetic.h"
#include "rules/values/JUXValue.h"
#include "rules/values/ValueComparison.h"

namespace quarinrules_54_0 {

// Date-range value of a rule; nothing requires the start to precede the end.
class JUXDateRange : public JUXValue {
public:
    JUXDateRange(const TimePoint& start, const TimePoint& end, bool indeterminate, bool invalid)
        : start_(start), end_(end), indeterminate_(indeterminate), invalid_(invalid) {}

    bool isInvalid() const override { return invalid_; }
    bool isIndeterminate() const override { return indeterminate_; }
    // Both endpoints must be set; a range with one missing endpoint counts as having no value.
    bool hasValue() const override { return !start_.is_not_a_date_time() && !end_.is_not_a_date_time(); }

    const TimePoint& getStart() const { return start_; }
    const TimePoint& getEnd() const { return end_; }
    bool equals(const JUXDateRange& other) const;
    bool notEquals(const JUXDateRange& other) const { return !equals(other); }
    bool operator<(const JUXDateRange& other) const;
    // Copies the endpoints and the invalid flag, so an invalid range stays invalid.
    JUXDateRange asIndeterminate() const { return JUXDateRange(start_, end_, true, invalid_); }

private:
    TimePoint start_;
    TimePoint end_;
    bool indeterminate_;
    bool invalid_;
};

bool compareDateRanges(const Vergleichsoperator& op, const JUXDateRange& a, const JUXDateRange& b);

extern const JUXDateRange INVALID_DATE_RANGE;
extern const JUXDateRange INDETERMINATE_DATE_RANGE;
extern const JUXDateRange NO_DATE_RANGE;

}  // namespace quarinrules_54_0
