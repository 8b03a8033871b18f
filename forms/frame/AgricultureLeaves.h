#pragma once

// Condition leaves of the agriculture and livestock annex rules that Eval does not offer: the runtime's sum
// over references, the sum and difference of two numbers, a comparison that reads its right operand first and
// the not-in-table test under three key fields. References are kept by address and must outlive the rule call
// (rule statics or locals).

#include "frame/RuleFrame.h"

namespace nubo::forms {

// The sum of every instance the references name at the state (ranges expanded, filters honoured); read afresh
// each time.
NumValue summe(const Eval& x, const FieldReferences& refs);
NumValue summe(const Eval& x, FieldReferences&& refs) = delete;

// The smallest and the largest number among the filled instances the references name at the state.
NumValue minWert(const Eval& x, const FieldReferences& refs);
NumValue maxWert(const Eval& x, const FieldReferences& refs);
NumValue minWert(const Eval& x, FieldReferences&& refs) = delete;
NumValue maxWert(const Eval& x, FieldReferences&& refs) = delete;

// Whether a value occurs in two filled instances the references name at the state.
Cond hasRepeatedValues(const Eval& x, const FieldReferences& refs);
Cond hasRepeatedValues(const Eval& x, FieldReferences&& refs) = delete;

// Exact sum, difference and product with the flags of both operands; the left operand is read first.
NumValue operator+(const NumValue& a, const NumValue& b);
NumValue operator-(const NumValue& a, const NumValue& b);
NumValue operator*(const NumValue& a, const NumValue& b);

// The comparison "a op b" that reads b before a (the operators of NumValue read a first).
Cond rightFirst(const Eval& x, Comparison op, const NumValue& a, const NumValue& b);

// True when the first tested field's value is not listed in its table under the three keys' values; False
// when it is, and for an empty, invalid or indeterminate key or value.
Cond isNotInTable3(const Eval& x, const FieldReferences& tested, const FieldReference& key1,
                   const FieldReference& key2, const FieldReference& key3);
Cond isNotInTable3(const Eval& x, FieldReferences&&, const FieldReference&, const FieldReference&,
                   const FieldReference&) = delete;

}  // namespace nubo::forms
