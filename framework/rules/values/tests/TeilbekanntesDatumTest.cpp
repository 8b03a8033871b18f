/*
 * Checks dates in which day, month or year may be unknown, written as zeros such as "00.05.2023".
 * A DatumText carries a value together with its pattern, and the DatumTeil constants name the part
 * to read or write in both. The tests go from finding parts, through completing short dates and
 * filling unknown parts, to checking a date against a permitted degree of vagueness and turning it
 * into a time point. Several operations change the DatumText in place, so the tests look at its
 * value afterwards.
 */
#include <gtest/gtest.h>

#include "ValueTestSupport.h"
#include "rules/values/DatumTeil.h"
#include "rules/values/DatumText.h"
#include "rules/values/TeilbekanntesDatum.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using valuetest::messageOf;
using valuetest::text;

namespace {}  // namespace

TEST(DatumTeil, PartsAndBoundaries) {
    EXPECT_EQ(DATUMTEIL_TAG.getLetter(), 'd');
    EXPECT_EQ(DATUMTEIL_TAG.getUnknownMarker(), "00");
    EXPECT_EQ(DATUMTEIL_MONAT.getLetter(), 'M');
    EXPECT_EQ(DATUMTEIL_JAHR.getUnknownMarker(), "0000");
    EXPECT_EQ(DATUMTEIL_STUNDE.getLetter(), 'H');
    EXPECT_TRUE(DATUMTEIL_JAHR.findIn("dd.MM.yyyy"));
    EXPECT_FALSE(DATUMTEIL_JAHR.findIn("dd.MM"));
    // Equality depends on the letter alone: a part with the marker "x" still equals the day
    // constant.
    EXPECT_TRUE(DatumTeil('d', "x").equals(DATUMTEIL_TAG));
    // The lookup returns a reference to the shared constant, not a copy, which is why addresses
    // are compared. Its letters J, M and T differ from the pattern letters y, M and d.
    EXPECT_EQ(&DatumTeil::fromReihenfolgeZeichen('J'), &DATUMTEIL_JAHR);
    EXPECT_EQ(&DatumTeil::fromReihenfolgeZeichen('M'), &DATUMTEIL_MONAT);
    EXPECT_EQ(&DatumTeil::fromReihenfolgeZeichen('T'), &DATUMTEIL_TAG);
    EXPECT_EQ(messageOf([] { DatumTeil::fromReihenfolgeZeichen('X'); }), "Unerlaubte Eingabe X");

    EXPECT_EQ(getPeriodBoundary(true), PERIOD_ANFANG);
    EXPECT_EQ(getPeriodBoundary(false), PERIOD_ENDE);
    EXPECT_EQ(getPeriodBoundary(true).get(), 0);
    EXPECT_EQ(getPeriodBoundary(false).get(), 1);
    EXPECT_EQ(getBoundaryMonthText(PERIOD_ANFANG), "01");
    EXPECT_EQ(getBoundaryMonthText(PERIOD_ENDE), "12");
}

TEST(DatumText, Completions) {
    struct Case {
        std::string value;
        std::string pattern;
        std::string operation;
        std::string expectedValue;
        std::string expectedPattern;
    };
    // The separator is taken from the pattern. "24.12" and "24.12." both become "24.12.2024",
    // without a doubled dot, while "2412" and the bare year "2024" have no separator and grow into
    // packed dates. Completing to the end uses the real month length, so 02.2024 gives day 29 and
    // 02.2023 gives day 28. Patterns without date parts, and complete dates, stay as they are.
    const std::vector<Case> cases = {
        {"24.12", "dd.MM", "year", "24.12.2024", "dd.MM.yyyy"},
        {"24.12.", "dd.MM.", "year", "24.12.2024", "dd.MM.yyyy"},
        {"10:15", "HH:mm", "year", "10:15", "HH:mm"},
        {"24.12.2023", "dd.MM.yyyy", "year", "24.12.2023", "dd.MM.yyyy"},
        {"2412", "ddMM", "year", "24122024", "ddMMyyyy"},
        {"02.2024", "MM.yyyy", "end", "29.02.2024", "dd.MM.yyyy"},
        {"02.2023", "MM.yyyy", "end", "28.02.2023", "dd.MM.yyyy"},
        {"02.2024", "MM.yyyy", "start", "01.02.2024", "dd.MM.yyyy"},
        {"12.2024", "MM.yyyy", "end", "31.12.2024", "dd.MM.yyyy"},
        {"2024", "yyyy", "end", "31122024", "ddMMyyyy"},
        {"2024", "yyyy", "start", "01012024", "ddMMyyyy"},
        {"10:15", "HH:mm", "end", "10:15", "HH:mm"},
        {"24.12.2023", "dd.MM.yyyy", "end", "24.12.2023", "dd.MM.yyyy"},
        {"24.12.", "dd.MM", "align", "24.12.", "dd.MM."},
        {"24.12", "dd.MM.", "align", "24.12.", "dd.MM."},
        {"2412", "ddMM", "align", "2412", "ddMM"},
    };
    for (const auto& c : cases) {
        // Value and pattern are changed together, since a later part lookup relies on the two
        // matching.
        DatumText t(c.value, c.pattern);
        if (c.operation == "year") {
            t.appendYearIfMissing(2024);
        } else if (c.operation == "align") {
            t.alignTrailingSeparator();
        } else {
            t.completeToBoundary(c.operation == "start" ? PERIOD_ANFANG : PERIOD_ENDE);
        }
        EXPECT_EQ(t.value, c.expectedValue) << c.value << " " << c.operation;
        EXPECT_EQ(t.pattern, c.expectedPattern) << c.value << " " << c.operation;
    }
}

TEST(TeilbekanntesDatum, Parts) {
    DatumText t("00.05.2023", "dd.MM.yyyy");
    EXPECT_EQ(t.getPart(DATUMTEIL_TAG), "00");
    EXPECT_TRUE(t.isPartUnknown(DATUMTEIL_TAG));
    EXPECT_FALSE(t.isPartUnknown(DATUMTEIL_MONAT));
    EXPECT_FALSE(t.isYearUnknown());
    // A year that the pattern lacks is not an unknown year; unknown means that the zero marker is
    // really there.
    DatumText noYear("00.05", "dd.MM");
    EXPECT_EQ(noYear.getPart(DATUMTEIL_JAHR), "");
    EXPECT_FALSE(noYear.isYearUnknown());
    DatumText packed("00052023", "ddMMyyyy");
    EXPECT_EQ(packed.getPart(DATUMTEIL_MONAT), "05");
    EXPECT_EQ(packed.getPart(DATUMTEIL_JAHR), "2023");
    // In packed patterns the part is cut out by position. "0005" ends before the year starts and
    // gives an empty part, while "000520" reaches only halfway into it and gives "20".
    EXPECT_EQ(DatumText("0005", "ddMMyyyy").getPart(DATUMTEIL_JAHR), "");
    EXPECT_EQ(DatumText("000520", "ddMMyyyy").getPart(DATUMTEIL_JAHR), "20");
    // With separators the field index counts, not the look of the field: the year is field 2 of
    // the pattern, and "12.2023" only has fields 0 and 1.
    EXPECT_EQ(DatumText("12.2023", "dd.MM.yyyy").getPart(DATUMTEIL_JAHR), "");
    EXPECT_EQ(DatumText("2023-05-00", "yyyy-MM-dd").getPart(DATUMTEIL_TAG), "00");
    EXPECT_EQ(partPosition("dd.MM.yyyy", '.', DATUMTEIL_JAHR), 2u);
    // A leading separator creates an empty field 0, which moves the day to index 1.
    EXPECT_EQ(partPosition(".dd.MM", '.', DATUMTEIL_TAG), 1u);
    EXPECT_EQ(messageOf([] { partPosition("dd.yyyy", '.', DATUMTEIL_MONAT); }),
              "Illegales TeilbekanntesDatum dd.yyyy, .");
    EXPECT_THROW(DatumText("1:2", "HH:mm").getPart(DATUMTEIL_STUNDE), std::runtime_error);

    DatumText s("00.00.2023", "dd.MM.yyyy");
    EXPECT_TRUE(s.setPart(DATUMTEIL_MONAT, "12"));
    EXPECT_EQ(s.value, "00.12.2023");
    // The return value tells whether the text changed, so writing the same month again gives
    // false.
    EXPECT_FALSE(s.setPart(DATUMTEIL_MONAT, "12"));
    DatumText shortValue("12.2023", "dd.MM.yyyy");
    // A value too short to hold the part is left untouched rather than extended.
    EXPECT_FALSE(shortValue.setPart(DATUMTEIL_JAHR, "2024"));
    EXPECT_EQ(shortValue.value, "12.2023");
    DatumText packedSet("00052023", "ddMMyyyy");
    EXPECT_TRUE(packedSet.setPart(DATUMTEIL_TAG, "17"));
    EXPECT_EQ(packedSet.value, "17052023");
    DatumText packedShort("0005", "ddMMyyyy");
    EXPECT_FALSE(packedShort.setPart(DATUMTEIL_JAHR, "2023"));
    EXPECT_EQ(packedShort.value, "0005");
    EXPECT_FALSE(DatumText("0505", "ddMM").replacePartIfUnknown(DATUMTEIL_JAHR, "2000"));
}

TEST(TeilbekanntesDatum, FillReplaceRestore) {
    struct Case {
        std::string value;
        bool start;
        std::string expected;
    };
    // The day depends on the month when the end is wanted. For "00.00.2023" the month becomes 12
    // and the day then 31; for "00.02.2024" the known February of a leap year gives 29. Known
    // parts are kept, as in "15.00.2023", which becomes "15.12.2023".
    const std::vector<Case> cases = {
        {"00.00.2023", true, "01.01.2023"},  {"00.00.2023", false, "31.12.2023"},
        {"00.02.2024", false, "29.02.2024"}, {"00.02.2023", false, "28.02.2023"},
        {"00.02.2023", true, "01.02.2023"},  {"15.00.2023", false, "15.12.2023"},
        {"15.05.2023", false, "15.05.2023"},
    };
    for (const auto& c : cases) {
        DatumText t(c.value, "dd.MM.yyyy");
        t.fillUnknownParts(c.start ? PERIOD_ANFANG : PERIOD_ENDE);
        EXPECT_EQ(t.value, c.expected) << c.value;
    }
    DatumText t("00.00.0000", "dd.MM.yyyy");
    std::vector<DatumTeil> replaced;
    t.replaceUnknownParts(replaced);
    EXPECT_EQ(t.value, "01.01.2000");
    ASSERT_EQ(replaced.size(), 3u);
    EXPECT_EQ(replaced[0].getLetter(), 'd');
    EXPECT_EQ(replaced[1].getLetter(), 'M');
    EXPECT_EQ(replaced[2].getLetter(), 'y');
    t.restoreParts(replaced);
    EXPECT_EQ(t.value, "00.00.0000");
    DatumText known("15.05.2023", "dd.MM.yyyy");
    std::vector<DatumTeil> none;
    known.replaceUnknownParts(none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(lastDayOfMonthText(DatumText("01.04.2023", "dd.MM.yyyy")), "30");
    // The result is the last day of the month in the text, 29 for February 2024, and not its day
    // 01.
    EXPECT_EQ(formatTodayForPart(DatumText("01.02.2024", "dd.MM.yyyy")), "29");
}

TEST(TeilbekanntesDatum, CheckAgainstMode) {
    struct Case {
        std::string value;
        int mode;
        int expected;
    };
    // Mode 0 accepts everything listed. Mode 1 allows an unknown day, mode 2 also day and month
    // together, mode 3 also all three. An unknown part needs the smaller parts to be unknown too:
    // "15.00.2023" gives 60 in mode 2 and "15.05.0000" gives 62 in mode 3. A single "0" is not a
    // valid marker outside mode 0 and has its own codes, for example 64 for the day.
    const std::vector<Case> cases = {
        {"00.05.2023", 0, 0},  {"0.0.0", 0, 0},       {"00.05.2023", 1, 0},  {"15.00.2023", 1, 57},
        {"0.05.2023", 1, 64},  {"15.0.2023", 1, 58},  {"15.05.0000", 1, 59}, {"15.00.2023", 2, 60},
        {"00.00.2023", 2, 0},  {"0.00.2023", 2, 65},  {"0.05.2023", 2, 64},  {"00.0.2023", 2, 63},
        {"15.0.2023", 2, 61},  {"00.05.0000", 2, 59}, {"00.00.0000", 3, 0},  {"15.05.0000", 3, 62},
        {"00.0.0000", 3, 66},  {"0.00.0000", 3, 65},  {"0.0.0000", 3, 65},   {"05.00.0000", 3, 62},
        {"00.05.0000", 3, 62}, {"0.05.2023", 3, 64},  {"0.00.2023", 3, 65},  {"00.0.2023", 3, 63},
        {"15.0.2023", 3, 61},  {"15.00.2023", 3, 60}, {"00.00.2023", 3, 0},  {"15.05.2023", 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkTeilbekanntheit(DatumText(c.value, "dd.MM.yyyy"), c.mode), c.expected)
            << c.value << " mode " << c.mode;
    }
    EXPECT_EQ(teilbekanntheitsArt(DatumText("15.00.2023", "dd.MM.yyyy"), 1), 57);
    // Mode 4 throws even though the date is fully known, so the mode is not ignored for complete
    // dates.
    EXPECT_EQ(messageOf([] { checkTeilbekanntheit(DatumText("15.05.2023", "dd.MM.yyyy"), 4); }),
              "Unbekannte Art der Teilbekanntheit: '4");
}

TEST(TeilbekanntesDatum, LatestMomentOfThePeriod) {
    struct Case {
        std::string value;
        std::string pattern;
        std::string expected;
    };
    // A known day gives midnight, a vague date the last moment of its period. The milliseconds
    // grow with the vagueness: 997 for an unknown day, 998 for day and month, 999 when the year is
    // unknown as well. A missing or unknown year counts as 4000, and a pattern with only the year
    // behaves like unknown day and month.
    const std::vector<Case> cases = {
        {"15.05.2023", "dd.MM.yyyy", "2023-May-15 00:00:00"},
        {"00.05.2023", "dd.MM.yyyy", "2023-May-31 23:59:59.997000"},
        {"00.00.2023", "dd.MM.yyyy", "2023-Dec-31 23:59:59.998000"},
        {"00.00.0000", "dd.MM.yyyy", "4000-Dec-31 23:59:59.999000"},
        {"00.02.2024", "dd.MM.yyyy", "2024-Feb-29 23:59:59.997000"},
        {"2023", "yyyy", "2023-Dec-31 23:59:59.998000"},
        {"15.05", "dd.MM", "4000-May-15 23:59:59.997000"},
        {"2023-07-05T10:30:00", "yyyy-MM-dd'T'HH:mm:ss", "2023-Jul-05 10:30:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(parseTeilbekanntesDatum(DatumText(c.value, c.pattern))), c.expected) << c.value;
    }
    // Both dates fall on 31 May, but the known day is midnight and the unknown one 23:59:59.997,
    // so the vague date sorts later.
    EXPECT_LT(parseTeilbekanntesDatum(DatumText("31.05.2023", "dd.MM.yyyy")),
              parseTeilbekanntesDatum(DatumText("00.05.2023", "dd.MM.yyyy")));
    EXPECT_THROW(parseTeilbekanntesDatum(DatumText("15.13.2023", "dd.MM.yyyy")), std::out_of_range);
    // Year 0000 lies outside the range of the date library, so the length of May cannot be asked
    // for before the year has been replaced.
    EXPECT_THROW(lastDayOfMonthText(DatumText("00.05.0000", "dd.MM.yyyy")), std::out_of_range);
}

}  // namespace NUBO_TU
