// A time of day with milliseconds, without time zone and without range checks.
#pragma once

#include <cstdint>
#include <string>

namespace nubo::util {

inline constexpr int32_t millisecondsPerDay = 86400000;
inline constexpr const char* timeSeparator = ":";

// Seconds since midnight; a component outside its range (hour 0-23, minute and second 0-59) counts 0.
int timeToSeconds(int hour, int minute, int second);
// timeToSeconds * 1000 plus the milliseconds as they are.
int timeToMilliseconds(int hour, int minute, int second, int millisecond);
// Splits milliseconds since midnight; all results 0 outside 0 to 86399999.
void splitMilliseconds(int milliseconds, int& hour, int& minute, int& second, int& millisecond);
void splitSeconds(int seconds, int& hour, int& minute, int& second);
int64_t daysToMilliseconds(int days);
int64_t millisecondsToDays(int64_t milliseconds);

class SimpleTime {
public:
    SimpleTime(int hour, int minute, int second, int millisecond);
    // The current local time of the computer.
    SimpleTime();
    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;
    virtual ~SimpleTime() = default;

    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }
    int getMillisecond() const { return millisecond_; }
    void setHour(int hour) { hour_ = hour; }
    void setMinute(int minute) { minute_ = minute; }
    void setSecond(int second) { second_ = second; }
    void setMillisecond(int millisecond) { millisecond_ = millisecond; }

    int toMilliseconds() const;
    int secondsOfDay() const;
    void setFromMilliseconds(int milliseconds);
    // Sets hour, minute and second; the millisecond becomes 0.
    void setFromSeconds(int seconds);

    // Moves the time forward and returns the whole days carried over midnight.
    int add(int hour, int minute, int second, int millisecond);
    // Stores the absolute difference to the given time of day and returns its whole days, negative
    // when the given time was the later one.
    int subtract(int hour, int minute, int second, int millisecond);

    bool operator==(const SimpleTime& other) const { return toMilliseconds() == other.toMilliseconds(); }
    bool operator!=(const SimpleTime& other) const { return toMilliseconds() != other.toMilliseconds(); }
    bool operator<(const SimpleTime& other) const { return toMilliseconds() < other.toMilliseconds(); }
    bool operator<=(const SimpleTime& other) const { return toMilliseconds() <= other.toMilliseconds(); }
    bool operator>(const SimpleTime& other) const { return toMilliseconds() > other.toMilliseconds(); }
    bool operator>=(const SimpleTime& other) const { return toMilliseconds() >= other.toMilliseconds(); }
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);
    SimpleTime operator+(const SimpleTime& other) const;
    SimpleTime operator-(const SimpleTime& other) const;

    // Reads hours, minutes and seconds separated by colons at the end of the text; the millisecond
    // becomes 0. Throws boost::bad_lexical_cast (fields unchanged) when a field is not a number.
    void parse(const std::string& text);
    // Replaces %H, %I, %M, %p, %r, %R, %S, %T and %X in the pattern.
    std::string format(const std::string& pattern) const;
    // HH:MM:SS.
    std::string toText() const;

private:
    int32_t millisecond_;
    int32_t second_;
    int32_t minute_;
    int32_t hour_;
};

}  // namespace nubo::util
