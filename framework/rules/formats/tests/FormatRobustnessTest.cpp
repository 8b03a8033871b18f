/*
 * Feeds 3000 generated texts to ten formats, each with and without display settings, which makes
 * 60000 checks. The expectation is not about which texts are valid but about the contract: no
 * exception, a result of 0 or 1, and a finding exactly when the result is 1. The formats other
 * than numbers must also compare such texts without throwing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "rules/formats/FormatDefinitionJa.h"
#include "rules/formats/FormatDefinitionJaNein.h"
#include "rules/runtime/FormatDefinitionDatum.h"
#include "rules/runtime/FormatDefinitionDatumBereich.h"
#include "rules/values/FormatDefinitionZahl.h"
#include "testsupport/FormatCheckSupport.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

// Random texts from the characters that matter to numbers and dates never make a check throw.
TEST(FormatRobustness, ChecksNeverThrow) {
    std::vector<std::unique_ptr<IFormatDefinition>> formats;
    // Bounds, sign, digit limits and the ban on zero are combined in one record, so that a text
    // can get through many stages of the check.
    formats.push_back(std::make_unique<FormatDefinitionZahl>(
        FormatDatenZahl{true, false, false, 6, 0, 4, -1, 1, 9, 15, false, "0.5", "100"}));
    formats.push_back(std::make_unique<FormatDefinitionZahl>(
        FormatDatenZahl{false, true, true, 12, 2, 2, -1, 4, -1, 15, true, "", ""}));
    formats.push_back(std::make_unique<FormatDefinitionDatum>("dd.MM.yyyy", true, 0));
    formats.push_back(std::make_unique<FormatDefinitionDatum>("dd.MM.yyyy", false, 3));
    formats.push_back(std::make_unique<FormatDefinitionDatum>("dd.MM", false, 1));
    formats.push_back(std::make_unique<FormatDefinitionDatum>("yyyy", false, 0));
    formats.push_back(std::make_unique<FormatDefinitionDatumBereich>(
        FormatDatenDatumBereich{"dd.MM.yyyy", false, 0, "-", 2}));
    formats.push_back(
        std::make_unique<FormatDefinitionDatumBereich>(FormatDatenDatumBereich{"dd.MM", true, 0, "-", 1}));
    formats.push_back(std::make_unique<FormatDefinitionJa>(FormatDatenJa{"X"}));
    formats.push_back(std::make_unique<FormatDefinitionJaNein>(FormatDatenJaNein{"1", "2"}));
    // Digits fill 8 of the 20 places, so number-like and date-like texts come up more often. The
    // last three entries are single bytes: the two halves of a UTF-8 letter can be drawn apart,
    // and 0xFF never occurs in valid UTF-8.
    const std::string alphabet = "00112399,.-+ :/aX\xC3\xA4\xFF";
    const auto options = formatcheck::info({{"DatumTrenner", "."},
                                            {"DatumBereichTrenner", "-"},
                                            {"DatumReihenfolge", "TMJ"},
                                            {"DatumNullenOptional", "j"}});
    // The standard fixes the sequence of mt19937 for a given seed, so a failure shows up again
    // with the same texts in the next run.
    std::mt19937 random(20231221);
    for (int i = 0; i < 3000; ++i) {
        std::string value;
        // Lengths run from 0 to 23, so the empty text is among the inputs.
        const int length = static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k) {
            value += alphabet[random() % alphabet.size()];
        }
        for (const auto& format : formats) {
            // The null pointer stands for the round without settings; the cast gives both list
            // entries the same pointer type.
            for (const auto* display : {&options, static_cast<const DarstellungsInformation*>(nullptr)}) {
                formatcheck::Outcome outcome;
                ASSERT_NO_THROW(outcome = formatcheck::run(*format, value,
                                                           display ? *display : DarstellungsInformation()))
                    << value;
                EXPECT_TRUE(outcome.result == 0 || outcome.result == 1) << value;
                EXPECT_EQ(outcome.findings, outcome.result) << value;
            }
            // Numbers compare only texts that passed their check; the other formats compare any text.
            if (format->getFormatTyp() != 0) {
                ASSERT_NO_THROW(format->compareValues(value, "01.01.2023")) << value;
            }
        }
    }
}

}  // namespace

}  // namespace NUBO_TU
