// The head data of the change notice (/Aenderungsanzeige): the location tax office that receives it and the
// file number are given, both of Hesse, and the file number is one of that office.

#include "grundsteueraendazhe/RuleDeclarations.h"
#include "grundsteueraendazhe/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"
#include "frame/PrefixLeaves.h"

namespace nubo_grundsteueraendazhe_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReference& office() {
    static const FieldReference field = nubo::forms::ref(kAenderungsanzeige.field("Bundesfinanzamtsnummer"));
    return field;
}
const FieldReference& fileNumber() {
    static const FieldReference field = nubo::forms::ref(kAenderungsanzeige.field("Aktenzeichen"));
    return field;
}

// A head field that must be given.
const ConjunctRule kGW5_1301{
    {"GW5_1301", "/Aenderungsanzeige/GW5_1301", kError, "Bundesfinanzamtsnummer",
     "Bitte geben Sie das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."},
    {empty({"Bundesfinanzamtsnummer"})}};
const ConjunctRule kGW5_1303{{"GW5_1303", "/Aenderungsanzeige/GW5_1303", kError, "Aktenzeichen",
                              "Bitte geben Sie das Aktenzeichen an."},
                             {empty({"Aktenzeichen"})}};

// A number given whose first two digits are not Hesse's.
struct OutsideHesse {
    RuleDef def;
    const FieldReference& (*field)();
};

const OutsideHesse kGW5_1302{
    {"GW5_1302", "/Aenderungsanzeige/GW5_1302", kError, "Bundesfinanzamtsnummer",
     "Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb "
     "Hessens. Bitte beachten Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZHE\" nur die "
     "Abgabe "
     "einer Grundsteueränderungsanzeige im Bundesland Hessen möglich ist. Für andere Bundesländer verwenden "
     "Sie bitte das entsprechende Programmmodul des anderen Bundeslands. Wenden Sie sich diesbezüglich bitte "
     "an ihren Softwarehersteller."},
    &office};
const OutsideHesse kGW5_1304{
    {"GW5_1304", "/Aenderungsanzeige/GW5_1304", kError, "Aktenzeichen",
     "In Hessen ist bei der Grundsteueränderungsanzeige ein Aktenzeichen des Landes Hessen anzugeben."},
    &fileNumber};

// isFilled(field) and the field's first two digits != 26.
void runOutsideHesse(MainValidatorController& c, const OuterIndices& outer, const OutsideHesse& row) {
    const FieldReference& field = row.field();
    const FieldReferences fields{field};
    runRule(c, outer, row.def, kAenderungsanzeige.space,
            [&](Eval& x) { return x.isFilled(fields) && leadingNumberIsNoneOf(x, field, {kHesse}); });
}

}  // namespace

void mvk_GW5_1301(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsanzeige, kGW5_1301);
}

void mvk_GW5_1303(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsanzeige, kGW5_1303);
}

void mvk_GW5_1302(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runOutsideHesse(c, outer, kGW5_1302);
}

void mvk_GW5_1304(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runOutsideHesse(c, outer, kGW5_1304);
}

// isFilled(office, file number) and the office's first two digits == 26 and office != the file number's
// first four characters.
void mvk_GW5_1305_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW5_1305", "/Aenderungsanzeige/GW5_1305_nubo", kError, "Aktenzeichen",
        "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteueränderungsanzeige "
        "angegebenen hessischen Finanzamt mit der Bundesfinanzamtsnummer "
        "$Bundesfinanzamtsnummer@-2@1@1.Wert$. "
        "Bitte prüfen Sie ihre Eingabe."};
    static const FieldReferences given{office(), fileNumber()};
    runRule(c, outer, def, kAenderungsanzeige.space, [](Eval& x) {
        return x.isFilled(given) && leadingNumberIs(x, office(), kHesse) &&
               beginsWithAnotherOffice(x, fileNumber(), office());
    });
}

}  // namespace nubo_grundsteueraendazhe_2
