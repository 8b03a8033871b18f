#pragma once

#include "rules/formats/CheckCommand.h"

#include <map>
#include <string>

namespace quarinrules_54_0 {

class IApplikationsBed;

// One validation run of a data block: the formal check, then by check mode the occurrence rules and the rules
// of the requested rule kind.
class ValidationCommand : public CheckCommand {
public:
    ValidationCommand(IValidatorIntern* rules, const ValidationOptions& options, IMetaDataValidierung* meta,
                      ILogger* logger)
        : CheckCommand(rules, options, meta, logger) {}
    ~ValidationCommand() override = default;

    void run(IDaten* daten, const std::map<std::string, IApplikationsBed*>& conditions, IErgebnis* result);
    void runRules(IErgebnis* result);
    bool continueAfterFormalCheck(IErgebnis* result);
};

}  // namespace quarinrules_54_0
