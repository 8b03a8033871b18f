// Main form GW1, supplementary details (line 60 tick box, line 61 text) given together or only in part; and
// the Hesse file number of the header against the kind of economic unit: in a file number beginning with 26
// a ninth character 7 stands for a farm (kind "3"), any other for land property (kinds "1", "2").

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using nubo_grundsteuerwert_2::gw1::kindOfUnit;
using nubo_grundsteuerwert_2::gw1::kindsOfUnit;
using nubo_grundsteuerwert_2::gw1::kOnce;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// The pair is read as a whole by both rules below. Both fields given leads to GW1_301, exactly one
// to GW1_302, and none to neither, so the two rules cannot fire together.
const FieldReferences& supplementary() {
    static const FieldReferences fields{ref("E7413001@-2@1@1@1"), ref("E7411702@-2@1@1@1")};
    return fields;
}

}  // namespace

void mvk_GW1_301_HW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_301", "/GW1/Erg_Angaben/GW1_301_HW", kHint, "E7413001",
        "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur "
        "zu machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder "
        "Sachverhalte berücksichtigt werden sollen. Falls Sie lediglich Belege oder Aufstellungen zu Ihrer "
        "Erklärung zum Grundsteuermessbetrag einreichen wollen, machen Sie hier bitte keine Angaben."};
    // Fires on correct, complete input: it is a hint that asks the user to confirm the entry is
    // really needed, not a sign that something is missing.
    runRule(c, outer, def, kOnce, [](Eval& x) { return x.isFilled(supplementary()); });
}

void mvk_GW1_302(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_302", "/GW1/Erg_Angaben/GW1_302", kError, "E7413001",
        "Es wurde angegeben, dass ergänzende Angaben oder Sachverhalte zur Erklärung zum "
        "Grundsteuermessbetrag zu berücksichtigen sind. Im dazugehörigen Textfeld wurden jedoch keine "
        "weiteren Angaben gemacht, oder umgekehrt. Bitte prüfen Sie Ihre Eingaben."};
    // Covers both directions with one test, the first field without the second and the second
    // without the first. The anchor is the same field in either case.
    runRule(c, outer, def, kOnce, [](Eval& x) { return x.isPartiallyFilled(supplementary()); });
}

// The rule's id, Hessen_GW1_001, differs from the function name, which appears only at the end of
// the rule path.
void mvk_Hessen_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit(const RuleObject&,
                                                                      MainValidatorController& c,
                                                                      const OuterIndices& outer) {
    static const RuleDef def{
        "Hessen_GW1_001",
        "/GW1/Ang_Feststellung/Hessen_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit", kError,
        "E7401310",
        "Die angegebene Art der wirtschaftlichen Einheit passt nicht zum erklärten Aktenzeichen."};
    // The single reference serves the substring reads, the list serves isFilled. The list is built
    // from the reference, so this order of declarations has to stay.
    static const FieldReference file = ref("Aktenzeichen@-2@1@1");
    static const FieldReferences files{file};
    runRule(c, outer, def, kOnce, [](Eval& x) {
        // The offsets are zero-based with the end excluded: 0 to 2 is the first two characters, 8
        // to 9 the ninth alone. File number 260123457 has 7 in ninth place, so kind "1" fires and
        // kind "3" passes. With 260123451 it is the reverse: "3" fires and "2" passes. A number
        // that does not begin with 26 ends the test before the ninth character is read.
        return x.isFilled(kindsOfUnit()) && x.isFilled(files) &&
               x.substringAsNumber(file, 0, 2) == x.number("26") &&
               ((x.substringAsNumber(file, 8, 9) == x.number("7") && x.str(kindOfUnit()) != "3") ||
                (x.substringAsNumber(file, 8, 9) != x.number("7") && x.str(kindOfUnit()) == "3"));
    });
}

}  // namespace nubo_grundsteuerhe_2
