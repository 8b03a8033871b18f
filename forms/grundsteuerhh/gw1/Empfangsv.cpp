// Main form GW1, the authorised recipient: the statement of line 66 only for a community of part-owners.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw1/Sections.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

// isFilled(E7412901, E7401340) and E7401340 "!=" "6".
void mvk_GW1_119(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_119", "/GW1/Empfangsv/GW1_119", kHint, "E7412901",
                             "Die Angabe in Zeile 66 zur/zum Empfangsbevollmächtigten im Sinne von § 183 der "
                             "Abgabenordnung soll nur bei einer Bruchteilsgemeinschaft erfolgen."};
    static const FieldReferences both{nubo::forms::ref(kEmpfangsv.field("E7412901")), relation()};
    runRule(c, outer, def, kEmpfangsv.space,
            [](Eval& x) { return x.isFilled(both) && x.str(relation()) != "6"; });
}

}  // namespace nubo_grundsteuerhh_2
