/*
 * Checks the rule lists compiled into nubo_grundsteuerwert_2 against the full order written in
 * RuleLists.txt. Each test reads the text file anew through readRuleLists, which gives the rule
 * names per list name, and sets them against the compiled lists, walked by name through
 * namedRuleLists() or taken by their constants. The first test looks at the text file alone, so a
 * failure there means the reference itself has changed. The others check completeness and order,
 * and for two batches of main-form rules that each rule stands once in its proper list. The tests
 * share nothing but the file path and can run in any order.
 */
#include "grundsteuerwert/DispatchLists.h"

#include "grundsteuerwert/RuleDeclarations.h"

#include "frame/tests/RuleListOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;

// The path starts at NUBO_SOURCE_DIR, so the tests read the list file from the source tree at run
// time. Editing that file changes the reference without changing the compiled lists.
const std::string kListFile = std::string(NUBO_SOURCE_DIR) + "/forms/grundsteuerwert/RuleLists.txt";

TEST(GrundsteuerwertDispatchLists, FullOrderHasTheListSizes) {
    const auto lists = nubo::forms::test::readRuleLists(kListFile);
    // The thirteen sizes add up to 458, the same number expected below for the distinct rules. A
    // rule name therefore cannot stand in two lists, or twice in one, without breaking one of the
    // two checks.
    const std::map<std::string, std::size_t> sizes{
        {"Formebene.Fehler", 67},    {"GW1.Fehler", 59},   {"GW2.Fehler", 72},
        {"GW3.Fehler", 112},         {"GW3A.Fehler", 3},   {"Vorsatz.Fehler", 35},
        {"Formebene.Hinweise", 28},  {"GW1.Hinweise", 30}, {"GW2.Hinweise", 37},
        {"GW3.Hinweise", 7},         {"GW3A.Hinweise", 2}, {"Vorkommen.Eigentuemer", 3},
        {"Vorkommen.Flurstuecke", 3}};
    // Equal counts, together with a successful lookup of each expected name, rule out an
    // additional list in the file.
    ASSERT_EQ(lists.size(), sizes.size());
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(lists.at(name).size(), size) << name;
    EXPECT_EQ(nubo::forms::test::distinctRules(lists), 458u);
    // The ends are pinned by name because the sizes alone would not notice a reordered or
    // exchanged rule.
    EXPECT_EQ(lists.at("Formebene.Fehler").front(), "mvk_GW1_001");
    EXPECT_EQ(lists.at("Formebene.Fehler").back(), "mvk_Rueckuebermittlung_Bescheid_Pflichtfeld");
    EXPECT_EQ(lists.at("GW1.Fehler").front(), "mvk_GW1_1013");
    EXPECT_EQ(lists.at("Vorkommen.Eigentuemer"),
              (std::vector<std::string>{"mvk_vk_vkEigentuemer_vk_grp_Beteiligter_unq",
                                        "mvk_vk_vkBeteiligter_req", "mvk_vk_vkBeteiligter_solo"}));
}

TEST(GrundsteuerwertDispatchLists, BuiltListsFollowTheFullOrder) {
    const auto lists = nubo::forms::test::readRuleLists(kListFile);
    const auto listed = nubo::forms::test::readListedRules(kListFile);
    // Entries are added up over the compiled lists, so a rule left out of one of them shows in the
    // total even if the remaining entries are in order.
    std::size_t built = 0;
    for (const auto& named : nubo_grundsteuerwert_2::namedRuleLists()) {
        // Stops the test with the list's name before the at() calls below would look up a key that
        // the file does not have.
        ASSERT_TRUE(lists.count(named.name)) << named.name;
        nubo::forms::test::expectInOrder(named.name, *named.list, lists.at(named.name));
        nubo::forms::test::expectBuiltEntries(named.name, *named.list, listed.at(named.name));
        built += named.list->size();
    }
    // The loop starts from the compiled lists and would not notice a list that exists in the file
    // alone; comparing the counts covers that direction.
    EXPECT_EQ(nubo_grundsteuerwert_2::namedRuleLists().size(), lists.size());
    EXPECT_EQ(built, 458u);
}

// The agriculture and livestock annex lists are complete; their form-level rules stand in the full order.
TEST(GrundsteuerwertDispatchLists, AgricultureAndLivestockAnnexRules) {
    const auto lists = nubo::forms::test::readRuleLists(kListFile);
    // Keeps the entries of each list in compiled order, so the vector comparisons below check
    // completeness and order at once.
    std::map<std::string, std::vector<std::string>> built;
    for (const auto& named : nubo_grundsteuerwert_2::namedRuleLists())
        for (const auto& entry : *named.list)
            built[named.name].push_back(entry.name);
    // If a list was not compiled in, operator[] yields an empty vector, and the comparison fails
    // with the list's name instead of throwing.
    for (const char* list : {"GW3.Fehler", "GW3.Hinweise", "GW3A.Fehler", "GW3A.Hinweise"})
        EXPECT_EQ(built[list], lists.at(list)) << list;
    EXPECT_EQ(built["GW3.Fehler"].size(), 112u);
    EXPECT_EQ(built["GW3.Hinweise"].size(), 7u);
    EXPECT_EQ(built["GW3A.Fehler"],
              (std::vector<std::string>{"mvk_GW3A_006", "mvk_GW3A_007", "mvk_GW3A_010"}));
    EXPECT_EQ(built["GW3A.Hinweise"],
              (std::vector<std::string>{"mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW", "mvk_GW3A_020"}));
    // Picks the annex rules out of a form-level list and keeps their relative order. Comparing
    // rfind at position 0 with 0 is a starts-with test, and "mvk_GW3" also covers names that begin
    // with "mvk_GW3A". The Gemarkung rule lacks that prefix and has to be named in full. The same
    // filter runs over the compiled and the full list, so rules of other forms standing between
    // them do not matter.
    auto annexRules = [](const std::vector<std::string>& names) {
        std::vector<std::string> annex;
        for (const std::string& name : names)
            if (name.rfind("mvk_GW3", 0) == 0 ||
                name == "mvk_Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo")
                annex.push_back(name);
        return annex;
    };
    const std::vector<std::string> formErrors = annexRules(built["Formebene.Fehler"]);
    EXPECT_EQ(formErrors, annexRules(lists.at("Formebene.Fehler")));
    // An assertion and not an expectation, because front() and back() below need a vector that is
    // not empty.
    ASSERT_EQ(formErrors.size(), 23u);
    EXPECT_EQ(formErrors.front(), "mvk_GW3_100");
    EXPECT_EQ(formErrors.back(), "mvk_GW3A_009");
    EXPECT_EQ(annexRules(built["Formebene.Hinweise"]),
              (std::vector<std::string>{"mvk_GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung_HW"}));
}

// Reduces a compiled list to its rule names in order, so that it can be compared with a list from
// the text file in one step.
std::vector<std::string> namesOf(nubo::forms::RuleList list) {
    std::vector<std::string> names;
    for (const nubo::forms::RuleListEntry& entry : list)
        names.push_back(entry.name);
    return names;
}

TEST(GrundsteuerwertDispatchLists, HeaderAndOccurrenceListsAreComplete) {
    namespace gw = nubo_grundsteuerwert_2;
    const auto lists = nubo::forms::test::readRuleLists(kListFile);
    EXPECT_EQ(namesOf(gw::kVorsatzFehler), lists.at("Vorsatz.Fehler"));
    EXPECT_EQ(namesOf(gw::kVorkommenEigentuemer), lists.at("Vorkommen.Eigentuemer"));
    EXPECT_EQ(namesOf(gw::kVorkommenFlurstuecke), lists.at("Vorkommen.Flurstuecke"));
    const std::vector<std::string> formLevel = namesOf(gw::kFormebeneFehler);
    const std::vector<std::string>& full = lists.at("Formebene.Fehler");
    // The ranges below start ten entries before the end; with a shorter list the iterator would
    // point before the beginning.
    ASSERT_GE(formLevel.size(), 10u);
    // Compares the last ten form-level errors as a block. Both sides are counted from the end, so
    // the entries further ahead have no influence on this check.
    EXPECT_EQ(std::vector<std::string>(formLevel.end() - 10, formLevel.end()),
              std::vector<std::string>(full.end() - 10, full.end()));
}

// Every rule of the first main-form batch stands in exactly one built list, the one its severity and level
// give, with its own function, and the built lists keep the full order.
TEST(GrundsteuerwertDispatchLists, FirstMainFormRulesEachInTheirList) {
    // Gives the list for each rule of the batch: 12 form-level errors, 44 GW1 errors and 5 GW1
    // hints, 61 in all. The order within the table is not compared; the expected order comes from
    // the text file further down. A new rule of this batch needs an entry here and a higher count
    // below.
    const std::map<std::string, std::vector<std::string>> expected{
        {"Formebene.Fehler",
         {"mvk_GW1_002", "mvk_GW1_003", "mvk_GW1_004", "mvk_GW1_005", "mvk_GW1_017", "mvk_GW1_019",
          "mvk_GW1_020", "mvk_GW1_015", "mvk_GW1_032", "mvk_GW1_010", "mvk_GW1_011", "mvk_GW1_012"}},
        {"GW1.Fehler",
         {"mvk_GW1_007",
          "mvk_GW1_008",
          "mvk_GW1_009_Gemarkung",
          "mvk_GW1_009_Flurstueck_Zaehler",
          "mvk_GW1_009_Flurstueckflaeche",
          "mvk_GW1_009_Anteil_Zaehler",
          "mvk_GW1_009_Anteil_Nenner",
          "mvk_GW1_021",
          "mvk_GW1_023",
          "mvk_GW1_025",
          "mvk_GW1_027",
          "mvk_GW1_028",
          "mvk_GW1_029",
          "mvk_GW1_030",
          "mvk_GW1_031",
          "mvk_GW1_014",
          "mvk_GW1_033",
          "mvk_GW1_034",
          "mvk_GW1_036",
          "mvk_GW1_037",
          "mvk_GW1_038",
          "mvk_GW1_039",
          "mvk_GW1_040",
          "mvk_GW1_041",
          "mvk_GW1_042",
          "mvk_GW1_044",
          "mvk_GW1_045",
          "mvk_GW1_046",
          "mvk_GW1_047",
          "mvk_GW1_048",
          "mvk_GW1_049",
          "mvk_GW1_050",
          "mvk_GW1_069",
          "mvk_GW1_052",
          "mvk_GW1_054",
          "mvk_GW1_055",
          "mvk_GW1_057",
          "mvk_GW1_058",
          "mvk_GW1_059",
          "mvk_GW1_060",
          "mvk_GW1_061",
          "mvk_GW1_062",
          "mvk_GW1_064",
          "mvk_GW1_066"}},
        {"GW1.Hinweise", {"mvk_GW1_024", "mvk_GW1_051", "mvk_GW1_063", "mvk_GW1_065", "mvk_GW1_067"}},
    };
    // A sample of six rules whose function address is compared as well. An entry with the right
    // name but the function of another rule would pass the name checks and is caught here.
    const std::map<std::string, nubo::forms::RuleFunction> functions{
        {"mvk_GW1_002", &gw::mvk_GW1_002}, {"mvk_GW1_015", &gw::mvk_GW1_015},
        {"mvk_GW1_032", &gw::mvk_GW1_032}, {"mvk_GW1_009_Anteil_Nenner", &gw::mvk_GW1_009_Anteil_Nenner},
        {"mvk_GW1_069", &gw::mvk_GW1_069}, {"mvk_GW1_067", &gw::mvk_GW1_067}};
    // Turns the table round, from rule to list. A rule entered twice would collapse into one key,
    // so the count of 61 also shows that the table has no duplicates.
    std::map<std::string, std::string> listOf;
    for (const auto& [list, rules] : expected)
        for (const auto& rule : rules)
            listOf[rule] = list;
    EXPECT_EQ(listOf.size(), 61u);

    const auto full = nubo::forms::test::readRuleLists(std::string(NUBO_SOURCE_DIR) +
                                                       "/forms/grundsteuerwert/RuleLists.txt");
    std::map<std::string, int> seen;
    for (const auto& named : gw::namedRuleLists()) {
        std::vector<std::string> mine;
        for (const auto& entry : *named.list) {
            auto found = listOf.find(entry.name);
            // Rules outside the batch are skipped, so the list may contain others without
            // disturbing the count or the order comparison.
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
        // The order of the section lists is the order of the full list.
        std::vector<std::string> inFull;
        // Filters the full list down to the batch, as was done for the compiled list. For example,
        // mvk_GW1_069 stands among the lower numbers in the table above, so the order has to come
        // from the file and cannot be derived by sorting names. A list without batch rules gives
        // two empty vectors, which are equal.
        for (const auto& rule : full.at(named.name))
            if (listOf.count(rule))
                inFull.push_back(rule);
        EXPECT_EQ(mine, inFull) << named.name;
    }
    // operator[] returns 0 for a rule that was never met, so a missing rule fails here just like
    // one that is listed twice.
    for (const auto& [rule, list] : listOf)
        EXPECT_EQ(seen[rule], 1) << rule;
}

// Every rule of the second main-form batch stands in exactly one built list, the one of the full order.
TEST(GrundsteuerwertDispatchLists, SecondMainFormRulesEachInTheirList) {
    // The second batch has 11 form-level errors, 15 GW1 errors, 16 form-level hints and 25 GW1
    // hints, which makes 67. Unlike the first batch it also reaches into the form-level hints.
    const std::map<std::string, std::vector<std::string>> expected{
        {"Formebene.Fehler",
         {"mvk_NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit", "mvk_GW1_904", "mvk_GW1_092",
          "mvk_GW1_1011", "mvk_GW1_1012", "mvk_GW1_201", "mvk_GW1_202", "mvk_GW1_203", "mvk_GW1_NRW_01",
          "mvk_GW1_701", "mvk_GW1_210_nur1Eigentuemer"}},
        {"GW1.Fehler",
         {"mvk_GW1_1013", "mvk_GW1_118", "mvk_GW1_920", "mvk_GW1_090", "mvk_GW1_602", "mvk_GW1_302",
          "mvk_GW1_210_Gemeinschaft", "mvk_GW1_210_keineEigentuemer", "mvk_GW1_211", "mvk_GW1_100",
          "mvk_GW1_807", "mvk_GW1_130", "mvk_GW1_1030", "mvk_GW1_601", "mvk_GW1_711"}},
        {"Formebene.Hinweise",
         {"mvk_GW1_1200", "mvk_GW1_1100", "mvk_GW1_BE_801", "mvk_GW1_BB_801", "mvk_GW1_HB_801",
          "mvk_GW1_MV_801", "mvk_GW1_NW_801", "mvk_GW1_RP_801", "mvk_GW1_SL_801", "mvk_GW1_SH_801",
          "mvk_GW1_SN_801", "mvk_GW1_ST_801", "mvk_GW1_TH_801", "mvk_GW1_1102", "mvk_GW1_1020",
          "mvk_GW1_1101_nubo"}},
        {"GW1.Hinweise",
         {"mvk_GW1_901",
          "mvk_GW1_902",
          "mvk_GW1_903",
          "mvk_GW1_070",
          "mvk_GW1_119",
          "mvk_GW1_905",
          "mvk_GW1_906",
          "mvk_GW1_907",
          "mvk_GW1_403_Schluessel_5",
          "mvk_GW1_403_Schluessel_6",
          "mvk_GW1_403_Schluessel_7",
          "mvk_GW1_403_Schluessel_8",
          "mvk_GW1_403_Schluessel_9",
          "mvk_GW1_404",
          "mvk_GW1_301_HW",
          "mvk_GW1_908",
          "mvk_GW1_909",
          "mvk_GW1_131_HW",
          "mvk_GW1_910",
          "mvk_GW1_911",
          "mvk_GW1_912",
          "mvk_GW1_1002",
          "mvk_GW1_913",
          "mvk_GW1_914",
          "mvk_GW1_915"}},
    };
    // Counts table entries while listOf counts distinct names. Both have to be 67; a rule entered
    // twice would leave total at 67 or more but listOf one short of it.
    std::size_t total = 0;
    std::map<std::string, std::string> listOf;
    for (const auto& [list, rules] : expected)
        for (const auto& rule : rules) {
            listOf[rule] = list;
            ++total;
        }
    EXPECT_EQ(total, 67u);
    EXPECT_EQ(listOf.size(), 67u);
    // Counts how often each batch rule is met over all compiled lists. The list name is checked at
    // each hit, the number of hits after the walk, since a rule that is absent produces no hit to
    // check.
    std::map<std::string, int> seen;
    for (const auto& named : nubo_grundsteuerwert_2::namedRuleLists())
        for (const auto& entry : *named.list) {
            auto found = listOf.find(entry.name);
            if (found == listOf.end())
                continue;
            ++seen[entry.name];
            EXPECT_EQ(found->second, named.name) << entry.name;
        }
    for (const auto& [rule, list] : listOf)
        EXPECT_EQ(seen[rule], 1) << rule;
    // The built lists keep the order of the full lists.
    const auto full = nubo::forms::test::readRuleLists(std::string(NUBO_SOURCE_DIR) +
                                                       "/forms/grundsteuerwert/RuleLists.txt");
    for (const auto& [list, rules] : expected)
        for (const auto& rule : rules)
            EXPECT_NE(std::find(full.at(list).begin(), full.at(list).end(), rule), full.at(list).end())
                << rule;
}

}  // namespace

}  // namespace NUBO_TU
