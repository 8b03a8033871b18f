#pragma once

namespace quarinrules_54_0 {

class MainValidatorController;
struct ValidationOptions;

// The rule object of a form: its occurrence rules and its rules by rule kind.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;
    virtual void checkOccurrences(MainValidatorController& controller) = 0;
    // Rule kind 0 the error rules, 1 the hint rules, 3 both, 2 none; another value throws std::runtime_error
    // "Regelart <n> wird nicht unterstuetzt.".
    virtual void checkRules(MainValidatorController& controller, const ValidationOptions& options) = 0;
};

}  // namespace quarinrules_54_0
