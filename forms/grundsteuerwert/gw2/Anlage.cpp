// Property annex GW2 as a whole: the annex missing, and present without any plot data.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

void mvk_GW2_004(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_004", "/GW2/GW2_004", kError, "E7403010",
                             "Angaben zu Fläche und Bodenrichtwert des (Teil-)Grundstücks fehlen."};
    static const FieldReferences plotValues{ref("E7403010@-2@1@1@1..2@1"), ref("E7403011@-2@1@1@1..2@1")};
    // The state of the first plot's area.
    runRule(c, outer, def, gw2::kOnceBelow,
            [](Eval& x) { return x.containerExistsAt("GW2", 1, -2, gw2::annex()) && x.isEmpty(plotValues); });
}

void mvk_GW2_1016(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_1016", "/GW2/GW2_1016", kError, "E7401322",
                             "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein "
                             "unbebautes beziehungsweise ein bebautes "
                             "Grundstück (wirtschaftliche Einheit des Grundvermögens) erklärt. Es wurden "
                             "aber keinerlei Angaben auf der "
                             "Anlage Grundstück getätigt. Bitte fügen Sie der Erklärung die Anlage "
                             "Grundstück hinzu und füllen Sie die "
                             "erforderlichen Angaben auf der Anlage Grundstück aus."};
    runRule(c, outer, def, gw2::kOnce, [](Eval& x) {
        return x.isFilled(gw1::kindsOfUnit()) && x.str(gw1::kindOfUnit()) != "3" &&
               x.isContainerMissing("GW2", 1, -2, gw2::annex());
    });
}

}  // namespace nubo_grundsteuerwert_2
