#pragma once

// Condition leaves over the leading characters of a field's value: read as a number, the state number at the
// start of a tax-office number, a tax number or a file number, or the office part of a tax number; as text,
// the office number at the start of a reference number. A prefix is a decimal literal; it is compared with
// the number that as many leading characters read as ("30" the first two, "5" the first one, "2457" the first
// four). Leading characters that are not all digits read as 0, a value shorter than the prefix as 0 too. The
// field reference is kept by address and must outlive the rule call.

#include "frame/RuleFrame.h"

#include <string>
#include <vector>

namespace nubo::forms {

// The value's leading characters read as the prefix's number.
Cond leadingNumberIs(const Eval& x, const FieldReference& field, const std::string& prefix);

// The value's leading characters read as none of the prefixes: one conjunct per prefix, in the given order,
// each reading the value afresh; the first prefix that matches makes the condition False.
Cond leadingNumberIsNoneOf(const Eval& x, const FieldReference& field,
                           const std::vector<std::string>& prefixes);

// The value's leading characters, as many as each prefix has, are as text none of the prefixes: one conjunct
// per prefix, in the given order; the first prefix that matches makes the condition False, and so does a
// value shorter than a prefix (its leading characters read as the empty text, which differs from nothing).
Cond beginsWithNoneOf(const Eval& x, const FieldReference& field, const std::vector<std::string>& prefixes);

// The reference number does not begin with the office number: the office number's whole text differs from the
// reference number's first four characters (False when either text is empty, so a reference number of fewer
// than four characters never differs).
Cond beginsWithAnotherOffice(const Eval& x, const FieldReference& number, const FieldReference& office);

// The leaves keep the reference by address: a temporary would not outlive the call.
Cond leadingNumberIs(const Eval&, FieldReference&&, const std::string&) = delete;
Cond leadingNumberIsNoneOf(const Eval&, FieldReference&&, const std::vector<std::string>&) = delete;
Cond beginsWithNoneOf(const Eval&, FieldReference&&, const std::vector<std::string>&) = delete;
Cond beginsWithAnotherOffice(const Eval&, FieldReference&&, const FieldReference&) = delete;
Cond beginsWithAnotherOffice(const Eval&, const FieldReference&, FieldReference&&) = delete;

}  // namespace nubo::forms
