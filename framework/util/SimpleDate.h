// A calendar date of year, month and day, without time zone and without range checks.
#pragma once

#include <cstdint>
#include <string>

#include "util/SimpleTime.h"

namespace nubo::util {

inline constexpr const char* dateSeparator = ".";

// Days since the start of the proleptic Gregorian calendar: 1 January of the year 1 is day 1.
int64_t dayNumber(int year, int month, int day);

class SimpleDate {
public:
    SimpleDate(int year, int month, int day);
    // The current local date of the computer.
    SimpleDate();
    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;
    virtual ~SimpleDate() = default;

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    void setYear(int year) { year_ = year; }
    void setMonth(int month) { month_ = month; }
    void setDay(int day) { day_ = day; }

    int64_t dayNumber() const;
    int dayOfYear() const;

    // Day number times milliseconds per day (saturated at the 64-bit range).
    int64_t toMilliseconds() const;
    // Stores the date whose day number is milliseconds / milliseconds per day.
    void setFromMilliseconds(int64_t milliseconds);

    void addDays(int n);
    void subtractDays(int n);
    // Move by the day number of the given date: (1, 1, n) moves by n days.
    void addDate(int year, int month, int day);
    void subtractDate(int year, int month, int day);

    bool operator==(const SimpleDate& other) const { return dayNumber() == other.dayNumber(); }
    bool operator!=(const SimpleDate& other) const { return dayNumber() != other.dayNumber(); }
    bool operator<(const SimpleDate& other) const { return dayNumber() < other.dayNumber(); }
    bool operator<=(const SimpleDate& other) const { return dayNumber() <= other.dayNumber(); }
    bool operator>(const SimpleDate& other) const { return dayNumber() > other.dayNumber(); }
    bool operator>=(const SimpleDate& other) const { return dayNumber() >= other.dayNumber(); }
    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);
    SimpleDate operator+(int days) const;
    SimpleDate operator-(int days) const;
    SimpleDate operator+(const SimpleDate& other) const;
    SimpleDate operator-(const SimpleDate& other) const;

    // Reads day, month and year separated by dots. Throws boost::bad_lexical_cast (fields
    // unchanged) when a field is not a number.
    void parse(const std::string& text);
    // Replaces %C, %d, %D, %e, %F, %m, %y and %Y in the pattern.
    std::string format(const std::string& pattern) const;
    // dd.MM.yyyy.
    std::string toText() const;

protected:
    void setFromDayNumber(int64_t days);

private:
    int32_t year_;
    int32_t month_;
    int32_t day_;
};

}  // namespace nubo::util
