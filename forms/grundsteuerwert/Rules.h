#pragma once

// The generated rules of the declaration that exist so far. Each is a free function of the form's namespace:
// (form-neutral rule object, the run's controller, the read-only outer indices).

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2 {

using nubo::forms::OuterIndices;
using nubo::forms::RuleObject;
using quarinrules_54_0::MainValidatorController;

// Main form.
void mvk_GW1_001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer);

}  // namespace nubo_grundsteuerwert_2
