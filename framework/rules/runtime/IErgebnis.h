#pragma once

#include <string>

#include "rules/runtime/IIdentifier.h"

namespace quarinrules_54_0 {

// The sink for findings: rule path (or "formalePruefung"), rule id (or error key), field instance, text.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;
    virtual void addInfo(const std::string& ruleName, const std::string& ruleId,
                         const IIdentifier& identifier, const std::string& text) = 0;
    virtual void addHinweis(const std::string& ruleName, const std::string& ruleId,
                            const IIdentifier& identifier, const std::string& text) = 0;
    virtual void addFehler(const std::string& ruleName, const std::string& ruleId,
                           const IIdentifier& identifier, const std::string& text) = 0;
    virtual int getAnzahl() = 0;
    // Whether a finding of the kind (0 error, 1 hint, any other value information) with the rule id gets
    // beyond the sink. One that does not is still added, with a text that may have been left empty.
    virtual bool reaches(int kind, const std::string& ruleId) const {
        (void)kind;
        (void)ruleId;
        return true;
    }
};

}  // namespace quarinrules_54_0
