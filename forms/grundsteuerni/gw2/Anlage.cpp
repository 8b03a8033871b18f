// Property annex GW2 as a whole: a plot of land declared on the main form without any annex.

#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;

void mvk_GW2_1016(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_1016", "/GW2/GW2_1016", kError, "E7423510",
        "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein unbebautes "
        "beziehungsweise ein bebautes Grundstück (wirtschaftliche Einheit des "
        "Grundvermögens) erklärt. Es wurden aber keinerlei Angaben auf der Anlage "
        "Grundstück getätigt. Bitte fügen Sie der Erklärung die Anlage Grundstück hinzu "
        "und füllen Sie die erforderlichen Angaben auf der Anlage Grundstück aus."};
    // Once, at the municipality of the first block.
    runStraight(c, outer, def, gw2::kOnceTwoBelow, [](Eval& x) {
        return filled(x, gw2::unitKinds()) && x.str(gw2::unitKind()) != "3" &&
               x.isContainerMissing("GW2", 1, -2, gw2::annex());
    });
}

}  // namespace nubo_grundsteuerni_2
