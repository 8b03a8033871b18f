#pragma once

// The kind-of-change rules of a change notice (/Aenderungsanzeige/Aenderungsart), each a row of data: the
// rule's constants and the reference texts of the groups it reads. Each rule reads the kind of change's one
// state.

#include "frame/RuleFrame.h"

#include <string>
#include <vector>

namespace nubo::forms {

// isContainerEmpty(each of the groups): no kind of change given.
void runNoKindOfChange(MainValidatorController& c, const OuterIndices& outer, const Section& kindOfChange,
                       const RuleDef& def, const std::vector<std::string>& groups);

// isFilled(Grundvermoegen) and isContainerFilled(the agriculture group): real property together with
// changes of agricultural and forestry assets.
void runRealPropertyWithAgriculture(MainValidatorController& c, const OuterIndices& outer,
                                    const Section& kindOfChange, const RuleDef& def,
                                    const std::string& agricultureGroup);

}  // namespace nubo::forms
