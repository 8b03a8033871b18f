// Main form GW1, line 30 "Ergänzende Angaben": the supplementary information, and its mark without text or the
// other way round.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReferences& line30() {
    static const FieldReferences fields{ref("E7413001@-2@1@1@1"), ref("E7411702@-2@1@1@1")};
    return fields;
}

}  // namespace

// The hint applies when the pair is filled. It marks no mistake, but tells the taxpayer that the
// entry will be examined and is not meant for announcing enclosures, hence kHint.
void mvk_GW1_301_HW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_301", "/GW1/Erg_Angaben/GW1_301_HW", kHint, "E7413001",
        "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur zu machen, "
        "wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt "
        "werden sollen. Falls Sie lediglich Belege oder Aufstellungen zu Ihrer Erklärung zur Feststellung des "
        "Grundsteuerwerts einreichen wollen, machen Sie hier bitte keine Angaben."};
    runRule(c, outer, def, kErgAngaben.space, [](Eval& x) { return x.isFilled(line30()); });
}

// The error applies when just one field of the pair is filled. With neither filled both rules stay
// quiet, and with both filled only the hint of GW1_301 remains, so hint and error do not meet on
// the same data.
void mvk_GW1_302(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_302", "/GW1/Erg_Angaben/GW1_302", kError, "E7413001",
        "Es wurde angegeben, dass ergänzende Angaben oder Sachverhalte zur Erklärung zur Feststellung des "
        "Grundsteuerwerts zu berücksichtigen sind. Im dazugehörigen Textfeld wurden jedoch keine weiteren Angaben "
        "gemacht, oder umgekehrt. Bitte prüfen Sie Ihre Eingaben."};
    runRule(c, outer, def, kErgAngaben.space, [](Eval& x) { return x.isPartiallyFilled(line30()); });
}

}  // namespace nubo_grundsteuerwert_2
