/*
 * Runs the date and number parsers over complete sets of short texts and checks that malformed
 * input ends only in declared exceptions or in a normal result. allTexts builds the inputs, and
 * expectDeclaredFailuresOnly turns an undeclared exception into a test failure that names the text
 * and the pattern. The expected values themselves are not checked here, apart from two sanity
 * checks on successful parses.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/values/DatePattern.h"
#include "rules/values/DatumText.h"
#include "rules/values/RationalNumber.h"
#include "rules/values/TeilbekanntesDatum.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

// Every text over the alphabet up to the given length.
std::vector<std::string> allTexts(const std::string& alphabet, std::size_t maxLength) {
    // Grows the set layer by layer: each round appends each character to the texts of the previous
    // length. Five characters and a length of 5 give 1 + 5 + 25 + 125 + 625 + 3125 = 3906 texts,
    // so a larger alphabet or length quickly makes the tests slow.
    std::vector<std::string> texts{""};
    std::vector<std::string> layer{""};
    for (std::size_t n = 0; n < maxLength; ++n) {
        std::vector<std::string> next;
        for (const auto& t : layer) {
            for (char c : alphabet) {
                next.push_back(t + c);
            }
        }
        texts.insert(texts.end(), next.begin(), next.end());
        layer = std::move(next);
    }
    return texts;
}

// Runs f; only the exception types the operations declare may leave it.
template <typename F>
void expectDeclaredFailuresOnly(F f, const std::string& what) {
    try {
        f();
    } catch (const std::runtime_error&) {
    } catch (const std::out_of_range&) {
    } catch (...) {
        ADD_FAILURE() << "unexpected exception for " << what;
    }
}

}  // namespace

TEST(DateTextRobustness, MalformedValuesGiveDeclaredErrorsOnly) {
    const std::vector<std::string> patterns = {"dd.MM.yyyy", "dd.MM", "ddMMyyyy", "yyyy", "MM.yyyy", "HH:mm"};
    for (const auto& value : allTexts("01.9x", 5)) {
        for (const auto& pattern : patterns) {
            const std::string what = value + " / " + pattern;
            DatumText t(value, pattern);
            // These calls must not throw at all; they report bad text through their result.
            EXPECT_NO_THROW(t.isParsable()) << what;
            EXPECT_NO_THROW(parseDateOrNotADate(t, 2024)) << what;
            EXPECT_NO_THROW(parseDateText(t, PERIOD_ANFANG, 2024)) << what;
            EXPECT_NO_THROW(parseDateText(t, PERIOD_ENDE, 2024)) << what;
            expectDeclaredFailuresOnly([&] { t.toTimePoint(); }, what);
            expectDeclaredFailuresOnly([&] { t.toTimePointStrict(); }, what);
            expectDeclaredFailuresOnly([&] { parseTeilbekanntesDatum(t); }, what);
            for (int mode = 0; mode <= 3; ++mode) {
                expectDeclaredFailuresOnly([&] { checkTeilbekanntheit(t, mode); }, what);
            }
            expectDeclaredFailuresOnly(
                [&] {
                    // fillUnknownParts changes the object it is called on, and t is still needed
                    // unchanged for the checks that follow.
                    DatumText copy = t;
                    copy.fillUnknownParts(PERIOD_ENDE);
                },
                what);
            expectDeclaredFailuresOnly(
                [&] {
                    DatumText copy = t;
                    std::vector<DatumTeil> replaced;
                    copy.replaceUnknownParts(replaced);
                    copy.restoreParts(replaced);
                },
                what);
            // A parse that succeeds gives a real date.
            if (t.isParsable()) {
                TimePoint p = parseDateOrNotADate(t, 2024);
                // A parsable text may still name no real day, as 31.02.2023 does for dd.MM.yyyy,
                // so not-a-date-time is accepted here.
                if (!p.is_not_a_date_time()) {
                    EXPECT_FALSE(formatTimePoint(p, pattern).empty()) << what;
                }
            }
        }
    }
}

TEST(DateTextRobustness, NumberTextsParseOrFailWithRuntimeError) {
    for (const auto& text : allTexts("0-5.,+e ", 4)) {
        try {
            // Refusing a text is fine, but only with std::runtime_error; another exception type
            // leaves the test body and fails the test.
            RationalNumber r(text);
            EXPECT_FALSE(r.isNaN()) << text;
            // A parsed number prints back to a text that parses to the same value.
            RationalNumber again(r.toString(4, 2, ','));
            EXPECT_EQ(again.compare(r), 0) << text;
        } catch (const std::runtime_error&) {
        }
    }
}

}  // namespace NUBO_TU
