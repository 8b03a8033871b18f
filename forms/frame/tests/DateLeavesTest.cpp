#include "frame/DateLeaves.h"

#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    const std::vector<Case> cases{
        {"14.03.2022", T, F}, {"01.01.2023", F, T}, {"31.12.2023", F, T}, {"01.01.2100", F, F},
        {"31.02.2024", F, F}, {"1.1.20", F, F},     {"-", F, F},
    };
    static const qr::FieldReference day = nubo::forms::ref("Geburt@-2@1@1@1");
    for (const Case& c : cases) {
        RuleApiFixture f;
        if (c.date == "-") {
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

}  // namespace
