#include "NoticeTestSupport.h"
#include "frame/tests/RuleListOrder.h"
#include "grundsteueraendazhh/DispatchLists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::test::ListedRule;
using nubo_grundsteueraendazhh_2::test::check;
using nubo_grundsteueraendazhh_2::test::completeNotice;
using nubo_grundsteueraendazhh_2::test::TracingLogger;

const std::string kSource = NUBO_SOURCE_DIR;
const std::string kListFile = kSource + "/forms/grundsteueraendazhh/RuleLists.txt";
const std::string kFederalListFile = kSource + "/forms/grundsteueraendaz/RuleLists.txt";
const std::string kNiListFile = kSource + "/forms/grundsteueraendazni/RuleLists.txt";
const std::string kFederal = "nubo_grundsteueraendaz_2";
const std::string kNi = "nubo_grundsteueraendazni_2";

// Every row of every list in call order, each "owner:rule" without the "mvk_": F a rule the form shares with
// the federal change notice, N one it shares with the Lower Saxony change notice, H one of its own.
const std::map<std::string, std::string> kRows{
    {"Formebene.Fehler",
     "F:GW5_1 H:GW5_1501 H:GW5_1503 F:GW5_200 N:GW5_305 F:GW5_100 N:GW5_701_BY_HH_NI F:GW5_801"},
    {"Aenderungsanzeige.Fehler",
     "F:GW5_2 H:GW5_1502 H:GW5_1504 F:GW5_203 F:GW5_206 F:GW5_207 N:GW5_300 N:GW5_301 H:GW5_304_HH "
     "F:GW5_101 N:GW5_102_BY_HH_NI F:GW5_104 F:GW5_105 F:GW5_106 F:GW5_110 F:GW5_111_Bund_BW_BY_HH_NI "
     "F:GW5_112_Bund_BW_BY_HH_NI F:GW5_113 F:GW5_114 F:GW5_115_BUND_BW_BY_HH_NI F:GW5_116 F:GW5_401 "
     "F:GW5_402 F:GW5_403 F:GW5_404_Bund_BW_BY_HH_NI F:GW5_405_Bund_BW_BY_HH_NI "
     "F:GW5_409_Bund_BW_BY_HH_NI F:GW5_410_Bund_BW_BY_HH_NI F:GW5_411_Bund_BW_BY_HH_NI "
     "F:GW5_412_Bund_BW_BY_HH_NI F:GW5_413_Bund_BW_BY_HH_NI F:GW5_414_Bund_BW_BY_HH_NI F:GW5_601 "
     "F:GW5_602 F:GW5_603 F:GW5_605 F:GW5_607"},
    {"Anhaenge.Fehler",
     "F:Bezeichnung_eindeutig F:Mindestens_ein_Anhang F:Rueckmeldung_erforderlich "
     "F:Dateigroesse_Anhaenge_Gesamt_ueberschritten F:Dateieigenschaften_gemeinsam_nubo "
     "F:Dateigroesse_einzelner_Anhang_ueberschritten"},
    {"Aenderungsanzeige.Hinweise",
     "N:GW5_201_BY_HH_HE_NI F:GW5_202 F:GW5_204 H:GW5_205_HH N:GW5_302 N:GW5_103_BY_HH_NI F:GW5_107 "
     "F:GW5_108 F:GW5_109 F:GW5_118 H:GW5_702_HH F:GW5_901 F:GW5_117_Bund_BW_BY_HH_NI "
     "F:GW5_406_Bund_BW_BY_HH_NI F:GW5_407_Bund_BW_BY_HH_NI F:GW5_408_Bund_BW_BY_HH_NI "
     "F:GW5_415_Bund_BW_BY_HH_NI F:GW5_416 F:GW5_604 F:GW5_606"},
    {"Anhaenge.Hinweise", "F:Verarbeitung_Anhaenge_HW"},
    {"Vorkommen",
     "F:vk_vkRueckmeldungGewuenscht_req F:vk_vkDateibezeichnung_req F:vk_vkDateityp_req "
     "F:vk_vkAnhang_vk_grp_Dateibezeichnung_unq"},
};

TEST(GrundsteueraendazhhDispatchLists, OrderAndOwnerOfEveryRow) {
    nubo::forms::test::expectListedRows(kListFile, kRows, {{'F', kFederal}, {'N', kNi}},
                                        {.rows = 76, .perOwner = {{'F', 61}, {'N', 8}, {'H', 7}}});
}

TEST(GrundsteueraendazhhDispatchLists, BuiltListsFollowTheFullOrder) {
    nubo::forms::test::expectBuiltListsFollowTheFullOrder(kListFile,
                                                          nubo_grundsteueraendazhh_2::namedRuleLists());
}

// A linked rule is built in this form's lists exactly when the change notice that owns it has built it; the
// Lower Saxony notice's rules stay to come while that form is not there.
TEST(GrundsteueraendazhhDispatchLists, LinkedRulesAreBuiltWithTheirForm) {
    nubo::forms::test::expectLinkedRulesBuiltWithTheirForms(
        kListFile, {{kFederal, kFederalListFile}, {kNi, kNiListFile}}, {{kFederal, 61}, {kNi, 8}});
}

TEST(GrundsteueraendazhhDispatch, ListsOfEveryRuleKind) {
    auto with = [](std::vector<std::string> lists) {
        lists.insert(lists.begin(), "Vorkommen");
        return nubo::forms::test::expectedRules(nubo_grundsteueraendazhh_2::namedRuleLists(), lists);
    };
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {0, with({"Formebene.Fehler", "Aenderungsanzeige.Fehler", "Anhaenge.Fehler"})},
        // No form-level hint list.
        {1, with({"Aenderungsanzeige.Hinweise", "Anhaenge.Hinweise"})},
        {2, with({})},
        // Kinds 0 and 1 in list order, each level's errors before its hints.
        {3, with({"Formebene.Fehler", "Aenderungsanzeige.Fehler", "Aenderungsanzeige.Hinweise",
                  "Anhaenge.Fehler", "Anhaenge.Hinweise"})},
    };
    for (const auto& [regelart, expected] : cases) {
        TracingLogger logger;
        check(completeNotice(), regelart, &logger);
        EXPECT_EQ(nubo::forms::test::rulesRun(logger), expected) << regelart;
    }
    nubo::forms::test::expectRuleKindsRefused<TracingLogger>(
        {4, 7}, with({}),
        [](int regelart, TracingLogger& logger) { check(completeNotice(), regelart, &logger); });
}

}  // namespace

}  // namespace NUBO_TU
