/*
 * Checks the date class with tables of fixed dates, a day-by-day comparison with Boost, and round
 * trips for the early years that Boost cannot represent. The common measure is the day number,
 * where 1 January of year 1 is day 1; milliseconds are that number times 86400000, and arithmetic
 * and comparison are expected to agree with it. Fields stay as given until arithmetic rewrites
 * them, so 31 February survives parsing, while adding zero days to 30 February moves it into
 * March. Table rows mostly go through expectDate, whose context text tells which row failed.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/lexical_cast.hpp>
#include <string>
#include <vector>

#include "ScopedTzEnv.h"
#include "util/Calendar.h"
#include "util/SimpleDate.h"

namespace nubo::util {
namespace NUBO_TU {
namespace {

struct Ymd {
    int year, month, day;
};

// EXPECT instead of ASSERT, so one wrong field does not hide the other two.
void expectDate(const SimpleDate& d, const Ymd& e, const std::string& context) {
    EXPECT_EQ(d.getYear(), e.year) << context;
    EXPECT_EQ(d.getMonth(), e.month) << context;
    EXPECT_EQ(d.getDay(), e.day) << context;
}

TEST(SimpleDate, DayNumbers) {
    struct Case {
        Ymd date;
        int64_t number;
    };
    // Counting starts at 1, not 0. Year 4 is the first leap year, so its last day is 3 * 365 + 366
    // = 1461.
    const std::vector<Case> cases = {
        {{1, 1, 1}, 1},      {{2000, 1, 1}, 730120}, {{1970, 1, 1}, 719163},  {{1, 12, 31}, 365},
        {{4, 12, 31}, 1461}, {{2024, 3, 1}, 738946}, {{2024, 2, 28}, 738944},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dayNumber(c.date.year, c.date.month, c.date.day), c.number) << c.number;
        EXPECT_EQ(SimpleDate(c.date.year, c.date.month, c.date.day).dayNumber(), c.number) << c.number;
    }
    // 29 February lies between these dates in 2024 but not in 2023.
    EXPECT_EQ(dayNumber(2024, 3, 1) - dayNumber(2024, 2, 28), 2);
    EXPECT_EQ(dayNumber(2023, 3, 1) - dayNumber(2023, 2, 28), 1);
    EXPECT_EQ(SimpleDate(2000, 1, 1).toMilliseconds(), 730120LL * 86400000);
}

// Every day from 1400 to 9999 against the Gregorian calendar, both directions.
TEST(SimpleDate, AgreesWithGregorianCalendar) {
    const boost::gregorian::date epoch(1970, 1, 1);
    // The Boost date type starts at 1400 and ends at 9999, so this walk covers its whole range.
    for (boost::gregorian::date d(1400, 1, 1); d <= boost::gregorian::date(9999, 12, 31);
         d += boost::gregorian::days(1)) {
        // 719163 is the day number of 1 January 1970, as in the table above. Adding the distance
        // from that day gives the expected number without using the code under test.
        const int64_t expected = 719163 + (d - epoch).days();
        const int year = d.year(), month = d.month().as_number(), day = d.day();
        // ASSERT ends the walk at the first mismatch; with over three million days, EXPECT could
        // flood the output.
        ASSERT_EQ(dayNumber(year, month, day), expected) << d;
        ASSERT_EQ(SimpleDate(year, month, day).dayOfYear(), d.day_of_year()) << d;
        SimpleDate back(0, 0, 0);
        // Uses the last millisecond of the day, so a conversion that rounds up instead of dropping
        // the time of day lands on the next date.
        back.setFromMilliseconds(expected * 86400000 + 86399999);
        ASSERT_EQ(back.getYear(), year) << d;
        ASSERT_EQ(back.getMonth(), month) << d;
        ASSERT_EQ(back.getDay(), day) << d;
    }
}

TEST(SimpleDate, RoundTripOfEarlyYears) {
    // No reference calendar is available for these years, so the test only demands that day
    // numbers survive the round trip and that month and day stay within their general ranges.
    for (int64_t n = 1; n <= dayNumber(1400, 1, 1); ++n) {
        SimpleDate d(0, 0, 0);
        d.setFromMilliseconds(n * 86400000);
        ASSERT_EQ(d.dayNumber(), n);
        ASSERT_GE(d.getMonth(), 1);
        ASSERT_LE(d.getMonth(), 12);
        ASSERT_GE(d.getDay(), 1);
        ASSERT_LE(d.getDay(), 31);
    }
}

TEST(SimpleDate, DayArithmetic) {
    struct Case {
        Ymd start;
        int days;
        Ymd expected;
    };
    // Even zero days normalises the fields: 30 February 2023 is two days past the 28th and becomes
    // 2 March, and month 13 of 2024 becomes January 2025. Going back from day 1 reaches year 0.
    // 2100 has no leap day, 2000 has one.
    const std::vector<Case> cases = {
        {{2024, 1, 30}, 1, {2024, 1, 31}}, {{2024, 1, 30}, 2, {2024, 2, 1}},
        {{2023, 12, 31}, 1, {2024, 1, 1}}, {{2024, 2, 28}, 1, {2024, 2, 29}},
        {{2023, 2, 28}, 1, {2023, 3, 1}},  {{2024, 3, 1}, -1, {2024, 2, 29}},
        {{2100, 2, 28}, 1, {2100, 3, 1}},  {{2000, 2, 28}, 1, {2000, 2, 29}},
        {{2023, 2, 30}, 0, {2023, 3, 2}},  {{2023, 1, 1}, 365, {2024, 1, 1}},
        {{1, 1, 1}, -1, {0, 12, 31}},      {{2024, 13, 1}, 0, {2025, 1, 1}},
    };
    for (const Case& c : cases) {
        const std::string context = std::to_string(c.start.year) + "-" + std::to_string(c.start.month) + "-" +
                                    std::to_string(c.start.day) + " + " + std::to_string(c.days);
        SimpleDate a(c.start.year, c.start.month, c.start.day);
        a.addDays(c.days);
        expectDate(a, c.expected, context);
        SimpleDate b(c.start.year, c.start.month, c.start.day);
        // Subtracting the negated count has to give the same date as adding it, for both the
        // methods and the operators.
        b.subtractDays(-c.days);
        expectDate(b, c.expected, context);
        expectDate(SimpleDate(c.start.year, c.start.month, c.start.day) + c.days, c.expected, context);
        expectDate(SimpleDate(c.start.year, c.start.month, c.start.day) - (-c.days), c.expected, context);
    }
}

TEST(SimpleDate, DateArithmeticCountsTheOtherDateAsDays) {
    SimpleDate d(2024, 1, 30);
    // The operand is a length, not a calendar offset: 1-1-2 is day number 2, so 30 January moves
    // two days to 1 February.
    d.addDate(1, 1, 2);
    expectDate(d, {2024, 2, 1}, "addDate");
    d.subtractDate(1, 1, 2);
    expectDate(d, {2024, 1, 30}, "subtractDate");
    // 1 February of year 1 is day number 32. From 30 January 2024 that is 2 days to 1 February, 29
    // more to 1 March and 1 more to 2 March.
    d += SimpleDate(1, 2, 1);
    expectDate(d, {2024, 3, 2}, "+= date");
    d -= SimpleDate(1, 2, 1);
    expectDate(d, {2024, 1, 30}, "-= date");
    expectDate(SimpleDate(2024, 1, 30) + SimpleDate(1, 1, 1), {2024, 1, 31}, "+ date");
    expectDate(SimpleDate(2024, 1, 30) - SimpleDate(1, 1, 1), {2024, 1, 29}, "- date");
    SimpleDate e(2024, 1, 30);
    e += 3;
    expectDate(e, {2024, 2, 2}, "+= int");
    e -= 3;
    expectDate(e, {2024, 1, 30}, "-= int");
}

TEST(SimpleDate, Comparisons) {
    const SimpleDate a(2024, 2, 29);
    const SimpleDate b(2024, 3, 1);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(b >= a);
    EXPECT_TRUE(a != b);
    // Equality follows the day number, not the fields: 29 February 2023 does not exist and counts
    // as 1 March.
    EXPECT_TRUE(SimpleDate(2023, 2, 29) == SimpleDate(2023, 3, 1));
    // Both years lie beyond what 64-bit milliseconds can hold, where toMilliseconds is clamped.
    // Comparing the clamped values would make them equal, so the order has to come from something
    // wider, such as the day number.
    EXPECT_TRUE(SimpleDate(2147483647, 1, 1) > SimpleDate(2147483646, 1, 1));
    EXPECT_TRUE(SimpleDate(-2147483647 - 1, 1, 1) < SimpleDate(-2147483647, 1, 1));
}

TEST(SimpleDate, ExtremeFieldsStayDefined) {
    SimpleDate big(2147483647, 2147483647, 2147483647);
    EXPECT_EQ(big.toMilliseconds(), INT64_MAX);
    // The expected value is 2147483647 + 365 wrapped around to 32 bits.
    EXPECT_EQ(big.dayOfYear(), -2147483648 + 364);
    SimpleDate small(-2147483647 - 1, -5, -2147483647 - 1);
    EXPECT_EQ(small.toMilliseconds(), INT64_MIN);
    SimpleDate d(0, 0, 0);
    d.setFromMilliseconds(INT64_MAX);
    // The quotient is a date some 292 million years on, so the year still fits an int and the day
    // number must come back exactly.
    EXPECT_EQ(d.dayNumber(), INT64_MAX / 86400000);
    d.setFromMilliseconds(INT64_MIN);
    EXPECT_EQ(d.getMonth() >= 1 && d.getMonth() <= 12, true);
}

TEST(SimpleDate, Format) {
    struct Case {
        Ymd date;
        const char* pattern;
        const char* text;
    };
    // The letters differ from strftime: %e is the month without padding, and %D and %F are dotted
    // day-first dates. Padding is a minimum width that does not count the sign, so -5 gives -0005.
    // An unknown letter is copied with its percent sign, and %% is no escape: in "%%d" the first
    // sign is copied and the second starts %d, giving %05.
    const std::vector<Case> cases = {
        {{2023, 7, 5}, "%d.%m.%Y", "05.07.2023"},
        {{2023, 7, 5}, "%D", "05.07.23"},
        {{2023, 7, 5}, "%e", "7"},
        {{2023, 7, 5}, "%C", "20"},
        {{2023, 7, 5}, "%F", "05.07.2023"},
        {{2023, 7, 5}, "%y/%Y", "23/2023"},
        {{2023, 11, 25}, "%e", "11"},
        {{23, 7, 5}, "%F %C", "05.07.0023 00"},
        {{2005, 1, 2}, "%D", "02.01.05"},
        {{-5, -3, 7}, "%Y|%m|%d", "-0005|-03|07"},
        {{12345, 1, 1}, "%Y %C %y", "12345 123 45"},
        {{2023, 7, 5}, "%x %%d", "%x %05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SimpleDate(c.date.year, c.date.month, c.date.day).format(c.pattern), c.text) << c.pattern;
    }
    EXPECT_EQ(SimpleDate(2024, 3, 15).toText(), "15.03.2024");
}

TEST(SimpleDate, Parse) {
    struct Case {
        const char* text;
        Ymd expected;
    };
    // Parsing does not interpret the numbers: 23 stays year 23, 31 February is stored as it is,
    // and signs are accepted.
    const std::vector<Case> cases = {
        {"05.07.2023", {2023, 7, 5}},
        {"5.7.23", {23, 7, 5}},
        {"31.02.2023", {2023, 2, 31}},
        {"-1.+2.0", {0, 2, -1}},
    };
    for (const Case& c : cases) {
        SimpleDate d(1, 2, 3);
        d.parse(c.text);
        expectDate(d, c.expected, c.text);
    }
}

TEST(SimpleDate, ParseFailureKeepsTheFields) {
    for (const char* text :
         {"", "05072023", "05.07", "05.07.", "05.07.2023.", "a.07.2023", "05.07.2023 ", "05..2023"}) {
        // The fields start with values that none of the texts contain in full, so a partial write
        // before the exception would show up.
        SimpleDate d(1, 2, 3);
        EXPECT_THROW(d.parse(text), boost::bad_lexical_cast) << text;
        expectDate(d, {1, 2, 3}, text);
    }
}

TEST(SimpleDate, CurrentLocalDate) {
    const test_support::ScopedTzEnv berlin("Europe/Berlin");
    // The fixed clock is in UTC. Berlin is one hour ahead in winter, so 23:30 on 31 December is
    // already 00:30 on 1 January there. Both scoped objects must outlive the construction of the
    // date.
    const ScopedClockOverride fixed(boost::posix_time::time_from_string("2024-12-31 23:30:00"));
    expectDate(SimpleDate(), {2025, 1, 1}, "now");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::util
