/*
 * Implements comparison and arithmetic for dates that may be missing, indeterminate or invalid. In
 * the calculations an invalid operand decides the result at once, while an indeterminate one marks
 * the result and the calculation goes on.
 */
#include "rules/values/JUXDate.h"

namespace quarinrules_54_0 {

namespace {

// The result is indeterminate if either operand is, even when the other one is chosen. If just one
// date has a value, that one wins in both directions.
JUXDate choose(const JUXDate& a, const JUXDate& b, bool later) {
    bool indeterminate = a.isIndeterminate() || b.isIndeterminate();
    if (a.isInvalid() || b.isInvalid()) {
        return INVALID_DATE;
    }
    TimePoint t(boost::posix_time::not_a_date_time);
    if (a.hasValue() && b.hasValue()) {
        bool aFirst = signedTicks(a.getTimePoint()) < signedTicks(b.getTimePoint());
        // With a on 1 March and b on 5 March aFirst is true, so later picks b and earlier picks a.
        t = (aFirst == later) ? b.getTimePoint() : a.getTimePoint();
    } else if (a.hasValue()) {
        t = a.getTimePoint();
    } else if (b.hasValue()) {
        t = b.getTimePoint();
    }
    return JUXDate(t, indeterminate, false);
}

}  // namespace

bool JUXDate::equals(const JUXDate& o) const {
    return signedTicks(timePoint_) == signedTicks(o.timePoint_) && indeterminate_ == o.indeterminate_ &&
           invalid_ == o.invalid_;
}

// Orders by time, then determinate before indeterminate, then valid before invalid. These are the
// same three fields that equals compares, so two dates are equal exactly when neither is less.
bool JUXDate::operator<(const JUXDate& o) const {
    int64_t a = signedTicks(timePoint_);
    int64_t b = signedTicks(o.timePoint_);
    if (a != b) {
        return a < b;
    }
    if (indeterminate_ != o.indeterminate_) {
        return !indeterminate_;
    }
    return !invalid_ && o.invalid_;
}

JUXDate JUXDate::later(const JUXDate& other) const { return choose(*this, other, true); }

JUXDate JUXDate::earlier(const JUXDate& other) const { return choose(*this, other, false); }

JUXDate JUXDate::plus(const JUXDate& date, const JUXRationalNumber& amount, Zeiteinheit unit) {
    if (date.isInvalid() || amount.isInvalid()) {
        return INVALID_DATE;
    }
    bool indeterminate = date.isIndeterminate() || amount.isIndeterminate();
    // A missing date or a NaN amount gives a date without value, not an invalid one.
    if (!date.hasValue() || isNaNNumber(amount)) {
        return JUXDate(TimePoint(boost::posix_time::not_a_date_time), indeterminate, false);
    }
    return JUXDate(addUnitsToTimePoint(date.getTimePoint(), amount.getInt(), unit), indeterminate, false);
}

JUXRationalNumber JUXDate::difference(const JUXDate& from, const JUXDate& to, Zeiteinheit unit) {
    if (from.isInvalid() || to.isInvalid()) {
        return INVALID_NUMBER;
    }
    bool indeterminate = from.isIndeterminate() || to.isIndeterminate();
    // The difference stays 0 when either date has no value.
    RationalNumber value(0);
    if (from.hasValue() && to.hasValue()) {
        value = dateDifference(from.getTimePoint(), to.getTimePoint(), unit);
    }
    return JUXRationalNumber(std::move(value), false, indeterminate, indeterminate, false);
}

// Units use the Zeiteinheit numbers, and months count from 1, so unit 2 of 5 March is 3. A date
// without a value gives 0 for every unit.
JUXRationalNumber JUXDate::component(const JUXDate& date, Zeiteinheit unit) {
    if (date.isInvalid()) {
        return INVALID_NUMBER;
    }
    int value = 0;
    if (date.hasValue() && !date.getTimePoint().is_special()) {
        const TimePoint& t = date.getTimePoint();
        switch (unit) {
            case 1:
                value = calendarDateOf(t).year();
                break;
            case 2:
                value = calendarDateOf(t).month();
                break;
            case 5:
                value = calendarDateOf(t).day();
                break;
            case 11:
                value = static_cast<int>(t.time_of_day().hours());
                break;
            case 12:
                value = static_cast<int>(t.time_of_day().minutes());
                break;
            default:
                value = static_cast<int>(t.time_of_day().seconds());
                break;
        }
    }
    return JUXRationalNumber(value, false, date.isIndeterminate(), date.isIndeterminate(), false);
}

}  // namespace quarinrules_54_0
