// Main form GW1, the statement that the economic unit extends over several municipalities: only for an
// agricultural business.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw1/Sections.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

// isFilled(E7401310, E7401190) and E7401310 "!=" "3".
void mvk_GW1_401(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_401", "/GW1/Mehrere_Gemeinden/GW1_401", kError, "E7401190",
        "Die Angabe, dass sich die wirtschaftliche Einheit über mehrere hebeberechtigte Gemeinden erstreckt, "
        "ist nur bei Betrieben der Land- und Forstwirtschaft möglich. Als Art der wirtschaftlichen Einheit "
        "wurde aber eine wirtschaftliche Einheit des Grundvermögens angegeben."};
    static const FieldReferences both{kindOfUnit(), nubo::forms::ref(kMehrereGemeinden.field("E7401190"))};
    runRule(c, outer, def, kMehrereGemeinden.space,
            [](Eval& x) { return x.isFilled(both) && x.str(kindOfUnit()) != "3"; });
}

}  // namespace nubo_grundsteuerhh_2
