// Main form GW1, receiving proxy: the authorised recipient of line 67 outside a community by fractions. The
// condition is the federal rule's; the row is the form's own.

#include "grundsteuerby/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Conditions.h"

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;
namespace conditions = nubo_grundsteuerwert_2::conditions;

void mvk_GW1_119(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef row{"GW1_119", "/GW1/Empfangsv/GW1_119", kHint, "E7412901",
                             "Die Angabe in Zeile 67 zum Empfangsbevollmächtigten im Sinne von § 183 der "
                             "Abgabenordnung soll nur bei einer Bruchteilsgemeinschaft erfolgen."};
    conditions::GW1_119(c, outer, row);
}

}  // namespace nubo_grundsteuerby_2
