/*
 * Covers NuboDate, a date and time made of seven separate fields: reading it from two text forms,
 * formatting, comparing, differences and moves by days. Most tests build their dates with makeDate
 * and check them with expectStamp, field by field, so they don't depend on the comparison
 * operators under test. Several cases use fields outside the calendar, because the setters and the
 * compact parser store such values unchecked. The last test fixes zone and clock to check the
 * default constructor.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>
#include <string>
#include <vector>

#include "ScopedTzEnv.h"
#include "util/Calendar.h"
#include "util/NuboDate.h"

namespace nubo::util {
namespace NUBO_TU {
namespace {

// Fields in the order of the initializer lists used throughout. Values aren't checked, so a Stamp
// can also hold month 13 or hour 25.
struct Stamp {
    int year, month, day, hour, minute, second, millisecond;
};

NuboDate makeDate(const Stamp& s) {
    // The start text only avoids reading the clock; all seven fields are overwritten below.
    NuboDate d("01.01.2000");
    d.setYear(s.year);
    d.setMonth(s.month);
    d.setDay(s.day);
    d.setHour(s.hour);
    d.setMinute(s.minute);
    d.setSecond(s.second);
    d.setMillisecond(s.millisecond);
    return d;
}

void expectStamp(const NuboDate& d, const Stamp& e, const std::string& context) {
    EXPECT_EQ(d.getYear(), e.year) << context;
    EXPECT_EQ(d.getMonth(), e.month) << context;
    EXPECT_EQ(d.getDay(), e.day) << context;
    EXPECT_EQ(d.getHour(), e.hour) << context;
    EXPECT_EQ(d.getMinute(), e.minute) << context;
    EXPECT_EQ(d.getSecond(), e.second) << context;
    EXPECT_EQ(d.getMillisecond(), e.millisecond) << context;
}

TEST(NuboDate, ParseStamp) {
    struct Case {
        const char* text;
        bool ok;
        Stamp expected;
    };
    // Nines in every field show what the parser leaves alone. On a blank text it returns false and
    // the date keeps them; otherwise all seven fields are replaced, even for "abc", which gives
    // zeros and still true.
    const Stamp before{1999, 9, 9, 9, 9, 9, 9};
    // Expects YYYYMMDDhhmmss. Missing parts become 0 and digits after the fourteenth are ignored.
    // Month 13 or day 99 is stored as read. The first character that isn't a digit ends the
    // reading: in "2024x315" the final 15 doesn't become the day.
    const std::vector<Case> cases = {
        {"20240315143005", true, {2024, 3, 15, 14, 30, 5, 0}},
        {"2024", true, {2024, 0, 0, 0, 0, 0, 0}},
        {"", false, before},
        {"   ", false, before},
        {"202403", true, {2024, 3, 0, 0, 0, 0, 0}},
        {"2024031514300599", true, {2024, 3, 15, 14, 30, 5, 0}},
        {"20241399256199", true, {2024, 13, 99, 25, 61, 99, 0}},
        {"2024x315", true, {2024, 0, 0, 0, 0, 0, 0}},
        {"abc", true, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        NuboDate d = makeDate(before);
        EXPECT_EQ(parseNuboDate(c.text, d), c.ok) << c.text;
        expectStamp(d, c.expected, c.text);
    }
}

TEST(NuboDate, TextConstructor) {
    struct Case {
        const char* text;
        Stamp expected;
    };
    // The time is optional, but if present it needs hours, minutes and seconds. Years are taken
    // literally, so "1.2.3" is the year 3, and a word between date and time is skipped.
    const std::vector<Case> cases = {
        {"15.03.2024 14:30:05", {2024, 3, 15, 14, 30, 5, 0}},
        {"15.03.2024", {2024, 3, 15, 0, 0, 0, 0}},
        {"15.03.2024 ", {2024, 3, 15, 0, 0, 0, 0}},
        {"1.2.3 4:5:6", {3, 2, 1, 4, 5, 6, 0}},
        {"15.03.2024 x 14:30:05", {2024, 3, 15, 14, 30, 5, 0}},
    };
    for (const Case& c : cases)
        expectStamp(NuboDate(c.text), c.expected, c.text);
    // Incomplete or badly spaced texts let the exception of lexical_cast through to the caller; no
    // default date is put in their place.
    for (const char* bad : {"", "15.03.2024 14:30", "14:30:05", "15.03.2024  14:30:05 "}) {
        EXPECT_THROW(NuboDate{bad}, boost::bad_lexical_cast) << bad;
    }
}

TEST(NuboDate, Format) {
    const NuboDate d = makeDate({2024, 3, 15, 14, 30, 5, 7});
    struct Case {
        const char* pattern;
        const char* text;
    };
    // Some letters differ from strftime: %D gives day, month and short year with points, %c puts
    // the time before the date, and %X is the milliseconds with three digits, so 7 becomes "007".
    // Text without a percent sign is copied.
    const std::vector<Case> cases = {
        {"%d.%m.%Y", "15.03.2024"},        {"%H:%M:%S", "14:30:05"},
        {"%c", "14:30:05 15.03.2024"},     {"%Y-%m-%dT%T.%X", "2024-03-15T14:30:05.007"},
        {"%r %D", "02:30:05 pm 15.03.24"}, {"ohne", "ohne"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.format(c.pattern), c.text) << c.pattern;
    EXPECT_EQ(d.dateTimeText(), "14:30:05 15.03.2024");
}

TEST(NuboDate, Difference) {
    struct Case {
        Stamp a, b;
        NuboDateDifference expected;
    };
    // The parts are a magnitude and the sign is kept apart in positive, which is also true for
    // equal dates. In the first two rows the dates differ by one day but the instants by 1 ms, so
    // days must be 0. From 28 February to 1 March 2024 it is two days because of the leap day.
    const std::vector<Case> cases = {
        {{2024, 1, 2, 0, 0, 0, 0}, {2024, 1, 1, 23, 59, 59, 999}, {true, 0, 0, 0, 0, 1}},
        {{2024, 1, 1, 23, 59, 59, 999}, {2024, 1, 2, 0, 0, 0, 0}, {false, 0, 0, 0, 0, 1}},
        {{2024, 3, 1, 12, 0, 0, 0}, {2024, 2, 28, 10, 30, 15, 250}, {true, 2, 1, 44, 29, 750}},
        {{2024, 3, 1, 12, 0, 0, 0}, {2024, 3, 1, 12, 0, 0, 0}, {true, 0, 0, 0, 0, 0}},
        {{9999, 12, 31, 23, 59, 59, 999}, {1, 1, 1, 0, 0, 0, 0}, {true, 3652058, 23, 59, 59, 999}},
    };
    for (const Case& c : cases) {
        const NuboDateDifference r = makeDate(c.a).difference(makeDate(c.b));
        const std::string context = makeDate(c.a).format("%c.%X") + " - " + makeDate(c.b).format("%c.%X");
        EXPECT_EQ(r.positive, c.expected.positive) << context;
        EXPECT_EQ(r.days, c.expected.days) << context;
        EXPECT_EQ(r.hours, c.expected.hours) << context;
        EXPECT_EQ(r.minutes, c.expected.minutes) << context;
        EXPECT_EQ(r.seconds, c.expected.seconds) << context;
        EXPECT_EQ(r.milliseconds, c.expected.milliseconds) << context;
    }
}

TEST(NuboDate, DifferenceBeyondThirtyTwoBitsOfDays) {
    // A year of 2147483647 lies about 784 billion days from year 1, far beyond 32 bits. The
    // magnitude is what overflows, so both directions throw the positive overflow.
    const NuboDate far = makeDate({2147483647, 1, 1, 0, 0, 0, 0});
    const NuboDate near = makeDate({1, 1, 1, 0, 0, 0, 0});
    EXPECT_THROW(far.difference(near), boost::numeric::positive_overflow);
    EXPECT_THROW(near.difference(far), boost::numeric::positive_overflow);
    // With year, month and day at the lowest int the span is larger still, and it must end in the
    // same exception and not in a wrapped number.
    const NuboDate lowest = makeDate({-2147483647 - 1, -2147483647 - 1, -2147483647 - 1, 0, 0, 0, 0});
    EXPECT_THROW(far.difference(lowest), boost::numeric::positive_overflow);
}

TEST(NuboDate, Comparisons) {
    // The two dates are 1 ms apart across midnight, so the order has to be decided by the day
    // before the time is looked at.
    const NuboDate a = makeDate({2024, 1, 1, 23, 59, 59, 999});
    const NuboDate b = makeDate({2024, 1, 2, 0, 0, 0, 0});
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(b >= a);
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == NuboDate(a));
    // Out-of-range time fields count 0, so 25:00 is midnight.
    EXPECT_TRUE(makeDate({2024, 1, 2, 25, 0, 0, 0}) == b);
}

TEST(NuboDate, DayMoves) {
    NuboDate d = makeDate({2024, 2, 28, 10, 0, 0, 5});
    d.addDays(2);
    expectStamp(d, {2024, 3, 1, 10, 0, 0, 5}, "addDays");
    // From 1 March 2023 to 1 March 2024 it is 366 days, since 29 February 2024 lies between; one
    // more day back gives 28 February 2023.
    d.subtractDays(367);
    expectStamp(d, {2023, 2, 28, 10, 0, 0, 5}, "subtractDays");
    // The operators return a new date and leave d as it is, so both lines start from 28 February
    // 2023. That is day 59 of its year, hence minus 59 gives 31 December 2022.
    expectStamp(d + 1, {2023, 3, 1, 10, 0, 0, 5}, "+");
    expectStamp(d - 59, {2022, 12, 31, 10, 0, 0, 5}, "-");
}

TEST(NuboDate, AddAndSubtractComponents) {
    // Year, month and day of the argument are read as a date whose day number is added, not as a
    // span: 1, 1 and 1 together mean one day. Here 23:30 plus one hour passes midnight, which
    // supplies that day and leaves 00:30.
    NuboDate d = makeDate({2023, 12, 31, 23, 30, 0, 0});
    // The date moves by the day number of (1, 1, 0 + 1 carried day): one day.
    d.add(1, 1, 0, 1, 0, 0, 0);
    expectStamp(d, {2024, 1, 1, 0, 30, 0, 0}, "add");
    // 00:30 minus 01:00 stores 00:30 and returns 0: the date moves back by the day number of (1, 1, 1).
    d.subtract(1, 1, 1, 1, 0, 0, 0);
    expectStamp(d, {2023, 12, 31, 0, 30, 0, 0}, "subtract");
    NuboDate e = makeDate({2024, 1, 10, 1, 0, 0, 0});
    // 01:00 minus 26 hours: 25 hours apart, r = -1, so the date moves back by the day number of (1, 1, 2).
    e.subtract(1, 1, 1, 0, 0, 0, 26 * 3600000);
    expectStamp(e, {2024, 1, 8, 1, 0, 0, 0}, "subtract with days");
}

TEST(NuboDate, CurrentLocalDateAndTime) {
    const test_support::ScopedTzEnv berlin("Europe/Berlin");
    const ScopedClockOverride fixed(boost::posix_time::time_from_string("2024-03-31 00:59:59.125"));
    expectStamp(NuboDate(), {2024, 3, 31, 1, 59, 59, 125}, "before switch");
    // Set while the first override is still alive; the newer one counts. The instants are 1.375 s
    // apart, but the local hour goes from 1 to 3. Fractions are kept as milliseconds, .5 as 500.
    const ScopedClockOverride later(boost::posix_time::time_from_string("2024-03-31 01:00:00.5"));
    expectStamp(NuboDate(), {2024, 3, 31, 3, 0, 0, 500}, "after switch");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::util
