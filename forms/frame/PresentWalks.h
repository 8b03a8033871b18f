#pragma once

// Predicates over references with ranges that visit only the occurrences present in the data below the state,
// where that gives the runtime's answer for every combination of the ranges. References are kept by address
// and must outlive the rule call (rule statics or locals).

#include "frame/RuleFrame.h"

namespace nubo::forms {

// isAnyFilled: True as soon as one referenced instance holds a value, else False. An instance below a prefix
// the data do not hold holds no value, so only present prefixes are walked, however few the combinations.
// References without filter.
Cond isAnyFilledPresent(const Eval& x, const FieldReferences& refs);
Cond isAnyFilledPresent(const Eval& x, FieldReferences&& refs) = delete;

}  // namespace nubo::forms
