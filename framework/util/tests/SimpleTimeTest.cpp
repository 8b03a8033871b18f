/*
 * Checks the time-of-day class and the free conversion functions beside it. Two different rules
 * apply to values out of range: converting fields or totals drops what does not fit, while add and
 * subtract divide by the day length and return the whole days. Subtraction yields the size of the
 * difference instead of wrapping backwards over midnight. Parsing and formatting work on the
 * stored fields, which may hold values that no clock shows.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/lexical_cast.hpp>
#include <string>
#include <vector>

#include "ScopedTzEnv.h"
#include "util/Calendar.h"
#include "util/SimpleTime.h"

namespace nubo::util {
namespace NUBO_TU {
namespace {

struct Hms {
    int hour, minute, second, millisecond;
};

// Compares stored fields, not milliseconds of the day, because different fields can have the same
// total.
void expectTime(const SimpleTime& t, const Hms& e, const std::string& context) {
    EXPECT_EQ(t.getHour(), e.hour) << context;
    EXPECT_EQ(t.getMinute(), e.minute) << context;
    EXPECT_EQ(t.getSecond(), e.second) << context;
    EXPECT_EQ(t.getMillisecond(), e.millisecond) << context;
}

TEST(SimpleTime, MillisecondsOfDay) {
    struct Case {
        Hms time;
        int milliseconds;
        int seconds;
    };
    // An hour, minute or second out of range counts as zero by itself, without carrying: 12:60:30
    // is 43200 + 30 = 43230 seconds. Milliseconds have no such limit: 10:30 plus 1500 is 37800000
    // + 1500 = 37801500, and -7 stays -7. The seconds total ignores them.
    const std::vector<Case> cases = {
        {{25, 61, 70, 5}, 5, 0},
        {{23, 59, 59, 999}, 86399999, 86399},
        {{0, 0, 0, 0}, 0, 0},
        {{-1, -1, -1, -7}, -7, 0},
        {{10, 30, 0, 1500}, 37801500, 37800},
        {{24, 0, 60, 0}, 0, 0},
        {{12, 60, 30, 0}, 43230000, 43230},
    };
    for (const Case& c : cases) {
        const SimpleTime t(c.time.hour, c.time.minute, c.time.second, c.time.millisecond);
        EXPECT_EQ(t.toMilliseconds(), c.milliseconds) << c.milliseconds;
        EXPECT_EQ(t.secondsOfDay(), c.seconds) << c.milliseconds;
        EXPECT_EQ(timeToMilliseconds(c.time.hour, c.time.minute, c.time.second, c.time.millisecond),
                  c.milliseconds);
        EXPECT_EQ(timeToSeconds(c.time.hour, c.time.minute, c.time.second), c.seconds);
    }
}

TEST(SimpleTime, SetFromMilliseconds) {
    struct Case {
        int milliseconds;
        Hms expected;
    };
    // Only 0 to 86399999 is split into fields, as in 3723004 = 3600000 + 120000 + 3000 + 4. A
    // total outside that range gives midnight; it is not wrapped into the day.
    const std::vector<Case> cases = {
        {86400000, {0, 0, 0, 0}},        {-1, {0, 0, 0, 0}},
        {86399999, {23, 59, 59, 999}},   {0, {0, 0, 0, 0}},
        {3723004, {1, 2, 3, 4}},         {2147483647, {0, 0, 0, 0}},
        {-2147483647 - 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starting from nines shows that the zeros in the table are really written.
        SimpleTime t(9, 9, 9, 9);
        t.setFromMilliseconds(c.milliseconds);
        expectTime(t, c.expected, std::to_string(c.milliseconds));
    }
}

TEST(SimpleTime, SetFromSeconds) {
    struct Case {
        int seconds;
        Hms expected;
    };
    // Same range rule in seconds, from 0 to 86399. The milliseconds are reset too, although the
    // argument does not contain them.
    const std::vector<Case> cases = {
        {3723, {1, 2, 3, 0}}, {86399, {23, 59, 59, 0}},   {86400, {0, 0, 0, 0}},
        {-1, {0, 0, 0, 0}},   {2147483647, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SimpleTime t(9, 9, 9, 9);
        t.setFromSeconds(c.seconds);
        expectTime(t, c.expected, std::to_string(c.seconds));
    }
}

TEST(SimpleTime, AddAndSubtract) {
    struct Case {
        Hms start;
        bool add;
        Hms operand;
        Hms expected;
        int days;
    };
    // The largest operand gives 86399999 + 2147483647 = 2233883646, which is more than an int
    // holds; it splits into 25 days and 73883646 ms, or 20:31:23.646. When subtracting, 3600000 -
    // 90000001 = -86400001 gives -1 day, and the rest of -1 ms is stored as 1. 10:00 minus 12:30
    // is therefore 2:30 with no day carried.
    const std::vector<Case> cases = {
        {{23, 30, 0, 0}, true, {1, 0, 0, 0}, {0, 30, 0, 0}, 1},
        {{10, 0, 0, 0}, true, {2, 30, 0, 0}, {12, 30, 0, 0}, 0},
        {{0, 0, 0, 0}, true, {0, 0, 0, 2 * 86400000 + 5}, {0, 0, 0, 5}, 2},
        {{23, 59, 59, 999}, true, {0, 0, 0, 2147483647}, {20, 31, 23, 646}, 25},
        {{10, 0, 0, 0}, false, {12, 30, 0, 0}, {2, 30, 0, 0}, 0},
        {{12, 30, 0, 0}, false, {10, 0, 0, 0}, {2, 30, 0, 0}, 0},
        {{1, 0, 0, 0}, false, {0, 0, 0, 86400000 + 3600000 + 1}, {0, 0, 0, 1}, -1},
        {{1, 0, 0, 0}, false, {0, 0, 0, -86400000}, {1, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SimpleTime t(c.start.hour, c.start.minute, c.start.second, c.start.millisecond);
        const int days =
            c.add ? t.add(c.operand.hour, c.operand.minute, c.operand.second, c.operand.millisecond)
                  : t.subtract(c.operand.hour, c.operand.minute, c.operand.second, c.operand.millisecond);
        // Built after the operation, so a failure message shows the resulting time, not the
        // starting one.
        const std::string context = t.format("%T.%X");
        EXPECT_EQ(days, c.days) << context;
        expectTime(t, c.expected, context);
    }
}

TEST(SimpleTime, Operators) {
    const SimpleTime a(23, 30, 0, 0);
    const SimpleTime b(1, 0, 0, 0);
    // The operators have no way to report the day carry, so it is lost here.
    EXPECT_EQ((a + b).toText(), "00:30:00");
    EXPECT_EQ((b - a).toText(), "22:30:00");
    SimpleTime c = a;
    c += b;
    EXPECT_EQ(c, SimpleTime(0, 30, 0, 0));
    // Subtraction does not undo the addition: 00:30 minus 01:00 is a difference of 30 minutes, not
    // 23:30.
    c -= b;
    EXPECT_EQ(c.toText(), "00:30:00");
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(b <= a);
    EXPECT_TRUE(a > b);
    EXPECT_TRUE(a >= b);
    EXPECT_TRUE(a != b);
    // Comparison uses the milliseconds of the day, where hour 25 counts as zero.
    EXPECT_TRUE(SimpleTime(25, 0, 0, 0) == SimpleTime(0, 0, 0, 0));
    EXPECT_FALSE(SimpleTime(25, 0, 0, 0) < SimpleTime(0, 0, 0, 0));
}

TEST(SimpleTime, Format) {
    struct Case {
        Hms time;
        const char* pattern;
        const char* text;
    };
    // Widths are minimums: 123 minutes-or-seconds style values are printed in full, and a minus
    // sign comes on top of the two digits. Codes may repeat, and an unknown code or a double
    // percent sign is copied unchanged.
    const std::vector<Case> cases = {
        {{9, 5, 7, 42}, "%H:%M:%S.%X", "09:05:07.042"},
        {{0, 0, 0, 0}, "%I %p", "12 pm"},
        {{11, 0, 0, 0}, "%I %p", "11 am"},
        {{12, 0, 0, 0}, "%I %p", "12 am"},
        {{13, 0, 0, 0}, "%I %p", "01 pm"},
        {{13, 4, 5, 0}, "%r", "01:04:05 pm"},
        {{13, 4, 5, 0}, "%R", "13:04"},
        {{13, 4, 5, 0}, "%T", "13:04:05"},
        {{13, 4, 5, 0}, "[%H%H] %x %%", "[1313] %x %%"},
        {{-5, 7, 123, 5}, "%H:%M:%S:%X", "-05:07:123:005"},
        {{8, 0, 0, 0}, "", ""},
    };
    for (const Case& c : cases) {
        const SimpleTime t(c.time.hour, c.time.minute, c.time.second, c.time.millisecond);
        EXPECT_EQ(t.format(c.pattern), c.text) << c.pattern;
    }
    EXPECT_EQ(SimpleTime(9, 5, 7, 42).toText(), "09:05:07");
}

TEST(SimpleTime, Parse) {
    struct Case {
        const char* text;
        Hms expected;
    };
    // Only the last two characters before the first colon form the hour. That skips a leading
    // date, and it also turns 123 into 23. The numbers are not checked against the clock, so
    // 99:99:99 is stored, and the milliseconds become 0.
    const std::vector<Case> cases = {
        {"10:30:00", {10, 30, 0, 0}}, {"2023-07-05 10:30:00", {10, 30, 0, 0}},
        {"5:7:9", {5, 7, 9, 0}},      {"99:99:99", {99, 99, 99, 0}},
        {"123:04:05", {23, 4, 5, 0}}, {"00:00:00", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SimpleTime t(1, 2, 3, 4);
        t.parse(c.text);
        expectTime(t, c.expected, c.text);
    }
}

TEST(SimpleTime, ParseFailureKeepsTheFields) {
    // Two colons are required, and each part must be a number to its last character, so even a
    // trailing blank fails.
    for (const char* text : {"", "1030", "10:30", "10:30:", "a:30:00", "10:30:0x", "10:30:00 "}) {
        SimpleTime t(1, 2, 3, 4);
        EXPECT_THROW(t.parse(text), boost::bad_lexical_cast) << text;
        expectTime(t, {1, 2, 3, 4}, text);
    }
}

TEST(SimpleTime, SplitAndDayConversions) {
    int h = 9, m = 9, s = 9, ms = 9;
    // 45296789 is 12 * 3600000 + 34 * 60000 + 56 * 1000 + 789.
    splitMilliseconds(45296789, h, m, s, ms);
    EXPECT_EQ(h, 12);
    EXPECT_EQ(m, 34);
    EXPECT_EQ(s, 56);
    EXPECT_EQ(ms, 789);
    splitSeconds(45296, h, m, s);
    EXPECT_EQ(h, 12);
    EXPECT_EQ(m, 34);
    EXPECT_EQ(s, 56);
    // The product far exceeds 32 bits, so the day count must be widened before it is multiplied.
    EXPECT_EQ(daysToMilliseconds(2147483647), 2147483647LL * 86400000);
    EXPECT_EQ(daysToMilliseconds(-1), -86400000);
    EXPECT_EQ(millisecondsToDays(86399999), 0);
    EXPECT_EQ(millisecondsToDays(86400000LL * 730120), 730120);
    // Division truncates towards zero, so a negative span shorter than a day is 0 days, not -1.
    EXPECT_EQ(millisecondsToDays(-86399999), 0);
}

TEST(SimpleTime, CurrentLocalTime) {
    const test_support::ScopedTzEnv berlin("Europe/Berlin");
    // Berlin is two hours ahead of UTC in July, so 22:30 becomes 00:30 of the next day; the
    // fraction of the second has to survive the conversion.
    const ScopedClockOverride fixed(boost::posix_time::time_from_string("2024-07-15 22:30:15.250"));
    expectTime(SimpleTime(), {0, 30, 15, 250}, "now");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::util
