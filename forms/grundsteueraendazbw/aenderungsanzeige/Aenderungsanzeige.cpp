// The head data of the change notice (/Aenderungsanzeige): the location tax office that receives it and the
// file number are given, both of Baden-Wuerttemberg, and the file number is one of that office.

#include "grundsteueraendazbw/RuleDeclarations.h"
#include "grundsteueraendazbw/aenderungsanzeige/Sections.h"

#include "frame/StateNoticeHead.h"

namespace nubo_grundsteueraendazbw_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

// The order of the entries matters: the section, the leading digits "28" of the state's offices,
// the name of the file number field, then the five rules as office missing, office outside, file
// number missing, file number outside, file number of another office. Two entries swapped would
// still compile but report the wrong message. The placeholder in the last text is replaced by the
// office number given, such as 2847.
const StateNoticeHead kHead{
    kAenderungsanzeige,
    kBadenWuerttemberg,
    "Aktenzeichen",
    {"GW5_1101", "/Aenderungsanzeige/GW5_1101", kError, "Bundesfinanzamtsnummer",
     "Bitte geben Sie das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."},
    {"GW5_1102", "/Aenderungsanzeige/GW5_1102", kError, "Bundesfinanzamtsnummer",
     "Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb "
     "Baden-Württembergs. Bitte beachten Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZBW\" "
     "nur die Abgabe einer Grundsteueränderungsanzeige im Bundesland Baden-Württemberg möglich ist. Für "
     "andere Bundesländer verwenden Sie bitte das entsprechende Programmmodul des anderen Bundeslands. "
     "Wenden "
     "Sie sich diesbezüglich bitte an ihren Softwarehersteller."},
    {"GW5_1103", "/Aenderungsanzeige/GW5_1103", kError, "Aktenzeichen",
     "Bitte geben Sie das Aktenzeichen an."},
    {"GW5_1104", "/Aenderungsanzeige/GW5_1104", kError, "Aktenzeichen",
     "In Baden-Württemberg ist bei der Grundsteueränderungsanzeige ein Aktenzeichen des Landes "
     "Baden-Württemberg anzugeben."},
    {"GW5_1105", "/Aenderungsanzeige/GW5_1105_nubo", kError, "Aktenzeichen",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteueränderungsanzeige angegebenen "
     "baden-württembergischen Finanzamt mit der Bundesfinanzamtsnummer $Bundesfinanzamtsnummer@-2@1@1.Wert$. "
     "Bitte prüfen Sie ihre Eingabe."}};

}  // namespace

// Stands in the form-level list, so it also reports when the whole section is missing.
void mvk_GW5_1101(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeOfficeMissing(c, outer, kHead);
}

// Office 9201 is reported, as it does not begin with 28. A missing office is left to GW5_1101.
void mvk_GW5_1102(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeOfficeOutside(c, outer, kHead);
}

// Also a form-level rule, independent of the office: with neither value given, it reports beside
// GW5_1101.
void mvk_GW5_1103(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileMissing(c, outer, kHead);
}

// Looks at the file number alone, so 9202... is reported whatever the office.
void mvk_GW5_1104(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileOutside(c, outer, kHead);
}

// Needs an office of the state: 2847 with a file number 2848... is reported, 9201 with 9202... is
// not.
void mvk_GW5_1105_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileOfAnotherOffice(c, outer, kHead);
}

}  // namespace nubo_grundsteueraendazbw_2
