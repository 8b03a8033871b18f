// Main form GW1, "Ergänzende Angaben": the mark and the text of supplementary information, given both (a
// hint that the office will read them) or neither. Each rule evaluates one state; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReferences& markAndText() {
    static const FieldReferences fields{nubo::forms::ref(kErgAngaben.field("E7411707")),
                                        nubo::forms::ref(kErgAngaben.field("E7411702"))};
    return fields;
}

const RuleRow kRules[] = {
    {{"GW1_301", "/GW1/Erg_Angaben/GW1_301_HW", kHint, "E7411707",
      "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur zu "
      "machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte "
      "berücksichtigt werden sollen. Falls Sie lediglich Belege oder Aufstellungen zu Ihrer "
      "Grundsteuererklärung einreichen wollen, machen Sie hier bitte keine Angaben."},
     &kOnce,
     [](Eval& x) { return x.isFilled(markAndText()); }},
    {{"GW1_302", "/GW1/Erg_Angaben/GW1_302", kError, "E7411707",
      "Es wurde angegeben, dass ergänzende Angaben oder Sachverhalte zur Grundsteuererklärung zu "
      "berücksichtigen sind. Im dazugehörigen Textfeld wurden jedoch keine weiteren Angaben gemacht, oder "
      "umgekehrt. Bitte prüfen Sie Ihre Eingaben."},
     &kOnce,
     [](Eval& x) { return x.isPartiallyFilled(markAndText()); }},
};

}  // namespace

void mvk_GW1_301_HW(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_301");
}
void mvk_GW1_302(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_302");
}

}  // namespace nubo_grundsteuerni_2
