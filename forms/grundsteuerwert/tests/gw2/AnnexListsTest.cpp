// The property-annex rules of type, land, buildings, heritable right and entries stand in the form-level
// error list, the GW2 error list and the GW2 hint list in this order, built.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "grundsteuerwert/DispatchLists.h"

namespace {

using nubo::forms::RuleList;

const std::vector<std::string> kFormLevelErrors{"mvk_GW2_004", "mvk_GW2_1016", "mvk_GW2_001",
                                                "mvk_GW2_002", "mvk_GW2_003",  "mvk_GW2_013",
                                                "mvk_GW2_014", "mvk_GW2_022",  "mvk_GW2_023"};

const std::vector<std::string> kErrors{
    "mvk_GW2_007",
    "mvk_GW2_008",
    "mvk_GW2_009",
    "mvk_GW2_020",
    "mvk_GW2_034",
    "mvk_GW2_1203",
    "mvk_GW2_005",
    "mvk_GW2_1202",
    "mvk_GW2_1204",
    "mvk_GW2_1211",
    "mvk_GW2_1212",
    "mvk_GW2_1213",
    "mvk_GW2_006",
    "mvk_GW2_010",
    "mvk_GW2_011",
    "mvk_GW2_012",
    "mvk_GW2_015",
    "mvk_GW2_016",
    "mvk_GW2_017",
    "mvk_GW2_018",
    "mvk_GW2_019",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Garagen",
    "mvk_GW2_040",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Garagen",
    "mvk_GW2_041",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_unter60",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_unter60",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_60bis100",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_60bis100",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_ab100",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Wohn_ab100",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Weitere_Wohn",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Weitere_Wohn",
    "mvk_Einzelangaben_weitere_Nutzflaechen_ohne_Summe",
    "mvk_Einzelangaben_weitere_Nutzflaechen_unvollstaendig",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Weitere_Nutzfl_Einz",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Weitere_Nutzfl_Einz",
    "mvk_GW2_021",
    "mvk_GW2_024",
    "mvk_GW2_025",
    "mvk_GW2_026",
    "mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_AngabenNichtWohn",
    "mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_AngabenNichtWohn",
    "mvk_GW2_035",
    "mvk_GW2_037",
    "mvk_GW2_027",
    "mvk_GW2_038",
    "mvk_GW2_029",
    "mvk_GW2_031",
    "mvk_GW2_032",
    "mvk_GW2_033",
    "mvk_GW2_036",
    "mvk_GW2_050",
};

const std::vector<std::string> kHints{"mvk_GW2_1031", "mvk_GW2_1032", "mvk_GW2_1033", "mvk_GW2_1101",
                                      "mvk_GW2_1120", "mvk_GW2_301",  "mvk_GW2_302",  "mvk_GW2_303"};

// The entries of the dispatched list that are among the expected ones, in dispatch order.
std::vector<std::string> among(RuleList list, const std::vector<std::string>& expected) {
    const std::set<std::string> wanted(expected.begin(), expected.end());
    std::vector<std::string> found;
    for (const auto& entry : list)
        if (wanted.count(entry.name) && entry.function != nullptr) found.push_back(entry.name);
    return found;
}

TEST(GW2AnnexLists, RulesAreDispatchedInTheirListsAndOrder) {
    EXPECT_EQ(kFormLevelErrors.size() + kErrors.size() + kHints.size(), 70u);
    EXPECT_EQ(among(nubo_grundsteuerwert_2::kFormebeneFehler, kFormLevelErrors), kFormLevelErrors);
    EXPECT_EQ(among(nubo_grundsteuerwert_2::kGW2Fehler, kErrors), kErrors);
    EXPECT_EQ(among(nubo_grundsteuerwert_2::kGW2Hinweise, kHints), kHints);
    // None of them runs in another list.
    for (const auto& named : nubo_grundsteuerwert_2::namedRuleLists()) {
        if (named.list == &nubo_grundsteuerwert_2::kFormebeneFehler ||
            named.list == &nubo_grundsteuerwert_2::kGW2Fehler ||
            named.list == &nubo_grundsteuerwert_2::kGW2Hinweise)
            continue;
        std::vector<std::string> all = kFormLevelErrors;
        all.insert(all.end(), kErrors.begin(), kErrors.end());
        all.insert(all.end(), kHints.begin(), kHints.end());
        EXPECT_TRUE(among(*named.list, all).empty()) << named.name;
    }
}

}  // namespace
