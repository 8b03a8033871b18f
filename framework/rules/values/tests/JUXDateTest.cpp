/*
 * Pins down date arithmetic and the special states of JUXDate and JUXDateRange. The first three
 * tests work on plain time points: adding units, leaving the calendar's years, and counting whole
 * units between two points. The others check how missing, indeterminate and invalid operands pass
 * through the same operations on the wrapped types, and how these values are ordered and compared.
 * Units are passed as number codes, and the tables show which code moves which part of the date.
 */
#include <gtest/gtest.h>

#include "ValueTestSupport.h"
#include "rules/values/JUXDate.h"
#include "rules/values/JUXDateRange.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using valuetest::at;
using valuetest::fraction;
using valuetest::messageOf;
using valuetest::nadt;
using valuetest::text;

namespace {

// The JUXRationalNumber constructor takes the invalid flag as its second argument, but this helper
// takes it last, so that calls for ordinary amounts need only the text.
JUXRationalNumber amount(const std::string& v, bool g = false, bool l = false, bool invalid = false) {
    return JUXRationalNumber(RationalNumber(v), invalid, g, l, false);
}

JUXDate date(const TimePoint& t) { return JUXDate(t, false, false); }

}  // namespace

TEST(DateArithmetic, MonthsAndYears) {
    struct Case {
        TimePoint start;
        int amount;
        Zeiteinheit unit;
        TimePoint expected;
    };
    // In these cases 1 steps by years, 2 by months, 5 by days, 11 by hours, 12 by minutes and 13
    // by seconds; the unlisted code 99 acts like seconds. A month step keeps the day and cuts it
    // to the month's length: 31 January 2024 plus one gives 29 February. A year step from the last
    // day of February lands on the last day again, so 28 February 2023 plus one year is 29
    // February 2024, while plus 12 months is 28 February 2024.
    const std::vector<Case> cases = {
        {at(2024, 1, 31), 1, 2, at(2024, 2, 29)},
        {at(2023, 3, 31), -1, 2, at(2023, 2, 28)},
        {at(2023, 2, 28), -1, 2, at(2023, 1, 28)},
        {at(2023, 1, 31), 1, 2, at(2023, 2, 28)},
        {at(2023, 2, 28), 1, 2, at(2023, 3, 28)},
        {at(2023, 4, 30), 1, 2, at(2023, 5, 30)},
        {at(2023, 2, 28), 12, 2, at(2024, 2, 28)},
        {at(2023, 11, 15, 8, 30), 3, 2, at(2024, 2, 15, 8, 30)},
        {at(2023, 1, 15), -13, 2, at(2021, 12, 15)},
        {at(2023, 2, 28), 1, 1, at(2024, 2, 29)},
        {at(2024, 2, 29), 1, 1, at(2025, 2, 28)},
        {at(2024, 2, 29), -1, 1, at(2023, 2, 28)},
        {at(2023, 6, 30, 23, 59, 59), 2, 1, at(2025, 6, 30, 23, 59, 59)},
        {at(2023, 3, 15, 10, 30), 1, 5, at(2023, 3, 16, 10, 30)},
        {at(2023, 3, 15, 10, 30), -2, 11, at(2023, 3, 15, 8, 30)},
        {at(2023, 3, 15, 10, 30), 90, 12, at(2023, 3, 15, 12, 0)},
        {at(2023, 3, 15, 10, 30), 61, 13, at(2023, 3, 15, 10, 31, 1)},
        {at(2023, 3, 15, 10, 30), 61, 99, at(2023, 3, 15, 10, 31, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(addUnitsToTimePoint(c.start, c.amount, c.unit)), text(c.expected))
            << text(c.start) << " + " << c.amount << " unit " << c.unit;
    }
    // Day arithmetic may leave the calendar's year range without an error.
    EXPECT_EQ(signedTicks(addDays(at(9999, 6, 1), 366)) - signedTicks(at(9999, 6, 1)), 366LL * 86400000000LL);
    // not-a-date-time passes through the arithmetic unchanged and raises no error.
    EXPECT_TRUE(addDays(nadt(), 5).is_not_a_date_time());
    EXPECT_TRUE(addMonths(nadt(), 5).is_not_a_date_time());
    EXPECT_TRUE(addYears(nadt(), 5).is_not_a_date_time());
}

TEST(DateArithmetic, RangeErrors) {
    // Covers one step over each end of the range 1400..9999 and the extreme int amounts, where
    // adding to the year or month in int could overflow. The smallest int is written as
    // -2147483647 - 1 because the literal 2147483648 does not fit an int.
    for (auto f : std::vector<std::function<void()>>{[] { addYears(at(9999, 3, 1), 1); },
                                                     [] { addMonths(at(1400, 1, 1), -1); },
                                                     [] { addYears(at(2023, 1, 1), 2147483647); },
                                                     [] { addMonths(at(2023, 1, 1), -2147483647 - 1); }}) {
        try {
            f();
            // Reached only when the call did not throw.
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Year is out of valid range: 1400..9999");
        }
    }
    // Day counts beyond the microsecond range raise instead of wrapping.
    EXPECT_THROW(addDays(at(2023, 1, 1), 2147483647), std::runtime_error);
    // 2147483647 days are about 1.9e20 microseconds, more than the 9.2e18 that a signed 64-bit
    // count can hold. The same number of hours is about 7.7e18 and still fits, which is why the
    // next call must not throw.
    EXPECT_THROW(addDays(at(2023, 1, 1), -2147483647), std::runtime_error);
    EXPECT_NO_THROW(addUnitsToTimePoint(at(2023, 1, 1), -2147483647, 11));
    EXPECT_NO_THROW(addDays(at(2023, 1, 1), 2000000));
    // A time point beyond the calendar's years gives the year-range error as a std::runtime_error.
    const TimePoint beyond = addDays(at(9999, 12, 31), 2);
    for (auto f :
         std::vector<std::function<void()>>{[&] { addYears(beyond, -1); }, [&] { addMonths(beyond, -1); },
                                            [&] { dateDifference(at(2023, 1, 1), beyond, 1); },
                                            [&] { JUXDate::component(JUXDate(beyond, false, false), 1); }}) {
        try {
            f();
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Year is out of valid range: 1400..9999");
        }
    }
    // A difference in days needs no calendar year, so it still works beyond 9999.
    EXPECT_EQ(fraction(dateDifference(at(9999, 12, 31), beyond, 5)), "2/1");
}

TEST(DateArithmetic, Differences) {
    struct Case {
        TimePoint from;
        TimePoint to;
        Zeiteinheit unit;
        std::string expected;
    };
    // Only completed units count, and the result is cut toward zero: 23 hours are 0 days in either
    // direction, 25 hours backward are -1. Years follow the year step of addYears: 28 February
    // 2023 plus one year is 29 February 2024, so up to 28 February 2024 no year is complete,
    // although 12 months are. The clock counts too: from noon on 1 January 2022 to midnight on 1
    // January 2023 is 0 years.
    const std::vector<Case> cases = {
        {at(2023, 2, 28), at(2024, 2, 28), 1, "0/1"},
        {at(2023, 2, 28), at(2024, 2, 28), 2, "12/1"},
        {at(2024, 2, 29), at(2025, 2, 28), 1, "1/1"},
        {at(2023, 1, 31), at(2023, 2, 28), 2, "1/1"},
        {at(2023, 3, 1), at(2023, 1, 1), 2, "-2/1"},
        {at(2023, 1, 1, 10), at(2023, 1, 2, 9), 5, "0/1"},
        {at(2023, 1, 2, 9), at(2023, 1, 1, 10), 5, "0/1"},
        {at(2023, 1, 2, 11), at(2023, 1, 1, 10), 5, "-1/1"},
        {at(2020, 5, 5), at(2023, 5, 4), 1, "2/1"},
        {at(2020, 5, 5), at(2023, 5, 5), 1, "3/1"},
        {at(2023, 5, 5), at(2020, 5, 5), 1, "-3/1"},
        {at(2023, 1, 1), at(2023, 1, 1, 1, 30), 11, "1/1"},
        {at(2023, 1, 1), at(2023, 1, 1, 1, 30), 12, "90/1"},
        {at(2023, 1, 1), at(2023, 1, 1, 0, 0, 59), 13, "59/1"},
        {at(2023, 1, 1, 12), at(2023, 1, 1), 1, "0/1"},
        {at(2022, 1, 1, 12), at(2023, 1, 1), 1, "0/1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fraction(dateDifference(c.from, c.to, c.unit)), c.expected)
            << text(c.from) << " -> " << text(c.to) << " unit " << c.unit;
    }
}

TEST(JUXDate, Plus) {
    const JUXDate d = date(at(2023, 3, 15, 10, 30));
    // The fraction of an amount is dropped toward zero, so 1.9 moves one day forward and -1.9 one
    // day back, not two.
    EXPECT_EQ(text(JUXDate::plus(d, amount("1.9"), 5).getTimePoint()), text(at(2023, 3, 16, 10, 30)));
    EXPECT_EQ(text(JUXDate::plus(d, amount("-1.9"), 5).getTimePoint()), text(at(2023, 3, 14, 10, 30)));
    // Adding to an indeterminate date gives no date, but the mark survives, so later steps still
    // see that the value is unknown.
    JUXDate fromEmpty = JUXDate::plus(INDETERMINATE_DATE, amount("1"), 1);
    EXPECT_TRUE(fromEmpty.isIndeterminate());
    EXPECT_FALSE(fromEmpty.hasValue());
    // An invalid operand on either side makes the whole result INVALID_DATE.
    EXPECT_TRUE(JUXDate::plus(d, amount("1", false, false, true), 1).equals(INVALID_DATE));
    EXPECT_TRUE(JUXDate::plus(INVALID_DATE, amount("1"), 1).equals(INVALID_DATE));
    // An amount that is not a number leaves no date at all, yet this is not treated as invalid.
    JUXDate nanAmount = JUXDate::plus(d, NAN_NUMBER, 5);
    EXPECT_FALSE(nanAmount.hasValue());
    EXPECT_FALSE(nanAmount.isInvalid());
    // An indeterminate amount leaves the date where it was and only marks the result as
    // indeterminate.
    JUXDate indeterminateAmount = JUXDate::plus(d, EMPTY_FIELD_NUMBER, 5);
    EXPECT_TRUE(indeterminateAmount.isIndeterminate());
    EXPECT_EQ(text(indeterminateAmount.getTimePoint()), text(d.getTimePoint()));
    // Unit 1 would reach the year 10000 and throws; the 366 days below lead past 9999 as well but
    // are accepted.
    EXPECT_EQ(messageOf([] { JUXDate::plus(date(at(9999, 1, 1)), amount("1"), 1); }),
              "Year is out of valid range: 1400..9999");
    EXPECT_NO_THROW(JUXDate::plus(date(at(9999, 1, 1)), amount("366"), 5));
}

TEST(JUXDate, DifferenceAndComponents) {
    // With one side unknown the difference is 0 with both marks set: the true number may be
    // greater or less. It is not empty, so code that reads only the value sees a plain 0.
    JUXRationalNumber diff = JUXDate::difference(INDETERMINATE_DATE, date(at(2023, 5, 1)), 5);
    EXPECT_EQ(fraction(diff.getValue()), "0/1");
    EXPECT_TRUE(diff.mayBeGreater());
    EXPECT_TRUE(diff.mayBeLess());
    EXPECT_FALSE(diff.isEmpty());
    EXPECT_TRUE(JUXDate::difference(INVALID_DATE, date(at(2023, 5, 1)), 5).isInvalid());
    JUXRationalNumber months = JUXDate::difference(date(at(2023, 2, 28)), date(at(2024, 2, 28)), 2);
    EXPECT_EQ(fraction(months.getValue()), "12/1");
    EXPECT_FALSE(months.isIndeterminate());

    const JUXDate t = date(at(2023, 7, 5, 23, 59, 59));
    struct Case {
        Zeiteinheit unit;
        std::string expected;
    };
    // Each unit code reads one part of 2023-07-05 23:59:59; the unlisted code 42 falls through to
    // the seconds.
    for (const auto& c : std::vector<Case>{
             {1, "2023/1"}, {2, "7/1"}, {5, "5/1"}, {11, "23/1"}, {12, "59/1"}, {13, "59/1"}, {42, "59/1"}}) {
        EXPECT_EQ(fraction(JUXDate::component(t, c.unit).getValue()), c.expected) << c.unit;
    }
    // A part of an unknown date follows the same rule as the difference above: value 0, open in
    // both directions.
    JUXRationalNumber emptyYear = JUXDate::component(INDETERMINATE_DATE, 1);
    EXPECT_EQ(fraction(emptyYear.getValue()), "0/1");
    EXPECT_TRUE(emptyYear.mayBeGreater() && emptyYear.mayBeLess());
    EXPECT_TRUE(JUXDate::component(INVALID_DATE, 1).isInvalid());
}

TEST(JUXDate, LaterEarlierAndOrder) {
    const JUXDate may = date(at(2023, 5, 1)), june = date(at(2023, 6, 1));
    // The known date wins over the missing one, but the result stays indeterminate, because the
    // unknown date could still be later than May.
    JUXDate l = INDETERMINATE_DATE.later(may);
    EXPECT_EQ(text(l.getTimePoint()), text(at(2023, 5, 1)));
    EXPECT_TRUE(l.isIndeterminate());
    EXPECT_EQ(text(may.later(june).getTimePoint()), text(at(2023, 6, 1)));
    EXPECT_EQ(text(june.earlier(may).getTimePoint()), text(at(2023, 5, 1)));
    EXPECT_FALSE(NO_DATE.later(NO_DATE).hasValue());
    // An invalid operand outweighs a known date.
    EXPECT_TRUE(may.earlier(INVALID_DATE).equals(INVALID_DATE));

    // Known dates sort by time, and NO_DATE comes after them. Indeterminate and invalid dates come
    // after NO_DATE; the reverse check shows that the order is not satisfied both ways.
    EXPECT_TRUE(may < june);
    EXPECT_TRUE(june < NO_DATE);
    EXPECT_TRUE(NO_DATE < INDETERMINATE_DATE);
    EXPECT_TRUE(NO_DATE < INVALID_DATE);
    EXPECT_FALSE(INVALID_DATE < NO_DATE);
    EXPECT_TRUE(may.asIndeterminate().isIndeterminate());
    // Marking a date as indeterminate does not hide that it is invalid.
    EXPECT_TRUE(INVALID_DATE.asIndeterminate().isInvalid());
    EXPECT_FALSE(INDETERMINATE_DATE.hasValue());
    EXPECT_TRUE(INDETERMINATE_DATE.isIndeterminate());
}

TEST(JUXDateRange, Comparison) {
    const JUXDateRange a(at(2023, 1, 1), at(2023, 12, 31), false, false);
    const JUXDateRange b(at(2023, 1, 1), at(2023, 6, 30), false, false);
    const JUXDateRange openStart(nadt(), at(2023, 12, 31), false, false);
    // The two ranges share their start, so a single different end is enough for code 1, not equal.
    EXPECT_TRUE(compareDateRanges(1, a, b));
    EXPECT_FALSE(compareDateRanges(3, a, b));
    EXPECT_TRUE(compareDateRanges(3, a, a));
    // Without a real start a range is not equal even to itself under code 3, so this comparison
    // cannot serve as an identity test; equals() below is a separate check.
    EXPECT_FALSE(compareDateRanges(3, openStart, openStart));
    EXPECT_FALSE(compareDateRanges(3, openStart, a));
    EXPECT_FALSE(openStart.hasValue());
    // Ranges have no greater or less here: code 0 is refused with an exception instead of an
    // answer.
    EXPECT_EQ(messageOf([&] { compareDateRanges(0, a, b); }),
              "Fehlerhafte Codeerzeugung: Bei Date-Ranges sind nur die Vergleichsoperatoren '==' und '!=' "
              "erlaubt.");
    // Tolerance codes fail in the time-point comparison when both ends are real,
    // and with the range's own text when a pair has no real side.
    EXPECT_EQ(messageOf([&] { compareDateRanges(8, a, b); }),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n");
    EXPECT_EQ(messageOf([&] { compareDateRanges(8, NO_DATE_RANGE, NO_DATE_RANGE); }),
              "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Date-Ranges");
    // A code outside the known list gets the unknown-operator message even when neither range has
    // a real date, unlike the tolerance code 8 above.
    EXPECT_EQ(messageOf([&] { compareDateRanges(6, NO_DATE_RANGE, NO_DATE_RANGE); }),
              "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>\n");

    // The starts are equal, so the earlier end, 30 June against 31 December, decides the order.
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(a.equals(a));
    // The marks take part in equality: the same two dates with an added indeterminate mark count
    // as different.
    EXPECT_TRUE(a.notEquals(a.asIndeterminate()));
    EXPECT_TRUE(INVALID_DATE_RANGE.isInvalid());
    EXPECT_TRUE(INDETERMINATE_DATE_RANGE.isIndeterminate());
    // Having no value is a state of its own, neither invalid nor indeterminate.
    EXPECT_FALSE(NO_DATE_RANGE.isInvalid() || NO_DATE_RANGE.isIndeterminate() || NO_DATE_RANGE.hasValue());
}

}  // namespace NUBO_TU
