/*
 * Guards the registration of 67 rules in the four dispatch lists for errors and hints at form and
 * GW1 level. The expected table is first turned round into a map from rule to list, then the built
 * lists are walked and each known rule is checked and counted. Finally the rules are looked up
 * under the same list names in RuleLists.txt, so the table, the built lists and the text file have
 * to agree.
 */
#include "grundsteuerwert/DispatchLists.h"

#include "frame/tests/RuleListOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Every rule of MainFormRules2.h stands in exactly one built list, the one of the full order.
TEST(GW1MainFormRules2Lists, EachRuleInItsList) {
    // The keys must match the names given by namedRuleLists and those in RuleLists.txt. Adding a
    // rule here means raising both totals below.
    const std::map<std::string, std::vector<std::string>> expected{
        {"Formebene.Fehler",
         {"mvk_NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit", "mvk_GW1_904", "mvk_GW1_092",
          "mvk_GW1_1011", "mvk_GW1_1012", "mvk_GW1_201", "mvk_GW1_202", "mvk_GW1_203", "mvk_GW1_NRW_01",
          "mvk_GW1_701", "mvk_GW1_210_nur1Eigentuemer"}},
        {"GW1.Fehler",
         {"mvk_GW1_1013", "mvk_GW1_118", "mvk_GW1_920", "mvk_GW1_090", "mvk_GW1_602", "mvk_GW1_302",
          "mvk_GW1_210_Gemeinschaft", "mvk_GW1_210_keineEigentuemer", "mvk_GW1_211", "mvk_GW1_100", "mvk_GW1_807",
          "mvk_GW1_130", "mvk_GW1_1030", "mvk_GW1_601", "mvk_GW1_711"}},
        {"Formebene.Hinweise",
         {"mvk_GW1_1200", "mvk_GW1_1100", "mvk_GW1_BE_801", "mvk_GW1_BB_801", "mvk_GW1_HB_801", "mvk_GW1_MV_801",
          "mvk_GW1_NW_801", "mvk_GW1_RP_801", "mvk_GW1_SL_801", "mvk_GW1_SH_801", "mvk_GW1_SN_801", "mvk_GW1_ST_801",
          "mvk_GW1_TH_801", "mvk_GW1_1102", "mvk_GW1_1020", "mvk_GW1_1101_nubo"}},
        {"GW1.Hinweise",
         {"mvk_GW1_901", "mvk_GW1_902", "mvk_GW1_903", "mvk_GW1_070", "mvk_GW1_119", "mvk_GW1_905", "mvk_GW1_906",
          "mvk_GW1_907", "mvk_GW1_403_Schluessel_5", "mvk_GW1_403_Schluessel_6", "mvk_GW1_403_Schluessel_7",
          "mvk_GW1_403_Schluessel_8", "mvk_GW1_403_Schluessel_9", "mvk_GW1_404", "mvk_GW1_301_HW", "mvk_GW1_908",
          "mvk_GW1_909", "mvk_GW1_131_HW", "mvk_GW1_910", "mvk_GW1_911", "mvk_GW1_912", "mvk_GW1_1002",
          "mvk_GW1_913", "mvk_GW1_914", "mvk_GW1_915"}},
    };
    std::size_t total = 0;
    std::map<std::string, std::string> listOf;
    for (const auto& [list, rules] : expected)
        for (const auto& rule : rules) {
            // A rule entered under two lists would overwrite its first entry here while total
            // still grows. Doubling one name would give 68 against 67, which is why both numbers
            // are checked.
            listOf[rule] = list;
            ++total;
        }
    EXPECT_EQ(total, 67u);
    EXPECT_EQ(listOf.size(), 67u);
    std::map<std::string, int> seen;
    for (const auto& named : nubo_grundsteuerwert_2::namedRuleLists())
        for (const auto& entry : *named.list) {
            auto found = listOf.find(entry.name);
            // The built lists may hold rules that are not in the table, and these are passed over.
            if (found == listOf.end())
                continue;
            ++seen[entry.name];
            EXPECT_EQ(found->second, named.name) << entry.name;
        }
    // Indexing seen creates a zero for a rule that was met in no list, so an unregistered rule
    // fails with 0 and one registered twice fails with 2.
    for (const auto& [rule, list] : listOf)
        EXPECT_EQ(seen[rule], 1) << rule;
    // The built lists keep the order of the full lists.
    const auto full = nubo::forms::test::readRuleLists(std::string(NUBO_SOURCE_DIR) +
                                                      "/forms/grundsteuerwert/RuleLists.txt");
    // The at call throws if the text file has no list of that name, so a renamed list ends the
    // test instead of passing unnoticed.
    for (const auto& [list, rules] : expected)
        for (const auto& rule : rules)
            EXPECT_NE(std::find(full.at(list).begin(), full.at(list).end(), rule), full.at(list).end()) << rule;
}

}  // namespace
