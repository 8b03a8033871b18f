#pragma once

#include <map>
#include <memory>
#include <string>

#include "rules/verifiers/UstIdNrValidators.h"

namespace quarinrules_54_0 {

using UstIdNrValidatorMap = std::map<std::string, std::unique_ptr<IUstIdNrValidator>>;

// One validator per accepted country code, and the German validator that allows a leading 0 for
// the business identification numbers. Read only after construction.
struct UstIdNrValidatorRegistry {
    UstIdNrValidatorRegistry();
    // Deletes the country validators first, then the separate German one.
    ~UstIdNrValidatorRegistry();
    UstIdNrValidatorRegistry(const UstIdNrValidatorRegistry&) = delete;
    UstIdNrValidatorRegistry& operator=(const UstIdNrValidatorRegistry&) = delete;

    // Exact, case-sensitive lookup; null for an unknown code.
    const IUstIdNrValidator* find(const std::string& code) const;
    const IUstIdNrValidator* getWIdNrValidator() const { return wIdNrValidator.get(); }

    UstIdNrValidatorMap validators;
    std::unique_ptr<DeutschlandValidator> wIdNrValidator;
};

UstIdNrValidatorMap createUstIdNrValidatorMap();

// The process-wide registry, created on first use.
UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry();

}  // namespace quarinrules_54_0
