#pragma once

// The condition of the beneficiary hints: an exemption whose number does not admit the declaration's kind of
// ownership. A form gives its exemption table as rows; references are kept by address and must outlive the
// rule call (rule statics or locals).

#include <string>
#include <vector>

#include "frame/RuleFrame.h"

namespace nubo::forms {

// One row of an exemption table: the exemption number and the kinds of ownership it admits.
struct AdmittedOwnership {
    const char* exemption;
    std::vector<std::string> kinds;
};

// isFilled(exemption) and isFilled(ownership) and, trying the rows in order, the first whose number the
// exemption field holds (compareString ==) and whose kinds the ownership is none of (isNoneOf). Each list
// holds the one field.
Cond ownershipNotAdmitted(const Eval& x, const FieldReferences& exemption, const FieldReferences& ownership,
                          const std::vector<AdmittedOwnership>& table);
Cond ownershipNotAdmitted(const Eval&, FieldReferences&&, const FieldReferences&,
                          const std::vector<AdmittedOwnership>&) = delete;
Cond ownershipNotAdmitted(const Eval&, const FieldReferences&, FieldReferences&&,
                          const std::vector<AdmittedOwnership>&) = delete;

}  // namespace nubo::forms
