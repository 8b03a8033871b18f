/*
 * Runs the form's linked rules once over a fully filled declaration and expects no evaluation
 * error. The declaration is built from the form's field table, a list of values set by hand and an
 * identifier; the shared helper gets it together with the form's rule list file and an expected
 * number.
 */
#include "HhTestSupport.h"
#include "frame/tests/DeclarationLinkedRules.h"
#include "grundsteuerhh/MetaTables.h"

#include <gtest/gtest.h>

#include <string>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;

// Postcodes, a Hamburg row of the municipality table, a checked identifier of the Hamburg office 2216.
const nubo::forms::test::FullDeclaration kFullDeclaration{hh::kFeldTabelle,
                                                          {{"Zeitraum", "2022"},
                                                           {"E7401121", "20095"},
                                                           {"AbsPlz", "20095"},
                                                           {"Bundesland_GW3", "HH"},
                                                           {"E7402118", "Hamburg"},
                                                           {"E7402119", "Altona-Nord"},
                                                           {"E7402111", "020213"},
                                                           {"E7423510", "Hamburg"},
                                                           {"E7423511", "Altona-Nord"},
                                                           {"OrdNrArt", "A"}},
                                                          "2216012345674"};

// The hand-set values have to fit together: Hamburg, Altona-Nord and 020213 form a combination
// that the formal check test also accepts, and the property annex's fields E7423510 and E7423511
// repeat the same municipality and district.
TEST(GrundsteuerHHLinkedRules, RunOnAFullDeclarationWithoutEvaluationError) {
    // The rule list is found through NUBO_SOURCE_DIR, so the source tree must be present when the
    // test runs. A change to RuleLists.txt may call for a new 304.
    nubo::forms::test::expectLinkedRulesRunOnAFullDeclaration<hh::test::Declaration, hh::test::TracingLogger>(
        kFullDeclaration, std::string(NUBO_SOURCE_DIR) + "/forms/grundsteuerhh/RuleLists.txt", 304u);
}

}  // namespace

}  // namespace NUBO_TU
