// Property annex GW2, delimitable exempt parts of a building: the exemption number missing, and the hint that
// the number asks for a beneficiary. The conditions are Lower Saxony's, on this form's exemption number
// E7440404; the rows are the form's own.

#include "grundsteuerby/RuleDeclarations.h"
#include "grundsteuerni/gw2/Conditions.h"

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;
namespace conditions = nubo_grundsteuerni_2::conditions;

void mvk_GW2_221(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef row{"GW2_221", "/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar/GW2_221", kError, "E7440404",
                             "Es wurde angegeben, dass ein räumlich abgrenzbarer Teil des Gebäudes / "
                             "Gebäudeteils für steuerbefreite Zwecke verwendet wird, die Nummer der "
                             "Steuerbefreiung wurde jedoch nicht erklärt."};
    conditions::GW2_221(c, outer, row);
}

void mvk_GW2_608(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef row{"GW2_608", "/GW2/Ang_Wohn/Ang_WohnEinz/Abgrenzbar/GW2_608", kHint, "E7440404",
                             "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung "
                             "ein begünstigter Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes "
                             "sein müssen."};
    conditions::GW2_608(c, outer, row);
}

}  // namespace nubo_grundsteuerby_2
