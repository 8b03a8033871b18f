// Main form GW1: exemption data on the annexes without line 31, supplementary information of line 30, and the
// adviser's name when one assisted.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The pair splits the cases: both filled gives the hint GW1_301, just one filled the error
// GW1_302, none filled neither.
const FieldReferences& line30() {
    static const FieldReferences fields{ref("E7413001@-2@1@1@1"), ref("E7411702@-2@1@1@1")};
    return fields;
}

}  // namespace

void mvk_GW1_701(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Placed at the mark on the main form, where the entry is missing, although the data that
    // triggers it is on the annexes.
    static const RuleDef def{
        "GW1_701", "/GW1/GW4/GW1_701", kError, "E7413101",
        "Es wurden Angaben zur Grundsteuerbefreiung / -ermäßigung auf der Anlage Grundstück beziehungsweise der "
        "Anlage Land- und Forstwirtschaft erklärt. Sie haben auf dem Hauptvordruck jedoch nicht angegeben, dass die "
        "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine sonstige Ermäßigung der "
        "Grundsteuermesszahl vorliegen. Bitte ergänzen Sie diese Angabe."};
    static const FieldReferences mark{ref("E7413101@-2@1@1@1")};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [](Eval& x) {
        // The parentheses matter: && binds tighter than ||, so without them a filled exemption
        // field would raise the error even when the mark is set. Data in either the containers or
        // the single fields is enough.
        return x.isEmpty(mark) &&
               (isAnyContainerFilled(x, exemptionDataContainers()) || x.isAnyFilled(exemptionDataFields()));
    });
}

void mvk_GW1_301_HW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The id is GW1_301, without the _HW that the function name and the path carry, so the two
    // spellings are not interchangeable.
    static const RuleDef def{
        "GW1_301", "/GW1/Erg_Angaben/GW1_301_HW", kHint, "E7413001",
        "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur zu machen, "
        "wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt "
        "werden sollen. Falls Sie lediglich Belege oder Aufstellungen zu Ihrer Erklärung zur Feststellung des "
        "Grundsteuerwerts einreichen wollen, machen Sie hier bitte keine Angaben."};
    // Fires on a complete pair of entries, so it is no sign of a mistake in them.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [](Eval& x) { return x.isFilled(line30()); });
}

void mvk_GW1_302(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_302", "/GW1/Erg_Angaben/GW1_302", kError, "E7413001",
        "Es wurde angegeben, dass ergänzende Angaben oder Sachverhalte zur Erklärung zur Feststellung des "
        "Grundsteuerwerts zu berücksichtigen sind. Im dazugehörigen Textfeld wurden jedoch keine weiteren Angaben "
        "gemacht, oder umgekehrt. Bitte prüfen Sie Ihre Eingaben."};
    // Covers both directions with one test: the mark without the text and the text without the
    // mark.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [](Eval& x) { return x.isPartiallyFilled(line30()); });
}

void mvk_GW1_711(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_711", "/GW1/Unterschrift/Mitwirkung/GW1_711", kError, "E7415901",
        "Es wurde angegeben, dass die Steuererklärung unter Mitwirkung eines Angehörigen der steuerberatenden Berufe "
        "im Sinne der §§ 3 und 4 des Steuerberatungsgesetzes erstellt wurde, der Name des oder der Mitwirkenden wurde "
        "jedoch nicht angegeben."};
    // These addresses lie one level deeper than those of line30(), which is why the space below
    // has a fifth index.
    static const FieldReferences assisted{ref("E7415801@-2@1@1@1@1")};
    static const FieldReferences name{ref("E7415901@-2@1@1@1@1")};
    // Works in one direction: a name without the assistance mark raises nothing here.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1, 1}),
            [](Eval& x) { return x.isFilled(assisted) && x.isEmpty(name); });
}

}  // namespace nubo_grundsteuerwert_2
