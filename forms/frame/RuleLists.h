#pragma once

// Dispatch lists and section runners of the generated rule objects.

#include "frame/RuleFrame.h"
#include "rules/ValidationOptions.h"

#include <span>
#include <string>

namespace nubo::forms {

// One rule of a list: the rule function's name ("mvk_" and the rule's name) and the function.
struct RuleListEntry {
    const char* name;
    RuleFunction function;
};

using RuleList = std::span<const RuleListEntry>;

// A list under its name in the form's RuleLists.txt ("GW1.Fehler").
struct NamedRuleList {
    const char* name;
    const RuleList* list;
};

// Calls every rule of the list in order with the outer indices, timing each under its name.
void dispatchRules(const RuleObject& rules, MainValidatorController& controller, RuleList list,
                   const OuterIndices& outer);

// A form-level or occurrence list with the outer indices {0}; with two lists, the combined list of rule kind 3
// (the error list followed by the hint list).
void dispatchFormLevel(const RuleObject& rules, MainValidatorController& controller, RuleList list,
                       RuleList second = {});

// A section list: runs only when the section's top container is present, once for each present occurrence
// from 1 to the smaller of the largest stored top-level occurrence and 1, with the outer indices {occurrence};
// with two lists, their concatenation.
void runSection(const RuleObject& rules, MainValidatorController& controller, const std::string& section,
                RuleList list, RuleList second = {});

// The rule kinds of a run: error rules, hint rules, none, or both. Other codes are not supported.
enum class Regelart : int { Fehler = 0, Hinweise = 1, Keine = 2, Alle = 3 };

// The rule kind of the run's options.
inline Regelart regelartOf(const quarinrules_54_0::ValidationOptions& options) {
    return static_cast<Regelart>(options.regelart);
}

// std::runtime_error "Regelart <n> wird nicht unterstuetzt." for a rule kind other than 0 to 3.
[[noreturn]] void throwUnsupportedRegelart(int regelart);

// Runs the rule object's lists of the rule kind: errorRules, hintRules, none, or allRules.
template <class Rules>
void dispatchRegelart(const Rules& rules, MainValidatorController& controller, Regelart regelart) {
    switch (regelart) {
        case Regelart::Fehler:
            rules.errorRules(controller);
            return;
        case Regelart::Hinweise:
            rules.hintRules(controller);
            return;
        case Regelart::Keine:
            return;
        case Regelart::Alle:
            rules.allRules(controller);
            return;
    }
    throwUnsupportedRegelart(static_cast<int>(regelart));
}

} // namespace nubo::forms
