/*
 * Runs the rule GW3_306_BW directly on small sets of stored values and compares its finding lines
 * and its message.
 */
#include "../BwRuleCases.h"
#include "grundsteuerbw/RuleDeclarations.h"

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace bw = nubo_grundsteuerbw_2;
using namespace bw::test;

// The entry number is the second index, so state(2, "HE") and municipality(2) belong to the same
// entry.
Stored state(int entry, const char* code) { return {"Bundesland_GW3", {1, entry, 1, 1}, code}; }
Stored municipality(int entry) { return {"E7402118", {1, entry, 1, 1}, "Gemeinde"}; }

// One entry with exactly "BW" is enough, wherever it stands; lower-case "bw" does not count, nor
// does an entry without a code. The finding is expected once, at entry 1, and without any
// municipality entry the rule stays silent.
TEST(GrundsteuerBWAgricultureAnnex, AtLeastOneMunicipalityInBadenWuerttemberg) {
    const std::string found = "E GW3_306_BW /GW3/Ang_Grundsteuerwert/Ang_Gemeinde/Bundesland_GW3[1,1,1,1]";
    expectCases(&bw::mvk_GW3_306_BW, {
                                         {"BY, HE, BW", {state(1, "BY"), state(2, "HE"), state(3, "BW")}, {}},
                                         {"BY and no code", {state(1, "BY"), municipality(2)}, {found}},
                                         {"bw", {state(1, "bw")}, {found}},
                                         {"no municipality entry", {{"E7401310", {1, 1, 1}, "3"}}, {}},
                                     });
    EXPECT_EQ(textOf(ranOn({state(1, "BY")}, &bw::mvk_GW3_306_BW)),
              "Bei einer wirtschaftlichen Einheit in Baden-Württemberg muss mindestens ein Flurstück in "
              "Baden-Württemberg liegen.");
}

}  // namespace

}  // namespace NUBO_TU
