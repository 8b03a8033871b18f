/*
 * Checks the field formatters through their registry with tables of rows, each row being one call
 * with its expected results. expectRows builds new doubles for a row, fills the variable scopes,
 * formats the field and compares two outputs: the printed text and the Kennzahl text, which often
 * differ. The Kennzahl string starts with a marker, so a formatter that leaves it alone can be
 * told from one that empties it. Tests that expect log messages open a LoggerScope before they run
 * their rows.
 */
#include "PrintClassTestSupport.h"
#include "PrintTestSupport.h"

#include "print/FieldFormatters.h"

#include <gtest/gtest.h>

namespace nubo::print_test {
namespace NUBO_TU {
namespace {

namespace fmt = nubo::print2::businesslogic::formatter;

// One formatting call: the format name and the field's properties, the assessment period, the template's
// variables, with or without print data; the printed value and the Kennzahl text ("<as passed>" when the
// formatter leaves it).
struct Row {
    // Only labels a failed comparison; it never reaches the formatter. Rows are filled by
    // position, so a member inserted in the middle shifts the values of every row.
    std::string name;
    // The format serves twice: as the key in the registry and as the field's own feldformat.
    std::string format, value;
    std::string valueFormat = "", dateFormat = "", predefined = "";
    int nachkommastellen = -1;
    std::string id = "/GW1/Feld";
    std::string zeitraum = "";
    std::map<std::string, std::string> lokal = {};
    // False hands the formatter a null pointer for the print data, so conversions that depend on
    // it have to fall back to the raw value.
    bool printDaten = true;
    std::string printed, kennzahl;
};

// Distinct from the empty string, because several formatters set the Kennzahl text to empty on
// purpose.
const std::string kUnberuehrt = "<as passed>";

// The formatter puts the field's value in place of ${wert}, so the value 1 prints as "1 (= Ja)".
std::map<std::string, std::string> jaNeinTexte() {
    return {{"k_true_drucktext", "${wert} (= Ja)"}, {"k_false_drucktext", "${wert} (= Nein)"}};
}

// globals apply to every row of the call, while a row's lokal values are set for that row alone.
void expectRows(const std::vector<Row>& rows, const std::map<std::string, std::string>& globals = {}) {
    for (const Row& row : rows) {
        // New objects for each row, so no variable or conversion carries over. They are handed on
        // by pointer and therefore have to live until the format call is done.
        DatenDouble daten;
        PrintContextDouble context;
        // These are the only numbers the double is given a conversion for; a row with another one,
        // such as "99", exercises the failing conversion.
        context.steuernummern["2181508150"] = "21/815/08150";
        context.aktenzeichen["1234567890123"] = "12-345-67890123";
        daten.printContext = &context;
        // The display text for code 2 of this one field, used by the enumeration rows.
        daten.anzeige[{"/GW1/Art", "2"}] = "bebautes Grundstück";
        StateDouble state(&daten);
        for (const auto& [name, value] : globals)
            state.global->setStringVariable(name, value);
        for (const auto& [name, value] : row.lokal)
            state.feld->setStringVariable(name, value);
        p2::DataFieldEigenschaften e;
        e.id = row.id;
        e.value = row.value;
        e.feldformat = row.format;
        e.valueFormat = row.valueFormat;
        e.dateFormat = row.dateFormat;
        e.predefinedType = row.predefined;
        e.nachkommastellen = row.nachkommastellen;
        const auto field = dataField(e);
        // Without print data only this argument is null; the state still refers to the double.
        const fmt::FieldContext ctx(field.get(), &state.state, row.zeitraum,
                                    row.printDaten ? &daten : nullptr);
        // Set again for each row, as the formatter may overwrite it.
        std::string kennzahl = kUnberuehrt;
        const std::string printed = fmt::FormatterRegistry::instance().get(row.format).format(ctx, &kennzahl);
        // A mismatch does not stop the loop, so one run reports every failing row by its name.
        EXPECT_EQ(printed, row.printed) << row.name;
        EXPECT_EQ(kennzahl, row.kennzahl) << row.name;
    }
}

// With two decimals a plain digit string counts hundredths: "5" gives "0,05" and "1234567" gives
// "12.345,67", while an empty value gives "0,00". A value with its own point or comma keeps its
// decimals as they are, so "1234.5" becomes "1.234,5" without a padded zero.
TEST(FieldFormatters, Numbers) {
    // The area format splits the digits from the right into pairs and pads the lower two groups:
    // "123456" gives "12/34/56" and "7" gives "0/00/07". The year format adds no thousands point
    // and is the one row here that leaves the Kennzahl text untouched.
    expectRows({
        {"two decimals, empty", "Zahl", "", "", "", "", 2, "", "", {}, true, "0,00", "0,00"},
        {"two decimals, one digit", "Zahl", "5", "", "", "", 2, "", "", {}, true, "0,05", "0,05"},
        {"two decimals, two digits", "Zahl", "12", "", "", "", 2, "", "", {}, true, "0,12", "0,12"},
        {"two decimals, hundredths",
         "GeldBetragMitCent",
         "1234567",
         "",
         "",
         "",
         2,
         "",
         "",
         {},
         true,
         "12.345,67",
         "12.345,67"},
        {"two decimals, point kept as comma",
         "Zahl",
         "1234.5",
         "",
         "",
         "",
         2,
         "",
         "",
         {},
         true,
         "1.234,5",
         "1.234,5"},
        {"two decimals, comma kept",
         "GeldBetragMitCent",
         "1234,56",
         "",
         "",
         "",
         2,
         "",
         "",
         {},
         true,
         "1.234,56",
         "1.234,56"},
        {"three decimals",
         "Zahl",
         "1234567.891",
         "",
         "",
         "",
         3,
         "",
         "",
         {},
         true,
         "1.234.567,891",
         "1.234.567,891"},
        {"no decimals, negative",
         "GeldBetragOhneCent",
         "-1234",
         "",
         "",
         "",
         0,
         "",
         "",
         {},
         true,
         "-1.234",
         "-1.234"},
        {"area", "Zahl", "123456", "ha/a/m", "", "", 0, "", "", {}, true, "12/34/56", "12/34/56"},
        {"area padded", "Zahl", "7", "ha/a/m", "", "", 0, "", "", {}, true, "0/00/07", "0/00/07"},
        {"year", "Zahl", "2024", "JJJJ", "", "", 0, "", "", {}, true, "2024", kUnberuehrt},
    });
}

// JaNein compares the value with the local variable jaWert: with jaWert "1", a 1 takes the yes
// text and a 2 the no text. Without jaWert even "true" counts as no.
TEST(FieldFormatters, YesAndYesNo) {
    std::map<std::string, std::string> texte = jaNeinTexte();
    // Only the Ja format picks this up, giving "X1". The JaNein rows run with the same variables
    // and keep the drucktext in their Kennzahl text.
    texte["k_true_kennzahltext"] = "X${wert}";
    // For the value "true" the two outputs part: the print shows a bare "Ja" or "Nein", while the
    // Kennzahl text still goes through the template, as in "true (= Ja)".
    expectRows(
        {
            {"yes box", "Ja", "1", "", "", "", -1, "", "", {}, true, "1 (= Ja)", "X1"},
            {"yes value",
             "JaNein",
             "1",
             "",
             "",
             "",
             -1,
             "",
             "",
             {{"jaWert", "1"}},
             true,
             "1 (= Ja)",
             "1 (= Ja)"},
            {"other value",
             "JaNein",
             "2",
             "",
             "",
             "",
             -1,
             "",
             "",
             {{"jaWert", "1"}},
             true,
             "2 (= Nein)",
             "2 (= Nein)"},
            {"true with its yes value",
             "JaNein",
             "true",
             "",
             "",
             "",
             -1,
             "",
             "",
             {{"jaWert", "true"}},
             true,
             "Ja",
             "true (= Ja)"},
            {"true without yes value",
             "JaNein",
             "true",
             "",
             "",
             "",
             -1,
             "",
             "",
             {},
             true,
             "Nein",
             "true (= Nein)"},
        },
        texte);
    // Without the template's texts the value prints.
    expectRows({
        {"yes box bare", "Ja", "1", "", "", "", -1, "", "", {}, true, "1", "1"},
        {"false bare",
         "JaNein",
         "false",
         "",
         "",
         "",
         -1,
         "",
         "",
         {{"jaWert", "true"}},
         true,
         "Nein",
         "false"},
    });
}

// The period supplies a year where the date format has none: "05" in 2024 prints "05.2024", and
// "01.05." prints "01.05.2024". A full date keeps its own year, here 1968.
TEST(FieldFormatters, Dates) {
    // Values too short for their format print unchanged, such as "01" for TTMM or "202405" for
    // JJJJMMTT. The dotted formats put only the digits of the value into the Kennzahl text, so the
    // added year is missing there: "0105". TTMM and JJJJMMTT set it to empty, which is not the
    // same as leaving it alone.
    expectRows({
        {"month", "Datum", "05", "", "MM", "", -1, "", "2024", {}, true, "05.2024", "05.2024"},
        {"day and month", "Datum", "0105", "", "TTMM", "", -1, "", "2024", {}, true, "01.05.", ""},
        {"day and month short", "Datum", "01", "", "TTMM", "", -1, "", "2024", {}, true, "01", ""},
        {"with year", "Datum", "01.05.", "", "TT.MM.", "", -1, "", "2024", {}, true, "01.05.2024", "0105"},
        {"without period", "Datum", "01.05.", "", "TT.MM.", "", -1, "", "", {}, true, "01.05.", "0105"},
        {"compact", "Datum", "20240501", "", "JJJJMMTT", "", -1, "", "", {}, true, "01.05.2024", ""},
        {"compact short", "Datum", "202405", "", "JJJJMMTT", "", -1, "", "", {}, true, "202405", ""},
        {"full date",
         "Datum",
         "14.03.1968",
         "",
         "TT.MM.JJJJ",
         "",
         -1,
         "",
         "2024",
         {},
         true,
         "14.03.1968",
         "14031968"},
    });
}

// The range always prints as entered; only the Kennzahl text varies. For certain fields the range
// is cut to the period's year and written as day and month twice: 01.01.2023-31.12.2025 in 2024
// becomes "01013112". A range wholly outside the year, or a missing period, gives "keinWert".
TEST(FieldFormatters, DateRanges) {
    // The last path segment decides about the cut: below the same "/A/", 0501903 is cut, while
    // 0500704 yields all sixteen digits of both dates.
    const std::string clamped = "/GW9/X/0500703";
    // The last row has letters in its first date, so only eight digits remain. They are passed on
    // as they are, although the field is one of those that are cut.
    expectRows({
        {"over the year",
         "DatumBereich",
         "01.01.2023-31.12.2025",
         "",
         "",
         "",
         -1,
         clamped,
         "2024",
         {},
         true,
         "01.01.2023-31.12.2025",
         "01013112"},
        {"inside the year",
         "DatumBereich",
         "01.03.2024-30.06.2024",
         "",
         "",
         "",
         -1,
         "/A/0501903",
         "2024",
         {},
         true,
         "01.03.2024-30.06.2024",
         "01033006"},
        {"before the year",
         "DatumBereich",
         "01.03.2020-30.06.2021",
         "",
         "",
         "",
         -1,
         "/A/0503903",
         "2024",
         {},
         true,
         "01.03.2020-30.06.2021",
         "keinWert"},
        {"after the year",
         "DatumBereich",
         "01.03.2025-30.06.2026",
         "",
         "",
         "",
         -1,
         clamped,
         "2024",
         {},
         true,
         "01.03.2025-30.06.2026",
         "keinWert"},
        {"without period",
         "DatumBereich",
         "01.03.2024-30.06.2024",
         "",
         "",
         "",
         -1,
         clamped,
         "",
         {},
         true,
         "01.03.2024-30.06.2024",
         "keinWert"},
        {"other field",
         "DatumBereich",
         "01.01.2023-31.12.2025",
         "",
         "",
         "",
         -1,
         "/A/0500704",
         "2024",
         {},
         true,
         "01.01.2023-31.12.2025",
         "0101202331122025"},
        {"few digits",
         "DatumBereich",
         "aa.bb.cccc-01.02.2024",
         "",
         "",
         "",
         -1,
         clamped,
         "2024",
         {},
         true,
         "aa.bb.cccc-01.02.2024",
         "01022024"},
    });
}

// The print shows the converted number and the Kennzahl text the raw one. If the conversion fails
// or print data is missing, both carry the raw value.
TEST(FieldFormatters, PredefinedTypes) {
    LoggerScope log;
    // DATUM_MMJJ works the other way round: it prints "05/24" as entered and drops the slash for
    // the Kennzahl text. A type without special handling passes through in both outputs, whereas
    // an empty type clears the Kennzahl text and is logged.
    expectRows({
        {"tax number",
         "Steuernummer",
         "2181508150",
         "",
         "",
         "Steuernummer",
         -1,
         "",
         "",
         {},
         true,
         "21/815/08150",
         "2181508150"},
        {"tax number not convertible",
         "Steuernummer",
         "99",
         "",
         "",
         "Steuernummer",
         -1,
         "",
         "",
         {},
         true,
         "99",
         "99"},
        {"tax number without print data",
         "Steuernummer",
         "2181508150",
         "",
         "",
         "Steuernummer",
         -1,
         "",
         "",
         {},
         false,
         "2181508150",
         "2181508150"},
        {"file number",
         "EinheitswertAktenzeichen",
         "1234567890123",
         "",
         "",
         "EinheitswertAktenzeichen",
         -1,
         "",
         "",
         {},
         true,
         "12-345-67890123",
         "1234567890123"},
        {"file number without print data",
         "EinheitswertAktenzeichen",
         "1234567890123",
         "",
         "",
         "EinheitswertAktenzeichen",
         -1,
         "/A/Az",
         "",
         {},
         false,
         "1234567890123",
         "1234567890123"},
        {"months", "DATUM_MMJJ", "05/24", "", "", "DATUM_MMJJ", -1, "", "", {}, true, "05/24", "0524"},
        {"other",
         "IBAN",
         "DE02120300000000202051",
         "",
         "",
         "IBAN",
         -1,
         "",
         "",
         {},
         true,
         "DE02120300000000202051",
         "DE02120300000000202051"},
        {"no type", "IDNr", "86095742719", "", "", "", -1, "/A/Id", "", {}, true, "86095742719", ""},
    });
    // The message names the field, which ties it to the file number row without print data, the
    // only one with this id.
    EXPECT_TRUE(log.has(4, "VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld /A/Az"));
    // Belongs to the row with an empty predefined type; its value is still printed.
    EXPECT_TRUE(log.has(4, "Illegales Feldformat für VordefiniertFormatter: /A/Id"));
}

// International domain names are decoded for the print only, so "xn--mller-kva" prints as
// "müller". The Kennzahl text keeps the encoded form in every row.
TEST(FieldFormatters, EMailAddresses) {
    LoggerScope log;
    // The last two rows print the same way, encoded, but for different reasons: one decodes to
    // characters that are not permitted, the other does not decode at all. Only the log tells them
    // apart.
    expectRows({
        {"ascii",
         "EMail",
         "a@example.de",
         "",
         "",
         "EMail",
         -1,
         "/A/M",
         "",
         {},
         true,
         "a@example.de",
         "a@example.de"},
        {"decoded",
         "EMail",
         "a@xn--mller-kva.de",
         "",
         "",
         "EMail",
         -1,
         "/A/M",
         "",
         {},
         true,
         "a@müller.de",
         "a@xn--mller-kva.de"},
        {"outside the table",
         "EMail",
         "a@xn--wgv71a.de",
         "",
         "",
         "EMail",
         -1,
         "/A/M",
         "",
         {},
         true,
         "a@xn--wgv71a.de",
         "a@xn--wgv71a.de"},
        {"not decodable",
         "EMail",
         "a@xn--9.de",
         "",
         "",
         "EMail",
         -1,
         "/A/M",
         "",
         {},
         true,
         "a@xn--9.de",
         "a@xn--9.de"},
    });
    // Level 3, since the address could be decoded and is merely printed in its encoded form.
    EXPECT_TRUE(log.has(3,
                        "VordefiniertFormatter: Die E-Mail-Addresse \"a@xn--wgv71a.de\" in Feld /A/M wird "
                        "nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von "
                        "VDM-ZulZeich beinhaltet."));
    // Level 4, as decoding itself failed here.
    EXPECT_TRUE(log.has(4,
                        "VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"a@xn--9.de\" in Feld /A/M "
                        "fehlgeschlagen."));
}

// The enumeration rows share one field and one code and differ in the local variable and the print
// data, which decide between display text and code.
TEST(FieldFormatters, EnumerationsAndNames) {
    LoggerScope log;
    // With this variable set to "nein" the display text is printed; without the variable the code
    // "2" appears. The display text comes from the print data, so the row without it falls back to
    // the code as well.
    const std::map<std::string, std::string> drucken{{"oberflaechenwertDrucken", "nein"}};
    expectRows({
        {"display text", "Enumeration", "2", "", "", "", -1, "/GW1/Art", "", drucken, true,
         "bebautes Grundstück", "2"},
        {"code", "Enumeration", "2", "", "", "", -1, "/GW1/Art", "", {}, true, "2", "2"},
        {"without print data", "Enumeration", "2", "", "", "", -1, "/GW1/Art", "", drucken, false, "2", "2"},
        {"open enumeration",
         "NichtAbgeschlosseneEnumeration",
         "x",
         "",
         "",
         "",
         -1,
         "",
         "",
         {},
         true,
         "x",
         "x"},
        {"unknown name", "Irgendwas", "x", "", "", "", -1, "", "", {}, true, "x", "x"},
        {"string", "String", "Text", "", "", "", -1, "", "", {}, true, "Text", "Text"},
    });
    // An unknown format is no error for the caller: the registry answers with the String formatter
    // and logs the name.
    EXPECT_TRUE(log.has(4, "Unbekanntes Feldformat: Irgendwas. Es wird das Feldformat 'String' verwendet."));
    // Both formats print "x" unchanged, so only the missing message proves that this one is
    // registered and not a fallback.
    EXPECT_FALSE(log.has(4, "Unbekanntes Feldformat: NichtAbgeschlosseneEnumeration"));
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print_test
