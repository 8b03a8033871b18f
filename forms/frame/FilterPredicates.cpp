/*
 * Each filter asks the controller about its field at the candidate's state and compares the
 * three-valued answer with False, so an Unknown keeps the occurrence. Controller and field are
 * held as plain pointers and must outlive the filter.
 */
#include "frame/FilterPredicates.h"

namespace nubo::forms {

OneOfFilter::OneOfFilter(quarinrules_54_0::MainValidatorController* controller,
                         const quarinrules_54_0::FieldReference* field,
                         const std::vector<std::string>& literals)
    : controller_(controller), field_(field) {
    // Converted once here, so visiting an occurrence needs no conversion; duplicate literals
    // collapse in the set.
    for (const auto& literal : literals)
        values_.insert(quarinrules_54_0::JUXString(literal, false, false));
}

bool OneOfFilter::operator()(const quarinrules_54_0::IterationState& state) const {
    return controller_->isInValueList(state, *field_, values_) != quarinrules_54_0::False;
}

bool EqualsFilter::operator()(const quarinrules_54_0::IterationState& state) const {
    return controller_->compareString(3, controller_->getString(state, *field_), literal_) !=
           quarinrules_54_0::False;
}

bool CompareNumberFilter::operator()(const quarinrules_54_0::IterationState& state) const {
    return controller_->compareNumbers(op_, controller_->getNumber(state, *field_), literal_) !=
           quarinrules_54_0::False;
}

}  // namespace nubo::forms
