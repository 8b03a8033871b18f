// Main form GW1, the client number of the person who assisted in preparing the declaration: with it, the
// assisting person's name and both address lines are required, and the tick that a member of the
// tax-advising professions assisted is expected (hint). Both rules stand at the single state of the
// assistance group; one row per rule.

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerhe/gw1/Sections.h"

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReferences& clientNumber() {
    static const FieldReferences field{nubo::forms::ref(kMitwirkung.field("E7416601"))};
    return field;
}
// Name, street line, and postcode-and-town line of the assisting person.
const FieldReferences& nameAndAddress() {
    static const FieldReferences fields{nubo::forms::ref(kMitwirkung.field("E7415901")),
                                        nubo::forms::ref(kMitwirkung.field("E7416101")),
                                        nubo::forms::ref(kMitwirkung.field("E7416201"))};
    return fields;
}
// The tick of the signature group: a member of the tax-advising professions assisted.
const FieldReferences& taxAdviserAssisted() {
    static const FieldReferences field{nubo::forms::ref("E7415801@-2@1@1@1")};
    return field;
}

const RuleRow kRules[] = {
    {{"GW1_062", "/GW1/Unterschrift/Mitwirkung/GW1_062", kError, "E7415901",
      "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, daher "
      "müssen "
      "bei Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse (bestehend aus Straße "
      "und "
      "Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der Erklärung getätigt werden."},
     &kMitwirkung.space,
     [](Eval& x) { return x.isFilled(clientNumber()) && x.isAnyEmpty(nameAndAddress()); }},
    {{"GW1_063", "/GW1/Unterschrift/Mitwirkung/GW1_063", kHint, "E7416601",
      "Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung eines Angehörigen der "
      "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes wurde jedoch nicht "
      "angegeben. Da die Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe verwendet "
      "wird, erscheint dies unplausibel. Sofern die Steuererklärung unter Mitwirkung eines Angehörigen der "
      "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes erfolgt ist, geben Sie dies "
      "bitte entsprechend an."},
     &kMitwirkung.space,
     [](Eval& x) { return x.isAnyFilled(clientNumber()) && x.isEmpty(taxAdviserAssisted()); }},
};

}  // namespace

void mvk_GW1_062(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_062");
}
void mvk_GW1_063(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_063");
}

}  // namespace nubo_grundsteuerhe_2
