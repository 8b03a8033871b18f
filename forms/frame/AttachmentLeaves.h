#pragma once

// Condition leaves over all occurrences of a repeated group that Eval does not offer: whether a value repeats
// among the filled instances, and the sum over the instances. References are kept by address and must outlive
// the rule call (rule statics or locals).

#include "frame/NumberLeaves.h"
#include "frame/RuleFrame.h"

namespace nubo::forms {

// True when one value occurs in two filled instances that the references name (numbers compared as numbers
// when the first field holds numbers, else as texts), Unknown instead of True with a filter; else False.
Cond hasRepeatedValues(const Eval& x, const FieldReferences& refs);

Cond hasRepeatedValues(const Eval&, FieldReferences&&) = delete;

}  // namespace nubo::forms
