/*
 * Checks the formats for a single yes mark and for a yes/no pair, first with tables of input
 * values and then through conversion, parameters and ordering. Each format holds stored words from
 * its record, while display settings may put other words in their place. A check accepts the words
 * currently displayed, and convert translates between the two sets.
 */
#include <gtest/gtest.h>

#include "rules/formats/FormatDefinitionJa.h"
#include "rules/formats/FormatDefinitionJaNein.h"
#include "testsupport/FormatCheckSupport.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using formatcheck::expectedText;
using formatcheck::info;
using formatcheck::run;

namespace {

// The two words are those expected in the error text, so they follow the display settings of the
// row and not the stored value.
struct Case {
    std::string value;
    DarstellungsInformation display;
    bool valid;
    std::string trueWord;
    std::string falseWord;
};

TEST(FormatDefinitionJa, CheckTable) {
    // With WertWahr set to "ja", the stored "X" is no longer valid input, since the display word
    // replaces it instead of joining it. Comparison is exact: "x", "Ja" and "X " with a trailing
    // blank all fail.
    FormatDefinitionJa ja(FormatDatenJa{"X"});
    const auto jaWort = info({{"WertWahr", "ja"}});
    const std::vector<Case> cases = {
        {"X", {}, true, "X", ""},       {"x", {}, false, "X", ""},       {"1", {}, false, "X", ""},
        {"X ", {}, false, "X", ""},     {"", {}, false, "X", ""},        {"ja", jaWort, true, "ja", ""},
        {"X", jaWort, false, "ja", ""}, {"Ja", jaWort, false, "ja", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto outcome = run(ja, c.value, c.display);
        EXPECT_EQ(outcome.result, c.valid ? 0 : 1);
        EXPECT_EQ(outcome.findings, c.valid ? 0 : 1);
        if (!c.valid) {
            EXPECT_EQ(outcome.key, "feldJaFalsch");
            EXPECT_EQ(outcome.text, expectedText(50, {{"<trueValue>", c.trueWord}}));
        }
    }
    DarstellungsEinstellungen none(',', DarstellungsInformation(), 2000);
    DarstellungsEinstellungen display(',', jaWort, 2000);
    // The third argument gives the direction: false turns display input into the stored word, true
    // turns the stored word into the display word.
    EXPECT_EQ(ja.convert("ja", display, false, nullptr), "X");
    EXPECT_EQ(ja.convert("X", display, true, nullptr), "ja");
    EXPECT_EQ(ja.convert("", display, true, nullptr), "");
    // Without a display word there is nothing to translate, so "ja" comes back unchanged.
    EXPECT_EQ(ja.convert("ja", none, false, nullptr), "ja");
    EXPECT_EQ(boost::any_cast<int>(ja.getParameter("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(ja.getParameter("MaxLaenge")), 1);
    EXPECT_EQ(boost::any_cast<std::string>(ja.getParameter("Feldtyp")), "Ja");
    EXPECT_EQ(boost::any_cast<std::string>(ja.getParameter("WertWahr")), "X");
    // A format without a false word answers with an empty any, so callers must test empty() before
    // casting.
    EXPECT_TRUE(ja.getParameter("WertFalsch").empty());
    EXPECT_EQ(ja.getZeroText(nullptr, DarstellungsInformation()), "");
    EXPECT_EQ(ja.getFormatTyp(), 4);
    EXPECT_EQ(ja.compareValues("X", ""), 0);
}

TEST(FormatDefinitionJaNein, CheckTable) {
    FormatDefinitionJaNein einsZwei(FormatDatenJaNein{"1", "2"});
    const auto jn = info({{"WertWahr", "J"}, {"WertFalsch", "N"}});
    // Only the true word is replaced here; the false word falls back to the "2" of the record.
    // Hence "J" and "2" are valid together, and "N" is not.
    const auto nurJ = info({{"WertWahr", "J"}});
    const std::vector<Case> cases = {
        {"1", {}, true, "1", "2"},   {"2", {}, true, "1", "2"},   {"3", {}, false, "1", "2"},
        {"J", jn, true, "J", "N"},   {"N", jn, true, "J", "N"},   {"1", jn, false, "J", "N"},
        {"J", nurJ, true, "J", "2"}, {"2", nurJ, true, "J", "2"}, {"N", nurJ, false, "J", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto outcome = run(einsZwei, c.value, c.display);
        EXPECT_EQ(outcome.result, c.valid ? 0 : 1);
        if (!c.valid) {
            EXPECT_EQ(outcome.key, "feldJaNeinFalsch");
            EXPECT_EQ(outcome.text,
                      expectedText(49, {{"<trueValue>", c.trueWord}, {"<falseValue>", c.falseWord}}));
        }
    }
    DarstellungsEinstellungen display(',', jn, 2000);
    DarstellungsEinstellungen half(',', nurJ, 2000);
    EXPECT_EQ(einsZwei.convert("J", display, false, nullptr), "1");
    EXPECT_EQ(einsZwei.convert("N", display, false, nullptr), "2");
    EXPECT_EQ(einsZwei.convert("1", display, true, nullptr), "J");
    EXPECT_EQ(einsZwei.convert("2", display, true, nullptr), "N");
    EXPECT_EQ(einsZwei.convert("2", half, true, nullptr), "2");
    // A text that is neither word passes through unchanged, which leaves it to the check to reject
    // it.
    EXPECT_EQ(einsZwei.convert("x", display, false, nullptr), "x");
    // The true word sorts before the false word. An unknown text compares as 0 even against a
    // valid word, so a result of 0 does not prove that two values are equal.
    EXPECT_EQ(einsZwei.compareValues("1", "2"), -1);
    EXPECT_EQ(einsZwei.compareValues("2", "1"), 1);
    EXPECT_EQ(einsZwei.compareValues("2", "x"), 0);
    EXPECT_EQ(einsZwei.compareValues("1", "1"), 0);

    FormatDefinitionJaNein wahrFalsch(FormatDatenJaNein{"true", "false"});
    // The length parameters come from the shorter and the longer word: "true" has 4 characters,
    // "false" has 5.
    EXPECT_EQ(boost::any_cast<int>(wahrFalsch.getParameter("MinLaenge")), 4);
    EXPECT_EQ(boost::any_cast<int>(wahrFalsch.getParameter("MaxLaenge")), 5);
    EXPECT_EQ(boost::any_cast<std::string>(wahrFalsch.getParameter("Feldtyp")), "JaNein");
    EXPECT_EQ(boost::any_cast<std::string>(wahrFalsch.getParameter("WertFalsch")), "false");
    EXPECT_EQ(wahrFalsch.getZeroText(nullptr, DarstellungsInformation()), "");
    EXPECT_EQ(wahrFalsch.getFormatTyp(), 5);
}

}  // namespace

}  // namespace NUBO_TU
