/*
 * Carries the context of the rule being run and turns what the rule reports into entries of the
 * result sink. A finding passes from reportFinding, which makes the text and the external
 * identifier, to addResult, which picks the sink method by severity and then tells the logger.
 * Name, severity and lfd mode are shared state that setRuleContext replaces together, so it has to
 * run before a rule reports. The other methods read the data store and the metadata for
 * application conditions and for message placeholders.
 */
#include "rules/runtime/MainValidatorController.h"

#include "rules/runtime/MetaLookups.h"

#include "rules/runtime/IApplikationsBed.h"
#include "rules/runtime/IErgebnis.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/ValidationOptions.h"
#include "rules/runtime/ValidatorException.h"
#include "rules/values/IFormatDefinition.h"

#include <set>

namespace quarinrules_54_0 {

MainValidatorController::MainValidatorController(IErgebnis& ergebnis, RtDataStore& dataStore,
                                                 ValidationLogger& logger, const ValidationOptions& options,
                                                 IMetaDataValidierung& meta, CheckCommand* checkCommand)
    : RuntimeController(ergebnis, dataStore, logger, options, meta), checkCommand_(checkCommand) {}

// The severity is copied, so a later change to the caller's variable does not affect the findings
// of this rule.
void MainValidatorController::setRuleContext(const std::string& rulePath, const int& severity,
                                             bool keepMappedLfd) {
    ruleName_ = rulePath;
    keepMappedLfd_ = keepMappedLfd;
    severity_ = severity;
}

void MainValidatorController::reportFinding(const std::string& anchorFieldName, const IterationState& state,
                                            const std::string& ruleId, const std::string& message) {
    // A message without placeholders is handed on as it is; the text of a finding that never gets beyond the
    // sink is not made, but its placeholders are still resolved for what they throw.
    const bool plain = message.find('$') == std::string::npos;
    // The sink decides by severity and rule id whether the text will be needed, which spares the
    // costly expansion for findings it drops.
    const bool reaches = ergebnis_->reaches(severity_, ruleId);
    if (!reaches && !plain)
        resolvePlaceholders(state, message);
    // An empty string with static lifetime, so that text below can be a reference in all three
    // cases and a plain message is not copied.
    static const std::string none;
    const std::string expanded = plain || !reaches ? std::string() : expandPlaceholders(state, message);
    const std::string& text = !reaches ? none : plain ? message : expanded;
    // The anchor field at this state is the place the finding is attached to; the sink and the
    // logger get its external form.
    RtInternalIdentifier internal = makeAnchorIdentifier(anchorFieldName, state);
    RtExternalIdentifier external = dataStore_->toExternal(internal);
    // Unless the rule keeps the lfd that toExternal set, the finding carries the lfd of the state,
    // which sits at position 0. A state without indices, as from a call outside any iteration, has
    // none to offer and gives INDEX_NO_LFD.
    if (!keepMappedLfd_) {
        external.setLfdNr(state.indices().empty() ? INDEX_NO_LFD : state.get(0));
    }
    // Runs even when the text does not reach beyond the sink; the finding is then added with an
    // empty text and the logger still learns that the rule fired.
    addResult(ruleId, text, external);
}

// An evaluation error is reported as an ordinary finding of the rule, with the same severity,
// anchor and lfd handling.
void MainValidatorController::reportEvaluationError(const std::string& anchorFieldName,
                                                    const IterationState& state, const std::string& ruleId,
                                                    const std::exception& error) {
    reportFinding(anchorFieldName, state, ruleId,
                  std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + error.what());
}

// Severity 0 becomes a Fehler and 1 a Hinweis; every other value, such as 2 or -1, falls through
// to Info. The debug level is asked first so that no message is built for nothing.
void MainValidatorController::addResult(const std::string& ruleId, const std::string& text,
                                        RtExternalIdentifier& external) {
    if (severity_ == 0) {
        if (logger_->isDebugEnabled()) {
            logger_->debug("Fuege Fehler ein");
        }
        ergebnis_->addFehler(ruleName_, ruleId, external, text);
    } else if (severity_ == 1) {
        if (logger_->isDebugEnabled()) {
            logger_->debug("Fuege Hinweis ein");
        }
        ergebnis_->addHinweis(ruleName_, ruleId, external, text);
    } else {
        if (logger_->isDebugEnabled()) {
            logger_->debug("Fuege Info ein");
        }
        ergebnis_->addInfo(ruleName_, ruleId, external, text);
    }
    logger_->ruleFires(ruleName_, external, dataStore_->getDaten());
}

// Returns True or False as the condition decides. A condition that is not found, or one that
// throws, ends in a ValidatorException naming the condition and the rule.
ValidationResultType MainValidatorController::evaluateApplikationsbedingung(
    const std::string& conditionName, const RtInternalIdentifier& anchor) {
    RtExternalIdentifier external = dataStore_->toExternal(anchor);
    IApplikationsBed* condition = dataStore_->findApplikationsbedingung(conditionName);
    if (condition == nullptr) {
        throwValidatorException("Applikationsbedingung '" + conditionName + "' für Regel '" + ruleName_ +
                                "' fehlt");
    }
    std::set<RtExternalIdentifier> faultyIdentifiers;
    dataStore_->copyFaultyIdentifiers(faultyIdentifiers);
    // The condition takes pointers, and these point into faultyIdentifiers, so that set must stay
    // alive and unchanged until evaluate has returned. The pointer set is ordered by address, not
    // by identifier.
    std::set<const IIdentifier*> faulty;
    for (const RtExternalIdentifier& identifier : faultyIdentifiers) {
        faulty.insert(&identifier);
    }
    // Filled at the condition's discretion and dropped afterwards; only the returned bool counts
    // here.
    std::set<const IIdentifier*> found;
    std::string failure;
    // The handlers only compose the text. Logging and throwing follow once for both, after the
    // original exception has been handled.
    try {
        bool holds =
            condition->evaluate(dataStore_->getDaten(), external, found, faulty, logger_->getInner());
        return holds ? True : False;
    } catch (const std::exception& e) {
        failure = "Applikationsbedingung '" + conditionName + "' in Regel '" + ruleName_ +
                  "' wirft Exception: '" + e.what() + "'.";
    } catch (...) {
        failure = "Applikationsbedingung '" + conditionName + "' in Regel '" + ruleName_ +
                  "' wirft unbekannte Exception";
    }
    if (logger_->isErrorEnabled()) {
        logger_->error(failure);
    }
    throwValidatorException(failure);
}

// A field without a value text is shown as the zero text of its format; without a format the
// result stays empty.
std::string MainValidatorController::valueTextOf(const RtInternalIdentifier& identifier) const {
    std::string text = dataStore_->getValueText(identifier);
    if (!text.empty()) {
        return text;
    }
    const IFormatDefinition* format = meta_->getFormatDefinition(identifier.getName());
    if (format == nullptr) {
        return std::string();
    }
    return format->getZeroText(meta_, options_->darstellungsInformation);
}

// The key of a semantic level is taken straight from the state. Otherwise the key field is read at
// the state's indices, with its own last level set to 1.
std::string MainValidatorController::keyValueAt(const std::string& keyFieldName,
                                                const IterationState& state) const {
    if (!state.semanticKey().empty()) {
        return state.semanticKey();
    }
    const std::size_t levels = meta_->getMaxIndices(keyFieldName).size();
    const std::vector<int>& stateIndices = state.indices();
    std::vector<int> indices(levels, 0);
    // State position 0 is the lfd, so level i takes position i+1, and levels the state does not
    // reach stay 0. State {2, 3, 4} and a key field of three levels give {3, 4, 0}, then {3, 4, 1}
    // after the last level is set; with two levels the result is {3, 1}.
    for (std::size_t i = 0; i < levels && i + 1 < stateIndices.size(); ++i) {
        indices[i] = stateIndices[i + 1];
    }
    if (!indices.empty()) {
        indices.back() = 1;
    }
    return dataStore_->getValue(RtInternalIdentifier(keyFieldName, std::move(indices), INDEX_NO_LFD));
}

std::string MainValidatorController::usbText(int lfd) const { return dataStore_->getUsbTable().usbText(lfd); }

void MainValidatorController::throwValidatorException(const std::string& message) const {
    // The qualification is needed because the member of the same name hides the free function.
    quarinrules_54_0::throwValidatorException(message, *meta_);
}

void MainValidatorController::ruleNotEvaluated(const std::string& reason) {
    logger_->ruleNotEvaluated(ruleName_, reason);
}

}  // namespace quarinrules_54_0
