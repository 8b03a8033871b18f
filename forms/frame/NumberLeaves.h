#pragma once

// Number leaves of rule conditions that compute over values: sums over references, the year of a date,
// rounding, the product, and comparisons that read their right operand before their left one. References are
// kept by address and must outlive the rule call (rule statics or locals).

#include "frame/DateLeaves.h"
#include "frame/RuleFrame.h"

namespace nubo::forms {

// The sum of the numbers of the referenced instances at the state (ranges cut to the data); the invalid
// number as soon as a visited instance is not applicable. Computed afresh each time it is read.
NumValue summe(const Eval& x, const FieldReferences& refs);
NumValue summe(const Eval& x, FieldReferences&& refs) = delete;

// The number rounded to the decimals toward minus infinity (roundDown) or plus infinity (roundUp).
NumValue roundDown(const Eval& x, const NumValue& number, int decimals);
NumValue roundUp(const Eval& x, const NumValue& number, int decimals);

// The exact product a * b with the marks of both operands; a is read first.
NumValue product(const Eval& x, const NumValue& a, const NumValue& b);

// Exact sum, difference and product with the flags of both operands; the left operand is read first.
NumValue operator+(const NumValue& a, const NumValue& b);
NumValue operator-(const NumValue& a, const NumValue& b);
NumValue operator*(const NumValue& a, const NumValue& b);

// The comparison "a op b" that reads b before a (the operators of NumValue and DateValue read a first).
Cond rightFirst(const Eval& x, Comparison op, const NumValue& a, const NumValue& b);
Cond rightFirst(const Eval& x, Comparison op, const DateValue& a, const DateValue& b);

}  // namespace nubo::forms
