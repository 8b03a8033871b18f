/*
 * Exercises the string format in its forms as plain text, closed, open and table-backed
 * enumeration, then the factory that builds formats from a numeric code, and finally the reporting
 * of formal errors. Most values go through a helper that sets up a complete check context with its
 * own result sink and returns the result with the first finding. Display settings matter for
 * enumerations, where they decide whether codes or labels are the valid input.
 */
#include <gtest/gtest.h>

#include "rules/formats/FormatDefinitionJa.h"
#include "rules/formats/FormatDefinitionJaNein.h"
#include "rules/meta/FormalCheckContext.h"
#include "rules/meta/FormatDefinitionFactory.h"
#include "rules/meta/TableCache.h"
#include "rules/payload/DatenImpl.h"
#include "rules/payload/ErgebnisFacade.h"
#include "rules/payload/LoggerImpl.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/FormatDefinitionDatum.h"
#include "rules/runtime/FormatDefinitionDatumBereich.h"
#include "rules/runtime/FormatDefinitionString.h"
#include "rules/runtime/FormatDefinitionVordefiniert.h"
#include "rules/runtime/ValidationLogger.h"
#include "rules/verifiers/FehlerLookup.h"

#include "testsupport/MetaTestForm.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

// Key and text stay empty when the check reports nothing, so a valid row expects two empty
// strings.
struct Outcome {
    int result;
    std::string key;
    std::string text;
};

// Checks one value as the formal check does, at the instance /GW1/F with indices (1, 1).
Outcome checkValue(const FormatDefinitionString& format, const std::string& value,
                   bool convertEnumerations = false) {
    DarstellungsInformation info;
    // The setting is added only on request, because its presence turns the valid input from codes
    // into labels.
    if (convertEnumerations) {
        info.set("KonvertiereEnumerationen", "j");
    }
    DarstellungsEinstellungen settings(',', info, 2000);
    DatenImpl daten;
    // A new sink for every call keeps findings of earlier values out of the outcome.
    ErgebnisFacade sink;
    LoggerImpl silent;
    ValidationLogger logger(&silent);
    RtExternalIdentifier id("GW1/F", {1, 1}, -2);
    FormalCheckContext context(value, id, &sink, false, settings, nullptr, &logger, &daten);
    Outcome out{format.check(context, nullptr), "", ""};
    if (!sink.getEintraege().empty()) {
        out.key = sink.getEintraege().front().ruleId;
        out.text = sink.getEintraege().front().text;
    }
    return out;
}

// Codes and labels are matched by position, so "02" belongs to "Herrn". Both lists end with a null
// pointer and must keep the same order and length.
const char* const CODES[] = {"01", "02", nullptr};
const char* const LABELS[] = {"ohne Anrede", "Herrn", nullptr};

}  // namespace

TEST(FormatDefinitionString, TextChecks) {
    // The first pair of numbers limits the check, with -1 for no limit; the second pair is what
    // the length getters and parameters report.
    const FormatDefinitionString text25(FormatDatenString{-1, 25, 1, 25, "", "", false, false});
    // The checked minimum is -1 although 5 is reported, so "1234" fails on the pattern with the
    // text of the record and not as too short.
    const FormatDefinitionString postcode(FormatDatenString{
        -1, 5, 5, 5, "[0-9]{5}", "Die Postleitzahl '$Feld.Wert$' in $Feld$ ist ungueltig.", false, false});
    // The first of the two flags permits line breaks, which the other two formats reject.
    const FormatDefinitionString lines(FormatDatenString{2, 5, 2, 5, "", "", true, false});
    struct Case {
        const FormatDefinitionString* format;
        std::string value;
        int result;
        std::string key;
        std::string text;
    };
    const std::string field = "'$/[]/GW1[1]/F[1]$'";
    // Length counts characters, not bytes: 24 letters plus "ü" take 26 bytes in UTF-8 and still
    // fit into 25. A line break is reported ahead of the pattern, as "1234\n" shows.
    const std::vector<Case> cases = {
        {&text25, std::string(25, 'a'), 0, "", ""},
        {&text25, std::string(24, 'a') + "ü", 0, "", ""},
        {&text25, std::string(26, 'a'), 1, "stringZuLang",
         "Das Feld " + field + " darf höchstens 25 Zeichen enthalten."},
        {&text25, "a\nb", 1, "stringMitNewline",
         "Das Feld " + field + " darf keinen Zeilenumbruch enthalten."},
        {&text25, "a\rb", 1, "stringMitNewline",
         "Das Feld " + field + " darf keinen Zeilenumbruch enthalten."},
        {&postcode, "12345", 0, "", ""},
        {&postcode, "1234", 1, "stringFalschesMuster",
         "Die Postleitzahl '1234' in $/[]/GW1[1]/F[1]$ ist ungueltig."},
        {&postcode, "1234\n", 1, "stringMitNewline",
         "Das Feld " + field + " darf keinen Zeilenumbruch enthalten."},
        {&lines, "a\r\nb", 0, "", ""},
        {&lines, "a\r\nbcde", 1, "stringZuLang",
         "Das Feld " + field + " darf höchstens 5 Zeichen enthalten."},
        {&lines, "a", 1, "stringZuKurz", "Das Feld " + field + " muss mindestens 2 Zeichen enthalten."},
    };
    for (const Case& c : cases) {
        const Outcome o = checkValue(*c.format, c.value);
        EXPECT_EQ(o.result, c.result) << c.value;
        EXPECT_EQ(o.key, c.key) << c.value;
        EXPECT_EQ(o.text, c.text) << c.value;
    }
}

TEST(FormatDefinitionString, ClosedEnumeration) {
    // This record brings its own error text, which may quote the value. The next one leaves the
    // text empty and so gets catalogue entry 97.
    const FormatDefinitionString own(
        FormatDatenEnumeration{"Anrede '$Feld.Wert$' unbekannt", CODES, LABELS, nullptr, nullptr, ""});
    const FormatDefinitionString plain(FormatDatenEnumeration{"", CODES, LABELS, nullptr, nullptr, ""});
    struct Case {
        const FormatDefinitionString* format;
        std::string value;
        bool convert;
        int result;
        std::string text;
    };
    // With conversion on, the label "Herrn" is valid and its code "02" is not; with conversion off
    // it is the other way round.
    const std::vector<Case> cases = {
        {&own, "02", false, 0, ""},
        {&own, "Herrn", false, 1, "Anrede 'Herrn' unbekannt"},
        {&own, "Herrn", true, 0, ""},
        {&own, "02", true, 1, "Anrede '02' unbekannt"},
        {&plain, "03", false, 1, "Das Feld '$/[]/GW1[1]/F[1]$' enthält einen ungültigen Wert."},
    };
    for (const Case& c : cases) {
        const Outcome o = checkValue(*c.format, c.value, c.convert);
        EXPECT_EQ(o.result, c.result) << c.value;
        EXPECT_EQ(o.text, c.text) << c.value;
        if (c.result != 0) {
            EXPECT_EQ(o.key, "stringFalschesMuster");
        }
    }
    DarstellungsInformation info;
    info.set("KonvertiereEnumerationen", "j");
    const DarstellungsEinstellungen on(',', info, 2000);
    const DarstellungsEinstellungen off(',', DarstellungsInformation(), 2000);
    // The third argument gives the direction: false turns a label into its code, true a code into
    // its label.
    EXPECT_EQ(own.convert("Herrn", on, false, nullptr), "02");
    EXPECT_EQ(own.convert("02", on, true, nullptr), "Herrn");
    // An unknown label is returned unchanged, so the check can still reject it and quote what was
    // entered.
    EXPECT_EQ(own.convert("Frau", on, false, nullptr), "Frau");
    EXPECT_EQ(own.convert("Herrn", off, false, nullptr), "Herrn");
    EXPECT_EQ(own.compareValues("02", "01"), 1);
    EXPECT_EQ(own.compareValues("xx", "02"), 1);
    EXPECT_EQ(own.compareValues("01", "01"), 0);
    EXPECT_EQ(plain.getMusterFehlertext(), defaultFehlerLookup.getFehlertextById(97));
    EXPECT_EQ(boost::any_cast<int>(own.getParameter("MinLaenge")), 1);
    // A closed enumeration reports no maximum, since membership in the list already limits the
    // value.
    EXPECT_EQ(boost::any_cast<int>(own.getParameter("MaxLaenge")), -1);
    EXPECT_TRUE(own.getParameter("SValue").empty());
    EXPECT_TRUE(own.getParameter("Muster").empty());
}

TEST(FormatDefinitionString, OpenEnumerationAndStrings) {
    const FormatDefinitionString open(FormatDatenOffeneEnumeration{4, CODES});
    // The codes of an open enumeration are only suggestions: "frei" is not among them and passes
    // with 4 characters, while "beliebig" fails for having 8.
    EXPECT_EQ(checkValue(open, "beliebig").result, 1);
    EXPECT_EQ(checkValue(open, "frei").result, 0);
    EXPECT_EQ(boost::any_cast<std::string>(open.getParameter("Feldtyp")), "NichtAbgeschlosseneEnumeration");
    EXPECT_TRUE(open.getParameter("Fehlertext").empty());
    EXPECT_EQ(open.getMaxLaenge(), 4);
    const FormatDefinitionString text(FormatDatenString{-1, 25, 1, 30, "", "", false, false});
    // Case is ignored, and a text that is the beginning of another sorts before it.
    EXPECT_EQ(text.compareValues("abc", "ABC"), 0);
    EXPECT_EQ(text.compareValues("abc", "ABD"), -1);
    EXPECT_EQ(text.compareValues("b", "A"), 1);
    EXPECT_EQ(text.compareValues("ab", "abc"), -1);
    EXPECT_EQ(text.compareValues("\xC3\xA4", "z"), -1);  // bytes from 0x80 order first
    EXPECT_EQ(boost::any_cast<int>(text.getParameter("MinLaenge")), 1);
    EXPECT_EQ(text.getMinLaenge(), 1);
    // The limit of the second pair, 30, is returned here and not the 25 that the check applies.
    EXPECT_EQ(text.getMaxLaenge(), 30);
    EXPECT_TRUE(text.getParameter("SValue").empty());
    EXPECT_TRUE(text.getParameter("Fehlertext").empty());
    EXPECT_EQ(text.getZeroText(nullptr, DarstellungsInformation()), "");
}

TEST(FormatDefinitionString, TableBackedEnumeration) {
    metatest::EmbeddedTable table;
    const ITableCache cache(table.descriptors);
    // Names the table columns used for filtering, ended by a null pointer. The values passed to
    // getEnumerationCategoryValues belong to these columns in the same order.
    const char* const byState[] = {"Bundesland", nullptr};
    const FormatDefinitionString gemeinde(
        FormatDatenTabellenEnumeration{"Unbekannt.", "gemarkungen", "Gemeinde", byState}, cache);
    EXPECT_EQ(checkValue(gemeinde, "Agethorst").result, 0);
    EXPECT_EQ(checkValue(gemeinde, "Hamburg").text, "Unbekannt.");
    // Only the rows whose Bundesland is NI contribute. A category without rows gives an empty set
    // and no error, as HH shows below.
    EXPECT_EQ(gemeinde.getEnumerationCategoryValues({"NI"}), (std::set<std::string>{"Braunschweig"}));
    EXPECT_EQ(gemeinde.getEnumerationCategoryValues({"SH"}),
              (std::set<std::string>{"Aasbüttel", "Agethorst"}));
    EXPECT_TRUE(gemeinde.getEnumerationCategoryValues({"HH"}).empty());
    // The column lookup answers with an empty text instead of an exception, both for a value
    // absent from the table and for one that is present.
    EXPECT_EQ(gemeinde.getEnumerationColumnValue("Nirgendwo", "x"), "");
    EXPECT_EQ(gemeinde.getEnumerationColumnValue("Agethorst", "x"), "");
    const DarstellungsEinstellungen on(
        ',',
        [] {
            DarstellungsInformation i;
            i.set("KonvertiereEnumerationen", "j");
            return i;
        }(),
        2000);
    // Even with conversion switched on the value stays as it is.
    EXPECT_EQ(gemeinde.convert("Agethorst", on, false, nullptr), "Agethorst");
    const char* const missing[] = {"Kreis", nullptr};
    try {
        // A category column missing from the table is detected in the constructor, so no
        // half-usable format comes into being. An unknown table name raises the same exception
        // type.
        FormatDefinitionString bad(FormatDatenTabellenEnumeration{"", "gemarkungen", "Gemeinde", missing},
                                   cache);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid map<K, T> key");
    }
    EXPECT_THROW(
        FormatDefinitionString(FormatDatenTabellenEnumeration{"", "fehlt", "Gemeinde", nullptr}, cache),
        std::out_of_range);
}

TEST(FormatDefinitionFactory, Codes) {
    const FormatDatenString text{-1, 25, 1, 25, "", "", false, false};
    std::unique_ptr<IFormatDefinition> made(createFormatDefinition(1, &text, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getFormatTyp(), 1);
    // Code 10 gives a null pointer and no exception, so callers have to test the result before
    // using it.
    EXPECT_EQ(createFormatDefinition(10, &text, nullptr), nullptr);
    const FormatDatenDatum datum{"dd.MM.yyyy", false, 0};
    const FormatDatenDatumBereich bereich{"dd.MM.yyyy", false, 0, "-", 0};
    const FormatDatenJa ja{"X"};
    const FormatDatenJaNein jaNein{"J", "N"};
    const FormatDatenVordefiniert vordefiniert{-1, -1, "IBAN"};
    // The records are passed as untyped pointers, so the compiler can't check the pairing. The
    // code alone tells the factory how to read the record, and a wrong pair would be read as the
    // wrong type.
    const std::vector<std::pair<int, const void*>> records = {
        {2, &datum}, {3, &bereich}, {4, &ja}, {5, &jaNein}, {6, &vordefiniert}, {7, &metatest::ANREDE}};
    for (const auto& [code, record] : records) {
        std::unique_ptr<IFormatDefinition> format(createFormatDefinition(code, record, nullptr));
        ASSERT_NE(format, nullptr) << code;
        // Code 7 builds a closed enumeration, which is a string format and therefore reports type
        // 1. The code given to the factory and the type of the format are not interchangeable.
        EXPECT_EQ(format->getFormatTyp(), code == 7 ? 1 : code);
    }
    // Code 9 needs more than its record: with null as the third argument the factory throws.
    EXPECT_THROW(createFormatDefinition(9, &metatest::GEMEINDE, nullptr), std::runtime_error);
}

TEST(FormalCheckContext, ReportingAndExpansion) {
    DatenImpl daten;
    ErgebnisFacade sink;
    LoggerImpl silent;
    ValidationLogger logger(&silent);
    const DarstellungsEinstellungen settings(',', DarstellungsInformation(), 2000);
    RtExternalIdentifier id("GW1/F", {1, 2}, -2);
    FormalCheckContext suppressed("v", id, &sink, true, settings, nullptr, &logger, &daten);
    // The return value follows from the key alone: testIDNummer gives 2, feldLeer gives 1.
    // Suppression changes neither of them and merely keeps the sink empty.
    EXPECT_EQ(reportFormalError("feldLeer", "x", suppressed), 1);
    EXPECT_EQ(reportFormalError("testIDNummer", "x", suppressed), 2);
    EXPECT_EQ(sink.getAnzahl(), 0);
    // The value itself contains a placeholder, which matters for the expansion at the end of the
    // test.
    FormalCheckContext shown("a$Feld$", id, &sink, false, settings, nullptr, &logger, &daten);
    EXPECT_EQ(reportFormalError("testIDNummer", "Feld '$<fieldName>$'", shown), 2);
    ASSERT_EQ(sink.getAnzahl(), 1);
    // The field name is filled in as the path with its indices: 1 and 2 from the identifier become
    // GW1[1] and F[2].
    EXPECT_EQ(sink.getEintraege()[0].text, "Feld '$/[]/GW1[1]/F[2]$'");
    EXPECT_EQ(sink.getEintraege()[0].ruleName, "formalePruefung");
    // A placeholder that arrives with the inserted value is expanded too: "a$Feld$" first takes
    // the place of $Feld.Wert$, and its $Feld$ then becomes the path.
    EXPECT_EQ(expandFormalErrorMessage("W=$Feld.Wert$ F=$Feld$", shown),
              "W=a$/[]/GW1[1]/F[2]$ F=$/[]/GW1[1]/F[2]$");
}

}  // namespace NUBO_TU
