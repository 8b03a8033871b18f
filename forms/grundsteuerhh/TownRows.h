#pragma once

// Rules that allow only the town "Hamburg" in a field: the field has a value, and that value is not
// "Hamburg" byte for byte (a district suffix or another spelling is another town). Each rule is a row.

#include "frame/RuleFrame.h"

#include <string_view>

namespace nubo_grundsteuerhh_2 {

struct TownRow {
    nubo::forms::RuleDef def;
    const nubo::forms::Section* section;
    const char* field;
};

// isFilled(field) and getString(field) "!=" "Hamburg", over the section's states.
void requireHamburg(nubo::forms::MainValidatorController& c, const nubo::forms::OuterIndices& outer,
                    const TownRow& row);

}  // namespace nubo_grundsteuerhh_2
