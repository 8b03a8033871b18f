/*
 * Builds the small condition and number objects that main-form rules combine. Most of them wrap a
 * call to the run's controller that reads x.state() only when evaluated, so an object made once
 * gives the result for the state current at that moment. The shared references are function-local
 * statics, built on first use and kept until the program ends, which meets the lifetime the header
 * demands.
 */
#include "grundsteuerwert/MainFormRuleOps.h"

namespace nubo_grundsteuerwert_2 {

using nubo::forms::Cond;
using nubo::forms::Eval;
using nubo::forms::NumValue;
using nubo::forms::StrValue;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

const FieldReference& relation() {
    static const FieldReference field = nubo::forms::ref("E7401340@-2@1@1@1");
    return field;
}

const FieldReferences& relations() {
    static const FieldReferences fields{relation()};
    return fields;
}

const FieldReferences& allOwners() {
    static const FieldReferences owners{nubo::forms::ref("/GW1/Eigentuemer@-2@1@1..999")};
    return owners;
}

const FieldReference& kindOfUnit() {
    static const FieldReference field = nubo::forms::ref("E7401310@-2@1@1@1");
    return field;
}

const FieldReferences& kindsOfUnit() {
    static const FieldReferences fields{kindOfUnit()};
    return fields;
}

nubo::forms::Space owners() {
    // Index positions count from zero: 2 is the third index, the e in [-2,1,e,1], with the same
    // limit of 999 as allOwners().
    return nubo::forms::Space::present({-2, 1, 1, 1}, {nubo::forms::Iterated{2, 999}});
}

nubo::forms::Space parcelRows() {
    // Position 3 is the fourth of the five indices, so rows vary as [-2,1,1,e,1].
    return nubo::forms::Space::present({-2, 1, 1, 1, 1}, {nubo::forms::Iterated{3, 9999}});
}

NumValue countFilled(const Eval& x, const FieldReferences& refs) {
    return x.numberOver(refs, &quarinrules_54_0::RuntimeController::countFilled);
}

NumValue countFilledContainers(const Eval& x, const FieldReferences& refs) {
    return x.numberOver(refs, &quarinrules_54_0::RuntimeController::countFilledContainers);
}

NumValue occurrenceNumber(const Eval& x, const FieldReference& ref) {
    return NumValue(&x, [&x, &ref]() { return x.controller().occurrenceNumber(x.state(), ref); });
}

StrValue substring(const Eval& x, const FieldReference& ref, int from, int to) {
    // from and to are copied because these parameters end with this call, before the lambda runs.
    return StrValue(&x, [&x, &ref, from, to]() {
        return x.controller().substring(x.controller().resolveIdentifier(x.state(), ref), from, to);
    });
}

NumValue substringAsNumber(const Eval& x, const FieldReference& ref, int from, int to) {
    return NumValue(&x, [&x, &ref, from, to]() {
        return x.controller().substringAsNumber(x.controller().resolveIdentifier(x.state(), ref), from, to);
    });
}

Cond isAnyContainerFilled(const Eval& x, const FieldReferences& refs) {
    return Cond([&x, &refs]() { return x.controller().isAnyContainerFilled(x.state(), refs); });
}

NumValue quotient(const Eval& x, const NumValue& a, const NumValue& b) {
    // Both operands are copied, so temporaries may be passed in; the division happens anew at each
    // evaluation.
    return NumValue(&x, [a, b]() { return a() / b(); });
}

}  // namespace nubo_grundsteuerwert_2
