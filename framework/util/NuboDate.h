// A calendar date with a time of day in milliseconds.
#pragma once

#include <cstdint>
#include <string>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace nubo::util {

struct NuboDateDifference {
    bool positive = true;  // the first date is not earlier than the second
    int32_t days = 0;
    int32_t hours = 0;
    int32_t seconds = 0;
    int32_t minutes = 0;
    int32_t milliseconds = 0;
};

class NuboDate : public SimpleDate, public SimpleTime {
public:
    // The current local date and time of the computer.
    NuboDate();
    NuboDate(const NuboDate& other) = default;
    NuboDate& operator=(const NuboDate& other) = default;
    // A date text and, after the first blank, a time text; midnight without a time text. Throws
    // boost::bad_lexical_cast when a field is not a number.
    explicit NuboDate(const std::string& text);

    // Time text, one blank, date text.
    std::string dateTimeText() const;
    // Replaces %c by dateTimeText, then the placeholders of the time and of the date.
    std::string format(const std::string& pattern) const;

    bool operator==(const NuboDate& other) const { return instant() == other.instant(); }
    bool operator!=(const NuboDate& other) const { return instant() != other.instant(); }
    bool operator<(const NuboDate& other) const { return instant() < other.instant(); }
    bool operator<=(const NuboDate& other) const { return instant() <= other.instant(); }
    bool operator>(const NuboDate& other) const { return instant() > other.instant(); }
    bool operator>=(const NuboDate& other) const { return instant() >= other.instant(); }

    // Distance to the other date split into days and the rest of the day. Throws
    // boost::numeric::positive_overflow when the days do not fit in 32 bits.
    NuboDateDifference difference(const NuboDate& other) const;

    void addDays(int n) { SimpleDate::addDays(n); }
    void subtractDays(int n) { SimpleDate::subtractDays(n); }
    NuboDate operator+(int days) const;
    NuboDate operator-(int days) const;

    // Moves the time forward, then the date by the day number of (years, months, days plus the days
    // carried over midnight), as SimpleDate::addDate does.
    void add(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds);
    // Moves the time back, then the date by the day number of (years, months, days minus the days
    // returned by the time subtraction), as SimpleDate::subtractDate does.
    void subtract(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds);

    // Day number times milliseconds per day plus the milliseconds of the time of day.
    __int128 instant() const;
};

// Reads a stamp "yyyyMMddHHmmss"; fields the text does not reach become 0, the milliseconds 0.
// Returns false (date unchanged) only for a text that ends before the first field.
bool parseNuboDate(const std::string& text, NuboDate& date);

}  // namespace nubo::util
