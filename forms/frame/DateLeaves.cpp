#include "frame/DateLeaves.h"

namespace nubo::forms {

// A text that does not read as a date gives a date without value that is not indeterminate; its year is the
// invalid number, not the 0 of an empty date, so that no comparison holds.
NumValue yearOf(const Eval& x, const DateValue& date) {
    return NumValue(&x, [&x, date]() {
        const quarinrules_54_0::JUXDate d = date();
        if (!d.hasValue() && !d.isIndeterminate())
            return quarinrules_54_0::INVALID_NUMBER;
        return x.controller().yearOf(d);
    });
}

DateValue firstOfJanuary(const Eval& x, const NumValue& year) {
    return DateValue(&x, [&x, year]() {
        const quarinrules_54_0::JUXRationalNumber one("1");
        return x.controller().constructDate(one, one, year());
    });
}

DateValue plusYears(const Eval& x, const DateValue& date, const std::string& years) {
    return DateValue(&x, [&x, date, n = quarinrules_54_0::JUXRationalNumber(years)]() {
        return x.controller().addYears(date(), n);
    });
}

}  // namespace nubo::forms
