/*
 * Checks the date and date range formats against tables of input values, each with the expected
 * message number, rule key and filled-in message text. The tables go through runCases, which runs
 * one format on one value under optional display settings and compares the outcome. Besides plain
 * validity they pin which finding wins when several would fit, and where the limits at 1400,
 * 16.10.1583 and 1900 lie. Separate tests cover the parameters a format reports, the conversion
 * between display and internal notation, and the ordering of values.
 */
#include <gtest/gtest.h>

#include "rules/runtime/FormatDefinitionDatum.h"
#include "rules/runtime/FormatDefinitionDatumBereich.h"
#include "testsupport/FormatCheckSupport.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using formatcheck::expectedText;
using formatcheck::info;
using formatcheck::run;

namespace {

using Fill = std::vector<std::pair<std::string, std::string>>;

// One table row. The format is only pointed to, so it must outlive the table; the tests declare
// their formats as locals ahead of it.
struct Case {
    const IFormatDefinition* format;
    std::string value;
    int number;  // 0: valid
    std::string key;
    // Placeholders of the message with the text expected in their place; runCases does not look at
    // it for valid rows.
    Fill fill;
    // The default lets a row leave the display settings out, and the value is then read in the
    // pattern of the format itself.
    DarstellungsInformation display = DarstellungsInformation();
};

// A valid row must give result 0 and no finding. A faulty row must give exactly one finding, so a
// value with several defects may not be reported twice.
void runCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        // Adds the value and message number to any failure below, since the line reported is the
        // same for every row.
        SCOPED_TRACE(c.value + " / " + std::to_string(c.number));
        auto outcome = run(*c.format, c.value, c.display);
        if (c.number == 0) {
            EXPECT_EQ(outcome.result, 0);
            EXPECT_EQ(outcome.findings, 0) << outcome.text;
            continue;
        }
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(outcome.findings, 1);
        EXPECT_EQ(outcome.key, c.key);
        EXPECT_EQ(outcome.text, expectedText(c.number, c.fill));
        // A placeholder forgotten in the row could stay unfilled in both the actual and the
        // expected text, and the comparison above would still pass. This check catches that.
        EXPECT_FALSE(formatcheck::hasPlaceholder(outcome.text)) << outcome.text;
    }
}

// Messages show the pattern in German letters, so dd.MM.yyyy appears as TT.MM.JJJJ.
const Fill TTMMJJJJ = {{"<dateFormat>", "TT.MM.JJJJ"}};

TEST(FormatDefinitionDatum, CheckTable) {
    const FormatDefinitionDatum datum("dd.MM.yyyy", false, 0);
    // The second argument set to true refuses dates before 1900: 31.12.1899 gives 53, while
    // 01.01.1900 is valid.
    const FormatDefinitionDatum zusatz("dd.MM.yyyy", true, 0);
    // With 1 as the third argument the day may be unknown, written 00, but month and year may not:
    // 00.05.2023 passes, 01.00.2023 gives 57 and 01.05.0000 gives 59.
    const FormatDefinitionDatum tagOptional("dd.MM.yyyy", false, 1);
    // With 3 even 00.00.0000 passes, yet a known day with unknown month and year, as in
    // 05.00.0000, is refused with 62.
    const FormatDefinitionDatum jahrOptional("dd.MM.yyyy", false, 3);
    const FormatDefinitionDatum jahr("yyyy", true, 0);
    const FormatDefinitionDatum tagMonat("dd.MM", false, 0);
    // DatumNullenOptional "j" permits leading zeros to be dropped, so 1.2.2023 is as good as
    // 01.02.2023.
    const auto tmj = info({{"DatumTrenner", "."},
                           {"DatumBereichTrenner", "-"},
                           {"DatumReihenfolge", "TMJ"},
                           {"DatumNullenOptional", "j"}});
    // The display order also changes the message: the pattern named there becomes JJJJ-MM-TT, and
    // 01.02.2023 no longer matches.
    const auto jmt = info({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}});
    // Same separators and order as tmj but with leading zeros still required. It shows that a day
    // and month may end in a dot, as in 24.12., once display settings are given; without them that
    // value gives 51.
    const auto tmjPunkt =
        info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}});
    // Number 51 stands for a value that does not fit the pattern, 54 for a day the month lacks, 55
    // for a month above 12 and 56 for 29 February outside a leap year. 2100 is divisible by 100
    // but not by 400 and so has no such day, while 2000 has. 52 means before 16.10.1583. Where
    // dates from 1900 on are wanted, 53 takes precedence over 52 and 54: 31.02.1850 gives 53,
    // though still under the key datumFormatFalsch.
    const std::vector<Case> cases = {
        {&datum, "31.12.2023", 0, "", {}},
        {&datum, "29.02.2024", 0, "", {}},
        {&datum,
         "31.02.2023",
         54,
         "datumFormatFalsch",
         {{"<dateString>", "31.02.2023"}, {"<dateStringDay>", "31"}, {"<dateFormat>", "TT.MM.JJJJ"}}},
        {&datum,
         "31.04.2023",
         54,
         "datumFormatFalsch",
         {{"<dateString>", "31.04.2023"}, {"<dateStringDay>", "31"}, {"<dateFormat>", "TT.MM.JJJJ"}}},
        {&datum,
         "29.02.2023",
         56,
         "datumFormatFalsch",
         {{"<dateString>", "29.02.2023"}, {"<dateStringYear>", "2023"}, {"<dateFormat>", "TT.MM.JJJJ"}}},
        {&datum,
         "29.02.2100",
         56,
         "datumFormatFalsch",
         {{"<dateString>", "29.02.2100"}, {"<dateStringYear>", "2100"}, {"<dateFormat>", "TT.MM.JJJJ"}}},
        {&datum, "29.02.2000", 0, "", {}},
        {&datum,
         "01.13.2023",
         55,
         "datumFormatFalsch",
         {{"<dateStringMonth>", "13"}, {"<dateFormat>", "TT.MM.JJJJ"}}},
        {&datum, "12.2023", 51, "datumFormatFalsch", TTMMJJJJ},
        {&datum, "", 51, "datumFormatFalsch", TTMMJJJJ},
        {&datum, "00.01.2023", 51, "datumFormatFalsch", TTMMJJJJ},
        {&datum, "01.00.2023", 51, "datumFormatFalsch", TTMMJJJJ},
        {&datum, "2023-02-01", 51, "datumFormatFalsch", TTMMJJJJ},
        {&datum, "01.01.1970x", 51, "datumFormatFalsch", TTMMJJJJ},
        {&datum, "01.01.1970", 0, "", {}},
        {&datum, "15.10.1583", 52, "datumFalsch", TTMMJJJJ},
        {&datum, "16.10.1583", 0, "", {}},
        {&datum, "01.01.1400", 52, "datumFalsch", TTMMJJJJ},
        {&zusatz, "15.10.1583", 53, "datumFalsch", TTMMJJJJ},
        {&zusatz, "16.10.1583", 53, "datumFalsch", TTMMJJJJ},
        {&zusatz, "31.12.1899", 53, "datumFalsch", TTMMJJJJ},
        {&zusatz, "01.01.1900", 0, "", {}},
        {&zusatz, "31.02.1850", 53, "datumFormatFalsch", TTMMJJJJ},
        {&tagOptional, "00.05.2023", 0, "", {}},
        {&tagOptional, "01.00.2023", 57, "datumFalsch", {}},
        {&tagOptional, "01.05.0000", 59, "datumFalsch", {}},
        {&tagOptional, "0.05.2023", 51, "datumFormatFalsch", TTMMJJJJ},
        {&tagOptional, "0.5.2023", 64, "datumFalsch", {}, tmj},
        {&tagOptional,
         "31.02.2023",
         54,
         "datumFormatFalsch",
         {{"<dateString>", "31.02.2023"}, {"<dateStringDay>", "31"}, {"<dateFormat>", "TT.MM.JJJJ"}}},
        {&tagOptional, "x", 51, "datumFormatFalsch", TTMMJJJJ},
        {&jahrOptional, "05.00.0000", 62, "datumFalsch", {}},
        {&jahrOptional, "00.00.0000", 0, "", {}},
        {&jahrOptional, "00.03.2020", 0, "", {}},
        {&jahr, "2023", 0, "", {}},
        {&jahr, "1899", 53, "datumFalsch", {{"<dateFormat>", "JJJJ"}}},
        {&jahr, "20x3", 51, "datumFormatFalsch", {{"<dateFormat>", "JJJJ"}}},
        // The base year 2000 of the form completes a day and month; 2000 is a leap year.
        {&tagMonat, "29.02", 0, "", {}},
        {&tagMonat,
         "30.02",
         54,
         "datumFormatFalsch",
         {{"<dateString>", "30.02.2000"}, {"<dateStringDay>", "30"}, {"<dateFormat>", "TT.MM"}}},
        {&tagMonat, "24.12.", 51, "datumFormatFalsch", {{"<dateFormat>", "TT.MM"}}},
        {&tagMonat, "24.12.", 0, "", {}, tmjPunkt},
        {&tagMonat, "24.12", 0, "", {}, tmjPunkt},
        {&datum, "1.2.2023", 0, "", {}, tmj},
        {&datum, "01.02.2023", 0, "", {}, tmj},
        {&datum,
         "31.2.2023",
         54,
         "datumFormatFalsch",
         {{"<dateString>", "31.2.2023"}, {"<dateStringDay>", "31"}, {"<dateFormat>", "TT.MM.JJJJ"}},
         tmj},
        {&datum, "2023-02-01", 0, "", {}, jmt},
        {&datum, "01.02.2023", 51, "datumFormatFalsch", {{"<dateFormat>", "JJJJ-MM-TT"}}, jmt},
        {&datum,
         "2023-02-30",
         54,
         "datumFormatFalsch",
         {{"<dateString>", "2023-02-30"}, {"<dateStringDay>", "30"}, {"<dateFormat>", "JJJJ-MM-TT"}},
         jmt},
    };
    runCases(cases);
}

// Years below 1400 are beyond the strict reader: such a date is analysed like any unreadable one (its day
// named as faulty, or the year when the field wants dates from 1900 on), not reported as lying before
// 16.10.1583. Of a range only the start is compared with 16.10.1583 and 1900.
TEST(FormatDefinitionDatum, OldYears) {
    const FormatDefinitionDatum datum("dd.MM.yyyy", false, 0);
    const FormatDefinitionDatum zusatz("dd.MM.yyyy", true, 0);
    const FormatDefinitionDatumBereich bereich(FormatDatenDatumBereich{"dd.MM.yyyy", false, 0, "-", 0});
    const FormatDefinitionDatumBereich bereichZusatz(FormatDatenDatumBereich{"dd.MM.yyyy", true, 0, "-", 0});
    // Builds the fill for a faulty day. The day is passed separately because the message shows it
    // without leading zero: 01.01.1300 names day "1".
    auto day = [](const std::string& date, const std::string& d) {
        return Fill{{"<dateString>", date}, {"<dateStringDay>", d}, {"<dateFormat>", "TT.MM.JJJJ"}};
    };
    const Fill range = {{"<timeIntervalFormat>", "TT.MM.JJJJ-TT.MM.JJJJ"}};
    // Messages about a range name the pattern of the whole range in addition to the faulty date.
    auto rangeDay = [&](const std::string& date, const std::string& d) {
        Fill fill = day(date, d);
        fill.push_back(range.front());
        return fill;
    };
    const Fill rangeFormats = {{"<dateFormat>", "TT.MM.JJJJ"}, range.front()};
    // The border shows in neighbouring rows: 31.12.1399 gives 54 although that day exists,
    // 01.01.1400 gives 52. In ranges 71 and 74 name a faulty day in the start and in the end. An
    // end before 16.10.1583 is not measured against that date but against the start, so
    // 16.10.1583-15.10.1583 gives 68, not 69. With dates wanted from 1900 on, an unreadable end
    // such as 01.01.1300 gives 70 even when the start is valid.
    const std::vector<Case> cases = {
        // Single dates.
        {&datum, "01.01.1300", 54, "datumFormatFalsch", day("01.01.1300", "1")},
        {&datum, "31.12.1399", 54, "datumFormatFalsch", day("31.12.1399", "31")},
        {&datum,
         "29.02.1300",
         56,
         "datumFormatFalsch",
         {{"<dateString>", "29.02.1300"}, {"<dateStringYear>", "1300"}, {"<dateFormat>", "TT.MM.JJJJ"}}},
        {&datum,
         "01.13.1300",
         55,
         "datumFormatFalsch",
         {{"<dateStringMonth>", "13"}, {"<dateFormat>", "TT.MM.JJJJ"}}},
        {&datum, "01.01.1400", 52, "datumFalsch", TTMMJJJJ},
        {&datum, "15.10.1583", 52, "datumFalsch", TTMMJJJJ},
        {&datum, "16.10.1583", 0, "", {}},
        {&datum, "31.12.1899", 0, "", {}},
        {&zusatz, "01.01.1300", 53, "datumFormatFalsch", TTMMJJJJ},
        {&zusatz, "01.01.1500", 53, "datumFalsch", TTMMJJJJ},
        {&zusatz, "31.12.1899", 53, "datumFalsch", TTMMJJJJ},
        {&zusatz, "01.01.1900", 0, "", {}},
        // Range starts.
        {&bereich, "01.01.1300-01.01.2000", 71, "datumBereichFormatFalsch", rangeDay("01.01.1300", "1")},
        {&bereich, "01.01.1400-01.01.2000", 69, "datumBereichDatumFalsch", range},
        {&bereich, "15.10.1583-01.01.2000", 69, "datumBereichDatumFalsch", range},
        {&bereich, "16.10.1583-01.01.2000", 0, "", {}},
        {&bereichZusatz, "01.01.1300-01.01.2000", 70, "datumBereichFormatFalsch", rangeFormats},
        {&bereichZusatz, "01.01.1500-01.01.2000", 70, "datumBereichDatumFalsch", range},
        {&bereichZusatz, "31.12.1899-01.01.2000", 70, "datumBereichDatumFalsch", range},
        {&bereichZusatz, "01.01.1900-01.01.2000", 0, "", {}},
        // Range ends: only an unreadable one or one before the start is refused.
        {&bereich, "16.10.1583-01.01.1300", 74, "datumBereichFormatFalsch", rangeDay("01.01.1300", "1")},
        {&bereich, "16.10.1583-31.12.1399", 74, "datumBereichFormatFalsch", rangeDay("31.12.1399", "31")},
        {&bereich, "16.10.1583-15.10.1583", 68, "datumBereichNichtGueltig", range},
        {&bereich, "01.01.1400-01.01.1500", 69, "datumBereichDatumFalsch", range},
        {&bereich, "16.10.1583-16.10.1583", 0, "", {}},
        {&bereichZusatz, "01.01.1900-01.01.1300", 70, "datumBereichFormatFalsch", rangeFormats},
        {&bereichZusatz, "01.01.1900-31.12.1899", 68, "datumBereichNichtGueltig", range},
        {&bereichZusatz, "01.01.1900-01.01.1900", 0, "", {}},
    };
    runCases(cases);
}

TEST(FormatDefinitionDatum, ParametersConversionAndOrder) {
    const FormatDefinitionDatum datum(FormatDatenDatum{"dd.MM.yyyy", true, 0});
    // any_cast throws when the stored type differs, so these lines pin the type of each parameter
    // as well as its value.
    EXPECT_EQ(boost::any_cast<std::string>(datum.getParameter("Format")), "TT.MM.JJJJ");
    EXPECT_EQ(boost::any_cast<std::string>(datum.getParameter("Feldtyp")), "Datum");
    EXPECT_EQ(boost::any_cast<int>(datum.getParameter("MinLaenge")), 10);
    EXPECT_EQ(boost::any_cast<int>(datum.getParameter("MaxLaenge")), 10);
    // A parameter that a date does not have comes back as an empty any rather than as an error.
    EXPECT_TRUE(datum.getParameter("Nachkommastellen").empty());
    // Quotes in the pattern mark literal text and do not count: dd'.'MM has seven characters, its
    // values such as 24.12 have five.
    EXPECT_EQ(boost::any_cast<int>(FormatDefinitionDatum("dd'.'MM", false, 0).getParameter("MaxLaenge")), 5);
    EXPECT_EQ(datum.getZeroText(nullptr, DarstellungsInformation()), "");
    EXPECT_EQ(datum.getFormatTyp(), 2);
    EXPECT_EQ(datum.getDatumsmuster(), "dd.MM.yyyy");

    const auto tmj = info({{"DatumTrenner", "."},
                           {"DatumBereichTrenner", "-"},
                           {"DatumReihenfolge", "TMJ"},
                           {"DatumNullenOptional", "j"}});
    DarstellungsEinstellungen settings(',', tmj, 2000);
    // Without display information convert hands the text back unchanged, so 1.2.2023 is not padded
    // to 01.02.2023.
    DarstellungsEinstellungen none(',', DarstellungsInformation(), 2000);
    EXPECT_EQ(datum.convert("1.2.2023", settings, false, nullptr), "01.02.2023");
    EXPECT_EQ(datum.convert("1.2.2023", none, false, nullptr), "1.2.2023");
    // Empty input stays empty instead of being turned into a date.
    EXPECT_EQ(datum.convert("", settings, false, nullptr), "");
    const auto jmt = info({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}});
    EXPECT_EQ(datum.convert("2023-02-01", DarstellungsEinstellungen(',', jmt, 2000), false, nullptr),
              "01.02.2023");

    struct Order {
        std::string a, b;
        int expected;
    };
    // The order is by calendar, not by text: 31.12.2022 comes before 01.01.2023, and 02.01.2023
    // before 01.02.2023, though a comparison of the strings would say the opposite in both cases.
    const std::vector<Order> order = {{"01.01.2023", "31.12.2022", 1},
                                      {"31.12.2022", "01.01.2023", -1},
                                      {"01.01.2023", "01.01.2023", 0},
                                      {"02.01.2023", "01.02.2023", -1}};
    for (const auto& o : order) {
        EXPECT_EQ(datum.compareValues(o.a, o.b), o.expected) << o.a << " " << o.b;
    }
    // Single pattern letters appear doubled in messages, since d and M become TT and MM.
    EXPECT_EQ(toMeldungsMuster("d.M.yyyy"), "TT.MM.JJJJ");
    // Only the date letters and the half-day marker are translated. Case matters: MM is the month,
    // while the minutes mm stay as they are.
    EXPECT_EQ(toMeldungsMuster("yyyy-MM-dd HH:mm a"), "JJJJ-MM-TT HH:mm AM/PM");
}

TEST(FormatDefinitionDatumBereich, CheckTable) {
    const FormatDefinitionDatumBereich bereich(FormatDatenDatumBereich{"dd.MM.yyyy", false, 0, "-", 0});
    const FormatDefinitionDatumBereich zusatz(FormatDatenDatumBereich{"dd.MM.yyyy", true, 0, "-", 0});
    // The last value sets how a range without years may cross the year end. 15.12-15.01 is
    // accepted with 1 and 2, but with 0 both dates fall into the same year and the end lies before
    // the start, which gives 68.
    const FormatDefinitionDatumBereich wechsel(FormatDatenDatumBereich{"dd.MM", false, 0, "-", 1});
    const FormatDefinitionDatumBereich rueck(FormatDatenDatumBereich{"dd.MM", false, 0, "-", 2});
    const FormatDefinitionDatumBereich ohne(FormatDatenDatumBereich{"dd.MM", false, 0, "-", 0});
    const Fill range = {{"<timeIntervalFormat>", "TT.MM.JJJJ-TT.MM.JJJJ"}};
    // Takes its argument by value, so the two patterns are appended to a copy and each row gets a
    // fill of its own.
    auto with = [&](Fill extra) {
        extra.insert(extra.end(),
                     {{"<dateFormat>", "TT.MM.JJJJ"}, {"<timeIntervalFormat>", "TT.MM.JJJJ-TT.MM.JJJJ"}});
        return extra;
    };
    const auto slash =
        info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}});
    // Faults in the start are numbered 71 for the day, 72 for the month and 73 for 29 February;
    // the same faults in the end are three higher, 74 to 76. Number 67 covers a range that cannot
    // be split into two readable dates, and its key tells the cases apart:
    // datumBereichTrennerFehlt when the separator is absent, datumBereichFormatFalsch when it is
    // there but one side is empty or unreadable. Under slash settings the hyphen no longer
    // separates, and the message shows the pattern with a slash.
    const std::vector<Case> cases = {
        {&bereich, "01.01.2023-31.12.2023", 0, "", {}},
        {&bereich, "01.01.2023-01.01.2023", 0, "", {}},
        {&bereich, "01.01.2023", 67, "datumBereichTrennerFehlt", range},
        {&bereich, "-31.12.2023", 67, "datumBereichFormatFalsch", range},
        {&bereich, "01.01.2023-", 67, "datumBereichFormatFalsch", range},
        {&bereich, "31.12.2023-01.01.2023", 68, "datumBereichNichtGueltig", range},
        {&bereich, "31.02.2023-01.03.2023", 71, "datumBereichFormatFalsch",
         with({{"<dateString>", "31.02.2023"}, {"<dateStringDay>", "31"}})},
        {&bereich, "01.01.2023-31.04.2023", 74, "datumBereichFormatFalsch",
         with({{"<dateString>", "31.04.2023"}, {"<dateStringDay>", "31"}})},
        {&bereich, "01.13.2023-01.01.2024", 72, "datumBereichFormatFalsch",
         with({{"<dateStringMonth>", "13"}})},
        {&bereich, "01.01.2023-01.13.2023", 75, "datumBereichFormatFalsch",
         with({{"<dateStringMonth>", "13"}})},
        {&bereich, "29.02.2023-01.03.2023", 73, "datumBereichFormatFalsch",
         with({{"<dateString>", "29.02.2023"}, {"<dateStringYear>", "2023"}})},
        {&bereich, "01.01.2023-29.02.2023", 76, "datumBereichFormatFalsch",
         with({{"<dateString>", "29.02.2023"}, {"<dateStringYear>", "2023"}})},
        {&bereich, "x-01.01.2023", 67, "datumBereichFormatFalsch", range},
        {&bereich, "15.10.1583-01.01.2000", 69, "datumBereichDatumFalsch", range},
        {&bereich, "16.10.1583-01.01.2000", 0, "", {}},
        {&zusatz, "31.12.1899-01.01.2000", 70, "datumBereichDatumFalsch", range},
        {&zusatz, "01.01.1900-01.01.2000", 0, "", {}},
        {&zusatz, "31.02.1850-01.01.2000", 70, "datumBereichFormatFalsch", range},
        {&bereich, "01.01.2023/31.01.2023", 0, "", {}, slash},
        {&bereich,
         "01.01.2023-31.01.2023",
         67,
         "datumBereichTrennerFehlt",
         {{"<timeIntervalFormat>", "TT.MM.JJJJ/TT.MM.JJJJ"}},
         slash},
        {&wechsel, "15.12-15.01", 0, "", {}},
        {&rueck, "15.12-15.01", 0, "", {}},
        {&ohne, "15.12-15.01", 68, "datumBereichNichtGueltig", {{"<timeIntervalFormat>", "TT.MM-TT.MM"}}},
        {&ohne, "15.01-15.12", 0, "", {}},
    };
    runCases(cases);
}

TEST(FormatDefinitionDatumBereich, ParametersConversionAndOrder) {
    const FormatDefinitionDatumBereich bereich(FormatDatenDatumBereich{"dd.MM.yyyy", false, 0, "-", 1});
    EXPECT_EQ(boost::any_cast<std::string>(bereich.getParameter("Format")), "TT.MM.JJJJ-TT.MM.JJJJ");
    EXPECT_EQ(boost::any_cast<std::string>(bereich.getParameter("Feldtyp")), "DatumBereich");
    // Two dates of ten characters and the separator make 21.
    EXPECT_EQ(boost::any_cast<int>(bereich.getParameter("MaxLaenge")), 21);
    EXPECT_EQ(boost::any_cast<int>(bereich.getParameter("MinLaenge")), 21);
    EXPECT_EQ(bereich.getFormatTyp(), 3);
    EXPECT_EQ(bereich.getBereichTrenner(), "-");
    EXPECT_EQ(bereich.getJahreswechselModus(), 1);
    EXPECT_FALSE(bereich.isTeilbekannt());
    // Only the start decides the order: these ranges end on different days and still compare as
    // equal, so 0 does not mean that the values are identical.
    EXPECT_EQ(bereich.compareValues("01.01.2023-31.01.2023", "01.01.2023-28.02.2023"), 0);
    EXPECT_EQ(bereich.compareValues("02.01.2023-31.01.2023", "01.01.2023-28.02.2023"), 1);

    const auto slash =
        info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}});
    DarstellungsEinstellungen settings(',', slash, 2000);
    EXPECT_EQ(bereich.convert("01.01.2023/31.01.2023", settings, false, nullptr), "01.01.2023-31.01.2023");
    // The third argument reverses the direction. With true the internal hyphen becomes the slash
    // of the display settings, with false the slash becomes the hyphen.
    EXPECT_EQ(bereich.convert("01.01.2023-31.01.2023", settings, true, nullptr), "01.01.2023/31.01.2023");
    EXPECT_EQ(bereich.convert("", settings, true, nullptr), "");

    // A day-and-month range across the year end: mode 1 puts the end into the year after the base year.
    const FormatDefinitionDatumBereich wechsel(FormatDatenDatumBereich{"dd.MM", false, 0, "-", 1});
    const auto tm = info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}});
    // The years used to place the two dates do not show in the result; only the separator changes,
    // and the December start stays in front of the January end.
    EXPECT_EQ(wechsel.convert("15.12/15.01", DarstellungsEinstellungen(',', tm, 2000), false, nullptr),
              "15.12-15.01");
}

}  // namespace

}  // namespace NUBO_TU
