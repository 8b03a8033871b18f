/*
 * Pins down how date patterns are analysed, how texts are parsed and formatted with them, and how
 * date ranges and fixed-position dates are checked. Most cases sit in tables of input and expected
 * text, and time points are compared in printed form, so a failure shows readable dates. The
 * parsing tests set three behaviours side by side: a lenient one that falls back to 1970, a strict
 * one that throws, and one that gives not-a-date-time. The expected messages are compared word for
 * word, so a changed error text breaks these tests.
 */
#include <gtest/gtest.h>

#include "ValueTestSupport.h"
#include "rules/payload/LoggerImpl.h"
#include "rules/runtime/DatumBereich.h"
#include "rules/values/DatePattern.h"
#include "rules/values/DatumText.h"
#include "rules/verifiers/DatumParts.h"
#include "util/GermanTime.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using valuetest::at;
using valuetest::messageOf;
using valuetest::nadt;
using valuetest::text;

namespace {}  // namespace

TEST(DatePattern, Analysis) {
    EXPECT_EQ(separatorsOf("dd.MM.yyyy"), (std::vector<char>{'.', '.'}));
    // The quotes around T are dropped and T itself counts as a separator, in its place between the
    // date and the time.
    EXPECT_EQ(separatorsOf("yyyy-MM-dd'T'HH:mm:ss"), (std::vector<char>{'-', '-', 'T', ':', ':'}));
    EXPECT_TRUE(separatorsOf("yyyyMMdd").empty());
    EXPECT_EQ(patternLetterOrder("yyyy"), (std::vector<char>{'y'}));
    EXPECT_EQ(patternLetterOrder("dd.MM.yyyy"), (std::vector<char>{'d', 'M', 'y'}));
    // Each letter is listed once, in the order of its first appearance, however often it is
    // repeated in the pattern.
    EXPECT_EQ(patternLetterOrder("yyyy-MM-dd'T'HH:mm:ss"), (std::vector<char>{'y', 'M', 'd', 'H', 'm', 's'}));
    EXPECT_EQ(patternLetterOrder("d.M.yyyy"), (std::vector<char>{'d', 'M', 'y'}));
    EXPECT_TRUE(patternLetterOrder("..").empty());
    EXPECT_EQ(datePatternSeparator("dd.MM"), ".");
    EXPECT_EQ(datePatternSeparator("MMyyyy"), "");
    EXPECT_TRUE(isDayMonthPattern("dd.MM"));
    EXPECT_FALSE(isDayMonthPattern("dd.MM.yyyy"));
    EXPECT_FALSE(isDayMonthPattern("MM.yyyy"));
    EXPECT_EQ(monthToken(true), "M");
    EXPECT_EQ(monthToken(false), "MM");
    EXPECT_EQ(dayToken(true), "d");
    EXPECT_EQ(dayToken(false), "dd");
    EXPECT_EQ(relaxDayMonthTokens("dd.MM.yyyy"), "d.M.yyyy");
    EXPECT_EQ(expandDayMonthTokens("d.M.yyyy"), "dd.MM.yyyy");
    // Only the single M is doubled here; the dd that is already there must not grow to dddd.
    EXPECT_EQ(expandDayMonthTokens("dd.M.yyyy"), "dd.MM.yyyy");

    ValueRegex regex = patternToRegex("dd.MM.yyyy");
    // The regex fixes the digit counts but not the separator characters, so x and y pass where the
    // pattern has dots. The Parsing test expects isParsable() to be stricter: it refuses
    // 01-02-2023 for dd.MM.yyyy.
    for (const std::string& v : {std::string("31.12.2023"), std::string("01x02y2023")}) {
        ValueRegexMatcher m(regex, v);
        EXPECT_TRUE(m.matches()) << v;
    }
    // The matcher keeps a reference to its subject, so the text needs a named variable that lives
    // as long as the matcher; a literal would leave a dangling reference after the declaration.
    std::string oneDigit = "1.2.2023";
    ValueRegexMatcher m(regex, oneDigit);
    EXPECT_FALSE(m.matches());
}

TEST(DatePattern, Parsing) {
    // lenient is the result of toTimePoint() and strict that of toTimePointStrict(), each either a
    // printed date or the text of the exception. parsable is about the form only: 31.02.2023 fits
    // dd.MM.yyyy and is parsable, although no such day exists.
    struct Case {
        std::string value;
        std::string pattern;
        std::string lenient;
        std::string strict;
        bool parsable;
    };
    // Strict parsing tells two failures apart. This message is for a text that does not fit the
    // pattern, such as 1.2.2023 for dd.MM.yyyy; badParts is for one that fits but names an
    // impossible date, such as 01.13.2023.
    const std::string noList = "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
    const std::string badParts =
        "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind "
        "ungueltig.";
    const std::vector<Case> cases = {
        {"31.12.2023", "dd.MM.yyyy", "2023-Dec-31 00:00:00", "2023-Dec-31 00:00:00", true},
        {"1.2.2023", "dd.MM.yyyy", "1970-Jan-01 00:00:00", noList, false},
        {"1.2.2023", "d.M.yyyy", "2023-Feb-01 00:00:00", "2023-Feb-01 00:00:00", true},
        {"01-02-2023", "dd.MM.yyyy", "1970-Jan-01 00:00:00", noList, false},
        {"31.02.2023", "dd.MM.yyyy", "Day of month is not valid for year", badParts, true},
        {"29.02.2024", "dd.MM.yyyy", "2024-Feb-29 00:00:00", "2024-Feb-29 00:00:00", true},
        {"29.02.2023", "dd.MM.yyyy", "Day of month is not valid for year", badParts, true},
        {"2023", "yyyy", "2023-Jan-01 00:00:00", "2023-Jan-01 00:00:00", true},
        {"2023-07-05T10:30:00", "yyyy-MM-dd'T'HH:mm:ss", "2023-Jul-05 10:30:00", "2023-Jul-05 10:30:00",
         true},
        {"01.13.2023", "dd.MM.yyyy", "Month number is out of range 1..12", badParts, true},
        {"32.01.2023", "dd.MM.yyyy", "Day of month value is out of range 1..31", badParts, true},
        {"01.01.1399", "dd.MM.yyyy", "Year is out of valid range: 1400..9999", badParts, true},
        {"20230705", "yyyyMMdd", "2023-Jul-05 00:00:00", "2023-Jul-05 00:00:00", true},
        {"", "dd.MM.yyyy", "1970-Jan-01 00:00:00", noList, false},
    };
    for (const auto& c : cases) {
        DatumText t(c.value, c.pattern);
        EXPECT_EQ(t.isParsable(), c.parsable) << c.value;
        std::string lenient;
        // A text that does not fit the pattern gives 1970-Jan-01 without an exception, while an
        // impossible day, month or year throws std::out_of_range. Callers of toTimePoint()
        // therefore have to tell a real 1970 date from the fallback with isParsable().
        try {
            lenient = text(t.toTimePoint());
        } catch (const std::out_of_range& e) {
            lenient = e.what();
        }
        EXPECT_EQ(lenient, c.lenient) << c.value;
        std::string strict;
        // The strict variant reports both kinds of failure as std::runtime_error;
        // std::out_of_range is not caught here and would fail the test.
        try {
            strict = text(t.toTimePointStrict());
        } catch (const std::runtime_error& e) {
            strict = e.what();
        }
        EXPECT_EQ(strict, c.strict) << c.value;
    }
}

TEST(DatePattern, Formatting) {
    struct Case {
        TimePoint t;
        std::string pattern;
        std::string expected;
    };
    // Day and month are padded to two digits even for d.M.yyyy, so 5 July prints as 05.07.2023. A
    // pattern without date letters takes another path: ./ gives the unpadded 5.7.2023, joined with
    // the first of its two characters.
    const std::vector<Case> cases = {
        {at(2023, 7, 5, 10, 30), "yyyy-MM-dd'T'HH:mm:ss", "2023-07-05T10:30:00"},
        {at(2023, 7, 5), "d.M.yyyy", "05.07.2023"},
        {at(2023, 7, 5), "dd.MM.", "05.07."},
        {at(2023, 7, 5), "yyyyMMdd", "20230705"},
        {at(2023, 7, 5), "dd.MM.yyyy", "05.07.2023"},
        {at(2023, 7, 5), "yyyy", "2023"},
        {at(2023, 7, 5), "", "572023"},
        {at(2023, 7, 5), "./", "5.7.2023"},
        {at(2023, 12, 31, 23, 59, 58), "HH:mm:ss", "23:59:58"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatTimePoint(c.t, c.pattern), c.expected) << c.pattern;
    }
    EXPECT_EQ(formatTimePoint(nadt(), "dd.MM.yyyy"), "");
}

TEST(DatePattern, CompletionAndRanges) {
    DatumText t("24.12", "dd.MM");
    // The year is added to the pattern as well as to the value, so that the two still fit each
    // other when the text is parsed later.
    t.completeYear("dd.MM", false, 2023);
    EXPECT_EQ(t.value, "24.12.2023");
    EXPECT_EQ(t.pattern, "dd.MM.yyyy");
    DatumText withYear("24.12.2020", "dd.MM.yyyy");
    // The value already has a year, so 2020 stays and the offered 2023 is ignored.
    withYear.completeYear("dd.MM.yyyy", true, 2023);
    EXPECT_EQ(withYear.value, "24.12.2020");
    // The value ends in a dot that its pattern lacks; the year goes behind that dot without a
    // second one.
    DatumText dotted("24.12.", "dd.MM");
    dotted.completeYear("dd.MM", true, 2023);
    EXPECT_EQ(dotted.value, "24.12.2023");
    EXPECT_EQ(dotted.pattern, "dd.MM.yyyy");

    // The same vector goes into each call, so the exact two-element results also show that earlier
    // content is dropped.
    std::vector<std::string> parts;
    splitAtSeparator("01.01.2023-31.12.2023", "-", parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"01.01.2023", "31.12.2023"}));
    // Without the separator in the text, start and end are both the whole text, which makes a
    // range of a single day.
    splitAtSeparator("01.01.2023", "/", parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"01.01.2023", "01.01.2023"}));
    splitAtSeparator("abc", "", parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "bc"}));

    std::vector<DatumText> range;
    // The range runs over New Year, and the argument after 2024 decides which end moves. With 1
    // the start keeps 2024 and the end becomes 2025; with 2 the end keeps 2024 and the start
    // becomes 2023; with 0 the end stays in 2024.
    splitDatumBereich("01.12.-31.01.", "-", "dd.MM.", false, 2024, 1, range);
    ASSERT_EQ(range.size(), 2u);
    EXPECT_EQ(text(range[0].toTimePoint()), "2024-Dec-01 00:00:00");
    EXPECT_EQ(text(range[1].toTimePoint()), "2025-Jan-31 00:00:00");
    splitDatumBereich("01.12.-31.01.", "-", "dd.MM.", false, 2024, 2, range);
    EXPECT_EQ(text(range[0].toTimePoint()), "2023-Dec-01 00:00:00");
    EXPECT_EQ(text(range[1].toTimePoint()), "2024-Jan-31 00:00:00");
    splitDatumBereich("01.12.-31.01.", "-", "dd.MM.", false, 2024, 0, range);
    EXPECT_EQ(text(range[1].toTimePoint()), "2024-Jan-31 00:00:00");
    std::vector<int> bases;
    // Gives the years for start and end: 15.01 lies before 15.12, so with mode 1 the end gets
    // 2025. An unreadable end such as xx cannot be compared, and both sides keep 2024.
    datumBereichYearBases("dd.MM", "15.12", "15.01", 1, 2024, false, bases);
    EXPECT_EQ(bases, (std::vector<int>{2024, 2025}));
    datumBereichYearBases("dd.MM", "15.12", "xx", 1, 2024, false, bases);
    EXPECT_EQ(bases, (std::vector<int>{2024, 2024}));
    // Mode 0 answers false even though 15.01 comes before 15.12 within one year; with mode 2 the
    // same pair gives true.
    EXPECT_FALSE(endBeforeStart("15.12", "15.01", "dd.MM", false, 0));
    EXPECT_TRUE(endBeforeStart("15.12", "15.01", "dd.MM", false, 2));
}

TEST(DatePattern, TimePointConstructors) {
    // The arguments run day, month, year. Impossible dates, including years below 1400, come back
    // as not-a-date-time and do not throw, so callers must test the result.
    EXPECT_TRUE(makeDate(31, 4, 2023).is_not_a_date_time());
    EXPECT_TRUE(makeDate(1, 1, 1399).is_not_a_date_time());
    EXPECT_TRUE(makeDate(0, 1, 2023).is_not_a_date_time());
    EXPECT_TRUE(makeDate(29, 2, 2023).is_not_a_date_time());
    EXPECT_EQ(text(makeDate(29, 2, 2024)), "2024-Feb-29 00:00:00");
    EXPECT_TRUE(makeTimeOfDay(24, 0, 0).is_not_a_date_time());
    EXPECT_TRUE(makeTimeOfDay(-1, 0, 0).is_not_a_date_time());
    EXPECT_TRUE(makeTimeOfDay(0, 60, 0).is_not_a_date_time());
    // A time of day is carried on the date 1970-01-01; only its clock part has a meaning.
    EXPECT_EQ(text(makeTimeOfDay(23, 59, 59)), "1970-Jan-01 23:59:59");
    // The date comes from the first argument and the clock from the second, so the 08:00 of the
    // first is lost. If either side is not-a-date-time, the result is too.
    EXPECT_EQ(text(combineDateAndTime(at(2023, 5, 1, 8), makeTimeOfDay(12, 30, 0))), "2023-May-01 12:30:00");
    EXPECT_TRUE(combineDateAndTime(nadt(), makeTimeOfDay(12, 30, 0)).is_not_a_date_time());
    EXPECT_TRUE(combineDateAndTime(at(2023, 5, 1), nadt()).is_not_a_date_time());
}

TEST(DatePattern, ParseDateTextsWithoutFallingBackTo1970) {
    // start and end are the results for PERIOD_ANFANG and PERIOD_ENDE. They differ only where the
    // pattern leaves parts open: 02.2024 gives 1 February or 29 February, and 2023 gives 1 January
    // or 31 December. A missing year, as in 24.12, is taken from the argument 2024.
    struct Case {
        std::string value;
        std::string pattern;
        std::string orNotADate;
        std::string start;
        std::string end;
    };
    const std::string nadtText = "not-a-date-time";
    const std::vector<Case> cases = {
        {"31.12.2023", "dd.MM.yyyy", "2023-Dec-31 00:00:00", "2023-Dec-31 00:00:00", "2023-Dec-31 00:00:00"},
        {"24.12", "dd.MM", "2024-Dec-24 00:00:00", "2024-Dec-24 00:00:00", "2024-Dec-24 00:00:00"},
        {"02.2024", "MM.yyyy", "2024-Feb-01 00:00:00", "2024-Feb-01 00:00:00", "2024-Feb-29 00:00:00"},
        {"2023", "yyyy", "2023-Jan-01 00:00:00", "2023-Jan-01 00:00:00", "2023-Dec-31 00:00:00"},
        {"31.02.2023", "dd.MM.yyyy", nadtText, nadtText, nadtText},
        {"01-02-2023", "dd.MM.yyyy", nadtText, nadtText, nadtText},
        {"", "dd.MM.yyyy", nadtText, nadtText, nadtText},
        {"garbage", "yyyy", nadtText, nadtText, nadtText},
    };
    for (const auto& c : cases) {
        DatumText t(c.value, c.pattern);
        EXPECT_EQ(text(parseDateOrNotADate(t, 2024)), c.orNotADate) << c.value;
        EXPECT_EQ(text(parseDateText(t, PERIOD_ANFANG, 2024)), c.start) << c.value;
        EXPECT_EQ(text(parseDateText(t, PERIOD_ENDE, 2024)), c.end) << c.value;
        EXPECT_EQ(t.value, c.value);  // taken by value
    }
}

TEST(DatumBereich, Overlaps) {
    // The logger is given a pointer to sink, so sink is declared first and is destroyed last.
    LoggerImpl sink;
    ValidationLogger logger(&sink);
    DatumBereich march(at(2023, 3, 1), at(2023, 3, 31), logger);
    DatumBereich lateMarchApril(at(2023, 3, 31), at(2023, 4, 30), logger);
    DatumBereich april(at(2023, 4, 1), at(2023, 4, 30), logger);
    DatumBereich reversed(at(2023, 3, 31), at(2023, 3, 1), logger);
    // Both ends belong to a range, so sharing the single day 31 March is an overlap, while 31
    // March and 1 April are only neighbours.
    EXPECT_TRUE(march.overlaps(lateMarchApril));
    EXPECT_TRUE(lateMarchApril.overlaps(march));
    EXPECT_FALSE(march.overlaps(april));
    // A range whose end lies before its start can be built, but it is invalid and overlaps
    // nothing, whichever side asks. A not-a-date-time bound, in contrast, makes the constructor
    // throw.
    EXPECT_FALSE(reversed.isValid());
    EXPECT_FALSE(reversed.overlaps(march));
    EXPECT_FALSE(march.overlaps(reversed));
    EXPECT_TRUE(march.overlapsAny({april, lateMarchApril}));
    EXPECT_FALSE(march.overlapsAny({april}));
    EXPECT_FALSE(march.overlapsAny({}));
    EXPECT_EQ(messageOf([&] { DatumBereich(nadt(), at(2023, 1, 1), logger); }),
              "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    EXPECT_THROW(DatumBereich(at(2023, 1, 1), nadt(), logger), std::runtime_error);
}

TEST(DatumParts, FixedPositionDates) {
    struct Case {
        std::string text;
        std::string pattern;
        bool expected;
    };
    // The text is read at the positions of the pattern letters, without separators. 29 February
    // needs a year that proves it: 2902 with ddMM fails, 290224 with ddMMyy passes, and 29021900
    // fails because 1900 is no leap year. A single y, a text longer than its pattern and
    // non-digits are refused.
    const std::vector<Case> cases = {
        {"290224", "ddMMyy", true},
        {"290223", "ddMMyy", false},
        {"310423", "ddMMyy", false},
        {"0423", "MMyy", true},
        {"1323", "MMyy", false},
        {"29022024", "ddMMyyyy", true},
        {"29021900", "ddMMyyyy", false},
        {"2902", "ddMM", false},
        {"3112", "ddMM", true},
        {"290224", "ddMMy", false},
        {"ab0224", "ddMMyy", false},
        {"240229", "yyMMdd", true},
        {"12", "HH", false},
        {"2902", "dd", false},
        {"00", "dd", false},
        {"010124", "ddMMyy", true},
        {"000124", "ddMMyy", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatumParts::isValidDate(c.text, c.pattern), c.expected) << c.text << " " << c.pattern;
    }
    // Asking for a single d in a pattern that has dd is an error, not position 0.
    EXPECT_THROW(DatumParts::tokenPosition("ddMMyy", "d"), std::exception);
    EXPECT_EQ(DatumParts::tokenPosition("ddMMyy", "yy"), 4u);
    const int now = nubo::util::todayInGermany().year();
    EXPECT_EQ(DatumParts::currentYear(), now);
    // Two digits stand for a year no later than the current one: if now is 2024, 24 gives 2024 and
    // 25 gives 1925.
    EXPECT_EQ(DatumParts::expandTwoDigitYear(now % 100), now);
    EXPECT_EQ(DatumParts::expandTwoDigitYear((now + 1) % 100), now + 1 - 100);
    EXPECT_EQ(DatumParts::leapDayCount(2024), 1);
    EXPECT_EQ(DatumParts::leapDayCount(1900), 0);
    EXPECT_EQ(DatumParts::leapDayCount(2000), 1);
}

}  // namespace NUBO_TU
