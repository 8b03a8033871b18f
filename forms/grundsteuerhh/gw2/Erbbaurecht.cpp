// Property annex GW2, land and buildings owned by different parties: the three boxes against the other
// party's name and address, that party's name, postcode and town, the kind of its address and the hints on
// an incomplete name or address. The required entries are rows of data.

#include "frame/ConjunctRows.h"
#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/Sections.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using gw2::kAnschrErbauverpflicht;
using gw2::kErbbaurecht;
using quarinrules_54_0::FieldReferences;

namespace {

// Joins a rule id to the address path by literal concatenation, so the argument must itself be a
// string literal. GW2_236 and GW2_237 write their paths out because they sit one level higher,
// directly under /GW2/Erbbaurecht.
#define NUBO_PATH(id) "/GW2/Erbbaurecht/Anschr_Erbauverpflicht/" id
// The other party in the genitive, and after "bei dem".
#define NUBO_PARTY                                                                                            \
    "des Eigentümers/der Eigentümerin des Grund und Bodens mit fremdem Gebäude/fremden Gebäuden "         \
    "beziehungsweise des (wirtschaftlichen) Eigentümers/der (wirtschaftlichen) Eigentümerin des Gebäudes " \
    "auf "                                                                                                    \
    "fremdem Grund und Boden beziehungsweise des/der Erbbauverpflichteten"
// Begins with "dem" already, so a row puts only "bei " or "Bei " in front of it and starts the
// following literal with a space. It is dropped right after the table, while NUBO_PARTY stays
// defined for GW2_036 further down.
#define NUBO_AT_PARTY                                                                                           \
    "dem Eigentümer/der Eigentümerin des Grund und Bodens mit fremdem/n Gebäude/n beziehungsweise beim "     \
    "(wirtschaftlichen) Eigentümer/der (wirtschaftlichen) Eigentümerin der/des Gebäude/s auf fremden Grund " \
    "und Boden beziehungsweise beim Erbbauverpflichteten/der Erbbauverpflichteten"

// The address group present and the fields empty; the street and the house number only without a
// post-office box.
const ConjunctRule kRequired[] = {
    {{"GW2_029", NUBO_PATH("GW2_029"), kError, "E7424001",
      "Bitte geben Sie den Namen beziehungsweise Firmennamen " NUBO_PARTY " an."},
     {containerFilled(), empty({"E7423901", "E7424001"})}},
    {{"GW2_032", NUBO_PATH("GW2_032"), kError, "E7424301",
      "Bei der Adresse " NUBO_PARTY " muss die Postleitzahl angegeben werden."},
     {containerFilled(), empty({"E7424301", "E7424801"})}},
    {{"GW2_033", NUBO_PATH("GW2_033"), kError, "E7422403",
      "Bei der Adresse " NUBO_PARTY " ist der Ort anzugeben."},
     {containerFilled(), empty({"E7422403"})}},
    {{"GW2_050", NUBO_PATH("GW2_050"), kError, "E7424801",
      "Bei der Adresse " NUBO_PARTY
      " wurde eine Auslandsanschrift erklärt. Bei einer Auslandsanschrift müssen die Postleitzahl (Ausland) "
      "und das Land (Ausland) angegeben werden."},
     {partiallyFilled({"E7424801", "E7424802"})}},
    {{"GW2_301", NUBO_PATH("GW2_301"), kHint, "E7423901",
      "Sie haben bei " NUBO_AT_PARTY
      " keine Angaben im Feld \"Vorname / Firma\" gemacht. Bei einer Firma verwenden Sie bitte zunächst die "
      "Angabemöglichkeit \"Vorname / Firma\", bevor Sie die Angabemöglichkeit \"Name/Firma Fortsetzung\" "
      "verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert."},
     {containerFilled(), empty({"E7423901"})}},
    {{"GW2_302", NUBO_PATH("GW2_302"), kHint, "E7424101",
      "Bei " NUBO_AT_PARTY
      " wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie diese "
      "bitte."},
     {containerFilled(), empty({"E7424302"}), empty({"E7424101"})}},
    {{"GW2_303", NUBO_PATH("GW2_303"), kHint, "E7424201",
      "Bei " NUBO_AT_PARTY
      " wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, ergänzen "
      "Sie diese bitte."},
     {containerFilled(), empty({"E7424302"}), empty({"E7424201"})}},
};

#undef NUBO_AT_PARTY

// Picks the row whose first string equals the id and runs it in the address section, which also
// supplies the container that containerFilled() tests without naming it. The id passed here has to
// match a row of kRequired letter for letter.
void required(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    runConjunctRule(c, outer, kAnschrErbauverpflicht, familyMember(kRequired, id));
}

// The address group as a container, built on the first call. Being reached through a function, it
// can be used in the capture-less conditions of GW2_036, GW2_236 and GW2_237.
const FieldReferences& addressGroup() {
    static const FieldReferences group{nubo::forms::ref(kAnschrErbauverpflicht.group())};
    return group;
}
// The three boxes form one list so that a rule can ask about them together: isAnyFilled in GW2_236
// is met by a single box, isEmpty in GW2_237 needs all three to be missing.
const FieldReferences& boxes() {
    static const FieldReferences fields{nubo::forms::ref(kErbbaurecht.field("E7401324")),
                                        nubo::forms::ref(kErbbaurecht.field("E7421325")),
                                        nubo::forms::ref(kErbbaurecht.field("E7401323"))};
    return fields;
}
// Resolves each id within the address section and keeps the order given. GW2_036 calls it only to
// initialise its static lists, so the references are built once and not for every run of the rule.
FieldReferences addressFields(std::initializer_list<const char*> ids) {
    FieldReferences fields;
    for (const char* id : ids)
        fields.push_back(nubo::forms::ref(kAnschrErbauverpflicht.field(id)));
    return fields;
}

}  // namespace

// Both E7423901 and E7424001 have to be empty for this error, so either name field alone satisfies
// it. With both empty, GW2_301 adds its hint, because that row looks at E7423901 only.
void mvk_GW2_029(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    required(c, outer, "GW2_029");
}

// The domestic postcode E7424301 may be replaced by the foreign one, E7424801: an address with
// only the latter passes here. Giving both is what GW2_036 rejects.
void mvk_GW2_032(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    required(c, outer, "GW2_032");
}

// The town has no substitute in its row: whatever kind of address is given, a present group with
// E7422403 empty is an error.
void mvk_GW2_033(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    required(c, outer, "GW2_033");
}

// Fires when just one of E7424801 and E7424802 is given; both or neither pass. The row needs no
// containerFilled(), since a half-filled pair already presupposes an entry.
void mvk_GW2_050(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    required(c, outer, "GW2_050");
}

// Only a hint, since a person may have no first name to give. It can appear beside a filled
// E7424001, the case of a name entered without its first part.
void mvk_GW2_301(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    required(c, outer, "GW2_301");
}

// The row's conditions must all hold, so a filled post-office box E7424302 silences the hint.
// Group present, E7424302 empty and E7424101 empty gives it; adding a box number takes it away.
void mvk_GW2_302(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    required(c, outer, "GW2_302");
}

// Tested apart from the street: with E7424101 filled but E7424201 and E7424302 empty, this hint
// appears and GW2_302 stays quiet.
void mvk_GW2_303(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    required(c, outer, "GW2_303");
}

// Compares kinds of address in pairs and reports at the street field E7424101. For instance, a
// house number in E7424201 with a box in E7424302 meets the first pair, and E7424801 with E7424301
// meets the third. A domestic postcode beside a street or a post-office box is normal and is not
// tested.
void mvk_GW2_036(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_036", NUBO_PATH("GW2_036"), kError, "E7424101",
        "Bitte geben Sie nur genau eine Adresse " NUBO_PARTY
        " an (entweder inländische Straßenadresse oder Großkundenadresse, inländische Postfachadresse, "
        "Auslandsadresse)."};
    // One filled field of the three is enough to count as a street address, including E7424202,
    // which has no hint of its own in the table.
    static const FieldReferences street = addressFields({"E7424101", "E7424201", "E7424202"});
    // Either foreign field marks the address as foreign, so a conflict is found even while GW2_050
    // still reports the other one as missing.
    static const FieldReferences foreign = addressFields({"E7424801", "E7424802"});
    static const FieldReferences postBox = addressFields({"E7424302"});
    static const FieldReferences postcode = addressFields({"E7424301"});
    // A street with a post-office box, a foreign address with a post-office box or with a domestic postcode.
    runRule(c, outer, def, kAnschrErbauverpflicht.space, [](Eval& x) {
        // The lambda captures nothing; the four lists are usable inside it because they are
        // static. A list of one field is tested with isFilled, the lists of several with
        // isAnyFilled.
        return x.isContainerFilled(addressGroup()) && ((x.isAnyFilled(street) && x.isFilled(postBox)) ||
                                                       (x.isAnyFilled(foreign) && x.isFilled(postBox)) ||
                                                       (x.isAnyFilled(foreign) && x.isFilled(postcode)));
    });
}

// Together with GW2_237 this keeps boxes and address in step. A box without the address group
// raises this rule, the address group without a box raises the other, and with both or neither
// present the two are silent.
void mvk_GW2_236(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_236", "/GW2/Erbbaurecht/GW2_236", kError, "E7424211",
        "Es wurden Angaben im Abschnitt \"Gebäude auf fremden Grund und Boden / Erbbaurecht\" gemacht. "
        "Hierzu "
        "müssen Name und Anschrift des/der Eigentümers/in des Grund und Bodens mit fremdem/n Gebäude(n) "
        "beziehungsweise Name und Anschrift des/der (wirtschaftlichen) Eigentümers/in der/des Gebäude(s) auf "
        "fremden Grund und Boden beziehungsweise des/der Erbbauverpflichteten angegeben werden."};
    // At the salutation of the missing address group.
    runRule(c, outer, def, kAnschrErbauverpflicht.space,
            [](Eval& x) { return x.isAnyFilled(boxes()) && x.isContainerEmpty(addressGroup()); });
}

// Runs in the section of the boxes, not in that of the address, since the error is placed at the
// box E7401324. Any one of the three boxes settles it; which of them fits the case is not checked
// here.
void mvk_GW2_237(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_237", "/GW2/Erbbaurecht/GW2_237", kError, "E7401324",
        "Es wurden Angaben zu Name und Anschrift des/der Eigentümers/in des Grund und Bodens mit fremdem/n "
        "Gebäude/n beziehungsweise Name und Anschrift des/der (wirtschaftlichen) Eigentümers/in der/des "
        "Gebäude/s auf fremden Grund und Boden beziehungsweise des/der Erbbauverpflichteten gemacht, die "
        "Angabe "
        "\"Ihr(e) Gebäude wurde(n) auf fremden Grund und Boden errichtet.\", \"Sie sind "
        "Erbbauberechtigte/r.\" "
        "beziehungsweise \"Auf Ihrem Grund und Boden wurde ein fremdes / wurden fremde Gebäude errichtet.\" "
        "fehlt jedoch."};
    runRule(c, outer, def, kErbbaurecht.space,
            [](Eval& x) { return x.isContainerFilled(addressGroup()) && x.isEmpty(boxes()); });
}

#undef NUBO_PARTY
#undef NUBO_PATH

}  // namespace nubo_grundsteuerhh_2
