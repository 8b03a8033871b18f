#pragma once

// Condition leaves over dates that Eval does not offer: the year of a date as a number (an invalid date gives
// the invalid number, which no comparison satisfies; so does a text that does not read as a date), 1 January
// of a year, and a date moved by whole years.

#include "frame/RuleFrame.h"

#include <string>

namespace nubo::forms {

// The year of the date, read afresh at each evaluation.
NumValue yearOf(const Eval& x, const DateValue& date);

// 1 January of the year (the runtime's constructDate): a year outside 1400 to 9999 gives no date, which no
// comparison satisfies.
DateValue firstOfJanuary(const Eval& x, const NumValue& year);

// The date moved by the years (the runtime's addYears): a result beyond the calendar's range throws the
// runtime's std::runtime_error, which becomes the rule's evaluation error.
DateValue plusYears(const Eval& x, const DateValue& date, const std::string& years);

}  // namespace nubo::forms
