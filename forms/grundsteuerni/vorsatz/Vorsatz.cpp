// Header group /Vorsatz: the declaration goes to a Lower Saxony tax office (its number begins with 23), names
// the case by a Lower Saxony file number (OrdNrArt "A", Aktenzeichen beginning with 23), not by a tax number,
// and the file number belongs to the recipient office (its first four characters are the office number). One
// row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/vorsatz/Sections.h"

#include "frame/PrefixLeaves.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace vorsatz;
using quarinrules_54_0::FieldReferences;

namespace {

const char* const kLowerSaxony = "23";

#define NUBO_FILE_NUMBER_REQUIRED                                                                         \
    "In Niedersachsen ist bei der Grundsteuererklärung als Ordnungsbegriff ein Aktenzeichen des Landes " \
    "Niedersachsen anzugeben."

const RuleRow kRules[] = {
    {{"Grundsteuer_14", "/Vorsatz/Unterstuetzte_Laender_EWAz_GrundsteuerNI", kError, "OrdNrArt",
      NUBO_FILE_NUMBER_REQUIRED},
     &kVorsatz.space,
     [](Eval& x) {
         return x.isFilled(FieldReferences{kindOfNumber(), fileNumber()}) && x.str(kindOfNumber()) == "A" &&
                leadingNumberIsNoneOf(x, fileNumber(), {kLowerSaxony});
     }},
    {{"Grundsteuer_15", "/Vorsatz/Unterstuetzte_Laender_StNr_GrundsteuerNI", kError, "OrdNrArt",
      NUBO_FILE_NUMBER_REQUIRED},
     &kVorsatz.space,
     [](Eval& x) {
         return x.isFilled(FieldReferences{kindOfNumber(), taxNumber()}) && x.str(kindOfNumber()) == "S";
     }},
    {{"Grundsteuer_36", "/Vorsatz/GrundsteuerNI_falschesProgrammmodul", kError, "Bundesfinanzamtsnummer",
      "Das aktuelle Programmmodul \"GrundsteuerNI\" unterstützt die Abgabe der Grundsteuererklärung "
      "ausschließlich im Bundesland Niedersachsen. Für andere Bundesländer verwenden Sie bitte das "
      "entsprechende Programmmodul des anderen Bundeslandes. Wenden Sie sich diesbezüglich bitte an ihren "
      "Softwarehersteller."},
     &kVorsatz.space,
     [](Eval& x) {
         return x.isFilled(FieldReferences{office()}) && leadingNumberIsNoneOf(x, office(), {kLowerSaxony});
     }},
    {{"Grundsteuer_49", "/Vorsatz/Niedersachsen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", kError,
      "Aktenzeichen",
      "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteuererklärung angegebenen "
      "niedersächsischen Finanzamt mit der Bundesfinanzamtsnummer $Bundesfinanzamtsnummer@-2@1@1.Wert$. "
      "Bitte prüfen Sie ihre Eingabe."},
     &kVorsatz.space,
     [](Eval& x) {
         return x.isFilled(FieldReferences{office(), kindOfNumber(), fileNumber()}) &&
                x.isEmpty(FieldReferences{taxNumber()}) && x.str(kindOfNumber()) == "A" &&
                leadingNumberIs(x, office(), kLowerSaxony) &&
                beginsWithAnotherOffice(x, fileNumber(), office());
     }},
};

#undef NUBO_FILE_NUMBER_REQUIRED

}  // namespace

void mvk_Unterstuetzte_Laender_EWAz_GrundsteuerNI(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_14");
}
void mvk_Unterstuetzte_Laender_StNr_GrundsteuerNI(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_15");
}
void mvk_GrundsteuerNI_falschesProgrammmodul(const RuleObject&, MainValidatorController& c,
                                             const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_36");
}
void mvk_Niedersachsen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                         MainValidatorController& c,
                                                                         const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_49");
}

}  // namespace nubo_grundsteuerni_2
