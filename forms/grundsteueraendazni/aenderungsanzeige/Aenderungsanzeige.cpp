// The head data of the change notice (/Aenderungsanzeige): the location tax office that receives it and the
// file number are given, both of Lower Saxony, and the file number is one of that office.

#include "grundsteueraendazni/RuleDeclarations.h"
#include "grundsteueraendazni/aenderungsanzeige/Sections.h"

#include "frame/StateNoticeHead.h"

namespace nubo_grundsteueraendazni_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

// The rows are matched by position: office missing, office outside the state, file number missing,
// file number outside the state, file number of another office. Swapping two of them would still
// compile but report the wrong text. The part between the dollar signs in the last message is a
// reference to the office number at (-2, 1, 1), so it must keep its exact form.
const StateNoticeHead kHead{
    kAenderungsanzeige,
    kLowerSaxony,
    "Aktenzeichen",
    {"GW5_1401", "/Aenderungsanzeige/GW5_1401", kError, "Bundesfinanzamtsnummer",
     "Bitte geben Sie das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."},
    {"GW5_1402", "/Aenderungsanzeige/GW5_1402", kError, "Bundesfinanzamtsnummer",
     "Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb "
     "Niedersachsens. Bitte beachten Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZNI\" nur "
     "die "
     "Abgabe einer Grundsteueränderungsanzeige im Bundesland Niedersachsen möglich ist. Für andere "
     "Bundesländer verwenden Sie bitte das entsprechende Programmmodul des anderen Bundeslands. Wenden Sie "
     "sich diesbezüglich bitte an ihren Softwarehersteller."},
    {"GW5_1403", "/Aenderungsanzeige/GW5_1403", kError, "Aktenzeichen",
     "Bitte geben Sie das Aktenzeichen an."},
    {"GW5_1404", "/Aenderungsanzeige/GW5_1404", kError, "Aktenzeichen",
     "In Niedersachsen ist bei der Grundsteueränderungsanzeige ein Aktenzeichen des Landes Niedersachsen "
     "anzugeben."},
    {"GW5_1405", "/Aenderungsanzeige/GW5_1405_nubo", kError, "Aktenzeichen",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteueränderungsanzeige "
     "angegebenen niedersächsischen Finanzamt mit der Bundesfinanzamtsnummer "
     "$Bundesfinanzamtsnummer@-2@1@1.Wert$. Bitte prüfen Sie ihre Eingabe."}};

}  // namespace

// Called from the form-level error list, whereas GW5_1402 stands in the list of the section.
void mvk_GW5_1401(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeOfficeMissing(c, outer, kHead);
}

// Compares with the state number 23: office 2216 reads as 22 and is outside.
void mvk_GW5_1402(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeOfficeOutside(c, outer, kHead);
}

// Form-level like GW5_1401, but its finding hangs on the file number.
void mvk_GW5_1403(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileMissing(c, outer, kHead);
}

// Looks at the state of the file number only; whether the office matches is left to GW5_1405.
void mvk_GW5_1404(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileOutside(c, outer, kHead);
}

// The suffix belongs to the function and the rule path, while the finding carries the plain id
// GW5_1405.
void mvk_GW5_1405_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileOfAnotherOffice(c, outer, kHead);
}

}  // namespace nubo_grundsteueraendazni_2
