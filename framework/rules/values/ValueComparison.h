#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <string>

#include "rules/values/JUXRationalNumber.h"

namespace quarinrules_54_0 {

// Comparison operator code: 0 >, 1 !=, 2 <, 3 ==, 4 >=, 5 <=, 8..11 differ by more than
// 10, 5, 2, 1 (numbers only), 12 does not match (pattern test only).
using Vergleichsoperator = int;

// Three-valued answer of a rule condition.
enum ValidationResultType : int { True = 0, Unknown = 1, False = 2 };

extern const ValidationResultType RESULT_TRUE;
extern const ValidationResultType RESULT_UNKNOWN;
extern const ValidationResultType RESULT_FALSE;

using TimePoint = boost::posix_time::ptime;

ValidationResultType compareNumbers(const Vergleichsoperator& op, const JUXRationalNumber& a,
                                    const JUXRationalNumber& b);
// Answer of a difference that holds (a and b differ).
ValidationResultType notEqualResult(const JUXRationalNumber& a, const JUXRationalNumber& b);
bool compareTimePoints(const Vergleichsoperator& op, TimePoint a, TimePoint b);
bool compareStrings(const Vergleichsoperator& op, const std::string& a, const std::string& b);

const ValidationResultType& andValidationResults(const ValidationResultType& a,
                                                 const ValidationResultType& b);
const ValidationResultType& orValidationResults(const ValidationResultType& a, const ValidationResultType& b);

// Message of an operator code that a comparison does not know; withLineBreak as the comparisons write it.
std::string unknownOperatorMessage(int code, bool withLineBreak);

}  // namespace quarinrules_54_0
