/*
 * Checks which rules the form runs, in which order and from which change notice each comes. The
 * expected rows are compared with the list file, the built lists with that same file, and the
 * linked rules with the list files of the two forms that own them. The last test runs the
 * validator under a tracing logger and compares the rules that really ran with the built lists for
 * each rule kind. A rule added, moved or given to another owner therefore has to be changed in the
 * list file, in the rows and in the counts together.
 */
#include "NoticeTestSupport.h"
#include "frame/tests/RuleListOrder.h"
#include "grundsteueraendazbw/DispatchLists.h"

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
using nubo_grundsteueraendazbw_2::test::check;
using nubo_grundsteueraendazbw_2::test::completeNotice;
using nubo_grundsteueraendazbw_2::test::TracingLogger;

// Set by the build. The tests read the list files from the source tree at run time, so they need
// that tree and not only the binary.
const std::string kSource = NUBO_SOURCE_DIR;
const std::string kListFile = kSource + "/forms/grundsteueraendazbw/RuleLists.txt";
const std::string kFederalListFile = kSource + "/forms/grundsteueraendaz/RuleLists.txt";
const std::string kNiListFile = kSource + "/forms/grundsteueraendazni/RuleLists.txt";
// The namespace in which the shared rules live, which is also how their owner is named in the
// comparison.
const std::string kFederal = "nubo_grundsteueraendaz_2";
const std::string kNi = "nubo_grundsteueraendazni_2";

// Every row of every list in call order, each "owner:rule" without the "mvk_": F a rule the form shares with
// the federal change notice, N one it shares with the Lower Saxony change notice, W one of its own.
const std::map<std::string, std::string> kRows{
    {"Aenderungsanzeige.Fehler",
     "F:GW5_2 W:GW5_1102 W:GW5_1104 W:GW5_1105_nubo F:GW5_101 F:GW5_102_Bund_BW F:GW5_104 F:GW5_105 "
     "F:GW5_106 F:GW5_110 F:GW5_111_Bund_BW_BY_HH_NI F:GW5_112_Bund_BW_BY_HH_NI F:GW5_113 F:GW5_114 "
     "F:GW5_115_BUND_BW_BY_HH_NI F:GW5_116 F:GW5_203 F:GW5_206 F:GW5_207 N:GW5_300 N:GW5_301 "
     "N:GW5_304_BW_BY_HE_NI F:GW5_401 F:GW5_402 F:GW5_403 F:GW5_404_Bund_BW_BY_HH_NI "
     "F:GW5_405_Bund_BW_BY_HH_NI F:GW5_409_Bund_BW_BY_HH_NI F:GW5_410_Bund_BW_BY_HH_NI "
     "F:GW5_411_Bund_BW_BY_HH_NI F:GW5_412_Bund_BW_BY_HH_NI F:GW5_413_Bund_BW_BY_HH_NI "
     "F:GW5_414_Bund_BW_BY_HH_NI F:GW5_601 F:GW5_602 F:GW5_603 F:GW5_605 F:GW5_607"},
    {"Aenderungsanzeige.Hinweise",
     "F:GW5_103_Bund_BW F:GW5_107 F:GW5_108 F:GW5_109 F:GW5_118 F:GW5_201_Bund_BW F:GW5_202 F:GW5_204 "
     "W:GW5_205_BW N:GW5_302 W:GW5_303_BW F:GW5_406_Bund_BW_BY_HH_NI F:GW5_407_Bund_BW_BY_HH_NI "
     "F:GW5_408_Bund_BW_BY_HH_NI F:GW5_415_Bund_BW_BY_HH_NI F:GW5_416 W:GW5_702_BW F:GW5_901 "
     "F:GW5_117_Bund_BW_BY_HH_NI F:GW5_604 F:GW5_606"},
    {"Anhaenge.Fehler",
     "F:Bezeichnung_eindeutig F:Mindestens_ein_Anhang F:Rueckmeldung_erforderlich "
     "F:Dateigroesse_Anhaenge_Gesamt_ueberschritten F:Dateieigenschaften_gemeinsam_nubo "
     "F:Dateigroesse_einzelner_Anhang_ueberschritten"},
    {"Anhaenge.Hinweise", "F:Verarbeitung_Anhaenge_HW"},
    {"Formebene.Fehler",
     "F:GW5_1 W:GW5_1101 W:GW5_1103 F:GW5_100 F:GW5_200 N:GW5_305 W:GW5_701_BW F:GW5_801"},
    {"Vorkommen",
     "F:vk_vkRueckmeldungGewuenscht_req F:vk_vkDateibezeichnung_req F:vk_vkDateityp_req "
     "F:vk_vkAnhang_vk_grp_Dateibezeichnung_unq"},
};

// The numbers are a second check on the rows: 8 + 38 + 6 errors, 21 + 1 hints and 4 occurrence
// rules make 78, and so do 64 federal, 5 Lower Saxony and 9 own rules. A row lost from the file
// and from the table alike would still be noticed here.
TEST(GrundsteueraendazbwDispatchLists, OrderAndOwnerOfEveryRow) {
    // 52 errors, 22 hints and the four occurrence rules.
    nubo::forms::test::expectListedRows(kListFile, kRows, {{'F', kFederal}, {'N', kNi}},
                                        {.rows = 78,
                                         .perOwner = {{'F', 64}, {'N', 5}, {'W', 9}},
                                         .listSizes = {{"Formebene.Fehler", 8},
                                                       {"Aenderungsanzeige.Fehler", 38},
                                                       {"Anhaenge.Fehler", 6},
                                                       {"Aenderungsanzeige.Hinweise", 21},
                                                       {"Anhaenge.Hinweise", 1},
                                                       {"Vorkommen", 4}}});
}

TEST(GrundsteueraendazbwDispatchLists, BuiltListsFollowTheFullOrder) {
    // Takes the lists as compiled into the form and holds them against the order of the file, so a
    // rule built at the wrong place is found even if the file itself is right.
    nubo::forms::test::expectBuiltListsFollowTheFullOrder(kListFile,
                                                          nubo_grundsteueraendazbw_2::namedRuleLists());
}

// A linked rule is built in this form's lists exactly when the change notice that owns it has built it.
TEST(GrundsteueraendazbwDispatchLists, LinkedRulesAreBuiltWithTheirForm) {
    // The owners' own list files are needed to tell what they have built. The counts 64 and 5 are
    // those of the first test and change with them; the nine own rules have no other owner and do
    // not take part.
    nubo::forms::test::expectLinkedRulesBuiltWithTheirForms(
        kListFile, {{kFederal, kFederalListFile}, {kNi, kNiListFile}}, {{kFederal, 64}, {kNi, 5}});
}

TEST(GrundsteueraendazbwDispatch, ListsOfEveryRuleKind) {
    // Puts the occurrence rules in front, as they run first under each rule kind, and turns the
    // list names into the sequence of rules expected from the built lists.
    auto with = [](std::vector<std::string> lists) {
        lists.insert(lists.begin(), "Vorkommen");
        return nubo::forms::test::expectedRules(nubo_grundsteueraendazbw_2::namedRuleLists(), lists);
    };
    // Each pair is a rule kind and its full sequence. Kind 2 selects neither errors nor hints,
    // which leaves the occurrence rules. Kind 3 is not kind 0 followed by kind 1: the hints of the
    // change notice run before the errors of the attachments.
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
        // A new logger for each kind, as it collects the rules that ran and would otherwise carry
        // over those of the kind before.
        TracingLogger logger;
        // The findings are not looked at; the complete notice only serves to have the rules
        // called.
        check(completeNotice(), regelart, &logger);
        EXPECT_EQ(nubo::forms::test::rulesRun(logger), expected) << regelart;
    }
    // Kinds beyond 0 to 3 are refused, but not before the occurrence rules have run, so the
    // expected sequence is that list alone.
    nubo::forms::test::expectRuleKindsRefused<TracingLogger>(
        {4, 7}, with({}),
        [](int regelart, TracingLogger& logger) { check(completeNotice(), regelart, &logger); });
}

}  // namespace

}  // namespace NUBO_TU
