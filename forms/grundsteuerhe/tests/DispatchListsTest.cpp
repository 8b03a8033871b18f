/*
 * Pins down which rules the Hesse form runs, in which order, and which form owns each of them. The
 * first tests compare the list file in the source tree with a table written out here, with the
 * lists built into the program and with the lists of the two forms that rules are borrowed from.
 * The last test validates small declarations with a tracing logger and compares the rules that ran
 * with the lists expected for each rule kind. Its expectation is expanded from the built lists, so
 * it checks the choice and sequence of lists, while the tests before it check their content.
 */
#include "HeTestSupport.h"
#include "frame/tests/RuleListOrder.h"
#include "grundsteuerhe/DispatchLists.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::test::ListedRule;
using nubo_grundsteuerhe_2::test::Declaration;
using nubo_grundsteuerhe_2::test::TracingLogger;

// The build has to define the source directory, since the tests read the list files from the
// source tree at run time. This constant must stay above the paths made from it: globals in one
// file are initialized from top to bottom.
const std::string kSource = NUBO_SOURCE_DIR;
const std::string kListFile = kSource + "/forms/grundsteuerhe/RuleLists.txt";
// The two other forms' list files are needed only for the linked rules, whose presence here
// depends on what their owner has built.
const std::string kFederalListFile = kSource + "/forms/grundsteuerwert/RuleLists.txt";
const std::string kNiListFile = kSource + "/forms/grundsteuerni/RuleLists.txt";
// Owner names behind the letters F and N in kRows. They also serve as keys for the list files and
// the rule counts of the linked rules, so the same spelling has to reach both tests.
const std::string kFederal = "nubo_grundsteuerwert_2";
const std::string kNi = "nubo_grundsteuerni_2";

// Every row of every list in call order, each "owner:rule" without the "mvk_": F a rule the form shares with
// the federal declaration, N one it shares with the Lower Saxony declaration, H one of its own. Only the F
// and N rows are the other forms' functions; the H rows are the form's own, also where another form has a
// rule of the same name.
const std::map<std::string, std::string> kRows{
    {"Vorkommen.Eigentuemer",
     "F:vk_vkEigentuemer_vk_grp_Beteiligter_unq F:vk_vkBeteiligter_req H:vk_vkBeteiligter_solo"},
    {"Vorkommen.Flurstuecke",
     "F:vk_vkFlurstueck_vk_grp_FlurstueckNr_unq F:vk_vkFlurstueckNr_req F:vk_vkFlurstueckNr_solo"},
    {"Formebene.Fehler",
     "H:GW1_001 H:GW1_002 H:GW1_003 H:GW1_004 F:GW1_005 H:GW1_081 H:GW1_082 F:GW1_017 F:GW1_019 "
     "F:GW1_020 H:Hessen_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit H:GW1_805 F:GW1_092 "
     "F:GW1_010 F:GW1_011 F:GW1_012 F:GW1_210_nur1Eigentuemer H:GW2_1016 H:GW2_HE_10 F:GW3_103 "
     "F:GW3_100 F:GW3_1018 F:GW3_003 F:Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo "
     "H:GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung F:GW3A_001 F:GW3A_002 F:GW3A_003 F:GW3A_004 "
     "F:GW3A_005 F:GW3A_008 F:GW3A_009 F:Vorsatzdaten_AbsName_Pflichtfeld_nubo "
     "F:Vorsatzdaten_AbsStr_Pflichtfeld_nubo F:Vorsatzdaten_AbsOrt_Pflichtfeld_nubo "
     "F:Vorsatzdaten_Unterfallart_Pflichtfeld F:Vorsatzdaten_Vorgang_Pflichtfeld "
     "F:Vorsatzdaten_Zeitraum_Pflichtfeld F:Vorsatzdaten_Copyright_Pflichtfeld "
     "F:Vorsatzdaten_OrdNrArt_Pflichtfeld F:Bundesfinanzamtsnummer_Pflicht "
     "F:Rueckuebermittlung_Bescheid_Pflichtfeld"},
    {"GW1.Fehler",
     "F:GW1_1013 H:GW1_101 N:GW1_917 N:GW1_918 F:GW1_920 H:GW1_1001_HE H:GW1_103 H:GW1_105 H:GW1_106 "
     "H:Hessen_GW1_002 F:GW1_014 H:GW1_210_Gemeinschaft F:GW1_210_keineEigentuemer H:GW1_211 "
     "H:GW1_100 H:GW1_033 H:GW1_034 H:GW1_036 H:GW1_037 H:GW1_038 H:GW1_039 H:GW1_040 H:GW1_807 "
     "H:GW1_041 H:GW1_042 F:GW1_044 H:GW1_045 F:GW1_046 H:GW1_047 H:GW1_048 F:GW1_049 F:GW1_050 "
     "H:GW1_069 H:GW1_130 F:GW1_1030 F:GW1_052 H:GW1_601 H:GW1_054 H:GW1_055 H:GW1_057 H:GW1_058 "
     "H:GW1_059 H:GW1_060 H:GW1_061 H:GW1_302 H:GW1_023 H:GW1_025 H:GW1_027 H:GW1_028 H:GW1_029 "
     "H:GW1_030 H:GW1_031 H:GW1_062 F:GW1_064 F:GW1_066 H:GW1_711"},
    {"GW2.Fehler",
     "H:GW2_HE_01 H:GW2_HE_02 H:GW2_HE_03 H:GW2_HE_04 H:GW2_HE_05 H:GW2_HE_06 H:GW2_HE_07 H:GW2_HE_08 "
     "H:GW2_HE_09 H:GW2_635_HE H:GW2_HE_11 H:GW2_HE_12 H:GW2_HE_13 H:GW2_HE_15 H:GW2_HE_16 "
     "H:GW2_HE_18 H:GW2_101 H:GW2_HE_40 H:GW2_HE_19 H:GW2_HE_20 H:GW2_HE_21 H:GW2_609_HE H:GW2_610_HE "
     "H:GW2_611_HE H:GW2_612_HE H:GW2_613_HE H:GW2_614_HE H:GW2_HE_22 H:GW2_HE_23 H:GW2_HE_24 "
     "H:GW2_HE_25 H:GW2_615_HE H:GW2_HE_26 H:GW2_HE_30 H:GW2_HE_27"},
    {"GW3.Fehler",
     "F:GW3_099 F:GW4_030 F:GW3_304 H:GW3_306_HE F:GW4_040 F:GW3_307 F:GW3_001 F:GW3_002 F:GW3_110 "
     "F:GW3_HH_01 F:GW3_101 F:GW3_102 F:GW3_004 F:GW3_005 F:GW3_007 F:GW3_008 F:GW3_098 "
     "H:GW3_Ertragsmesszahl_0_Saatzucht H:GW3_Ertragsmesszahl_0_Kurzumtriebsplantage F:GW3_009 "
     "F:GW3_010 F:GW3_011 F:GW3_012 F:GW3_013 F:GW3_014 F:GW3_015 F:GW3_016 F:GW3_017 F:GW3_018 "
     "F:GW3_019 F:GW3_020 F:GW3_021 F:GW3_022 F:GW3_023 F:GW3_024 F:GW3_025 F:GW3_026 F:GW3_027 "
     "F:GW3_028 F:GW3_029 F:GW3_030 F:GW3_031 F:GW3_032 F:GW3_033 F:GW3_034 F:GW3_035 F:GW3_036 "
     "F:GW3_037 F:GW3_038 F:GW3_039 F:GW3_040 F:GW3_041 F:GW3_042 F:GW3_043 F:GW3_044 F:GW3_045 "
     "F:GW3_046 F:GW3_047 F:GW3_048 F:GW3_049 F:GW3_050 F:GW3_051 F:GW3_052 F:GW3_053 F:GW3_054 "
     "F:GW3_055 F:GW3_056 F:GW3_057 F:GW3_058 F:GW3_059 F:GW3_060 F:GW3_061 F:GW3_062 F:GW3_063 "
     "F:GW3_064 F:GW3_065 F:GW3_066 F:GW3_067 F:GW3_068 F:GW3_069 F:GW3_070 F:GW3_071 F:GW3_072 "
     "F:GW3_073 F:GW3_074 F:GW3_075 F:GW3_076 F:GW3_077 F:GW3_078 F:GW3_079 F:GW3_080 F:GW3_081 "
     "F:GW3_082 F:GW3_083 F:GW3_084 F:GW3_085 F:GW3_086 F:GW3_087 F:GW3_088 F:GW3_089 F:GW3_090 "
     "F:GW3_091 F:GW3_092 F:GW3_093 F:GW3_094 F:GW3_095 F:GW3_096 F:GW3_097 F:GW3_301 F:GW3_302 "
     "N:GW3_303 F:GW3_314 F:GW3_315 F:GW3_316 F:GW3_317"},
    {"GW3A.Fehler", "F:GW3A_006 F:GW3A_007 F:GW3A_010"},
    {"Vorsatz.Fehler",
     "F:Vorsatzdaten_ID_nicht_erlaubt F:Vorsatzdaten_IDEhefrau_nicht_erlaubt "
     "F:Vorsatzdaten_OrdNrArt_Steuernummer F:Vorsatzdaten_OrdNrArt_Aktenzeichen "
     "F:Vorsatzdaten_OrdNrArt_S_aber_Aktenzeichen F:Vorsatzdaten_OrdNrArt_A_aber_Steuernummer "
     "H:Unterstuetzte_Laender_EWAz_GrundsteuerHE H:Unterstuetzte_Laender_StNr_GrundsteuerHE "
     "F:Vorsatzdaten_Zeitraum_gueltigeZeitraeume H:GrundsteuerHE_falschesProgrammmodul "
     "H:Hessen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo "
     "F:Rueckuebermittlung_Bescheid_nicht_gewuenscht"},
    {"Formebene.Hinweise",
     "H:GW1_1100 F:GW1_1020 H:GW2_604 H:GW2_605 H:GW2_607_HE H:GW2_608_HE H:GW2_617_HE H:GW2_618_HE"},
    {"GW1.Hinweise",
     "N:GW1_006 N:GW1_007 N:GW1_916 H:GW1_104 H:GW1_908 H:GW1_909 H:GW1_051 H:GW1_131_HW H:GW1_910 "
     "F:GW1_911 F:GW1_912 H:GW1_1002 H:GW1_913 H:GW1_914 H:GW1_915 H:GW1_301_HW "
     "H:GW1_403_Schluessel_5 H:GW1_403_Schluessel_6 H:GW1_403_Schluessel_7 H:GW1_403_Schluessel_8 "
     "H:GW1_403_Schluessel_9 H:GW1_404 H:GW1_905 H:GW1_906 H:GW1_907 H:GW1_063 F:GW1_065 F:GW1_067"},
    {"GW2.Hinweise", "H:GW2_619_HE H:GW2_620_HE"},
    {"GW3.Hinweise",
     "F:GW3_502 F:GW3_201 F:GW3_400_nubo F:GW3_Durchflussmenge_0_Fischertrag_fliessendes_Gewaesser_HW "
     "N:GW3_501"},
    {"GW3A.Hinweise", "F:GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW F:GW3A_020"},
};

// The numbers repeat what kRows holds, so an accidental edit of the table shows up as well. Both
// breakdowns add up to the total: 181 + 7 + 126 = 314 by owner, and the thirteen list sizes also
// give 314. Adding one H rule to GW2.Hinweise, for example, means a new entry in kRows, 315 for
// rows and distinct, 127 for H and 3 for that list.
TEST(GrundsteuerHEDispatchLists, OrderAndOwnerOfEveryRow) {
    // H has no entry in the owner map because those rows belong to this form itself. Equal values
    // for rows and distinct mean that no rule is listed twice.
    nubo::forms::test::expectListedRows(kListFile, kRows, {{'F', kFederal}, {'N', kNi}},
                                        {.rows = 314,
                                         .distinct = 314,
                                         .perOwner = {{'F', 181}, {'N', 7}, {'H', 126}},
                                         .listSizes = {{"Formebene.Fehler", 42},
                                                       {"GW1.Fehler", 56},
                                                       {"GW2.Fehler", 35},
                                                       {"GW3.Fehler", 115},
                                                       {"GW3A.Fehler", 3},
                                                       {"Vorsatz.Fehler", 12},
                                                       {"Formebene.Hinweise", 8},
                                                       {"GW1.Hinweise", 28},
                                                       {"GW2.Hinweise", 2},
                                                       {"GW3.Hinweise", 5},
                                                       {"GW3A.Hinweise", 2},
                                                       {"Vorkommen.Eigentuemer", 3},
                                                       {"Vorkommen.Flurstuecke", 3}}});
}

// Takes the order from the list file rather than from kRows, so the lists in the program are
// measured against the same source as the table above.
TEST(GrundsteuerHEDispatchLists, BuiltListsFollowTheFullOrder) {
    nubo::forms::test::expectBuiltListsFollowTheFullOrder(kListFile, nubo_grundsteuerhe_2::namedRuleLists());
}

// A linked rule is built in this form's lists exactly when the form that owns it has built it: the federal
// rules in the federal lists, the Lower Saxony rules among that form's own rules.
TEST(GrundsteuerHEDispatchLists, LinkedRulesAreBuiltWithTheirForm) {
    // The counts 181 and 7 are the F and N totals of the first test. Linking or dropping a shared
    // rule changes them in both places.
    nubo::forms::test::expectLinkedRulesBuiltWithTheirForms(
        kListFile, {{kFederal, kFederalListFile}, {kNi, kNiListFile}}, {{kFederal, 181}, {kNi, 7}});
}

// Stores one value in each section, which is enough for its top container to exist and its lists
// to be visited. The values need not satisfy the rules, because the dispatch test looks at which
// rules ran and not at their findings.
void addSections(Declaration& d, bool agriculture) {
    d.add("/GW1/Lage/E7401124", {1, 1, 1}, "Rheinstraße");
    d.add("/GW2/Zivilschutz/E7422371", {1, 1, 1}, "12");
    // Leaving this value out is what makes the GW3 section absent. The GW3A value below is stored
    // either way, so the GW3A lists are still expected when the GW3 lists are not.
    if (agriculture)
        d.add("/GW3/Ang_Befreiung/Gesamt/E7431362", {1, 1, 1, 1}, "6");
    d.add("/GW3A/Landw_Nutzung/E7402211", {1, 1, 1}, "5");
    // The header has one level less than the annex values above, hence two indices.
    d.add("/Vorsatz/Unterfallart", {1, 1}, "88");
}

// Rule kind 0 runs the error lists, 1 the hint lists, 2 neither and 3 both. The two occurrence
// lists come first in each case, even for kind 2, where nothing else runs.
TEST(GrundsteuerHEDispatch, ListsOfEveryRuleKind) {
    const std::vector<std::string> occurrences{"Vorkommen.Eigentuemer", "Vorkommen.Flurstuecke"};
    // Takes the list names by value, so the occurrence lists can be put in front without touching
    // the caller's. An empty argument leaves just these two.
    auto with = [&](std::vector<std::string> lists) {
        lists.insert(lists.begin(), occurrences.begin(), occurrences.end());
        // Turns list names into the rules built for them, so a case stays valid when a rule is
        // added to a list. Only a new list or a different sequence of lists needs an edit here.
        return nubo::forms::test::expectedRules(nubo_grundsteuerhe_2::namedRuleLists(), lists);
    };
    // One validation run: the rule kind, whether the GW3 section is present, and the rules
    // expected in running order.
    struct Case {
        int regelart;
        bool agriculture;
        std::vector<std::string> expected;
    };
    // The cases cover all four accepted kinds with every section present, then kind 3 again
    // without GW3. Comparing the last two shows that just GW3.Fehler and GW3.Hinweise drop out
    // while the order of the rest stays.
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
        // Declaration and logger are new for each case, so neither stored values nor traced rules
        // carry over into the next one.
        Declaration d;
        addSections(d, c.agriculture);
        TracingLogger logger;
        // Has to be set before check, since the trace is filled during that run and read
        // afterwards.
        d.logger = &logger;
        d.check(c.regelart);
        // Compares whole sequences, so a missing rule, an extra one and a swapped pair all fail.
        EXPECT_EQ(nubo::forms::test::rulesRun(logger), c.expected) << c.regelart;
    }
    // The occurrence lists run before an unsupported rule kind is refused.
    nubo::forms::test::expectRuleKindsRefused<TracingLogger>({4, -1}, with({}),
                                                             [&](int regelart, TracingLogger& logger) {
                                                                 // Called with a rule kind to try, 4 or -1, the
                                                                 // values directly outside the accepted 0 to 3, and
                                                                 // with the logger whose trace is examined.
                                                                 Declaration d;
                                                                 // All sections are filled, so the absence of their
                                                                 // rules from the trace comes from the refused kind
                                                                 // and not from missing containers.
                                                                 addSections(d, true);
                                                                 d.logger = &logger;
                                                                 d.check(regelart);
                                                             });
}

}  // namespace

}  // namespace NUBO_TU
