#pragma once

#include <string>

#include "rules/verifiers/IFeldtypVordefiniert.h"

namespace quarinrules_54_0 {

// The one verifier instance of a predefined type, created on first use. The name is compared
// byte for byte; an unknown name throws std::runtime_error "Ungueltiger Vordefinierter Typ".
IFeldtypVordefiniert& getVerifier(const std::string& typName);

// Whether values of the type convert between display and internal form.
bool isKonvertierbarerTyp(const std::string& typName);

}  // namespace quarinrules_54_0
