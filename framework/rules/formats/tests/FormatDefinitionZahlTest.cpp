/*
 * Drives the number format with records that differ in sign, zero, decimals, length, money flag
 * and bounds, and compares each outcome with a number in the error catalogue. The check stops at
 * the first violation, so the tables also fix the order of the checks. The record decides which
 * variant of a message is used, and the display settings decide which decimal separator is
 * accepted and printed. Conversion, zero text, parameters and numeric ordering are covered
 * separately.
 */
#include <gtest/gtest.h>

#include "rules/values/FormatDefinitionZahl.h"
#include "testsupport/FormatCheckSupport.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using formatcheck::expectedText;
using formatcheck::info;
using formatcheck::run;

namespace {

using Fill = std::vector<std::pair<std::string, std::string>>;

// mitVorzeichen, nullErlaubt, fuehrendeNullen, vorkomma, nachkomma, nachkommaBis, minLaenge,
// minLaengeParameter, maxLaenge, maxLaengeParameter, istGeldbetrag, minWert, maxWert
const FormatDatenZahl GANZ{false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
// The records ending in VZ differ from their partners only in the first flag, which allows a sign.
// That flag also selects the message: "+5" gives 7 for GANZ and 8 here.
const FormatDatenZahl GANZ_VZ{true, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
const FormatDatenZahl GANZ_OHNE_NULL{false, false, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
const FormatDatenZahl GANZ_OHNE_NULL_VZ{true, false, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
// Null bounds count as no bounds, just like the empty strings of the other records.
const FormatDatenZahl GANZ_DREI{false, true, false, -1, 0, 0, -1, 1, 3, 3, false, nullptr, nullptr};
// Decimals from 0 up to 4, so "3", "3,1" and "3,1234" are all valid, while a fifth decimal is not.
const FormatDatenZahl BIS_VIER{false, true, false, 6, 0, 4, -1, 1, -1, 15, false, "", ""};
const FormatDatenZahl BIS_VIER_VZ{true, true, false, 6, 0, 4, -1, 1, -1, 15, false, "", ""};
const FormatDatenZahl MIT_CENT{false, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
const FormatDatenZahl MIT_CENT_VZ{true, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
const FormatDatenZahl OHNE_CENT_OHNE_NULL{false, false, false, -1, 0, 0, -1, 1, -1, 15, true, "", ""};
// Bounds are inclusive: "1" and "100,00" pass, "0,5" and "100,01" fail.
const FormatDatenZahl SPANNE{false, true, false, 6, 0, 2, -1, 1, -1, 15, false, "1", "100"};
// Bounds in a record are written with a point whatever the display uses. The message shows them
// with the display separator, so 0.5 appears as "0,5" by default.
const FormatDatenZahl HALB{false, true, false, 6, 0, 2, -1, 1, -1, 15, false, "0.5", ""};
// Fourteen decimals plus the leading 0 make fifteen digits, which just meets the limit on digits.
// The value close to 0.5 can therefore reach the comparison with the bound.
const FormatDatenZahl FEIN{false, true, false, 6, 0, 14, -1, 1, -1, 15, false, "0.5", ""};
// An upper decimal limit of -1 next to a 3 means exactly three decimals, so "7,00" fails. The
// third flag allows leading zeros, so "007,000" passes.
const FormatDatenZahl FEST_DREI{false, true, true, 6, 3, -1, -1, 1, -1, 15, false, "", ""};

// One input with the single error it must produce; fill holds the replacements for the
// placeholders in the catalogue text.
struct Case {
    const FormatDatenZahl* record;
    std::string value;
    int number;  // 0: valid
    std::string key;
    Fill fill;
    // The default lets most rows leave out the display settings and so use the comma.
    DarstellungsInformation display = DarstellungsInformation();
};

TEST(FormatDefinitionZahl, CheckTable) {
    const auto punkt = info({{"DezimalTrenner", "."}});
    // Where a value breaks several rules, the row shows which one wins. "+5a" reports its
    // characters, not its plus. "123456789012,2345" has 12 + 4 = 16 digits and reports the total
    // of 15, not the limit of 6 before the separator. "1234567890123,00" has exactly 15 digits,
    // passes that step and then fails for 13 digits where 12 are allowed. "000" reports the
    // forbidden zero before the leading zeros.
    const std::vector<Case> cases = {
        {&GANZ, "+5", 7, "zahlMitPlus", {}},
        {&GANZ_VZ, "+5", 8, "zahlMitPlus", {}},
        {&MIT_CENT, "+5", 36, "zahlMitPlus", {}},
        {&MIT_CENT_VZ, "+5", 37, "zahlMitPlus", {{"<decimalSeparator>", ","}}},
        {&GANZ, "+5a", 1, "zahlHatUngueltigeZeichen", {}},
        {&GANZ, "5,", 1, "zahlHatUngueltigeZeichen", {}},
        {&GANZ, " 5", 1, "zahlHatUngueltigeZeichen", {}},
        {&GANZ, "5 ", 1, "zahlHatUngueltigeZeichen", {}},
        {&GANZ, "", 1, "zahlHatUngueltigeZeichen", {}},
        {&GANZ, "1e5", 1, "zahlHatUngueltigeZeichen", {}},
        {&MIT_CENT,
         "5a",
         34,
         "zahlHatUngueltigeZeichen",
         {{"<decimalSeparator>", ","}, {"<decimalSeparatorInvalid>", "Punkte"}}},
        {&GANZ, "1234567890123456", 6, "stelligkeitZuLang", {{"<maxLength>", "15"}}},
        {&GANZ, "123456789012345", 0, "", {}},
        {&BIS_VIER, "123456789012,2345", 6, "stelligkeitZuLang", {{"<maxLength>", "15"}}},
        {&GANZ_VZ, "-0", 10, "zahlNullEnthaeltVorzeichen", {}},
        {&GANZ, "-0", 7, "zahlMitVorzeichen", {}},
        {&GANZ, "-5", 7, "zahlMitVorzeichen", {}},
        {&OHNE_CENT_OHNE_NULL, "-0", 15, "zahlIstNull", {}},
        {&GANZ, "1,5", 9, "zahlHatDezimalTrenner", {}},
        {&GANZ, "1,5", 1, "zahlHatUngueltigeZeichen", {}, punkt},
        {&GANZ, "1.5", 9, "zahlHatDezimalTrenner", {}, punkt},
        {&GANZ, "1.5", 1, "zahlHatUngueltigeZeichen", {}},
        {&BIS_VIER, "3", 0, "", {}},
        {&BIS_VIER, "3,1", 0, "", {}},
        {&BIS_VIER, "3,1234", 0, "", {}},
        {&BIS_VIER,
         "3,12345",
         4,
         "zahlFalscheAnzahlNachkommastellen",
         {{"<numberOfDecimalPlaces>", "0"},
          {"<maxNumberOfDecimalPlaces>", "4"},
          {"<decimalSeparatorInvalid>", "Punkte"}}},
        {&BIS_VIER,
         "1234567",
         11,
         "zahlZuvieleVorkommastellen",
         {{"<numberOfDigitsBeforeDecimalPoint>", "6"}}},
        {&BIS_VIER_VZ,
         "-1234567,5",
         12,
         "zahlZuvieleVorkommastellen",
         {{"<numberOfDigitsBeforeDecimalPoint>", "6"}}},
        {&BIS_VIER_VZ, "-123456,5", 0, "", {}},
        {&MIT_CENT,
         "5",
         34,
         "zahlOhneDezimalTrenner",
         {{"<decimalSeparator>", ","}, {"<decimalSeparatorInvalid>", "Punkte"}}},
        {&MIT_CENT_VZ,
         "5",
         35,
         "zahlOhneDezimalTrenner",
         {{"<decimalSeparator>", ","}, {"<decimalSeparatorInvalid>", "Punkte"}}},
        {&MIT_CENT,
         "5,5",
         34,
         "zahlFalscheAnzahlNachkommastellen",
         {{"<decimalSeparator>", ","}, {"<decimalSeparatorInvalid>", "Punkte"}}},
        {&MIT_CENT,
         "5.50",
         34,
         "zahlHatUngueltigeZeichen",
         {{"<decimalSeparator>", ","}, {"<decimalSeparatorInvalid>", "Punkte"}}},
        {&MIT_CENT, "5.50", 0, "", {}, punkt},
        {&MIT_CENT, "5,50", 0, "", {}},
        {&MIT_CENT,
         "1234567890123,00",
         39,
         "zahlZuvieleVorkommastellen",
         {{"<numberOfDigitsBeforeDecimalPoint>", "12"}}},
        {&GANZ, "007", 17, "zahlHatFuehrendeNullen", {}},
        {&MIT_CENT, "05,00", 41, "zahlHatFuehrendeNullen", {}},
        {&GANZ, "0", 0, "", {}},
        {&BIS_VIER, "0,5", 0, "", {}},
        {&BIS_VIER_VZ, "-0,5", 0, "", {}},
        {&BIS_VIER_VZ, "-05", 17, "zahlHatFuehrendeNullen", {}},
        {&FEST_DREI, "007,000", 0, "", {}},
        {&FEST_DREI,
         "7,00",
         2,
         "zahlFalscheAnzahlNachkommastellen",
         {{"<decimalSeparator>", ","},
          {"<zeros>", "000"},
          {"<numberOfDecimalPlaces>", "3"},
          {"<decimalSeparatorInvalid>", "Punkte"}}},
        {&GANZ_OHNE_NULL, "0", 15, "zahlIstNull", {}},
        {&GANZ_OHNE_NULL_VZ, "0", 16, "zahlIstNull", {}},
        {&GANZ_OHNE_NULL, "000", 15, "zahlIstNull", {}},
        {&GANZ_DREI, "123", 0, "", {}},
        {&GANZ_DREI, "1234", 19, "zahlZuLang", {{"<maxLength>", "3"}}},
        {&SPANNE, "0,5", 20, "zahlZuKlein", {{"<minValue>", "1"}}},
        {&SPANNE, "1", 0, "", {}},
        {&SPANNE, "100,00", 0, "", {}},
        {&SPANNE, "100,01", 21, "zahlZuGross", {{"<maxValue>", "100"}}},
        {&SPANNE, "101", 21, "zahlZuGross", {{"<maxValue>", "100"}}},
        {&HALB, "0,4", 20, "zahlZuKlein", {{"<minValue>", "0,5"}}},
        {&HALB, "0.4", 20, "zahlZuKlein", {{"<minValue>", "0.5"}}, punkt},
        {&HALB, "0,5", 0, "", {}},
        // Exact comparison: no binary rounding of the last digit.
        {&FEIN, "0,49999999999999", 20, "zahlZuKlein", {{"<minValue>", "0,5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value + " / " + std::to_string(c.number));
        // The format is built anew from the record of each row, so no row can influence the next.
        FormatDefinitionZahl format(*c.record);
        auto outcome = run(format, c.value, c.display);
        if (c.number == 0) {
            EXPECT_EQ(outcome.result, 0);
            EXPECT_EQ(outcome.findings, 0);
            // Valid rows carry no key or text, so the comparisons below don't apply to them.
            continue;
        }
        EXPECT_EQ(outcome.result, 1);
        // Exactly one finding, even when the value breaks more than one rule.
        EXPECT_EQ(outcome.findings, 1);
        EXPECT_EQ(outcome.key, c.key);
        EXPECT_EQ(outcome.text, expectedText(c.number, c.fill));
        // Equality alone would also hold if both texts kept the same unfilled placeholder.
        EXPECT_FALSE(formatcheck::hasPlaceholder(outcome.text)) << outcome.text;
    }
}

TEST(FormatDefinitionZahl, SuppressedReportStillFails) {
    FormatDefinitionZahl format(GANZ);
    // The last argument suppresses the report. The value still counts as wrong with result 1, but
    // no finding is written, so callers must look at the result and not at the findings.
    auto outcome = run(format, "x", DarstellungsInformation(), true);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.findings, 0);
}

TEST(FormatDefinitionZahl, CatalogueNumbers) {
    struct Row {
        const FormatDatenZahl* record;
        ZahlFehlerArt art;
        int number;
    };
    // The number depends on the kind of error and on the record. KeineZahl gives 1 for whole
    // numbers, 2 for a fixed count of decimals and 4 for a range of decimals. The lookup does not
    // ask whether the record can raise the error: MIT_CENT_VZ allows zero and still answers 16 for
    // NullNichtErlaubt.
    const std::vector<Row> rows = {
        {&GANZ, ZahlFehlerArt::KeineZahl, 1},
        {&FEST_DREI, ZahlFehlerArt::KeineZahl, 2},
        {&BIS_VIER, ZahlFehlerArt::KeineZahl, 4},
        {&MIT_CENT, ZahlFehlerArt::DezimalTrennerInGanzzahl, 34},
        {&GANZ, ZahlFehlerArt::ZuvieleVorkommastellen, 13},
        {&GANZ_VZ, ZahlFehlerArt::ZuvieleVorkommastellen, 14},
        {&OHNE_CENT_OHNE_NULL, ZahlFehlerArt::ZuvieleVorkommastellen, 27},
        {&OHNE_CENT_OHNE_NULL, ZahlFehlerArt::DezimalTrennerInGanzzahl, 22},
        {&MIT_CENT_VZ, ZahlFehlerArt::NullNichtErlaubt, 16},
        {&MIT_CENT, ZahlFehlerArt::ZuKurz, 42},
        {&OHNE_CENT_OHNE_NULL, ZahlFehlerArt::ZuGross, 33},
        {&MIT_CENT, ZahlFehlerArt::NullMitVorzeichen, 38},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(FormatDefinitionZahl(*r.record).getFehlerNummer(r.art), r.number) << r.number;
    }
    // n = -1 and b = -1 (not given) fall to number 5.
    FormatDatenZahl offen{false, true, false, -1, -1, -1, -1, 1, -1, 15, false, "", ""};
    EXPECT_EQ(FormatDefinitionZahl(offen).getFehlerNummer(ZahlFehlerArt::KeineZahl), 5);
    // With both decimal limits at -1 the count of decimals is open, so five of them pass.
    EXPECT_EQ(run(FormatDefinitionZahl(offen), "1,12345").result, 0);
}

TEST(FormatDefinitionZahl, ParametersZeroTextConversionAndOrder) {
    FormatDefinitionZahl cent(MIT_CENT);
    FormatDefinitionZahl ganz(GANZ);
    FormatDatenZahl ohneCent = OHNE_CENT_OHNE_NULL;
    EXPECT_EQ(boost::any_cast<std::string>(cent.getParameter("Feldtyp")), "GeldBetragMitCent");
    EXPECT_EQ(boost::any_cast<std::string>(ganz.getParameter("Feldtyp")), "Zahl");
    EXPECT_EQ(boost::any_cast<std::string>(FormatDefinitionZahl(ohneCent).getParameter("Feldtyp")),
              "GeldBetragOhneCent");
    // The reported lengths come from the parameter fields of the record, here 4 and 15; the fields
    // beside them that limit the check are both -1.
    EXPECT_EQ(boost::any_cast<int>(cent.getParameter("MinLaenge")), 4);
    EXPECT_EQ(boost::any_cast<int>(cent.getParameter("MaxLaenge")), 15);
    EXPECT_EQ(boost::any_cast<int>(cent.getParameter("Nachkommastellen")), 2);
    FormatDatenZahl offen{false, true, false, -1, -1, -1, -1, 1, -1, 15, false, "", ""};
    // An open count of decimals is reported as 0 and not as -1.
    EXPECT_EQ(boost::any_cast<int>(FormatDefinitionZahl(offen).getParameter("Nachkommastellen")), 0);
    EXPECT_TRUE(cent.getParameter("Unbekannt").empty());
    // Parameter names are case-sensitive, and an unknown name gives an empty any instead of an
    // exception.
    EXPECT_TRUE(cent.getParameter("feldtyp").empty());
    EXPECT_EQ(cent.getFormatTyp(), 0);

    testform::TestForm meta;
    // The zero text has as many decimals as the record asks for: two give "0,00", none gives "0".
    EXPECT_EQ(cent.getZeroText(&meta, DarstellungsInformation()), "0,00");
    EXPECT_EQ(cent.getZeroText(&meta, info({{"DezimalTrenner", "."}})), "0.00");
    EXPECT_EQ(ganz.getZeroText(&meta, DarstellungsInformation()), "0");
    // A semicolon is refused as decimal separator with an exception, so a wrong setting does not
    // silently fall back to the comma.
    EXPECT_THROW(cent.getZeroText(&meta, info({{"DezimalTrenner", ";"}})),
                 UngueltigeDarstellungsInformationException);

    DarstellungsEinstellungen none(',', DarstellungsInformation(), 2000);
    DarstellungsEinstellungen punkt(',', info({{"DezimalTrenner", "."}}), 2000);
    // Without a separator in the display settings the text is left alone, even if it contains a
    // point.
    EXPECT_EQ(cent.convert("1.50", none, false, nullptr), "1.50");
    // Input is changed from the display separator to the comma, and output goes the opposite way.
    EXPECT_EQ(cent.convert("1.50", punkt, false, nullptr), "1,50");
    EXPECT_EQ(cent.convert("1,50", punkt, true, nullptr), "1.50");
    EXPECT_EQ(cent.convert("", punkt, true, nullptr), "");

    struct Order {
        std::string a, b;
        int expected;
    };
    // Values are ordered as numbers, not as texts, so "2" comes before "10". Comma and point are
    // both read, and "1,50" equals "1.5". An empty value sorts before "1" and even before "0". The
    // last pair differs by just 0,01, and its second number has 17 digits, more than the check
    // would accept.
    const std::vector<Order> order = {
        {"2", "10", -1},    {"10", "2", 1}, {"1,50", "1.5", 0},
        {"", "1", -1},      {"1", "", 1},   {"", "", 0},
        {"-3", "-2,5", -1}, {"0", "", 1},   {"123456789012345", "123456789012344,99", 1},
    };
    for (const auto& o : order) {
        EXPECT_EQ(ganz.compareValues(o.a, o.b), o.expected) << o.a << " " << o.b;
    }
    EXPECT_TRUE(FormatDefinitionZahl(GANZ_VZ).isMitVorzeichen());
    EXPECT_FALSE(ganz.isMitVorzeichen());
}

}  // namespace

}  // namespace NUBO_TU
