// The rules' tests of a value against a predefined field type.

#include "rules/runtime/FormatDefinitionVordefiniert.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/RuntimeController.h"
#include "rules/runtime/ValidationOptions.h"

namespace quarinrules_54_0 {

// Reads the stored value and has pruefeWert check it against the named format; a return of 0
// counts as a match. The outcome is True or False, never Unknown.
ValidationResultType RuntimeController::isValidPredefinedType(const IterationState& state,
                                                              const FieldReference& ref,
                                                              const std::string& typeName) const {
    RtInternalIdentifier id = resolveIdentifier(state, ref);
    // A non-zero emptiness code ends the test before any value is read, so an unfilled field does
    // not count as valid.
    if (emptinessOf(id, false) != 0) {
        return False;
    }
    FormatDefinitionVordefiniert format(-1, -1, typeName);
    return format.pruefeWert(dataStore_->getValue(id), options_->defdaten) == 0 ? True : False;
}

// Not the plain negation of isValidPredefinedType: a field with a non-zero emptiness code yields
// False from both. Rules must not derive one result from the other.
ValidationResultType RuntimeController::isInvalidPredefinedType(const IterationState& state,
                                                                const FieldReference& ref,
                                                                const std::string& typeName) const {
    RtInternalIdentifier id = resolveIdentifier(state, ref);
    if (emptinessOf(id, false) != 0) {
        return False;
    }
    FormatDefinitionVordefiniert format(-1, -1, typeName);
    return format.pruefeWert(dataStore_->getValue(id), options_->defdaten) != 0 ? True : False;
}

}  // namespace quarinrules_54_0
