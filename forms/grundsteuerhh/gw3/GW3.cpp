// Agriculture annex GW3 as a whole: a unit in Hamburg needs at least one municipality entry in Hamburg.

#include "grundsteuerhh/RuleDeclarations.h"

#include "frame/FilterPredicates.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

void mvk_GW3_306_HH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_306_HH", "/GW3/GW3_306_HH", kError, "Bundesland_GW3",
                             "Bei einer wirtschaftlichen Einheit in Hamburg muss mindestens ein Flurstück in "
                             "Hamburg liegen."};
    static const FieldReferences municipalities{
        nubo::forms::ref("/GW3/Ang_Grundsteuerwert/Ang_Gemeinde@-2@1@1..99999@1")};
    static const FieldReference candidate = nubo::forms::ref("Bundesland_GW3@-2@1@e@1@1");
    // The entries in Hamburg.
    const EqualsFilter FP_filterCond0(&c, &candidate, "HH");
    const FieldReferences inHamburg{nubo::forms::ref("Bundesland_GW3@-2@1@1..99999@1@1", &FP_filterCond0)};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}),
            [&inHamburg](Eval& x) { return x.isAnyContainerFilled(municipalities) && x.isEmpty(inHamburg); });
}

}  // namespace nubo_grundsteuerhh_2
