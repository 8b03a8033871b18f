// Rules of the main form GW1.

#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;

// The container of the whole form is tested, not a field in it, so empty single fields do not
// raise this rule. The single index set makes it run once.
void mvk_GW1_001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_001", "/GW1/GW1_001", kError, "E7401311",
                             "Auf dem Vordruck Hauptvordruck wurden keine Angaben getätigt."};
    static const FieldReference gw1 = ref("/GW1@-2@1");
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}),
            [](Eval& x) { return x.isContainerMissing("GW1", 1, -2, gw1); });
}

}  // namespace nubo_grundsteuerwert_2
