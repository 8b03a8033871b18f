// Main form GW1, owners: salutation key, name, postcode, foreign address, town, tax and identification
// numbers and share. The conditions are the federal rules'; the rows (and messages) are the form's own.

#include "grundsteuerby/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Conditions.h"

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;
namespace conditions = nubo_grundsteuerwert_2::conditions;

// Hands the controller, the outer indices and a row of this form to the federal condition of the
// same number, which decides whether there is something to report. The functions here share no
// state and follow this one pattern: when a rule fires is settled in the federal condition, and a
// change there reaches whoever else calls it, while id, kind, field and text are settled in the
// row. The rule object stays unnamed because nothing here reads it.
void mvk_GW1_041(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The row gives rule id, rule path, kind, the field a finding names and the message, in this
    // order. For a second owner without the key the finding reads "E GW1_041
    // /GW1/Eigentuemer/E7404510[1,2,1]" and then the text. Being static, the row is built once, on
    // the first call, and outlives it.
    static const RuleDef row{"GW1_041", "/GW1/Eigentuemer/GW1_041", kError, "E7404510",
                             "Bitte geben Sie beim Eigentümer / bei der Eigentümerin beziehungsweise beim "
                             "Miteigentümer / bei der Miteigentümerin den Anredeschlüssel an."};
    conditions::GW1_041(c, outer, row);
}

void mvk_GW1_042(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef row{"GW1_042", "/GW1/Eigentuemer/GW1_042", kError, "E7404513",
                             "Bei den Angaben zum Eigentümer / zur Eigentümerin beziehungsweise zum "
                             "Miteigentümer / zur Miteigentümerin fehlt die Angabe zum Namen beziehungsweise "
                             "Firmennamen."};
    conditions::GW1_042(c, outer, row);
}

void mvk_GW1_045(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The text accepts either of two postcodes, but a row names a single field, so the finding
    // sits at E7404540 whichever one the user means to fill in.
    static const RuleDef row{"GW1_045", "/GW1/Eigentuemer/GW1_045", kError, "E7404540",
                             "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des "
                             "Miteigentümers / der Miteigentümerin muss die Postleitzahl (Inland) "
                             "beziehungsweise die Postleitzahl (Ausland) angegeben werden."};
    conditions::GW1_045(c, outer, row);
}

void mvk_GW1_046(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The text asks for foreign postcode and country together; the finding is placed at E7404530,
    // the country field, whose value list turns 660 into Afghanistan.
    static const RuleDef row{
        "GW1_046", "/GW1/Eigentuemer/GW1_046", kError, "E7404530",
        "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des "
        "Miteigentümers / der Miteigentümerin wurde eine Auslandsanschrift erklärt. Bei "
        "einer Auslandsanschrift müssen die Postleitzahl (Ausland) und das Land (Ausland) "
        "angegeben werden."};
    conditions::GW1_046(c, outer, row);
}

void mvk_GW1_047(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef row{"GW1_047", "/GW1/Eigentuemer/GW1_047", kError, "E7404522",
                             "Bei der Adresse des Eigentümers / der Eigentümerin beziehungsweise des "
                             "Miteigentümers / der Miteigentümerin ist der Ort anzugeben."};
    conditions::GW1_047(c, outer, row);
}

void mvk_GW1_051(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // A hint and not an error, since the text asks for the number only where one exists.
    static const RuleDef row{
        "GW1_051", "/GW1/Eigentuemer/GW1_051", kHint, "E7404573",
        "Geben Sie bitte - falls vorhanden - für den Eigentümer / die Eigentümerin "
        "beziehungsweise für den Miteigentümer / die Miteigentümerin die Einkommen- "
        "beziehungsweise Körperschaftsteuernummer an. Diese finden Sie auf Ihrem letzten "
        "Einkommen- beziehungsweise Körperschaftsteuerbescheid."};
    conditions::GW1_051(c, outer, row);
}

void mvk_GW1_1002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // A hint because an owner need not be a natural person. GW1_1013 names the same field
    // E7404519, but as an error, for a number given more than once.
    static const RuleDef row{
        "GW1_1002", "/GW1/Eigentuemer/GW1_1002", kHint, "E7404519",
        "Geben Sie bitte die Identifikationsnummer für den Eigentümer / die Eigentümerin "
        "beziehungsweise für den Miteigentümer / die Miteigentümerin an, sofern es sich um "
        "eine natürliche Einzelperson handelt."};
    conditions::GW1_1002(c, outer, row);
}

void mvk_GW1_601(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The rule path goes one level deeper here, into Anteil. A share of 3/2 is 1.5 and exceeds the
    // limit of the text, while 1/1 is exactly 1 and does not.
    static const RuleDef row{"GW1_601", "/GW1/Eigentuemer/Anteil/GW1_601", kError, "E7404570",
                             "Der Anteil an der wirtschaftlichen Einheit übersteigt den Wert 1. Bitte "
                             "berichtigen Sie ihre Angaben zu Anteil: Zähler und Anteil: Nenner beim "
                             "Eigentümer / bei der Eigentümerin beziehungsweise beim Miteigentümer / bei der "
                             "Miteigentümerin."};
    conditions::GW1_601(c, outer, row);
}

}  // namespace nubo_grundsteuerby_2
