#pragma once

#include "rules/runtime/RtExternalIdentifier.h"
#include "rules/runtime/RuntimeController.h"

#include <exception>
#include <string>
#include <unordered_map>

namespace quarinrules_54_0 {

class CheckCommand;

// Rule severity: 0 error, 1 hint, any other value information.
using RuleSeverity = int;

// The controller every generated rule receives: the rule context, findings, application conditions and
// the formal errors of occurrence rules, on top of the rule API.
class MainValidatorController : public RuntimeController {
public:
    MainValidatorController(IErgebnis& ergebnis, RtDataStore& dataStore, ValidationLogger& logger,
                            const ValidationOptions& options, IMetaDataValidierung& meta,
                            CheckCommand* checkCommand);
    ~MainValidatorController() override = default;

    void setRuleContext(const std::string& rulePath, const int& severity, bool keepMappedLfd);
    void reportFinding(const std::string& anchorFieldName, const IterationState& state,
                       const std::string& ruleId, const std::string& message);
    void reportEvaluationError(const std::string& anchorFieldName, const IterationState& state,
                               const std::string& ruleId, const std::exception& error);
    void addResult(const std::string& ruleId, const std::string& text, RtExternalIdentifier& external);
    ValidationResultType evaluateApplikationsbedingung(const std::string& conditionName,
                                                       const RtInternalIdentifier& anchor);
    void reportFormalError(const std::string& anchorFieldName, const IterationState& state,
                           const std::string& errorKey, int formalErrorNumber);
    std::string formalErrorText(const std::string& fieldName, int formalErrorNumber) const;
    std::string valueTextOf(const RtInternalIdentifier& identifier) const;
    std::string keyValueAt(const std::string& keyFieldName, const IterationState& state) const;
    std::string usbText(int lfd) const;
    [[noreturn]] void throwValidatorException(const std::string& message) const;
    void ruleNotEvaluated(const std::string& reason) override;

    // Message placeholders.
    std::string expandPlaceholders(const IterationState& state, const std::string& message);
    // Resolves the placeholders of the message as expandPlaceholders does, in the same order and with the
    // same exceptions, without making the text.
    void resolvePlaceholders(const IterationState& state, const std::string& message);
    std::string resolveNumberPlaceholder(const std::string& token, const IterationState& state) const;
    std::string resolveIndexPlaceholder(const std::string& token, const IterationState& state,
                                        const std::string& keyFieldName) const;

    const std::string& getRuleName() const { return ruleName_; }
    RuleSeverity getSeverity() const { return severity_; }
    bool isKeepMappedLfd() const { return keepMappedLfd_; }
    // The reference of a placeholder text, parsed once per run.
    const FieldReference& placeholderReference(const std::string& text) const;

private:
    mutable std::unordered_map<std::string, FieldReference> placeholderReferences_;
    std::string ruleName_;
    bool keepMappedLfd_ = false;
    RuleSeverity severity_ = 0;
    CheckCommand* checkCommand_;
};

// One placeholder token (the text between two dollar signs) at the state.
std::string resolvePlaceholder(MainValidatorController& controller, std::string token,
                               const IterationState& state);
// "#<level>+<offset>" or "#<level>-<offset>": the innermost index moved by the offset, "0" below zero.
std::string resolveOffsetPlaceholder(MainValidatorController& controller, const std::string& token,
                                     int lastIndex);
// The field reference inside a token.
std::string parsePlaceholderReference(const std::string& token);

}  // namespace quarinrules_54_0
