/*
 * Checks that a fixed set of rules sits in the right built dispatch lists, with the right
 * functions and in the right order. The expected table is turned round into a map from rule to
 * list, against which one walk over the built lists is compared. The order comes from
 * RuleLists.txt in the source tree, not from the table. Rules outside the table are passed over on
 * both sides, so they do not disturb the comparison.
 */
#include "grundsteuerwert/DispatchLists.h"
#include "grundsteuerwert/RuleDeclarations.h"

#include "frame/tests/RuleListOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace gw = nubo_grundsteuerwert_2;

// Every rule of MainFormRules1.h stands in exactly one built list, the one its severity and level give, with its
// own function, and the built lists keep the full order.
TEST(MainFormRules1Lists, EachRuleInItsList) {
    // The order inside these vectors is not compared; they only say which list a rule belongs to.
    const std::map<std::string, std::vector<std::string>> expected{
        {"Formebene.Fehler",
         {"mvk_GW1_002", "mvk_GW1_003", "mvk_GW1_004", "mvk_GW1_005", "mvk_GW1_017", "mvk_GW1_019", "mvk_GW1_020",
          "mvk_GW1_015", "mvk_GW1_032", "mvk_GW1_010", "mvk_GW1_011", "mvk_GW1_012"}},
        {"GW1.Fehler",
         {"mvk_GW1_007", "mvk_GW1_008", "mvk_GW1_009_Gemarkung", "mvk_GW1_009_Flurstueck_Zaehler",
          "mvk_GW1_009_Flurstueckflaeche", "mvk_GW1_009_Anteil_Zaehler", "mvk_GW1_009_Anteil_Nenner", "mvk_GW1_021",
          "mvk_GW1_023", "mvk_GW1_025", "mvk_GW1_027", "mvk_GW1_028", "mvk_GW1_029", "mvk_GW1_030", "mvk_GW1_031",
          "mvk_GW1_014", "mvk_GW1_033", "mvk_GW1_034", "mvk_GW1_036", "mvk_GW1_037", "mvk_GW1_038", "mvk_GW1_039",
          "mvk_GW1_040", "mvk_GW1_041", "mvk_GW1_042", "mvk_GW1_044", "mvk_GW1_045", "mvk_GW1_046", "mvk_GW1_047",
          "mvk_GW1_048", "mvk_GW1_049", "mvk_GW1_050", "mvk_GW1_069", "mvk_GW1_052", "mvk_GW1_054", "mvk_GW1_055",
          "mvk_GW1_057", "mvk_GW1_058", "mvk_GW1_059", "mvk_GW1_060", "mvk_GW1_061", "mvk_GW1_062", "mvk_GW1_064",
          "mvk_GW1_066"}},
        {"GW1.Hinweise", {"mvk_GW1_024", "mvk_GW1_051", "mvk_GW1_063", "mvk_GW1_065", "mvk_GW1_067"}},
    };
    // A sample of six rules whose function pointer is compared too; the others are checked for
    // list, count and order.
    const std::map<std::string, nubo::forms::RuleFunction> functions{
        {"mvk_GW1_002", &gw::mvk_GW1_002}, {"mvk_GW1_015", &gw::mvk_GW1_015}, {"mvk_GW1_032", &gw::mvk_GW1_032},
        {"mvk_GW1_009_Anteil_Nenner", &gw::mvk_GW1_009_Anteil_Nenner}, {"mvk_GW1_069", &gw::mvk_GW1_069},
        {"mvk_GW1_067", &gw::mvk_GW1_067}};
    std::map<std::string, std::string> listOf;
    for (const auto& [list, rules] : expected)
        for (const auto& rule : rules)
            listOf[rule] = list;
    // 12 + 44 + 5 rules. A name entered twice above would collapse into one key and leave the size
    // short of 61.
    EXPECT_EQ(listOf.size(), 61u);

    const auto full = nubo::forms::test::readRuleLists(std::string(NUBO_SOURCE_DIR) +
                                                       "/forms/grundsteuerwert/RuleLists.txt");
    std::map<std::string, int> seen;
    for (const auto& named : gw::namedRuleLists()) {
        std::vector<std::string> mine;
        for (const auto& entry : *named.list) {
            auto found = listOf.find(entry.name);
            if (found == listOf.end())
                continue;
            ++seen[entry.name];
            mine.push_back(entry.name);
            EXPECT_EQ(found->second, named.name) << entry.name;
            auto function = functions.find(entry.name);
            if (function != functions.end()) {
                EXPECT_EQ(entry.function, function->second) << entry.name;
            }
        }
        // The order of the Parts' lists is the order of the full list.
        std::vector<std::string> inFull;
        // at() throws when a built list has no counterpart in the text file, which fails the test
        // as well.
        for (const auto& rule : full.at(named.name))
            if (listOf.count(rule))
                inFull.push_back(rule);
        EXPECT_EQ(mine, inFull) << named.name;
    }
    // A rule found in no built list gets a zero from operator[] here, and one found twice has a
    // two, so both fail under their own name.
    for (const auto& [rule, list] : listOf)
        EXPECT_EQ(seen[rule], 1) << rule;
}

}  // namespace
