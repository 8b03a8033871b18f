// Header group /Vorsatz: the declaration goes to a Baden-Wuerttemberg tax office (its number begins with 28),
// names the case by a Baden-Wuerttemberg file number (OrdNrArt "A", Aktenzeichen beginning with 28), not by a
// tax number, and the file number belongs to the recipient office. The state's row of the frame's header
// rules.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerwert/vorsatz/Sections.h"

#include "frame/StateDeclarationHead.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;

namespace {

// Both rows below need the same wording; as a macro it remains a plain literal in each, and it is
// undefined again after the table.
#define NUBO_FILE_NUMBER_REQUIRED                                                                             \
    "In Baden-Württemberg ist bei der Erklärung zur Feststellung des Grundsteuerwerts als Ordnungsbegriff " \
    "ein Aktenzeichen des Landes Baden-Württemberg anzugeben."

// The entries are matched by position: the header section, the leading digits of the state's
// numbers, then the rows for a foreign file number, a given tax number, a foreign office and a
// file number of another office. Each row holds rule id, rule path, severity, the field reported
// at and the message. The part between dollar signs in the last message is replaced by the
// recipient's office number, for example 2801.
const StateDeclarationHead kHead{
    nubo_grundsteuerwert_2::vorsatz::kVorsatz,
    "28",
    {"Grundsteuer_14", "/Vorsatz/Unterstuetzte_Laender_EWAz_GrundsteuerBW", kError, "OrdNrArt",
     NUBO_FILE_NUMBER_REQUIRED},
    {"Grundsteuer_15", "/Vorsatz/Unterstuetzte_Laender_StNr_GrundsteuerBW", kError, "OrdNrArt",
     NUBO_FILE_NUMBER_REQUIRED},
    {"Grundsteuer_32", "/Vorsatz/GrundsteuerBW_falschesProgrammmodul", kError, "Bundesfinanzamtsnummer",
     "Das aktuelle Programmmodul \"GrundsteuerBW\" unterstützt die Abgabe der Erklärung zur Feststellung des "
     "Grundsteuerwerts ausschließlich im Bundesland Baden-Württemberg. Für andere Bundesländer verwenden Sie "
     "bitte das entsprechende Programmmodul des anderen Bundeslandes. Wenden Sie sich diesbezüglich bitte an "
     "ihren Softwarehersteller."},
    {"Grundsteuer_41", "/Vorsatz/Baden_Wuerttemberg_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo",
     kError, "Aktenzeichen",
     "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
     "Grundsteuerwerts angegebenen baden-württembergischen Finanzamt mit der Bundesfinanzamtsnummer "
     "$Bundesfinanzamtsnummer@-2@1@1.Wert$. Bitte prüfen Sie ihre Eingabe."},
};

#undef NUBO_FILE_NUMBER_REQUIRED

}  // namespace

// The four rules differ only in the frame function they call; all pass the same kHead. The rule
// object is not needed, but the parameter must stay because the signature has to fit RuleFunction.
void mvk_Unterstuetzte_Laender_EWAz_GrundsteuerBW(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    // Kind "A" with file number 91021234567890 is reported, as it begins with 91 and not with 28.
    runHeadFileOutside(c, outer, kHead);
}
void mvk_Unterstuetzte_Laender_StNr_GrundsteuerBW(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    // Kind "S" with a tax number is reported even if that number begins with 28; kind "S" without
    // one is not.
    runHeadTaxNumberGiven(c, outer, kHead);
}
void mvk_GrundsteuerBW_falschesProgrammmodul(const RuleObject&, MainValidatorController& c,
                                             const OuterIndices& outer) {
    // Office 9101 is reported, and so is 2A01 despite its leading 2; an empty office is not.
    runHeadOfficeOutside(c, outer, kHead);
}
void mvk_Baden_Wuerttemberg_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                              MainValidatorController& c,
                                                                              const OuterIndices& outer) {
    // Compares the office in the file number with the recipient: 28041234567890 sent to 2801 is
    // reported, 28011234567890 is not. A file number beginning with 28 passes the first rule, so
    // this is the one that catches a wrong office within the state.
    runHeadFileOfAnotherOffice(c, outer, kHead);
}

}  // namespace nubo_grundsteuerbw_2
