/*
 * Checks the IBAN type on a valid, a wrong, a refused and an empty field, and shows that the valid
 * and invalid tests are not opposites: for the last two both answer False.
 */
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

namespace quarinrules_54_0::ruleapi {
namespace NUBO_TU {
namespace {

class PredefinedTypeTest : public ::testing::Test, public RuleApiFixture {};

TEST_F(PredefinedTypeTest, ValidAndInvalidValuesOfAType) {
    set(owner("Name", 1), "DE89370400440532013000");
    set(owner("Name", 2), "DE00370400440532013000");
    refuse(owner("Name", 3));
    RuntimeController& c = controller();
    struct Case {
        int occurrence;
        ValidationResultType valid, invalid;
    };
    const std::vector<Case> cases = {
        {1, True, False},   // a valid IBAN
        {2, False, True},   // wrong check digits
        {3, False, False},  // refused
        {4, False, False},  // empty
    };
    for (const Case& test : cases) {
        // The occurrence goes into the owner position of the reference, so row 4 points at an
        // owner whose Name was not set.
        FieldReference r = fieldRef("Name@-2@1@" + std::to_string(test.occurrence) + "@1");
        EXPECT_EQ(c.isValidPredefinedType(lageState(), r, "IBAN"), test.valid) << test.occurrence;
        EXPECT_EQ(c.isInvalidPredefinedType(lageState(), r, "IBAN"), test.invalid) << test.occurrence;
    }
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0::ruleapi
