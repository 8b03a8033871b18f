#pragma once

#include "frame/GeneratedValidator.h"

namespace nubo_grundsteuerni_2 {

// The validator of the declaration: its meta data, its rule object and its properties.
class JXValidator_nubo_grundsteuerni_2 : public nubo::forms::GeneratedValidator {
public:
    boost::any getProperty(const std::string& key) const override;

protected:
    Parts createParts() const override;
    const char* validatorName() const override { return "Validator_nubo_grundsteuerni_2"; }
};

// A new validator for outside callers, which give it back to the Release function.
NUBO_FORM_EXPORT const JXValidator_nubo_grundsteuerni_2* ErzeugeJXValidator_nubo_grundsteuerni_2();
// Destroys a validator of the Erzeuge function; null is ignored.
NUBO_FORM_EXPORT void ReleaseJXValidator_nubo_grundsteuerni_2(const JXValidator_nubo_grundsteuerni_2* validator);

}  // namespace nubo_grundsteuerni_2
