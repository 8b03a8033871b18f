// Main form GW1, the exemption statement: exemptions or reductions stated without the exemption annex and
// without exemption data on the agriculture annex.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw1/Sections.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

void mvk_GW1_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_032", "/GW1/GW4/GW1_032", kError, "E7411801",
        "Sie haben auf dem Hauptvordruck angegeben, dass für den gesamten oder teilweisen Grundbesitz die "
        "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine Ermäßigung der "
        "Grundsteuermesszahl vorliegen. Es wurden aber keine diesbezüglichen Angaben zur "
        "Grundsteuerbefreiung/ "
        "-ermäßigung auf der Anlage Grundsteuerbefreiung / -vergünstigung beziehungsweise der Anlage Land- "
        "und "
        "Forstwirtschaft erklärt."};
    static const FieldReferences mark{nubo::forms::ref(kGW4.field("E7411801"))};
    static const FieldReference annex = ref("/GW4@-2@1");
    static const FieldReferences wholeOrInseparable{ref("/GW3/Ang_Befreiung/Gesamt@-2@1@1@1"),
                                                    ref("/GW3/Ang_Befreiung/Nicht_abgrenzbar@-2@1@1@1")};
    // The use entries of every parcel of the agriculture annex: the use-type number and the favoured area.
    static const FieldReferences useTypeNumber{exemptionDataFields()[0]};
    static const FieldReferences favouredArea{exemptionDataFields()[1]};
    runRule(c, outer, def, kGW4.space, [](Eval& x) {
        return x.isFilled(mark) && x.isContainerMissing("GW4", 1, -2, annex) &&
               x.isContainerEmpty(wholeOrInseparable) && x.isEmpty(useTypeNumber) && x.isEmpty(favouredArea);
    });
}

}  // namespace nubo_grundsteuerbw_2
