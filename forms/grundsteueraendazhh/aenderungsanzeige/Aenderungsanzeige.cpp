// The head data of the change notice (/Aenderungsanzeige): the receiving office and the tax number are given,
// and both are the Hamburg office's.

#include "grundsteueraendazhh/RuleDeclarations.h"
#include "grundsteueraendazhh/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"
#include "frame/PrefixLeaves.h"

namespace nubo_grundsteueraendazhh_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

namespace {

// A head field that must be given.
const ConjunctRule kGW5_1501{
    {"GW5_1501", "/Aenderungsanzeige/GW5_1501", kError, "Bundesfinanzamtsnummer",
     "Bitte geben Sie das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."},
    {empty({"Bundesfinanzamtsnummer"})}};
const ConjunctRule kGW5_1503{
    {"GW5_1503", "/Aenderungsanzeige/GW5_1503", kError, "StNr", "Bitte geben Sie die Steuernummer an."},
    {empty({"StNr"})}};

// A number given whose first four digits are not the Hamburg office's; the field is the rule's anchor.
struct OutsideHamburg {
    RuleDef def;
};

const OutsideHamburg kOutsideHamburg[] = {
    {{"GW5_1502", "/Aenderungsanzeige/GW5_1502", kError, "Bundesfinanzamtsnummer",
      "Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige in Hamburg abgegeben werden soll, liegt "
      "außerhalb Hamburgs. Bitte beachten Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZHH\" "
      "nur die Abgabe einer Grundsteueränderungsanzeige in Hamburg möglich ist. Als Empfänger der "
      "Grundsteueränderungsanzeige ist in Hamburg stets das Finanzamt Hamburg für Verkehrsteuern und "
      "Grundbesitz (Finanzamtsnummer: 2216) anzugeben. Für andere Bundesländer verwenden Sie bitte das "
      "entsprechende Programmmodul des anderen Bundeslands. Wenden Sie sich diesbezüglich bitte an ihren "
      "Softwarehersteller."}},
    {{"GW5_1504", "/Aenderungsanzeige/GW5_1504", kError, "StNr",
      "Es handelt sich um keine vom Bundesland Hamburg vergebene Steuernummer eines Grundstücks. Das in "
      "Hamburg zuständige Lagefinanzamt ist das Finanzamt 2216 Hamburg für Verkehrsteuern und Grundbesitz."}},
};

// isFilled(field) and the field's first four digits != 2216.
void runOutsideHamburg(MainValidatorController& c, const OuterIndices& outer, const char* id) {
    const RuleDef& def = familyMember(kOutsideHamburg, id).def;
    const FieldReference field = nubo::forms::ref(kAenderungsanzeige.field(def.anchor));
    const FieldReferences fields{field};
    runRule(c, outer, def, kAenderungsanzeige.space,
            [&](Eval& x) { return x.isFilled(fields) && leadingNumberIsNoneOf(x, field, {kHamburgOffice}); });
}

}  // namespace

void mvk_GW5_1501(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsanzeige, kGW5_1501);
}

void mvk_GW5_1503(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsanzeige, kGW5_1503);
}

void mvk_GW5_1502(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runOutsideHamburg(c, outer, "GW5_1502");
}

void mvk_GW5_1504(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runOutsideHamburg(c, outer, "GW5_1504");
}

}  // namespace nubo_grundsteueraendazhh_2
