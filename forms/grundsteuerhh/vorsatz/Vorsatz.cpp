// Header group /Vorsatz: the declaration names the case by a Hamburg tax number (OrdNrArt "S", StNr beginning
// with 22, a Hamburg number beginning with 2216), not by a file number, and goes to the Hamburg office 2216.
// One row per rule.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/vorsatz/Sections.h"

#include "frame/PrefixLeaves.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace vorsatz;
using quarinrules_54_0::FieldReferences;

namespace {

// Compared with the leading digits of a number, so the length of the text decides how many digits
// count: two for the state, four for the office.
const char* const kHamburg = "22";
const char* const kHamburgOffice = "2216";

// A macro so that rows 14 and 15 share one literal; it is undefined again after the table.
#define NUBO_TAX_NUMBER_REQUIRED                                                                        \
    "In Hamburg ist bei der Erklärung zur Feststellung des Grundsteuerwerts als Ordnungsbegriff eine " \
    "Steuernummer des Landes Hamburg anzugeben."

// Each row holds the rule's id, name, severity, reported field and message, then the space it runs
// in and its condition. The condition describes the faulty case: true means a finding. The
// functions below name their row by id, so an id changed here must be changed there too.
const RuleRow kRules[] = {
    {{"Grundsteuer_14", "/Vorsatz/Unterstuetzte_Laender_EWAz_GrundsteuerHH", kError, "OrdNrArt",
      NUBO_TAX_NUMBER_REQUIRED},
     &kVorsatz.space,
     [](Eval& x) {
         // Both fields must be filled, so kind A without a file number is not reported here.
         return x.isFilled(FieldReferences{kindOfNumber(), fileNumber()}) && x.str(kindOfNumber()) == "A";
     }},
    {{"Grundsteuer_15", "/Vorsatz/Unterstuetzte_Laender_StNr_GrundsteuerHH", kError, "OrdNrArt",
      NUBO_TAX_NUMBER_REQUIRED},
     &kVorsatz.space,
     [](Eval& x) {
         // Applies to kind S only. With 2316012345674 the leading 23 is not 22, so the rule
         // reports; 2217012345674 passes here and is left to the next row.
         return x.isFilled(FieldReferences{kindOfNumber(), taxNumber()}) && x.str(kindOfNumber()) == "S" &&
                leadingNumberIsNoneOf(x, taxNumber(), {kHamburg});
     }},
    {{"Grundsteuer_17", "/Vorsatz/GrundsteuerFANr_Hamburg", kError, "StNr",
      "Es handelt sich um keine vom Bundesland Hamburg vergebene Steuernummer eines Grundstücks."},
     &kVorsatz.space,
     [](Eval& x) {
         // The kind of number plays no part, so a tax number given beside kind A is checked too.
         // The test for 22 comes first to keep numbers of other states out: 2217... is reported,
         // 2316... is not.
         return x.isFilled(FieldReferences{taxNumber()}) && leadingNumberIs(x, taxNumber(), kHamburg) &&
                leadingNumberIsNoneOf(x, taxNumber(), {kHamburgOffice});
     }},
    {{"Grundsteuer_34", "/Vorsatz/GrundsteuerHH_falschesProgrammmodul", kError, "Bundesfinanzamtsnummer",
      "Das aktuelle Programmmodul \"GrundsteuerHH\" unterstützt die Abgabe der Erklärung zur Feststellung "
      "des "
      "Grundsteuerwerts ausschließlich im Bundesland Hamburg. Für andere Bundesländer verwenden Sie bitte "
      "das "
      "entsprechende Programmmodul des anderen Bundeslandes. Wenden Sie sich diesbezüglich bitte an ihren "
      "Softwarehersteller."},
     &kVorsatz.space,
     [](Eval& x) {
         // Checks only the state digits of the office: 9201 is reported, 2201 is not. An absent
         // office gives no finding.
         return x.isFilled(FieldReferences{office()}) && leadingNumberIsNoneOf(x, office(), {kHamburg});
     }},
    {{"Grundsteuer_46", "/Vorsatz/Hamburg_BUFA_EmpfaengerFA_ungleich_2216_nubo", kError,
      "Bundesfinanzamtsnummer",
      "Als Empfänger der Erklärung der Feststellung des Grundsteuerwerts ist in Hamburg stets das Finanzamt "
      "Hamburg für Verkehrsteuern und Grundbesitz (Finanzamtsnummer: 2216) anzugeben."},
     &kVorsatz.space,
     [](Eval& x) {
         // Asks for the exact office, but only when the case is named by a tax number alone.
         // Office 2201 with kind S and a tax number is reported; once a file number is filled as
         // well, the row stays silent.
         return x.isFilled(FieldReferences{office(), kindOfNumber(), taxNumber()}) &&
                x.isEmpty(FieldReferences{fileNumber()}) && x.str(kindOfNumber()) == "S" &&
                leadingNumberIsNoneOf(x, office(), {kHamburgOffice});
     }},
};

#undef NUBO_TAX_NUMBER_REQUIRED

}  // namespace

// The five entry points share one signature, so callers can hold them in one list of function
// pointers. The rule object stays unnamed because the rows work without it.
void mvk_Unterstuetzte_Laender_EWAz_GrundsteuerHH(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_14");
}
void mvk_Unterstuetzte_Laender_StNr_GrundsteuerHH(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_15");
}
void mvk_GrundsteuerFANr_Hamburg(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_17");
}
void mvk_GrundsteuerHH_falschesProgrammmodul(const RuleObject&, MainValidatorController& c,
                                             const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_34");
}
void mvk_Hamburg_BUFA_EmpfaengerFA_ungleich_2216_nubo(const RuleObject&, MainValidatorController& c,
                                                      const OuterIndices& outer) {
    runRow(c, outer, kRules, "Grundsteuer_46");
}

}  // namespace nubo_grundsteuerhh_2
