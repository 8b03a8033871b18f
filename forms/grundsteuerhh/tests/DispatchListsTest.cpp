/*
 * Checks the rule lists of the Hamburg form at three stages: as written in the list file, as built
 * into the program, and as run on a declaration. The table below fixes order and owner of the rows
 * in the list file; the file in turn is the measure for the built lists and for the rules linked
 * from other forms. The last test fills a small declaration, runs it for different rule kinds and
 * compares the traced rules with those of the lists expected to run. A change to the lists
 * therefore has to be made in the file, the table and the counts together.
 */
#include "HhTestSupport.h"
#include "frame/tests/RuleListOrder.h"
#include "grundsteuerhh/DispatchLists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::test::ListedRule;
using nubo_grundsteuerhh_2::test::Declaration;
using nubo_grundsteuerhh_2::test::TracingLogger;

// Must stay above the paths: objects at namespace scope in one file are initialised in the order
// of their definitions, and the paths are built from this string. Each path adds its own leading
// slash.
const std::string kSource = NUBO_SOURCE_DIR;
const std::string kListFile = kSource + "/forms/grundsteuerhh/RuleLists.txt";
// This path and the next two serve only the test of the linked rules, which needs the owners'
// lists beside this form's own.
const std::string kFederalListFile = kSource + "/forms/grundsteuerwert/RuleLists.txt";
const std::string kNiListFile = kSource + "/forms/grundsteuerni/RuleLists.txt";
const std::string kByListFile = kSource + "/forms/grundsteuerby/RuleLists.txt";
// These names are the link between the tests: the order test maps the letters F, N and B to them,
// and the linked-rule test uses them as keys for both the list files and the expected counts.
const std::string kFederal = "nubo_grundsteuerwert_2";
const std::string kNi = "nubo_grundsteuerni_2";
const std::string kBy = "nubo_grundsteuerby_2";

// Every row of every list in call order, each "owner:rule" without the "mvk_": F a rule the form shares with
// the federal declaration, N one it shares with the Lower Saxony declaration, B one it shares with the
// Bavarian declaration, H one of its own. Only the F, N and B rows are the other forms' functions; the H rows
// are the form's own, also where another form has a rule of the same name.
const std::map<std::string, std::string> kRows{
    {"Formebene.Fehler",
     "N:GW1_001 N:GW1_002 N:GW1_003 N:GW1_004 F:GW1_005 F:GW1_017 F:GW1_019 F:GW1_020 N:GW2_233 N:GW1_805 "
     "N:GW1_1001 F:GW1_092 F:GW1_010 F:GW1_011 N:GW1_012 F:GW1_210_nur1Eigentuemer H:GW1_032 H:GW1_701 "
     "N:GW2_1016 N:GW2_206 N:GW2_229 N:GW2_207 N:GW2_230 N:GW2_406 N:GW2_407 H:GW2_211 H:GW2_245 "
     "H:GW2_240 H:GW2_1301 H:GW2_226 H:GW2_227 H:GW2_228 N:GW2_231 N:GW2_232 N:GW2_234 N:GW3_100 "
     "F:GW3_103 F:GW3_1018 N:GW3_003 F:Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo F:GW3A_001 "
     "F:GW3A_002 F:GW3A_003 F:GW3A_004 F:GW3A_005 F:GW3A_008 F:GW3A_009 "
     "F:Vorsatzdaten_AbsName_Pflichtfeld_nubo F:Vorsatzdaten_AbsStr_Pflichtfeld_nubo "
     "F:Vorsatzdaten_AbsOrt_Pflichtfeld_nubo F:Vorsatzdaten_Unterfallart_Pflichtfeld "
     "F:Vorsatzdaten_Vorgang_Pflichtfeld F:Vorsatzdaten_Zeitraum_Pflichtfeld "
     "F:Vorsatzdaten_Copyright_Pflichtfeld F:Vorsatzdaten_OrdNrArt_Pflichtfeld "
     "F:Bundesfinanzamtsnummer_Pflicht F:Rueckuebermittlung_Bescheid_Pflichtfeld"},
    {"GW1.Fehler",
     "B:GW1_1013 H:GW1_402 N:GW1_917 N:GW1_918 N:GW1_101 F:GW1_920 H:GW1_802 H:GW1_804 H:GW1_401 "
     "N:GW1_014 N:GW1_100 F:GW1_210_Gemeinschaft F:GW1_210_keineEigentuemer B:GW1_211 F:GW1_033 F:GW1_034 "
     "F:GW1_036 F:GW1_037 F:GW1_038 F:GW1_039 F:GW1_040 N:GW1_807 B:GW1_041 B:GW1_042 F:GW1_044 B:GW1_045 "
     "B:GW1_046 B:GW1_047 F:GW1_048 F:GW1_050 F:GW1_049 H:GW1_053 F:GW1_069 F:GW1_1030 F:GW1_052 "
     "B:GW1_601 F:GW1_054 F:GW1_055 F:GW1_057 F:GW1_058 F:GW1_059 F:GW1_060 F:GW1_061 H:GW1_302 F:GW1_023 "
     "F:GW1_025 F:GW1_027 F:GW1_028 F:GW1_029 F:GW1_030 F:GW1_031 N:GW1_062 N:GW1_064 N:GW1_066"},
    {"GW2.Fehler",
     "N:GW2_201 N:GW2_202 H:GW2_203 H:GW2_204 N:GW2_205 H:GW2_621 H:GW2_635 N:GW2_210 H:GW2_404 H:GW2_415 "
     "H:GW2_405 N:GW2_801 N:GW2_238 N:GW2_239 N:GW2_601_T1_nubo H:GW2_244 N:GW2_248 H:GW2_249 H:GW2_212 "
     "H:GW2_213 H:GW2_246 H:GW2_247 H:GW2_102 H:Angabe_Gemeinde_Gemarkung_falsch_GW2_HH_nubo H:GW2_101 "
     "H:GW2_214_Nummer_Flurstueck H:GW2_214_Flurstueckflaeche H:GW2_214_Gemarkung "
     "H:GW2_214_Flurstueck_Zaehler H:GW2_214_Anteil_Zaehler H:GW2_214_Anteil_Nenner H:GW2_215 H:GW2_241 "
     "H:GW2_242 H:GW2_243 H:GW2_1331 H:GW2_1332 H:GW2_1333 H:GW2_1334 H:GW2_1335 H:GW2_253 N:GW2_250 "
     "N:GW2_251 N:GW2_252 N:GW2_217 N:GW2_218 N:GW2_219 N:GW2_613 N:GW2_614 N:GW2_220 B:GW2_221 N:GW2_222 "
     "H:GW2_209_HH N:GW2_223 N:GW2_224 N:GW2_225 H:GW2_615 H:GW2_622 N:GW2_235 H:GW2_236 H:GW2_237 "
     "H:GW2_029 F:GW2_031 H:GW2_032 H:GW2_033 H:GW2_036 H:GW2_050"},
    {"GW3.Fehler",
     "N:GW3_099 F:GW4_030 F:GW3_304 H:GW3_306_HH F:GW4_040 F:GW3_307 F:GW3_001 F:GW3_002 F:GW3_110 "
     "N:GW3_HH_01 N:GW3_004 N:GW3_005 N:GW3_007 F:GW3_008 F:GW3_098 F:GW3_009 F:GW3_010 F:GW3_011 "
     "F:GW3_012 F:GW3_013 F:GW3_014 F:GW3_015 F:GW3_016 F:GW3_017 F:GW3_018 F:GW3_019 F:GW3_020 F:GW3_021 "
     "F:GW3_022 F:GW3_023 F:GW3_024 F:GW3_025 F:GW3_026 F:GW3_027 F:GW3_028 F:GW3_029 F:GW3_030 F:GW3_031 "
     "F:GW3_032 F:GW3_033 F:GW3_034 F:GW3_035 F:GW3_036 F:GW3_037 F:GW3_038 F:GW3_039 F:GW3_040 F:GW3_041 "
     "F:GW3_042 F:GW3_043 F:GW3_044 F:GW3_045 F:GW3_046 F:GW3_047 F:GW3_048 F:GW3_049 F:GW3_050 F:GW3_051 "
     "F:GW3_052 F:GW3_053 F:GW3_054 F:GW3_055 F:GW3_056 F:GW3_057 F:GW3_058 F:GW3_059 F:GW3_060 F:GW3_061 "
     "F:GW3_062 F:GW3_063 F:GW3_064 F:GW3_065 F:GW3_066 F:GW3_067 F:GW3_068 F:GW3_069 F:GW3_070 F:GW3_071 "
     "F:GW3_072 F:GW3_073 F:GW3_074 F:GW3_075 F:GW3_076 F:GW3_077 F:GW3_078 F:GW3_079 F:GW3_080 F:GW3_081 "
     "F:GW3_082 F:GW3_083 F:GW3_084 F:GW3_085 F:GW3_086 F:GW3_087 F:GW3_088 F:GW3_089 F:GW3_090 F:GW3_091 "
     "F:GW3_092 F:GW3_093 F:GW3_094 F:GW3_095 F:GW3_096 F:GW3_097 N:GW3_301 N:GW3_302 N:GW3_303 F:GW3_314 "
     "F:GW3_315 F:GW3_316 F:GW3_317"},
    {"GW3A.Fehler", "F:GW3A_006 F:GW3A_007 F:GW3A_010"},
    {"Vorsatz.Fehler",
     "F:Vorsatzdaten_ID_nicht_erlaubt F:Vorsatzdaten_IDEhefrau_nicht_erlaubt "
     "F:Vorsatzdaten_OrdNrArt_Steuernummer F:Vorsatzdaten_OrdNrArt_Aktenzeichen "
     "F:Vorsatzdaten_OrdNrArt_S_aber_Aktenzeichen F:Vorsatzdaten_OrdNrArt_A_aber_Steuernummer "
     "H:Unterstuetzte_Laender_EWAz_GrundsteuerHH H:Unterstuetzte_Laender_StNr_GrundsteuerHH "
     "H:GrundsteuerFANr_Hamburg F:Vorsatzdaten_Zeitraum_gueltigeZeitraeume "
     "H:GrundsteuerHH_falschesProgrammmodul H:Hamburg_BUFA_EmpfaengerFA_ungleich_2216_nubo "
     "F:Rueckuebermittlung_Bescheid_nicht_gewuenscht"},
    {"Formebene.Hinweise",
     "F:GW1_1200 N:GW1_1100 F:GW1_1020 N:GW2_604 N:GW2_701 N:GW2_605 N:GW2_702 N:GW2_606 N:GW2_703 "
     "H:GW2_607 H:GW2_704 H:GW2_640 B:GW2_608 H:GW2_617 H:GW2_618 N:GW3_601 N:GW3_602 "
     "F:GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung_HW N:GW3_603"},
    {"GW1.Hinweise",
     "N:GW1_006 N:GW1_007 H:GW1_HH_801 N:GW1_916 F:GW1_908 F:GW1_909 B:GW1_051 B:GW1_910 B:GW1_911 "
     "B:GW1_912 B:GW1_1002 N:GW1_913 F:GW1_914 F:GW1_915 H:GW1_301_HW F:GW1_024 H:GW1_119 N:GW1_905 "
     "F:GW1_906 F:GW1_907 F:GW1_403_Schluessel_5 F:GW1_403_Schluessel_6 F:GW1_403_Schluessel_7 "
     "F:GW1_403_Schluessel_8 F:GW1_403_Schluessel_9 F:GW1_404 N:GW1_065 N:GW1_067"},
    {"GW2.Hinweise",
     "H:GW2_1322 H:GW2_1701_HH N:GW2_602 H:GW2_603 N:GW2_601_T2_nubo H:GW2_1321 H:GW2_216 H:GW2_501 "
     "H:GW2_502 H:GW2_503 H:GW2_504 N:GW2_1110 N:GW2_609 N:GW2_610 N:GW2_611 N:GW2_612 N:GW2_619 "
     "N:GW2_620 H:GW2_623 H:GW2_624 N:GW2_616 H:GW2_301 H:GW2_302 H:GW2_303"},
    {"GW3.Hinweise",
     "F:GW3_502 N:GW3_400_nubo F:GW3_Ertragsmesszahl_0_Saatzucht_HW "
     "F:GW3_Ertragsmesszahl_0_Kurzumtriebsplantage_HW "
     "F:GW3_Durchflussmenge_0_Fischertrag_fliessendes_Gewaesser_HW N:GW3_501"},
    {"GW3A.Hinweise", "F:GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW F:GW3A_020"},
    {"Vorkommen.Eigentuemer",
     "F:vk_vkEigentuemer_vk_grp_Beteiligter_unq F:vk_vkBeteiligter_req H:vk_vkBeteiligter_solo"},
    {"Vorkommen.GemarkungFlur",
     "H:vk_vkGemarkungFlur_vk_grp_FlurstueckNr_unq H:vk_vkFlurstueckNr_req_0 H:vk_vkFlurstueckNr_solo_0"},
    {"Vorkommen.Flurstuecke",
     "N:vk_vkFlurstueck_vk_grp_FlurstueckNr_unq N:vk_vkFlurstueckNr_req_1 B:vk_vkFlurstueckNr_solo_1"},
};

// The map sorts its lists by name, so the order in which they are written in the table means
// nothing; what counts is the order of the rows inside each string.
TEST(GrundsteuerHHDispatchLists, OrderAndOwnerOfEveryRow) {
    // H has no entry among the owner names because it marks the form's own rules, yet it is
    // counted in perOwner. The figures must agree with each other: 197 + 91 + 16 + 89 = 393, and
    // the list sizes also add up to 393. Rows and distinct being equal means that no rule stands
    // in two lists. Moving a rule between lists changes two sizes; adding one changes rows,
    // distinct, one owner and one size.
    nubo::forms::test::expectListedRows(kListFile, kRows, {{'F', kFederal}, {'N', kNi}, {'B', kBy}},
                                        {.rows = 393,
                                         .distinct = 393,
                                         .perOwner = {{'F', 197}, {'N', 91}, {'B', 16}, {'H', 89}},
                                         .listSizes = {{"Formebene.Fehler", 57},
                                                       {"GW1.Fehler", 54},
                                                       {"GW2.Fehler", 67},
                                                       {"GW3.Fehler", 111},
                                                       {"GW3A.Fehler", 3},
                                                       {"Vorsatz.Fehler", 13},
                                                       {"Formebene.Hinweise", 19},
                                                       {"GW1.Hinweise", 28},
                                                       {"GW2.Hinweise", 24},
                                                       {"GW3.Hinweise", 6},
                                                       {"GW3A.Hinweise", 2},
                                                       {"Vorkommen.Eigentuemer", 3},
                                                       {"Vorkommen.GemarkungFlur", 3},
                                                       {"Vorkommen.Flurstuecke", 3}}});
}

TEST(GrundsteuerHHDispatchLists, BuiltListsFollowTheFullOrder) {
    // Takes the list file and not the table as its measure. Together with the test above this ties
    // the built lists to the table through the file.
    nubo::forms::test::expectBuiltListsFollowTheFullOrder(kListFile, nubo_grundsteuerhh_2::namedRuleLists());
}

// A linked rule is built in this form's lists exactly when the form that owns it has built it: the federal
// rules in the federal lists, the Lower Saxony and Bavarian rules among those forms' own rules. Until the
// Bavarian form is here its rules stay placeholders.
TEST(GrundsteuerHHDispatchLists, LinkedRulesAreBuiltWithTheirForm) {
    // The counts repeat the F, N and B figures of the order test, 304 linked rules in all, and
    // have to change with them. The 89 rules of the form's own have no other owner and are left
    // out.
    nubo::forms::test::expectLinkedRulesBuiltWithTheirForms(
        kListFile, {{kFederal, kFederalListFile}, {kNi, kNiListFile}, {kBy, kByListFile}},
        {{kFederal, 197}, {kNi, 91}, {kBy, 16}});
}

// Puts one field into each section so that its top container exists and the section is visited.
// The index list has one entry per path step: three for /GW1/Lage/E7401124, two for
// /Vorsatz/Unterfallart.
void addSections(Declaration& d, bool agriculture) {
    d.add("/GW1/Lage/E7401124", {1, 1, 1}, "Mönckebergstraße");
    d.add("/GW2/Zivilschutz/E7422371", {1, 1, 1}, "12");
    // Only GW3 depends on the flag. GW3A is filled either way, which is why its lists remain in
    // the expectation of the case without agriculture.
    if (agriculture)
        d.add("/GW3/Ang_Befreiung/Gesamt/E7431362", {1, 1, 1, 1}, "6");
    d.add("/GW3A/Landw_Nutzung/E7402211", {1, 1, 1}, "5");
    d.add("/Vorsatz/Unterfallart", {1, 1}, "88");
}

TEST(GrundsteuerHHDispatch, ListsOfEveryRuleKind) {
    // The order matters: these lists are expected in this sequence and ahead of all others,
    // whatever the rule kind.
    const std::vector<std::string> occurrences{"Vorkommen.Eigentuemer", "Vorkommen.GemarkungFlur",
                                               "Vorkommen.Flurstuecke"};
    // Takes the list names by value, so the insertion changes a copy. With an empty argument the
    // result is just the rules of the three occurrence lists, which is what rule kind 2 and the
    // refused kinds expect.
    auto with = [&](std::vector<std::string> lists) {
        lists.insert(lists.begin(), occurrences.begin(), occurrences.end());
        // The rule names come from the built lists and not from the table, so this test judges
        // which lists run and in what order, while their contents are left to the tests above.
        return nubo::forms::test::expectedRules(nubo_grundsteuerhh_2::namedRuleLists(), lists);
    };
    struct Case {
        // 0 runs the errors, 1 the hints, 2 neither and 3 both.
        int regelart;
        // Handed to addSections; false leaves the GW3 container out of the declaration.
        bool agriculture;
        std::vector<std::string> expected;
    };
    // The initialisers follow the member order of Case. The first case of kind 3 names 11 lists,
    // which with the three occurrence lists makes all 14 of the table. Without agriculture the two
    // GW3 lists drop out and 12 remain.
    const std::vector<Case> cases{
        {0, true,
         with({"Formebene.Fehler", "GW1.Fehler", "GW2.Fehler", "GW3.Fehler", "GW3A.Fehler",
               "Vorsatz.Fehler"})},
        // Without hint list the header section is not visited.
        {1, true,
         with({"Formebene.Hinweise", "GW1.Hinweise", "GW2.Hinweise", "GW3.Hinweise", "GW3A.Hinweise"})},
        {2, true, with({})},
        // Each level's errors, then its hints.
        {3, true,
         with({"Formebene.Fehler", "Formebene.Hinweise", "GW1.Fehler", "GW1.Hinweise", "GW2.Fehler",
               "GW2.Hinweise", "GW3.Fehler", "GW3.Hinweise", "GW3A.Fehler", "GW3A.Hinweise",
               "Vorsatz.Fehler"})},
        // A section without its top container is skipped; the form-level lists run.
        {3, false,
         with({"Formebene.Fehler", "Formebene.Hinweise", "GW1.Fehler", "GW1.Hinweise", "GW2.Fehler",
               "GW2.Hinweise", "GW3A.Fehler", "GW3A.Hinweise", "Vorsatz.Fehler"})},
    };
    for (const Case& c : cases) {
        // Declaration and logger are new in each pass, so the trace of one case cannot leak into
        // the next.
        Declaration d;
        addSections(d, c.agriculture);
        TracingLogger logger;
        // Has to be set before check, since the trace read afterwards is the only result this test
        // looks at.
        d.logger = &logger;
        d.check(c.regelart);
        // Compares the whole sequence, so a list that runs too early, twice or not at all fails
        // the case. An expectation that fails does not end the loop, and the rule kind is added to
        // the message.
        EXPECT_EQ(nubo::forms::test::rulesRun(logger), c.expected) << c.regelart;
    }
    // The occurrence lists run before an unsupported rule kind is refused.
    nubo::forms::test::expectRuleKindsRefused<TracingLogger>({4, -1}, with({}),
                                                             [&](int regelart, TracingLogger& logger) {
                                                                 Declaration d;
                                                                 // All sections are present here, so if no section
                                                                 // rule runs, that is due to the rule kind and not to
                                                                 // a missing container.
                                                                 addSections(d, true);
                                                                 d.logger = &logger;
                                                                 d.check(regelart);
                                                             });
}

}  // namespace

}  // namespace NUBO_TU
