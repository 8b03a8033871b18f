/*
 * Runs a validation in stages over one shared dataStore. run fills the store and measures the
 * time; runRules does the formal check and, if check mode and result allow it, evaluates the
 * occurrences and then the rules through a controller on the same store and result.
 */
#include "rules/formats/ValidationCommand.h"

#include "rules/runtime/IErgebnis.h"
#include "rules/runtime/IValidatorIntern.h"
#include "rules/runtime/MainValidatorController.h"

namespace quarinrules_54_0 {

void ValidationCommand::run(IDaten* daten, const std::map<std::string, IApplikationsBed*>& conditions,
                            IErgebnis* result) {
    const ValidationLogger::Token token = logger.startTimer();
    // Conditions and data must be in the store before runRules, which is handed only the result.
    dataStore.setConditions(conditions);
    dataStore.setDaten(daten);
    runRules(result);
    if (logger.isTraceEnabled()) {
        logger.logElapsed("Die Validierung der neuen Schnittstelle benoetigt ", token);
    }
}

void ValidationCommand::runRules(IErgebnis* result) {
    CheckCommand::run(result);
    if (!continueAfterFormalCheck(result)) {
        return;
    }
    MainValidatorController controller(*result, dataStore, logger, options, *meta, this);
    logger.info("Starte alleRegeln");
    validator->checkOccurrences(controller);
    validator->checkRules(controller, options);
}

bool ValidationCommand::continueAfterFormalCheck(IErgebnis* result) {
    if (options.checkMode == 0) {
        if (logger.isInfoEnabled()) {
            logger.info("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
        }
        return false;
    }
    if (options.checkMode == 1) {
        // Up to testIdNummerCount entries do not stop the run: with a count of 1, one entry passes
        // and two end it.
        if (result->getAnzahl() <= testIdNummerCount) {
            return true;
        }
        if (logger.isInfoEnabled()) {
            logger.info("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
        }
        return false;
    }
    return true;
}

}  // namespace quarinrules_54_0
