// Header group /Vorsatz: the fields that must be given, the identification numbers that must not be, the kind
// of reference number against the tax number and the file number, and the assessment periods the form
// accepts.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/vorsatz/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace vorsatz;
using quarinrules_54_0::FieldReferences;

namespace {

// A header field that must be given, or one that must not be; the finding stands at the field.
struct HeaderField {
    const char* id;
    // Group and rule name as one path; it goes into the rule definition as it stands and does not
    // take part in finding the field.
    const char* path;
    // Name relative to /Vorsatz. It serves twice, as the field of the definition and, through
    // kVorsatz.field, as the field that is tested, so the finding and the test cannot drift apart.
    const char* field;
    // The name between the dollar signs is written out by hand and must match the field member,
    // with the header position @-2@1@1 behind it.
    const char* message;
};

const HeaderField kAbsName{"10100", "/Vorsatz/Vorsatzdaten_AbsName_Pflichtfeld_nubo", "AbsName",
                           "Der Absendername muss im Feld $AbsName@-2@1@1$ angegeben werden."};
const HeaderField kAbsStr{"10110", "/Vorsatz/Vorsatzdaten_AbsStr_Pflichtfeld_nubo", "AbsStr",
                          "Die Straße des Absenders muss im Feld $AbsStr@-2@1@1$ angegeben werden."};
const HeaderField kAbsOrt{"10130", "/Vorsatz/Vorsatzdaten_AbsOrt_Pflichtfeld_nubo", "AbsOrt",
                          "Der Ort des Absenders muss im Feld $AbsOrt@-2@1@1$ angegeben werden."};
const HeaderField kUnterfallart{"10425", "/Vorsatz/Vorsatzdaten_Unterfallart_Pflichtfeld", "Unterfallart",
                                "Die Unterfallart muss im Feld $Unterfallart@-2@1@1$ angegeben werden."};
const HeaderField kVorgang{"10427", "/Vorsatz/Vorsatzdaten_Vorgang_Pflichtfeld", "Vorgang",
                           "Der Vorgang muss im Feld $Vorgang@-2@1@1$ angegeben werden."};
// An empty Zeitraum is reported through this row alone; the range rule at the end of the file
// passes over it.
const HeaderField kZeitraum{"109000004", "/Vorsatz/Vorsatzdaten_Zeitraum_Pflichtfeld", "Zeitraum",
                            "Der Zeitraum muss im Feld $Zeitraum@-2@1@1$ angegeben werden."};
const HeaderField kCopyright{"10435", "/Vorsatz/Vorsatzdaten_Copyright_Pflichtfeld", "Copyright",
                             "Das Copyright muss im Feld $Copyright@-2@1@1$ angegeben werden."};
// A missing kind is reported through this row alone, since the four kind rules below need a filled
// OrdNrArt before they can apply.
const HeaderField kOrdNrArt{"10423", "/Vorsatz/Vorsatzdaten_OrdNrArt_Pflichtfeld", "OrdNrArt",
                            "Die Art der Ordnungsnummer muss im Feld $OrdNrArt@-2@1@1$ angegeben werden."};
const HeaderField kBundesfinanzamtsnummer{
    "10436", "/Vorsatz/Bundesfinanzamtsnummer_Pflicht", "Bundesfinanzamtsnummer",
    "Die Bundesfinanzamtsnummer muss im Feld $Bundesfinanzamtsnummer@-2@1@1$ angegeben werden."};

// This row and the next go to runMustNotBeGiven, where the test is turned round: the finding
// arises when the field is filled.
const HeaderField kID{
    "10079", "/Vorsatz/Vorsatzdaten_ID_nicht_erlaubt", "ID",
    "Die Angabe einer Identifikationsnummer der steuerpflichtigen Person / Ehemann / Person A im "
    "Feld $ID@-2@1@1$ ist derzeit nur bei der Einkommensteuererklärung für unbeschränkt "
    "Steuerpflichtige ab dem Veranlagungszeitraum 2007 und bei der Einkommensteuererklärung für "
    "beschränkt Steuerpflichtige ab dem Veranlagungszeitraum 2011 erlaubt."};
const HeaderField kIDEhefrau{
    "10080", "/Vorsatz/Vorsatzdaten_IDEhefrau_nicht_erlaubt", "IDEhefrau",
    "Die Angabe einer Identifikationsnummer der Ehefrau / Person B im Feld "
    "$IDEhefrau@-2@1@1$ ist derzeit nur bei der Einkommensteuererklärung für unbeschränkt "
    "Steuerpflichtige ab dem Veranlagungszeitraum 2007 erlaubt."};

// isEmpty(field).
void runMustBeGiven(MainValidatorController& c, const OuterIndices& outer, const HeaderField& row) {
    // The definition and the field list depend on the row, so they are built anew on each call.
    // Made static, as in the rules with fixed data, they would keep the first row and every later
    // rule would test and report that field.
    const RuleDef def{row.id, row.path, kError, row.field, row.message};
    const FieldReferences field{nubo::forms::ref(kVorsatz.field(row.field))};
    // The lambda captures the list by reference and is therefore usable only while this call is
    // running.
    runRule(c, outer, def, kVorsatz.space, [&](Eval& x) { return x.isEmpty(field); });
}

// isFilled(field).
void runMustNotBeGiven(MainValidatorController& c, const OuterIndices& outer, const HeaderField& row) {
    // Built per call for the same reason as in runMustBeGiven; the two functions differ only in
    // the condition.
    const RuleDef def{row.id, row.path, kError, row.field, row.message};
    const FieldReferences field{nubo::forms::ref(kVorsatz.field(row.field))};
    runRule(c, outer, def, kVorsatz.space, [&](Eval& x) { return x.isFilled(field); });
}

// The declared kind of reference number against the number given: the number field of the kind is missing, or
// the field of the other kind is given. The finding stands at the number field.
struct KindAgainstNumber {
    const char* id;
    const char* path;
    // Value of OrdNrArt at which the row applies; with another value the row yields nothing.
    const char* kind;
    // A pointer to the accessor instead of the field itself, so that the reference is first built
    // when a rule runs and not while these namespace-level rows are being initialised.
    const FieldReference& (*number)();
    // Chooses the fault: true means the number must not be there, false means it must be.
    bool faultWhenGiven;
    const char* message;
};

// These texts are macros because the compiler joins only adjacent string literals; a const char*
// constant could not be put together with the rest of a message this way. They are undefined again
// after the last row.
#define NUBO_KIND_S                                                                                  \
    "Es wurde im Feld $OrdNrArt@-2@1@1$ angegeben, dass die Steuererklärung mit einer vorhandenen " \
    "Steuernummer abgegeben wird. "
#define NUBO_KIND_A                                                                                   \
    "Es wurde im Feld $OrdNrArt@-2@1@1$ angegeben, dass die Steuererklärung mit einem Aktenzeichen " \
    "abgegeben wird. "
// Closes the messages of the two rows with faultWhenGiven set, where the number of the other kind
// was given.
#define NUBO_NOT_BOTH                                                                                 \
    "Die Abgabe der Datenart Grundsteuerwert kann nicht gleichzeitig für eine Steuernummer und ein " \
    "Aktenzeichen erfolgen."

// Kind "S" with an empty StNr; the finding stands at StNr, the field still to be filled in.
const KindAgainstNumber kSWithoutTaxNumber{
    "10433", "/Vorsatz/Vorsatzdaten_OrdNrArt_Steuernummer",
    "S",     &taxNumber,
    false,   NUBO_KIND_S "Diese Steuernummer ist im Feld $StNr@-2@1@1$ zu erklären."};
// The counterpart for kind "A", with an empty Aktenzeichen.
const KindAgainstNumber kAWithoutFileNumber{
    "109000006", "/Vorsatz/Vorsatzdaten_OrdNrArt_Aktenzeichen",
    "A",         &fileNumber,
    false,       NUBO_KIND_A "Dieses Aktenzeichen ist im Feld $Aktenzeichen@-2@1@1$ zu erklären."};
// Kind "S" with a filled Aktenzeichen. It looks at the file number only, so it applies whether or
// not a tax number is given as well.
const KindAgainstNumber kSWithFileNumber{
    "109000007",
    "/Vorsatz/Vorsatzdaten_OrdNrArt_S_aber_Aktenzeichen",
    "S",
    &fileNumber,
    true,
    NUBO_KIND_S "Im Feld $Aktenzeichen@-2@1@1$ wurde jedoch ein Aktenzeichen angegeben. " NUBO_NOT_BOTH};
// Kind "A" with a filled StNr, again regardless of the field that belongs to the kind.
const KindAgainstNumber kAWithTaxNumber{
    "109000008", "/Vorsatz/Vorsatzdaten_OrdNrArt_A_aber_Steuernummer",
    "A",         &taxNumber,
    true,        NUBO_KIND_A "Im Feld $StNr@-2@1@1$ wurde jedoch eine Steuernummer erklärt. " NUBO_NOT_BOTH};

#undef NUBO_KIND_S
#undef NUBO_KIND_A
#undef NUBO_NOT_BOTH

// isFilled(OrdNrArt) and OrdNrArt = kind and (isFilled(number) or isEmpty(number)).
void runKindAgainstNumber(MainValidatorController& c, const OuterIndices& outer,
                          const KindAgainstNumber& row) {
    // The accessor returns a reference to a static object, so it stays valid beyond this call.
    const FieldReference& number = row.number();
    const RuleDef def{row.id, row.path, kError, number.getName().c_str(), row.message};
    const FieldReferences kinds{kindOfNumber()};
    const FieldReferences numbers{number};
    // The filled test comes first, so an empty kind satisfies none of the four rows. With "S", an
    // empty StNr and a filled Aktenzeichen, 10433 and 109000007 both apply and give one finding at
    // each field. With "S" and only StNr filled, neither does. A kind other than "S" or "A"
    // matches no row.
    runRule(c, outer, def, kVorsatz.space, [&](Eval& x) {
        return x.isFilled(kinds) && x.str(kindOfNumber()) == row.kind &&
               (row.faultWhenGiven ? x.isFilled(numbers) : x.isEmpty(numbers));
    });
}

}  // namespace

// The rule functions from here on share one signature and leave the rule object unused; what sets
// them apart is the row they pass on. A further mandatory header field needs a row and a function
// of this shape.
void mvk_Vorsatzdaten_AbsName_Pflichtfeld_nubo(const RuleObject&, MainValidatorController& c,
                                               const OuterIndices& outer) {
    runMustBeGiven(c, outer, kAbsName);
}
void mvk_Vorsatzdaten_AbsStr_Pflichtfeld_nubo(const RuleObject&, MainValidatorController& c,
                                              const OuterIndices& outer) {
    runMustBeGiven(c, outer, kAbsStr);
}
void mvk_Vorsatzdaten_AbsOrt_Pflichtfeld_nubo(const RuleObject&, MainValidatorController& c,
                                              const OuterIndices& outer) {
    runMustBeGiven(c, outer, kAbsOrt);
}
void mvk_Vorsatzdaten_Unterfallart_Pflichtfeld(const RuleObject&, MainValidatorController& c,
                                               const OuterIndices& outer) {
    runMustBeGiven(c, outer, kUnterfallart);
}
void mvk_Vorsatzdaten_Vorgang_Pflichtfeld(const RuleObject&, MainValidatorController& c,
                                          const OuterIndices& outer) {
    runMustBeGiven(c, outer, kVorgang);
}
void mvk_Vorsatzdaten_Zeitraum_Pflichtfeld(const RuleObject&, MainValidatorController& c,
                                           const OuterIndices& outer) {
    runMustBeGiven(c, outer, kZeitraum);
}
void mvk_Vorsatzdaten_Copyright_Pflichtfeld(const RuleObject&, MainValidatorController& c,
                                            const OuterIndices& outer) {
    runMustBeGiven(c, outer, kCopyright);
}
void mvk_Vorsatzdaten_OrdNrArt_Pflichtfeld(const RuleObject&, MainValidatorController& c,
                                           const OuterIndices& outer) {
    runMustBeGiven(c, outer, kOrdNrArt);
}
void mvk_Bundesfinanzamtsnummer_Pflicht(const RuleObject&, MainValidatorController& c,
                                        const OuterIndices& outer) {
    runMustBeGiven(c, outer, kBundesfinanzamtsnummer);
}

// The two identification numbers are tested independently, so a header that holds both gets two
// findings, one at each field.
void mvk_Vorsatzdaten_ID_nicht_erlaubt(const RuleObject&, MainValidatorController& c,
                                       const OuterIndices& outer) {
    runMustNotBeGiven(c, outer, kID);
}
void mvk_Vorsatzdaten_IDEhefrau_nicht_erlaubt(const RuleObject&, MainValidatorController& c,
                                              const OuterIndices& outer) {
    runMustNotBeGiven(c, outer, kIDEhefrau);
}

// The next two rules demand the number that fits the kind, and the two after them forbid the
// number of the other kind. For one declared kind, one rule of each pair can apply.
void mvk_Vorsatzdaten_OrdNrArt_Steuernummer(const RuleObject&, MainValidatorController& c,
                                            const OuterIndices& outer) {
    runKindAgainstNumber(c, outer, kSWithoutTaxNumber);
}
void mvk_Vorsatzdaten_OrdNrArt_Aktenzeichen(const RuleObject&, MainValidatorController& c,
                                            const OuterIndices& outer) {
    runKindAgainstNumber(c, outer, kAWithoutFileNumber);
}
void mvk_Vorsatzdaten_OrdNrArt_S_aber_Aktenzeichen(const RuleObject&, MainValidatorController& c,
                                                   const OuterIndices& outer) {
    runKindAgainstNumber(c, outer, kSWithFileNumber);
}
void mvk_Vorsatzdaten_OrdNrArt_A_aber_Steuernummer(const RuleObject&, MainValidatorController& c,
                                                   const OuterIndices& outer) {
    runKindAgainstNumber(c, outer, kAWithTaxNumber);
}

// isFilled(Zeitraum) and (Zeitraum < 2022 or Zeitraum > 2028).
void mvk_Vorsatzdaten_Zeitraum_gueltigeZeitraeume(const RuleObject&, MainValidatorController& c,
                                                  const OuterIndices& outer) {
    // Unlike the row-driven rules above, this one has fixed data and can keep its definition
    // static. The years in the text repeat the limits of the condition, so both have to be changed
    // together.
    static const RuleDef def{
        "Grundsteuer_23", "/Vorsatz/Vorsatzdaten_Zeitraum_gueltigeZeitraeume", kError, "Zeitraum",
        "Von diesem Programmmodul werden bei der elektronischen Grundsteuer aktuell nur die "
        "Zeiträume 2022 bis einschließlich 2028 unterstützt."};
    // Kept apart from the list because x.num takes a single reference while isFilled takes a list;
    // both are static so that the lambda needs no capture.
    static const FieldReference period = nubo::forms::ref(kVorsatz.field("Zeitraum"));
    static const FieldReferences periods{period};
    // Both limits are inclusive: 2021 and 2029 give the finding, 2022 and 2028 do not. The
    // brackets round the two comparisons matter, because && binds tighter than ||; without them
    // the upper comparison would also run for an empty period.
    runRule(c, outer, def, kVorsatz.space, [](Eval& x) {
        return x.isFilled(periods) && (x.num(period) < x.number("2022") || x.num(period) > x.number("2028"));
    });
}

}  // namespace nubo_grundsteuerwert_2
