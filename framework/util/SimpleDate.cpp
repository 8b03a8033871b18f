/*
 * Converts calendar dates to a running day number and back, and does date arithmetic on that
 * number. The add and subtract methods turn the stored year, month and day into a day number,
 * shift it and hand it to setFromDayNumber, which works out the three fields again; the operators
 * build on these methods. Constructor and parse store their values as given, so a day such as 32
 * January stays until the next shift turns it into 1 February.
 */
#include "util/SimpleDate.h"

#include <ctime>
#include <limits>

#include "util/Calendar.h"
#include "util/GermanNumberText.h"
#include "util/StringUtils.h"
#include "util/ValueConversion.h"

namespace nubo::util {

namespace {

// Day number of 1970-01-01 shifted to the 1 March of the year 0, the origin of the conversion below.
constexpr int64_t marchOriginOffset = 305;

std::string padded(int value, std::size_t width) { return zeroPaddedSignedText(toString(value), width); }

}  // namespace

int64_t dayNumber(int year, int month, int day) {
    const int64_t y = static_cast<int64_t>(year) - 1;
    // The full years before the given one count 365 days each plus their leap days. For 1 January
    // of the year 2, y is 1 and the sum is 365 + 0 - 0 + 0 + 0 + 1 = 366.
    return 365 * y + y / 4 - y / 100 + y / 400 + daysBeforeMonth(month, year) + day;
}

SimpleDate::SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}

SimpleDate::SimpleDate() : year_(0), month_(0), day_(0) {
    std::tm local{};
    currentLocalTime(local);
    year_ = local.tm_year + 1900;
    month_ = local.tm_mon + 1;
    day_ = local.tm_mday;
}

// The qualified name is needed because the member hides the free function of the same name.
int64_t SimpleDate::dayNumber() const { return nubo::util::dayNumber(year_, month_, day_); }

int SimpleDate::dayOfYear() const {
    return static_cast<int>(static_cast<int64_t>(daysBeforeMonth(month_, year_)) + day_);
}

int64_t SimpleDate::toMilliseconds() const {
    int64_t result = 0;
    if (__builtin_mul_overflow(dayNumber(), static_cast<int64_t>(millisecondsPerDay), &result)) {
        // The sign of the day number tells at which end of the range the product overflowed.
        return dayNumber() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return result;
}

void SimpleDate::setFromMilliseconds(int64_t milliseconds) {
    setFromDayNumber(millisecondsToDays(milliseconds));
}

void SimpleDate::setFromDayNumber(int64_t days) {
    // Proleptic Gregorian calendar counted in 400-year eras from 1 March of the year 0.
    const int64_t z = days + marchOriginOffset;
    // Subtracting 146096 first makes the division round down for negative z: -1 gives era -1,
    // which keeps dayOfEra within 0 to 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days so far, or the division would run a year ahead: day 1460, the 29
    // February that ends the first four years, gives 1459 / 365 = 3.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfMarchYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Counted from March, five months in a row have 153 days and the leap day comes last in the
    // year. Day 306 gives 1532 / 153 = 10, which is January.
    const int64_t marchMonth = (5 * dayOfMarchYear + 2) / 153;
    const int64_t day = dayOfMarchYear - (153 * marchMonth + 2) / 5 + 1;
    const int64_t month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
    // January and February belong to the March year that began in the previous calendar year.
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    year_ = static_cast<int32_t>(year);
    month_ = static_cast<int32_t>(month);
    day_ = static_cast<int32_t>(day);
}

void SimpleDate::addDays(int n) { setFromDayNumber(dayNumber() + n); }

void SimpleDate::subtractDays(int n) { setFromDayNumber(dayNumber() - n); }

void SimpleDate::addDate(int year, int month, int day) {
    // 1 January of the year 1 has day number 1, so adding it moves the date by one day, not by a
    // year and a month.
    setFromDayNumber(dayNumber() + nubo::util::dayNumber(year, month, day));
}

void SimpleDate::subtractDate(int year, int month, int day) {
    setFromDayNumber(dayNumber() - nubo::util::dayNumber(year, month, day));
}

SimpleDate& SimpleDate::operator+=(int days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other) {
    addDate(other.year_, other.month_, other.day_);
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
    subtractDate(other.year_, other.month_, other.day_);
    return *this;
}

SimpleDate SimpleDate::operator+(int days) const {
    SimpleDate result(*this);
    result += days;
    return result;
}

SimpleDate SimpleDate::operator-(int days) const {
    SimpleDate result(*this);
    result -= days;
    return result;
}

SimpleDate SimpleDate::operator+(const SimpleDate& other) const {
    SimpleDate result(*this);
    result += other;
    return result;
}

SimpleDate SimpleDate::operator-(const SimpleDate& other) const {
    SimpleDate result(*this);
    result -= other;
    return result;
}

void SimpleDate::parse(const std::string& text) {
    std::string rest = text;
    // The values go into locals first, because a throw halfway must not leave a mix of old and new
    // fields.
    const int day = fromString<int>(takeTokenBefore(rest, dateSeparator));
    const int month = fromString<int>(takeTokenBefore(rest, dateSeparator));
    const int year = fromString<int>(rest);
    year_ = year;
    month_ = month;
    day_ = day;
}

std::string SimpleDate::format(const std::string& pattern) const {
    const std::string day = padded(day_, 2);
    const std::string month = padded(month_, 2);
    const std::string shortYear = padded(year_ % 100, 2);
    const std::string year = padded(year_, 4);

    std::string text = replaceAll(pattern, "%C", padded(year_ / 100, 2));
    text = replaceAll(text, "%d", day);
    text = replaceAll(text, "%D", day + dateSeparator + month + dateSeparator + shortYear);
    text = replaceAll(text, "%e", toString(month_));
    text = replaceAll(text, "%F", day + dateSeparator + month + dateSeparator + year);
    text = replaceAll(text, "%m", month);
    text = replaceAll(text, "%y", shortYear);
    text = replaceAll(text, "%Y", year);
    return text;
}

std::string SimpleDate::toText() const { return format("%F"); }

}  // namespace nubo::util
