#include "frame/AgricultureLeaves.h"

namespace nubo::forms {

using quarinrules_54_0::JUXRationalNumber;

NumValue summe(const Eval& x, const FieldReferences& refs) {
    return NumValue(&x, [&x, &refs]() { return x.controller().summe(x.state(), refs); });
}

NumValue minWert(const Eval& x, const FieldReferences& refs) {
    return NumValue(&x, [&x, &refs]() { return x.controller().minWert(x.state(), refs); });
}

NumValue maxWert(const Eval& x, const FieldReferences& refs) {
    return NumValue(&x, [&x, &refs]() { return x.controller().maxWert(x.state(), refs); });
}

Cond hasRepeatedValues(const Eval& x, const FieldReferences& refs) {
    return Cond([&x, &refs]() { return x.controller().hasRepeatedValues(x.state(), refs); });
}

NumValue operator*(const NumValue& a, const NumValue& b) {
    return NumValue(a.eval(), [a, b]() {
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
        const JUXRationalNumber right = b();
        const JUXRationalNumber left = a();
        return x.controller().compareNumbers(static_cast<quarinrules_54_0::Vergleichsoperator>(op), left, right);
    });
}

Cond isNotInTable3(const Eval& x, const FieldReferences& tested, const FieldReference& key1,
                   const FieldReference& key2, const FieldReference& key3) {
    return Cond([&x, &tested, &key1, &key2, &key3]() {
        return x.controller().isNotInTable3(x.state(), tested, key1, key2, key3);
    });
}

}  // namespace nubo::forms
