/*
 * Tests at one fixed state whether municipalities are present while no entry carries the wanted
 * state code. The filter narrows the state field's occurrences to that code, so an empty result
 * means no match.
 */
#include "frame/MunicipalityInState.h"

#include "frame/FilterPredicates.h"

namespace nubo::forms {

void runMunicipalityInState(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                            const char* stateCode) {
    static const Space kFirstMunicipality = Space::single({-2, 1, 1, 1, 1});
    static const FieldReferences municipalities{ref("/GW3/Ang_Grundsteuerwert/Ang_Gemeinde@-2@1@1..99999@1")};
    // Static because the local class takes its address, and a local class cannot use its
    // function's automatic variables.
    static const FieldReference state = ref("Bundesland_GW3@-2@1@e@1@1");
    // An entry is kept when its own state code is the state's.
    class FP_filterCond0 : public EqualsFilter {
    public:
        FP_filterCond0(MainValidatorController* controller, const char* code)
            : EqualsFilter(controller, &state, code) {}
    };
    // Depends on the call's stateCode, so it is not static; it must outlive the reference holding
    // its address.
    const FP_filterCond0 filter(&c, stateCode);
    const FieldReferences statesOfTheState{ref("Bundesland_GW3@-2@1@1..99999@1@1", &filter)};
    runRule(c, outer, def, kFirstMunicipality, [&statesOfTheState](Eval& x) {
        return x.isAnyContainerFilled(municipalities) && x.isEmpty(statesOfTheState);
    });
}

}  // namespace nubo::forms
