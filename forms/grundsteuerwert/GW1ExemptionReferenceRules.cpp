// Main form GW1, line 31: exemption or reduction marked, but neither annex holds any exemption data.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

// Each range spans its container's maximum; the predicates walk only the occurrences the data hold.
const FieldReferences& exemptionDataContainers() {
    // A path carries one index for each of its segments after the leading -2. The Steuerbefreiung
    // path, for example, has four segments and the indices 1, 1, 1..2 and 1. A new entry must keep
    // that pairing, and its range must cover the container's maximum, or occurrences beyond it
    // would go unnoticed and GW1_032 could report data that exist. The last ranges differ even
    // between siblings: under Einz, Befreiung runs to 9 and Verguenstigung to 6.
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
    // The list is a function-local static, built on the first call, so the returned reference
    // stays valid and later calls don't parse the paths again.
    return containers;
}

// mvk_GW1_032 picks these entries by position, [0] as the use type number and [1] as the
// privileged area, so the list must keep at least two entries and their order gives the two names
// their meaning.
const FieldReferences& exemptionDataFields() {
    static const FieldReferences fields{
        ref("E7440504@-2@1@1..99999@1@1..99999@1..99@1"),
        ref("E7440503@-2@1@1..99999@1@1..99999@1..99@1"),
    };
    return fields;
}

// The predicate describes the violation: the mark is "1" and no listed container or field holds
// anything. One filled container, or one of the two fields, is enough to keep the rule quiet, and
// so is a mark that is empty or has another value.
void mvk_GW1_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_032", "/GW1/GW4/GW1_032", kError, "E7413101",
        "Sie haben auf dem Hauptvordruck angegeben, dass für den gesamten oder teilweisen Grundbesitz die "
        "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine Ermäßigung der "
        "Grundsteuermesszahl vorliegen. Es wurden aber keine diesbezüglichen Angaben zur Grundsteuerbefreiung/ "
        "-ermäßigung auf der Anlage Grundstück beziehungsweise der Anlage Land- und Forstwirtschaft erklärt."};
    // The field is kept both as a single reference, for reading its value, and as a one-entry
    // list, because isFilled takes a list. Both are static, which lets the lambda below use them
    // without a capture.
    static const FieldReference mark = ref("E7413101@-2@1@1@1");
    static const FieldReferences marks{mark};
    static const FieldReferences useTypeNumber{exemptionDataFields()[0]};
    static const FieldReferences privilegedArea{exemptionDataFields()[1]};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [](Eval& x) {
        return x.isFilled(marks) && x.str(mark) == "1" && x.isContainerEmpty(exemptionDataContainers()) &&
               x.isEmpty(useTypeNumber) && x.isEmpty(privilegedArea);
    });
}

}  // namespace nubo_grundsteuerwert_2
