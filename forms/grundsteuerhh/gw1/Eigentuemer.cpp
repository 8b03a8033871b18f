// Main form GW1, the owners: every participant states its share of the economic unit.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw1/Sections.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

// Per present owner (the first one visited also when absent): isContainerFilled(owner) and neither number of
// the share given.
void mvk_GW1_053(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_053", "/GW1/Eigentuemer/GW1_053", kError, "E7404570",
        "Bitte geben Sie für jeden Beteiligten den Anteil an der wirtschaftlichen Einheit "
        "(Grundstück/Betrieb der Land- und Forstwirtschaft) an."};
    static const FieldReferences owner{nubo::forms::ref(kEigentuemer.group())};
    static const FieldReferences share{nubo::forms::ref(kAnteil.field("E7404570")),
                                       nubo::forms::ref(kAnteil.field("E7404571"))};
    runRule(c, outer, def, kAnteil.space,
            [](Eval& x) { return x.isContainerFilled(owner) && x.isEmpty(share); });
}

}  // namespace nubo_grundsteuerhh_2
