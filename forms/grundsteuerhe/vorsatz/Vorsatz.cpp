// Header group /Vorsatz: the declaration goes to a Hessian tax office (its number begins with 26), names the
// case by a Hessian file number (OrdNrArt "A", Aktenzeichen beginning with 26), not by a tax number, and the
// file number belongs to the recipient office (its first four characters are the office number).

#include "frame/PrefixLeaves.h"
#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerwert/vorsatz/Sections.h"

#include <string_view>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using namespace nubo_grundsteuerwert_2::vorsatz;
using quarinrules_54_0::FieldReferences;

namespace {

// Compared with the leading characters of both office number and file number.
const char* const kHesse = "26";

// Rules 14 and 15 share this message. The macro is needed only for the table below and is
// undefined right after it.
#define NUBO_FILE_NUMBER_REQUIRED                                                                      \
    "In Hessen ist bei der Erklärung zum Grundsteuermessbetrag als Ordnungsbegriff ein Aktenzeichen " \
    "des Landes Hessen anzugeben."

// One row per rule: what is reported and where, and the test that decides it.
struct HeaderRule {
    RuleDef def;
    // Returns true when the finding is due, so it describes the faulty header. As a plain function
    // pointer it accepts only lambdas without captures; everything a condition needs has to come
    // from Eval.
    Cond (*condition)(Eval&);
};

// Rows are found by their id, not by position. In the message of 47 the part between the dollar
// signs is replaced by the recipient's office number.
const HeaderRule kHeaderRules[] = {
    {{"Grundsteuer_14", "/Vorsatz/Unterstuetzte_Laender_EWAz_GrundsteuerHE", kError, "OrdNrArt",
      NUBO_FILE_NUMBER_REQUIRED},
     [](Eval& x) {
         // The filled test comes first, so a header without kind or file number is not reported.
         // Kind A with 2301123456789012 is, since 23 is not 26.
         return x.isFilled(FieldReferences{kindOfNumber(), fileNumber()}) && x.str(kindOfNumber()) == "A" &&
                leadingNumberIsNoneOf(x, fileNumber(), {kHesse});
     }},
    {{"Grundsteuer_15", "/Vorsatz/Unterstuetzte_Laender_StNr_GrundsteuerHE", kError, "OrdNrArt",
      NUBO_FILE_NUMBER_REQUIRED},
     [](Eval& x) {
         // The content of the tax number plays no part: even 2601081508151, which begins with 26,
         // is reported with kind S.
         return x.isFilled(FieldReferences{kindOfNumber(), taxNumber()}) && x.str(kindOfNumber()) == "S";
     }},
    {{"Grundsteuer_35", "/Vorsatz/GrundsteuerHE_falschesProgrammmodul", kError, "Bundesfinanzamtsnummer",
      "Das aktuelle Programmmodul \"GrundsteuerHE\" unterstützt die Abgabe der Erklärung zum "
      "Grundsteuermessbetrag ausschließlich im Bundesland Hessen. Für andere Bundesländer verwenden Sie "
      "bitte "
      "das entsprechende Programmmodul des anderen Bundeslandes. Wenden Sie sich diesbezüglich bitte an "
      "ihren "
      "Softwarehersteller."},
     [](Eval& x) {
         // Needs nothing but the office: 2313 and 0601 are reported, 2613 passes, and an empty
         // office is left alone.
         return x.isFilled(FieldReferences{office()}) && leadingNumberIsNoneOf(x, office(), {kHesse});
     }},
    {{"Grundsteuer_47", "/Vorsatz/Hessen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", kError,
      "Aktenzeichen",
      "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zum Grundsteuermessbetrag "
      "angegebenen hessischen Finanzamt mit der Bundesfinanzamtsnummer $Bundesfinanzamtsnummer@-2@1@1.Wert$. "
      "Bitte prüfen Sie ihre Eingabe."},
     [](Eval& x) {
         // Offices outside Hesse are left to rule 35, so the two do not report together. Office
         // 2601 with file number 2602... is reported; if a tax number is filled in as well, the
         // rule stays silent.
         return x.isFilled(FieldReferences{office(), kindOfNumber(), fileNumber()}) &&
                x.isEmpty(FieldReferences{taxNumber()}) && x.str(kindOfNumber()) == "A" &&
                leadingNumberIs(x, office(), kHesse) && beginsWithAnotherOffice(x, fileNumber(), office());
     }},
};

#undef NUBO_FILE_NUMBER_REQUIRED

// Common path of the four entry functions: the id selects the row, whose definition and condition
// are then run in the space of the header group.
void headerRule(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const HeaderRule& row = familyMember(kHeaderRules, id);
    runRule(c, outer, row.def, kVorsatz.space, row.condition);
}

}  // namespace

// The entry functions differ only in the id they pass, which must match a row of kHeaderRules
// exactly. Each function name after mvk_ is also the last part of that row's path, so a rename
// affects both places.
void mvk_Unterstuetzte_Laender_EWAz_GrundsteuerHE(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    headerRule(c, outer, "Grundsteuer_14");
}
void mvk_Unterstuetzte_Laender_StNr_GrundsteuerHE(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    headerRule(c, outer, "Grundsteuer_15");
}
void mvk_GrundsteuerHE_falschesProgrammmodul(const RuleObject&, MainValidatorController& c,
                                             const OuterIndices& outer) {
    headerRule(c, outer, "Grundsteuer_35");
}
void mvk_Hessen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                  MainValidatorController& c,
                                                                  const OuterIndices& outer) {
    headerRule(c, outer, "Grundsteuer_47");
}

}  // namespace nubo_grundsteuerhe_2
