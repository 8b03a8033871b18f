// Agriculture annex GW3 as a whole: at least one municipality in Bavaria. One state.

#include "grundsteuerby/RuleDeclarations.h"

#include "frame/FilterPredicates.h"

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

// The state fields of the municipalities in Bavaria: empty when the annex has none.
void mvk_GW3_306_BY(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    static const RuleDef def{
        "GW3_306_BY", "/GW3/GW3_306_BY", kError, "Bundesland_GW3",
        "Bei einer wirtschaftlichen Einheit in Bayern muss mindestens ein Flurstück in Bayern "
        "liegen."};
    static const Space kFirstMunicipality = Space::single({-2, 1, 1, 1, 1});
    static const FieldReferences municipalities{ref("/GW3/Ang_Grundsteuerwert/Ang_Gemeinde@-2@1@1..99999@1")};
    static const FieldReference state = ref("Bundesland_GW3@-2@1@e@1@1");
    class FP_filterCond0 : public EqualsFilter {
    public:
        FP_filterCond0(MainValidatorController* controller, const FieldReference* field)
            : EqualsFilter(controller, field, "BY") {}
    };
    const FP_filterCond0 filter(&c, &state);
    const FieldReferences statesInBavaria{ref("Bundesland_GW3@-2@1@1..99999@1@1", &filter)};
    runRule(c, o, def, kFirstMunicipality, [&statesInBavaria](Eval& x) {
        return x.isAnyContainerFilled(municipalities) && x.isEmpty(statesInBavaria);
    });
}

}  // namespace nubo_grundsteuerby_2
