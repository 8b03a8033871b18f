// Header group /Vorsatz: the declaration goes to a Bavarian tax office (its number begins with 9), names the
// case by a Bavarian file number (OrdNrArt "A", Aktenzeichen beginning with 9), not by a tax number, and the
// file number belongs to the recipient office (its first four characters are the office number). One row per
// rule.

#include "grundsteuerby/RuleDeclarations.h"
#include "grundsteuerwert/vorsatz/Sections.h"

#include "frame/PrefixLeaves.h"
#include "frame/RuleRows.h"

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;
using namespace nubo_grundsteuerwert_2::vorsatz;
using quarinrules_54_0::FieldReferences;

namespace {

// The single leading digit that stands for Bavaria in rules 14, 33 and 42. The file number and the
// office number are both held against it, so the rules cannot disagree about what is Bavarian.
const char* const kBavaria = "9";

// One wording for rules 14 and 15, since a foreign file number and a tax number call for the same
// correction. The name is undefined again right after the table.
#define NUBO_FILE_NUMBER_REQUIRED                                                                         \
    "In Bayern ist bei der Grundsteuererklärung als Ordnungsbegriff ein Aktenzeichen des Landes Bayern " \
    "anzugeben."

// Each condition describes the violation, so a true result is what gets reported. The first string
// is the id by which the functions at the end of the file pick their row.
const RuleRow kRules[] = {
    {{"Grundsteuer_14", "/Vorsatz/Unterstuetzte_Laender_EWAz_GrundsteuerBY", kError, "OrdNrArt",
      NUBO_FILE_NUMBER_REQUIRED},
     &kVorsatz.space,
     [](Eval& x) {
         // Kind "A" with a file number starting with 1 is refused, one starting with 9 passes. If
         // the kind or the number is empty, this rule reports nothing.
         return x.isFilled(FieldReferences{kindOfNumber(), fileNumber()}) && x.str(kindOfNumber()) == "A" &&
                leadingNumberIsNoneOf(x, fileNumber(), {kBavaria});
     }},
    {{"Grundsteuer_15", "/Vorsatz/Unterstuetzte_Laender_StNr_GrundsteuerBY", kError, "OrdNrArt",
      NUBO_FILE_NUMBER_REQUIRED},
     &kVorsatz.space,
     [](Eval& x) {
         // The digits of the tax number play no part: kind "S" with any tax number is refused. As
         // rule 14 needs kind "A", the two never fire together.
         return x.isFilled(FieldReferences{kindOfNumber(), taxNumber()}) && x.str(kindOfNumber()) == "S";
     }},
    {{"Grundsteuer_33", "/Vorsatz/GrundsteuerBY_falschesProgrammmodul", kError, "Bundesfinanzamtsnummer",
      "Das aktuelle Programmmodul \"GrundsteuerBY\" unterstützt die Abgabe der Grundsteuererklärung "
      "ausschließlich "
      "im Bundesland Bayern. Für andere Bundesländer verwenden Sie bitte das entsprechende Programmmodul des "
      "anderen Bundeslandes. Wenden Sie sich diesbezüglich bitte an ihren Softwarehersteller."},
     &kVorsatz.space,
     [](Eval& x) {
         // Looks at the office number alone, so it can fire beside rule 14 or 15.
         return x.isFilled(FieldReferences{office()}) && leadingNumberIsNoneOf(x, office(), {kBavaria});
     }},
    {{"Grundsteuer_42", "/Vorsatz/Bayern_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", kError,
      "Aktenzeichen",
      "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteuererklärung angegebenen "
      "bayerischen Finanzamt mit der Bundesfinanzamtsnummer $Bundesfinanzamtsnummer@-2@1@1.Wert$. Bitte "
      "prüfen "
      "Sie ihre Eingabe."},
     &kVorsatz.space,
     [](Eval& x) {
         // Demanding a Bavarian office leaves other offices to rule 33. For office 9101, a file
         // number starting with 9102 is refused and one starting with 9101 is accepted.
         return x.isFilled(FieldReferences{office(), kindOfNumber(), fileNumber()}) &&
                x.isEmpty(FieldReferences{taxNumber()}) && x.str(kindOfNumber()) == "A" &&
                leadingNumberIs(x, office(), kBavaria) && beginsWithAnotherOffice(x, fileNumber(), office());
     }},
};

#undef NUBO_FILE_NUMBER_REQUIRED

}  // namespace

// The rule object is not used; the id literal alone ties the function to its row, so both must
// change together.
void mvk_Unterstuetzte_Laender_EWAz_GrundsteuerBY(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_14");
}
void mvk_Unterstuetzte_Laender_StNr_GrundsteuerBY(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_15");
}
void mvk_GrundsteuerBY_falschesProgrammmodul(const RuleObject&, MainValidatorController& c,
                                             const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_33");
}
void mvk_Bayern_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                  MainValidatorController& c,
                                                                  const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_42");
}

}  // namespace nubo_grundsteuerby_2
