/*
 * Tests what the ownership code demands elsewhere in the declaration: a community block for some
 * codes, an owner for others. Each case sets the code, adds or omits the two blocks and compares
 * the findings of both rules together. A case for one rule thereby also shows that the other stays
 * silent.
 */
#include "../ByTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerby_2::test::Declaration;
using nubo_grundsteuerby_2::test::findingsOf;

// The position is the missing community field, not the ownership code that calls for it.
const std::string k210 =
    "E GW1_210_Gemeinschaft /GW1/Ang_Gemeinschaften/E7403301[1,1,1]: Bei Erbengemeinschaft und "
    "Bruchteilsgemeinschaft muss die Gemeinschaft im Abschnitt \"Angaben zur Erbengemeinschaft, "
    "Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen Namen\" angegeben werden.";
const std::string k211 =
    "E GW1_211 /GW1/Eigentumsverh/E7401340[1,1,1]: Es wurden bei einer Grundstücksgemeinschaft keine Angaben "
    "im Abschnitt \"Eigentümer/innen beziehungsweise Miteigentümer/innen\" gemacht.";

// The ownership code, with or without the community block and an owner.
TEST(GrundsteuerBYOwnership, CommunityAndOwnersOfTheCode) {
    struct Case {
        std::string relation;
        bool community, owner;
        std::vector<std::string> expected;
    };
    // Codes 5 and 6 need the community block, and filling it clears the finding for 5. Codes 7, 8
    // and 9 need an owner, and adding one clears the finding for 7. Code 4 is accepted without the
    // community block, and code 0 without either block.
    const std::vector<Case> cases{
        {"5", false, true, {k210}},  {"6", false, true, {k210}},  {"5", true, true, {}},
        {"4", false, true, {}},      {"7", false, false, {k211}}, {"8", false, false, {k211}},
        {"9", false, false, {k211}}, {"7", false, true, {}},      {"0", false, false, {}},
    };
    for (const Case& c : cases) {
        Declaration d;
        d.add("/GW1/Eigentumsverh/E7401340", {1, 1, 1}, c.relation);
        if (c.community)
            d.add("/GW1/Ang_Gemeinschaften/E7403301", {1, 1, 1}, "08");
        // The running number alone is enough for the rule to see an owner; no name or address is
        // needed.
        if (c.owner)
            d.add("/GW1/Eigentuemer/Beteiligter", {1, 1, 1}, "1");
        EXPECT_EQ(findingsOf(d, 0, {"GW1_210_Gemeinschaft", "GW1_211"}), c.expected)
            << c.relation << " " << c.community << " " << c.owner;
    }
}

}  // namespace

}  // namespace NUBO_TU
