#pragma once

#include <boost/date_time/gregorian/greg_date.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>

#include "rules/values/RationalNumber.h"

namespace quarinrules_54_0 {

using TimePoint = boost::posix_time::ptime;

// Calendar unit: 1 years, 2 months, 5 days, 11 hours, 12 minutes, any other value seconds.
using Zeiteinheit = int;

// The calendar date of a real time point; a date outside the years 1400 to 9999 raises
// std::runtime_error "Year is out of valid range: 1400..9999".
boost::gregorian::date calendarDateOf(const TimePoint& t);

// Signed microsecond count of a time point; not-a-date-time orders after every real time point.
int64_t signedTicks(const TimePoint& t);

TimePoint addUnitsToTimePoint(const TimePoint& t, int amount, Zeiteinheit unit);
TimePoint addDays(const TimePoint& t, int amount);
// Months keep their day, clamped to the length of the target month.
TimePoint addMonths(const TimePoint& t, int amount);
// Years keep the day; the last day of a month stays the last day of the target month.
TimePoint addYears(const TimePoint& t, int amount);

// Whole units from p to q, positive when q is later.
RationalNumber dateDifference(const TimePoint& p, const TimePoint& q, Zeiteinheit unit);

}  // namespace quarinrules_54_0
