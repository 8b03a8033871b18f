// Main form GW1 as a whole: one identification number at several owners. The condition is the federal
// rule's; the row is the form's own.

#include "grundsteuerby/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Conditions.h"

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;
namespace conditions = nubo_grundsteuerwert_2::conditions;

void mvk_GW1_1013(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef row{"GW1_1013", "/GW1/GW1_1013", kError, "E7404519",
                             "Es wurde mehrfach die Identifikationsnummer $E7404519@-2@1@e@1.Wert$ beim "
                             "Eigentümer / der Eigentümerin beziehungsweise beim Miteigentümer / der "
                             "Miteigentümerin angegeben. Da die Identifikationsnummern personenbezogen "
                             "eindeutig vergeben werden, ist die unzulässig. Bitte prüfen Sie die Angaben."};
    conditions::GW1_1013(c, outer, row);
}

}  // namespace nubo_grundsteuerby_2
