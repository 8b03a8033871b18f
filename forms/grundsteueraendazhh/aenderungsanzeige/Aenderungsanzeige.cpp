// The head data of the change notice (/Aenderungsanzeige): the receiving office and the tax number are given,
// and both are the Hamburg office's.

#include "grundsteueraendazhh/RuleDeclarations.h"
#include "grundsteueraendazhh/aenderungsanzeige/Sections.h"

#include "frame/StateNoticeHead.h"

namespace nubo_grundsteueraendazhh_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

// The case's number is the tax number, whose first four digits are the one Hamburg office's.
const StateNoticeHead kHead{
    kAenderungsanzeige,
    kHamburgOffice,
    "StNr",
    {"GW5_1501", "/Aenderungsanzeige/GW5_1501", kError, "Bundesfinanzamtsnummer",
     "Bitte geben Sie das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."},
    {"GW5_1502", "/Aenderungsanzeige/GW5_1502", kError, "Bundesfinanzamtsnummer",
     "Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige in Hamburg abgegeben werden soll, liegt "
     "außerhalb Hamburgs. Bitte beachten Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZHH\" "
     "nur die Abgabe einer Grundsteueränderungsanzeige in Hamburg möglich ist. Als Empfänger der "
     "Grundsteueränderungsanzeige ist in Hamburg stets das Finanzamt Hamburg für Verkehrsteuern und "
     "Grundbesitz (Finanzamtsnummer: 2216) anzugeben. Für andere Bundesländer verwenden Sie bitte das "
     "entsprechende Programmmodul des anderen Bundeslands. Wenden Sie sich diesbezüglich bitte an ihren "
     "Softwarehersteller."},
    {"GW5_1503", "/Aenderungsanzeige/GW5_1503", kError, "StNr", "Bitte geben Sie die Steuernummer an."},
    {"GW5_1504", "/Aenderungsanzeige/GW5_1504", kError, "StNr",
     "Es handelt sich um keine vom Bundesland Hamburg vergebene Steuernummer eines Grundstücks. Das in "
     "Hamburg zuständige Lagefinanzamt ist das Finanzamt 2216 Hamburg für Verkehrsteuern und Grundbesitz."},
    {}};

}  // namespace

// Form-level error for a missing office number. Like the three functions below it only hands over
// kHead, so a change to that object reaches all four rules. The definitions in kHead are told
// apart by position, which makes their order matter.
void mvk_GW5_1501(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeOfficeMissing(c, outer, kHead);
}

// Error of the section for an office that is given but is not kHamburgOffice: a notice addressed
// to 2613 belongs here, one addressed to 2216 does not.
void mvk_GW5_1502(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeOfficeOutside(c, outer, kHead);
}

// Form-level error for a missing tax number, reported at the field StNr that kHead names as the
// case's number.
void mvk_GW5_1503(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileMissing(c, outer, kHead);
}

// Error of the section for a tax number that does not begin with the Hamburg office's four digits,
// such as one starting with 2613. The finding goes to StNr, not to the office number.
void mvk_GW5_1504(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoticeFileOutside(c, outer, kHead);
}

}  // namespace nubo_grundsteueraendazhh_2
