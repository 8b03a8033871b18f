// Agriculture annex GW3 as a whole: at least one municipality in Baden-Wuerttemberg. The state's row of the
// frame's plot-state rule.

#include "grundsteuerbw/RuleDeclarations.h"

#include "frame/MunicipalityInState.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;

void mvk_GW3_306_BW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_306_BW", "/GW3/GW3_306_BW", kError, "Bundesland_GW3",
                             "Bei einer wirtschaftlichen Einheit in Baden-Württemberg muss mindestens ein "
                             "Flurstück in Baden-Württemberg liegen."};
    runMunicipalityInState(c, outer, def, "BW");
}

}  // namespace nubo_grundsteuerbw_2
