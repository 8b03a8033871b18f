// Main form GW1, "Ergänzende Angaben": the mark and the text of supplementary information, given both (a hint
// that the office will read them) or neither.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw1/Sections.h"

#include "frame/ConjunctRows.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw1;

namespace {

// The two rows test the same pair of fields, so E7411707 and E7411702 have to be changed in both
// together. With both filled GW1_301 gives its hint, with just one of them GW1_302 gives its
// error, and with neither the form stays silent.
const ConjunctRule kRules[] = {
    {{"GW1_301", "/GW1/Erg_Angaben/GW1_301_HW", kHint, "E7411707",
      "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur zu "
      "machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte "
      "berücksichtigt werden sollen. Falls Sie lediglich Belege oder Aufstellungen zu Ihrer Erklärung zur "
      "Feststellung des Grundsteuerwerts einreichen wollen, machen Sie hier bitte keine Angaben."},
     {filled({"E7411707", "E7411702"})}},
    {{"GW1_302", "/GW1/Erg_Angaben/GW1_302", kError, "E7411707",
      "Es wurde angegeben, dass ergänzende Angaben oder Sachverhalte zur Erklärung zur Feststellung des "
      "Grundsteuerwerts zu berücksichtigen sind. Im dazugehörigen Textfeld wurden jedoch keine weiteren "
      "Angaben gemacht, oder umgekehrt. Bitte prüfen Sie Ihre Eingaben."},
     {partiallyFilled({"E7411707", "E7411702"})}},
};

}  // namespace

// The suffix _HW belongs to the function name and the rule path, while the row's id is plain
// "GW1_301"; the lookup has to use the id.
void mvk_GW1_301_HW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kErgAngaben, familyMember(kRules, "GW1_301"));
}

// The row is picked by its id and not by its position in kRules.
void mvk_GW1_302(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kErgAngaben, familyMember(kRules, "GW1_302"));
}

}  // namespace nubo_grundsteuerhh_2
