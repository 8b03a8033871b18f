// Agriculture annex GW3 as a whole: a unit in Hesse needs at least one municipality listing in Hesse.

#include "frame/FilterPredicates.h"
#include "grundsteuerhe/FilterConditions.h"
#include "grundsteuerhe/RuleDeclarations.h"

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

void mvk_GW3_306_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_306_HE", "/GW3/GW3_306_HE", kError, "Bundesland_GW3",
                             "Bei einer wirtschaftlichen Einheit in Hessen muss mindestens ein Flurstück in "
                             "Hessen liegen."};
    static const FieldReferences municipalities{
        nubo::forms::ref("/GW3/Ang_Grundsteuerwert/Ang_Gemeinde@-2@1@1..99999@1")};
    static const FieldReference candidate = nubo::forms::ref(filters::kStateOfMunicipality);
    // The states of the listings in Hesse.
    const EqualsFilter FP_filterCond0(&c, &candidate, filters::kHessen);
    const FieldReferences inHesse{nubo::forms::ref(filters::kStatesOfAllMunicipalities, &FP_filterCond0)};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}),
            [&inHesse](Eval& x) { return x.isAnyContainerFilled(municipalities) && x.isEmpty(inHesse); });
}

}  // namespace nubo_grundsteuerhe_2
