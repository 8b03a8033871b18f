#pragma once

#include "rules/runtime/QuarinRulesException.h"

namespace quarinrules_54_0 {

// Raised by the rule runtime for a missing or failing application condition; a std::runtime_error,
// so a rule's handler turns it into an evaluation-error finding.
class ValidatorException : public QuarinRulesException {
public:
    ValidatorException(std::string anwendung, std::string appVersion, std::string datenart,
                       const std::string& message)
        : QuarinRulesException(std::move(anwendung), std::move(appVersion), std::move(datenart), message) {}
    ValidatorException(const ValidatorException&) = default;
};

}  // namespace quarinrules_54_0
