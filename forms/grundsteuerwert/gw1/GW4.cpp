// Main form GW1, line 31: exemption or reduction marked without any exemption data on the annexes, and exemption
// data on the annexes without the mark.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

// Each range spans its container's maximum; the predicates walk only the occurrences the data hold.
const FieldReferences& gw1::exemptionDataContainers() {
    // GW1_032 needs all of these empty and GW1_701 any one filled, so a container added here
    // affects both rules. The number of index parts after each path follows the depth of its
    // container.
    static const FieldReferences containers{
        ref("/GW2/Ang_Befreiung@-2@1@1"),
        ref("/GW2/Ang_Verguenstigung@-2@1@1"),
        ref("/GW2/Ang_Grund/Ang_Flaeche/Steuerbefreiung@-2@1@1@1..2@1"),
        ref("/GW2/Ang_Wohn/Garagen/Befreiung@-2@1@1..99999@1@1..99"),
        ref("/GW2/Ang_Wohn/Garagen/Verguenstigung@-2@1@1..99999@1@1..99"),
        ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Befreiung@-2@1@1..99999@1@1@1..99"),
        ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Verguenstigung@-2@1@1..99999@1@1@1..99"),
        ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Befreiung@-2@1@1..99999@1@1@1..99"),
        ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Verguenstigung@-2@1@1..99999@1@1@1..99"),
        ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Befreiung@-2@1@1..99999@1@1@1..99"),
        ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Verguenstigung@-2@1@1..99999@1@1@1..99"),
        ref("/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Befreiung@-2@1@1..99999@1@1@1..99"),
        ref("/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Verguenstigung@-2@1@1..99999@1@1@1..99"),
        ref("/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Befreiung@-2@1@1..99999@1@1@1..99@1..9"),
        ref("/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Verguenstigung@-2@1@1..99999@1@1@1..99@1..6"),
        ref("/GW2/AngabenNichtwohn/Befreiung@-2@1@1..99999@1..99"),
        ref("/GW2/AngabenNichtwohn/Verguenstigung@-2@1@1..99999@1..99"),
        ref("/GW3/Ang_Befreiung/Gesamt@-2@1@1@1"),
        ref("/GW3/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1"),
    };
    return containers;
}

// These two are single fields rather than containers, so they are kept apart and tested with the
// field predicates.
const FieldReferences& gw1::exemptionDataFields() {
    // The order is fixed: GW1_032 takes the entries by position, [0] as the use type number and
    // [1] as the privileged area.
    static const FieldReferences fields{
        ref("E7440504@-2@1@1..99999@1@1..99999@1..99@1"),
        ref("E7440503@-2@1@1..99999@1@1..99999@1..99@1"),
    };
    return fields;
}

// The mark claims an exemption or reduction, and the rule looks for a single piece of data on the
// annexes that would support it.
void mvk_GW1_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_032", "/GW1/GW4/GW1_032", kError, "E7413101",
        "Sie haben auf dem Hauptvordruck angegeben, dass für den gesamten oder teilweisen Grundbesitz die "
        "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine Ermäßigung der "
        "Grundsteuermesszahl vorliegen. Es wurden aber keine diesbezüglichen Angaben zur Grundsteuerbefreiung/ "
        "-ermäßigung auf der Anlage Grundstück beziehungsweise der Anlage Land- und Forstwirtschaft erklärt."};
    static const FieldReference mark = ref("E7413101@-2@1@1@1");
    static const FieldReferences marks{mark};
    // The two fields are taken from the shared list, not written out again, so that this rule and
    // GW1_701 keep looking at the same references.
    static const FieldReferences useTypeNumber{exemptionDataFields()[0]};
    static const FieldReferences privilegedArea{exemptionDataFields()[1]};
    // The mark must hold "1", and containers and both fields must all be empty. One filled
    // container, or one of the two fields in one row, is enough to settle the rule.
    runRule(c, outer, def, kGW4.space, [](Eval& x) {
        return x.isFilled(marks) && x.str(mark) == "1" && x.isContainerEmpty(exemptionDataContainers()) &&
               x.isEmpty(useTypeNumber) && x.isEmpty(privilegedArea);
    });
}

// This is the counterpart of GW1_032, with data present but no mark. GW1_032 requires a filled
// mark and this rule an empty one, so the two cannot apply together.
void mvk_GW1_701(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_701", "/GW1/GW4/GW1_701", kError, "E7413101",
        "Es wurden Angaben zur Grundsteuerbefreiung / -ermäßigung auf der Anlage Grundstück beziehungsweise der "
        "Anlage Land- und Forstwirtschaft erklärt. Sie haben auf dem Hauptvordruck jedoch nicht angegeben, dass die "
        "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine sonstige Ermäßigung der "
        "Grundsteuermesszahl vorliegen. Bitte ergänzen Sie diese Angabe."};
    static const FieldReferences mark{ref("E7413101@-2@1@1@1")};
    // The bracket joins the two tests with "or", since the data may sit in a container of GW2 or
    // GW3 or in one of the single fields. Without the bracket the empty mark would be tied to the
    // containers only.
    runRule(c, outer, def, kGW4.space, [](Eval& x) {
        return x.isEmpty(mark) &&
               (x.isAnyContainerFilled(exemptionDataContainers()) || x.isAnyFilled(exemptionDataFields()));
    });
}

}  // namespace nubo_grundsteuerwert_2
