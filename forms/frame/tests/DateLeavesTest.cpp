/*
 * Checks the date helpers of rule conditions: taking the year of a date, building 1 January from a
 * year, and moving a date by years. Every case uses its own fixture and evaluator, and the
 * trailing call parentheses evaluate the condition on the spot. Unusable input makes comparisons
 * False, but moving a date beyond the supported years throws.
 */
#include "frame/DateLeaves.h"

#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::Eval;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// The year of a stored date against 2023: before, equal, after, not a date and refused.
TEST(DateLeaves, YearOfADate) {
    struct Case {
        std::string date;  // "-": refused
        qr::ValidationResultType less, equal;
    };
    const auto T = qr::True, F = qr::False;
    // The first and last day of 2023 both give the year 2023. For 2100 both results are False
    // because the year is later; for the last three rows they are False because there is no usable
    // date.
    const std::vector<Case> cases{
        {"14.03.2022", T, F}, {"01.01.2023", F, T}, {"31.12.2023", F, T}, {"01.01.2100", F, F},
        {"31.02.2024", F, F}, {"1.1.20", F, F},     {"-", F, F},
    };
    static const qr::FieldReference day = nubo::forms::ref("Geburt@-2@1@1@1");
    for (const Case& c : cases) {
        RuleApiFixture f;
        if (c.date == "-") {
            // The date stored before the refusal lies in 2023, so equality would hold if the
            // refused value were still read.
            f.set(RuleApiFixture::owner("Geburt", 1), "01.01.2023");
            f.refuse(RuleApiFixture::owner("Geburt", 1));
        } else {
            f.set(RuleApiFixture::owner("Geburt", 1), c.date);
        }
        Eval x(f.controller());
        const qr::IterationState state = qr::ruleapi::ownerState(1);
        x.setState(state);
        const auto year = nubo::forms::yearOf(x, x.date(day));
        EXPECT_EQ((year < x.number("2023"))(), c.less) << c.date;
        EXPECT_EQ((year == x.number("2023"))(), c.equal) << c.date;
    }
}

// 1 January of a stored year against a stored date, and the date moved by a year.
TEST(DateLeaves, FirstOfJanuaryAndPlusYears) {
    struct Case {
        std::string year, date;
        qr::ValidationResultType after, yearLaterBefore;
    };
    const auto T = qr::True, F = qr::False;
    // Moved by a year, 31.12.2020 becomes 31.12.2021 and lies before 01.01.2022, while 01.01.2021
    // lands exactly on it and is not before. The year 1399 is below the supported range, so both
    // comparisons are False, even though 02.01.2022 is the later day.
    const std::vector<Case> cases{
        {"2022", "01.01.2022", F, F}, {"2022", "02.01.2022", T, F}, {"2022", "31.12.2020", F, T},
        {"2022", "01.01.2021", F, F}, {"2022", "29.02.2020", F, T}, {"1399", "02.01.2022", F, F},
    };
    static const qr::FieldReference year = nubo::forms::ref("Zahl@-2@1@1@1");
    static const qr::FieldReference day = nubo::forms::ref("Datum@-2@1@1@1");
    for (const Case& c : cases) {
        RuleApiFixture f;
        f.set(RuleApiFixture::lage("Zahl"), c.year);
        f.set(RuleApiFixture::lage("Datum"), c.date);
        Eval x(f.controller());
        const qr::IterationState state({-2, 1, 1, 1}, std::string());
        x.setState(state);
        const auto start = nubo::forms::firstOfJanuary(x, x.num(year));
        EXPECT_EQ((x.date(day) > start)(), c.after) << c.year << " " << c.date;
        EXPECT_EQ((nubo::forms::plusYears(x, x.date(day), "1") < start)(), c.yearLaterBefore)
            << c.year << " " << c.date;
    }
    // One year after 31.12.9999 would be the year 10000, past the upper limit.
    RuleApiFixture f;
    f.set(RuleApiFixture::lage("Datum"), "31.12.9999");
    Eval x(f.controller());
    const qr::IterationState state({-2, 1, 1, 1}, std::string());
    x.setState(state);
    try {
        nubo::forms::plusYears(x, x.date(day), "1")();
        // Reached only when nothing was thrown; without it the test would then pass silently.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Year is out of valid range: 1400..9999");
    }
}

}  // namespace

}  // namespace NUBO_TU
