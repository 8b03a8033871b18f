// The head data of the change notice (/Aenderungsanzeige): the location tax office that receives it and its
// state, the reference number (a tax number in Berlin, Bremen and Schleswig-Holstein, a file number in the
// other eight states) and its agreement with the office, and the year of the assessment date and its range.

#include "grundsteueraendaz/RuleDeclarations.h"
#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"
#include "frame/DateLeaves.h"
#include "frame/FederalStates.h"
#include "frame/PrefixLeaves.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendaz_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

namespace {

// The reference is built on the first call and then kept, so callers may hold on to the returned
// reference. Building it inside the function also means it does not have to be ready when the
// constant rows below are initialised.
const FieldReference& office() {
    static const FieldReference field = nubo::forms::ref(kAenderungsanzeige.field("Bundesfinanzamtsnummer"));
    return field;
}
const FieldReference& taxNumber() {
    static const FieldReference field = nubo::forms::ref(kAenderungsanzeige.field("StNr"));
    return field;
}
const FieldReference& fileNumber() {
    static const FieldReference field = nubo::forms::ref(kAenderungsanzeige.field("Aktenzeichen"));
    return field;
}
// The kind comes from a FederalState and selects the field that identifies a notice there:
// TaxNumber gives StNr, every other value gives Aktenzeichen.
const FieldReference& numberOf(ReferenceKind kind) {
    return kind == ReferenceKind::TaxNumber ? taxNumber() : fileNumber();
}
// The mirror image of numberOf and to be changed together with it. If both returned the same field
// for a kind, runAnotherOffice would ask for that field to be filled and empty at once and could
// never report anything.
const FieldReference& otherNumberOf(ReferenceKind kind) {
    return kind == ReferenceKind::TaxNumber ? fileNumber() : taxNumber();
}

// Head fields that must be given.
const ConjunctRule kGW5_1{
    {"GW5_1", "/Aenderungsanzeige/GW5_1", kError, "Aenderungsstichtag",
     "Sie müssen bei der Grundsteueränderungsanzeige immer das Jahr des Feststellungszeitpunkts "
     "(Format: 20JJ) angeben. Für die Angaben in der Grundsteueränderungsanzeige sind die "
     "Verhältnisse zum Feststellungszeitpunkt entscheidend."},
    {empty({"Aenderungsstichtag"})}};
// An empty office is reported here alone: GW5_1602 and the rows of AnotherOffice require a filled
// office and stay silent.
const ConjunctRule kGW5_1601{
    {"GW5_1601", "/Aenderungsanzeige/GW5_1601", kError, "Bundesfinanzamtsnummer",
     "Bitte geben Sie das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, "
     "an."},
    {empty({"Bundesfinanzamtsnummer"})}};
// Both fields stand in one empty() condition, so the finding needs both to be missing. A notice
// with just a StNr passes, as does one with just an Aktenzeichen. The finding is placed at
// Aktenzeichen in either state group.
const ConjunctRule kGW5_1603{
    {"GW5_1603", "/Aenderungsanzeige/GW5_1603", kError, "Aktenzeichen",
     "Es muss eine Steuernummer beziehungsweise ein Aktenzeichen eingegeben werden."},
    {empty({"StNr", "Aktenzeichen"})}};

// A number given whose leading digits name none of the states: the office's state outside the eleven, a file
// number outside the eight file-number states, a tax number outside the three tax-number states.
struct NoneOfTheStates {
    RuleDef def;
    // A function instead of a finished reference, so that the row can be set up without building
    // the field; runNoneOfTheStates calls it when the rule runs.
    const FieldReference& (*field)();
    // The accepted leading numbers as text. A number that begins with one of them produces no
    // finding.
    std::vector<std::string> states;
};

// The list is the union of the lists of GW5_1604 and GW5_1605, eight states plus three. A state
// added or removed here has to be added or removed in one of those two as well, and in the message
// texts, which spell the states out.
const NoneOfTheStates kGW5_1602{
    {"GW5_1602", "/Aenderungsanzeige/GW5_1602", kError, "Bundesfinanzamtsnummer",
     "Das Lagefinanzamt, bei dem die Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb der "
     "vom "
     "Programmmodul \"GrundsteuerAendAZ\" (Bundmodell) unterstützten Bundesländer. Bitte beachten Sie, dass "
     "mit dem "
     "aktuellen Programmmodul \"GrundsteuerAendAZ\" nur die Abgabe einer Grundsteueränderungsanzeige in den "
     "Bundesländer Berlin, Brandenburg, Bremen, Mecklenburg-Vorpommern, Nordrhein-Westfalen, "
     "Rheinland-Pfalz, "
     "Saarland, Sachsen, Sachsen-Anhalt, Schleswig-Holstein und Thüringen. möglich ist. Für die Bundesländer "
     "Baden-Württemberg, Bayern, Hamburg, Hessen sowie Niedersachsen muss das jeweilige landesspezifische "
     "Programmmodul verwendet werden. Wenden Sie sich diesbezüglich bitte an ihren Softwarehersteller."},
    &office,
    numbersOf({&kBerlin, &kBrandenburg, &kBremen, &kMecklenburgVorpommern, &kNordrheinWestfalen,
               &kRheinlandPfalz, &kSaarland, &kSachsen, &kSachsenAnhalt, &kSchleswigHolstein, &kThueringen})};
// Judged by the leading digits of the file number itself, not by the office chosen. A file number
// that begins with Berlin's number is reported even if the office lies in Brandenburg.
const NoneOfTheStates kGW5_1604{
    {"GW5_1604", "/Aenderungsanzeige/GW5_1604", kError, "Aktenzeichen",
     "Die Angabe des Aktenzeichens bei der Grundsteueränderungsanzeige (Bundmodell) ist nur in den "
     "Bundesländern "
     "Brandenburg, Mecklenburg-Vorpommern, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, Sachsen, "
     "Sachsen-Anhalt "
     "und Thüringen zulässig. Für die Bundesländer Berlin, Bremen und Schleswig-Holstein ist stattdessen die "
     "Steuernummer als Ordnungsbegriff zu verwenden."},
    &fileNumber,
    numbersOf({&kBrandenburg, &kMecklenburgVorpommern, &kNordrheinWestfalen, &kRheinlandPfalz, &kSaarland,
               &kSachsen, &kSachsenAnhalt, &kThueringen})};
// The counterpart of GW5_1604 for tax numbers. No state is in both lists, so a state that changes
// its kind of number must move from one list to the other.
const NoneOfTheStates kGW5_1605{
    {"GW5_1605", "/Aenderungsanzeige/GW5_1605", kError, "StNr",
     "Die Angabe der Steuernummer bei Grundsteueränderungsanzeige (Bundmodell) ist nur in den Bundesländern "
     "Berlin, "
     "Bremen und Schleswig-Holstein zulässig. Für die Bundesländer Brandenburg, Mecklenburg-Vorpommern, "
     "Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, Sachsen, Sachsen-Anhalt und Thüringen ist stattdessen "
     "ein "
     "Aktenzeichen als Ordnungsbegriff zu verwenden."},
    &taxNumber,
    numbersOf({&kBerlin, &kBremen, &kSchleswigHolstein})};

// isFilled(field) and the field's leading digits read as none of the states' numbers.
void runNoneOfTheStates(MainValidatorController& c, const OuterIndices& outer, const NoneOfTheStates& row) {
    const FieldReference& field = row.field();
    const FieldReferences fields{field};
    // The filled test comes with the prefix test because an empty field begins with no state's
    // number either; without it, a missing entry could be reported as one from a foreign state.
    // Missing entries belong to GW5_1601 and GW5_1603.
    runRule(c, outer, row.def, kAenderungsanzeige.space,
            [&](Eval& x) { return x.isFilled(fields) && leadingNumberIsNoneOf(x, field, row.states); });
}

// The office lies in the state and only the number of the state's kind is given, yet it is not the office's.
struct AnotherOffice {
    const char* id;
    // The last part of the path carries the suffix _nubo, as does the name of the rule function,
    // while the id goes without it.
    const char* path;
    // Supplies two things to the check: the number that the office must begin with, and the kind
    // that decides which reference field is compared.
    const FederalState& state;
    const char* message;
};

// The argument is joined to its neighbours as adjacent string literals, so it must itself be a
// literal. It is given without spaces, since the surrounding pieces bring them: "Berliner" becomes
// "angegebenen Berliner Finanzamt".
#define NUBO_TAX_NUMBER_OF(office)                                                                      \
    "Die angegebene Steuernummer gehört nicht zum als Empfänger der Grundsteueränderungsanzeige "    \
    "angegebenen " office                                                                               \
    " Finanzamt mit der Finanzamtsnummer $Bundesfinanzamtsnummer@-2@1@1.Wert$. Bitte prüfen Sie ihre " \
    "Eingabe."
// The same construction for states that use a file number; the wording differs, so the two macros
// are not interchangeable.
#define NUBO_FILE_NUMBER_OF(office)                                                                      \
    "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Grundsteueränderungsanzeige "     \
    "angegebenen " office                                                                                \
    " Finanzamt mit der Bundesfinanzamtsnummer $Bundesfinanzamtsnummer@-2@1@1.Wert$. Bitte prüfen Sie " \
    "ihre Eingabe."

// One row for each of the eleven states of GW5_1602. The macro has to fit the kind of the state in
// the same row: the field is chosen from the kind at run time, but the text is chosen here by
// hand, and nothing checks that they agree.
const AnotherOffice kGW5_1608{"GW5_1608", "/Aenderungsanzeige/GW5_1608_nubo", kBerlin,
                              NUBO_TAX_NUMBER_OF("Berliner")};
const AnotherOffice kGW5_1609{"GW5_1609", "/Aenderungsanzeige/GW5_1609_nubo", kBrandenburg,
                              NUBO_FILE_NUMBER_OF("brandenburgischen")};
const AnotherOffice kGW5_1610{"GW5_1610", "/Aenderungsanzeige/GW5_1610_nubo", kBremen,
                              NUBO_TAX_NUMBER_OF("Bremer")};
const AnotherOffice kGW5_1611{"GW5_1611", "/Aenderungsanzeige/GW5_1611_nubo", kMecklenburgVorpommern,
                              NUBO_FILE_NUMBER_OF("mecklenburg-vorpommerschen")};
const AnotherOffice kGW5_1612{"GW5_1612", "/Aenderungsanzeige/GW5_1612_nubo", kNordrheinWestfalen,
                              NUBO_FILE_NUMBER_OF("nordrhein-westfälischen")};
const AnotherOffice kGW5_1613{"GW5_1613", "/Aenderungsanzeige/GW5_1613_nubo", kRheinlandPfalz,
                              NUBO_FILE_NUMBER_OF("rheinland-pfälzischen")};
const AnotherOffice kGW5_1614{"GW5_1614", "/Aenderungsanzeige/GW5_1614_nubo", kSaarland,
                              NUBO_FILE_NUMBER_OF("saarländischen")};
const AnotherOffice kGW5_1615{"GW5_1615", "/Aenderungsanzeige/GW5_1615_nubo", kSachsen,
                              NUBO_FILE_NUMBER_OF("sächsischen")};
const AnotherOffice kGW5_1616{"GW5_1616", "/Aenderungsanzeige/GW5_1616_nubo", kSachsenAnhalt,
                              NUBO_FILE_NUMBER_OF("sachsen-anhaltinischen")};
const AnotherOffice kGW5_1617{"GW5_1617", "/Aenderungsanzeige/GW5_1617_nubo", kSchleswigHolstein,
                              NUBO_TAX_NUMBER_OF("schleswig-holsteinischen")};
const AnotherOffice kGW5_1618{"GW5_1618", "/Aenderungsanzeige/GW5_1618_nubo", kThueringen,
                              NUBO_FILE_NUMBER_OF("thüringischen")};

#undef NUBO_TAX_NUMBER_OF
#undef NUBO_FILE_NUMBER_OF

// isFilled(office, number) and isEmpty(other number) and office begins with the state's number and office ≠
// the number's first four characters. The finding stands at the number.
void runAnotherOffice(MainValidatorController& c, const OuterIndices& outer, const AnotherOffice& row) {
    const FieldReference& number = numberOf(row.state.kind);
    // Built on each call, because id, path, message and field name vary with the row. Taking the
    // name from the number places the finding at StNr or Aktenzeichen, whichever the state uses.
    const RuleDef def{row.id, row.path, kError, number.getName().c_str(), row.message};
    const FieldReferences given{office(), number};
    // If the other number is given too, the rule stays silent, even when the first one does not
    // match the office.
    const FieldReferences other{otherNumberOf(row.state.kind)};
    runRule(c, outer, def, kAenderungsanzeige.space, [&](Eval& x) {
        // The prefix test on the office ties the row to its own state, so rows of other states do
        // not report. As an example with a state number of 11: for office 1118, a number starting
        // with 1119 is reported and one starting with 1118 is not. An office outside the state
        // ends the matter whatever the number says.
        return x.isFilled(given) && x.isEmpty(other) && leadingNumberIs(x, office(), row.state.number) &&
               beginsWithAnotherOffice(x, number, office());
    });
}

}  // namespace

// isFilled(Aenderungsstichtag) and (year < 2023 or year > 2099), the year read afresh for each comparison.
void mvk_GW5_2(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW5_2", "/Aenderungsanzeige/GW5_2", kError, "Aenderungsstichtag",
        "Das Jahr des Feststellungszeitpunkts ist im Format: 20JJ anzugeben, frühest möglicher "
        "Feststellungszeitpunkt ist 2023. Ihre Datumsangabe entspricht nicht diesem Format, da sie "
        "außerhalb des zulässigen Zeitraums (Jahr 2023 bis Jahr 2099) liegt. Bitte korrigieren Sie "
        "das Jahr des Feststellungszeitpunkts."};
    // Static, like the list below it, so that the lambda can use both without capturing anything.
    static const FieldReference day = nubo::forms::ref(kAenderungsanzeige.field("Aenderungsstichtag"));
    static const FieldReferences days{day};
    runRule(c, outer, def, kAenderungsanzeige.space, [](Eval& x) {
        // Both limits are inclusive: 2023 and 2099 pass, 2022 and 2100 are reported. The
        // parentheses matter, since && binds tighter than ||; without them the upper limit would
        // be tested without the filled condition. An empty field is left to GW5_1.
        return x.isFilled(days) &&
               (yearOf(x, x.date(day)) < x.number("2023") || yearOf(x, x.date(day)) > x.number("2099"));
    });
}

// The condition sits entirely in the row; the function adds the section in which the row's field
// names are looked up.
void mvk_GW5_1(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsanzeige, kGW5_1);
}
void mvk_GW5_1601(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsanzeige, kGW5_1601);
}
void mvk_GW5_1603(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsanzeige, kGW5_1603);
}

// Looks at the office, whereas the next two functions look at the reference numbers. The three are
// independent, so one notice can receive several of these findings.
void mvk_GW5_1602(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoneOfTheStates(c, outer, kGW5_1602);
}
void mvk_GW5_1604(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoneOfTheStates(c, outer, kGW5_1604);
}
void mvk_GW5_1605(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runNoneOfTheStates(c, outer, kGW5_1605);
}

// This function and the ten after it differ in nothing but the row they pass. A change to the
// comparison belongs in runAnotherOffice, where it takes effect for all eleven states.
void mvk_GW5_1608_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAnotherOffice(c, outer, kGW5_1608);
}
void mvk_GW5_1609_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAnotherOffice(c, outer, kGW5_1609);
}
void mvk_GW5_1610_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAnotherOffice(c, outer, kGW5_1610);
}
void mvk_GW5_1611_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAnotherOffice(c, outer, kGW5_1611);
}
void mvk_GW5_1612_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAnotherOffice(c, outer, kGW5_1612);
}
void mvk_GW5_1613_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAnotherOffice(c, outer, kGW5_1613);
}
void mvk_GW5_1614_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAnotherOffice(c, outer, kGW5_1614);
}
void mvk_GW5_1615_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAnotherOffice(c, outer, kGW5_1615);
}
void mvk_GW5_1616_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAnotherOffice(c, outer, kGW5_1616);
}
void mvk_GW5_1617_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAnotherOffice(c, outer, kGW5_1617);
}
void mvk_GW5_1618_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runAnotherOffice(c, outer, kGW5_1618);
}

}  // namespace nubo_grundsteueraendaz_2
