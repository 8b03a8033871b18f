#pragma once

// Condition leaves of the agriculture and livestock annex rules that Eval does not offer: the runtime's sum
// over references, the sum and difference of two numbers, a comparison that reads its right operand first and
// the not-in-table test under three key fields. References are kept by address and must outlive the rule call
// (rule statics or locals).

#include "frame/RuleFrame.h"

namespace nubo::forms {

// The sum of every instance the references name at the state (ranges expanded, filters honoured).
NumValue sum(const Eval& x, const FieldReferences& refs);
NumValue sum(const Eval& x, FieldReferences&&) = delete;

// Exact sum and difference with the flags of both operands; the left operand is read first.
NumValue operator+(const NumValue& a, const NumValue& b);
NumValue operator-(const NumValue& a, const NumValue& b);

// a op b with b read before a.
Cond compareRightFirst(quarinrules_54_0::Vergleichsoperator op, const NumValue& a, const NumValue& b);

// A left operand whose comparisons read the right operand first: rightFirst(a) > b.
struct RightFirst {
    NumValue left;
};
inline RightFirst rightFirst(NumValue a) { return RightFirst{std::move(a)}; }
inline Cond operator>(const RightFirst& a, const NumValue& b) { return compareRightFirst(0, a.left, b); }
inline Cond operator!=(const RightFirst& a, const NumValue& b) { return compareRightFirst(1, a.left, b); }
inline Cond operator<(const RightFirst& a, const NumValue& b) { return compareRightFirst(2, a.left, b); }
inline Cond operator==(const RightFirst& a, const NumValue& b) { return compareRightFirst(3, a.left, b); }
inline Cond operator>=(const RightFirst& a, const NumValue& b) { return compareRightFirst(4, a.left, b); }
inline Cond operator<=(const RightFirst& a, const NumValue& b) { return compareRightFirst(5, a.left, b); }

// True when the first tested field's value is not listed in its table under the three keys' values; False when
// it is, and for an empty, invalid or indeterminate key or value.
Cond isNotInTable3(const Eval& x, const FieldReferences& tested, const FieldReference& key1,
                   const FieldReference& key2, const FieldReference& key3);
Cond isNotInTable3(const Eval& x, FieldReferences&&, const FieldReference&, const FieldReference&,
                   const FieldReference&) = delete;

} // namespace nubo::forms
