/*
 * Runs the predefined formats, which are selected by a type name such as EMail, IDNr, IBAN or
 * Steuernummer, against valid and invalid values. The length limits of the record and the verifier
 * behind the type name both feed one result, one error key and one text. The expected texts are
 * built from the error catalogue or written out in full. Tax numbers also need reference data,
 * which a test double provides.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/runtime/FormatDefinitionVordefiniert.h"
#include "testsupport/DefdatenSteuernummerTestDouble.h"
#include "testsupport/FormatCheckSupport.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using formatcheck::expectedText;
using formatcheck::run;

namespace {

// Builds an address of exactly n characters. The domain part has 4 * 63 + 3 = 255 characters and
// the fixed pieces add 6, so n = 290 leaves a filler of 29. Call it with n above 261, because the
// unsigned subtraction wraps around for smaller values.
std::string mailOfLength(std::size_t n) {
    const std::string label(63, 'l');
    std::string domain = label + "." + label + "." + label + "." + label;
    // "a@" + domain + "." + filler + ".de"
    std::size_t filler = n - (2 + domain.size() + 1 + 3);
    return "a@" + domain + "." + std::string(filler, 'f') + ".de";
}

TEST(FormatDefinitionVordefiniert, CheckTable) {
    const FormatDefinitionVordefiniert mail(FormatDatenVordefiniert{1, 290, "EMail"});
    // A minimum of -1 sets no lower limit. The two long addresses below sit on either side of the
    // maximum: 2 + 63 + 1 + 59 + 3 = 128 passes, and one more character fails.
    const FormatDefinitionVordefiniert kurzMail(FormatDatenVordefiniert{-1, 128, "EMail"});
    const FormatDefinitionVordefiniert idnr(FormatDatenVordefiniert{11, 11, "IDNr"});
    ASSERT_EQ(mailOfLength(291).size(), 291u);

    struct Case {
        const FormatDefinitionVordefiniert* format;
        std::string value;
        int result;
        std::string key;
        std::string text;
    };
    const std::vector<Case> cases = {
        {&mail, mailOfLength(290), 0, "", ""},
        {&mail, mailOfLength(291), 1, "stringZuLang", expectedText(47, {{"<maxLength>", "290"}})},
        {&mail, "a@b.zw", 0, "", ""},
        {&mail, "a@localhost", 1, "ungueltigeEmail", ""},
        {&kurzMail, "a@b.zw", 0, "", ""},
        {&kurzMail, "a@" + std::string(63, 'x') + "." + std::string(59, 'y') + ".de", 0, "", ""},
        {&kurzMail, "a@" + std::string(63, 'x') + "." + std::string(60, 'y') + ".de", 1, "stringZuLang",
         expectedText(47, {{"<maxLength>", "128"}})},
        {&idnr, "86095742719", 0, "", ""},
        {&idnr, "86095742718", 1, "ungueltigeIDNummer", ""},
        {&idnr, "02476291358", 2, "testIDNummer", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto outcome = run(*c.format, c.value);
        EXPECT_EQ(outcome.result, c.result);
        // A result of 2, given for the test number, still writes one finding, just as a result of
        // 1 does.
        EXPECT_EQ(outcome.findings, c.result == 0 ? 0 : 1);
        EXPECT_EQ(outcome.key, c.key);
        // Calling rfind with position 0 tests for a prefix. Only the length errors have their text
        // in the table; the text column of the other failing rows is left empty and must not be
        // compared.
        if (c.result != 0 && c.key.rfind("string", 0) == 0) {
            EXPECT_EQ(outcome.text, c.text);
        }
    }
    // The verifiers' texts come from the catalogue by key and number.
    auto test = run(idnr, "02476291358");
    DatenImpl daten;
    EXPECT_EQ(test.text, replaceAll(getFormalErrorTextForKey("testIDNummer", 705), "<fieldName>",
                                    daten.getIndexPfad(formatcheck::fieldId())));
    auto wrong = run(idnr, "86095742718");
    EXPECT_EQ(wrong.text, replaceAll(getFormalErrorTextForKey("ungueltigeIDNummer", 704), "<fieldName>",
                                     daten.getIndexPfad(formatcheck::fieldId())));
    // The comparison above would also hold if both sides were empty, so this makes sure that there
    // is a text at all.
    EXPECT_FALSE(wrong.text.empty());
}

TEST(FormatDefinitionVordefiniert, RuleTestsParametersAndOrder) {
    const FormatDefinitionVordefiniert idnr(-1, -1, "IDNr");
    EXPECT_EQ(idnr.pruefeWert("86095742719", nullptr), 0);
    EXPECT_EQ(idnr.pruefeWert("86095742718", nullptr), 1);
    // pruefeWert gives 1 for the test number, where the formal check gives 2. A caller of
    // pruefeWert therefore can't tell a test number from a wrong one.
    EXPECT_EQ(idnr.pruefeWert("02476291358", nullptr), 1);
    EXPECT_EQ(idnr.getTypName(), "IDNr");

    const FormatDefinitionVordefiniert iban(FormatDatenVordefiniert{22, 34, "IBAN"});
    EXPECT_EQ(boost::any_cast<std::string>(iban.getParameter("Feldtyp")), "IBAN");
    EXPECT_EQ(boost::any_cast<int>(iban.getParameter("MinLaenge")), 22);
    EXPECT_EQ(boost::any_cast<int>(iban.getParameter("MaxLaenge")), 34);
    EXPECT_TRUE(iban.getParameter("Format").empty());
    EXPECT_EQ(iban.getZeroText(nullptr, DarstellungsInformation()), "");
    EXPECT_EQ(iban.getFormatTyp(), 6);
    DarstellungsEinstellungen settings(',', DarstellungsInformation(), 2000);
    EXPECT_EQ(iban.convert("DE02", settings, false, nullptr), "DE02");

    struct Order {
        std::string a, b;
        int expected;
    };
    // Case is ignored: by plain character codes "B" would come before "a", yet "a" is expected
    // first. A prefix sorts before the longer text, and the empty text before "a".
    const std::vector<Order> order = {{"de12", "DE12", 0}, {"a", "B", -1}, {"b", "A", 1},
                                      {"ab", "a", 1},      {"", "a", -1},  {"", "", 0}};
    for (const auto& o : order) {
        EXPECT_EQ(iban.compareValues(o.a, o.b), o.expected) << o.a << " " << o.b;
    }

    // An unknown type name is accepted by the constructor and only raises the exception when a
    // value is checked.
    const FormatDefinitionVordefiniert unknown(-1, -1, "Unbekannt");
    try {
        run(unknown, "x");
        // Reached only if nothing was thrown; without it the test would pass silently in that
        // case.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ");
    }
}

}  // namespace

// A wrong tax number and a wrong IBAN reach the result with the catalogue's texts.
TEST(FormatDefinitionVordefiniert, WrongTaxNumberAndIbanReportCatalogueTexts) {
    verifier_test::DefdatenSteuernummerTestDouble defdaten;
    // The double is keyed by the first two digits of the number, 91, and lists the office by its
    // first four, 9181.
    defdaten.layouts[91] = verifier_test::Layout();
    defdaten.finanzaemter = {9181};
    // The twelve weights belong to the first twelve digits. For 9181081508155 the weighted sum is
    // 138, 138 mod 11 is 6, and 11 - 6 gives 5, the last digit. Ending the number in 4 breaks
    // this.
    defdaten.verfahren[91] =
        verifier_test::Verfahren("11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {});
    const FormatDefinitionVordefiniert stnr(FormatDatenVordefiniert{-1, -1, "Steuernummer"});
    const FormatDefinitionVordefiniert iban(FormatDatenVordefiniert{-1, -1, "IBAN"});
    DatenImpl daten;
    const std::string field = daten.getIndexPfad(formatcheck::fieldId());

    EXPECT_EQ(run(stnr, "9181081508155", {}, false, &defdaten).findings, 0);
    auto wrongStnr = run(stnr, "9181081508154", {}, false, &defdaten);
    EXPECT_EQ(wrongStnr.findings, 1);
    EXPECT_EQ(wrongStnr.key, "ungueltigeSteuernummer");
    EXPECT_EQ(wrongStnr.text, "Feld '$" + field + "$': Sie haben eine ungültige Steuernummer angegeben.");

    EXPECT_EQ(run(iban, "DE89370400440532013000").findings, 0);
    // The check digits end up last when an IBAN is rearranged for the modulo 97 test, so going
    // from 89 to 88 lowers the remainder from the required 1 to 0.
    auto wrongIban = run(iban, "DE88370400440532013000");
    EXPECT_EQ(wrongIban.findings, 1);
    EXPECT_EQ(wrongIban.key, "ungueltigeIBAN");
    EXPECT_EQ(wrongIban.text,
              "Feld '$" + field +
                  "$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu "
                  "einer abweichenden Prüfziffer.");
}

}  // namespace NUBO_TU
