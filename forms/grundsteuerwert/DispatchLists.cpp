#include "grundsteuerwert/DispatchLists.h"

#include "grundsteuerwert/Rules.h"

#include <array>

namespace nubo_grundsteuerwert_2 {

using nubo::forms::RuleList;
using nubo::forms::RuleListEntry;

namespace {

constexpr std::array kFormebeneFehlerRules{
    RuleListEntry{"mvk_GW1_001", &mvk_GW1_001},
};

}  // namespace

const RuleList kFormebeneFehler{kFormebeneFehlerRules};
const RuleList kGW1Fehler{};
const RuleList kGW2Fehler{};
const RuleList kGW3Fehler{};
const RuleList kGW3AFehler{};
const RuleList kVorsatzFehler{};
const RuleList kFormebeneHinweise{};
const RuleList kGW1Hinweise{};
const RuleList kGW2Hinweise{};
const RuleList kGW3Hinweise{};
const RuleList kGW3AHinweise{};
const RuleList kVorkommenEigentuemer{};
const RuleList kVorkommenFlurstuecke{};

std::span<const NamedRuleList> namedRuleLists() {
    static const NamedRuleList lists[] = {
        {"Formebene.Fehler", &kFormebeneFehler},     {"GW1.Fehler", &kGW1Fehler},
        {"GW2.Fehler", &kGW2Fehler},                 {"GW3.Fehler", &kGW3Fehler},
        {"GW3A.Fehler", &kGW3AFehler},               {"Vorsatz.Fehler", &kVorsatzFehler},
        {"Formebene.Hinweise", &kFormebeneHinweise}, {"GW1.Hinweise", &kGW1Hinweise},
        {"GW2.Hinweise", &kGW2Hinweise},             {"GW3.Hinweise", &kGW3Hinweise},
        {"GW3A.Hinweise", &kGW3AHinweise},           {"Vorkommen.Eigentuemer", &kVorkommenEigentuemer},
        {"Vorkommen.Flurstuecke", &kVorkommenFlurstuecke},
    };
    return lists;
}

}  // namespace nubo_grundsteuerwert_2
