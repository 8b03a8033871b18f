#pragma once

// Condition leaves over dates that Eval does not offer: the year of a date as a number (an invalid date gives
// the invalid number, which no comparison satisfies; so does a text that does not read as a date).

#include "frame/RuleFrame.h"

namespace nubo::forms {

// The year of the date, read afresh at each evaluation.
NumValue yearOf(const Eval& x, const DateValue& date);

}  // namespace nubo::forms
