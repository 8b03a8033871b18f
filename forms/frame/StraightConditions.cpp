/*
 * Decides, when a leaf is built, how it will get its answers, so that evaluation at a state only
 * follows that choice. The factory functions differ just in the controller predicate they bind.
 */
#include "frame/StraightConditions.h"

namespace nubo::forms {

using quarinrules_54_0::RuntimeController;

Existence::Existence(const Eval& x, const FieldReferences& refs, detail::Predicate pred)
    : x_(&x), refs_(&refs), pred_(pred), mode_(Mode::General) {
    // Tested first because one answer then serves the whole call. The holder is shared, so copies
    // of this leaf inside larger conditions reuse that answer.
    if (detail::areStateIndependent(refs)) {
        mode_ = Mode::Once;
        once_ = std::make_shared<std::optional<ValidationResultType>>();
        return;
    }
    const detail::Existence kind = detail::existenceOf(pred);
    // Both must hold for the per-instance path; otherwise the mode stays General and the
    // controller is asked at each evaluation.
    if (kind != detail::Existence::None && detail::areSingleInstances(refs)) {
        mode_ = Mode::Single;
        single_.emplace(&x, &refs, kind);
    }
}

Existence filled(const Eval& x, const FieldReferences& refs) {
    return Existence(x, refs, &RuntimeController::isFilled);
}
Existence empty(const Eval& x, const FieldReferences& refs) {
    return Existence(x, refs, &RuntimeController::isEmpty);
}
Existence containerFilled(const Eval& x, const FieldReferences& refs) {
    return Existence(x, refs, &RuntimeController::isContainerFilled);
}
Existence containerEmpty(const Eval& x, const FieldReferences& refs) {
    return Existence(x, refs, &RuntimeController::isContainerEmpty);
}
Existence anyFilled(const Eval& x, const FieldReferences& refs) {
    return Existence(x, refs, &RuntimeController::isAnyFilled);
}
Existence anyEmpty(const Eval& x, const FieldReferences& refs) {
    return Existence(x, refs, &RuntimeController::isAnyEmpty);
}
Existence partiallyFilled(const Eval& x, const FieldReferences& refs) {
    return Existence(x, refs, &RuntimeController::isPartiallyFilled);
}

namespace straight {

// With once_ left null the number is read at each evaluation; otherwise the first read is kept and
// shared by copies.
FieldNumber::FieldNumber(const Eval& x, const FieldReference& field) : x_(&x), field_(&field) {
    if (detail::isStateIndependent(field))
        once_ = std::make_shared<std::optional<JUXRationalNumber>>();
}

}  // namespace straight

}  // namespace nubo::forms
