// The head data of the change notice (/Aenderungsanzeige): the location tax office that receives it and the
// file number are given, both of Hesse, and the file number is one of that office.

#include "grundsteueraendazhe/RuleDeclarations.h"
#include "grundsteueraendazhe/aenderungsanzeige/Sections.h"

#include "frame/StateNoticeHead.h"

namespace nubo_grundsteueraendazhe_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

// The head data shared by the five rules below: section, state number, name of the file number
// field, then one finding each for office missing, office outside Hesse, file number missing, file
// number outside Hesse and file number of another office. The entries have the same shape and only
// their position tells them apart, so a swapped pair would give a rule the wrong message.
const StateNoticeHead kHead{
    kAenderungsanzeige,
    kHesse,
    "Aktenzeichen",
    {"GW5_1301", "/Aenderungsanzeige/GW5_1301", kError, "Bundesfinanzamtsnummer",
     "Bitte geben Sie das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."},
    {"GW5_1302", "/Aenderungsanzeige/GW5_1302", kError, "Bundesfinanzamtsnummer",
     "Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb "
     "Hessens. Bitte beachten Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZHE\" nur die "
     "Abgabe "
     "einer Grundsteueränderungsanzeige im Bundesland Hessen möglich ist. Für andere Bundesländer verwenden "
     "Sie bitte das entsprechende Programmmodul des anderen Bundeslands. Wenden Sie sich diesbezüglich bitte "
     "an ihren Softwarehersteller."},
    {"GW5_1303", "/Aenderungsanzeige/GW5_1303", kError, "Aktenzeichen",
     "Bitte geben Sie das Aktenzeichen an."},
    {"GW5_1304", "/Aenderungsanzeige/GW5_1304", kError, "Aktenzeichen",
     "In Hessen ist bei der Grundsteueränderungsanzeige ein Aktenzeichen des Landes Hessen anzugeben."},
    {"GW5_1305", "/Aenderungsanzeige/GW5_1305_nubo", kError, "Aktenzeichen",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteueränderungsanzeige "
     "angegebenen hessischen Finanzamt mit der Bundesfinanzamtsnummer "
     "$Bundesfinanzamtsnummer@-2@1@1.Wert$. "
     "Bitte prüfen Sie ihre Eingabe."}};

}  // namespace

// Called from the form-level error list, which runs before the part's own errors.
void mvk_GW5_1301(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeOfficeMissing(c, outer, kHead);
}

// Called from the part's error list; office 2613, for example, counts as Hessian because its first
// two digits read as 26.
void mvk_GW5_1302(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeOfficeOutside(c, outer, kHead);
}

// Follows 1301 directly in the form-level error list.
void mvk_GW5_1303(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileMissing(c, outer, kHead);
}

// The file number has to carry the state itself: 2613412345678901232 begins with 26.
void mvk_GW5_1304(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileOutside(c, outer, kHead);
}

// The suffix stands in the function name and the path, while the finding's id is plain GW5_1305.
void mvk_GW5_1305_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileOfAnotherOffice(c, outer, kHead);
}

}  // namespace nubo_grundsteueraendazhe_2
