#pragma once

// Condition leaves of the agriculture and livestock annex rules that Eval does not offer: the smallest and
// largest value and the not-in-table test under three key fields (sums, products, right-first comparisons and
// repeated values are the number and attachment leaves). References are kept by address and must outlive the
// rule call (rule statics or locals).

#include "frame/AttachmentLeaves.h"
#include "frame/NumberLeaves.h"
#include "frame/RuleFrame.h"

namespace nubo::forms {

// The smallest and the largest number among the filled instances the references name at the state.
NumValue minWert(const Eval& x, const FieldReferences& refs);
NumValue maxWert(const Eval& x, const FieldReferences& refs);
NumValue minWert(const Eval& x, FieldReferences&& refs) = delete;
NumValue maxWert(const Eval& x, FieldReferences&& refs) = delete;

// True when the first tested field's value is not listed in its table under the three keys' values; False
// when it is, and for an empty, invalid or indeterminate key or value.
Cond isNotInTable3(const Eval& x, const FieldReferences& tested, const FieldReference& key1,
                   const FieldReference& key2, const FieldReference& key3);
Cond isNotInTable3(const Eval& x, FieldReferences&&, const FieldReference&, const FieldReference&,
                   const FieldReference&) = delete;

}  // namespace nubo::forms
