// Main form GW1, the preparer block /GW1/Unterschrift and the exemption box: a client number needs the
// preparer's name, street line and postcode and town; a present block needs the name and postcode and town
// (errors), the street line and telephone number (hints); the ticked box needs exemption or reduction data on
// an annex, and such data needs the ticked box. Each rule evaluates one state; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Conditions.h"
#include "grundsteuerni/gw1/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// Serves the container test in preparerBlock(); the fields inside the block are addressed by
// number through preparer().
const char* const kPreparer = "/GW1/Unterschrift";

// Gives one reference per field number, in the order passed, all with the same index tail:
// {"E7415901", "E7416101"} becomes E7415901@-2@1@1@1 and E7416101@-2@1@1@1. A field whose indices
// differ from this tail can't be added to a call; it needs a reference of its own.
FieldReferences preparer(std::initializer_list<const char*> fields) {
    FieldReferences refs;
    for (const char* field : fields)
        refs.push_back(nubo::forms::ref(std::string(field) + "@-2@1@1@1"));
    return refs;
}
// A container reference ends one index earlier than the references of preparer(): @-2@1@1 here
// against @-2@1@1@1 there.
FieldReferences preparerBlock() { return {nubo::forms::ref(std::string(kPreparer) + "@-2@1@1")}; }

// Built on the first call and shared from then on, so the returned reference stays valid for the
// lambdas that use it.
const FieldReferences& exemptionBox() {
    static const FieldReferences field{nubo::forms::ref("E7411801@-2@1@1@1")};
    return field;
}
// The exemption and reduction groups of the two annexes, and the exemption number and exempt area of every
// use of every agricultural parcel.
const FieldReferences& exemptionGroups() {
    // Containers, to be tested with the container calls of Eval. A tail with ranges such as
    // 1..99999 spans repeated occurrences, so one list covers all plots and parts. A group added
    // here acts on both exemption rules: it can silence GW1_032 and it can raise GW1_701.
    static const FieldReferences groups{
        nubo::forms::ref("/GW2/Ang_Befreiung/Gesamt@-2@1@1@1"),
        nubo::forms::ref("/GW2/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1"),
        nubo::forms::ref("/GW2/Ermaessigung/Gesamt@-2@1@1@1"),
        nubo::forms::ref("/GW2/Herrichtung_Beguenstigt@-2@1@1"),
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck"
                         "@-2@1@1@1..99999@1@1..99999@1..99"),
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Bebautes_Grundstueck"
                         "@-2@1@1@1..99999@1@1..99999@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar@-2@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung@-2@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW3/Ang_Befreiung/Gesamt@-2@1@1@1"),
        nubo::forms::ref("/GW3/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1")};
    return groups;
}
// Kept apart from exemptionGroups() because these are fields, tested with isEmpty and isAnyFilled
// instead of the container calls. Both conditions below read them directly, whatever groups the
// caller passes.
const FieldReferences& exemptUses() {
    static const FieldReferences fields{nubo::forms::ref("E7440504@-2@1@1..99999@1@1..99999@1..99@1"),
                                        nubo::forms::ref("E7440503@-2@1@1..99999@1@1..99999@1..99@1")};
    return fields;
}

// Stands outside kRules because its condition needs the caller's group list besides the Eval.
const RuleDef kGW1_032{
    "GW1_032", "/GW1/BayGrSt_4/GW1_032", kError, "E7411801",
    "Sie haben auf dem Hauptvordruck angegeben, dass für den gesamten oder teilweisen "
    "Grundbesitz die Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für "
    "eine Ermäßigung der Grundsteuermesszahl vorliegen. Es wurden aber keine diesbezüglichen "
    "Angaben zur Grundsteuerbefreiung/ -ermäßigung auf der Anlage Grundstück beziehungsweise der "
    "Anlage Land- und Forstwirtschaft erklärt."};
// Counterpart of GW1_032 at the same anchor: that rule needs the box filled, this one needs it
// empty, so one state raises at most one of the two.
const RuleDef kGW1_701{
    "GW1_701", "/GW1/BayGrSt_4/GW1_701", kError, "E7411801",
    "Es wurden Angaben zur Grundsteuerbefreiung / -ermäßigung auf der Anlage Grundstück "
    "beziehungsweise der Anlage Land- und Forstwirtschaft erklärt. Sie haben auf dem "
    "Hauptvordruck jedoch nicht angegeben, dass die Voraussetzungen für eine Steuerbefreiung "
    "und/oder die Voraussetzungen für eine sonstige Ermäßigung der Grundsteuermesszahl "
    "vorliegen. Bitte ergänzen Sie diese Angabe."};

// The entry points below pick their row by id, so the id in a row and the string passed to runRow
// must change together.
const RuleRow kRules[] = {
    {{"GW1_062", "/GW1/Unterschrift/GW1_062", kError, "E7415901",
      "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, "
      "daher müssen bei Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse "
      "(bestehend aus Straße und Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der "
      "Erklärung getätigt werden."},
     &kOnce,
     [](Eval& x) {
         // One gap is enough: a client number with name and town but no street line (E7416101)
         // raises the error. It is still reported at the name field E7415901, whichever entry is
         // missing. The telephone number is not demanded here.
         return x.isFilled(preparer({"E7416501"})) &&
                x.isAnyEmpty(preparer({"E7415901", "E7416101", "E7416201"}));
     }},
    {{"GW1_064", "/GW1/Unterschrift/GW1_064", kError, "E7415901",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte "
      "geben Sie den Namen des/der Mitwirkenden an."},
     &kOnce,
     [](Eval& x) { return x.isContainerFilled(preparerBlock()) && x.isEmpty(preparer({"E7415901"})); }},
    {{"GW1_065", "/GW1/Unterschrift/GW1_065", kHint, "E7416101",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte "
      "geben Sie Straße, Hausnummer und gegebenenfalls einen Hausnummerzusatz zur Adresse des/der "
      "Mitwirkenden an."},
     &kOnce,
     [](Eval& x) { return x.isContainerFilled(preparerBlock()) && x.isEmpty(preparer({"E7416101"})); }},
    {{"GW1_066", "/GW1/Unterschrift/GW1_066", kError, "E7416201",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte "
      "geben Sie die Postleitzahl und den Ort zur Adresse des/der Mitwirkenden an."},
     &kOnce,
     [](Eval& x) { return x.isContainerFilled(preparerBlock()) && x.isEmpty(preparer({"E7416201"})); }},
    {{"GW1_067", "/GW1/Unterschrift/GW1_067", kHint, "E7412301",
      "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte "
      "geben Sie die Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt Rückfragen "
      "telefonisch klären kann."},
     &kOnce,
     [](Eval& x) { return x.isContainerFilled(preparerBlock()) && x.isEmpty(preparer({"E7412301"})); }},
};

}  // namespace

// The lambda holds the groups by reference, so the caller's list must live until the run has
// ended.
void conditions::GW1_032(MainValidatorController& c, const OuterIndices& outer,
                         const FieldReferences& groups) {
    runRule(c, outer, kGW1_032, kOnce, [&groups](Eval& x) {
        // All three tests must hold, so a single filled group or exempt use silences the error.
        // With the box ticked and just one E7440504 filled, the last test fails and nothing is
        // reported.
        return x.isFilled(exemptionBox()) && x.isContainerEmpty(groups) && x.isEmpty(exemptUses());
    });
}

// Takes the groups from the caller like GW1_032 and reverses its tests.
void conditions::GW1_701(MainValidatorController& c, const OuterIndices& outer,
                         const FieldReferences& groups) {
    runRule(c, outer, kGW1_701, kOnce, [&groups](Eval& x) {
        // The parentheses are needed because && binds tighter than ||: without them a filled
        // exempt use would raise the error even with the box ticked.
        return x.isEmpty(exemptionBox()) && (x.isAnyContainerFilled(groups) || x.isAnyFilled(exemptUses()));
    });
}

void mvk_GW1_032(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    conditions::GW1_032(c, o, exemptionGroups());
}
void mvk_GW1_062(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_062");
}
void mvk_GW1_064(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_064");
}
void mvk_GW1_065(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_065");
}
void mvk_GW1_066(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_066");
}
// The one rule in this table that asks for the telephone number; being a hint, it is weaker than
// the demands for name and town.
void mvk_GW1_067(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_067");
}
// Must pass the same groups as GW1_032. If a group counted here but not there, a declaration
// holding just that group would fail either way: unticked it raises GW1_701, ticked it raises
// GW1_032.
void mvk_GW1_701(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    conditions::GW1_701(c, o, exemptionGroups());
}

}  // namespace nubo_grundsteuerni_2
