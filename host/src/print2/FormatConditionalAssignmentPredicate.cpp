/*
 * Holds a predicate's named text parameters. setParameters replaces the whole set, so names from
 * an earlier call are gone; getParameter returns false for a missing name and leaves value
 * untouched.
 */
#include "print2/FormatConditionalAssignmentPredicate.h"

namespace nubo::print2::formatting::finder {

FormatConditionalAssignmentPredicate::~FormatConditionalAssignmentPredicate() { parameters_.clear(); }

bool FormatConditionalAssignmentPredicate::getParameter(const std::string& name, std::string& value) const {
    const auto it = parameters_.find(name);
    if (it == parameters_.end())
        return false;
    value = it->second;
    return true;
}

void FormatConditionalAssignmentPredicate::setParameters(
    const std::map<std::string, std::string>& parameters) {
    parameters_ = parameters;
}

}  // namespace nubo::print2::formatting::finder
