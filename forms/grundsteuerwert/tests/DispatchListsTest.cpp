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
    EXPECT_EQ(built, 277u);
}

// The agriculture and livestock annex lists are complete; their form-level rules stand in the full order.
TEST(GrundsteuerwertDispatchLists, AgricultureAndLivestockAnnexRules) {
    const auto lists = nubo::forms::test::readRuleLists(kListFile);
    std::map<std::string, std::vector<std::string>> built;
    for (const auto& named : nubo_grundsteuerwert_2::namedRuleLists())
        for (const auto& entry : *named.list)
            built[named.name].push_back(entry.name);
    for (const char* list : {"GW3.Fehler", "GW3.Hinweise", "GW3A.Fehler", "GW3A.Hinweise"})
        EXPECT_EQ(built[list], lists.at(list)) << list;
    EXPECT_EQ(built["GW3.Fehler"].size(), 112u);
    EXPECT_EQ(built["GW3.Hinweise"].size(), 7u);
    EXPECT_EQ(built["GW3A.Fehler"], (std::vector<std::string>{"mvk_GW3A_006", "mvk_GW3A_007", "mvk_GW3A_010"}));
    EXPECT_EQ(built["GW3A.Hinweise"],
              (std::vector<std::string>{"mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW", "mvk_GW3A_020"}));
    auto annexRules = [](const std::vector<std::string>& names) {
        std::vector<std::string> annex;
        for (const std::string& name : names)
            if (name.rfind("mvk_GW3", 0) == 0 || name == "mvk_Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo")
                annex.push_back(name);
        return annex;
    };
    const std::vector<std::string> formErrors = annexRules(built["Formebene.Fehler"]);
    EXPECT_EQ(formErrors, annexRules(lists.at("Formebene.Fehler")));
    ASSERT_EQ(formErrors.size(), 23u);
    EXPECT_EQ(formErrors.front(), "mvk_GW3_100");
    EXPECT_EQ(formErrors.back(), "mvk_GW3A_009");
    EXPECT_EQ(annexRules(built["Formebene.Hinweise"]),
              (std::vector<std::string>{"mvk_GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung_HW"}));
}

} // namespace
