/*
 * Tests one hint on the authorised recipient, which depends on the ownership code. The recipient
 * field is filled in each case and only the code varies.
 */
#include "../ByTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerby_2::test::Declaration;
using nubo_grundsteuerby_2::test::findingsOf;

// The authorised recipient of line 67 under the ownership codes "5", "6" and none.
TEST(GrundsteuerBYReceivingProxy, AuthorisedRecipientOnlyForACommunityByFractions) {
    const std::string k119 =
        "H GW1_119 /GW1/Empfangsv/E7412901[1,1,1]: Die Angabe in Zeile 67 zum Empfangsbevollmächtigten im "
        "Sinne von § 183 der Abgabenordnung soll nur bei einer Bruchteilsgemeinschaft erfolgen.";
    struct Case {
        std::string relation;
        std::vector<std::string> expected;
    };
    // Only code 5 brings the hint. The last case has no code at all, which must not be treated as
    // a wrong one.
    for (const Case& c : std::vector<Case>{{"5", {k119}}, {"6", {}}, {"", {}}}) {
        Declaration d;
        d.add("/GW1/Empfangsv/E7412901", {1, 1, 1}, "1");
        if (!c.relation.empty())
            d.add("/GW1/Eigentumsverh/E7401340", {1, 1, 1}, c.relation);
        // The same declaration is checked at two levels, 1 and 3, and both must give the same
        // result.
        EXPECT_EQ(findingsOf(d, 1, {"GW1_119"}), c.expected) << c.relation;
        EXPECT_EQ(findingsOf(d, 3, {"GW1_119"}), c.expected) << c.relation;
    }
}

}  // namespace

}  // namespace NUBO_TU
