#pragma once

#include "rules/runtime/QuarinRulesException.h"

namespace quarinrules_54_0 {

// A payload document that could not be parsed.
class XMLException : public QuarinRulesException {
public:
    XMLException(std::string a, std::string b, std::string c, const std::string& message)
        : QuarinRulesException(std::move(a), std::move(b), std::move(c), message) {}
    XMLException(const XMLException&) = default;
};

}  // namespace quarinrules_54_0
