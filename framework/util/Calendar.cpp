/*
 * Derives calendar values from one clock source, systemMicroseconds, which returns the overridden
 * instant if one is set and the real-time clock otherwise. Seconds, milliseconds, file times and
 * getTimeOfDay go through it, so an override shifts them together. The override is a single atomic
 * number shared by the whole process. The leap-year and month functions use only their arguments
 * and a table of cumulative days.
 */
#include "util/Calendar.h"

#include <atomic>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstring>
#include <limits>
#include <mutex>

namespace nubo::util {

namespace {

constexpr int cumulativeDays[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Sentinel for "no override"; special times are mapped to it too, so storing one clears the
// override.
constexpr int64_t noOverride = std::numeric_limits<int64_t>::min();

// Microseconds since 1970 of the overridden clock, or noOverride.
std::atomic<int64_t> clockOverride{noOverride};

// Rounds towards minus infinity, where C++ division truncates towards zero. For a = -1 and b =
// 1000000 the quotient 0 becomes -1, and floorMod gives 999999, so instants before 1970 keep a
// non-negative fraction.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

// Microseconds since 1970-01-01 UTC of the system clock or of the override.
int64_t systemMicroseconds() {
    const int64_t fixed = clockOverride.load(std::memory_order_acquire);
    if (fixed != noOverride)
        return fixed;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

int64_t toOverrideValue(const boost::posix_time::ptime& utc) {
    if (utc.is_special())
        return noOverride;
    static const boost::posix_time::ptime epoch(boost::gregorian::date(1970, 1, 1));
    return (utc - epoch).total_microseconds();
}

std::once_flag zoneSettingsOnce;

}  // namespace

bool isLeapYear(int year) {
    if (year < 1)
        return false;
    if (year % 4 != 0)
        return false;
    if (year % 100 == 0 && year % 400 != 0)
        return false;
    return true;
}

int daysBeforeMonth(int month, int year) {
    if (month < 2)
        return 0;
    // Month 13 selects the last column, the whole year; the clamp keeps the index inside the 13
    // columns.
    if (month > 13)
        month = 13;
    return cumulativeDays[isLeapYear(year) ? 1 : 0][month - 1];
}

int monthOfDayOfYear(int dayOfYear, int year) {
    if (dayOfYear <= 30)
        return 1;
    const int* cumulative = cumulativeDays[isLeapYear(year) ? 1 : 0];
    // cumulative[month] counts the days up to the end of that month. Day 59 gives February in a
    // leap year (60 > 59), but March otherwise (59 fails, 90 > 59).
    for (int month = 2; month <= 12; ++month) {
        if (cumulative[month] > dayOfYear)
            return month;
    }
    return 12;
}

int currentMilliseconds() { return static_cast<int>(floorMod(systemMicroseconds(), 1000000) / 1000); }

int64_t currentCalendarTime() { return floorDiv(systemMicroseconds(), 1000000); }

int64_t currentLocalTime(std::tm& local) {
    const int64_t seconds = currentCalendarTime();
    const std::time_t t = static_cast<std::time_t>(seconds);
    if (localtime_r(&t, &local) == nullptr)
        std::memset(&local, 0, sizeof local);
    return seconds;
}

FileTime currentFileTime() {
    const uint64_t units = static_cast<uint64_t>(systemMicroseconds() * 10 + fileTimeEpochDifference);
    FileTime ft;
    ft.lowDateTime = static_cast<uint32_t>(units & 0xFFFFFFFFu);
    ft.highDateTime = static_cast<uint32_t>(units >> 32);
    return ft;
}

int fileTimeToTimeval(TimeValue* time, const FileTime* fileTime) {
    if (time == nullptr || fileTime == nullptr)
        return 0;
    const uint64_t units = (static_cast<uint64_t>(fileTime->highDateTime) << 32) | fileTime->lowDateTime;
    // The unsigned difference wraps for times before 1970 and the cast makes it negative: one unit
    // before the epoch gives -1, hence second -1 and microsecond 999999.
    const int64_t sinceEpoch = static_cast<int64_t>(units - static_cast<uint64_t>(fileTimeEpochDifference));
    time->seconds = floorDiv(sinceEpoch, 10000000);
    time->microseconds = static_cast<int32_t>(floorMod(sinceEpoch, 10000000) / 10);
    return 0;
}

int getTimeOfDay(TimeValue* time, TimeZoneInfo* zone) {
    if (time != nullptr) {
        const FileTime ft = currentFileTime();
        fileTimeToTimeval(time, &ft);
    }
    if (zone != nullptr) {
        std::call_once(zoneSettingsOnce, [] { tzset(); });
        zone->minutesWest = static_cast<int32_t>(::timezone / 60);
        zone->dstFlag = ::daylight;
    }
    return 0;
}

void setClockOverride(const boost::posix_time::ptime& utc) {
    clockOverride.store(toOverrideValue(utc), std::memory_order_release);
}

void clearClockOverride() { clockOverride.store(noOverride, std::memory_order_release); }

// The exchange reads the old state and installs the new one in one step. Nested scopes must end in
// reverse order, because the destructor writes back the value saved here, which may be noOverride.
ScopedClockOverride::ScopedClockOverride(const boost::posix_time::ptime& utc)
    : previous_(clockOverride.exchange(toOverrideValue(utc), std::memory_order_acq_rel)) {}

ScopedClockOverride::~ScopedClockOverride() { clockOverride.store(previous_, std::memory_order_release); }

}  // namespace nubo::util
