/*
 * Defines the form's six rule lists, which hold no rules yet, and pairs each with its name. The
 * table stores their addresses, so a lookup by name reaches the same objects that the form's rule
 * runs use.
 */
#include "grundsteueraendaz/DispatchLists.h"

#include "grundsteueraendaz/Rules.h"

namespace nubo_grundsteueraendaz_2 {

using nubo::forms::RuleList;

const RuleList kFormebeneFehler{};
const RuleList kAenderungsanzeigeFehler{};
const RuleList kAnhaengeFehler{};
const RuleList kAenderungsanzeigeHinweise{};
const RuleList kAnhaengeHinweise{};
const RuleList kVorkommen{};

std::span<const NamedRuleList> namedRuleLists() {
    // Static, because the returned span does not own the array.
    static const NamedRuleList lists[] = {
        {"Formebene.Fehler", &kFormebeneFehler},
        {"Aenderungsanzeige.Fehler", &kAenderungsanzeigeFehler},
        {"Anhaenge.Fehler", &kAnhaengeFehler},
        {"Aenderungsanzeige.Hinweise", &kAenderungsanzeigeHinweise},
        {"Anhaenge.Hinweise", &kAnhaengeHinweise},
        {"Vorkommen", &kVorkommen},
    };
    return lists;
}

}  // namespace nubo_grundsteueraendaz_2
