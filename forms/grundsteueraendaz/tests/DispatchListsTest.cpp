/*
 * Checks the rule lists in RuleLists.txt, first their names, sizes and some end entries, then the
 * lists built into the program against the order and content of that file. A rule added or removed
 * needs the text file, the built lists and the numbers here changed together.
 */
#include "grundsteueraendaz/DispatchLists.h"

#include "frame/tests/RuleListOrder.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

const std::string kListFile = std::string(NUBO_SOURCE_DIR) + "/forms/grundsteueraendaz/RuleLists.txt";

TEST(GrundsteueraendazDispatchLists, FullOrderHasTheListSizes) {
    const auto lists = nubo::forms::test::readRuleLists(kListFile);
    const std::map<std::string, std::size_t> sizes{
        {"Formebene.Fehler", 7},  {"Aenderungsanzeige.Fehler", 46},
        {"Anhaenge.Fehler", 6},   {"Aenderungsanzeige.Hinweise", 30},
        {"Anhaenge.Hinweise", 1}, {"Vorkommen", 4}};
    // Comparing the number of lists catches an extra one, which the loop over the expected names
    // would not notice.
    ASSERT_EQ(lists.size(), sizes.size());
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(lists.at(name).size(), size) << name;
    // The six sizes add up to 7 + 46 + 6 + 30 + 1 + 4 = 94, so 94 distinct rules also means that
    // no rule stands in two lists.
    EXPECT_EQ(nubo::forms::test::distinctRules(lists), 94u);
    EXPECT_EQ(lists.at("Aenderungsanzeige.Hinweise").front(), "mvk_GW5_103_Bund_BW");
    EXPECT_EQ(lists.at("Anhaenge.Hinweise").back(), "mvk_Verarbeitung_Anhaenge_HW");
}

TEST(GrundsteueraendazDispatchLists, BuiltListsFollowTheFullOrder) {
    nubo::forms::test::expectBuiltListsFollowTheFullOrder(kListFile,
                                                          nubo_grundsteueraendaz_2::namedRuleLists());
    nubo::forms::test::expectEveryListComplete(kListFile, nubo_grundsteueraendaz_2::namedRuleLists());
}

}  // namespace

}  // namespace NUBO_TU
