#include "NoticeTestSupport.h"
#include "frame/tests/RuleListOrder.h"
#include "grundsteueraendazhe/DispatchLists.h"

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
using nubo_grundsteueraendazhe_2::test::check;
using nubo_grundsteueraendazhe_2::test::completeNotice;
using nubo_grundsteueraendazhe_2::test::TracingLogger;

const std::string kSource = NUBO_SOURCE_DIR;
const std::string kListFile = kSource + "/forms/grundsteueraendazhe/RuleLists.txt";
const std::string kFederalListFile = kSource + "/forms/grundsteueraendaz/RuleLists.txt";
const std::string kNiListFile = kSource + "/forms/grundsteueraendazni/RuleLists.txt";
const std::string kFederal = "nubo_grundsteueraendaz_2";
const std::string kNi = "nubo_grundsteueraendazni_2";

// Every row of every list in call order, each "owner:rule" without the "mvk_": F a rule the form shares with
// the federal change notice, N one it shares with the Lower Saxony change notice, H one of its own.
const std::map<std::string, std::string> kRows{
    {"Formebene.Fehler",
     "F:GW5_1 H:GW5_1301 H:GW5_1303 F:GW5_100 F:GW5_200 N:GW5_305 H:GW5_701_HE F:GW5_801"},
    {"Aenderungsanzeige.Fehler",
     "F:GW5_2 H:GW5_1302 H:GW5_1304 H:GW5_1305_nubo F:GW5_101 H:GW5_102_HE F:GW5_104 F:GW5_105 "
     "F:GW5_106 F:GW5_110 H:GW5_111_HE H:GW5_112_HE F:GW5_113 F:GW5_114 H:GW5_115_HE F:GW5_116 "
     "F:GW5_203 F:GW5_206 F:GW5_207 N:GW5_300 N:GW5_301 N:GW5_303_HE_NI N:GW5_304_BW_BY_HE_NI "
     "H:GW5_404_HE H:GW5_405_HE H:GW5_409_HE H:GW5_410_HE H:GW5_411_HE H:GW5_412_HE H:GW5_413_HE "
     "H:GW5_414_HE F:GW5_601 F:GW5_602 F:GW5_603 F:GW5_605 F:GW5_607"},
    {"Anhaenge.Fehler",
     "F:Bezeichnung_eindeutig F:Mindestens_ein_Anhang F:Rueckmeldung_erforderlich "
     "F:Dateigroesse_Anhaenge_Gesamt_ueberschritten F:Dateieigenschaften_gemeinsam_nubo "
     "F:Dateigroesse_einzelner_Anhang_ueberschritten"},
    {"Aenderungsanzeige.Hinweise",
     "H:GW5_103_HE F:GW5_107 F:GW5_108 F:GW5_109 N:GW5_201_BY_HH_HE_NI F:GW5_202 F:GW5_204 N:GW5_302 "
     "H:GW5_406_HE H:GW5_407_HE H:GW5_408_HE H:GW5_702_HE F:GW5_901 H:GW5_117_HE H:GW5_604 F:GW5_606"},
    {"Anhaenge.Hinweise", "F:Verarbeitung_Anhaenge_HW"},
    {"Vorkommen",
     "F:vk_vkRueckmeldungGewuenscht_req F:vk_vkDateibezeichnung_req F:vk_vkDateityp_req "
     "F:vk_vkAnhang_vk_grp_Dateibezeichnung_unq"},
};

TEST(GrundsteueraendazheDispatchLists, OrderAndOwnerOfEveryRow) {
    nubo::forms::test::expectListedRows(kListFile, kRows, {{'F', kFederal}, {'N', kNi}},
                                        {.rows = 71, .perOwner = {{'F', 39}, {'N', 7}, {'H', 25}}});
}

TEST(GrundsteueraendazheDispatchLists, BuiltListsFollowTheFullOrder) {
    nubo::forms::test::expectBuiltListsFollowTheFullOrder(kListFile,
                                                          nubo_grundsteueraendazhe_2::namedRuleLists());
}

// A linked rule is built in this form's lists exactly when the change notice that owns it has built it; the
// Lower Saxony notice's rules stay to come while that form is not there.
TEST(GrundsteueraendazheDispatchLists, LinkedRulesAreBuiltWithTheirForm) {
    nubo::forms::test::expectLinkedRulesBuiltWithTheirForms(
        kListFile, {{kFederal, kFederalListFile}, {kNi, kNiListFile}}, {{kFederal, 39}, {kNi, 7}});
}

TEST(GrundsteueraendazheDispatch, ListsOfEveryRuleKind) {
    auto with = [](std::vector<std::string> lists) {
        lists.insert(lists.begin(), "Vorkommen");
        return nubo::forms::test::expectedRules(nubo_grundsteueraendazhe_2::namedRuleLists(), lists);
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
