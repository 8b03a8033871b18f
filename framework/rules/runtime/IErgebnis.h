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
};

}  // namespace quarinrules_54_0
