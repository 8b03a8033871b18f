/*
 * Checks which rules the Lower Saxony form lists, in what order, and which of them run for a given
 * rule kind. A table of expected rows is the common basis: the list tests hold the rule list file
 * of the source tree against it and use its owner letters to decide which rules must be built. The
 * dispatch test instead fills a small declaration, checks it with a tracing logger and compares
 * the rules that ran with the built lists. A rule that is added, moved or removed therefore has to
 * change in the list file, the table and the counts together.
 */
#include "NiTestSupport.h"
#include "frame/tests/RuleListOrder.h"
#include "grundsteuerni/DispatchLists.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerni_2::test::TracingLogger;

using nubo::forms::test::ListedRule;
using nubo_grundsteuerni_2::test::Declaration;

// The lists are read from the source tree when the tests run, so the build must define
// NUBO_SOURCE_DIR and the tree must still be there at that time.
const std::string kListFile = std::string(NUBO_SOURCE_DIR) + "/forms/grundsteuerni/RuleLists.txt";
const std::string kFederalListFile = std::string(NUBO_SOURCE_DIR) + "/forms/grundsteuerwert/RuleLists.txt";
// The qualifier that stands for owner letter F; the tests pair it with the federal list file and
// the number of shared rules.
const std::string kFederal = "nubo_grundsteuerwert_2";

// Every row of every list in call order, each "owner:rule" without the "mvk_": F a rule the form shares with
// the federal declaration, A one of its property-annex rules, N one of its own header, state, occurrence,
// main-form and agriculture rules. Only the F rows are the federal functions; the others are the form's own,
// also where the federal form has a rule of the same name. The owners' solitary-key rule is the federal one:
// it tests the same fields (in another order) and containers; so is the agriculture annex's cadastral table
// rule, the same rule word for word.
const std::map<std::string, std::string> kRows{
    {"Vorkommen.Eigentuemer",
     "F:vk_vkEigentuemer_vk_grp_Beteiligter_unq F:vk_vkBeteiligter_req F:vk_vkBeteiligter_solo"},
    {"Vorkommen.GemarkungFlur",
     "N:vk_vkGemarkungFlur_vk_grp_FlurstueckNr_unq N:vk_vkFlurstueckNr_req_0 "
     "N:vk_vkFlurstueckNr_solo_0"},
    {"Vorkommen.Flurstuecke",
     "N:vk_vkFlurstueck_vk_grp_FlurstueckNr_unq N:vk_vkFlurstueckNr_req_1 N:vk_vkFlurstueckNr_solo_1"},
    {"Formebene.Fehler",
     "N:GW1_001 N:GW1_002 N:GW1_003 N:GW1_004 F:GW1_005 F:GW1_017 F:GW1_019 F:GW1_020 A:GW2_233 "
     "N:GW1_805 N:GW1_1001 F:GW1_092 N:GW1_806 F:GW1_010 F:GW1_011 N:GW1_012 F:GW1_210_nur1Eigentuemer "
     "N:GW1_032 N:GW1_701 A:GW2_1016 A:GW2_206 A:GW2_229 A:GW2_401 A:GW2_207 A:GW2_230 A:GW2_406 "
     "A:GW2_407 A:GW2_208 A:GW2_211 A:GW2_245 A:GW2_240 A:GW2_1301 A:GW2_226 A:GW2_227 A:GW2_228 "
     "A:GW2_231 A:GW2_402 A:GW2_232 A:GW2_234 N:GW3_100 F:GW3_103 F:GW3_1018 N:GW3_003 "
     "F:Angabe_Gemeinde_Gemarkung_Gemarkungsnummer_falsch_nubo F:GW3A_001 F:GW3A_002 F:GW3A_003 "
     "F:GW3A_004 F:GW3A_005 F:GW3A_008 F:GW3A_009 F:Vorsatzdaten_AbsName_Pflichtfeld_nubo "
     "F:Vorsatzdaten_AbsStr_Pflichtfeld_nubo F:Vorsatzdaten_AbsOrt_Pflichtfeld_nubo "
     "F:Vorsatzdaten_Unterfallart_Pflichtfeld F:Vorsatzdaten_Vorgang_Pflichtfeld "
     "F:Vorsatzdaten_Zeitraum_Pflichtfeld F:Vorsatzdaten_Copyright_Pflichtfeld "
     "F:Vorsatzdaten_OrdNrArt_Pflichtfeld F:Bundesfinanzamtsnummer_Pflicht "
     "F:Rueckuebermittlung_Bescheid_Pflichtfeld"},
    {"GW1.Fehler",
     "N:GW1_1013 N:GW1_917 N:GW1_918 N:GW1_101 F:GW1_920 N:GW1_802 N:GW1_803 N:GW1_804 N:GW1_105 "
     "N:GW1_014 N:GW1_100 F:GW1_210_Gemeinschaft F:GW1_210_keineEigentuemer N:GW1_211 F:GW1_033 "
     "F:GW1_034 F:GW1_036 F:GW1_037 F:GW1_038 F:GW1_039 F:GW1_040 N:GW1_807 N:GW1_041 N:GW1_042 "
     "F:GW1_044 F:GW1_045 N:GW1_046 N:GW1_047 F:GW1_048 F:GW1_050 F:GW1_049 F:GW1_069 N:GW1_1003 "
     "N:GW1_1004 F:GW1_052 N:GW1_601 F:GW1_054 F:GW1_055 F:GW1_057 F:GW1_058 F:GW1_059 F:GW1_060 "
     "F:GW1_061 N:GW1_302 F:GW1_023 F:GW1_025 F:GW1_027 F:GW1_028 F:GW1_029 F:GW1_030 F:GW1_031 "
     "N:GW1_062 N:GW1_064 N:GW1_066"},
    {"GW2.Fehler",
     "A:GW2_201 A:GW2_202 A:GW2_203 A:GW2_204 A:GW2_205 A:GW2_635 A:GW2_210 A:GW2_404 A:GW2_415 "
     "A:GW2_405 A:GW2_801 A:GW2_403 A:GW2_802 A:GW2_238 A:GW2_239 A:GW2_601_T1_nubo A:GW2_244 "
     "A:GW2_248 A:GW2_249 A:GW2_212 A:GW2_213 A:GW2_246 A:GW2_247 "
     "A:Angabe_Gemeinde_Gemarkung_falsch_GW2_NI_nubo A:GW2_101 A:GW2_214_Nummer_Flurstueck "
     "A:GW2_214_Flurstueckflaeche A:GW2_214_Gemarkung A:GW2_214_Flurstueck_Zaehler "
     "A:GW2_214_Anteil_Zaehler A:GW2_214_Anteil_Nenner A:GW2_215 A:GW2_NI_12 A:GW2_241 A:GW2_242 "
     "A:GW2_243 A:GW2_1331 A:GW2_1332 A:GW2_1333 A:GW2_1334 A:GW2_1335 A:GW2_253 A:GW2_250 A:GW2_251 "
     "A:GW2_252 A:GW2_217 A:GW2_218 A:GW2_219 A:GW2_613 A:GW2_614 A:GW2_220 A:GW2_221 A:GW2_222 "
     "A:GW2_209_BY_NI A:GW2_223 A:GW2_224 A:GW2_225 A:GW2_615 A:GW2_409 A:GW2_235 A:GW2_236 A:GW2_237 "
     "A:GW2_029 F:GW2_031 A:GW2_032 A:GW2_033 A:GW2_036 A:GW2_050"},
    {"GW3.Fehler",
     "N:GW3_099 F:GW4_030 F:GW3_304 N:GW3_306_NI F:GW4_040 F:GW3_307 F:GW3_001 F:GW3_002 F:GW3_110 "
     "N:GW3_HH_01 N:GW3_101 N:GW3_102 N:GW3_004 N:GW3_005 N:GW3_007 F:GW3_008 F:GW3_098 F:GW3_009 "
     "F:GW3_010 F:GW3_011 F:GW3_012 F:GW3_013 F:GW3_014 F:GW3_015 F:GW3_016 F:GW3_017 F:GW3_018 "
     "F:GW3_019 F:GW3_020 F:GW3_021 F:GW3_022 F:GW3_023 F:GW3_024 F:GW3_025 F:GW3_026 F:GW3_027 "
     "F:GW3_028 F:GW3_029 F:GW3_030 F:GW3_031 F:GW3_032 F:GW3_033 F:GW3_034 F:GW3_035 F:GW3_036 "
     "F:GW3_037 F:GW3_038 F:GW3_039 F:GW3_040 F:GW3_041 F:GW3_042 F:GW3_043 F:GW3_044 F:GW3_045 "
     "F:GW3_046 F:GW3_047 F:GW3_048 F:GW3_049 F:GW3_050 F:GW3_051 F:GW3_052 F:GW3_053 F:GW3_054 "
     "F:GW3_055 F:GW3_056 F:GW3_057 F:GW3_058 F:GW3_059 F:GW3_060 F:GW3_061 F:GW3_062 F:GW3_063 "
     "F:GW3_064 F:GW3_065 F:GW3_066 F:GW3_067 F:GW3_068 F:GW3_069 F:GW3_070 F:GW3_071 F:GW3_072 "
     "F:GW3_073 F:GW3_074 F:GW3_075 F:GW3_076 F:GW3_077 F:GW3_078 F:GW3_079 F:GW3_080 F:GW3_081 "
     "F:GW3_082 F:GW3_083 F:GW3_084 F:GW3_085 F:GW3_086 F:GW3_087 F:GW3_088 F:GW3_089 F:GW3_090 "
     "F:GW3_091 F:GW3_092 F:GW3_093 F:GW3_094 F:GW3_095 F:GW3_096 F:GW3_097 N:GW3_301 N:GW3_302 "
     "N:GW3_303 F:GW3_314 F:GW3_315 F:GW3_316 F:GW3_317"},
    {"GW3A.Fehler", "F:GW3A_006 F:GW3A_007 F:GW3A_010"},
    {"Vorsatz.Fehler",
     "F:Vorsatzdaten_ID_nicht_erlaubt F:Vorsatzdaten_IDEhefrau_nicht_erlaubt "
     "F:Vorsatzdaten_OrdNrArt_Steuernummer F:Vorsatzdaten_OrdNrArt_Aktenzeichen "
     "F:Vorsatzdaten_OrdNrArt_S_aber_Aktenzeichen F:Vorsatzdaten_OrdNrArt_A_aber_Steuernummer "
     "N:Unterstuetzte_Laender_EWAz_GrundsteuerNI N:Unterstuetzte_Laender_StNr_GrundsteuerNI "
     "F:Vorsatzdaten_Zeitraum_gueltigeZeitraeume N:GrundsteuerNI_falschesProgrammmodul "
     "N:Niedersachsen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo "
     "F:Rueckuebermittlung_Bescheid_nicht_gewuenscht"},
    {"Formebene.Hinweise",
     "F:GW1_1200 N:GW1_1100 N:GW1_1006 F:GW1_1020 A:GW2_604 A:GW2_701 A:GW2_605 A:GW2_702 A:GW2_606 "
     "A:GW2_703 A:GW2_607 A:GW2_704 A:GW2_640 A:GW2_608 A:GW2_617 A:GW2_618 A:GW2_408 N:GW3_601 "
     "N:GW3_602 F:GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung_HW N:GW3_603"},
    {"GW1.Hinweise",
     "N:GW1_006 N:GW1_007 N:GW1_NI_801 N:GW1_916 F:GW1_908 F:GW1_909 N:GW1_051 N:GW1_910 N:GW1_911 "
     "N:GW1_912 N:GW1_1002 N:GW1_1005 N:GW1_913 F:GW1_914 F:GW1_915 N:GW1_301_HW F:GW1_024 N:GW1_119 "
     "N:GW1_905 F:GW1_906 F:GW1_907 F:GW1_403_Schluessel_5 F:GW1_403_Schluessel_6 "
     "F:GW1_403_Schluessel_7 F:GW1_403_Schluessel_8 F:GW1_403_Schluessel_9 F:GW1_404 N:GW1_065 "
     "N:GW1_067"},
    {"GW2.Hinweise",
     "A:GW2_1701_BY_NI A:GW2_601_T2_nubo A:GW2_602 A:GW2_603 A:GW2_1321 A:GW2_216 A:GW2_501 A:GW2_502 "
     "A:GW2_503 A:GW2_504 A:GW2_1110 A:GW2_609 A:GW2_610 A:GW2_611 A:GW2_612 A:GW2_619 A:GW2_620 "
     "A:GW2_616 A:GW2_301 A:GW2_302 A:GW2_303"},
    {"GW3.Hinweise",
     "F:GW3_502 N:GW3_201 N:GW3_400_nubo F:GW3_Ertragsmesszahl_0_Saatzucht_HW "
     "F:GW3_Ertragsmesszahl_0_Kurzumtriebsplantage_HW "
     "F:GW3_Durchflussmenge_0_Fischertrag_fliessendes_Gewaesser_HW N:GW3_501"},
    {"GW3A.Hinweise", "F:GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW F:GW3A_020"},
};

// The counts guard the table itself against a slip. Rows and distinct rows are both 400, so no
// rule may stand in two lists. The owners add up to the same total, 198 + 122 + 80 = 400, and so
// do the lists: 311 errors, 80 hints and 9 occurrence rules. A rule moved from one list to another
// leaves the totals alone but changes two list sizes.
TEST(GrundsteuerNIDispatchLists, OrderAndOwnerOfEveryRow) {
    nubo::forms::test::expectListedRows(kListFile, kRows, {{'F', kFederal}},
                                        {.rows = 400,
                                         .distinct = 400,
                                         .perOwner = {{'F', 198}, {'A', 122}, {'N', 80}},
                                         .listSizes = {{"Formebene.Fehler", 61},
                                                       {"GW1.Fehler", 54},
                                                       {"GW2.Fehler", 68},
                                                       {"GW3.Fehler", 113},
                                                       {"GW3A.Fehler", 3},
                                                       {"Vorsatz.Fehler", 12},
                                                       {"Formebene.Hinweise", 21},
                                                       {"GW1.Hinweise", 29},
                                                       {"GW2.Hinweise", 21},
                                                       {"GW3.Hinweise", 7},
                                                       {"GW3A.Hinweise", 2},
                                                       {"Vorkommen.Eigentuemer", 3},
                                                       {"Vorkommen.GemarkungFlur", 3},
                                                       {"Vorkommen.Flurstuecke", 3}}});
}

// Compares the lists the program dispatches from with the order in the list file. The table kRows
// plays no part here, so this test and the one above meet only in the file.
TEST(GrundsteuerNIDispatchLists, BuiltListsFollowTheFullOrder) {
    nubo::forms::test::expectBuiltListsFollowTheFullOrder(kListFile, nubo_grundsteuerni_2::namedRuleLists());
}

// A shared rule is built in this form's lists exactly when the federal form has built it.
TEST(GrundsteuerNIDispatchLists, SharedRulesAreBuiltWithTheFederalForm) {
    // The 198 is the number of F rows in kRows and has to change with them. Both list files are
    // needed, because whether a shared rule must be built here depends on its state in the federal
    // form.
    nubo::forms::test::expectLinkedRulesBuiltWithTheirForms(kListFile, {{kFederal, kFederalListFile}},
                                                            {{kFederal, 198}});
}

// Every row of the form's own header, state, occurrence, main-form and agriculture rules is built.
TEST(GrundsteuerNIDispatchLists, OwnRulesAreBuilt) {
    // The expected names come from the table: a row such as "N:GW1_001" loses its owner letter and
    // colon and becomes "mvk_GW1_001", the spelling used in the list file.
    std::set<std::string> own;
    for (const auto& [name, text] : kRows)
        for (const std::string& row : nubo::forms::test::rowsOf(text))
            if (row[0] == 'N')
                own.insert("mvk_" + row.substr(2));
    // An assertion that ends the test, since the checks below would mean little with a wrong set
    // of names. A set drops duplicates, so 80 also shows that no N rule is entered twice.
    ASSERT_EQ(own.size(), 80u);
    std::set<std::string> seen;
    // Only rows without a qualifier count as the form's own. If the file named one of these rules
    // under a qualifier, the row would be passed over here and the rule would be missing from the
    // final comparison.
    for (const auto& [name, rules] : nubo::forms::test::readListedRules(kListFile))
        for (const ListedRule& rule : rules)
            if (own.count(rule.name) && rule.qualifier.empty()) {
                // The name is noted before the built flag is tested, so an unbuilt rule fails
                // once, at its own row with its list name, and not again as missing.
                seen.insert(rule.name);
                EXPECT_TRUE(rule.built) << name << " " << rule.name;
            }
    // Only names from own can enter seen, so a difference here means that a rule of the table has
    // no unqualified row in the list file.
    EXPECT_EQ(seen, own);
}

// The property-annex rules built so far, each in every list that names it.
TEST(GrundsteuerNIDispatchLists, BuiltPropertyAnnexRules) {
    // Collects the A rows in the same way as the N rows above, again with "mvk_" in place of the
    // owner letter and colon.
    std::set<std::string> annex;
    for (const auto& [name, text] : kRows)
        for (const std::string& row : nubo::forms::test::rowsOf(text))
            if (row[0] == 'A')
                annex.insert("mvk_" + row.substr(2));
    // Holds the annex rules already met as built while the lists are walked in file order; the
    // check in the loop depends on what has been put in so far.
    std::set<std::string> built;
    for (const auto& [name, rules] : nubo::forms::test::readListedRules(kListFile))
        for (const ListedRule& rule : rules)
            if (annex.count(rule.name)) {
                // An unbuilt row is not a failure by itself. It fails when an earlier row of the
                // same rule was built, because a rule has to be built in every list that names it.
                if (rule.built)
                    built.insert(rule.name);
                else
                    EXPECT_FALSE(built.count(rule.name)) << rule.name << " is built in one list only";
            }
    // The table has 122 A rows and no rule twice, so this number is reached only when every annex
    // rule is built. It has to grow with the table.
    EXPECT_EQ(built.size(), 122u);
    // Named samples from the form-level errors and from the errors and hints of GW2, so that a
    // failure points to a rule where the count above gives only a number.
    for (const char* rule : {"mvk_Angabe_Gemeinde_Gemarkung_falsch_GW2_NI_nubo", "mvk_GW2_1016",
                             "mvk_GW2_211", "mvk_GW2_501", "mvk_GW2_620"})
        EXPECT_TRUE(built.count(rule)) << rule;
}

// Puts one field into each section, which is enough for its top container to exist and its lists
// to run. Without agriculture nothing is added below /GW3, which is how the dispatch test gets a
// declaration that lacks a section. The index list has one entry for each step of the path:
// /GW1/Lage/E7401124 has three steps and takes {1, 1, 1}.
void addSections(Declaration& d, bool agriculture) {
    d.add("/GW1/Lage/E7401124", {1, 1, 1}, "Lange Straße");
    d.add("/GW2/Ang_Grund/Zusaetzliche_Angaben/E7422350", {1, 1, 1, 1}, "12");
    if (agriculture)
        d.add("/GW3/Ang_Befreiung/Gesamt/E7431362", {1, 1, 1, 1}, "6");
    // GW3A is a section of its own and is filled even without agriculture, so its lists are
    // expected to run when those of GW3 do not.
    d.add("/GW3A/Landw_Nutzung/E7402211", {1, 1, 1}, "5");
    d.add("/Vorsatz/Unterfallart", {1, 1}, "88");
}

// The test compares the rules that were called, not what they report, so the values in the
// declaration need not form a valid one.
TEST(GrundsteuerNIDispatch, ListsOfEveryRuleKind) {
    // These lists are expected at the head of every run, whatever the rule kind, and in this
    // order.
    const std::vector<std::string> occurrences{"Vorkommen.Eigentuemer", "Vorkommen.GemarkungFlur",
                                               "Vorkommen.Flurstuecke"};
    // Turns list names into the expected sequence of rules. The occurrence lists go in front, so
    // with({}) stands for a run of those three lists alone. The parameter is a copy, and the
    // insertion does not touch the caller's list.
    auto with = [&](std::vector<std::string> lists) {
        lists.insert(lists.begin(), occurrences.begin(), occurrences.end());
        return nubo::forms::test::expectedRules(nubo_grundsteuerni_2::namedRuleLists(), lists);
    };
    // The field expected holds the rules already expanded from the list names, in call order,
    // ready to be compared with the trace.
    struct Case {
        int regelart;
        bool agriculture;
        std::vector<std::string> expected;
    };
    // Kind 0 stands for the errors, 1 for the hints, 3 for both, and 2 for nothing beyond the
    // occurrence lists. Kind 3 is not the run of kind 0 followed by that of kind 1: the hints of a
    // section come before the errors of the next one.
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
        // Declaration and logger are new for every case, so the trace holds the rules of this run
        // only and a GW3 section from an earlier case cannot remain.
        Declaration d;
        addSections(d, c.agriculture);
        TracingLogger logger;
        // The logger has to be attached before the check starts, or the calls would not be traced.
        // The declaration is given only its address, so the logger must live until the check is
        // over.
        d.logger = &logger;
        d.check(c.regelart);
        // The order counts as well as the set of rules. The rule kind is added to the message
        // because all cases share this one line; kind 3 occurs twice, with and without
        // agriculture.
        EXPECT_EQ(nubo::forms::test::rulesRun(logger), c.expected) << c.regelart;
    }
    // The occurrence lists run before an unsupported rule kind is refused.
    nubo::forms::test::expectRuleKindsRefused<TracingLogger>({4}, with({}),
                                                             [&](int regelart, TracingLogger& logger) {
                                                                 // Builds a new declaration with all sections for the
                                                                 // kind under test. The expected trace is the same as
                                                                 // for kind 2, but kind 4 must also be refused, which
                                                                 // is why it is not a row of the cases above.
                                                                 Declaration d;
                                                                 addSections(d, true);
                                                                 d.logger = &logger;
                                                                 d.check(regelart);
                                                             });
}

}  // namespace

}  // namespace NUBO_TU
