/*
 * Runs the form's linked rules on one filled declaration and expects that none of them ends in an
 * evaluation error. The declaration is described by the field table, the values fixed for certain
 * field ids, and an identifier. A shared helper takes this description together with the path of
 * the rule lists and does the running and comparing.
 */
#include "HeTestSupport.h"
#include "frame/tests/DeclarationLinkedRules.h"
#include "grundsteuerhe/MetaTables.h"

#include <gtest/gtest.h>

#include <string>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;

// Postcodes, the Darmstadt row of the municipality table, a checked identifier of the Hesse office 2613.
const nubo::forms::test::FullDeclaration kFullDeclaration{he::kFeldTabelle,
                                                          {{"Zeitraum", "2022"},
                                                           {"E7401121", "64283"},
                                                           {"AbsPlz", "64283"},
                                                           {"Bundesland_GW3", "HE"},
                                                           {"E7402118", "Darmstadt"},
                                                           {"E7402119", "Darmstadt"},
                                                           {"E7402111", "060201"},
                                                           {"OrdNrArt", "A"}},
                                                          "2613412345678901232"};

TEST(GrundsteuerHELinkedRules, RunOnAFullDeclarationWithoutEvaluationError) {
    // The path is put together from NUBO_SOURCE_DIR, which the build has to define as a string.
    nubo::forms::test::expectLinkedRulesRunOnAFullDeclaration<he::test::Declaration, he::test::TracingLogger>(
        kFullDeclaration, std::string(NUBO_SOURCE_DIR) + "/forms/grundsteuerhe/RuleLists.txt", 188u);
}

}  // namespace

}  // namespace NUBO_TU
