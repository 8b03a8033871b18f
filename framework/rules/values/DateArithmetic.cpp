/*
 * Adds calendar and clock units to time points and measures the difference between two of them.
 * Days and smaller units are plain arithmetic on microseconds since 1970, with overflow checks.
 * Years and months go through the calendar, where the end of a month needs care. The differences
 * in years and months are built on the additions, so both directions follow the same calendar
 * rules.
 */
#include "rules/values/DateArithmetic.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <limits>
#include <stdexcept>

namespace quarinrules_54_0 {

namespace bg = boost::gregorian;
namespace bpt = boost::posix_time;

namespace {

// Created on first use, so it does not depend on the order in which other statics are initialised.
const TimePoint& epoch() {
    static const TimePoint e(bg::date(1970, 1, 1));
    return e;
}

// Real time points stay this far inside the 64-bit range, so that they never meet the special values.
constexpr int64_t kTickMargin = int64_t(1) << 58;
constexpr int64_t kMaxTicks = std::numeric_limits<int64_t>::max() - kTickMargin;
constexpr int64_t kMinTicks = std::numeric_limits<int64_t>::min() + kTickMargin;

// Marked noreturn because calendarDateOf ends in this call without returning a value.
[[noreturn]] void yearOutOfRange() { throw std::runtime_error("Year is out of valid range: 1400..9999"); }

TimePoint addMicroseconds(const TimePoint& t, int64_t count, int64_t unitMicros) {
    if (t.is_special()) {
        return t;
    }
    int64_t delta = 0;
    int64_t sum = 0;
    // The product can overflow on its own: 2147483647 days are about 1.9e20 microseconds, while 64
    // bits hold about 9.2e18. The limits are compared only once both steps have succeeded.
    if (__builtin_mul_overflow(count, unitMicros, &delta) ||
        __builtin_add_overflow(signedTicks(t), delta, &sum) || sum > kMaxTicks || sum < kMinTicks) {
        throw std::runtime_error("Zeitpunkt ausserhalb des gueltigen Bereichs");
    }
    return epoch() + bpt::microseconds(sum);
}

unsigned short lastDay(int64_t year, int month) {
    return bg::gregorian_calendar::end_of_month_day(static_cast<unsigned short>(year),
                                                    static_cast<unsigned short>(month));
}

// The library's month addition: the last day of a month snaps to the last day of the target month.
TimePoint addMonthsEndOfMonth(const TimePoint& t, int64_t months) {
    if (t.is_special()) {
        return t;
    }
    bg::date d = calendarDateOf(t);
    int64_t y = d.year();
    int m = d.month();
    int day = d.day();
    // Months counted from year 0. January 2020 plus one month gives 24241, which is year 2020 and,
    // after adding one, month 2.
    int64_t total = y * 12 + (m - 1) + months;
    // Rounds down for negative totals as well, so that the month stays within 1 to 12: -1 gives
    // year -1, month 12.
    int64_t ty = total >= 0 ? total / 12 : -((-total + 11) / 12);
    int tm = static_cast<int>(total - ty * 12) + 1;
    // Must come before the casts below, which would wrap a year outside the range into a different
    // one.
    if (ty < 1400 || ty > 9999) {
        yearOutOfRange();
    }
    unsigned short targetLast = lastDay(ty, tm);
    // 29 February 2020 plus one month becomes 31 March, because both are last days. 30 January
    // 2021 plus one month is cut to 28 February.
    int td = (y >= 1400 && y <= 9999 && day == lastDay(y, m)) ? targetLast : std::min<int>(day, targetLast);
    return TimePoint(bg::date(static_cast<unsigned short>(ty), static_cast<unsigned short>(tm),
                              static_cast<unsigned short>(td)),
                     t.time_of_day());
}

}  // namespace

bg::date calendarDateOf(const TimePoint& t) {
    // The library throws its own exception for a year it cannot represent; it is turned into the
    // error used throughout this code.
    try {
        return t.date();
    } catch (const std::out_of_range&) {
        yearOutOfRange();
    }
}

int64_t signedTicks(const TimePoint& t) {
    // Special values take the ends of the 64-bit range, which addMicroseconds keeps its results
    // away from.
    if (t.is_not_a_date_time()) {
        return std::numeric_limits<int64_t>::max() - 1;
    }
    if (t.is_pos_infinity()) {
        return std::numeric_limits<int64_t>::max();
    }
    if (t.is_neg_infinity()) {
        return std::numeric_limits<int64_t>::min();
    }
    return (t - epoch()).total_microseconds();
}

TimePoint addDays(const TimePoint& t, int amount) { return addMicroseconds(t, amount, 86400000000LL); }

// Widened before the multiplication, so that a large amount cannot overflow int. The month-end
// rule applies: 28 February 2021 plus three years is 29 February 2024.
TimePoint addYears(const TimePoint& t, int amount) { return addMonthsEndOfMonth(t, int64_t(amount) * 12); }

TimePoint addMonths(const TimePoint& t, int amount) {
    TimePoint r = addMonthsEndOfMonth(t, amount);
    if (t.is_special()) {
        return r;
    }
    // Takes back the jump to the month end: 30 April plus one month first gives 31 May and is then
    // moved to 30 May. The day never ends up later than in the start date.
    while (r.date().day() > calendarDateOf(t).day()) {
        r -= bg::days(1);
    }
    return r;
}

TimePoint addUnitsToTimePoint(const TimePoint& t, int amount, Zeiteinheit unit) {
    switch (unit) {
        case 1:
            return addYears(t, amount);
        case 2:
            return addMonths(t, amount);
        case 5:
            return addDays(t, amount);
        case 11:
            return addMicroseconds(t, amount, 3600000000LL);
        case 12:
            return addMicroseconds(t, amount, 60000000LL);
        // Any other unit code counts as seconds, here and in dateDifference.
        default:
            return addMicroseconds(t, amount, 1000000LL);
    }
}

namespace {

int64_t wholeYears(const TimePoint& p, const TimePoint& q) {
    if (q < p) {
        return -wholeYears(q, p);
    }
    int64_t y = int64_t(calendarDateOf(q).year()) - calendarDateOf(p).year();
    // The difference of the year numbers is one too high if the anniversary has not been reached:
    // 15 June 2020 to 14 June 2022 gives 2, then 1.
    return addYears(p, static_cast<int>(y)) > q ? y - 1 : y;
}

int64_t wholeMonths(const TimePoint& p, const TimePoint& q) {
    if (q < p) {
        return -wholeMonths(q, p);
    }
    int64_t m = 12 * wholeYears(p, q);
    // Each step starts again from p, so a short month does not shift the later ones: 31 January
    // leads to 28 February and then to 31 March.
    while (addMonths(p, static_cast<int>(m + 1)) <= q) {
        ++m;
    }
    return m;
}

}  // namespace

RationalNumber dateDifference(const TimePoint& p, const TimePoint& q, Zeiteinheit unit) {
    int64_t result = 0;
    switch (unit) {
        case 1:
            result = wholeYears(p, q);
            break;
        case 2:
            result = wholeMonths(p, q);
            break;
        default: {
            int64_t divisor = unit == 5    ? 86400000000LL
                              : unit == 11 ? 3600000000LL
                              : unit == 12 ? 60000000LL
                                           : 1000000LL;
            // Special values lie at the ends of the range, so their difference may not fit into 64
            // bits.
            __int128 diff = static_cast<__int128>(signedTicks(q)) - signedTicks(p);
            // Division cuts towards zero: 90 minutes backwards are -1 hour.
            result = static_cast<int64_t>(diff / divisor);
            break;
        }
    }
    return RationalNumber::fromFraction(BigInt(result), BigInt(1));
}

}  // namespace quarinrules_54_0
