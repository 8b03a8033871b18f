#pragma once

// Rules written as the rows of a table: each row is the rule's constants, the states it walks and its
// condition, a function of the rule file over references the file names once. The rule of a row is a
// one-line call.

#include "frame/RuleFrame.h"

#include <cstddef>
#include <string_view>

namespace nubo::forms {

struct RuleRow {
    RuleDef def;
    const Space* space;
    Cond (*condition)(Eval&);
};

inline void runRow(MainValidatorController& c, const OuterIndices& outer, const RuleRow& row) {
    runRule(c, outer, row.def, *row.space, row.condition);
}

// The row of the table with the rule id.
template <std::size_t N>
void runRow(MainValidatorController& c, const OuterIndices& outer, const RuleRow (&rows)[N],
            std::string_view id) {
    runRow(c, outer, familyMember(rows, id));
}

}  // namespace nubo::forms
