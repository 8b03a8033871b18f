/*
 * Tests the rule that a declaration listing municipalities must have at least one of them in
 * Hesse.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using namespace he::test;

// The municipality is always stored, so a listing with an empty state still exists for the rule.
StoredValues listing(int g, const char* state) {
    StoredValues out{{"E7402118", {1, g, 1, 1}, "Darmstadt"}};
    if (*state)
        out.push_back({"Bundesland_GW3", {1, g, 1, 1}, state});
    return out;
}

TEST(GrundsteuerHEAgricultureAnnex, AUnitInHesseHasAParcelInHesse) {
    const std::string k306 = "E GW3_306_HE /GW3/Ang_Grundsteuerwert/Ang_Gemeinde/Bundesland_GW3[1,1,1,1]";
    // One HE in any listing is enough. Otherwise there is a single finding at the first listing,
    // even with two of them, and an empty state does not count as HE. Without a listing the rule
    // stays silent, although a use is stored.
    expectRuleCases(&he::mvk_GW3_306_HE,
                    {
                        {"NI and HE", join({listing(1, "NI"), listing(2, "HE")}), {}},
                        {"NI", listing(1, "NI"), {k306}},
                        {"NI and an empty state", join({listing(1, "NI"), listing(2, "")}), {k306}},
                        {"no municipality", {{"E7402123", {1, 1, 1, 1, 1, 1}, "5"}}, {}},
                    });
    EXPECT_EQ(
        findingTexts(ranOn(listing(1, "NI"), &he::mvk_GW3_306_HE)),
        std::vector<std::string>{
            "Bei einer wirtschaftlichen Einheit in Hessen muss mindestens ein Flurstück in Hessen liegen."});
}

}  // namespace

}  // namespace NUBO_TU
