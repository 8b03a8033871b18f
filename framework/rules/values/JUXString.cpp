/*
 * Joins texts so that the result is indeterminate only if no known text joins in, and invalid if a
 * part is.
 */
#include "rules/values/JUXString.h"

namespace quarinrules_54_0 {

JUXString JUXString::concat(const JUXString& other) const {
    return JUXString(text_ + other.text_, indeterminate_ && other.indeterminate_, invalid_ || other.invalid_);
}

JUXString JUXString::concatText(const std::string& s) const {
    return JUXString(text_ + s, indeterminate_ && s.empty(), invalid_);
}

}  // namespace quarinrules_54_0
