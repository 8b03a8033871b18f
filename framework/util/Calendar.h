// Calendar arithmetic and readings of the system clock.
//
// Every clock reading of the framework goes through this file, so a test can fix the current
// instant with ScopedClockOverride.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <cstdint>
#include <ctime>

namespace nubo::util {

// Seconds and microseconds since 1970-01-01 00:00:00 UTC.
struct TimeValue {
    int64_t seconds = 0;
    int32_t microseconds = 0;
};

// Offset of the local zone west of UTC in minutes and the daylight-saving flag of the C runtime.
struct TimeZoneInfo {
    int32_t minutesWest = 0;
    int32_t dstFlag = 0;
};

// A system file time: 100-nanosecond units since 1601-01-01 00:00:00 UTC, split in two halves.
struct FileTime {
    uint32_t lowDateTime = 0;
    uint32_t highDateTime = 0;
};

// Difference between the file-time epoch (1601) and the calendar epoch (1970) in file-time units.
inline constexpr int64_t fileTimeEpochDifference = 116444736000000000LL;

// False for years below 1, for years not divisible by 4 and for years divisible by 100 but not by 400.
bool isLeapYear(int year);

// Days of the months 1 to month - 1 of the year: 0 for months below 2; months above 12 count the
// whole year.
int daysBeforeMonth(int month, int year);

// Month (1 to 12) of a zero-based day of the year: the first month whose cumulative length exceeds
// the day, 12 when none does.
int monthOfDayOfYear(int dayOfYear, int year);

// The millisecond part (0 to 999) of the system clock.
int currentMilliseconds();

// The current calendar time in seconds since 1970; fills `local` with its local broken-down form
// (all fields 0 when the conversion fails).
int64_t currentLocalTime(std::tm& local);

// The current calendar time in whole seconds since 1970.
int64_t currentCalendarTime();

// The current system time as a file time.
FileTime currentFileTime();

// Fills `time` (when not null) from the system file time and `zone` (when not null) from the C
// runtime's zone settings, which are initialised on the first call that asks for the zone. Returns 0.
int getTimeOfDay(TimeValue* time, TimeZoneInfo* zone);

// Converts a file time to seconds and microseconds since 1970; does nothing when either pointer is
// null. Returns 0.
int fileTimeToTimeval(TimeValue* time, const FileTime* fileTime);

// Fixes every clock reading above to the UTC instant `utc` (a special value clears the override).
void setClockOverride(const boost::posix_time::ptime& utc);
void clearClockOverride();

// Sets the clock override for its lifetime and restores the previous state afterwards.
class ScopedClockOverride {
public:
    explicit ScopedClockOverride(const boost::posix_time::ptime& utc);
    ~ScopedClockOverride();
    ScopedClockOverride(const ScopedClockOverride&) = delete;
    ScopedClockOverride& operator=(const ScopedClockOverride&) = delete;

private:
    int64_t previous_;
};

}  // namespace nubo::util
