// The header group's own checks through the validator: mandatory fields, identification numbers, the kind of
// reference number against the numbers given, the accepted periods.

#include "../HeaderRulesSupport.h"
#include "../RuleTestHarness.h"

#include "grundsteuerwert/DispatchLists.h"
#include "grundsteuerwert/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace headertest;
namespace gw = nubo_grundsteuerwert_2;
using nubo_grundsteuerwert_2::test::StoreRun;

// Checks the header rules in two ways. The first tests send whole declarations through the
// validator and compare the finding lines, narrowed to a set of rule ids. The later ones call rule
// functions directly on a StoreRun, which allows values and refusals that the validator path would
// not let through to a rule. The last tests cover robustness: rules on empty, full and refused
// data, and a rule whose field is unknown to the tables.
const std::set<std::string> kIds{"10100",     "10110",     "10130",     "10425",         "10427", "109000004",
                                 "10435",     "10423",     "10436",     "10079",         "10080", "10433",
                                 "109000006", "109000007", "109000008", "Grundsteuer_23"};

// Begins with 1121, the office number the full declaration further down uses, so number and office
// agree there.
const char* const kStNrGiven = "1121081508150";

TEST(VorsatzRules, HeaderData) {
    // Each case lists only its changes to a complete header, and an empty string takes a value
    // away. That header declares kind S with a tax number: adding an Aktenzeichen alone is enough
    // for 109000007, and emptying StNr alone for 10433. Switching the kind to A without touching
    // the numbers gives two findings, one for the absent file number and one for the tax number
    // still there. The period cases sit on both sides of each limit: 2021 and 2029 are reported,
    // 2022 and 2028 pass.
    runCases(
        {
            {"complete header", {}, {}},
            {"no sender name",
             {header("AbsName", "")},
             {"E 10100 /Vorsatz/AbsName[1,1]: Der Absendername muss im Feld $/Vorsatz[1]/AbsName[1]$ "
              "angegeben werden."}},
            {"no sender street",
             {header("AbsStr", "")},
             {"E 10110 /Vorsatz/AbsStr[1,1]: Die Straße des Absenders muss im Feld $/Vorsatz[1]/AbsStr[1]$ "
              "angegeben "
              "werden."}},
            {"no sender place",
             {header("AbsOrt", "")},
             {"E 10130 /Vorsatz/AbsOrt[1,1]: Der Ort des Absenders muss im Feld $/Vorsatz[1]/AbsOrt[1]$ "
              "angegeben "
              "werden."}},
            {"no sub-case kind",
             {header("Unterfallart", "")},
             {"E 10425 /Vorsatz/Unterfallart[1,1]: Die Unterfallart muss im Feld "
              "$/Vorsatz[1]/Unterfallart[1]$ "
              "angegeben werden."}},
            {"no transaction",
             {header("Vorgang", "")},
             {"E 10427 /Vorsatz/Vorgang[1,1]: Der Vorgang muss im Feld $/Vorsatz[1]/Vorgang[1]$ angegeben "
              "werden."}},
            {"no period",
             {header("Zeitraum", "")},
             {"E 109000004 /Vorsatz/Zeitraum[1,1]: Der Zeitraum muss im Feld $/Vorsatz[1]/Zeitraum[1]$ "
              "angegeben "
              "werden."}},
            {"no copyright",
             {header("Copyright", "")},
             {"E 10435 /Vorsatz/Copyright[1,1]: Das Copyright muss im Feld $/Vorsatz[1]/Copyright[1]$ "
              "angegeben "
              "werden."}},
            {"no kind of reference number: none of the four kind rules",
             {header("OrdNrArt", ""), header("Aktenzeichen", "1121081508150")},
             {"E 10423 /Vorsatz/OrdNrArt[1,1]: Die Art der Ordnungsnummer muss im Feld "
              "$/Vorsatz[1]/OrdNrArt[1]$ "
              "angegeben werden."}},
            {"no office number",
             {header("Bundesfinanzamtsnummer", "")},
             {"E 10436 /Vorsatz/Bundesfinanzamtsnummer[1,1]: Die Bundesfinanzamtsnummer muss im Feld "
              "$/Vorsatz[1]/Bundesfinanzamtsnummer[1]$ angegeben werden."}},
            {"identification number",
             {header("ID", "86095742719")},
             {"E 10079 /Vorsatz/ID[1,1]: Die Angabe einer Identifikationsnummer der steuerpflichtigen Person "
              "/ Ehemann / "
              "Person A im Feld $/Vorsatz[1]/ID[1]$ ist derzeit nur bei der Einkommensteuererklärung für "
              "unbeschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2007 und bei der "
              "Einkommensteuererklärung "
              "für beschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2011 erlaubt."}},
            {"identification number of the wife",
             {header("IDEhefrau", "86095742719")},
             {"E 10080 /Vorsatz/IDEhefrau[1,1]: Die Angabe einer Identifikationsnummer der Ehefrau / Person "
              "B im Feld "
              "$/Vorsatz[1]/IDEhefrau[1]$ ist derzeit nur bei der Einkommensteuererklärung für unbeschränkt "
              "Steuerpflichtige ab dem Veranlagungszeitraum 2007 erlaubt."}},
            {"S with both numbers",
             {header("Aktenzeichen", "1121081508150")},
             {"E 109000007 /Vorsatz/Aktenzeichen[1,1]: Es wurde im Feld $/Vorsatz[1]/OrdNrArt[1]$ angegeben, "
              "dass die "
              "Steuererklärung mit einer vorhandenen Steuernummer abgegeben wird. Im Feld "
              "$/Vorsatz[1]/Aktenzeichen[1]$ wurde jedoch ein Aktenzeichen angegeben. Die Abgabe der "
              "Datenart "
              "Grundsteuerwert kann nicht gleichzeitig für eine Steuernummer und ein Aktenzeichen "
              "erfolgen."}},
            {"S with neither number",
             {header("StNr", "")},
             {"E 10433 /Vorsatz/StNr[1,1]: Es wurde im Feld $/Vorsatz[1]/OrdNrArt[1]$ angegeben, dass die "
              "Steuererklärung mit einer vorhandenen Steuernummer abgegeben wird. Diese Steuernummer ist im "
              "Feld "
              "$/Vorsatz[1]/StNr[1]$ zu erklären."}},
            {"A with the tax number only",
             {header("OrdNrArt", "A")},
             {"E 109000006 /Vorsatz/Aktenzeichen[1,1]: Es wurde im Feld $/Vorsatz[1]/OrdNrArt[1]$ angegeben, "
              "dass die "
              "Steuererklärung mit einem Aktenzeichen abgegeben wird. Dieses Aktenzeichen ist im Feld "
              "$/Vorsatz[1]/Aktenzeichen[1]$ zu erklären.",
              "E 109000008 /Vorsatz/StNr[1,1]: Es wurde im Feld $/Vorsatz[1]/OrdNrArt[1]$ angegeben, dass "
              "die "
              "Steuererklärung mit einem Aktenzeichen abgegeben wird. Im Feld $/Vorsatz[1]/StNr[1]$ wurde "
              "jedoch "
              "eine Steuernummer erklärt. Die Abgabe der Datenart Grundsteuerwert kann nicht gleichzeitig "
              "für eine "
              "Steuernummer und ein Aktenzeichen erfolgen."}},
            {"A with the file number only",
             {header("OrdNrArt", "A"), header("StNr", ""), header("Aktenzeichen", "3046412345678901236")},
             {}},
            {"period 2022", {header("Zeitraum", "2022")}, {}},
            {"period 2028", {header("Zeitraum", "2028")}, {}},
            {"period 2021",
             {header("Zeitraum", "2021")},
             {"E Grundsteuer_23 /Vorsatz/Zeitraum[1,1]: Von diesem Programmmodul werden bei der "
              "elektronischen "
              "Grundsteuer aktuell nur die Zeiträume 2022 bis einschließlich 2028 unterstützt."}},
            {"period 2029",
             {header("Zeitraum", "2029")},
             {"E Grundsteuer_23 /Vorsatz/Zeitraum[1,1]: Von diesem Programmmodul werden bei der "
              "elektronischen "
              "Grundsteuer aktuell nur die Zeiträume 2022 bis einschließlich 2028 unterstützt."}},
        },
        kIds);
}

// An empty sender name gives one finding per run, however many sections the declaration has; the mandatory
// rules run at form level even without any header value, the header's own list only with the header.
TEST(VorsatzRules, MandatoryFieldsRunOncePerDeclaration) {
    // One value each under GW1, GW2 and GW3, so that a rule run once per section would report the
    // sender name more than once.
    const Values farm{{"/GW1/Ang_Feststellung/E7401311", {1, 1, 1}, "2"},
                      {"/GW2/Ang_Grundstuecksart/E7401322", {1, 1, 1}, "2"},
                      {"/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/Bundesland_GW3", {1, 1, 1, 1}, "BE"}};
    // The empty sender name goes in last, over the one the complete header brings.
    const Values declaration = with(with(completeHeader(), farm), {header("AbsName", "")});
    // Rule kinds 0 and 3 must each report 10100 exactly once; a count of 0 or 3 would show that
    // the rule was skipped or tied to the sections.
    for (int regelart : {0, 3})
        EXPECT_EQ(check(declaration, regelart, {"10100"}).size(), 1u) << regelart;
    // The sender name is still empty here, yet rule kind 1 reports none of the ids, so these rules
    // do not belong to it.
    EXPECT_TRUE(check(declaration, 1, kIds).empty());
    // The declaration holds a single GW1 value and nothing under /Vorsatz, which separates the
    // form-level rules from those that need the header to exist.
    const std::vector<std::string> empty =
        check({{"/GW1/Ang_Feststellung/E7401311", {1, 1, 1}, "2"}}, 0, kIds);
    // Only the ids are compared, since the texts are already covered by the table above.
    std::vector<std::string> ids;
    // A line starts with the severity letter and a space, so the id begins at position 2 and ends
    // before the next space. In "E 10100 /Vorsatz" that space is at 7, and 7 - 2 gives the five
    // characters 10100.
    for (const std::string& line : empty)
        ids.push_back(line.substr(2, line.find(' ', 2) - 2));
    // The comparison is by order as well as content. The kind rules such as 10433 and the period
    // rule Grundsteuer_23 are absent, because without a header there is no kind and no period to
    // judge.
    EXPECT_EQ(ids, (std::vector<std::string>{"10100", "10110", "10130", "10425", "10427", "109000004",
                                             "10435", "10423", "10436"}));
}

// Values the formal check refuses never reach these rules; on the rule alone a kind other than "S" and "A"
// meets none of the four kind rules.
TEST(VorsatzRules, KindsOtherThanSAndA) {
    // The four rules that weigh OrdNrArt against the numbers, called here without the formal check
    // in front of them.
    const nubo::forms::RuleFunction kindRules[] = {&gw::mvk_Vorsatzdaten_OrdNrArt_Steuernummer,
                                                   &gw::mvk_Vorsatzdaten_OrdNrArt_Aktenzeichen,
                                                   &gw::mvk_Vorsatzdaten_OrdNrArt_S_aber_Aktenzeichen,
                                                   &gw::mvk_Vorsatzdaten_OrdNrArt_A_aber_Steuernummer};
    // The lower-case letters show that the comparison respects case, and "SA" that the whole value
    // counts and not its first letter.
    for (const char* kind : {"X", "s", "a", "SA"}) {
        // Both settings are needed: without numbers the two rules on a missing number could
        // report, with both numbers the two rules on a surplus one.
        for (bool withNumbers : {false, true}) {
            // A fresh run for each combination keeps numbers set in one round from reaching the
            // next.
            StoreRun d;
            d.set("OrdNrArt", {1, 1}, kind);
            if (withNumbers) {
                d.set("StNr", {1, 1}, kStNrGiven);
                d.set("Aktenzeichen", {1, 1}, "3046412345678901236");
            }
            for (nubo::forms::RuleFunction rule : kindRules)
                EXPECT_TRUE(d.newFindings(rule).empty()) << kind;
        }
    }
    // The refused kind is not applicable: "S" that the formal check refused meets none of them either.
    StoreRun refused;
    // StNr is left out on purpose. An accepted "S" without a tax number would be reported by the
    // first rule, so the empty result shows that the refusal took effect.
    refused.set("OrdNrArt", {1, 1}, "S").refuse("OrdNrArt", {1, 1});
    EXPECT_TRUE(refused.newFindings(&gw::mvk_Vorsatzdaten_OrdNrArt_Steuernummer).empty());
    // kIds includes 10423, so the empty result also shows that a refused kind is not reported as a
    // missing one.
    EXPECT_EQ(check(with(completeHeader(), {header("OrdNrArt", "s")}), 0, kIds),
              (std::vector<std::string>{}));
}

// Every header and occurrence rule on an empty declaration and on one that fills every field the rules read,
// refused values included: nothing escapes, and no rule meets an evaluation error.
TEST(VorsatzRules, EveryRuleOnEmptyAndFullDeclarations) {
    // Gathers the rules from several lists into one, so that the loop below treats them alike.
    std::vector<nubo::forms::RuleListEntry> rules;
    for (nubo::forms::RuleList list :
         {gw::kVorsatzFehler, gw::kVorkommenEigentuemer, gw::kVorkommenFlurstuecke})
        rules.insert(rules.end(), list.begin(), list.end());
    // Takes the last ten entries of the form-level list by position. A rule appended to or moved
    // within that list changes which ones are tested.
    rules.insert(rules.end(), gw::kFormebeneFehler.end() - 10, gw::kFormebeneFehler.end());
    // Guards the selection above: if one of the lists grows or shrinks, the test stops here
    // instead of running over an unintended set.
    ASSERT_EQ(rules.size(), 51u);

    // Sets the fields and then, if asked, refuses some of them; the refusals come last so that
    // they apply to values already set.
    auto fill = [](StoreRun& d, bool refused) {
        // The content does not matter for these fields here, only that they are filled.
        for (const char* field :
             {"AbsName", "AbsStr", "AbsOrt", "Unterfallart", "Vorgang", "Copyright", "ID", "IDEhefrau"})
            d.set(field, {1, 1}, "x");
        // Kind S is given together with both numbers, which leads the kind rules into their
        // conflict branch as well.
        d.set("Zeitraum", {1, 1}, "2025").set("OrdNrArt", {1, 1}, "S").set("StNr", {1, 1}, kStNrGiven);
        d.set("Aktenzeichen", {1, 1}, "3046412345678901236").set("Bundesfinanzamtsnummer", {1, 1}, "1121");
        for (const char* field : {"Bescheid", "SchluesselRueckuebermittlung", "AdresseRueckuebermittlung"})
            d.set(field, {1, 1, 1}, "2");
        // Three owners, counted by the second index, give the occurrence rules repeated entries to
        // walk over.
        for (int e = 1; e <= 3; ++e) {
            d.set("Beteiligter", {1, e, 1}, "1").set("E7404513", {1, e, 1}, "Name");
            d.set("E7404570", {1, e, 1, 1}, "1");
        }
        // Two by two gives four parcels, so both the second and the fourth index take more than
        // one value.
        for (int m = 1; m <= 2; ++m)
            for (int p = 1; p <= 2; ++p) {
                d.set("FlurstueckNr", {1, m, 1, p, 1}, "1").set("E7402113", {1, m, 1, p, 1}, "5");
                d.set("E7402121", {1, m, 1, p, 1, 1}, "1");
            }
        // The refused fields are the ones whose content the rules compare, not merely test for
        // presence.
        if (refused) {
            for (const char* field :
                 {"OrdNrArt", "StNr", "Aktenzeichen", "Bundesfinanzamtsnummer", "Zeitraum"})
                d.refuse(field, {1, 1});
            d.refuse("Bescheid", {1, 1, 1});
        }
    };
    for (const nubo::forms::RuleListEntry& rule : rules) {
        // Kind 0 leaves the declaration empty, 1 fills it, 2 fills it and refuses values. With 51
        // rules that makes 153 declarations.
        for (int kind = 0; kind < 3; ++kind) {
            StoreRun d;
            if (kind > 0)
                fill(d, kind == 2);
            // Declared outside the macro because the assignment happens inside EXPECT_NO_THROW,
            // while the texts are read after it.
            std::vector<quarinrules_54_0::ruleapi::Finding> findings;
            // The outer index 0 run supplies the findings searched below; the run with index 1 is
            // there to show that nothing is thrown.
            EXPECT_NO_THROW(findings = d.newFindings(rule.function, {0})) << rule.name;
            EXPECT_NO_THROW(d.newFindings(rule.function, {1})) << rule.name;
            // Ordinary findings are allowed here. Only the wording of an evaluation error fails
            // the test, and the rule's name is printed with it.
            for (const auto& f : findings)
                EXPECT_EQ(f.text.find("Es trat ein Fehler"), std::string::npos)
                    << rule.name << ": " << f.text;
        }
    }
}

// A header rule that reports at a field the form's tables lack.
void ruleOverAnUnknownField(const nubo::forms::RuleObject&, quarinrules_54_0::MainValidatorController& c,
                            const nubo::forms::OuterIndices& outer) {
    static const nubo::forms::RuleDef def{"T_040", "/Vorsatz/T_040", nubo::forms::kError, "Unbekannt", "nie"};
    // The reference has the usual form of name and indices; only the name is unknown, so the
    // failure comes from the lookup and not from the notation.
    static const quarinrules_54_0::FieldReferences unknown{nubo::forms::ref("Unbekannt@-2@1@1")};
    nubo::forms::runRule(c, outer, def, nubo::forms::Space::single({-2, 1, 1}),
                         [](nubo::forms::Eval& x) { return x.isEmpty(unknown); });
}

// Only runtime errors become a rule's evaluation error: the tables' std::invalid_argument for an unknown
// field leaves the rule (and the validator step ends the block with 610001032).
TEST(VorsatzRules, FieldTheTablesLackLeavesTheRule) {
    // One known field is set, so the exception cannot be put down to an empty declaration.
    StoreRun d;
    d.set("AbsName", {1, 1}, "x");
    EXPECT_THROW(d.newFindings(&ruleOverAnUnknownField), std::invalid_argument);
    // The rule must leave no half-made finding behind when it is abandoned.
    EXPECT_TRUE(d.ergebnis.findings.empty());
}

}  // namespace

}  // namespace NUBO_TU
