/*
 * Runs the controller's rounding, date, date range and counting functions against a small set of
 * stored fields and compares the results as short texts. SetUp fills the fields first, a test may
 * add more, and the functions then reach them through identifiers or through references resolved
 * with an iteration state. Numbers are compared through flags() and dates mostly through
 * dateText(), so a wrong flag fails a test just as a wrong value does. The recurring theme is that
 * an empty field and a refused field lead to different results.
 */
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

namespace quarinrules_54_0::ruleapi {
namespace NUBO_TU {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

// Gives a date and its flags one comparable text, for example 20230815T000000 for 15 August 2023.
// The check for a missing time point comes first because Boost would otherwise print its own
// wording for it. A date with both flags set would end in "indeterminate invalid", in that order.
std::string dateText(const JUXDate& d) {
    std::string s =
        d.getTimePoint().is_not_a_date_time() ? "none" : boost::posix_time::to_iso_string(d.getTimePoint());
    if (d.isIndeterminate())
        s += " indeterminate";
    if (d.isInvalid())
        s += " invalid";
    return s;
}

JUXRationalNumber num(const std::string& text) { return JUXRationalNumber(text); }

// GoogleTest creates a new fixture object for each test and calls SetUp before the body, so a test
// can add fields without regard to the others.
class RuleFunctionsTest : public ::testing::Test, public RuleApiFixture {
protected:
    // The gaps matter as much as the values: Anteil and Geburt stay unset for owner 2, and Zahl is
    // not set at all. Filling them would change the expected flags further down.
    void SetUp() override {
        set(lage("Text"), "abc");
        // A refused field is not the same as an unset one: reading it yields an invalid result,
        // while an unset field yields an indeterminate one.
        refuse(lage("Datum"));
        set(owner("Anteil", 1), "5");
        set(owner("Anteil", 3), "7");
        set(owner("Name", 1), "1");
        set(owner("Name", 2), "2");
        set(owner("Name", 3), "1");
        set(owner("Geburt", 1), "01.02.1990");
        set(owner("Geburt", 3), "05.06.1980");
        set(owner("Teil", 1), "00.05.2020");
        set(owner("Teil", 2), "00.00.0000");
    }
};

TEST_F(RuleFunctionsTest, Rounding) {
    RuntimeController& c = controller();
    struct Case {
        JUXRationalNumber value;
        std::string down, up, half;
    };
    // Down and up follow the number line, not the distance from zero: -3.5 becomes -4 going down
    // and -3 going up. Halves move away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    const std::vector<Case> cases = {
        {num("7") / num("2"), "3", "4", "4"},
        {num("-7") / num("2"), "-4", "-3", "-4"},
        {num("-2.5"), "-3", "-2", "-3"},
        {num("2.5"), "2", "3", "3"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(flags(c.roundDown(test.value, 0)), test.down);
        EXPECT_EQ(flags(c.roundUp(test.value, 0)), test.up);
        EXPECT_EQ(flags(c.roundHalf(test.value, 0)), test.half);
    }
    EXPECT_EQ(flags(c.abs(num("-3"))), "3");
    EXPECT_EQ(flags(c.absAt(owner("Anteil", 1))), "5");
}

TEST_F(RuleFunctionsTest, ConstructDate) {
    RuntimeController& c = controller();
    struct Case {
        JUXRationalNumber day, month, year;
        std::string expected;
    };
    // Impossible dates such as 31 February come back as no date without a flag. The year 1399
    // belongs to them because Boost's calendar starts in 1400. Flags appear when an input brings
    // them along: an empty day makes the result indeterminate, an invalid year makes it invalid.
    const std::vector<Case> cases = {
        {num("15"), num("8"), num("2023"), "20230815T000000"},
        {num("31"), num("2"), num("2023"), "none"},
        {num("1"), num("1"), num("1399"), "none"},
        {num("0"), num("1"), num("2023"), "none"},
        {num("32"), num("1"), num("2023"), "none"},
        {EMPTY_FIELD_NUMBER, num("1"), num("2023"), "none indeterminate"},
        {num("1"), num("1"), INVALID_NUMBER, "none invalid"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(dateText(c.constructDate(test.day, test.month, test.year)), test.expected);
    }
    // The year is put together as century times 100 plus the rest, so 19 and 99 give 1999, and 20
    // and 0 give 2000.
    EXPECT_EQ(dateText(c.constructDateFromCentury(num("1"), num("2"), num("19"), num("99"))),
              "19990201T000000");
    EXPECT_EQ(dateText(c.constructDateFromCentury(num("1"), num("2"), num("20"), num("0"))),
              "20000201T000000");
    EXPECT_EQ(dateText(c.constructDateFromCentury(num("1"), num("2"), num("20"), EMPTY_FIELD_NUMBER)),
              "none indeterminate");
    // A time of day is held as a time point on 1 January 1970. Hour 24 is out of range and gives
    // no date instead of rolling over to the next day.
    EXPECT_EQ(dateText(c.constructTime(num("12"), num("30"), num("15"))), "19700101T123015");
    EXPECT_EQ(dateText(c.constructTime(num("24"), num("0"), num("0"))), "none");
    EXPECT_EQ(dateText(c.constructTime(num("12"), EMPTY_FIELD_NUMBER, num("0"))), "none indeterminate");
}

TEST_F(RuleFunctionsTest, PartsOfDatesAndTheRunsDates) {
    RuntimeController& c = controller();
    JUXDate august(ptime(date(2023, 8, 15)), false, false);
    // Month 8 lies in the third block of three months: (8 + 2) / 3 is 3 in whole numbers, and
    // month 12 gives 4.
    EXPECT_EQ(flags(c.quarterOf(august)), "3");
    EXPECT_EQ(flags(c.quarterOf(JUXDate(ptime(date(2023, 12, 1)), false, false))), "4");
    // Without a date the quarter is 0, which no real date yields. The marks behind it keep the
    // indeterminate case apart from the invalid one.
    EXPECT_EQ(flags(c.quarterOf(INDETERMINATE_DATE)), "0 > <");
    EXPECT_EQ(flags(c.quarterOf(INVALID_DATE)), "0 invalid");
    EXPECT_EQ(flags(c.yearOf(august)), "2023");
    EXPECT_EQ(flags(c.monthOf(august)), "8");
    EXPECT_EQ(flags(c.dayOf(august)), "15");
    // The run has a fixed clock, 15 March 2024 at 23:59, so these expectations do not depend on
    // the day the test is run.
    EXPECT_EQ(dateText(c.currentDate()), "20240315T000000");
    EXPECT_EQ(dateText(c.currentDateTime()), "20240315T235900");
    EXPECT_EQ(dateText(c.dateOnly(c.currentDateTime())), "20240315T000000");
    // Stripping the day moves the time to 1 January 1970, the same base that constructTime uses,
    // so the two kinds of result can be compared.
    EXPECT_EQ(dateText(c.timeOfDay(c.currentDateTime())), "19700101T235900");
    EXPECT_EQ(dateText(c.dateOnly(INDETERMINATE_DATE)), "none indeterminate");
    // The day comes from the first argument and the time from the second; the 1970 base day must
    // not show through. One invalid part makes the whole result invalid.
    EXPECT_EQ(dateText(c.combineDateAndTime(august, c.timeOfDay(c.currentDateTime()))), "20230815T235900");
    EXPECT_EQ(dateText(c.combineDateAndTime(august, INVALID_DATE)), "none invalid");
    // From 15 August 16 days lead to the 31st and four more to 4 September. The next check runs
    // the same distance backwards and has to arrive at 20 again.
    EXPECT_EQ(dateText(c.addDays(august, num("20"))), "20230904T000000");
    EXPECT_EQ(flags(c.daysBetween(august, JUXDate(ptime(date(2023, 9, 4)), false, false))), "20");
}

TEST_F(RuleFunctionsTest, ParsingDates) {
    RuntimeController& c = controller();
    EXPECT_EQ(dateText(c.parseDate("01.02.2024", "dd.MM.yyyy")), "20240201T000000");
    // An empty text passed in directly gives no date and no flag, unlike the empty field further
    // down, which is reported as indeterminate.
    EXPECT_EQ(dateText(c.parseDate("", "dd.MM.yyyy")), "none");
    EXPECT_EQ(dateText(c.parseDate("kein Datum", "dd.MM.yyyy")), "none");
    // A text that does not match its pattern is no date, not 1 January 1970.
    EXPECT_EQ(dateText(c.parseDateAt(lage("Text"), true, "dd.MM.yyyy")), "none");
    // The boolean decides how an unknown day is filled: true takes the first of the month, false
    // the last, so 00.05.2020 becomes 1 May or 31 May.
    EXPECT_EQ(dateText(c.parseDateAt(owner("Teil", 1), true, "dd.MM.yyyy")), "20200501T000000");
    EXPECT_EQ(dateText(c.parseDateAt(owner("Teil", 1), false, "dd.MM.yyyy")), "20200531T000000");
    // An unknown year cannot be filled in like a day, so the result is invalid and not a guessed
    // date.
    EXPECT_EQ(dateText(c.parseDateAt(owner("Teil", 2), true, "dd.MM.yyyy")), "none invalid");
    EXPECT_EQ(dateText(c.parseDateAt(lage("Zahl"), true, "dd.MM.yyyy")), "none indeterminate");
    EXPECT_EQ(dateText(c.parseDateAt(lage("Datum"), true, "dd.MM.yyyy")), "none invalid");
}

TEST_F(RuleFunctionsTest, DateRangesOfTwoDateFields) {
    RuntimeController& c = controller();
    IterationState s = lageState();
    // Owners 2 and 4 have no birth date, so neither end is known. That makes the range
    // indeterminate but not invalid.
    JUXDateRange empty = c.constructDateRange(s, fieldRef("Geburt@-2@1@2@1"), fieldRef("Geburt@-2@1@4@1"));
    EXPECT_TRUE(empty.isIndeterminate() && !empty.isInvalid() && !empty.hasValue());
    // One refused end is enough to make the range invalid, even though the other end, 01.02.1990,
    // is known.
    JUXDateRange refused = c.constructDateRange(s, fieldRef("Geburt@-2@1@1@1"), fieldRef("Datum@-2@1@1@1"));
    EXPECT_TRUE(refused.isInvalid());
    JUXDateRange range = c.constructDateRange(s, fieldRef("Geburt@-2@1@3@1"), fieldRef("Geburt@-2@1@1@1"));
    EXPECT_EQ(range.getStart(), ptime(date(1980, 6, 5)));
    EXPECT_EQ(range.getEnd(), ptime(date(1990, 2, 1)));
    // A field holding abc is rejected with an exception here, whereas parseDateAt answers the same
    // field with no date.
    EXPECT_THROW(c.constructDateRange(s, fieldRef("Text@-2@1@1@1"), fieldRef("Geburt@-2@1@1@1")),
                 std::invalid_argument);
}

// The periods are chosen around their edges. Owners 1 and 2 share 31 March, owner 4 stops one day
// earlier, and owner 3 begins the day after owner 2 ends. Owner 5 stays empty, owner 6 holds text
// that is no range, and owner 7 is refused.
TEST_F(RuleFunctionsTest, DateRangeFieldsAndOverlaps) {
    set(owner("Zeitraum", 1), "01.01.2023-31.03.2023");
    set(owner("Zeitraum", 2), "31.03.2023-30.06.2023");
    set(owner("Zeitraum", 3), "01.07.2023-30.09.2023");
    set(owner("Zeitraum", 4), "01.01.2023-30.03.2023");
    set(owner("Zeitraum", 6), "kaputt");
    refuse(owner("Zeitraum", 7));
    RuntimeController& c = controller();
    IterationState s = lageState();
    JUXDateRange first = c.getDateRange(s, fieldRef("Zeitraum@-2@1@1@1"));
    EXPECT_EQ(first.getStart(), ptime(date(2023, 1, 1)));
    EXPECT_EQ(first.getEnd(), ptime(date(2023, 3, 31)));
    JUXDateRange empty = c.getDateRange(s, fieldRef("Zeitraum@-2@1@5@1"));
    EXPECT_TRUE(empty.isIndeterminate() && !empty.hasValue());
    EXPECT_TRUE(c.getDateRange(s, fieldRef("Zeitraum@-2@1@7@1")).isInvalid());
    // A single date read as a range has no value but does not throw; the unreadable text in the
    // next check does.
    EXPECT_FALSE(c.getDateRange(s, fieldRef("Geburt@-2@1@1@1")).hasValue());
    EXPECT_THROW(c.getDateRange(s, fieldRef("Zeitraum@-2@1@6@1")), std::invalid_argument);
    EXPECT_EQ(dateText(c.dateRangeStartAt(owner("Zeitraum", 2))), "20230331T000000");
    EXPECT_EQ(dateText(c.dateRangeEndAt(owner("Zeitraum", 2))), "20230630T000000");
    EXPECT_EQ(dateText(c.dateRangeEndAt(owner("Zeitraum", 5))), "none indeterminate");

    // Both ends belong to a range, so the one shared day, 31 March, already counts as an overlap.
    // Among owners 2 to 4 no day is shared.
    EXPECT_EQ(c.hasOverlappingDateRanges(s, {fieldRef("Zeitraum@-2@1@1-3@1")}), True);
    EXPECT_EQ(c.hasOverlappingDateRanges(s, {fieldRef("Zeitraum@-2@1@2-4@1")}), False);
    ExcludeOccurrence withoutOwner3(2, 3);
    // Owners 1 and 2 still overlap on 31 March, but the second reference goes through a filter,
    // and that lowers the answer from True to Unknown.
    EXPECT_EQ(c.hasOverlappingDateRanges(
                  s, {fieldRef("Zeitraum@-2@1@1@1"), filtered("Zeitraum", 2, 3, &withoutOwner3)}),
              Unknown);
    EXPECT_EQ(c.overlapsAnyDateRange(s, fieldRef("Zeitraum@-2@1@4@1"), {fieldRef("Zeitraum@-2@1@2-3@1")}),
              False);
    EXPECT_EQ(c.overlapsAnyDateRange(s, fieldRef("Zeitraum@-2@1@1@1"), {fieldRef("Zeitraum@-2@1@2-3@1")}),
              True);
    // An empty range overlaps nothing, and the answer is a definite False instead of Unknown.
    EXPECT_EQ(c.overlapsAnyDateRange(s, fieldRef("Zeitraum@-2@1@5@1"), {fieldRef("Zeitraum@-2@1@1-3@1")}),
              False);
    // The empty owner 5 is passed over and owner 2 supplies the dates, yet the result keeps the
    // indeterminate flag. Callers can therefore meet a range that has a start and is indeterminate
    // as well.
    JUXDateRange firstRange =
        c.firstDateRange(s, {fieldRef("Zeitraum@-2@1@5@1"), fieldRef("Zeitraum@-2@1@2-3@1")});
    EXPECT_EQ(firstRange.getStart(), ptime(date(2023, 3, 31)));
    EXPECT_TRUE(firstRange.isIndeterminate());
    EXPECT_TRUE(c.firstDateRange(s, {fieldRef("Zeitraum@-2@1@7@1")}).isInvalid());
}

TEST_F(RuleFunctionsTest, CountsOverReferences) {
    RuntimeController& c = controller();
    IterationState s = lageState();
    // Values 1, 2, 1 in owners 1..3 and an empty owner 4 inside the range.
    set(owner("Name", 5), "1");
    // Owners 1, 3 and 5 match, which makes 3, and the empty owner 4 adds the > mark. Without a
    // gap, as in owners 1 to 3, the count is a plain 2.
    EXPECT_EQ(flags(c.countEqualText(s, "1", {fieldRef("Name@-2@1@1-5@1")})), "3 >");
    EXPECT_EQ(flags(c.countEqualText(s, "1", {fieldRef("Name@-2@1@1-3@1")})), "2");
    EXPECT_EQ(flags(c.countEqualText(s, "1", {})), "0");
    EXPECT_EQ(flags(c.countEqualText(s, "1", {fieldRef("Datum@-2@1@1@1")})), "0 invalid");
    EXPECT_EQ(flags(c.countEqualNumber(s, num("5"), {fieldRef("Anteil@-2@1@1-3@1")})), "1 >");
    set(RtInternalIdentifier("Zeile", {1, 1, 1}, -2), "a");
    set(RtInternalIdentifier("Zeile", {1, 1, 3}, -2), "c");
    EXPECT_EQ(flags(c.maxFilledOccurrence(s, {fieldRef("Zeile@-2@1@1@1-3")})), "3");
    EXPECT_EQ(flags(c.maxFilledOccurrence(s, {fieldRef("Zeile@-2@1@1@1-2")})), "1 >");
    EXPECT_EQ(flags(c.maxFilledOccurrence(s, {fieldRef("Zeile@-2@1@1@1-2"), fieldRef("Datum@-2@1@1@1")})),
              "0 invalid");
    EXPECT_EQ(flags(c.numberOfContainerOccurrences("GW1", -2)), "1 >");
    EXPECT_EQ(flags(c.numberOfContainerOccurrences("GW9", -2)), "0 >");
    EXPECT_EQ(flags(c.numberOfUsbEntries()), "0 >");
    // Products are formed per owner and then added: 5 * 5 + 7 * 7 = 74. The empty owner 2
    // contributes nothing.
    EXPECT_EQ(c.sumOfProducts(s, {fieldRef("Anteil@-2@1@1-3@1"), fieldRef("Anteil@-2@1@1-3@1")})
                  .getValue()
                  .getInt(),
              74);
    EXPECT_EQ(flags(c.sumOfProducts(s, {fieldRef("Anteil@-2@1@1@1"), fieldRef("Datum@-2@1@1@1")})),
              "0 invalid");
    // With no factors there is nothing to multiply and the call throws, while countEqualText
    // answers an empty list with 0.
    EXPECT_THROW(c.sumOfProducts(s, {}), std::out_of_range);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0::ruleapi
