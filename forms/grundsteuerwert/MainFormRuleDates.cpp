/*
 * Wraps the reading of a date in a callable, so that building a comparison reads nothing; the
 * dates are fetched when the resulting Cond is evaluated.
 */
#include "grundsteuerwert/MainFormRuleDates.h"

namespace nubo_grundsteuerwert_2 {

using nubo::forms::Cond;
using nubo::forms::Eval;
using quarinrules_54_0::JUXDate;

Cond DateValue::compare(quarinrules_54_0::Vergleichsoperator op, const DateValue& other) const {
    // The readers are copied, so the two DateValue objects may be temporaries that are gone before
    // the Cond runs.
    return Cond([eval = eval_, left = read_, right = other.read_, op]() {
        const JUXDate a = left();
        const JUXDate b = right();
        return eval->controller().compareDates(op, a, b);
    });
}

DateValue dateOf(const Eval& x, const quarinrules_54_0::FieldReference& field) {
    return DateValue(&x, [&x, &field]() { return x.controller().getDate(x.state(), field); });
}

DateValue currentDate(const Eval& x) {
    return DateValue(&x, [&x]() { return x.controller().currentDate(); });
}

}  // namespace nubo_grundsteuerwert_2
