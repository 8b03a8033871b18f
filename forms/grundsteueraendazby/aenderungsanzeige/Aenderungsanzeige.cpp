// The head data of the change notice (/Aenderungsanzeige): the location tax office that receives it and the
// file number are given, both of Bavaria, and the file number is one of that office.

#include "grundsteueraendazby/RuleDeclarations.h"
#include "grundsteueraendazby/aenderungsanzeige/Sections.h"

#include "frame/StateNoticeHead.h"

namespace nubo_grundsteueraendazby_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

// One table serves all five head rules, so that each function below only picks the check to run.
// The entries carry no member names and are matched by position: section, leading digit, file
// number field, then the definitions GW5_1201 to GW5_1205. Moving one would attach its text and
// field to a different check.
const StateNoticeHead kHead{
    kAenderungsanzeige,
    kBavaria,
    "Aktenzeichen",
    {"GW5_1201", "/Aenderungsanzeige/GW5_1201", kError, "Bundesfinanzamtsnummer",
     "Bitte geben Sie das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."},
    {"GW5_1202", "/Aenderungsanzeige/GW5_1202", kError, "Bundesfinanzamtsnummer",
     "Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb "
     "Bayerns. Bitte beachten Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZBY\" nur die "
     "Abgabe "
     "einer Grundsteueränderungsanzeige im Bundesland Bayern möglich ist. Für andere Bundesländer verwenden "
     "Sie "
     "bitte das entsprechende Programmmodul des anderen Bundeslands. Wenden Sie sich diesbezüglich bitte an "
     "ihren Softwarehersteller."},
    {"GW5_1203", "/Aenderungsanzeige/GW5_1203", kError, "Aktenzeichen",
     "Bitte geben Sie das Aktenzeichen an."},
    {"GW5_1204", "/Aenderungsanzeige/GW5_1204", kError, "Aktenzeichen",
     "In Bayern ist bei der Grundsteueränderungsanzeige ein Aktenzeichen des Landes "
     "Bayern anzugeben."},
    {"GW5_1205", "/Aenderungsanzeige/GW5_1205_nubo", kError, "Aktenzeichen",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der "
     "Grundsteueränderungsanzeige angegebenen bayerischen Finanzamt mit der "
     "Bundesfinanzamtsnummer $Bundesfinanzamtsnummer@-2@1@1.Wert$. Bitte prüfen Sie ihre "
     "Eingabe."}};

}  // namespace

// GW5_1201 and GW5_1203, the two rules for missing entries, are listed at form level
// (Formebene.Fehler); the other three are in Aenderungsanzeige.Fehler.
void mvk_GW5_1201(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeOfficeMissing(c, outer, kHead);
}

// Compares against kBavaria, the single digit "9": the office 9201 of the test notice is accepted,
// whereas 2801 would be outside.
void mvk_GW5_1202(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeOfficeOutside(c, outer, kHead);
}

void mvk_GW5_1203(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileMissing(c, outer, kHead);
}

void mvk_GW5_1204(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileOutside(c, outer, kHead);
}

// The suffix _nubo belongs to the function and to the rule path in kHead, while the id in the
// definition is plain GW5_1205. The test notice pairs office 9201 with file number
// 9201412345678901235, which starts with the same four digits.
void mvk_GW5_1205_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileOfAnotherOffice(c, outer, kHead);
}

}  // namespace nubo_grundsteueraendazby_2
