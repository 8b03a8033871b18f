/*
 * Builds lazy number and comparison leaves: each function returns a closure that reads its
 * operands when the condition is evaluated, and so at the state current then. Operands are
 * captured by copy, but the Eval and the references by address.
 */
#include "frame/NumberLeaves.h"

namespace nubo::forms {

using quarinrules_54_0::JUXDate;
using quarinrules_54_0::JUXRationalNumber;

NumValue summe(const Eval& x, const FieldReferences& refs) {
    return NumValue(&x, [&x, &refs]() { return x.controller().summe(x.state(), refs); });
}

NumValue roundDown(const Eval& x, const NumValue& number, int decimals) {
    return NumValue(&x, [&x, number, decimals]() { return x.controller().roundDown(number(), decimals); });
}

NumValue roundUp(const Eval& x, const NumValue& number, int decimals) {
    return NumValue(&x, [&x, number, decimals]() { return x.controller().roundUp(number(), decimals); });
}

NumValue product(const Eval&, const NumValue& a, const NumValue& b) { return a * b; }

NumValue operator*(const NumValue& a, const NumValue& b) {
    return NumValue(a.eval(), [a, b]() {
        // The local fixes the read order; in a single expression a() * b() the compiler could call
        // b first.
        const JUXRationalNumber left = a();
        return left * b();
    });
}

NumValue operator+(const NumValue& a, const NumValue& b) {
    return NumValue(a.eval(), [a, b]() {
        const JUXRationalNumber left = a();
        return left + b();
    });
}

NumValue operator-(const NumValue& a, const NumValue& b) {
    return NumValue(a.eval(), [a, b]() {
        const JUXRationalNumber left = a();
        return left - b();
    });
}

Cond rightFirst(const Eval& x, Comparison op, const NumValue& a, const NumValue& b) {
    return Cond([&x, op, a, b]() {
        // b is read first, yet the arguments still go in as left, right, so Less keeps its
        // direction.
        const JUXRationalNumber right = b();
        const JUXRationalNumber left = a();
        return x.controller().compareNumbers(code(op), left, right);
    });
}

Cond rightFirst(const Eval& x, Comparison op, const DateValue& a, const DateValue& b) {
    return Cond([&x, op, a, b]() {
        const JUXDate right = b();
        const JUXDate left = a();
        return x.controller().compareDates(code(op), left, right);
    });
}

}  // namespace nubo::forms
