#pragma once

// Date leaves of the main-form rules: a field's date at the state and the run's current date, compared with the
// runtime's date comparison. References are kept by address and must outlive the rule call.

#include "frame/RuleFrame.h"
#include "rules/JUXDate.h"

#include <functional>

namespace nubo_grundsteuerwert_2 {

class DateValue {
public:
    DateValue(const nubo::forms::Eval* eval, std::function<quarinrules_54_0::JUXDate()> read)
        : eval_(eval), read_(std::move(read)) {}
    quarinrules_54_0::JUXDate operator()() const { return read_(); }
    nubo::forms::Cond compare(quarinrules_54_0::Vergleichsoperator op, const DateValue& other) const;
    nubo::forms::Cond operator>(const DateValue& o) const { return compare(0, o); }
    nubo::forms::Cond operator<(const DateValue& o) const { return compare(2, o); }

private:
    const nubo::forms::Eval* eval_;
    std::function<quarinrules_54_0::JUXDate()> read_;
};

// The field's value read with its date format.
DateValue dateOf(const nubo::forms::Eval& x, const quarinrules_54_0::FieldReference& field);
// The run's current day (German local time) at midnight.
DateValue currentDate(const nubo::forms::Eval& x);

}  // namespace nubo_grundsteuerwert_2
