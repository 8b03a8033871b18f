#pragma once

#include "frame/RuleLists.h"

#include <span>

namespace nubo_grundsteuerwert_2 {

// The rule lists of the declaration in call order. A list holds the rules that exist so far, each at its
// place in the full order of RuleLists.txt.
extern const nubo::forms::RuleList kFormebeneFehler;
extern const nubo::forms::RuleList kGW1Fehler;
extern const nubo::forms::RuleList kGW2Fehler;
extern const nubo::forms::RuleList kGW3Fehler;
extern const nubo::forms::RuleList kGW3AFehler;
extern const nubo::forms::RuleList kVorsatzFehler;
extern const nubo::forms::RuleList kFormebeneHinweise;
extern const nubo::forms::RuleList kGW1Hinweise;
extern const nubo::forms::RuleList kGW2Hinweise;
extern const nubo::forms::RuleList kGW3Hinweise;
extern const nubo::forms::RuleList kGW3AHinweise;
extern const nubo::forms::RuleList kVorkommenEigentuemer;
extern const nubo::forms::RuleList kVorkommenFlurstuecke;

// Every list under its name in RuleLists.txt.
struct NamedRuleList {
    const char* name;
    const nubo::forms::RuleList* list;
};
std::span<const NamedRuleList> namedRuleLists();

}  // namespace nubo_grundsteuerwert_2
