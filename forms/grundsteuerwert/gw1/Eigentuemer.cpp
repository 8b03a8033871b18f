// Main form GW1, owners and participants: birth date and identification number only for a natural single
// person, the tax and identification numbers (hints), a complete share, no birth date in the future, each
// owner's share against the ownership relation, and the owners' street and house number (family 4 of the
// address hints).

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Conditions.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReference& salutation() {
    // Built on the first call and reused afterwards, so it does not depend on the order in which
    // global objects of different files are initialised. The accessors below work the same way.
    static const FieldReference field = ref("E7404510@-2@1@e@1");
    return field;
}

// Template: the salutation and X are both filled and the salutation is none of the keys of a natural single
// person ("01" ohne Anrede, "02" Herrn, "03" Frau).
struct NaturalPersonData {
    RuleDef def;
    // The tested field with its full position. It need not be the anchor: GW1_050 tests E7404519
    // but is reported at the salutation E7404510.
    const char* field;
};

const NaturalPersonData kNaturalPersonData[] = {
    {{"GW1_049", "/GW1/Eigentuemer/GW1_049", kError, "E7404518",
      "Die Angabe des Geburtsdatums ist nur bei einer natürlichen Einzelperson (Anredeschlüssel: ohne "
      "Anrede, Herrn "
      "beziehungsweise Frau) zulässig."},
     "E7404518@-2@1@e@1"},
    {{"GW1_050", "/GW1/Eigentuemer/GW1_050", kError, "E7404510",
      "Die Angabe einer persönlichen Identifikationsnummer ist nur bei einer natürlichen Einzelperson "
      "(Anredeschlüssel: ohne Anrede, Herrn beziehungsweise Frau) zulässig."},
     "E7404519@-2@1@e@1"},
};

// Salutation "04" with a birth date fires GW1_049, "02" with the same date passes. Without a
// salutation nothing fires, because both fields must be filled before the key is compared.
void naturalPersonData(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const NaturalPersonData& n = familyMember(kNaturalPersonData, id);
    const FieldReferences both{salutation(), ref(n.field)};
    runRule(c, outer, n.def, kEigentuemer.space, [&](Eval& x) {
        return x.isFilled(both) && x.isNoneOf(salutation(), {"01", "02", "03"});
    });
}

// The owner section itself, hence one index fewer than the fields inside it. The rules use it to
// ask whether the owner exists.
const FieldReferences& owner() {
    static const FieldReferences group{ref("/GW1/Eigentuemer@-2@1@e")};
    return group;
}

// One index more than the owner's other fields, because the share is a section of its own below
// the owner. The rules that read it run over kAnteil.space for that reason.
const FieldReference& numerator() {
    static const FieldReference field = ref("E7404570@-2@1@e@1@1");
    return field;
}

const FieldReference& denominator() {
    static const FieldReference field = ref("E7404571@-2@1@e@1@1");
    return field;
}

// isFilled on this list asks for both parts and isEmpty for neither. A share with just one part
// meets neither test and is left to GW1_052.
const FieldReferences& share() {
    static const FieldReferences fields{numerator(), denominator()};
    return fields;
}

// A present owner without any share while the ownership relation is the member's key.
void runMissingShare(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                     const char* key) {
    // The key is captured as a copied pointer, so it must point to text that outlives the
    // evaluation; the callers pass literals. With key "6", relation "6" and no share the rule
    // fires, while a numerator alone keeps it silent.
    runRule(c, outer, def, kAnteil.space, [key](Eval& x) {
        return x.isContainerFilled(owner()) && x.isFilled(relations()) && x.str(relation()) == key &&
               x.isEmpty(share());
    });
}

// Family 4, the owners' street and house number, with the exception for spouses and civil partners.
void runOwnerAddress(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def) {
    // Inside this function these names hide the accessors owner(), relation() and relations().
    // Being static they need no capture; only the field that changes with the rule is captured.
    static const FieldReferences owner{ref("/GW1/Eigentuemer@-2@1@e")};
    // A filled post box switches off both hints, since such an address needs no street or house
    // number.
    static const FieldReferences postfach{ref("E7404527@-2@1@e@1")};
    static const FieldReference relation = ref("E7401340@-2@1@1@1");
    static const FieldReferences relations{relation};
    // Suffix, domestic postcode, town and the foreign pair. Street and house number are left out,
    // so under key "4" a lone house number does not bring up the hint about the street.
    static const FieldReferences further{ref("E7404526@-2@1@e@1"), ref("E7404540@-2@1@e@1"),
                                         ref("E7404522@-2@1@e@1"), ref("E7404520@-2@1@e@1"),
                                         ref("E7404530@-2@1@e@1")};
    // The anchor of the row is also the tested field: E7404524 for GW1_911 and E7404525 for
    // GW1_912. Moving an anchor would therefore change the condition too.
    const FieldReferences missing{nubo::forms::ref(kEigentuemer.field(def.anchor))};
    runRule(c, outer, def, kEigentuemer.space, [&missing](Eval& x) {
        return x.isContainerFilled(owner) && x.isEmpty(postfach) && x.isEmpty(missing) &&
               x.isFilled(relations) &&
               ((x.str(relation) == "4" && x.isAnyFilled(further)) || x.str(relation) != "4");
    });
}

}  // namespace

void mvk_GW1_049(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    naturalPersonData(c, outer, "GW1_049");
}

// The counterpart of GW1_1002, which asks for the identification number under the keys "01" to
// "03". The two key sets exclude each other, so one owner cannot draw both.
void mvk_GW1_050(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    naturalPersonData(c, outer, "GW1_050");
}

void mvk_GW1_051(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_051", "/GW1/Eigentuemer/GW1_051", kHint, "E7404573",
        "Geben Sie bitte - falls vorhanden - für den Eigentümer / die Eigentümerin "
        "beziehungsweise für den Beteiligten/die Beteiligte die Einkommen- beziehungsweise "
        "Körperschaftsteuernummer an. Diese finden Sie auf Ihrem letzten Einkommen- "
        "beziehungsweise Körperschaftsteuerbescheid."};
    conditions::GW1_051(c, outer, def);
}

// Covers the half-filled share, such as numerator 1 without a denominator. A share with neither
// part is left to GW1_130 and GW1_131, one with both parts to GW1_601 and GW1_1030.
void mvk_GW1_052(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_052", "/GW1/Eigentuemer/Anteil/GW1_052", kError, "E7404570",
        "Beim Anteil am Grundstück/Betrieb der Land- und Forstwirtschaft geben Sie bitte sowohl "
        "den Zähler als auch den Nenner an."};
    static const FieldReferences share{ref("/GW1/Eigentuemer/Anteil@-2@1@e@1")};
    static const FieldReferences fraction{ref("E7404570@-2@1@e@1@1"), ref("E7404571@-2@1@e@1@1")};
    runRule(c, outer, def, kAnteil.space,
            [](Eval& x) { return x.isContainerFilled(share) && x.isPartiallyFilled(fraction); });
}

void mvk_GW1_069(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_069", "/GW1/Eigentuemer/GW1_069", kError, "E7404518",
                             "Das Geburtsdatum des Eigentümers/der Eigentümerin liegt in der Zukunft."};
    static const FieldReference birth = ref("E7404518@-2@1@e@1");
    static const FieldReferences births{birth};
    // The date is read only once the field is known to be filled. The comparison is strict, so a
    // birth date of today passes.
    runRule(c, outer, def, kEigentuemer.space,
            [](Eval& x) { return x.isFilled(births) && x.date(birth) > x.currentDate(); });
}

void mvk_GW1_1002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1002", "/GW1/Eigentuemer/GW1_1002", kHint, "E7404519",
        "Geben Sie bitte die Identifikationsnummer für den Eigentümer / die Eigentümerin "
        "beziehungsweise für den Beteiligten/die Beteiligte an, sofern es sich um eine "
        "natürliche Einzelperson handelt."};
    conditions::GW1_1002(c, outer, def);
}

void mvk_GW1_1030(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The placeholders in the message repeat the positions used by numerator() and denominator().
    // If one of those changes, the text must follow, or it would show other values than the ones
    // tested.
    static const RuleDef def{
        "GW1_1030", "/GW1/Eigentuemer/GW1_1030", kError, "E7404570",
        "Sie haben bei Alleineigentum den Anteil mit $E7404570@-2@1@e@1@1.Wert$/"
        "$E7404571@-2@1@e@1@1.Wert$ angegeben. Bei Alleineigentum tragen Sie bitte den Anteil an "
        "Ihrer wirtschaftlichen Einheit mit 1/1 ein."};
    runRule(c, outer, def, kAnteil.space, [](Eval& x) {
        // Numerator and denominator are each compared with 1, not their quotient. A share of 2/2
        // is therefore reported although it equals 1, and only 1/1 passes. An incomplete share is
        // not judged here.
        return x.isContainerFilled(owner()) && x.isFilled(relations()) &&
               x.isOneOf(relation(), {"0", "1", "2", "3"}) && x.isFilled(share()) &&
               (x.num(numerator()) != x.number("1") || x.num(denominator()) != x.number("1"));
    });
}

void mvk_GW1_130(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_130", "/GW1/Eigentuemer/GW1_130", kError, "E7404570",
        "Bei Bruchteilsgemeinschaften (Eigentumsverhältnis Ziffer 6 laut Zeile 32) sind Angaben "
        "zum Anteil an der wirtschaftlichen Einheit erforderlich."};
    runMissingShare(c, outer, def, "6");
}

// Same condition as GW1_130 but with key "4" and as a hint instead of an error.
void mvk_GW1_131_HW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_131", "/GW1/Eigentuemer/GW1_131_HW", kHint, "E7404570",
        "Bei Ehegatten/Lebenspartnern (Eigentumsverhältnis Ziffer 4 laut Zeile 32) im Güterstand "
        "der Zugewinngemeinschaft oder Gütertrennung sind Angaben zum Anteil an der "
        "wirtschaftlichen Einheit erforderlich."};
    runMissingShare(c, outer, def, "4");
}

void mvk_GW1_601(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_601", "/GW1/Eigentuemer/Anteil/GW1_601", kError, "E7404570",
        "Der Anteil an der wirtschaftlichen Einheit übersteigt den Wert 1. Bitte berichtigen Sie "
        "ihre Angaben zu Anteil: Zähler und Anteil: Nenner beim Eigentümer / bei der Eigentümerin "
        "beziehungsweise bei dem Beteiligten / bei der Beteiligten."};
    conditions::GW1_601(c, outer, def);
}

// GW1_911 and GW1_912 test their fields independently, so an owner under key "6" with neither
// street, house number nor post box gets both hints.
void mvk_GW1_911(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_911", "/GW1/Eigentuemer/GW1_911", kHint, "E7404524",
        "Beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten wurde "
        "keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße beinhaltet, ergänzen Sie "
        "diese bitte."};
    runOwnerAddress(c, outer, def);
}

void mvk_GW1_912(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_912", "/GW1/Eigentuemer/GW1_912", kHint, "E7404525",
        "Beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten wurde "
        "keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine Hausnummer beinhaltet, "
        "ergänzen Sie diese bitte."};
    runOwnerAddress(c, outer, def);
}

// The salutation is not consulted, so the hint appears for every present owner without a tax
// number, whether a natural person or not.
void conditions::GW1_051(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    static const FieldReferences taxNumber{ref("E7404573@-2@1@e@1")};
    runRule(c, outer, row, kEigentuemer.space,
            [](Eval& x) { return x.isContainerFilled(owner()) && x.isEmpty(taxNumber); });
}

// An owner without a salutation gets no hint, since nothing then shows a natural single person.
// Key "03" without the number fires, key "04" does not.
void conditions::GW1_1002(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    static const FieldReferences salutations{salutation()};
    static const FieldReferences idnr{ref("E7404519@-2@1@e@1")};
    runRule(c, outer, row, kEigentuemer.space, [](Eval& x) {
        return x.isContainerFilled(owner()) && x.isFilled(salutations) &&
               x.isOneOf(salutation(), {"01", "02", "03"}) && x.isEmpty(idnr);
    });
}

// Both parts must be filled before the quotient is formed. 3/2 gives 1.5 and fires, 2/2 gives
// exactly 1 and passes. Each owner's share is judged alone, without adding up the shares of
// several owners.
void conditions::GW1_601(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    runRule(c, outer, row, kAnteil.space, [](Eval& x) {
        return x.isFilled(share()) && x.quotient(x.num(numerator()), x.num(denominator())) > x.number("1");
    });
}

}  // namespace nubo_grundsteuerwert_2
