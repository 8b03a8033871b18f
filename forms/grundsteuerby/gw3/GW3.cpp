// Agriculture annex GW3 as a whole: at least one municipality in Bavaria. The state's row of the frame's
// plot-state rule.

#include "grundsteuerby/RuleDeclarations.h"

#include "frame/MunicipalityInState.h"

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;

void mvk_GW3_306_BY(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    static const RuleDef def{
        "GW3_306_BY", "/GW3/GW3_306_BY", kError, "Bundesland_GW3",
        "Bei einer wirtschaftlichen Einheit in Bayern muss mindestens ein Flurstück in Bayern "
        "liegen."};
    runMunicipalityInState(c, o, def, "BY");
}

}  // namespace nubo_grundsteuerby_2
