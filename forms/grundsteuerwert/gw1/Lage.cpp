// Main form GW1, "Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft": the address of a built plot,
// house-number suffix and supplementary text, the missing parts of the location (family 1, a template with its
// members as rows of data), and the postcode against the state of the receiving tax office (one template; each
// state a row of data: its tax-office prefix, its postcode prefixes in test order and the state named in the
// message).

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// Shared by GW1_1100 and GW1_1102. The list is built on the first call, so it does not depend on
// the order in which namespace-scope objects are initialised.
const FieldReferences& zusatzangaben() {
    static const FieldReferences refs{ref("E7401131@-2@1@1@1")};
    return refs;
}

// Family 1, the location: a group test, isEmpty(F), and for two members the kind of unit among {"1", "3"}.
struct LocationMember {
    const char* id;
    Severity severity;
    // Serves twice: as the field the message is attached to and as the field tested for being
    // empty.
    const char* field;
    bool wholeForm;     // containerExistsAt("GW1", 1, -2) instead of the location group
    // Adds the condition that the kind of unit is filled and is "1" or "3".
    bool kindOneOrThree;
    // Borrowed pointer; the text has to outlive the row. The four callers keep it in a static
    // std::string.
    const char* message;
};

// Builds the definition from the row on each call, then combines up to three tests: the group
// test, the empty field and, where the row asks for it, the kind of unit.
void runLocation(MainValidatorController& c, const OuterIndices& outer, const LocationMember& m) {
    // A named local declared before def, so that the pointer from c_str() stays valid until
    // runRule has returned.
    const std::string path = std::string(kLage.container) + "/" + m.id;
    const RuleDef def{m.id, path.c_str(), m.severity, m.field, m.message};
    static const FieldReferences lage{nubo::forms::ref(kLage.group())};
    static const FieldReference gw1 = nubo::forms::ref(kGW1.group());
    // Must not become static like the two references above: it depends on the row, and a static
    // would keep the field of whichever rule ran first for all four.
    const FieldReferences missing{nubo::forms::ref(kLage.field(m.field))};
    // m and missing are captured by reference, and missing lives only in this call, so the
    // condition must not be evaluated after runLocation returns.
    runRule(c, outer, def, kLage.space, [&m, &missing](Eval& x) {
        // With wholeForm set, the location group itself is not asked about, so a missing town can
        // be reported even if nothing was entered there. The other rows need a filled group and
        // stay silent on an empty one.
        Cond cond = (m.wholeForm ? x.containerExistsAt("GW1", 1, -2, gw1) : x.isContainerFilled(lage)) &&
                    x.isEmpty(missing);
        // Keeps these rows apart from GW1_007, which covers kind "2". If a unit of kind "2" lacks
        // its postcode, GW1_007 reports it and GW1_903 does not.
        if (m.kindOneOrThree)
            cond = std::move(cond) && x.isFilled(kindsOfUnit()) && x.isOneOf(kindOfUnit(), {"1", "3"});
        return cond;
    });
}

// Start of a sentence that each of the four messages completes, hence the trailing space. Being a
// pointer, it has to be turned into a std::string before a literal can be added with +.
const char* const kLagePrefix = "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft ";

// One row per state. The prefixes may differ in length within a row, because the comparison takes
// its length from the prefix at hand.
struct StateHint {
    const char* id;
    const char* path;
    const char* office;
    std::vector<std::string> postcodes;
    const char* message;
};

// Relies on the joining of adjacent string literals, so the argument must itself be a literal. It
// is inserted after "außerhalb" and has to bring the fitting form, such as "des Saarlands".
#define NUBO_STATE_MESSAGE(state)                                                                                    \
    "Sie haben möglicherweise bei \"Lage des Grundstücks /Betriebs der Land- und Forstwirtschaft\" die Postleitzahl " \
    "einer Gemeinde außerhalb " state " eingegeben. Bitte überprüfen Sie Ihre Angaben."

// Postcode lists may overlap between states, since the office prefix decides first which list
// counts: "12" and "14" stand both here and in kBE.
const StateHint kBB{"GW1_BB_801", "/GW1/Lage/GW1_BB_801", "30",
                    {"01", "03", "04", "12", "14", "15", "16", "17", "19"}, NUBO_STATE_MESSAGE("Brandenburgs")};
const StateHint kBE{"GW1_BE_801", "/GW1/Lage/GW1_BE_801", "11", {"10", "12", "13", "14"},
                    NUBO_STATE_MESSAGE("Berlins")};
// The three digits of "275" narrow the area: 27498 gives "274" and "27", matches neither entry and
// leads to the hint, while kSH lists that postcode in full.
const StateHint kHB{"GW1_HB_801", "/GW1/Lage/GW1_HB_801", "24", {"275", "28"}, NUBO_STATE_MESSAGE("Bremens")};
const StateHint kMV{"GW1_MV_801", "/GW1/Lage/GW1_MV_801", "40", {"17", "18", "19", "23"},
                    NUBO_STATE_MESSAGE("Mecklenburg-Vorpommerns")};
// A single digit, so any office number beginning with 5 belongs to this row.
const StateHint kNW{"GW1_NW_801", "/GW1/Lage/GW1_NW_801", "5",
                    {"32", "33", "34", "37", "40", "41", "42", "44", "45", "46", "47", "48", "49", "50", "51", "52",
                     "53", "57", "58", "59"},
                    NUBO_STATE_MESSAGE("Nordrhein-Westfalens")};
// "51598" admits just this one postcode: 51597 differs in its fifth digit, and no other entry
// begins with 51, so it leads to the hint.
const StateHint kRP{"GW1_RP_801", "/GW1/Lage/GW1_RP_801", "27",
                    {"51598", "53", "54", "55", "56", "57", "65", "66", "67", "76"},
                    NUBO_STATE_MESSAGE("Rheinland-Pfalz")};
const StateHint kSH{"GW1_SH_801", "/GW1/Lage/GW1_SH_801", "21", {"21", "22", "23", "24", "25", "27498"},
                    NUBO_STATE_MESSAGE("Schleswig-Holsteins")};
const StateHint kSL{"GW1_SL_801", "/GW1/Lage/GW1_SL_801", "10", {"66"}, NUBO_STATE_MESSAGE("des Saarlands")};
const StateHint kSN{"GW1_SN_801", "/GW1/Lage/GW1_SN_801", "32", {"01", "02", "04", "07", "08", "09"},
                    NUBO_STATE_MESSAGE("Sachsens")};
const StateHint kST{"GW1_ST_801", "/GW1/Lage/GW1_ST_801", "31", {"06", "29", "38", "39"},
                    NUBO_STATE_MESSAGE("Sachsen-Anhalts")};
const StateHint kTH{"GW1_TH_801", "/GW1/Lage/GW1_TH_801", "41", {"04", "06", "07", "36", "37", "96", "98", "99"},
                    NUBO_STATE_MESSAGE("Thüringens")};

#undef NUBO_STATE_MESSAGE

// Counts characters, not bytes, in UTF-8 text by skipping continuation bytes, whose top two bits
// are 10. For "ü", stored as C3 BC, C3 counts and BC does not, giving 1. For the digit prefixes in
// the rows above the result equals the byte length.
int codePoints(const std::string& literal) {
    int n = 0;
    for (unsigned char ch : literal)
        n += (ch & 0xC0) != 0x80;
    return n;
}

// isFilled(P) and isFilled(B) and substring(B, 0, k) = t and substring(P, 0, |p1|) ≠ p1 and ... ≠ pm.
void runStateHint(MainValidatorController& c, const OuterIndices& outer, const StateHint& hint) {
    // Built anew on each call because it depends on the state, whereas the references below are
    // the same for all states and can be static.
    const RuleDef def{hint.id, hint.path, kHint, "E7401121", hint.message};
    static const FieldReference postcode = ref("E7401121@-2@1@1@1");
    static const FieldReference office = ref("Bundesfinanzamtsnummer@-2@1@1");
    static const FieldReferences postcodes{postcode};
    static const FieldReferences offices{office};
    runRule(c, outer, def, kLage.space, [&hint](Eval& x) {
        // Both fields must be filled first: a blank postcode would match no prefix and so look
        // like one from outside the state.
        Cond cond = x.isFilled(postcodes) && x.isFilled(offices) &&
                    x.substring(office, 0, codePoints(hint.office)) == hint.office;
        // One matching prefix is enough to make the whole condition false. For kBB and an office
        // number starting with 30, postcode 14467 matches "14" and gives no hint; 80331 differs
        // from all nine prefixes and gives one. An empty list would give the hint for every filled
        // postcode of that office.
        for (const std::string& prefix : hint.postcodes)
            cond = std::move(cond) && x.substring(postcode, 0, codePoints(prefix)) != prefix;
        return cond;
    });
}

}  // namespace

void mvk_GW1_007(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_007", "/GW1/Lage/GW1_007", kError, "E7401124",
                             "Bei einem bebauten Grundstück müssen Straße (soweit vorhanden), Hausnummer (soweit "
                             "vorhanden), Postleitzahl und Ort ausgefüllt werden."};
    static const FieldReferences kind{kindOfUnit()};
    static const FieldReferences streetAndNumber{ref("E7401124@-2@1@1@1"), ref("E7401125@-2@1@1@1")};
    static const FieldReferences postcodeAndTown{ref("E7401121@-2@1@1@1"), ref("E7401122@-2@1@1@1")};
    // Street and number are tested together with isEmpty, postcode and town with isAnyEmpty: one
    // of the first two suffices, while both of the others are required. A street without a number
    // therefore passes if postcode and town are there.
    runRule(c, outer, def, kLage.space, [](Eval& x) {
        return x.isFilled(kind) && x.str(kindOfUnit()) == "2" &&
               (x.isEmpty(streetAndNumber) || x.isAnyEmpty(postcodeAndTown));
    });
}

void mvk_GW1_920(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_920", "/GW1/Lage/GW1_920", kError, "E7401126",
                             "Ein Hausnummerzusatz kann nur zu einer Hausnummer angegeben werden."};
    static const FieldReferences suffix{ref("E7401126@-2@1@1@1")};
    static const FieldReferences number{ref("E7401125@-2@1@1@1")};
    // Works in one direction only; a house number without a suffix is accepted.
    runRule(c, outer, def, kLage.space, [](Eval& x) { return x.isFilled(suffix) && x.isEmpty(number); });
}

void mvk_GW1_1100(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1100", "/GW1/Lage/GW1_1100", kHint, "E7401131",
        "Sie haben auf der Anlage Grundstück im Bereich \"Zusätzliche Angabe bei Wohnungs-/Teileigentum\" ein Datum "
        "angegeben, an dem der Antrag auf Neueintragung des Wohnungs- oder Teileigentum beim Grundbuchamt "
        "eingereicht wurde. Durch diese Eingabe eines Datums haben Sie Wohnungs- oder Teileigentum erklärt. Bitte "
        "ergänzen Sie auf dem Hauptvordruck im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und "
        "Forstwirtschaft\" im Feld \"Zusatzangaben\" nach Möglichkeit eine nähere Bezeichnung für dieses Wohnungs- / "
        "Teileigentum (zum Beispiel Wohnung Nummer 3)."};
    // The date is read from a different section than the one reported on: the hint is attached to
    // E7401131, the field the user is asked to fill.
    static const FieldReferences applied{ref("E7423601@-2@1@1@1")};
    runRule(c, outer, def, kLage.space,
            [](Eval& x) { return x.isFilled(applied) && x.isEmpty(zusatzangaben()); });
}

// Independent of GW1_1100, as neither rule tests the other's trigger. If the date is filled, the
// kind is "5" and the supplementary field is blank, both hints apply.
void mvk_GW1_1102(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1102", "/GW1/Lage/GW1_1102", kHint, "E7401131",
        "Sie haben die Grundstücksart \"Wohnungseigentum\" oder \"Teileigentum\" erklärt. Bitte ergänzen Sie auf dem "
        "Hauptvordruck im Abschnitt \"Lage des Grundstücks/Betriebs der Land- und Forstwirtschaft\" im Feld "
        "\"Zusatzangaben\" nach Möglichkeit die Nummer oder eine nähere Bezeichnung für dieses "
        "Wohnungs-/Teileigentum (zum Beispiel Wohnung Nummer 3 oder WE 3)."};
    // A different field from the one behind kindOfUnit(), so the values "5" and "6" here must not
    // be mixed up with the "1", "2" and "3" tested elsewhere.
    static const FieldReference kind = ref("E7401322@-2@1@1@1");
    static const FieldReferences kinds{kind};
    runRule(c, outer, def, kLage.space, [](Eval& x) {
        return x.isFilled(kinds) && x.isOneOf(kind, {"5", "6"}) && x.isEmpty(zusatzangaben());
    });
}

void mvk_GW1_901(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Declared before m, whose initialiser takes a pointer into this string. It must stay static
    // and unchanged for as long as m is used.
    static const std::string message = std::string(kLagePrefix) +
        "wurde die Straße / Lagebezeichnung nicht angegeben. Sofern die Straße / Lagebezeichnung bekannt ist, "
        "ergänzen Sie diese bitte.";
    // Both flags are off, so the hint also applies to kind "2". A built plot with only postcode
    // and town filled gets GW1_007 for the missing pair and this hint as well.
    static const LocationMember m{"GW1_901", kHint, "E7401124", false, false, message.c_str()};
    runLocation(c, outer, m);
}

void mvk_GW1_902(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const std::string message = std::string(kLagePrefix) +
        "wurde die Hausnummer nicht angegeben. Sofern die Hausnummer bekannt ist, ergänzen Sie diese bitte.";
    static const LocationMember m{"GW1_902", kHint, "E7401125", false, false, message.c_str()};
    runLocation(c, outer, m);
}

void mvk_GW1_903(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const std::string message = std::string(kLagePrefix) +
        "wurde die Postleitzahl nicht angegeben. Sofern die Postleitzahl bekannt ist, ergänzen Sie diese bitte.";
    // Second flag on: without a kind of unit, or with kind "2", a missing postcode is not reported
    // here.
    static const LocationMember m{"GW1_903", kHint, "E7401121", false, true, message.c_str()};
    runLocation(c, outer, m);
}

void mvk_GW1_904(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const std::string message = std::string(kLagePrefix) +
        "muss, auch wenn die Adresse nicht vollständig vorliegt, zumindest der Ort angegeben werden.";
    // The only row with both flags and with kError: for kinds "1" and "3" the town is the required
    // minimum, while street, number and postcode lead only to hints.
    static const LocationMember m{"GW1_904", kError, "E7401122", true, true, message.c_str()};
    runLocation(c, outer, m);
}

// At most one of these eleven rules can report for a given office number, because no office prefix
// in the rows is the beginning of another. A new row has to keep to this, or two states could
// report on the same postcode.
void mvk_GW1_BB_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kBB); }
void mvk_GW1_BE_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kBE); }
void mvk_GW1_HB_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kHB); }
void mvk_GW1_MV_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kMV); }
void mvk_GW1_NW_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kNW); }
void mvk_GW1_RP_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kRP); }
void mvk_GW1_SH_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kSH); }
void mvk_GW1_SL_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kSL); }
void mvk_GW1_SN_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kSN); }
void mvk_GW1_ST_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kST); }
void mvk_GW1_TH_801(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) { runStateHint(c, outer, kTH); }

}  // namespace nubo_grundsteuerwert_2
