/*
 * Supplies the references and derived values that rules of several sections share; the references
 * are built once, on first use.
 */
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2::gw2 {

using nubo::forms::ref;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
using quarinrules_54_0::JUXRationalNumber;

const FieldReference& annex() {
    static const FieldReference container = nubo::forms::ref("/GW2@-2@1");
    return container;
}

const FieldReference& unitKind() {
    static const FieldReference field = nubo::forms::ref("E7401310@-2@1@1@1");
    return field;
}

const FieldReferences& unitKinds() {
    static const FieldReferences fields{unitKind()};
    return fields;
}

nubo::forms::DateValue referenceDate(const Eval& x) {
    static const FieldReference period = nubo::forms::ref("Zeitraum@-2@1@1");
    // The lambda holds x by reference, so the value must not outlive the Eval.
    return nubo::forms::DateValue(&x, [&x]() {
        const JUXRationalNumber year = x.controller().getNumber(x.state(), period);
        // One serves as both day and month: period 2022 gives 1 January 2022.
        const JUXRationalNumber one("1");
        return x.controller().constructDate(one, one, year);
    });
}

NumValue plusRightFirst(const Eval& x, const NumValue& a, const NumValue& b) {
    return NumValue(&x, [a, b]() {
        // Read in its own statement, because C++ leaves the operand order of + open.
        const JUXRationalNumber right = b();
        return a() + right;
    });
}

}  // namespace nubo_grundsteuerni_2::gw2
