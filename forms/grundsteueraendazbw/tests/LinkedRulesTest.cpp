/*
 * Runs the rules taken over from other change notices on a notice with its fields filled, so that
 * their references are resolved against this form's own tables.
 */
#include "NoticeTestSupport.h"
#include "frame/tests/NoticeLinkedRules.h"
#include "grundsteueraendazbw/MetaTables.h"

#include <gtest/gtest.h>

#include <string>

namespace NUBO_TU {

namespace {

namespace az = nubo_grundsteueraendazbw_2;

// The postcodes and the checked identifier of the Baden-Wuerttemberg office 2801.
const nubo::forms::test::FullNotice kFullNotice{az::kFeldTabelle,
                                                {{"Plz_0", "70173"}, {"Plz_1", "70173"}, {"Plz_2", "70173"}},
                                                {{"EinheitswertAktenzeichen", "2801412345678901236"}}};

TEST(GrundsteueraendazbwLinkedRules, RunOnAFullNoticeWithoutEvaluationError) {
    // The number 69 is the 64 federal and 5 Lower Saxony rules of the list file and has to follow
    // them.
    nubo::forms::test::expectLinkedRulesRunClean(
        kFullNotice, std::string(NUBO_SOURCE_DIR) + "/forms/grundsteueraendazbw/RuleLists.txt", 69u,
        az::test::check);
}

}  // namespace

}  // namespace NUBO_TU
