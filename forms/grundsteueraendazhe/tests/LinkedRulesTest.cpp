/*
 * Runs the rules that this form shares with the federal and the Lower Saxony change notices on a
 * notice with its fields filled, to show that they can be evaluated against this form's own field
 * table.
 */
#include "NoticeTestSupport.h"
#include "frame/tests/NoticeLinkedRules.h"
#include "grundsteueraendazhe/MetaTables.h"

#include <gtest/gtest.h>

#include <string>

namespace NUBO_TU {

namespace {

namespace az = nubo_grundsteueraendazhe_2;

// The postcodes and the checked identifier of the Hesse office 2613.
const nubo::forms::test::FullNotice kFullNotice{az::kFeldTabelle,
                                                {{"Plz_0", "64283"},
                                                 {"Plz_1", "64283"},
                                                 {"Plz_2", "64283"},
                                                 {"PostfachPlz_0", "64283"},
                                                 {"PostfachPlz_1", "64283"}},
                                                {{"EinheitswertAktenzeichen", "2613412345678901232"}}};

// The 46 linked rules are the 39 federal and 7 Lower Saxony rows of the form's rule list; linking
// another rule changes this number.
TEST(GrundsteueraendazheLinkedRules, RunOnAFullNoticeWithoutEvaluationError) {
    nubo::forms::test::expectLinkedRulesRunClean(
        kFullNotice, std::string(NUBO_SOURCE_DIR) + "/forms/grundsteueraendazhe/RuleLists.txt", 46u,
        az::test::check);
}

}  // namespace

}  // namespace NUBO_TU
