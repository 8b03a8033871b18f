// Header group /Vorsatz: the recipient tax office and the reference number. The federal form serves eleven
// states; the leading digits of an office number (for Nordrhein-Westfalen the first digit alone) name the
// state, and each state identifies a case either by a tax number (OrdNrArt "S", StNr) or by a file number
// (OrdNrArt "A", Aktenzeichen). A reference number belongs to an office when its first four characters are
// the office number.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/vorsatz/Sections.h"

#include "frame/FederalStates.h"
#include "frame/PrefixLeaves.h"

#include <string>
#include <vector>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace vorsatz;
using quarinrules_54_0::FieldReferences;

namespace {

using Kind = ReferenceKind;

// Checks that the recipient office and the reference number in the header fit together, state by
// state. The rules differ mostly in data, so each is a constant row with id, path, state or list
// of states, and message, and four shared functions turn a row into a condition for runRule. Which
// number a rule reads follows from the kind of reference number the state uses, through the small
// selectors at the top. The exported functions at the end only join a rule name to its row; the
// one for offices outside the eleven states carries its own condition.
const char* letterOf(Kind kind) { return kind == Kind::TaxNumber ? "S" : "A"; }
// Selects the field that holds a number of this kind. Whatever is not TaxNumber counts as a file
// number.
const FieldReference& numberOf(Kind kind) { return kind == Kind::TaxNumber ? taxNumber() : fileNumber(); }
// Must stay the exact opposite of numberOf. If both returned the same field, runOtherKind would
// ask for it to be empty and filled at once and could not report.
const FieldReference& otherNumberOf(Kind kind) {
    return kind == Kind::TaxNumber ? fileNumber() : taxNumber();
}

// A rule of one state.
struct StateRule {
    // The rule id under which the finding is reported, for example Grundsteuer_61.
    const char* id;
    // Names the rule, not the field where the finding stands; that field is chosen by the function
    // that runs the row.
    const char* path;
    // Held by reference, so the row has no copy of the state's number and kind, and the state must
    // outlive it.
    const FederalState& state;
    // Text with any placeholders still in it, such as the office number in the rows of the second
    // group.
    const char* message;
};

// The office lies in the state, and instead of the number of the state's kind the other one is given.
#define NUBO_SENT_TO(from)                                                                              \
    "Sie haben als Empfänger für die Erklärung zur Feststellung des Grundsteuerwerts ein Finanzamt " \
    "aus " from " angegeben. "
// For states that work with tax numbers. The arguments have to be string literals, since the text
// is put together by joining adjacent literals.
#define NUBO_WANTS_TAX_NUMBER(from, state)                   \
    NUBO_SENT_TO(from)                                       \
    "Anstelle einer gültigen Steuernummer des Landes " state \
    " haben Sie jedoch ein Aktenzeichen angegeben. Bitte korrigieren Sie Ihre Angaben."
// The counterpart for states that work with file numbers. Choosing the wrong one of the two macros
// would not change the condition, which follows the state's kind, but the message would contradict
// it.
#define NUBO_WANTS_FILE_NUMBER(from, state)                   \
    NUBO_SENT_TO(from)                                        \
    "Anstelle eines gültigen Aktenzeichens des Landes " state \
    " haben Sie jedoch eine Steuernummer angegeben. Bitte korrigieren Sie Ihre Angaben."

// Berlin, Bremen and Schleswig-Holstein use the tax number, so these three rows report an
// Aktenzeichen given in its place.
const StateRule kBerlinOtherKind{"Grundsteuer_61", "/Vorsatz/Berlin_BUFA_EmpfaengerFA_aber_Aktenzeichen",
                                 kBerlin, NUBO_WANTS_TAX_NUMBER("Berlin", "Berlin")};
const StateRule kBremenOtherKind{"Grundsteuer_62", "/Vorsatz/Bremen_BUFA_EmpfaengerFA_aber_Aktenzeichen",
                                 kBremen, NUBO_WANTS_TAX_NUMBER("Bremen", "Bremen")};
const StateRule kSchleswigHolsteinOtherKind{
    "Grundsteuer_63", "/Vorsatz/Schleswig_Holstein_BUFA_EmpfaengerFA_aber_Aktenzeichen", kSchleswigHolstein,
    NUBO_WANTS_TAX_NUMBER("Schleswig-Holstein", "Schleswig-Holstein")};
// From here on the states use file numbers and the surplus number is a tax number. Eight such rows
// and the three above make up the eleven states.
const StateRule kBrandenburgOtherKind{"Grundsteuer_64",
                                      "/Vorsatz/Brandenburg_BUFA_EmpfaengerFA_aber_Steuernummer",
                                      kBrandenburg, NUBO_WANTS_FILE_NUMBER("Brandenburg", "Brandenburg")};
const StateRule kMecklenburgVorpommernOtherKind{
    "Grundsteuer_65", "/Vorsatz/Mecklenburg_Vorpommern_BUFA_EmpfaengerFA_aber_Steuernummer",
    kMecklenburgVorpommern, NUBO_WANTS_FILE_NUMBER("Mecklenburg-Vorpommern", "Mecklenburg-Vorpommern")};
const StateRule kNordrheinWestfalenOtherKind{
    "Grundsteuer_66", "/Vorsatz/NRW_BUFA_EmpfaengerFA_aber_Steuernummer", kNordrheinWestfalen,
    NUBO_WANTS_FILE_NUMBER("Nordrhein-Westfalen", "Nordrhein-Westfalen")};
const StateRule kRheinlandPfalzOtherKind{
    "Grundsteuer_67", "/Vorsatz/Rheinland_Pfalz_BUFA_EmpfaengerFA_aber_Steuernummer", kRheinlandPfalz,
    NUBO_WANTS_FILE_NUMBER("Rheinland-Pfalz", "Rheinland-Pfalz")};
// The reason the macros take two names: the text reads "aus dem Saarland" but "des Landes
// Saarland", so only the first one carries the article.
const StateRule kSaarlandOtherKind{"Grundsteuer_68", "/Vorsatz/Saarland_BUFA_EmpfaengerFA_aber_Steuernummer",
                                   kSaarland, NUBO_WANTS_FILE_NUMBER("dem Saarland", "Saarland")};
const StateRule kSachsenOtherKind{"Grundsteuer_69", "/Vorsatz/Sachsen_BUFA_EmpfaengerFA_aber_Steuernummer",
                                  kSachsen, NUBO_WANTS_FILE_NUMBER("Sachsen", "Sachsen")};
const StateRule kSachsenAnhaltOtherKind{
    "Grundsteuer_70", "/Vorsatz/Sachsen_Anhalt_BUFA_EmpfaengerFA_aber_Steuernummer", kSachsenAnhalt,
    NUBO_WANTS_FILE_NUMBER("Sachsen-Anhalt", "Sachsen-Anhalt")};
const StateRule kThueringenOtherKind{"Grundsteuer_71",
                                     "/Vorsatz/Thueringen_BUFA_EmpfaengerFA_aber_Steuernummer", kThueringen,
                                     NUBO_WANTS_FILE_NUMBER("Thüringen", "Thüringen")};

#undef NUBO_SENT_TO
#undef NUBO_WANTS_TAX_NUMBER
#undef NUBO_WANTS_FILE_NUMBER

// isFilled(office) and office begins with the state's number and isEmpty(number of the state's kind) and
// isFilled(number of the other kind).
void runOtherKind(MainValidatorController& c, const OuterIndices& outer, const StateRule& row) {
    // Built on each call because it depends on the row. The finding stands at the office number,
    // as the number that should be there is empty.
    const RuleDef def{row.id, row.path, kError, "Bundesfinanzamtsnummer", row.message};
    const FieldReferences offices{office()};
    // Own and other are derived from the state's kind, so one condition serves both groups of
    // rows. For Berlin own is the tax number and other the file number; for Sachsen it is the
    // reverse.
    const FieldReferences own{numberOf(row.state.kind)};
    const FieldReferences other{otherNumberOf(row.state.kind)};
    runRule(c, outer, def, kVorsatz.space, [&](Eval& x) {
        // OrdNrArt plays no part here: what counts is which number is present. With both numbers
        // given, or neither, the rule stays silent, and the kind rules elsewhere deal with those
        // cases. The office is tested for being filled before its leading digits are looked at.
        return x.isFilled(offices) && leadingNumberIs(x, office(), row.state.number) && x.isEmpty(own) &&
               x.isFilled(other);
    });
}

// The office lies in the state and only the number of the state's kind is given, yet it is not the office's.
#define NUBO_TAX_NUMBER_OF(office)                                                                      \
    "Die angegebene Steuernummer gehört nicht zum als Empfänger der Erklärung zur Feststellung des " \
    "Grundsteuerwerts angegebenen " office                                                              \
    " Finanzamt mit der Finanzamtsnummer "                                                              \
    "$Bundesfinanzamtsnummer@-2@1@1.Wert$. Bitte prüfen Sie ihre Eingabe."
// Differs from the tax number text in more than the noun: the grammatical gender changes with it,
// so the two cannot share one template. The argument is the adjective in the form that fits before
// "Finanzamt". The part between dollar signs refers to the office number's value.
#define NUBO_FILE_NUMBER_OF(office)                                                                     \
    "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des " \
    "Grundsteuerwerts angegebenen " office                                                              \
    " Finanzamt mit der Bundesfinanzamtsnummer "                                                        \
    "$Bundesfinanzamtsnummer@-2@1@1.Wert$. Bitte prüfen Sie ihre Eingabe."

// These rows cover the same eleven states as the group above, but for a number of the right kind
// that belongs to a different office.
const StateRule kBerlinOffice{"Grundsteuer_43", "/Vorsatz/Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo",
                              kBerlin, NUBO_TAX_NUMBER_OF("Berliner")};
const StateRule kBrandenburgOffice{"Grundsteuer_44",
                                   "/Vorsatz/Brandenburg_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo",
                                   kBrandenburg, NUBO_FILE_NUMBER_OF("brandenburgischen")};
const StateRule kBremenOffice{"Grundsteuer_45", "/Vorsatz/Bremen_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo",
                              kBremen, NUBO_TAX_NUMBER_OF("Bremer")};
const StateRule kMecklenburgVorpommernOffice{
    "Grundsteuer_48", "/Vorsatz/Mecklenburg_Vorpommern_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo",
    kMecklenburgVorpommern, NUBO_FILE_NUMBER_OF("mecklenburg-vorpommerschen")};
// The office numbers of this state are recognised by the first digit alone, yet the comparison
// with the reference number still uses four characters, as for the other states.
const StateRule kNordrheinWestfalenOffice{
    "Grundsteuer_50", "/Vorsatz/NRW_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", kNordrheinWestfalen,
    NUBO_FILE_NUMBER_OF("nordrhein-westfälischen")};
const StateRule kRheinlandPfalzOffice{
    "Grundsteuer_51", "/Vorsatz/Rheinland_Pfalz_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo",
    kRheinlandPfalz, NUBO_FILE_NUMBER_OF("rheinland-pfälzischen")};
const StateRule kSaarlandOffice{"Grundsteuer_52",
                                "/Vorsatz/Saarland_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo",
                                kSaarland, NUBO_FILE_NUMBER_OF("saarländischen")};
const StateRule kSachsenOffice{"Grundsteuer_53",
                               "/Vorsatz/Sachsen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo", kSachsen,
                               NUBO_FILE_NUMBER_OF("sächsischen")};
const StateRule kSachsenAnhaltOffice{
    "Grundsteuer_54", "/Vorsatz/Sachsen_Anhalt_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo",
    kSachsenAnhalt, NUBO_FILE_NUMBER_OF("sachsen-anhaltinischen")};
// The state and the tax number text decide what this row checks, whatever the wording of its path:
// it applies to offices in Schleswig-Holstein.
const StateRule kSchleswigHolsteinOffice{
    "Grundsteuer_55", "/Vorsatz/Schleswig_Holstein_Anhalt_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo",
    kSchleswigHolstein, NUBO_TAX_NUMBER_OF("schleswig-holsteinischen")};
const StateRule kThueringenOffice{"Grundsteuer_56",
                                  "/Vorsatz/Thueringen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo",
                                  kThueringen, NUBO_FILE_NUMBER_OF("thüringischen")};

#undef NUBO_TAX_NUMBER_OF
#undef NUBO_FILE_NUMBER_OF

// isFilled(office, OrdNrArt, number) and isEmpty(other number) and OrdNrArt = the kind's letter and office
// begins with the state's number and office ≠ the number's first four characters. The finding stands at the
// number.
void runAnotherOffice(MainValidatorController& c, const OuterIndices& outer, const StateRule& row) {
    // The same selection supplies the field to test and the field where the finding is placed.
    const FieldReference& number = numberOf(row.state.kind);
    // The field name comes from the reference, so the finding stands at the tax number for Berlin
    // and at the file number for Brandenburg without an entry in the row.
    const RuleDef def{row.id, row.path, kError, number.getName().c_str(), row.message};
    // Unlike runOtherKind, this rule also needs OrdNrArt. A number without a declared kind is left
    // to the mandatory-field rule.
    const FieldReferences given{office(), kindOfNumber(), number};
    const FieldReferences other{otherNumberOf(row.state.kind)};
    runRule(c, outer, def, kVorsatz.space, [&](Eval& x) {
        // Office 1121 with tax number 1121081508150 agrees in the first four characters and
        // passes; the same number with a different office of that state is reported. Since the
        // state's own number must be filled here and empty in runOtherKind, the two cannot both
        // report for one state.
        return x.isFilled(given) && x.isEmpty(other) && x.str(kindOfNumber()) == letterOf(row.state.kind) &&
               leadingNumberIs(x, office(), row.state.number) && beginsWithAnotherOffice(x, number, office());
    });
}

// The declared kind of reference number, and a number that begins with the number of no state of that kind.
struct SupportedStates {
    // Rule id, reported as in StateRule; the difference is that a row here speaks for a group of
    // states.
    const char* id;
    const char* path;
    // Decides both the letter expected in OrdNrArt and the field whose beginning is examined.
    Kind kind;
    // The states' leading numbers as text, not whole office numbers. They may differ in length,
    // because one state is known by a single digit.
    std::vector<std::string> states;
    const char* message;
};

// The eight states with file numbers. The list has to agree with the kind stored for each state: a
// state missing here would have its valid file numbers reported. The message names the states in
// words and needs the same change as the list.
const SupportedStates kFileNumberStates{
    "Grundsteuer_14", "/Vorsatz/Unterstuetzte_Laender_EWAz_Grundsteuerwert", Kind::FileNumber,
    numbersOf({&kBrandenburg, &kMecklenburgVorpommern, &kNordrheinWestfalen, &kRheinlandPfalz, &kSaarland,
               &kSachsen, &kSachsenAnhalt, &kThueringen}),
    "Die Angabe des Aktenzeichens bei der Erklärung zur Feststellung des Grundsteuerwerts ist nur in den "
    "Bundesländern Brandenburg, Mecklenburg-Vorpommern, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, "
    "Sachsen, "
    "Sachsen-Anhalt und Thüringen zulässig. Für die Bundesländer Berlin, Bremen und Schleswig-Holstein ist "
    "stattdessen die Steuernummer als Ordnungsbegriff zu verwenden."};
// The three remaining states. Together the two lists cover the eleven without overlap, so a
// number's beginning is accepted for one kind only.
const SupportedStates kTaxNumberStates{
    "Grundsteuer_15", "/Vorsatz/Unterstuetzte_Laender_StNr_Grundsteuerwert", Kind::TaxNumber,
    numbersOf({&kBerlin, &kBremen, &kSchleswigHolstein}),
    "Die Angabe der Steuernummer bei der Erklärung zur Feststellung des Grundsteuerwerts ist nur in den "
    "Bundesländern Berlin, Bremen und Schleswig-Holstein zulässig. Für die Bundesländer Brandenburg, "
    "Mecklenburg-Vorpommern, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, Sachsen, Sachsen-Anhalt und "
    "Thüringen "
    "ist stattdessen ein Aktenzeichen als Ordnungsbegriff zu verwenden."};

// isFilled(OrdNrArt, number) and OrdNrArt = the kind's letter and number begins with none of the states'
// numbers.
void runSupportedStates(MainValidatorController& c, const OuterIndices& outer, const SupportedStates& row) {
    // The finding stands at OrdNrArt and not at the number, since it is the declared kind that
    // does not suit the state.
    const RuleDef def{row.id, row.path, kError, "OrdNrArt", row.message};
    const FieldReference& number = numberOf(row.kind);
    // If the kind or the number is missing there is nothing to compare, and the rule gives no
    // finding.
    const FieldReferences given{kindOfNumber(), number};
    runRule(c, outer, def, kVorsatz.space, [&](Eval& x) {
        // The state is read from the reference number itself; the office is not consulted. A file
        // number declared with "A" that begins with Berlin's number is reported, because Berlin is
        // not among the file number states.
        return x.isFilled(given) && x.str(kindOfNumber()) == letterOf(row.kind) &&
               leadingNumberIsNoneOf(x, number, row.states);
    });
}

// A tax number of the state whose first four digits are none of the state's property tax offices.
struct TaxNumberRange {
    // Rule id of one state's range check; only two of the three tax number states have such a row
    // here.
    const char* id;
    const char* path;
    // Limits the check to the state's own tax numbers. Without it the numbers of other states
    // would be reported as well, since they are not in the list either.
    const FederalState& state;
    // Four-digit beginnings that are accepted, compared as text.
    std::vector<std::string> offices;
    const char* message;
};

// A Bremen tax number passes if it begins with 2457 or 2477; with another beginning of that state
// it is reported.
const TaxNumberRange kBremenRange{
    "Grundsteuer_16",
    "/Vorsatz/GrundsteuerFANr_Bremen",
    kBremen,
    {"2457", "2477"},
    "Es handelt sich um keine vom Bundesland Bremen vergebene Steuernummer eines "
    "Grundstücks."};
// The list runs from 2171 to 2192 without a gap and then jumps to 2198. A number beginning with
// 2193 to 2197 is therefore reported, which a simple comparison of lower and upper limit would
// miss.
const TaxNumberRange kSchleswigHolsteinRange{
    "Grundsteuer_18",
    "/Vorsatz/GrundsteuerFANr_Schleswig_Holstein",
    kSchleswigHolstein,
    {"2171", "2172", "2173", "2174", "2175", "2176", "2177", "2178", "2179", "2180", "2181", "2182",
     "2183", "2184", "2185", "2186", "2187", "2188", "2189", "2190", "2191", "2192", "2198"},
    "Es handelt sich um keine vom Bundesland Schleswig-Holstein vergebene Steuernummer eines Grundstücks."};

// isFilled(StNr) and StNr begins with the state's number and with none of its offices.
void runTaxNumberRange(MainValidatorController& c, const OuterIndices& outer, const TaxNumberRange& row) {
    // The finding stands at StNr, the field whose digits are at fault.
    const RuleDef def{row.id, row.path, kError, "StNr", row.message};
    // Neither OrdNrArt nor the office is read, so this rule can report beside the ones that
    // compare the number with the office.
    const FieldReferences taxNumbers{taxNumber()};
    runRule(c, outer, def, kVorsatz.space, [&](Eval& x) {
        // The first test picks the state, the second looks for an accepted office. Both read the
        // same leading digits, only to different lengths.
        return x.isFilled(taxNumbers) && leadingNumberIs(x, taxNumber(), row.state.number) &&
               leadingNumberIsNoneOf(x, taxNumber(), row.offices);
    });
}

}  // namespace

// The functions from here on share one signature so that rule lists can hold them as pointers. The
// rule object is left unnamed because the conditions need only the controller and the outer
// indices.
void mvk_Unterstuetzte_Laender_EWAz_Grundsteuerwert(const RuleObject&, MainValidatorController& c,
                                                    const OuterIndices& outer) {
    runSupportedStates(c, outer, kFileNumberStates);
}
// The same check with the other row: kind "S" and the three tax number states.
void mvk_Unterstuetzte_Laender_StNr_Grundsteuerwert(const RuleObject&, MainValidatorController& c,
                                                    const OuterIndices& outer) {
    runSupportedStates(c, outer, kTaxNumberStates);
}

// Looks at the tax number alone, so it applies even if the office field is empty.
void mvk_GrundsteuerFANr_Bremen(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runTaxNumberRange(c, outer, kBremenRange);
}
// Shares its condition with the Bremen rule; only the state and the list of offices differ.
void mvk_GrundsteuerFANr_Schleswig_Holstein(const RuleObject&, MainValidatorController& c,
                                            const OuterIndices& outer) {
    runTaxNumberRange(c, outer, kSchleswigHolsteinRange);
}

// isFilled(office) and office begins with the number of none of the eleven states.
void mvk_Grundsteuerwert_falschesProgrammmodul(const RuleObject&, MainValidatorController& c,
                                               const OuterIndices& outer) {
    // Static because nothing in it depends on a row, in contrast to the definitions built on each
    // call above.
    static const RuleDef def{
        "Grundsteuer_31", "/Vorsatz/Grundsteuerwert_falschesProgrammmodul", kError, "Bundesfinanzamtsnummer",
        "Das aktuelle Programmmodul \"Grundsteuerwert\" unterstützt die Abgabe der Erklärung zur "
        "Feststellung des "
        "Grundsteuerwerts ausschließlich in den Bundesländern Berlin, Brandenburg, Bremen, "
        "Mecklenburg-Vorpommern, "
        "Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, Sachsen, Sachsen-Anhalt, Schleswig-Holstein und "
        "Thüringen. "
        "Für die Bundesländer Baden-Württemberg, Bayern, Hamburg, Hessen sowie Niedersachsen muss das "
        "jeweilige "
        "landesspezifische Programmmodul verwendet werden. Wenden Sie sich diesbezüglich bitte an ihren "
        "Softwarehersteller."};
    // All eleven states regardless of their kind, so it has to equal the two lists of supported
    // states taken together. A state added there but not here would have its offices reported as
    // belonging to another module.
    static const std::vector<std::string> states = numbersOf(
        {&kBerlin, &kBrandenburg, &kBremen, &kMecklenburgVorpommern, &kNordrheinWestfalen, &kRheinlandPfalz,
         &kSaarland, &kSachsen, &kSachsenAnhalt, &kSchleswigHolstein, &kThueringen});
    // An empty office number gives no finding here; its absence is reported by the mandatory-field
    // rule.
    static const FieldReferences offices{office()};
    // An office that is reported here begins with no supported state's number, so the rules for
    // single states below do not add findings of their own. The lambda needs no captures, as the
    // values it uses are static.
    runRule(c, outer, def, kVorsatz.space,
            [](Eval& x) { return x.isFilled(offices) && leadingNumberIsNoneOf(x, office(), states); });
}

// Tax number state: the finding needs "S", a filled StNr and an empty Aktenzeichen.
void mvk_Berlin_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo(const RuleObject&, MainValidatorController& c,
                                                          const OuterIndices& outer) {
    runAnotherOffice(c, outer, kBerlinOffice);
}
// File number state: the same condition with the roles exchanged, thus "A", a filled Aktenzeichen
// and an empty StNr.
void mvk_Brandenburg_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                       MainValidatorController& c,
                                                                       const OuterIndices& outer) {
    runAnotherOffice(c, outer, kBrandenburgOffice);
}
void mvk_Bremen_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo(const RuleObject&, MainValidatorController& c,
                                                          const OuterIndices& outer) {
    runAnotherOffice(c, outer, kBremenOffice);
}
void mvk_Mecklenburg_Vorpommern_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                                  MainValidatorController& c,
                                                                                  const OuterIndices& outer) {
    runAnotherOffice(c, outer, kMecklenburgVorpommernOffice);
}
// The row supplies the state's single leading digit; no special treatment is needed in the shared
// function.
void mvk_NRW_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&, MainValidatorController& c,
                                                               const OuterIndices& outer) {
    runAnotherOffice(c, outer, kNordrheinWestfalenOffice);
}
void mvk_Rheinland_Pfalz_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                           MainValidatorController& c,
                                                                           const OuterIndices& outer) {
    runAnotherOffice(c, outer, kRheinlandPfalzOffice);
}
void mvk_Saarland_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                    MainValidatorController& c,
                                                                    const OuterIndices& outer) {
    runAnotherOffice(c, outer, kSaarlandOffice);
}
void mvk_Sachsen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                   MainValidatorController& c,
                                                                   const OuterIndices& outer) {
    runAnotherOffice(c, outer, kSachsenOffice);
}
void mvk_Sachsen_Anhalt_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                          MainValidatorController& c,
                                                                          const OuterIndices& outer) {
    runAnotherOffice(c, outer, kSachsenAnhaltOffice);
}
// Runs the Schleswig-Holstein row, so it reads the tax number. Sachsen-Anhalt has its own
// function, directly above.
void mvk_Schleswig_Holstein_Anhalt_BUFA_EmpfaengerFA_ungleich_BUFA_StNr_nubo(const RuleObject&,
                                                                             MainValidatorController& c,
                                                                             const OuterIndices& outer) {
    runAnotherOffice(c, outer, kSchleswigHolsteinOffice);
}
void mvk_Thueringen_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo(const RuleObject&,
                                                                      MainValidatorController& c,
                                                                      const OuterIndices& outer) {
    runAnotherOffice(c, outer, kThueringenOffice);
}

// From here on the rules report the wrong kind of number instead of a wrong office. They do not
// require OrdNrArt to be filled.
void mvk_Berlin_BUFA_EmpfaengerFA_aber_Aktenzeichen(const RuleObject&, MainValidatorController& c,
                                                    const OuterIndices& outer) {
    runOtherKind(c, outer, kBerlinOtherKind);
}
void mvk_Bremen_BUFA_EmpfaengerFA_aber_Aktenzeichen(const RuleObject&, MainValidatorController& c,
                                                    const OuterIndices& outer) {
    runOtherKind(c, outer, kBremenOtherKind);
}
// Last of the three states where a file number is the one reported.
void mvk_Schleswig_Holstein_BUFA_EmpfaengerFA_aber_Aktenzeichen(const RuleObject&, MainValidatorController& c,
                                                                const OuterIndices& outer) {
    runOtherKind(c, outer, kSchleswigHolsteinOtherKind);
}
// In this and the following functions a tax number in place of the file number is reported.
void mvk_Brandenburg_BUFA_EmpfaengerFA_aber_Steuernummer(const RuleObject&, MainValidatorController& c,
                                                         const OuterIndices& outer) {
    runOtherKind(c, outer, kBrandenburgOtherKind);
}
void mvk_Mecklenburg_Vorpommern_BUFA_EmpfaengerFA_aber_Steuernummer(const RuleObject&,
                                                                    MainValidatorController& c,
                                                                    const OuterIndices& outer) {
    runOtherKind(c, outer, kMecklenburgVorpommernOtherKind);
}
void mvk_NRW_BUFA_EmpfaengerFA_aber_Steuernummer(const RuleObject&, MainValidatorController& c,
                                                 const OuterIndices& outer) {
    runOtherKind(c, outer, kNordrheinWestfalenOtherKind);
}
void mvk_Rheinland_Pfalz_BUFA_EmpfaengerFA_aber_Steuernummer(const RuleObject&, MainValidatorController& c,
                                                             const OuterIndices& outer) {
    runOtherKind(c, outer, kRheinlandPfalzOtherKind);
}
// The finding stands at the office number, as for the other states of this group, although the tax
// number is the surplus entry.
void mvk_Saarland_BUFA_EmpfaengerFA_aber_Steuernummer(const RuleObject&, MainValidatorController& c,
                                                      const OuterIndices& outer) {
    runOtherKind(c, outer, kSaarlandOtherKind);
}
void mvk_Sachsen_BUFA_EmpfaengerFA_aber_Steuernummer(const RuleObject&, MainValidatorController& c,
                                                     const OuterIndices& outer) {
    runOtherKind(c, outer, kSachsenOtherKind);
}
void mvk_Sachsen_Anhalt_BUFA_EmpfaengerFA_aber_Steuernummer(const RuleObject&, MainValidatorController& c,
                                                            const OuterIndices& outer) {
    runOtherKind(c, outer, kSachsenAnhaltOtherKind);
}
// A new state would need a row and a function in this group and in the one above, and an entry in
// the list of its kind and in the list of all states.
void mvk_Thueringen_BUFA_EmpfaengerFA_aber_Steuernummer(const RuleObject&, MainValidatorController& c,
                                                        const OuterIndices& outer) {
    runOtherKind(c, outer, kThueringenOtherKind);
}

}  // namespace nubo_grundsteuerwert_2
