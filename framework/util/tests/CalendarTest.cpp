/*
 * Checks the calendar functions against tables of cases, against Boost's Gregorian calendar over
 * ranges of years, and against a fixed clock. ScopedClockOverride supplies a UTC time that the
 * clock functions then report, and puts the previous state back at the end of its scope. Tests
 * that depend on the local zone set it through ScopedTzEnv first. Result structures are often
 * filled with odd values beforehand, so that a field left unwritten, or wrongly written, shows up.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "ScopedTzEnv.h"
#include "util/Calendar.h"

namespace nubo::util {
namespace NUBO_TU {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

TEST(Calendar, IsLeapYearCases) {
    struct Case {
        int year;
        bool leap;
    };
    // Year 0 and negative years are never leap years here, even when divisible by 400. Of the full
    // centuries only those divisible by 400 count: 2000 and 2400, but not 1900 or 2100.
    const std::vector<Case> cases = {
        {2000, true},  {1900, false}, {2024, true}, {2023, false}, {0, false},    {-4, false},
        {-400, false}, {1, false},    {4, true},    {400, true},   {2100, false}, {2400, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
}

TEST(Calendar, IsLeapYearAgreesWithGregorianCalendar) {
    // 1400 to 9999 is the range of years that Boost's dates support.
    for (int year = 1400; year <= 9999; ++year) {
        ASSERT_EQ(isLeapYear(year), boost::gregorian::gregorian_calendar::is_leap_year(year)) << year;
    }
}

TEST(Calendar, DaysBeforeMonthCases) {
    struct Case {
        int month, year, days;
    };
    // Months below 1 give 0, and months above 12 give the length of the whole year: 13 and 14 both
    // give 366 in 2024. March 2024 gives 31 + 29 = 60.
    const std::vector<Case> cases = {
        {3, 2024, 60},   {3, 2023, 59},   {1, 2024, 0},      {1, 2023, 0},    {0, 2023, 0},
        {-7, 2023, 0},   {2, 2023, 31},   {12, 2023, 334},   {12, 2024, 335}, {13, 2023, 365},
        {13, 2024, 366}, {14, 2024, 366}, {1000, 2023, 365},
    };
    for (const Case& c : cases)
        EXPECT_EQ(daysBeforeMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(Calendar, DaysBeforeMonthAgreesWithGregorianCalendar) {
    for (int year = 1400; year <= 2500; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const date first(static_cast<unsigned short>(year), static_cast<unsigned short>(month), 1);
            // Boost counts the days of a year from 1, hence the subtraction.
            ASSERT_EQ(daysBeforeMonth(month, year), first.day_of_year() - 1) << month << "/" << year;
        }
    }
}

TEST(Calendar, MonthOfDayOfYearCases) {
    struct Case {
        int day, year, month;
    };
    // Days count from 0: day 30 is January 31 and day 31 is February 1. Day 59 is March 1 in 2023
    // but February 29 in 2024. Values outside the year are clamped, so -5 gives January and 400
    // gives December.
    const std::vector<Case> cases = {
        {30, 2023, 1}, {31, 2023, 2}, {59, 2023, 3}, {59, 2024, 2}, {365, 2023, 12}, {365, 2024, 12},
        {0, 2023, 1},  {-5, 2023, 1}, {58, 2023, 2}, {60, 2024, 3}, {364, 2023, 12}, {400, 2023, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(monthOfDayOfYear(c.day, c.year), c.month) << c.day << "/" << c.year;
}

TEST(Calendar, MonthOfDayOfYearAgreesWithGregorianCalendar) {
    for (int year : {1900, 2000, 2023, 2024}) {
        for (date d(static_cast<unsigned short>(year), 1, 1); d.year() == year;
             d += boost::gregorian::days(1)) {
            ASSERT_EQ(monthOfDayOfYear(d.day_of_year() - 1, year), d.month().as_number()) << d;
        }
    }
}

TEST(Calendar, FileTimeToTimevalCases) {
    struct Case {
        int64_t units;
        int64_t seconds;
        int32_t microseconds;
    };
    // One unit is 100 nanoseconds, so ten make a microsecond and a remainder is cut off: 15 units
    // give 1. Times before 1970 round the seconds down and keep the microseconds positive: 10
    // units before the epoch are -1 second and 999999 microseconds.
    const std::vector<Case> cases = {
        {fileTimeEpochDifference, 0, 0},
        {fileTimeEpochDifference + 15, 0, 1},
        {fileTimeEpochDifference + 10000000, 1, 0},
        {fileTimeEpochDifference + 17040672000000000LL + 1234567, 1704067200, 123456},
        {fileTimeEpochDifference - 10, -1, 999999},
        {0, -11644473600LL, 0},
    };
    for (const Case& c : cases) {
        // FileTime holds the 64-bit count as two 32-bit halves, low half first.
        const FileTime ft{static_cast<uint32_t>(static_cast<uint64_t>(c.units) & 0xFFFFFFFFu),
                          static_cast<uint32_t>(static_cast<uint64_t>(c.units) >> 32)};
        TimeValue tv{7, 7};
        EXPECT_EQ(fileTimeToTimeval(&tv, &ft), 0);
        EXPECT_EQ(tv.seconds, c.seconds) << c.units;
        EXPECT_EQ(tv.microseconds, c.microseconds) << c.units;
    }
}

TEST(Calendar, FileTimeToTimevalIgnoresNullPointers) {
    const FileTime ft{1, 2};
    TimeValue tv{7, 8};
    // A null on either side still returns 0, and the target keeps its 7 and 8.
    EXPECT_EQ(fileTimeToTimeval(&tv, nullptr), 0);
    EXPECT_EQ(fileTimeToTimeval(nullptr, &ft), 0);
    EXPECT_EQ(tv.seconds, 7);
    EXPECT_EQ(tv.microseconds, 8);
}

TEST(Calendar, ClockReadingsFollowTheOverride) {
    const ptime utc = time_from_string("2024-03-15 13:30:05.123456");
    ScopedClockOverride fixed(utc);
    // Only the millisecond part of the current second is returned, cut off rather than rounded:
    // .123456 gives 123.
    EXPECT_EQ(currentMilliseconds(), 123);
    EXPECT_EQ(currentCalendarTime(), 1710509405);
    TimeValue tv;
    EXPECT_EQ(getTimeOfDay(&tv, nullptr), 0);
    EXPECT_EQ(tv.seconds, 1710509405);
    EXPECT_EQ(tv.microseconds, 123456);
    const FileTime ft = currentFileTime();
    const uint64_t units = (static_cast<uint64_t>(ft.highDateTime) << 32) | ft.lowDateTime;
    // Microseconds since 1970 times ten give 100-nanosecond units; the epoch difference then moves
    // the start to that of file times.
    EXPECT_EQ(units, 1710509405123456ULL * 10 + fileTimeEpochDifference);
}

TEST(Calendar, OverrideBeforeNineteenSeventy) {
    ScopedClockOverride fixed(time_from_string("1969-12-31 23:59:59.250"));
    // The time lies 0.75 seconds before 1970. Rounding down gives second -1 with 250 milliseconds
    // after it, so the milliseconds stay positive.
    EXPECT_EQ(currentMilliseconds(), 250);
    EXPECT_EQ(currentCalendarTime(), -1);
}

TEST(Calendar, ScopedOverrideRestoresThePreviousOne) {
    ScopedClockOverride outer(time_from_string("2001-01-01 00:00:00"));
    {
        ScopedClockOverride inner(time_from_string("2002-01-01 00:00:00"));
        EXPECT_EQ(currentCalendarTime(), 1009843200);
    }
    // The end of the inner scope brings back the outer time, not the system clock.
    EXPECT_EQ(currentCalendarTime(), 978307200);
}

TEST(Calendar, ClearedOverrideReadsTheSystemClock) {
    setClockOverride(time_from_string("2001-01-01 00:00:00"));
    EXPECT_EQ(currentCalendarTime(), 978307200);
    clearClockOverride();
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t now = currentCalendarTime();
    // The upper bound leaves five seconds for a slow run.
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
    // A time that is no date counts as no override, so the system clock is read again.
    setClockOverride(ptime(boost::posix_time::not_a_date_time));
    EXPECT_GE(currentCalendarTime(), before);
}

TEST(Calendar, CurrentLocalTimeUsesTheLocalZone) {
    const test_support::ScopedTzEnv berlin("Europe/Berlin");
    {
        ScopedClockOverride fixed(time_from_string("2024-07-15 22:30:00"));
        std::tm local{};
        // The return value is the unshifted UTC time; only the broken-down fields are local.
        // Berlin is two hours ahead in July, so 22:30 on the 15th becomes 00:30 on the 16th.
        EXPECT_EQ(currentLocalTime(local), 1721082600);
        EXPECT_EQ(local.tm_year + 1900, 2024);
        EXPECT_EQ(local.tm_mon + 1, 7);
        EXPECT_EQ(local.tm_mday, 16);
        EXPECT_EQ(local.tm_hour, 0);
        EXPECT_EQ(local.tm_min, 30);
    }
}

TEST(Calendar, TimeZoneOfTheRuntime) {
    struct Case {
        const char* zone;
        int32_t minutesWest;
        int32_t dstFlag;
    };
    // Minutes count positive to the west and refer to standard time: Berlin gives -60 even in
    // summer. The flag tells whether the zone has daylight saving time at all, not whether it is
    // in force, so the results do not depend on the date of the run. Etc names carry the reverse
    // sign: Etc/GMT-9 lies nine hours east, hence -540.
    const std::vector<Case> cases = {
        {"UTC", 0, 0},
        {"America/New_York", 300, 1},
        {"Europe/Berlin", -60, 1},
        {"Etc/GMT-9", -540, 0},
    };
    for (const Case& c : cases) {
        const test_support::ScopedTzEnv env(c.zone);
        TimeZoneInfo zone{99, 99};
        EXPECT_EQ(getTimeOfDay(nullptr, &zone), 0);
        EXPECT_EQ(zone.minutesWest, c.minutesWest) << c.zone;
        EXPECT_EQ(zone.dstFlag, c.dstFlag) << c.zone;
    }
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::util
