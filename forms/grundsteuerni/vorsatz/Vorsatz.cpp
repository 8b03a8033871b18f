// Header group /Vorsatz: the declaration goes to a Lower Saxony tax office (its number begins with 23), names
// the case by a Lower Saxony file number (OrdNrArt "A", Aktenzeichen beginning with 23), not by a tax number,
// and the file number belongs to the recipient office (its first four characters are the office number). The
// state's row of the frame's header rules.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/vorsatz/Sections.h"

#include "frame/StateDeclarationHead.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace vorsatz;

namespace {

#define NUBO_FILE_NUMBER_REQUIRED                                                                         \
    "In Niedersachsen ist bei der Grundsteuererklärung als Ordnungsbegriff ein Aktenzeichen des Landes " \
    "Niedersachsen anzugeben."

const StateDeclarationHead kHead{
    kVorsatz,
    "23",
    {"Grundsteuer_14", "/Vorsatz/Unterstuetzte_Laender_EWAz_GrundsteuerNI", kError, "OrdNrArt",
     NUBO_FILE_NUMBER_REQUIRED},
    {"Grundsteuer_15", "/Vorsatz/Unterstuetzte_Laender_StNr_GrundsteuerNI", kError, "OrdNrArt",
     NUBO_FILE_NUMBER_REQUIRED},
    {"Grundsteuer_36", "/Vorsatz/GrundsteuerNI_falschesProgrammmodul", kError, "Bundesfinanzamtsnummer",
     "Das aktuelle Programmmodul \"GrundsteuerNI\" unterstützt die Abgabe der Grundsteuererklärung "
     "ausschließlich im Bundesland Niedersachsen. Für andere Bundesländer verwenden Sie bitte das "
     "entsprechende Programmmodul des anderen Bundeslandes. Wenden Sie sich diesbezüglich bitte an ihren "
     "Softwarehersteller."},
    {"Grundsteuer_49", "/Vorsatz/Niedersachsen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", kError,
     "Aktenzeichen",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteuererklärung angegebenen "
     "niedersächsischen Finanzamt mit der Bundesfinanzamtsnummer $Bundesfinanzamtsnummer@-2@1@1.Wert$. "
     "Bitte prüfen Sie ihre Eingabe."},
};

#undef NUBO_FILE_NUMBER_REQUIRED

}  // namespace

void mvk_Unterstuetzte_Laender_EWAz_GrundsteuerNI(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    runHeadFileOutside(c, outer, kHead);
}
void mvk_Unterstuetzte_Laender_StNr_GrundsteuerNI(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    runHeadTaxNumberGiven(c, outer, kHead);
}
void mvk_GrundsteuerNI_falschesProgrammmodul(const RuleObject&, MainValidatorController& c,
                                             const OuterIndices& outer) {
    runHeadOfficeOutside(c, outer, kHead);
}
void mvk_Niedersachsen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                         MainValidatorController& c,
                                                                         const OuterIndices& outer) {
    runHeadFileOfAnotherOffice(c, outer, kHead);
}

}  // namespace nubo_grundsteuerni_2
