#pragma once

#include "rules/values/JUXRationalNumber.h"
#include "rules/values/JUXString.h"

#include <set>
#include <type_traits>

namespace quarinrules_54_0 {

// Orders numbers by value; a NaN number is equivalent to every number.
struct NumberOrder {
    bool operator()(const JUXRationalNumber& a, const JUXRationalNumber& b) const { return a.lessThan(b); }
};

// The set of the texts a rule writes as literals, each a value without flags; equal literals count once.
template <typename... Literals>
std::set<JUXString> makeValueSet(const Literals&... literals) {
    static_assert(sizeof...(Literals) > 0, "a literal set needs at least one literal");
    static_assert((std::is_convertible_v<const Literals&, const char*> && ...), "literals are texts");
    std::set<JUXString> values;
    (values.insert(JUXString(static_cast<const char*>(literals), false, false)), ...);
    return values;
}

}  // namespace quarinrules_54_0
