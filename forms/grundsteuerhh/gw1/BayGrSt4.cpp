// Main form GW1, the statement that the prerequisites of a tax exemption or of a reduction of the tax rate
// exist (E7411801): it needs exemption or reduction data on an annex, and such data needs the statement. The
// data are ten groups of the two annexes and the exemption number and exempt area of every use of every
// agricultural parcel. One row per rule.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw1/Sections.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReferences& statement() {
    static const FieldReferences field{nubo::forms::ref(kBayGrSt4.field("E7411801"))};
    return field;
}

const FieldReferences& exemptionGroups() {
    static const FieldReferences groups{
        nubo::forms::ref("/GW2/Ang_Befreiung/Gesamt@-2@1@1@1"),
        nubo::forms::ref("/GW2/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1"),
        nubo::forms::ref("/GW2/Ermaessigung/Gesamt@-2@1@1@1"),
        nubo::forms::ref("/GW2/Herrichtung_Beguenstigt@-2@1@1"),
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck"
                         "@-2@1@1@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Bebautes_Grundstueck"
                         "@-2@1@1@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar@-2@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung@-2@1@1@1..99999@1..99"),
        nubo::forms::ref("/GW3/Ang_Befreiung/Gesamt@-2@1@1@1"),
        nubo::forms::ref("/GW3/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1")};
    return groups;
}

const FieldReferences& exemptUses() {
    static const FieldReferences fields{nubo::forms::ref("E7440504@-2@1@1..99999@1@1..99999@1..99@1"),
                                        nubo::forms::ref("E7440503@-2@1@1..99999@1@1..99999@1..99@1")};
    return fields;
}

const RuleRow kRules[] = {
    {{"GW1_032", "/GW1/BayGrSt_4/GW1_032", kError, "E7411801",
      "Sie haben auf dem Hauptvordruck angegeben, dass für den gesamten oder teilweisen Grundbesitz die "
      "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine Ermäßigung der "
      "Grundsteuermesszahl vorliegen. Es wurden aber keine diesbezüglichen Angaben zur Grundsteuerbefreiung/ "
      "-ermäßigung auf der Anlage Grundstück beziehungsweise der Anlage Land- und Forstwirtschaft erklärt."},
     &kOnce,
     [](Eval& x) {
         return x.isFilled(statement()) && x.isContainerEmpty(exemptionGroups()) && x.isEmpty(exemptUses());
     }},
    {{"GW1_701", "/GW1/BayGrSt_4/GW1_701", kError, "E7411801",
      "Es wurden Angaben zur Grundsteuerbefreiung / -ermäßigung auf der Anlage Grundstück beziehungsweise "
      "der "
      "Anlage Land- und Forstwirtschaft erklärt. Sie haben auf dem Hauptvordruck jedoch nicht angegeben, "
      "dass "
      "die Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine sonstige "
      "Ermäßigung "
      "der Grundsteuermesszahl vorliegen. Bitte ergänzen Sie diese Angabe."},
     &kOnce,
     [](Eval& x) {
         return x.isEmpty(statement()) &&
                (x.isAnyContainerFilled(exemptionGroups()) || x.isAnyFilled(exemptUses()));
     }},
};

}  // namespace

void mvk_GW1_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_032");
}

void mvk_GW1_701(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_701");
}

}  // namespace nubo_grundsteuerhh_2
