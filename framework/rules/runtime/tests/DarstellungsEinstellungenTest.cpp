/*
 * Checks which display entries DarstellungsEinstellungen accepts, which message it refuses others
 * with, and how dates are converted between the pattern used by the caller and the displayed one.
 * The entries are collected by info() and judged when the settings object is constructed, so
 * refusal() needs nothing more than a constructor call to obtain the message. The remaining tests
 * keep a constructed object and compare its answers with literal strings and lengths.
 */
#include <gtest/gtest.h>

#include "rules/runtime/DarstellungsEinstellungen.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {
DarstellungsInformation info(const std::vector<std::pair<std::string, std::string>>& entries) {
    DarstellungsInformation i;
    for (const auto& [key, value] : entries)
        i.set(key, value);
    return i;
}

// Validation runs in the constructor, so the object itself is not used further. Another exception
// type is not caught here and fails the calling test. The text "accepted" lets a valid combination
// stand in the same table as the refused ones.
std::string refusal(const DarstellungsInformation& i) {
    try {
        DarstellungsEinstellungen settings(',', i, 2000);
    } catch (const UngueltigeDarstellungsInformationException& e) {
        return e.what();
    }
    return "accepted";
}
}  // namespace

TEST(DarstellungsEinstellungen, EmptyInformation) {
    const DarstellungsEinstellungen s(',', DarstellungsInformation(), 2000);
    EXPECT_EQ(s.getDezimalTrenner(), ',');
    // The separator reported above is the constructor's default; this query tells a default from
    // an explicit entry.
    EXPECT_FALSE(s.hasDezimalTrenner());
    EXPECT_TRUE(s.usesDezimalKomma());
    // A missing WertWahr reads as the four-letter text "null", not as an empty string.
    EXPECT_EQ(s.getWertWahr(), "null");
    EXPECT_FALSE(s.konvertiereEnumerationen());
    EXPECT_FALSE(s.konvertiereSteuernummer());
    EXPECT_EQ(s.toDarstellungsMuster("dd.MM.yyyy"), "dd.MM.yyyy");
    // Without date entries the date passes through untouched, so the missing zeros are not filled
    // in although the pattern has dd and MM.
    EXPECT_EQ(s.datumToIntern("1.2.2024", "dd.MM.yyyy", false), "1.2.2024");
    EXPECT_EQ(numberPatternPart(0), "\\.");
    EXPECT_EQ(numberPatternPart(1), ",");
    const DarstellungsEinstellungen point(',', info({{"DezimalTrenner", "."}, {"WertWahr", "J"}}), 2000);
    EXPECT_EQ(point.getDezimalTrenner(), '.');
    // The entry replaces the effective separator but leaves the constructor's default readable.
    EXPECT_EQ(point.getDefaultDezimalTrenner(), ',');
    EXPECT_FALSE(point.usesDezimalKomma());
    EXPECT_EQ(point.getWertWahr(), "J");
}

TEST(DarstellungsEinstellungen, Refusals) {
    const std::string allOrNone =
        "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein "
        "Wert "
        "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.";
    struct Case {
        DarstellungsInformation information;
        std::string message;
    };
    // Some rows break two rules at once and so fix the order of the checks. "TJJ" stands without
    // the two other date keys, yet the order is reported first; "x" has no DatumTrenner either,
    // yet the bad value is reported first.
    const std::vector<Case> cases = {
        {info({{"DezimalTrenner", ";"}}), "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation."},
        {info({{"DezimalTrenner", ",,"}}), "Ungueltiger Dezimaltrenner ',,' in Darstellungsinformation."},
        {info({{"DatumTrenner", "."}}), allOrNone},
        {info({{"DatumReihenfolge", "TJJ"}}), "Ungueltige Reihenfolge 'TJJ' fuer Datumsbestandteile."},
        {info({{"DatumNullenOptional", "j"}}),
         "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        {info({{"DatumNullenOptional", "x"}}), "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'x'"},
        {info({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}),
         "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
        {info({{"DatumTrenner", " "}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}),
         "Datumstrenner darf nicht das Leerzeichen sein"},
        {info({{"DatumTrenner", ".."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}),
         "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "--"}, {"DatumReihenfolge", "TMJ"}}),
         "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {info({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}),
         "accepted"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal(c.information), c.message);
    }
}

TEST(DarstellungsEinstellungen, DatePatternsAndConversions) {
    const DarstellungsEinstellungen s(',',
                                      info({{"DatumTrenner", "."},
                                            {"DatumBereichTrenner", "-"},
                                            {"DatumReihenfolge", "TMJ"},
                                            {"DatumNullenOptional", "j"}}),
                                      2000);
    EXPECT_EQ(s.toDarstellungsMuster("dd.MM.yyyy"), "d.M.yyyy");
    // Optional zeros shorten the pattern to the 8 characters of "d.M.yyyy", but a displayed date
    // may still need 10, as in 31.12.2024.
    EXPECT_EQ(s.getDatumLaenge("dd.MM.yyyy"), 10);
    EXPECT_EQ(s.getInternDatumLaenge("dd.MM.yyyy"), 8);
    EXPECT_EQ(s.getDatumLaenge("dd.MM"), 6);
    EXPECT_EQ(s.getInternDatumLaenge("dd.MM"), 3);
    // A pattern with a time part keeps its form, even with optional zeros configured.
    EXPECT_EQ(s.toDarstellungsMuster("dd.MM.yyyy HH:mm"), "dd.MM.yyyy HH:mm");
    EXPECT_EQ(s.datumToIntern("1.2.2024", "dd.MM.yyyy", false), "01.02.2024");
    EXPECT_EQ(s.datumToDarstellung("01.02.2024", "dd.MM.yyyy", false), "1.2.2024");
    EXPECT_EQ(s.getDatumBereichTrenner("bis"), "-");
    // Two dates of 10 characters plus the configured "-" give 21; the passed "bis" does not count.
    EXPECT_EQ(s.getDatumBereichLaenge("dd.MM.yyyy", "bis"), 21);
    const DarstellungsEinstellungen iso(
        ',', info({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}}), 2000);
    EXPECT_EQ(iso.toDarstellungsMuster("dd.MM.yyyy"), "yyyy-MM-dd");
    EXPECT_EQ(iso.datumToIntern("2024-02-01", "dd.MM.yyyy", false), "01.02.2024");
    // The displayed dates contain "-" themselves, so the range is split at the configured "/".
    // Each half is reordered, then both are joined with the passed "-".
    EXPECT_EQ(iso.datumBereichToIntern("2024-01-01/2024-12-31", "dd.MM.yyyy", "-", 0),
              "01.01.2024-31.12.2024");
    EXPECT_EQ(iso.datumBereichToDarstellung("01.01.2024-31.12.2024", "dd.MM.yyyy", "-", 0),
              "2024-01-01/2024-12-31");
    const DarstellungsEinstellungen slash(',',
                                          info({{"DatumTrenner", "/"},
                                                {"DatumBereichTrenner", "-"},
                                                {"DatumReihenfolge", "TMJ"},
                                                {"DatumNullenOptional", "j"}}),
                                          2000);
    EXPECT_EQ(slash.toDarstellungsMuster("dd.MM"), "d/M");
    EXPECT_FALSE(slash.isDayMonthDotPattern("d/M"));
    EXPECT_TRUE(s.isDayMonthDotPattern("d.M"));
}

}  // namespace NUBO_TU
