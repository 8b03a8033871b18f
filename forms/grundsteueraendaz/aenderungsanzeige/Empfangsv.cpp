// The receiving agent (/Aenderungsanzeige/Empfangsv): the selection and the agent's data agree; under a
// selection other than "2" the agent has salutation, name, postcode and place, street and house number unless
// a post-office box is given, a telephone number, exactly one kind of address and consistent pairs within it.

#include "grundsteueraendaz/RuleDeclarations.h"
#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendaz_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

namespace {

// The selection field decides which checks on the agent can apply. Value "2" forbids agent data,
// value "3" requires some, and any filled value other than "2" opens the guarded rows, which ask
// for the single parts and test that they fit together; agent data without a selection is caught
// by GW5_403. The rows therefore run through runSelection, runGuarded or runConjunctRule, and a
// row must go to the runner that supplies the selection test it leaves out. The two macros hold
// shared message openings and end in a space, because adjacent literals are joined without one.
#define NUBO_AGENT "Sie haben Angaben zu einem Empfangsbevollmächtigten getätigt. Bitte "
#define NUBO_ADDRESS "Geben Sie bitte bei der Adresse des Empfangsbevollmächtigten die "

// The thirteen data fields of the agent. This list must stay above the rows GW5_401 and GW5_402,
// which copy it while they are initialised, and objects of one file are initialised from top to
// bottom.
const std::vector<std::string> kAgentFields{
    "AnredeId_1", "Titel_1", "Vorname_Firma1_1", "Name_Firma2_1", "Str_1", "HausNr_1", "HausNrZu_1", "Plz_1",
    "Postfach_1", "Ort_1",   "AuslPlz_1",        "StaatId_1",     "Tel_1"};

// Returns an extended copy, so kAgentFields itself stays without the tick and GW5_402 can go on
// using it.
std::vector<std::string> withTick() {
    std::vector<std::string> fields = kAgentFields;
    fields.emplace_back("Empfangsbev_nach_AO");
    return fields;
}

// The selection made, equal to the literal; then the row's conjuncts.
struct SelectionRule {
    RuleDef def;
    // Compared with the text of the selection field in runSelection. It points to a string
    // literal, so the row owns nothing that has to be released.
    const char* selection;
    std::vector<Conjunct> conjuncts;
};

// The tick counts as agent data here: selection "2" with only Empfangsbev_nach_AO set already
// meets the condition.
const SelectionRule kGW5_401{
    {"GW5_401", "/Aenderungsanzeige/Empfangsv/GW5_401", kError, "AnredeId_1",
     "Sie haben erklärt, dass die dem Finanzamt vorliegende Empfangsvollmacht weiterhin gültig ist. Da die "
     "vorliegende Empfangsvollmacht weiterhin gültig ist, können im Formular keine weiteren Angaben zu einem "
     "Empfangsbevollmächtigen getätigt werden."},
    "2",
    {anyFilled(withTick())}};
// Every field of the list must be empty, and the tick is not among them, so ticking it does not
// count as having named an agent. A single entry such as Tel_1 silences this row; the guarded rows
// then ask for the missing parts one by one.
const SelectionRule kGW5_402{
    {"GW5_402", "/Aenderungsanzeige/Empfangsv/GW5_402", kError, "AnredeId_1",
     "Sie haben die Auswahl \"Die Bescheide sollen nicht mir / uns zugesandt werden, sondern:\" getroffen. "
     "Bitte "
     "ergänzen Sie hierzu die Angaben zum Empfangsbevollmächtigten (Name und Adresse)."},
    "3",
    {empty(kAgentFields)}};

// Runs without the guard, which needs a filled selection and so could never hold together with
// this row.
const ConjunctRule kGW5_403{
    {"GW5_403", "/Aenderungsanzeige/Empfangsv/GW5_403", kError, "Auswahl_Empfangsvollmacht",
     NUBO_AGENT "nehmen Sie hierzu auch im Feld \"Für die Empfangsvollmacht bzw. die Bescheide "
                "gilt\" die entsprechende Auswahl vor."},
    {containerFilled(), empty({"Auswahl_Empfangsvollmacht"})}};

// Under the selection guard: the group present and a selection other than "2"; then the row's conjuncts.
const ConjunctRule kGW5_404{
    {"GW5_404", "/Aenderungsanzeige/Empfangsv/GW5_404_Bund_BW_BY_HH_NI", kError, "AnredeId_1",
     NUBO_AGENT "geben Sie auch die Anrede für den Empfangsbevollmächtigten an."},
    {empty({"AnredeId_1"})}};
// Both name lines must be empty, so one of them is enough. A second line without a first one falls
// to GW5_406.
const ConjunctRule kGW5_405{
    {"GW5_405", "/Aenderungsanzeige/Empfangsv/GW5_405_Bund_BW_BY_HH_NI", kError, "Vorname_Firma1_1",
     NUBO_AGENT "geben Sie auch den Namen bzw. den Firmennamen für den "
                "Empfangsbevollmächtigten an."},
    {empty({"Vorname_Firma1_1", "Name_Firma2_1"})}};
const ConjunctRule kGW5_406{
    {"GW5_406", "/Aenderungsanzeige/Empfangsv/GW5_406_Bund_BW_BY_HH_NI", kHint, "Vorname_Firma1_1",
     "Sie haben bei der Empfangsvollmacht die Angabe \"Name/Firma Fortsetzung\" ausgefüllt. Im Feld "
     "\"Vorname/Firma\" "
     "wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden Sie bitte zunächst die "
     "Angabemöglichkeit "
     "\"Vorname / Firma\", bevor Sie die Angabemöglichkeit \"Name / Firma Fortsetzung\" verwenden. Bei einer "
     "Person "
     "ergänzen Sie bitte den Vornamen, sofern dieser existiert."},
    {filled({"Name_Firma2_1"}), empty({"Vorname_Firma1_1"})}};
// The two empty() conditions are and-ed: a given box or a given street silences the row. Unlike
// the corresponding row for the notifying party, it makes no exception for certain salutations, so
// under the guard an agent without any address gets the hint.
const ConjunctRule kGW5_407{{"GW5_407", "/Aenderungsanzeige/Empfangsv/GW5_407_Bund_BW_BY_HH_NI", kHint,
                             "Str_1", NUBO_ADDRESS "Straße an, sofern die Adresse eine Straße beinhaltet."},
                            {empty({"Postfach_1"}), empty({"Str_1"})}};
const ConjunctRule kGW5_408{
    {"GW5_408", "/Aenderungsanzeige/Empfangsv/GW5_408_Bund_BW_BY_HH_NI", kHint, "HausNr_1",
     NUBO_ADDRESS "Hausnummer an, sofern die Adresse eine Hausnummer beinhaltet."},
    {empty({"Postfach_1"}), empty({"HausNr_1"})}};
const ConjunctRule kGW5_409{
    {"GW5_409", "/Aenderungsanzeige/Empfangsv/GW5_409_Bund_BW_BY_HH_NI", kError, "HausNrZu_1",
     "Sie haben bei der Adresse des Empfangsbevollmächtigten einen Hausnummerzusatz angegeben "
     "jedoch keine Hausnummer. Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben "
     "werden."},
    {filled({"HausNrZu_1"}), empty({"HausNr_1"})}};
// Works as a pair with GW5_411, split by the box. Without a box either postcode will do; with a
// box only the domestic Plz_1 satisfies the check. Since Postfach_1 is empty in one row and filled
// in the other, they never both hold.
const ConjunctRule kGW5_410{
    {"GW5_410", "/Aenderungsanzeige/Empfangsv/GW5_410_Bund_BW_BY_HH_NI", kError, "Plz_1",
     "Bitte geben Sie beim Empfangsbevollmächtigten bei einer Inlandsadresse die Postleitzahl "
     "beziehungsweise bei einer Auslandsadresse die Postleitzahl (Ausland) an."},
    {empty({"Postfach_1"}), empty({"Plz_1", "AuslPlz_1"})}};
const ConjunctRule kGW5_411{
    {"GW5_411", "/Aenderungsanzeige/Empfangsv/GW5_411_Bund_BW_BY_HH_NI", kError, "Plz_1",
     "Sie haben ein Postfach angegeben. Bitte ergänzen Sie zu dieser Postfachangabe noch die "
     "inländische Postleitzahl."},
    {filled({"Postfach_1"}), empty({"Plz_1"})}};
// No condition on the box or the country, because the town is needed for each kind of address.
const ConjunctRule kGW5_412{
    {"GW5_412", "/Aenderungsanzeige/Empfangsv/GW5_412_Bund_BW_BY_HH_NI", kError, "Ort_1",
     "Bitte geben Sie bei der Adresse des Empfangsbevollmächtigten den Ort und gegebenenfalls "
     "den Ortsteil an."},
    {empty({"Ort_1"})}};
// Holds when exactly one of the two fields is given. With both empty the address is not treated as
// foreign and the row is silent.
const ConjunctRule kGW5_413{
    {"GW5_413", "/Aenderungsanzeige/Empfangsv/GW5_413_Bund_BW_BY_HH_NI", kError, "AuslPlz_1",
     "Bei einer Auslandsadresse müssen die Postleitzahl (Ausland) und das Land gemeinsam "
     "angegeben werden."},
    {partiallyFilled({"AuslPlz_1", "StaatId_1"})}};
const ConjunctRule kGW5_415{
    {"GW5_415", "/Aenderungsanzeige/Empfangsv/GW5_415_Bund_BW_BY_HH_NI", kHint, "Tel_1",
     "Bitte geben Sie für eventuelle telefonische Rückfragen des Finanzamts die Telefonnummer "
     "des Empfangsbevollmächtigten an."},
    {empty({"Tel_1"})}};
// Aims at an address that is neither a street nor a foreign address. Plz_1 and Ort_1 are not
// consulted, so the hint also appears when no address part is given at all.
const ConjunctRule kGW5_416{
    {"GW5_416", "/Aenderungsanzeige/Empfangsv/GW5_416", kHint, "Postfach_1",
     "Sofern Sie eine Postfachadresse erklären möchten, ergänzen Sie bitte die Adressangabe um "
     "die Angabe des Postfachs."},
    {empty({"Str_1", "HausNr_1", "HausNrZu_1", "AuslPlz_1", "StaatId_1"}), empty({"Postfach_1"})}};

#undef NUBO_AGENT
#undef NUBO_ADDRESS

// The reference is built on the first call and then shared, so it does not depend on the order in
// which objects at namespace scope are initialised.
const FieldReference& selection() {
    static const FieldReference field = nubo::forms::ref(kEmpfangsv.field("Auswahl_Empfangsvollmacht"));
    return field;
}
// The same field as a list, because isFilled takes a list while str takes a single reference.
// Building it calls selection(), which makes sure the single reference exists first.
const FieldReferences& selections() {
    static const FieldReferences fields{selection()};
    return fields;
}

// isContainerFilled(group) and isFilled(selection) and selection != "2".
Cond guard(const Eval& x) {
    static const FieldReferences group{nubo::forms::ref(kEmpfangsv.group())};
    return x.isContainerFilled(group) && x.isFilled(selections()) && x.str(selection()) != "2";
}

// isFilled(selection) and selection == the row's, then its conjuncts.
void runSelection(MainValidatorController& c, const OuterIndices& outer, const SelectionRule& row) {
    runRule(c, outer, row.def, kEmpfangsv.space, [&](Eval& x) {
        return x.isFilled(selections()) && x.str(selection()) == row.selection &&
               conjunction(x, kEmpfangsv, row.conjuncts);
    });
}

// Puts the guard in front of the row's own conditions, so the rows need not repeat it. The row is
// captured by reference, which suits the constants passed here, as they outlive the call.
void runGuarded(MainValidatorController& c, const OuterIndices& outer, const ConjunctRule& row) {
    runRule(c, outer, row.def, kEmpfangsv.space,
            [&](Eval& x) { return guard(x) && conjunction(x, kEmpfangsv, row.conjuncts); });
}

}  // namespace

// Only GW5_401 and GW5_402 use runSelection; their row type carries the expected value, so the
// compiler rejects them in the other runners.
void mvk_GW5_401(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runSelection(c, outer, kGW5_401);
}
void mvk_GW5_402(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runSelection(c, outer, kGW5_402);
}
void mvk_GW5_403(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kEmpfangsv, kGW5_403);
}

// From here on the rows depend on the guard. They have the same type as GW5_403, so the compiler
// would not notice if one were passed to runConjunctRule by mistake.
void mvk_GW5_404_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_404);
}
void mvk_GW5_405_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_405);
}
void mvk_GW5_406_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_406);
}
void mvk_GW5_407_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_407);
}
void mvk_GW5_408_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_408);
}
void mvk_GW5_409_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_409);
}
void mvk_GW5_410_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_410);
}
void mvk_GW5_411_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_411);
}
void mvk_GW5_412_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_412);
}
void mvk_GW5_413_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_413);
}
void mvk_GW5_415_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_415);
}
void mvk_GW5_416(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runGuarded(c, outer, kGW5_416);
}

// Guard, then the first of three pairs whose conjuncts both hold: a street address with a post-office box, a
// foreign address with a post-office box, a foreign address with a domestic postcode.
void mvk_GW5_414_Bund_BW_BY_HH_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Built in place, since a ConjunctRule can only and its conditions and this check needs a
    // choice between three pairs.
    static const RuleDef def{
        "GW5_414", "/Aenderungsanzeige/Empfangsv/GW5_414_Bund_BW_BY_HH_NI", kError, "Str_1",
        "Bitte geben Sie nur genau eine Adresse an (entweder inländische Straßenadresse oder "
        "Großkundenadresse, inländische Postfachadresse, Auslandsadresse)."};
    static const std::vector<Conjunct> streetAndBox{anyFilled({"Str_1", "HausNr_1", "HausNrZu_1"}),
                                                    filled({"Postfach_1"})};
    static const std::vector<Conjunct> foreignAndBox{anyFilled({"AuslPlz_1", "StaatId_1"}),
                                                     filled({"Postfach_1"})};
    // A foreign postcode or country beside the domestic Plz_1. Plz_1 with a street or with a box
    // is no conflict, so neither pair is listed.
    static const std::vector<Conjunct> foreignAndPostcode{anyFilled({"AuslPlz_1", "StaatId_1"}),
                                                          filled({"Plz_1"})};
    // Example: selection "3", Str_1 and Postfach_1 filled. The guard holds and the first pair is
    // met, so the message applies. With Postfach_1 cleared and Plz_1 filled instead, none of the
    // pairs is met.
    runRule(c, outer, def, kEmpfangsv.space, [](Eval& x) {
        return guard(x) &&
               (conjunction(x, kEmpfangsv, streetAndBox) || conjunction(x, kEmpfangsv, foreignAndBox) ||
                conjunction(x, kEmpfangsv, foreignAndPostcode));
    });
}

}  // namespace nubo_grundsteueraendaz_2
