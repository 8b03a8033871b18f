/*
 * Checks how a stored date compares with the evaluator's current date, which comes from the
 * fixture's fixed reference time and not from the system clock. Each case evaluates three
 * comparisons on the same state.
 */
#include "frame/RuleFrame.h"

#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::Eval;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// The fixture's reference time is 15 March 2024, 23:59.
TEST(RuleFrameDates, FieldDateAgainstTheCurrentDate) {
    struct Case {
        std::string birth;  // empty: no value; "-": refused
        qr::ValidationResultType later, equal, notLater;
    };
    const auto T = qr::True, F = qr::False;
    // 15.03.2024 counts as equal although the reference time is 23:59, so only the day matters.
    // Without a usable date even <= is False, so it is not simply the opposite of >.
    const std::vector<Case> cases{
        {"16.03.2024", T, F, F}, {"15.03.2024", F, T, T}, {"14.03.2024", F, F, T},
        {"31.02.2024", F, F, F}, {"", F, F, F},           {"-", F, F, F},
    };
    static const qr::FieldReference birth = nubo::forms::ref("Geburt@-2@1@1@1");
    for (const Case& c : cases) {
        RuleApiFixture f;
        if (c.birth == "-") {
            // This date is later than the reference day, so a refused value that was still read
            // would make the first comparison True.
            f.set(RuleApiFixture::owner("Geburt", 1), "01.01.2030");
            f.refuse(RuleApiFixture::owner("Geburt", 1));
        } else if (!c.birth.empty()) {
            f.set(RuleApiFixture::owner("Geburt", 1), c.birth);
        }
        Eval x(f.controller());
        const qr::IterationState state = qr::ruleapi::ownerState(1);
        x.setState(state);
        EXPECT_EQ((x.date(birth) > x.currentDate())(), c.later) << c.birth;
        EXPECT_EQ((x.date(birth) == x.currentDate())(), c.equal) << c.birth;
        EXPECT_EQ((x.date(birth) <= x.currentDate())(), c.notLater) << c.birth;
    }
}

}  // namespace

}  // namespace NUBO_TU
