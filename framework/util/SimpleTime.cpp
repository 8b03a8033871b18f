/*
 * Turns a time of day into milliseconds since midnight and back, and does arithmetic on that
 * number. The methods add and subtract combine both times in 64 bits, split what remains within
 * one day into the fields and return the whole days. Constructor and parse do not check ranges;
 * the conversion does, and counts an hour, minute or second outside its range as 0. The comparison
 * operators rely on the same conversion through toMilliseconds.
 */
#include "util/SimpleTime.h"

#include <ctime>

#include "util/Calendar.h"
#include "util/GermanNumberText.h"
#include "util/StringUtils.h"
#include "util/Utf8Text.h"
#include "util/ValueConversion.h"

namespace nubo::util {

namespace {

int64_t timeToMilliseconds64(int hour, int minute, int second, int millisecond) {
    // The millisecond is not range-checked and may be any int, so the sum needs 64 bits.
    return static_cast<int64_t>(millisecond) +
           static_cast<int64_t>(timeToSeconds(hour, minute, second)) * 1000;
}

std::string padded(int value, std::size_t width) { return zeroPaddedSignedText(toString(value), width); }

}  // namespace

int timeToSeconds(int hour, int minute, int second) {
    int total = 0;
    // Each component is tested on its own: 25:30:10 still gives 30 * 60 + 10 = 1810 seconds, and
    // 24:00:00 gives 0.
    if (second >= 0 && second <= 59)
        total += second;
    if (minute >= 0 && minute <= 59)
        total += minute * 60;
    if (hour >= 0 && hour <= 23)
        total += hour * 3600;
    return total;
}

int timeToMilliseconds(int hour, int minute, int second, int millisecond) {
    return static_cast<int>(timeToMilliseconds64(hour, minute, second, millisecond));
}

void splitMilliseconds(int milliseconds, int& hour, int& minute, int& second, int& millisecond) {
    if (milliseconds < 0 || milliseconds >= millisecondsPerDay) {
        hour = minute = second = millisecond = 0;
        return;
    }
    // Each unit is cut from the original value. For 45296789 the hour is 12, the remainder 2096789
    // gives minute 34, the remainder 56789 gives second 56, and 789 milliseconds are left.
    hour = milliseconds / 3600000;
    minute = (milliseconds % 3600000) / 60000;
    second = (milliseconds % 60000) / 1000;
    millisecond = milliseconds % 1000;
}

void splitSeconds(int seconds, int& hour, int& minute, int& second) {
    int millisecond = 0;
    // This check must come before the multiplication by 1000, which could otherwise overflow an
    // int.
    if (seconds < 0 || seconds >= millisecondsPerDay / 1000) {
        hour = minute = second = 0;
        return;
    }
    splitMilliseconds(seconds * 1000, hour, minute, second, millisecond);
}

// The cast comes before the multiplication, since 25 days already exceed the range of a 32-bit
// int.
int64_t daysToMilliseconds(int days) { return static_cast<int64_t>(days) * millisecondsPerDay; }

// The division rounds toward zero, so less than a full day gives 0 on either side of zero.
int64_t millisecondsToDays(int64_t milliseconds) { return milliseconds / millisecondsPerDay; }

SimpleTime::SimpleTime(int hour, int minute, int second, int millisecond)
    : millisecond_(millisecond), second_(second), minute_(minute), hour_(hour) {}

SimpleTime::SimpleTime() : millisecond_(currentMilliseconds()), second_(0), minute_(0), hour_(0) {
    std::tm local{};
    currentLocalTime(local);
    second_ = local.tm_sec;
    minute_ = local.tm_min;
    hour_ = local.tm_hour;
}

int SimpleTime::toMilliseconds() const { return timeToMilliseconds(hour_, minute_, second_, millisecond_); }

int SimpleTime::secondsOfDay() const { return timeToSeconds(hour_, minute_, second_); }

void SimpleTime::setFromMilliseconds(int milliseconds) {
    splitMilliseconds(milliseconds, hour_, minute_, second_, millisecond_);
}

void SimpleTime::setFromSeconds(int seconds) {
    splitSeconds(seconds, hour_, minute_, second_);
    millisecond_ = 0;
}

int SimpleTime::add(int hour, int minute, int second, int millisecond) {
    const int64_t e = timeToMilliseconds64(hour, minute, second, millisecond) +
                      timeToMilliseconds64(hour_, minute_, second_, millisecond_);
    // The remainder becomes the new time and the quotient the carry: 23:00 plus 02:00 is 90000000,
    // which stores 01:00 and returns 1.
    setFromMilliseconds(static_cast<int>(e % millisecondsPerDay));
    return static_cast<int>(e / millisecondsPerDay);
}

int SimpleTime::subtract(int hour, int minute, int second, int millisecond) {
    const int64_t e = timeToMilliseconds64(hour_, minute_, second_, millisecond_) -
                      timeToMilliseconds64(hour, minute, second, millisecond);
    // The distance is stored without wrapping at midnight: 01:00 minus 03:00 leaves 02:00 in the
    // fields.
    const int64_t distance = e < 0 ? -e : e;
    setFromMilliseconds(static_cast<int>(distance % millisecondsPerDay));
    const int days = static_cast<int>(distance / millisecondsPerDay);
    return e < 0 ? -days : days;
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    // The day carry that add returns is dropped, so the operators stay within one day.
    add(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtract(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const {
    SimpleTime result(*this);
    result += other;
    return result;
}

SimpleTime SimpleTime::operator-(const SimpleTime& other) const {
    SimpleTime result(*this);
    result -= other;
    return result;
}

void SimpleTime::parse(const std::string& text) {
    std::string rest = text;
    // The text is taken apart from its end, so second, minute and hour must be read in this order.
    // The hour uses just the last two characters of the rest, which lets other text, such as a
    // date, stand before the time.
    const int second = fromString<int>(takeTailAfterLastOf(rest, timeSeparator));
    const int minute = fromString<int>(takeTailAfterLastOf(rest, timeSeparator));
    const int hour = fromString<int>(takeRight(rest, 2));
    hour_ = hour;
    minute_ = minute;
    second_ = second;
    millisecond_ = 0;
}

std::string SimpleTime::format(const std::string& pattern) const {
    const std::string hour = padded(hour_, 2);
    // Hour 0 is shown as 12, and hours from 13 on lose 12, so 15 becomes 03.
    const std::string hour12 = padded(hour_ == 0 ? 12 : (hour_ > 12 ? hour_ - 12 : hour_), 2);
    const std::string minute = padded(minute_, 2);
    const std::string amPm = (hour_ >= 1 && hour_ <= 12) ? "am" : "pm";
    const std::string second = padded(second_, 2);
    const std::string hourMinute = hour + timeSeparator + minute;

    std::string text = replaceAll(pattern, "%H", hour);
    text = replaceAll(text, "%I", hour12);
    text = replaceAll(text, "%M", minute);
    text = replaceAll(text, "%p", amPm);
    text = replaceAll(text, "%r", hour12 + timeSeparator + minute + timeSeparator + second + " " + amPm);
    text = replaceAll(text, "%R", hourMinute);
    text = replaceAll(text, "%S", second);
    text = replaceAll(text, "%T", hourMinute + timeSeparator + second);
    text = replaceAll(text, "%X", padded(millisecond_, 3));
    return text;
}

std::string SimpleTime::toText() const { return format("%T"); }

}  // namespace nubo::util
