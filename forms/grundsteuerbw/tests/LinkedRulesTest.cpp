#include "BwTestSupport.h"
#include "frame/tests/DeclarationLinkedRules.h"
#include "grundsteuerbw/MetaTables.h"

#include <gtest/gtest.h>

#include <string>

namespace NUBO_TU {

namespace {

namespace bw = nubo_grundsteuerbw_2;

// Postcodes, a Stuttgart row of the municipality table, a checked file number of the office 2801.
const nubo::forms::test::FullDeclaration kFullDeclaration{bw::kFeldTabelle,
                                                          {{"Zeitraum", "2022"},
                                                           {"E7401121", "70173"},
                                                           {"AbsPlz", "70173"},
                                                           {"Bundesland_GW3", "BW"},
                                                           {"E7402118", "Stuttgart"},
                                                           {"E7402119", "Stuttgart"},
                                                           {"E7402111", "080102"},
                                                           {"OrdNrArt", "A"},
                                                           {"E7403011", "250,00"}},
                                                          "2801412345678901236"};

// The linked rules on a declaration with every field: each built one runs, none fails to evaluate and none
// reads a field the form does not have (which would end the check with an exception).
TEST(GrundsteuerBWLinkedRules, RunOnAFullDeclarationWithoutEvaluationError) {
    nubo::forms::test::expectLinkedRulesRunOnAFullDeclaration<bw::test::Declaration, bw::test::TracingLogger>(
        kFullDeclaration, std::string(NUBO_SOURCE_DIR) + "/forms/grundsteuerbw/RuleLists.txt", 231u, 231u);
}

}  // namespace

}  // namespace NUBO_TU
