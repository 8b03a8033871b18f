// Livestock annex GW3A, animals by production (lines 29 to 47): piglets or runners bought in without any
// animals by production.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw3a/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;

void mvk_GW3A_020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3A_020", "/GW3A/Tierarten_Erzeugung/GW3A_020", kHint, "E7402272",
                             "Es wurden Ferkel und/oder Läufer zugekauft, es sind aber keine Eintragungen "
                             "unter \"Tierarten nach der "
                             "Erzeugung\" vorgenommen worden. Im Regelfall verkauft ein Mastbetrieb, der "
                             "Ferkel und/oder Läufer zukauft, "
                             "auch entsprechende (Mast-)Tiere. Bitte prüfen Sie daher Ihre Angaben."};
    runRule(c, outer, def, gw3a::kOnce, [](Eval& x) {
        return x.isContainerFilled(gw3a::boughtIn()) && x.isContainerEmpty(gw3a::byProduction());
    });
}

}  // namespace nubo_grundsteuerwert_2
