// The head data of the change notice (/Aenderungsanzeige): the location tax office that receives it and the
// file number are given, both of Lower Saxony, and the file number is one of that office.

#include "grundsteueraendazni/RuleDeclarations.h"
#include "grundsteueraendazni/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"
#include "frame/PrefixLeaves.h"

namespace nubo_grundsteueraendazni_2 {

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
const ConjunctRule kGW5_1401{
    {"GW5_1401", "/Aenderungsanzeige/GW5_1401", kError, "Bundesfinanzamtsnummer",
     "Bitte geben Sie das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."},
    {empty({"Bundesfinanzamtsnummer"})}};
const ConjunctRule kGW5_1403{{"GW5_1403", "/Aenderungsanzeige/GW5_1403", kError, "Aktenzeichen",
                              "Bitte geben Sie das Aktenzeichen an."},
                             {empty({"Aktenzeichen"})}};

// A number given whose first two digits are not Lower Saxony's.
struct OutsideLowerSaxony {
    RuleDef def;
    const FieldReference& (*field)();
};

const OutsideLowerSaxony kGW5_1402{
    {"GW5_1402", "/Aenderungsanzeige/GW5_1402", kError, "Bundesfinanzamtsnummer",
     "Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb "
     "Niedersachsens. Bitte beachten Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZNI\" nur "
     "die "
     "Abgabe einer Grundsteueränderungsanzeige im Bundesland Niedersachsen möglich ist. Für andere "
     "Bundesländer verwenden Sie bitte das entsprechende Programmmodul des anderen Bundeslands. Wenden Sie "
     "sich diesbezüglich bitte an ihren Softwarehersteller."},
    &office};
const OutsideLowerSaxony kGW5_1404{
    {"GW5_1404", "/Aenderungsanzeige/GW5_1404", kError, "Aktenzeichen",
     "In Niedersachsen ist bei der Grundsteueränderungsanzeige ein Aktenzeichen des Landes Niedersachsen "
     "anzugeben."},
    &fileNumber};

// isFilled(field) and the field's first two digits != 23.
void runOutsideLowerSaxony(MainValidatorController& c, const OuterIndices& outer,
                           const OutsideLowerSaxony& row) {
    const FieldReference& field = row.field();
    const FieldReferences fields{field};
    runRule(c, outer, row.def, kAenderungsanzeige.space,
            [&](Eval& x) { return x.isFilled(fields) && leadingNumberIsNoneOf(x, field, {kLowerSaxony}); });
}

}  // namespace

void mvk_GW5_1401(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsanzeige, kGW5_1401);
}

void mvk_GW5_1403(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsanzeige, kGW5_1403);
}

void mvk_GW5_1402(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runOutsideLowerSaxony(c, outer, kGW5_1402);
}

void mvk_GW5_1404(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runOutsideLowerSaxony(c, outer, kGW5_1404);
}

// isFilled(office, file number) and the office's first two digits == 23 and office != the file number's
// first four characters.
void mvk_GW5_1405_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW5_1405", "/Aenderungsanzeige/GW5_1405_nubo", kError, "Aktenzeichen",
        "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteueränderungsanzeige "
        "angegebenen niedersächsischen Finanzamt mit der Bundesfinanzamtsnummer "
        "$Bundesfinanzamtsnummer@-2@1@1.Wert$. Bitte prüfen Sie ihre Eingabe."};
    static const FieldReferences given{office(), fileNumber()};
    runRule(c, outer, def, kAenderungsanzeige.space, [](Eval& x) {
        return x.isFilled(given) && leadingNumberIs(x, office(), kLowerSaxony) &&
               beginsWithAnotherOffice(x, fileNumber(), office());
    });
}

}  // namespace nubo_grundsteueraendazni_2
