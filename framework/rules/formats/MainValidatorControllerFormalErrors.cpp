// Formal errors that occurrence rules report through the controller.

#include "rules/formats/CheckCommand.h"
#include "rules/meta/FormalCheckContext.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/MainValidatorController.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/RuntimeConstants.h"

#include <boost/algorithm/string/replace.hpp>

namespace quarinrules_54_0 {

// The anchor field and the iteration state give the internal identifier under which the value is
// read. dataStore_ supplies both its external form and the value text, so the data must be set
// there before a rule reports.
void MainValidatorController::reportFormalError(const std::string& anchorFieldName,
                                                const IterationState& state, const std::string& errorKey,
                                                int formalErrorNumber) {
    RtInternalIdentifier internal = makeAnchorIdentifier(anchorFieldName, state);
    RtExternalIdentifier external = dataStore_->toExternal(internal);
    std::string text = formalErrorText(anchorFieldName, formalErrorNumber);
    std::string value = dataStore_->getValueText(internal);
    if (text.find(PLACEHOLDER_FIELD_VALUE) != std::string::npos) {
        boost::algorithm::replace_all(text, PLACEHOLDER_FIELD_VALUE, value);
    }
    text = expandFormalErrorMessage(text, dataStore_->getDaten(), external, value);
    // Without a check command no entry reaches ergebnis_, but the field is still marked invalid in
    // the store below.
    if (checkCommand_ != nullptr) {
        checkCommand_->addFormalError(ergebnis_, &external, errorKey, text);
    }
    dataStore_->markInvalidAndRecord(internal);
}

// Number 94 takes the message that the meta data holds for this field, so fieldName matters only
// there. Other numbers get their text by number alone.
std::string MainValidatorController::formalErrorText(const std::string& fieldName,
                                                     int formalErrorNumber) const {
    if (formalErrorNumber == 94) {
        return meta_->getCustomErrorMessageForRequired(fieldName);
    }
    return getFormalErrorText(formalErrorNumber);
}

}  // namespace quarinrules_54_0
