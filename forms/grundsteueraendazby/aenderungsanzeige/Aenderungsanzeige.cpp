// The head data of the change notice (/Aenderungsanzeige): the location tax office that receives it and the
// file number are given, both of Bavaria, and the file number is one of that office.

#include "grundsteueraendazby/RuleDeclarations.h"
#include "grundsteueraendazby/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"
#include "frame/PrefixLeaves.h"

namespace nubo_grundsteueraendazby_2 {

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
const ConjunctRule kGW5_1201{
    {"GW5_1201", "/Aenderungsanzeige/GW5_1201", kError, "Bundesfinanzamtsnummer",
     "Bitte geben Sie das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."},
    {empty({"Bundesfinanzamtsnummer"})}};
const ConjunctRule kGW5_1203{{"GW5_1203", "/Aenderungsanzeige/GW5_1203", kError, "Aktenzeichen",
                              "Bitte geben Sie das Aktenzeichen an."},
                             {empty({"Aktenzeichen"})}};

// A number given whose first digit is not Bavaria's.
struct OutsideBavaria {
    RuleDef def;
    const FieldReference& (*field)();
};

const OutsideBavaria kGW5_1202{
    {"GW5_1202", "/Aenderungsanzeige/GW5_1202", kError, "Bundesfinanzamtsnummer",
     "Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb "
     "Bayerns. Bitte beachten Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZBY\" nur die "
     "Abgabe "
     "einer Grundsteueränderungsanzeige im Bundesland Bayern möglich ist. Für andere Bundesländer verwenden "
     "Sie "
     "bitte das entsprechende Programmmodul des anderen Bundeslands. Wenden Sie sich diesbezüglich bitte an "
     "ihren Softwarehersteller."},
    &office};
const OutsideBavaria kGW5_1204{
    {"GW5_1204", "/Aenderungsanzeige/GW5_1204", kError, "Aktenzeichen",
     "In Bayern ist bei der Grundsteueränderungsanzeige ein Aktenzeichen des Landes "
     "Bayern anzugeben."},
    &fileNumber};

// isFilled(field) and the field's first digit != 9.
void runOutsideBavaria(MainValidatorController& c, const OuterIndices& outer, const OutsideBavaria& row) {
    const FieldReference& field = row.field();
    const FieldReferences fields{field};
    runRule(c, outer, row.def, kAenderungsanzeige.space,
            [&](Eval& x) { return x.isFilled(fields) && leadingNumberIsNoneOf(x, field, {kBavaria}); });
}

}  // namespace

void mvk_GW5_1201(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsanzeige, kGW5_1201);
}

void mvk_GW5_1203(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsanzeige, kGW5_1203);
}

void mvk_GW5_1202(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runOutsideBavaria(c, outer, kGW5_1202);
}

void mvk_GW5_1204(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runOutsideBavaria(c, outer, kGW5_1204);
}

// isFilled(office, file number) and the office's first digit == 9 and office != the file number's first four
// characters.
void mvk_GW5_1205_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW5_1205", "/Aenderungsanzeige/GW5_1205_nubo", kError, "Aktenzeichen",
        "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der "
        "Grundsteueränderungsanzeige angegebenen bayerischen Finanzamt mit der "
        "Bundesfinanzamtsnummer $Bundesfinanzamtsnummer@-2@1@1.Wert$. Bitte prüfen Sie ihre "
        "Eingabe."};
    static const FieldReferences given{office(), fileNumber()};
    runRule(c, outer, def, kAenderungsanzeige.space, [](Eval& x) {
        return x.isFilled(given) && leadingNumberIs(x, office(), kBavaria) &&
               beginsWithAnotherOffice(x, fileNumber(), office());
    });
}

}  // namespace nubo_grundsteueraendazby_2
