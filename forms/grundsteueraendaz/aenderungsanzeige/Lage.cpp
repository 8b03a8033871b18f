// The location of the property (/Aenderungsanzeige/Lage): that it is given, with at least the town, a
// house-number suffix only with a house number, a postcode with a street address, the street, house number
// and postcode asked for where they are known, and a postcode of the state whose office receives the notice.

#include "grundsteueraendaz/RuleDeclarations.h"
#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendaz_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

namespace {

// Two groups of checks share the section kLage. The first are plain rows that ask for missing
// parts of the location and run through runConjunctRule. The second is one rule, GW5_205, in
// eleven state variants: each row names the start of an office number and the accepted starts of
// postcodes, and runForeignPostcode turns it into a condition that also reads fields of the
// enclosing section kAenderungsanzeige. This macro holds the shared opening of the messages and
// ends in a space, as the next literal follows directly.
#define NUBO_LAGE "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft wurde "

// Covers a section without entries. GW5_206 starts from a filled section and covers a location
// that merely lacks the town, so a missing town is reported by one of them at a time, both on
// Ort_2.
const ConjunctRule kGW5_200{{"GW5_200", "/Aenderungsanzeige/Lage/GW5_200", kError, "Ort_2",
                             "Sie haben keine Angaben zur Lage des Grundstücks / Betriebs der Land- und "
                             "Forstwirtschaft gemacht. Bitte ergänzen Sie Ihre Angaben."},
                            {containerEmpty()}};
// With Ort_2 as the only entry, the hints of this row, GW5_202 and GW5_204 all apply. Once the
// street is added, GW5_202 remains and the missing postcode turns from a hint into the error
// GW5_207.
const ConjunctRule kGW5_201{{"GW5_201", "/Aenderungsanzeige/Lage/GW5_201_Bund_BW", kHint, "Str_2",
                             NUBO_LAGE "die Straße / Lagebezeichnung nicht angegeben. Sofern die Straße / "
                                       "Lagebezeichnung bekannt ist, ergänzen Sie diese bitte."},
                            {containerFilled(), empty({"Str_2"})}};
const ConjunctRule kGW5_202{
    {"GW5_202", "/Aenderungsanzeige/Lage/GW5_202", kHint, "HausNr_2",
     NUBO_LAGE "die Hausnummer nicht angegeben. Sofern die Hausnummer bekannt ist, ergänzen "
               "Sie diese bitte."},
    {containerFilled(), empty({"HausNr_2"})}};
// The suffix does not count as a street address in GW5_204 and GW5_207, so this row is the only
// one here that looks at it.
const ConjunctRule kGW5_203{{"GW5_203", "/Aenderungsanzeige/Lage/GW5_203", kError, "HausNrZu_2",
                             "Sie haben einen Hausnummerzusatz angegeben jedoch keine Hausnummer. Ein "
                             "Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden."},
                            {filled({"HausNrZu_2"}), empty({"HausNr_2"})}};
// Requires street and house number both to be empty. This is the exact opposite of the anyFilled
// test in GW5_207, so a missing postcode gives either this hint or that error, never both.
const ConjunctRule kGW5_204{
    {"GW5_204", "/Aenderungsanzeige/Lage/GW5_204", kHint, "Plz_2",
     NUBO_LAGE "die Postleitzahl nicht angegeben. Sofern die Postleitzahl bekannt ist, "
               "ergänzen Sie diese bitte."},
    {containerFilled(), empty({"Str_2", "HausNr_2"}), empty({"Plz_2"})}};

const ConjunctRule kGW5_206{
    {"GW5_206", "/Aenderungsanzeige/Lage/GW5_206", kError, "Ort_2",
     "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft muss, auch wenn die "
     "Adresse nicht vollständig vorliegt, zumindest der Ort angegeben werden. Bitte ergänzen "
     "Sie Ihre Angaben."},
    {containerFilled(), empty({"Ort_2"})}};
// One of the two fields is enough to make the postcode compulsory, for example a house number
// without a street. No container test is needed, as a filled field implies entries.
const ConjunctRule kGW5_207{
    {"GW5_207", "/Aenderungsanzeige/Lage/GW5_207", kError, "Plz_2",
     "Sie haben bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft eine "
     "Straßenadresse angegeben (Angabe von Straße und/oder Hausnummer). Geben Sie hierzu bitte "
     "auch die Postleitzahl an."},
    {anyFilled({"Str_2", "HausNr_2"}), empty({"Plz_2"})}};

#undef NUBO_LAGE

// A postcode that no postcode of the state begins like, where the state's office receives the notice and the
// property is identified in the state's way: the identifier field given with the office, the other one empty.
struct ForeignPostcode {
    // The rows share the code GW5_205, so the path is what tells the variants apart.
    const char* path;
    // The start of the office number, of any length. No code in the rows is the beginning of
    // another, so an office number matches at most one state.
    const char* office;
    // Must be filled, while the field named in other must be empty. The two names swap places
    // between the rows, and the wording passed to NUBO_PLZ has to follow the same choice.
    const char* identifier;
    const char* other;
    // Accepted beginnings, which may differ in length within one row. Some occur for several
    // states, such as "17" for BB and MV, so a match does not prove that the postcode lies in the
    // state.
    std::vector<std::string> postcodes;
    const char* message;
};

// The arguments are joined with the text around them, so each must be a string literal. The first
// one is placed after "außerhalb" and therefore takes the genitive, as in "Brandenburgs" or "des
// Saarlands".
#define NUBO_PLZ(outside, number, state)                                                                    \
    "Sie haben möglicherweise bei \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" die " \
    "Postleitzahl einer Gemeinde außerhalb " outside " eingegeben. Dies passt nicht " number                \
    " des Bundeslands " state ". Bitte überprüfen Sie Ihre Angaben."
// The wording for rows identified by Aktenzeichen; the one below belongs to rows identified by
// StNr. The BY in both names is not a state key, as the rows of many states use them.
#define NUBO_BY_FILE "zum angegebenen Aktenzeichen"
#define NUBO_BY_TAX "zur angegebenen Steuernummer"

const ForeignPostcode kGW5_205_BB{"/Aenderungsanzeige/Lage/GW5_205_BB",
                                  "30",
                                  "Aktenzeichen",
                                  "StNr",
                                  {"01", "03", "04", "12", "14", "15", "16", "17", "19"},
                                  NUBO_PLZ("Brandenburgs", NUBO_BY_FILE, "Brandenburg")};
const ForeignPostcode kGW5_205_BE{
    "/Aenderungsanzeige/Lage/GW5_205_BE",      "11", "StNr", "Aktenzeichen", {"10", "12", "13", "14"},
    NUBO_PLZ("Berlins", NUBO_BY_TAX, "Berlin")};
// Three characters are needed here because not every postcode starting with "27" is accepted:
// "27568" begins with "275" and passes, while "27498" matches neither "275" nor "28".
const ForeignPostcode kGW5_205_HB{
    "/Aenderungsanzeige/Lage/GW5_205_HB",      "24", "StNr", "Aktenzeichen", {"275", "28"},
    NUBO_PLZ("Bremens", NUBO_BY_TAX, "Bremen")};
const ForeignPostcode kGW5_205_MV{
    "/Aenderungsanzeige/Lage/GW5_205_MV",
    "40",
    "Aktenzeichen",
    "StNr",
    {"17", "18", "19", "23"},
    NUBO_PLZ("Mecklenburg-Vorpommerns", NUBO_BY_FILE, "Mecklenburg-Vorpommern")};
// The office code is a single character, so only the first character of the office number is
// compared.
const ForeignPostcode kGW5_205_NW{"/Aenderungsanzeige/Lage/GW5_205_NW",
                                  "5",
                                  "Aktenzeichen",
                                  "StNr",
                                  {"32", "33", "34", "37", "40", "41", "42", "44", "45", "46",
                                   "47", "48", "49", "50", "51", "52", "53", "57", "58", "59"},
                                  NUBO_PLZ("Nordrhein-Westfalens", NUBO_BY_FILE, "Nordrhein-Westfalen")};
// A full postcode in the list accepts just that one value: "51598" passes, but "51597" differs
// from it and begins with none of the two-character entries, so the hint applies.
const ForeignPostcode kGW5_205_RP{"/Aenderungsanzeige/Lage/GW5_205_RP",
                                  "27",
                                  "Aktenzeichen",
                                  "StNr",
                                  {"51598", "53", "54", "55", "56", "57", "65", "67", "76"},
                                  NUBO_PLZ("Rheinland-Pfalz", NUBO_BY_FILE, "Rheinland-Pfalz")};
// Again a short list with one complete postcode. "27498" is accepted, other postcodes starting
// with "27" are not.
const ForeignPostcode kGW5_205_SH{"/Aenderungsanzeige/Lage/GW5_205_SH",
                                  "21",
                                  "StNr",
                                  "Aktenzeichen",
                                  {"21", "22", "23", "24", "25", "27498"},
                                  NUBO_PLZ("Schleswig-Holsteins", NUBO_BY_TAX, "Schleswig-Holsteins")};
const ForeignPostcode kGW5_205_SL{"/Aenderungsanzeige/Lage/GW5_205_SL",
                                  "10",
                                  "Aktenzeichen",
                                  "StNr",
                                  {"66"},
                                  NUBO_PLZ("des Saarlands", NUBO_BY_FILE, "Saarland")};
const ForeignPostcode kGW5_205_SN{"/Aenderungsanzeige/Lage/GW5_205_SN",
                                  "32",
                                  "Aktenzeichen",
                                  "StNr",
                                  {"01", "02", "04", "07", "08", "09"},
                                  NUBO_PLZ("Sachsens", NUBO_BY_FILE, "Sachsen")};
const ForeignPostcode kGW5_205_ST{"/Aenderungsanzeige/Lage/GW5_205_ST",
                                  "31",
                                  "Aktenzeichen",
                                  "StNr",
                                  {"06", "29", "38", "39"},
                                  NUBO_PLZ("Sachsen-Anhalts", NUBO_BY_FILE, "Sachsen-Anhalt")};
const ForeignPostcode kGW5_205_TH{"/Aenderungsanzeige/Lage/GW5_205_TH",
                                  "41",
                                  "Aktenzeichen",
                                  "StNr",
                                  {"04", "06", "07", "36", "37", "96", "98", "99"},
                                  NUBO_PLZ("Thüringens", NUBO_BY_FILE, "Thüringen")};

#undef NUBO_PLZ
#undef NUBO_BY_FILE
#undef NUBO_BY_TAX

// The first characters of the field, as many as the literal has, compared with it as texts.
Cond beginsWith(const Eval& x, const FieldReference& field, const std::string& literal) {
    return x.substring(field, 0, static_cast<int>(literal.size())) == literal;
}
// The negated comparison, needed for the list of postcodes, where every entry has to differ before
// the hint applies.
Cond beginsOtherwise(const Eval& x, const FieldReference& field, const std::string& literal) {
    return x.substring(field, 0, static_cast<int>(literal.size())) != literal;
}

// isFilled(Plz_2) and isFilled(office, identifier) and isEmpty(other) and office begins with the office code
// and Plz_2 begins like none of the postcodes, each tested on as many characters as it has.
void runForeignPostcode(MainValidatorController& c, const OuterIndices& outer, const ForeignPostcode& row) {
    // Built on each call because path and message come from the row, unlike the static definitions
    // used where a function serves a single rule.
    const RuleDef def{"GW5_205", row.path, kHint, "Plz_2", row.message};
    const FieldReference postcode = nubo::forms::ref(kLage.field("Plz_2"));
    // The office number and both identifiers belong to the enclosing section, not to kLage,
    // although the rule itself runs in the space of kLage and is reported on Plz_2.
    const FieldReference office = nubo::forms::ref(kAenderungsanzeige.field("Bundesfinanzamtsnummer"));
    const FieldReferences postcodes{postcode};
    const FieldReferences given{office, nubo::forms::ref(kAenderungsanzeige.field(row.identifier))};
    const FieldReferences other{nubo::forms::ref(kAenderungsanzeige.field(row.other))};
    runRule(c, outer, def, kLage.space, [&](Eval& x) {
        // An empty postcode gives no finding here, as its absence is the subject of GW5_204 and
        // GW5_207. With both identifiers filled, or neither, the condition fails too.
        Cond cond = x.isFilled(postcodes) && x.isFilled(given) && x.isEmpty(other) &&
                    beginsWith(x, office, row.office);
        // Adds one inequality per entry to the condition, so a single matching beginning defeats
        // it. A row with an empty list would leave only the tests above, and every filled postcode
        // would be reported.
        for (const std::string& entry : row.postcodes)
            cond = std::move(cond) && beginsOtherwise(x, postcode, entry);
        return cond;
    });
}

}  // namespace

// The plain rows each contain their whole condition and need nothing from the runner beyond the
// section.
void mvk_GW5_200(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kLage, kGW5_200);
}
void mvk_GW5_201_Bund_BW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kLage, kGW5_201);
}
void mvk_GW5_202(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kLage, kGW5_202);
}
void mvk_GW5_203(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kLage, kGW5_203);
}
void mvk_GW5_204(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kLage, kGW5_204);
}
void mvk_GW5_206(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kLage, kGW5_206);
}
void mvk_GW5_207(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kLage, kGW5_207);
}

// One function per state, each running only its own row. Calling all of them for one notice is
// harmless, since the office codes exclude each other and at most one can hold.
void mvk_GW5_205_BE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runForeignPostcode(c, outer, kGW5_205_BE);
}
void mvk_GW5_205_BB(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runForeignPostcode(c, outer, kGW5_205_BB);
}
void mvk_GW5_205_HB(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runForeignPostcode(c, outer, kGW5_205_HB);
}
void mvk_GW5_205_MV(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runForeignPostcode(c, outer, kGW5_205_MV);
}
void mvk_GW5_205_NW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runForeignPostcode(c, outer, kGW5_205_NW);
}
void mvk_GW5_205_RP(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runForeignPostcode(c, outer, kGW5_205_RP);
}
void mvk_GW5_205_SL(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runForeignPostcode(c, outer, kGW5_205_SL);
}
void mvk_GW5_205_SH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runForeignPostcode(c, outer, kGW5_205_SH);
}
void mvk_GW5_205_SN(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runForeignPostcode(c, outer, kGW5_205_SN);
}
void mvk_GW5_205_ST(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runForeignPostcode(c, outer, kGW5_205_ST);
}
// A further state needs a row with its own office code and a function like this one;
// runForeignPostcode itself stays unchanged.
void mvk_GW5_205_TH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runForeignPostcode(c, outer, kGW5_205_TH);
}

}  // namespace nubo_grundsteueraendaz_2
