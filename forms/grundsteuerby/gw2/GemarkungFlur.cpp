// Property annex GW2, parcel rows: the district against the block's municipality in Bavaria. The condition is
// Lower Saxony's; the row is the form's own.

#include "grundsteuerby/RuleDeclarations.h"
#include "grundsteuerni/gw2/Conditions.h"

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;
namespace conditions = nubo_grundsteuerni_2::conditions;

void mvk_Angabe_Gemeinde_Gemarkung_falsch_GW2_BY_nubo(const RuleObject&, MainValidatorController& c,
                                                      const OuterIndices& outer) {
    static const RuleDef row{"GW2_060_BY",
                             "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/"
                             "Angabe_Gemeinde_Gemarkung_falsch_GW2_BY_nubo",
                             kError, "E7423511",
                             "Die Kombination aus Bundesland Bayern, der angegebenen Gemeinde und der "
                             "angegebenen Gemarkung ist nicht schlüssig. Bitte prüfen Sie ihre Angaben."};
    conditions::GW2_060(c, outer, row, "BY");
}

}  // namespace nubo_grundsteuerby_2
