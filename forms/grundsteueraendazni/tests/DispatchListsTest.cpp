/*
 * Pins the rule lists of the Lower Saxony change notice from several sides. The list file is
 * compared with a table written out by hand, the built lists are compared with the list file, and
 * the rules taken over from the federal notice are checked against the federal list file. The last
 * two tests hand the form to common helpers for the lists of each rule kind and for creating and
 * releasing the validator.
 */
#include "NiNoticeSupport.h"

#include "frame/tests/RuleListOrder.h"
#include "grundsteueraendazni/DispatchLists.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::test::ListedRule;

const std::string kListFile = std::string(NUBO_SOURCE_DIR) + "/forms/grundsteueraendazni/RuleLists.txt";
const std::string kFederalListFile = std::string(NUBO_SOURCE_DIR) + "/forms/grundsteueraendaz/RuleLists.txt";
// The owner name that F in the table stands for; N has no such name, since those rules belong to
// the form itself.
const std::string kFederal = "nubo_grundsteueraendaz_2";

// Every row of every list in call order, each "owner:rule" without the "mvk_": F a rule the form shares with
// the federal change notice, N one of its own (GW5_403 too: it differs from the federal rule of that name).
const std::map<std::string, std::string> kRows{
    {"Formebene.Fehler",
     "F:GW5_1 N:GW5_1401 N:GW5_1403 F:GW5_200 N:GW5_305 F:GW5_100 N:GW5_701_BY_HH_NI F:GW5_801"},
    {"Aenderungsanzeige.Fehler",
     "F:GW5_2 N:GW5_1402 N:GW5_1404 N:GW5_1405_nubo F:GW5_203 F:GW5_206 F:GW5_207 N:GW5_300 N:GW5_301 "
     "N:GW5_303_HE_NI N:GW5_304_BW_BY_HE_NI F:GW5_101 N:GW5_102_BY_HH_NI F:GW5_104 F:GW5_105 F:GW5_106 "
     "F:GW5_110 F:GW5_111_Bund_BW_BY_HH_NI F:GW5_112_Bund_BW_BY_HH_NI F:GW5_113 F:GW5_114 "
     "F:GW5_115_BUND_BW_BY_HH_NI F:GW5_116 F:GW5_401 F:GW5_402 N:GW5_403 F:GW5_404_Bund_BW_BY_HH_NI "
     "F:GW5_405_Bund_BW_BY_HH_NI F:GW5_409_Bund_BW_BY_HH_NI F:GW5_410_Bund_BW_BY_HH_NI "
     "F:GW5_411_Bund_BW_BY_HH_NI F:GW5_412_Bund_BW_BY_HH_NI F:GW5_413_Bund_BW_BY_HH_NI "
     "F:GW5_414_Bund_BW_BY_HH_NI F:GW5_601 F:GW5_602 F:GW5_603 F:GW5_605 F:GW5_607"},
    {"Aenderungsanzeige.Hinweise",
     "N:GW5_201_BY_HH_HE_NI F:GW5_202 F:GW5_204 N:GW5_205_NI N:GW5_302 N:GW5_103_BY_HH_NI F:GW5_107 "
     "F:GW5_108 "
     "F:GW5_109 F:GW5_118 N:GW5_702_NI F:GW5_901 F:GW5_117_Bund_BW_BY_HH_NI F:GW5_406_Bund_BW_BY_HH_NI "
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

TEST(GrundsteueraendazniDispatchLists, OrderAndOwnerOfEveryRow) {
    // The figures have to agree with the table: 60 shared and 18 own rules make 78, as do the list
    // sizes 8 + 39 + 20 + 6 + 1 + 4. Rows and distinct rules are equal, so no rule is listed
    // twice. One more own error rule of the section would raise rows and distinct to 79, N to 19
    // and that list to 40.
    nubo::forms::test::expectListedRows(kListFile, kRows, {{'F', kFederal}},
                                        {.rows = 78,
                                         .distinct = 78,
                                         .perOwner = {{'F', 60}, {'N', 18}},
                                         .listSizes = {{"Formebene.Fehler", 8},
                                                       {"Aenderungsanzeige.Fehler", 39},
                                                       {"Aenderungsanzeige.Hinweise", 20},
                                                       {"Anhaenge.Fehler", 6},
                                                       {"Anhaenge.Hinweise", 1},
                                                       {"Vorkommen", 4}}});
}

TEST(GrundsteueraendazniDispatchLists, BuiltListsFollowTheFullOrder) {
    // Order and completeness are asked for separately, because a list with a rule left out can
    // still be in the right order.
    nubo::forms::test::expectBuiltListsFollowTheFullOrder(kListFile,
                                                          nubo_grundsteueraendazni_2::namedRuleLists());
    nubo::forms::test::expectEveryListComplete(kListFile, nubo_grundsteueraendazni_2::namedRuleLists());
}

// The shared rows are built rules of the federal change notice.
TEST(GrundsteueraendazniDispatchLists, SharedRulesAreBuiltFederalRules) {
    // The 60 is the same count as F in the first test, so both change together when a rule moves
    // between the federal notice and this form.
    nubo::forms::test::expectLinkedRulesBuiltWithTheirForms(kListFile, {{kFederal, kFederalListFile}},
                                                            {{kFederal, 60}}, true);
}

// The form type from the support header and the validator's name adapt the common check to this
// form.
TEST(GrundsteueraendazniDispatch, ListsOfEveryRuleKind) {
    nubo::forms::test::notice_form::expectListsOfEveryRuleKind<ninotice::Form>(
        nubo_grundsteueraendazni_2::namedRuleLists(), "Validator_nubo_grundsteueraendazni_2");
}

// The creating and the releasing function are passed as a pair, together with the form's name.
TEST(GrundsteueraendazniValidator, FactoryAndCleanNotice) {
    nubo::forms::test::notice_form::expectFactoryAndCleanNotice<ninotice::Form>(
        nubo_grundsteueraendazni_2::ErzeugeJXValidator_nubo_grundsteueraendazni_2,
        nubo_grundsteueraendazni_2::ReleaseJXValidator_nubo_grundsteueraendazni_2, "GrundsteuerAendAZNI");
}

}  // namespace

}  // namespace NUBO_TU
