// Main form GW1, ownership relation: a community by inheritance or fractions without its block, a property
// community without owners. The conditions are the federal rules'; the rows are the form's own.

#include "grundsteuerby/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Conditions.h"

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;
namespace conditions = nubo_grundsteuerwert_2::conditions;

void mvk_GW1_210_Gemeinschaft(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef row{"GW1_210_Gemeinschaft", "/GW1/Eigentumsverh/GW1_210_Gemeinschaft", kError,
                             "E7403301",
                             "Bei Erbengemeinschaft und Bruchteilsgemeinschaft muss die Gemeinschaft im "
                             "Abschnitt \"Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und "
                             "Gemeinschaft ohne geschäftsüblichen Namen\" angegeben werden."};
    conditions::GW1_210_Gemeinschaft(c, outer, row);
}

void mvk_GW1_211(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef row{"GW1_211", "/GW1/Eigentumsverh/GW1_211", kError, "E7401340",
                             "Es wurden bei einer Grundstücksgemeinschaft keine Angaben im Abschnitt "
                             "\"Eigentümer/innen beziehungsweise Miteigentümer/innen\" gemacht."};
    conditions::GW1_211(c, outer, row);
}

}  // namespace nubo_grundsteuerby_2
