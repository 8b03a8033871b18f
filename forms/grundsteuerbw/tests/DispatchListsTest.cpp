/*
 * Checks the rule lists of the form from three sides: the list file against a table written out
 * here, the lists built into the program against that file, and the rules that the validator runs
 * for a declaration. The first two tests settle what the lists hold and in which order. The
 * dispatch test builds on them: it takes the contents of the built lists as given and checks which
 * lists run for a rule kind and in what sequence. Its declarations hold one value per section, and
 * a tracing logger attached before the check supplies the rules that ran.
 */
#include "BwTestSupport.h"
#include "frame/tests/RuleListOrder.h"
#include "grundsteuerbw/DispatchLists.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::test::ListedRule;
using nubo_grundsteuerbw_2::test::Declaration;
using nubo_grundsteuerbw_2::test::rulesRun;
using nubo_grundsteuerbw_2::test::TracingLogger;

// The build supplies the source directory as a string literal macro. This constant must stay above
// the ones that append to it, because namespace-scope strings in one source file are initialised
// in the order of their definition.
const std::string kSource = NUBO_SOURCE_DIR;
const std::string kListFile = kSource + "/forms/grundsteuerbw/RuleLists.txt";
// The three owner names are used as keys twice, for the owner letters F, N and H and for the list
// files of the linked forms. Both uses must name an owner alike, so they share these constants.
const std::string kFederal = "nubo_grundsteuerwert_2";
const std::string kNi = "nubo_grundsteuerni_2";
const std::string kHh = "nubo_grundsteuerhh_2";

// Every row of every list in call order, each "owner:rule" without the "mvk_": F a rule the form shares with
// the federal declaration, N one it shares with the Lower Saxony declaration, H one it shares with the
// Hamburg declaration, W one of its own. Only the F, N and H rows are the other forms' functions; the W rows
// are the form's own, also where another form has a rule of the same name.
const std::map<std::string, std::string> kRows{
    {"Formebene.Fehler",
     "W:GW1_001 F:GW1_002 F:GW1_003 F:GW1_004 F:GW1_005 F:GW1_017 W:GW1_019 W:GW1_020 W:GW1_BW_500 "
     "W:GW1_904 F:GW1_092 W:GW1_015 W:GW1_1011 W:GW1_1012 W:GW1_201 W:GW1_202 W:GW1_203 W:GW1_032 "
     "W:GW1_701 F:GW1_010 F:GW1_011 F:GW1_012 F:GW1_210_nur1Eigentuemer W:GW2_004 W:GW2_1016 F:GW3_100 "
     "F:GW3_103 F:GW3_1018 F:GW3_003 F:Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo F:GW3A_001 "
     "F:GW3A_002 F:GW3A_003 F:GW3A_004 F:GW3A_005 F:GW3A_008 F:GW3A_009 "
     "F:Vorsatzdaten_AbsName_Pflichtfeld_nubo F:Vorsatzdaten_AbsStr_Pflichtfeld_nubo "
     "F:Vorsatzdaten_AbsOrt_Pflichtfeld_nubo F:Vorsatzdaten_Unterfallart_Pflichtfeld "
     "F:Vorsatzdaten_Vorgang_Pflichtfeld F:Vorsatzdaten_Zeitraum_Pflichtfeld "
     "F:Vorsatzdaten_Copyright_Pflichtfeld F:Vorsatzdaten_OrdNrArt_Pflichtfeld "
     "F:Bundesfinanzamtsnummer_Pflicht F:Rueckuebermittlung_Bescheid_Pflichtfeld"},
    {"Formebene.Hinweise",
     "F:GW1_1200 W:GW1_1100 W:GW1_BW_801 F:GW1_1020 W:GW1_1101_nubo W:GW2_1020 "
     "F:GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung_HW W:GW4_1601 W:GW4_1602 W:GW4_1603"},
    {"GW1.Fehler",
     "F:GW1_1013 W:GW1_008 F:GW1_920 W:GW1_090 W:GW1_009_Gemarkung W:GW1_009_Flurstueck_Zaehler "
     "W:GW1_009_Flurstueckflaeche W:GW1_009_Anteil_Zaehler W:GW1_009_Anteil_Nenner W:GW1_021 W:GW1_602 "
     "F:GW1_023 F:GW1_025 F:GW1_027 F:GW1_028 F:GW1_029 F:GW1_030 F:GW1_031 W:GW1_062 W:GW1_064 W:GW1_066 "
     "W:GW1_711 H:GW1_302 F:GW1_014 F:GW1_210_Gemeinschaft F:GW1_210_keineEigentuemer W:GW1_211 F:GW1_100 "
     "F:GW1_033 F:GW1_034 F:GW1_036 W:GW1_037 W:GW1_038 W:GW1_039 W:GW1_040 F:GW1_807 F:GW1_041 F:GW1_042 "
     "F:GW1_044 W:GW1_045 F:GW1_046 F:GW1_047 F:GW1_048 F:GW1_049 F:GW1_050 F:GW1_069 F:GW1_130 "
     "F:GW1_1030 F:GW1_052 F:GW1_601 F:GW1_054 F:GW1_055 F:GW1_057 F:GW1_058 F:GW1_059 F:GW1_060 "
     "W:GW1_061"},
    {"GW1.Hinweise",
     "F:GW1_901 F:GW1_902 W:GW1_903 W:GW1_070 F:GW1_024 F:GW1_119 F:GW1_905 F:GW1_906 F:GW1_907 "
     "F:GW1_403_Schluessel_5 F:GW1_403_Schluessel_6 F:GW1_403_Schluessel_7 F:GW1_403_Schluessel_8 "
     "F:GW1_403_Schluessel_9 F:GW1_404 W:GW1_063 W:GW1_065 W:GW1_067 H:GW1_301_HW W:GW1_908 W:GW1_909 "
     "F:GW1_051 F:GW1_131_HW F:GW1_910 F:GW1_911 F:GW1_912 F:GW1_1002 F:GW1_913 W:GW1_914 W:GW1_915"},
    {"GW2.Fehler",
     "W:GW2_005 W:GW2_006 W:GW2_037 W:GW2_027 W:GW2_029 W:GW2_031 W:GW2_032 W:GW2_033 W:GW2_036 W:GW2_050"},
    {"GW2.Hinweise", "W:GW2_1001 W:GW2_301 W:GW2_302 W:GW2_303"},
    {"GW3.Fehler",
     "F:GW3_099 F:GW4_030 F:GW3_304 W:GW3_306_BW F:GW4_040 F:GW3_307 F:GW3_001 F:GW3_002 F:GW3_110 "
     "F:GW3_HH_01 F:GW3_101 F:GW3_102 F:GW3_004 F:GW3_005 F:GW3_007 F:GW3_008 F:GW3_098 F:GW3_009 "
     "F:GW3_010 F:GW3_011 F:GW3_012 F:GW3_013 F:GW3_014 F:GW3_015 F:GW3_016 F:GW3_017 F:GW3_018 F:GW3_019 "
     "F:GW3_020 F:GW3_021 F:GW3_022 F:GW3_023 F:GW3_024 F:GW3_025 F:GW3_026 F:GW3_027 F:GW3_028 F:GW3_029 "
     "F:GW3_030 F:GW3_031 F:GW3_032 F:GW3_033 F:GW3_034 F:GW3_035 F:GW3_036 F:GW3_037 F:GW3_038 F:GW3_039 "
     "F:GW3_040 F:GW3_041 F:GW3_042 F:GW3_043 F:GW3_044 F:GW3_045 F:GW3_046 F:GW3_047 F:GW3_048 F:GW3_049 "
     "F:GW3_050 F:GW3_051 F:GW3_052 F:GW3_053 F:GW3_054 F:GW3_055 F:GW3_056 F:GW3_057 F:GW3_058 F:GW3_059 "
     "F:GW3_060 F:GW3_061 F:GW3_062 F:GW3_063 F:GW3_064 F:GW3_065 F:GW3_066 F:GW3_067 F:GW3_068 F:GW3_069 "
     "F:GW3_070 F:GW3_071 F:GW3_072 F:GW3_073 F:GW3_074 F:GW3_075 F:GW3_076 F:GW3_077 F:GW3_078 F:GW3_079 "
     "F:GW3_080 F:GW3_081 F:GW3_082 F:GW3_083 F:GW3_084 F:GW3_085 F:GW3_086 F:GW3_087 F:GW3_088 F:GW3_089 "
     "F:GW3_090 F:GW3_091 F:GW3_092 F:GW3_093 F:GW3_094 F:GW3_095 F:GW3_096 F:GW3_097 F:GW3_301 F:GW3_302 "
     "F:GW3_303 F:GW3_314 F:GW3_315 F:GW3_316 F:GW3_317"},
    {"GW3.Hinweise",
     "F:GW3_502 F:GW3_201 F:GW3_400_nubo F:GW3_Ertragsmesszahl_0_Saatzucht_HW "
     "F:GW3_Ertragsmesszahl_0_Kurzumtriebsplantage_HW "
     "F:GW3_Durchflussmenge_0_Fischertrag_fliessendes_Gewaesser_HW N:GW3_501"},
    {"GW3A.Fehler", "F:GW3A_006 F:GW3A_007 F:GW3A_010"},
    {"GW3A.Hinweise", "F:GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW F:GW3A_020"},
    {"GW4.Fehler", "W:GW4_BW_01 W:GW4_BW_02 W:GW4_BW_03 W:GW4_BW_04 W:GW4_BW_06 W:GW4_BW_05 W:GW4_BW_07"},
    {"GW4.Hinweise", "W:GW4_1611 W:GW4_1612 W:GW4_1613"},
    {"Vorkommen.Eigentuemer",
     "F:vk_vkEigentuemer_vk_grp_Beteiligter_unq F:vk_vkBeteiligter_req F:vk_vkBeteiligter_solo"},
    {"Vorkommen.Flurstuecke",
     "F:vk_vkFlurstueck_vk_grp_FlurstueckNr_unq F:vk_vkFlurstueckNr_req F:vk_vkFlurstueckNr_solo"},
    {"Vorsatz.Fehler",
     "F:Vorsatzdaten_ID_nicht_erlaubt F:Vorsatzdaten_IDEhefrau_nicht_erlaubt "
     "F:Vorsatzdaten_OrdNrArt_Steuernummer F:Vorsatzdaten_OrdNrArt_Aktenzeichen "
     "F:Vorsatzdaten_OrdNrArt_S_aber_Aktenzeichen F:Vorsatzdaten_OrdNrArt_A_aber_Steuernummer "
     "W:Unterstuetzte_Laender_EWAz_GrundsteuerBW W:Unterstuetzte_Laender_StNr_GrundsteuerBW "
     "F:Vorsatzdaten_Zeitraum_gueltigeZeitraeume W:GrundsteuerBW_falschesProgrammmodul "
     "W:Baden_Wuerttemberg_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo "
     "F:Rueckuebermittlung_Bescheid_nicht_gewuenscht"},
};

// The figures must agree with each other as well as with the table. The thirteen rule-kind lists
// add up to 305 rows and the two occurrence lists to 6, which gives 311; the owners give the same
// sum, 228 + 1 + 2 + 80. A rule added to one list therefore changes four places: its row in the
// table, the total with the distinct count, the count of its owner and the size of its list.
TEST(GrundsteuerBWDispatchLists, OrderAndOwnerOfEveryRow) {
    // 305 rows of the rule kinds and six of the occurrence lists, each rule once.
    nubo::forms::test::expectListedRows(kListFile, kRows, {{'F', kFederal}, {'N', kNi}, {'H', kHh}},
                                        {.rows = 311,
                                         .distinct = 311,
                                         .perOwner = {{'F', 228}, {'N', 1}, {'H', 2}, {'W', 80}},
                                         .listSizes = {{"Formebene.Fehler", 47},
                                                       {"GW1.Fehler", 57},
                                                       {"GW2.Fehler", 10},
                                                       {"GW3.Fehler", 113},
                                                       {"GW3A.Fehler", 3},
                                                       {"GW4.Fehler", 7},
                                                       {"Vorsatz.Fehler", 12},
                                                       {"Formebene.Hinweise", 10},
                                                       {"GW1.Hinweise", 30},
                                                       {"GW2.Hinweise", 4},
                                                       {"GW3.Hinweise", 7},
                                                       {"GW3A.Hinweise", 2},
                                                       {"GW4.Hinweise", 3},
                                                       {"Vorkommen.Eigentuemer", 3},
                                                       {"Vorkommen.Flurstuecke", 3}}});
}

// Compares the lists compiled into the form with the list file, where the test above compares the
// file with the table. Together they tie the table to what is built, so a rule moved in one place
// alone shows up in one of the two tests.
TEST(GrundsteuerBWDispatchLists, BuiltListsFollowTheFullOrder) {
    nubo::forms::test::expectBuiltListsFollowTheFullOrder(kListFile, nubo_grundsteuerbw_2::namedRuleLists());
}

// A linked rule is built in this form's lists exactly when the form that owns it has built it.
TEST(GrundsteuerBWDispatchLists, LinkedRulesAreBuiltWithTheirForm) {
    // The counts per owner repeat the F, N and H figures of the first test. When a linked rule is
    // added or dropped, both places have to change together.
    nubo::forms::test::expectLinkedRulesBuiltWithTheirForms(
        kListFile,
        {{kFederal, kSource + "/forms/grundsteuerwert/RuleLists.txt"},
         {kNi, kSource + "/forms/grundsteuerni/RuleLists.txt"},
         {kHh, kSource + "/forms/grundsteuerhh/RuleLists.txt"}},
        {{kFederal, 228}, {kNi, 1}, {kHh, 2}});
}

// One value in each section, the agriculture annex and the state-law annex when asked for.
void addSections(Declaration& d, bool agriculture, bool stateLaw) {
    // The index vector has one position for each element of the path, the field's own occurrence
    // last: GW1, Lage and the field give {1, 1, 1}, while the two-element header path further down
    // takes {1, 1}.
    d.add("/GW1/Lage/E7401124", {1, 1, 1}, "Königstraße");
    d.add("/GW2/Ang_Grund/E7403010", {1, 1, 1}, "500");
    // One value is enough to make the top container GW3 present, and that presence decides whether
    // the section's lists are expected. The value itself has no part in the expectation, since the
    // test compares which rules ran and not what they reported.
    if (agriculture)
        d.add("/GW3/Ang_Befreiung/Gesamt/E7431362", {1, 1, 1, 1}, "6");
    // GW3A is filled whatever the flags say. That is why its lists are still expected in the last
    // case, where GW3 and GW4 are left out.
    d.add("/GW3A/Landw_Nutzung/E7402211", {1, 1, 1}, "5");
    if (stateLaw)
        d.add("/GW4/Befreiung/Gesamt/E7401362", {1, 1, 1, 1}, "1");
    // The header is filled in each case of the table, so a missing header list in an expectation
    // comes from the rule kind and not from missing data.
    d.add("/Vorsatz/Unterfallart", {1, 1}, "88");
}

// Rule kind 0 is expected to run error lists, 1 hint lists, 3 both, and 2 neither of them. The
// expected vectors are compared element by element, so a list run too early fails the test just as
// a missing one does.
TEST(GrundsteuerBWDispatch, ListsOfEveryRuleKind) {
    // These two lists are expected first for each rule kind tried, even for kind 2, which runs
    // nothing else, and for declarations that hold no owner and no parcel.
    const std::vector<std::string> occurrences{"Vorkommen.Eigentuemer", "Vorkommen.Flurstuecke"};
    // Takes the list names by value, so putting the occurrence lists in front changes a private
    // copy. The names are then resolved through the form's built lists, which means that a rule
    // added to a list needs no change here; a new list or a new section does.
    auto with = [&](std::vector<std::string> lists) {
        lists.insert(lists.begin(), occurrences.begin(), occurrences.end());
        return nubo::forms::test::expectedRules(nubo_grundsteuerbw_2::namedRuleLists(), lists);
    };
    struct Case {
        int regelart;
        bool agriculture, stateLaw;
        std::vector<std::string> expected;
    };
    // Each expectation is written in call order: form level, GW1, GW2, GW3, GW3A, GW4, header. For
    // kind 3 a section's errors and hints stand side by side; running all error lists first and
    // all hint lists afterwards would fail.
    const std::vector<Case> cases{
        // GW4 after GW3A, the header last.
        {0, true, true,
         with({"Formebene.Fehler", "GW1.Fehler", "GW2.Fehler", "GW3.Fehler", "GW3A.Fehler", "GW4.Fehler",
               "Vorsatz.Fehler"})},
        // Without hint list the header section is not visited.
        {1, true, true,
         with({"Formebene.Hinweise", "GW1.Hinweise", "GW2.Hinweise", "GW3.Hinweise", "GW3A.Hinweise",
               "GW4.Hinweise"})},
        {2, true, true, with({})},
        // Each level's errors, then its hints.
        {3, true, true,
         with({"Formebene.Fehler", "Formebene.Hinweise", "GW1.Fehler", "GW1.Hinweise", "GW2.Fehler",
               "GW2.Hinweise", "GW3.Fehler", "GW3.Hinweise", "GW3A.Fehler", "GW3A.Hinweise", "GW4.Fehler",
               "GW4.Hinweise", "Vorsatz.Fehler"})},
        // A section without its top container is skipped; the form-level lists run.
        {3, false, false,
         with({"Formebene.Fehler", "Formebene.Hinweise", "GW1.Fehler", "GW1.Hinweise", "GW2.Fehler",
               "GW2.Hinweise", "GW3A.Fehler", "GW3A.Hinweise", "Vorsatz.Fehler"})},
    };
    for (const Case& c : cases) {
        // A new declaration per case keeps the sections apart. With one shared object, the GW3 and
        // GW4 values of the earlier cases would still be present in the last case, which needs
        // them absent.
        Declaration d;
        addSections(d, c.agriculture, c.stateLaw);
        TracingLogger logger;
        // The logger has to be attached before the check, because the names of the rules that ran
        // are read back from it afterwards.
        d.logger = &logger;
        d.check(c.regelart);
        EXPECT_EQ(rulesRun(logger), c.expected) << c.regelart << " " << c.stateLaw;
    }
    // Only the header: the form-level lists and the header's error list.
    Declaration header;
    // With no GW container present, a run of kind 1 is expected to leave just the occurrence lists
    // followed by the form-level hints. This shows that the form-level list does not depend on a
    // section being there.
    header.add("/Vorsatz/Unterfallart", {1, 1}, "88");
    TracingLogger logger;
    header.logger = &logger;
    header.check(1);
    EXPECT_EQ(rulesRun(logger), with({"Formebene.Hinweise"}));
}

}  // namespace

}  // namespace NUBO_TU
