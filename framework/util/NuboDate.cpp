/*
 * Joins a date and a time of day into one value and calculates with the pair. Comparisons and
 * differences go through instant, a single millisecond count, while add and subtract change the
 * time first and pass the days it returns on to the date.
 */
#include "util/NuboDate.h"

#include <boost/numeric/conversion/cast.hpp>
#include <cstdio>
#include <ctime>

#include "util/Calendar.h"
#include "util/StringUtils.h"

namespace nubo::util {

NuboDate::NuboDate() : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, currentMilliseconds()) {
    std::tm local{};
    currentLocalTime(local);
    setSecond(local.tm_sec);
    setMinute(local.tm_min);
    setHour(local.tm_hour);
    // tm counts years from 1900 and months from 0.
    setYear(local.tm_year + 1900);
    setMonth(local.tm_mon + 1);
    setDay(local.tm_mday);
}

NuboDate::NuboDate(const std::string& text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    std::string datePart;
    std::string timePart;
    splitAtFirst(text, " ", datePart, timePart);
    SimpleDate::parse(datePart);
    SimpleTime::parse(timePart.empty() ? std::string("00:00:00") : timePart);
}

std::string NuboDate::dateTimeText() const { return SimpleTime::toText() + " " + SimpleDate::toText(); }

std::string NuboDate::format(const std::string& pattern) const {
    // %c goes first, so its text also passes through the time replacements and then those of the
    // date.
    const std::string text = replaceAll(pattern, "%c", dateTimeText());
    return SimpleDate::format(SimpleTime::format(text));
}

__int128 NuboDate::instant() const {
    // The cast comes before the product, so that it is formed in 128 bits.
    return static_cast<__int128>(dayNumber()) * millisecondsPerDay + SimpleTime::toMilliseconds();
}

NuboDateDifference NuboDate::difference(const NuboDate& other) const {
    __int128 distance = instant() - other.instant();
    NuboDateDifference result;
    // The sign is kept here and the distance made non-negative before it is split; a rest of
    // 7384005 ms gives 2 hours, 3 minutes, 4 seconds and 5 milliseconds.
    result.positive = distance >= 0;
    if (distance < 0)
        distance = -distance;
    const __int128 wholeDays = distance / millisecondsPerDay;
    // Day numbers of 32-bit years stay far below the 64-bit range.
    result.days = boost::numeric_cast<int32_t>(static_cast<int64_t>(wholeDays));
    const int64_t rest = static_cast<int64_t>(distance % millisecondsPerDay);
    result.hours = static_cast<int32_t>(rest / 3600000);
    result.minutes = static_cast<int32_t>((rest % 3600000) / 60000);
    result.seconds = static_cast<int32_t>((rest % 60000) / 1000);
    result.milliseconds = static_cast<int32_t>(rest % 1000);
    return result;
}

NuboDate NuboDate::operator+(int days) const {
    NuboDate result(*this);
    result.addDays(days);
    return result;
}

NuboDate NuboDate::operator-(int days) const {
    NuboDate result(*this);
    result.subtractDays(days);
    return result;
}

void NuboDate::add(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds) {
    // The time must move first, because its return value goes into the day count.
    const int carried = SimpleTime::add(hours, minutes, seconds, milliseconds);
    addDate(years, months, static_cast<int>(static_cast<int64_t>(days) + carried));
}

void NuboDate::subtract(int years, int months, int days, int hours, int minutes, int seconds,
                        int milliseconds) {
    const int carried = SimpleTime::subtract(hours, minutes, seconds, milliseconds);
    // The returned value is taken off the days: a return of -1 with 2 days subtracts 3.
    subtractDate(years, months, static_cast<int>(static_cast<int64_t>(days) - carried));
}

bool parseNuboDate(const std::string& text, NuboDate& date) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Field widths are fixed, so "20240131" fills year, month and day and leaves the time at 0. A
    // text starting with a letter reads 0 fields, which is not EOF, so the date is still set.
    const int read =
        std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second);
    if (read == EOF)
        return false;
    date.setYear(year);
    date.setMonth(month);
    date.setDay(day);
    date.setHour(hour);
    date.setMinute(minute);
    date.setSecond(second);
    date.setMillisecond(0);
    return true;
}

}  // namespace nubo::util
