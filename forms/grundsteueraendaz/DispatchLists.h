#pragma once

#include "frame/RuleLists.h"

#include <span>

namespace nubo_grundsteueraendaz_2 {

// The rule lists of the change notice in call order. A list holds the rules that exist so far, each at its
// place in the full order of RuleLists.txt.
extern const nubo::forms::RuleList kFormebeneFehler;
extern const nubo::forms::RuleList kAenderungsanzeigeFehler;
extern const nubo::forms::RuleList kAnhaengeFehler;
extern const nubo::forms::RuleList kAenderungsanzeigeHinweise;
extern const nubo::forms::RuleList kAnhaengeHinweise;
extern const nubo::forms::RuleList kVorkommen;

// Every list under its name in RuleLists.txt.
struct NamedRuleList {
    const char* name;
    const nubo::forms::RuleList* list;
};
std::span<const NamedRuleList> namedRuleLists();

}  // namespace nubo_grundsteueraendaz_2
