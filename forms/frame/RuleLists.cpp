/*
 * Runs lists of rules against a controller and times each rule. The form-level and section entry
 * points both end in dispatchRules; they differ in the outer indices they pass and in whether they
 * first ask for a container.
 */
#include "frame/RuleLists.h"

#include <stdexcept>

namespace nubo::forms {

void dispatchRules(const RuleObject& rules, MainValidatorController& controller, RuleList list,
                   const OuterIndices& outer) {
    const int occurrence = outer.empty() ? 0 : outer.front();
    for (const RuleListEntry& entry : list) {
        auto token = controller.startTiming();
        entry.function(rules, controller, outer);
        controller.logTiming(entry.name, occurrence, token);
    }
}

void dispatchFormLevel(const RuleObject& rules, MainValidatorController& controller, RuleList list,
                       RuleList second) {
    static const OuterIndices formLevel{0};
    dispatchRules(rules, controller, list, formLevel);
    dispatchRules(rules, controller, second, formLevel);
}

void runSection(const RuleObject& rules, MainValidatorController& controller, const std::string& section,
                RuleList list, RuleList second) {
    // Only False stops the run: any other answer of the three-valued test, Unknown included, lets
    // the section go on.
    if (controller.containerExists(section, 0, 0) == quarinrules_54_0::False)
        return;
    const int stored = controller.getMaxOccurrence(0);
    // Caps the loop at one occurrence: 5 stored gives 1, while 0 stays 0 and the loop body does
    // not run.
    const int last = stored < 1 ? stored : 1;
    for (int i = 1; i <= last; ++i) {
        if (controller.containerExists(section, i, 0) == quarinrules_54_0::False)
            continue;
        const OuterIndices outer{i};
        dispatchRules(rules, controller, list, outer);
        dispatchRules(rules, controller, second, outer);
    }
}

void throwUnsupportedRegelart(int regelart) {
    throw std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
}

}  // namespace nubo::forms
