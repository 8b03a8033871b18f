#pragma once

// The agriculture annex's plot-state rule of a state's declaration, as one row of data per state: the annex
// has municipality entries, and none of them carries the state's code. The rule reads the annex's one state
// (that of the first municipality entry).

#include "frame/RuleFrame.h"

namespace nubo::forms {

// isAnyContainerFilled(every Ang_Gemeinde) and isEmpty(Bundesland_GW3 of the entries whose code is the
// state's)
void runMunicipalityInState(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                            const char* stateCode);

}  // namespace nubo::forms
