/*
 * Guards the rule lists of the Bavarian change notice: which rules each list holds, in what order,
 * and which form owns them. The expected rows in kRows are compared with RuleLists.txt, and that
 * file in turn with the lists built into the program and with the list files of the federal and
 * Lower Saxony forms. The last test runs the validator on a notice with an attachment and compares
 * the rules actually called with the file. A rule added or removed therefore means changing the
 * file, kRows and the counts together.
 */
#include "ByNoticeSupport.h"

#include "frame/tests/RuleListOrder.h"
#include "grundsteueraendazby/DispatchLists.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::test::ListedRule;

// The list files are read from the source tree when the tests run, so that tree must still be at
// NUBO_SOURCE_DIR.
const std::string kListFile = std::string(NUBO_SOURCE_DIR) + "/forms/grundsteueraendazby/RuleLists.txt";
const std::string kFederalListFile = std::string(NUBO_SOURCE_DIR) + "/forms/grundsteueraendaz/RuleLists.txt";
const std::string kNiListFile = std::string(NUBO_SOURCE_DIR) + "/forms/grundsteueraendazni/RuleLists.txt";
// The owner names behind the letters F and N in kRows. B has no entry in that mapping, as it marks
// the form's own rules.
const std::string kFederal = "nubo_grundsteueraendaz_2";
const std::string kLowerSaxony = "nubo_grundsteueraendazni_2";

// Every row of every list in call order, each "owner:rule" without the "mvk_": F a rule the form shares with
// the federal change notice (GW5_403 too), N one it shares with the Lower Saxony change notice, B one of its
// own (GW5_601, GW5_605 and GW5_607 too: they differ from the federal rules of those names).
const std::map<std::string, std::string> kRows{
    {"Formebene.Fehler",
     "F:GW5_1 B:GW5_1201 B:GW5_1203 F:GW5_200 N:GW5_305 F:GW5_100 N:GW5_701_BY_HH_NI F:GW5_801"},
    {"Aenderungsanzeige.Fehler",
     "F:GW5_2 B:GW5_1202 B:GW5_1204 B:GW5_1205_nubo F:GW5_203 F:GW5_206 F:GW5_207 N:GW5_300 N:GW5_301 "
     "N:GW5_304_BW_BY_HE_NI F:GW5_101 N:GW5_102_BY_HH_NI F:GW5_104 F:GW5_105 F:GW5_106 F:GW5_110 "
     "F:GW5_111_Bund_BW_BY_HH_NI F:GW5_112_Bund_BW_BY_HH_NI F:GW5_113 F:GW5_114 F:GW5_115_BUND_BW_BY_HH_NI "
     "F:GW5_116 F:GW5_401 F:GW5_402 F:GW5_403 F:GW5_404_Bund_BW_BY_HH_NI F:GW5_405_Bund_BW_BY_HH_NI "
     "F:GW5_409_Bund_BW_BY_HH_NI F:GW5_410_Bund_BW_BY_HH_NI F:GW5_411_Bund_BW_BY_HH_NI "
     "F:GW5_412_Bund_BW_BY_HH_NI F:GW5_413_Bund_BW_BY_HH_NI F:GW5_414_Bund_BW_BY_HH_NI B:GW5_601 F:GW5_602 "
     "F:GW5_603 B:GW5_605 B:GW5_607"},
    {"Aenderungsanzeige.Hinweise",
     "N:GW5_201_BY_HH_HE_NI F:GW5_202 F:GW5_204 B:GW5_205_BY N:GW5_103_BY_HH_NI F:GW5_107 F:GW5_108 "
     "F:GW5_109 F:GW5_118 B:GW5_702_BY F:GW5_901 F:GW5_117_Bund_BW_BY_HH_NI F:GW5_406_Bund_BW_BY_HH_NI "
     "F:GW5_407_Bund_BW_BY_HH_NI F:GW5_408_Bund_BW_BY_HH_NI F:GW5_415_Bund_BW_BY_HH_NI F:GW5_416 F:GW5_604 "
     "F:GW5_606"},
    {"Anhaenge.Fehler",
     "F:Bezeichnung_eindeutig F:Mindestens_ein_Anhang F:Rueckmeldung_erforderlich "
     "F:Dateigroesse_Anhaenge_Gesamt_ueberschritten F:Dateieigenschaften_gemeinsam_nubo "
     "F:Dateigroesse_einzelner_Anhang_ueberschritten"},
    {"Anhaenge.Hinweise", "F:Verarbeitung_Anhaenge_HW"},
    {"Vorkommen",
     "F:vk_vkRueckmeldungGewuenscht_req F:vk_vkDateibezeichnung_req F:vk_vkDateityp_req "
     "F:vk_vkAnhang_vk_grp_Dateibezeichnung_unq"},
};

// The totals cross-check each other: 58 federal, 8 Lower Saxony and 10 own rules make 76, and so
// do the list sizes 8 + 38 + 19 + 6 + 1 + 4. Equal rows and distinct mean that no rule is listed
// twice.
TEST(GrundsteueraendazbyDispatchLists, OrderAndOwnerOfEveryRow) {
    nubo::forms::test::expectListedRows(kListFile, kRows, {{'F', kFederal}, {'N', kLowerSaxony}},
                                        {.rows = 76,
                                         .distinct = 76,
                                         .perOwner = {{'F', 58}, {'N', 8}, {'B', 10}},
                                         .listSizes = {{"Formebene.Fehler", 8},
                                                       {"Aenderungsanzeige.Fehler", 38},
                                                       {"Aenderungsanzeige.Hinweise", 19},
                                                       {"Anhaenge.Fehler", 6},
                                                       {"Anhaenge.Hinweise", 1},
                                                       {"Vorkommen", 4}}});
}

// Order and completeness are separate checks on the same lists, because a built list could keep
// the order of the file and still lack a rule.
TEST(GrundsteueraendazbyDispatchLists, BuiltListsFollowTheFullOrder) {
    nubo::forms::test::expectBuiltListsFollowTheFullOrder(kListFile,
                                                          nubo_grundsteueraendazby_2::namedRuleLists());
    nubo::forms::test::expectEveryListComplete(kListFile, nubo_grundsteueraendazby_2::namedRuleLists());
}

// The shared rows are built rules of the form they come from, its own there.
TEST(GrundsteueraendazbyDispatchLists, SharedRulesAreBuiltRulesOfTheirForms) {
    // The counts 58 and 8 repeat those per owner in OrderAndOwnerOfEveryRow and must change with
    // them; the ten own rules have no other form to be looked up in.
    nubo::forms::test::expectLinkedRulesBuiltWithTheirForms(
        kListFile, {{kFederal, kFederalListFile}, {kLowerSaxony, kNiListFile}},
        {{kFederal, 58}, {kLowerSaxony, 8}}, true);
}

TEST(GrundsteueraendazbyDispatch, ListsOfEveryRuleKind) {
    nubo::forms::test::notice_form::expectListsOfEveryRuleKind<bynotice::Form>(
        nubo_grundsteueraendazby_2::namedRuleLists(), "Validator_nubo_grundsteueraendazby_2");
}

// The factory and its release function are handed over as a pair.
TEST(GrundsteueraendazbyValidator, FactoryAndCleanNotice) {
    nubo::forms::test::notice_form::expectFactoryAndCleanNotice<bynotice::Form>(
        nubo_grundsteueraendazby_2::ErzeugeJXValidator_nubo_grundsteueraendazby_2,
        nubo_grundsteueraendazby_2::ReleaseJXValidator_nubo_grundsteueraendazby_2, "GrundsteuerAendAZBY");
}

// Every row of the rule lists, in the order the check calls the lists: each of the 76 operations runs.
TEST(GrundsteueraendazbyDispatch, EveryListedOperationRunsInOrder) {
    const auto listed = nubo::forms::test::readListedRules(kListFile);
    // Joins the named lists into one sequence of expected calls. A list name absent from the file
    // makes at() throw, which fails the test instead of quietly shortening the sequence.
    auto rows = [&](const std::vector<std::string>& lists) {
        std::vector<std::string> rules;
        for (const std::string& name : lists) {
            // rfind with position 0 tests only the start of the name. Rules of the form-level
            // lists and of Vorkommen are expected with "(0)" after their name, those of the other
            // lists without it.
            const bool formLevel = name.rfind("Formebene.", 0) == 0 || name == "Vorkommen";
            for (const ListedRule& rule : listed.at(name)) {
                // EXPECT rather than ASSERT: the lambda returns a value, which gtest's ASSERT
                // macros do not allow.
                EXPECT_TRUE(rule.built) << rule.name;
                rules.push_back(rule.name + (formLevel ? "(0)" : ""));
            }
        }
        return rules;
    };
    // Call order when both kinds run. The hints of Aenderungsanzeige come before the errors of
    // Anhaenge, so this is not the error run followed by the hint run.
    const std::vector<std::string> both{
        "Vorkommen",       "Formebene.Fehler", "Aenderungsanzeige.Fehler", "Aenderungsanzeige.Hinweise",
        "Anhaenge.Fehler", "Anhaenge.Hinweise"};
    // Vorkommen is called under every rule kind here. Errors therefore make 4 + 8 + 38 + 6 = 56
    // calls and hints 4 + 19 + 1 = 24, together four more than the 76 of a run with both.
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {0, rows({"Vorkommen", "Formebene.Fehler", "Aenderungsanzeige.Fehler", "Anhaenge.Fehler"})},
        {1, rows({"Vorkommen", "Aenderungsanzeige.Hinweise", "Anhaenge.Hinweise"})},
        {3, rows(both)}};
    for (const auto& [regelart, expected] : cases) {
        // A new logger for each rule kind, so that the calls of one run do not show up in the
        // next.
        bynotice::TracingLogger logger;
        EXPECT_EQ(nubo::forms::test::notice_form::rulesRunBy<bynotice::Form>(
                      nubo::forms::test::notice_form::withAttachment<bynotice::Form>(), regelart, logger),
                  expected)
            << regelart;
    }
    // Ties the joined lists to the 76 rows counted above, so that a row lost from both the file
    // and the run would still be noticed.
    EXPECT_EQ(rows(both).size(), 76u);
}

}  // namespace

}  // namespace NUBO_TU
