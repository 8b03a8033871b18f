#include "grundsteuerwert/DispatchLists.h"

#include "frame/tests/RuleListOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kListFile = std::string(NUBO_SOURCE_DIR) + "/forms/grundsteuerwert/RuleLists.txt";

TEST(GrundsteuerwertDispatchLists, FullOrderHasTheListSizes) {
    const auto lists = nubo::forms::test::readRuleLists(kListFile);
    const std::map<std::string, std::size_t> sizes{
        {"Formebene.Fehler", 67}, {"GW1.Fehler", 59},    {"GW2.Fehler", 72},         {"GW3.Fehler", 112},
        {"GW3A.Fehler", 3},       {"Vorsatz.Fehler", 35}, {"Formebene.Hinweise", 28}, {"GW1.Hinweise", 30},
        {"GW2.Hinweise", 37},     {"GW3.Hinweise", 7},    {"GW3A.Hinweise", 2},       {"Vorkommen.Eigentuemer", 3},
        {"Vorkommen.Flurstuecke", 3}};
    ASSERT_EQ(lists.size(), sizes.size());
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(lists.at(name).size(), size) << name;
    EXPECT_EQ(nubo::forms::test::distinctRules(lists), 458u);
    EXPECT_EQ(lists.at("Formebene.Fehler").front(), "mvk_GW1_001");
    EXPECT_EQ(lists.at("Formebene.Fehler").back(), "mvk_Rueckuebermittlung_Bescheid_Pflichtfeld");
    EXPECT_EQ(lists.at("GW1.Fehler").front(), "mvk_GW1_1013");
    EXPECT_EQ(lists.at("Vorkommen.Eigentuemer"),
              (std::vector<std::string>{"mvk_vk_vkEigentuemer_vk_grp_Beteiligter_unq", "mvk_vk_vkBeteiligter_req",
                                        "mvk_vk_vkBeteiligter_solo"}));
}

TEST(GrundsteuerwertDispatchLists, BuiltListsFollowTheFullOrder) {
    const auto lists = nubo::forms::test::readRuleLists(kListFile);
    const auto listed = nubo::forms::test::readListedRules(kListFile);
    std::size_t built = 0;
    for (const auto& named : nubo_grundsteuerwert_2::namedRuleLists()) {
        ASSERT_TRUE(lists.count(named.name)) << named.name;
        nubo::forms::test::expectInOrder(named.name, *named.list, lists.at(named.name));
        nubo::forms::test::expectBuiltEntries(named.name, *named.list, listed.at(named.name));
        built += named.list->size();
    }
    EXPECT_EQ(nubo_grundsteuerwert_2::namedRuleLists().size(), lists.size());
    EXPECT_EQ(built, 213u);
}

// The annex rules built so far, each list in call order.
TEST(GrundsteuerwertDispatchLists, AgricultureAndLivestockAnnexRules) {
    std::map<std::string, std::vector<std::string>> built;
    for (const auto& named : nubo_grundsteuerwert_2::namedRuleLists())
        for (const auto& entry : *named.list)
            built[named.name].push_back(entry.name);
    const std::vector<std::string>& form = built.at("Formebene.Fehler");
    const auto gw3 = std::find(form.begin(), form.end(), "mvk_GW3_003");
    ASSERT_NE(gw3, form.end());
    EXPECT_EQ(std::vector<std::string>(gw3, gw3 + 9),
              (std::vector<std::string>{"mvk_GW3_003", "mvk_Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo",
                                        "mvk_GW3A_001", "mvk_GW3A_002", "mvk_GW3A_003", "mvk_GW3A_004",
                                        "mvk_GW3A_005", "mvk_GW3A_008", "mvk_GW3A_009"}));
    EXPECT_EQ(built.at("GW3A.Fehler"), (std::vector<std::string>{"mvk_GW3A_006", "mvk_GW3A_007", "mvk_GW3A_010"}));
    EXPECT_EQ(built.at("GW3A.Hinweise"),
              (std::vector<std::string>{"mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW", "mvk_GW3A_020"}));
    std::vector<std::string> gw3Errors{"mvk_GW3_001", "mvk_GW3_002", "mvk_GW3_004", "mvk_GW3_005",
                                       "mvk_GW3_007", "mvk_GW3_008", "mvk_GW3_009"};
    for (int i = 10; i <= 72; ++i)
        gw3Errors.push_back((i < 100 ? "mvk_GW3_0" : "mvk_GW3_") + std::to_string(i));
    const std::vector<std::string>& errors = built.at("GW3.Fehler");
    std::vector<std::string> annex;
    for (const std::string& name : errors)
        if (std::find(gw3Errors.begin(), gw3Errors.end(), name) != gw3Errors.end())
            annex.push_back(name);
    EXPECT_EQ(annex, gw3Errors);
}

} // namespace
