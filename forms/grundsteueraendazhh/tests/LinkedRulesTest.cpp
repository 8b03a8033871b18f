/*
 * Hands a Hamburg change notice with filled postcodes and tax number, the form's rule list and the
 * form's own check function to a common helper, which expects the linked rules to run without an
 * evaluation error.
 */
#include "NoticeTestSupport.h"
#include "frame/tests/NoticeLinkedRules.h"
#include "grundsteueraendazhh/MetaTables.h"

#include <gtest/gtest.h>

#include <string>

namespace NUBO_TU {

namespace {

namespace az = nubo_grundsteueraendazhh_2;

// The postcodes and the checked identifier of the Hamburg office 2216.
const nubo::forms::test::FullNotice kFullNotice{az::kFeldTabelle,
                                                {{"Plz_0", "20095"},
                                                 {"Plz_1", "20095"},
                                                 {"Plz_2", "20095"},
                                                 {"PostfachPlz_0", "20095"},
                                                 {"PostfachPlz_1", "20095"}},
                                                {{"Steuernummer", "2216012345674"}}};

TEST(GrundsteueraendazhhLinkedRules, RunOnAFullNoticeWithoutEvaluationError) {
    // The path starts at NUBO_SOURCE_DIR, so it names the list in the source tree, not a copy
    // beside the binary.
    nubo::forms::test::expectLinkedRulesRunClean(
        kFullNotice, std::string(NUBO_SOURCE_DIR) + "/forms/grundsteueraendazhh/RuleLists.txt", 69u,
        az::test::check);
}

}  // namespace

}  // namespace NUBO_TU
