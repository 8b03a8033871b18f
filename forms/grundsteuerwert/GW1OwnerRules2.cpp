// Main form GW1: identification number of a natural person, and each owner's share against the ownership relation.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// Five indices, because numerator and denominator sit in the share container below the owner.
// Position 2 is the owner and runs up to 999.
Space shares() { return Space::present({-2, 1, 1, 1, 1}, {Iterated{2, 999}}); }

// Only three indices, since this names the owner block itself; the "e" ties it to the same owner
// as the share fields.
const FieldReferences& owner() {
    static const FieldReferences group{ref("/GW1/Eigentuemer@-2@1@e")};
    return group;
}

const FieldReference& numerator() {
    static const FieldReference field = ref("E7404570@-2@1@e@1@1");
    return field;
}

const FieldReference& denominator() {
    static const FieldReference field = ref("E7404571@-2@1@e@1@1");
    return field;
}

// Both parts in one list: isFilled on it asks for a complete fraction, isEmpty for none of it. A
// half-filled share satisfies neither and is left to GW1_052.
const FieldReferences& share() {
    static const FieldReferences fields{numerator(), denominator()};
    return fields;
}

// A present owner without any share while the ownership relation is the member's key.
void runMissingShare(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def, const char* key) {
    // The lambda captures key as a pointer by value; the callers pass string literals, which live
    // as long as the program.
    runRule(c, outer, def, shares(), [key](Eval& x) {
        // The relation is a value of the whole form, while owner and share belong to the current
        // owner. With relation "6" and three owners, of whom one has no share, only that one meets
        // the condition.
        return x.isContainerFilled(owner()) && x.isFilled(relations()) && x.str(relation()) == key &&
               x.isEmpty(share());
    });
}

}  // namespace

// The counterpart of GW1_050: there the number is present without a natural person's key, here the
// key is "01", "02" or "03" and the number is absent. An empty salutation gives no hint, as it
// doesn't show whether a natural person is meant.
void mvk_GW1_1002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_1002", "/GW1/Eigentuemer/GW1_1002", kHint, "E7404519",
                             "Geben Sie bitte die Identifikationsnummer für den Eigentümer / die Eigentümerin "
                             "beziehungsweise für den Beteiligten/die Beteiligte an, sofern es sich um eine "
                             "natürliche Einzelperson handelt."};
    static const FieldReference salutation = ref("E7404510@-2@1@e@1");
    static const FieldReferences salutations{salutation};
    static const FieldReferences idnr{ref("E7404519@-2@1@e@1")};
    runRule(c, outer, def, owners(), [](Eval& x) {
        return x.isContainerFilled(owner()) && x.isFilled(salutations) &&
               x.isOneOf(salutation, {"01", "02", "03"}) && x.isEmpty(idnr);
    });
}

// Demands 1/1 literally rather than a quotient of 1: 1/2 is reported, and so is 2/2. A sole owner
// who leaves the share empty is not reported here.
void mvk_GW1_1030(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_1030", "/GW1/Eigentuemer/GW1_1030", kError, "E7404570",
                             "Sie haben bei Alleineigentum den Anteil mit $E7404570@-2@1@e@1@1.Wert$/"
                             "$E7404571@-2@1@e@1@1.Wert$ angegeben. Bei Alleineigentum tragen Sie bitte den Anteil an "
                             "Ihrer wirtschaftlichen Einheit mit 1/1 ein."};
    // The share must be completely filled before its parts are compared; this also ensures that
    // the two values quoted in the message exist.
    runRule(c, outer, def, shares(), [](Eval& x) {
        return x.isContainerFilled(owner()) && x.isFilled(relations()) &&
               x.isOneOf(relation(), {"0", "1", "2", "3"}) && x.isFilled(share()) &&
               (x.num(numerator()) != x.number("1") || x.num(denominator()) != x.number("1"));
    });
}

// Key "6" makes the share mandatory, hence an error, while the otherwise identical GW1_131_HW is
// only a hint.
void mvk_GW1_130(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_130", "/GW1/Eigentuemer/GW1_130", kError, "E7404570",
                             "Bei Bruchteilsgemeinschaften (Eigentumsverhältnis Ziffer 6 laut Zeile 32) sind Angaben "
                             "zum Anteil an der wirtschaftlichen Einheit erforderlich."};
    runMissingShare(c, outer, def, "6");
}

// The rule id is "GW1_131", while the function name and the path in the definition end in "_HW".
// Both spellings matter when searching for this rule.
void mvk_GW1_131_HW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_131", "/GW1/Eigentuemer/GW1_131_HW", kHint, "E7404570",
                             "Bei Ehegatten/Lebenspartnern (Eigentumsverhältnis Ziffer 4 laut Zeile 32) im Güterstand "
                             "der Zugewinngemeinschaft oder Gütertrennung sind Angaben zum Anteil an der "
                             "wirtschaftlichen Einheit erforderlich."};
    runMissingShare(c, outer, def, "4");
}

// Looks at one owner at a time: 3/2 is reported and 2/2 passes. Two owners with 2/3 each also
// pass, because the shares are not added up here.
void mvk_GW1_601(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_601", "/GW1/Eigentuemer/Anteil/GW1_601", kError, "E7404570",
                             "Der Anteil an der wirtschaftlichen Einheit übersteigt den Wert 1. Bitte berichtigen Sie "
                             "ihre Angaben zu Anteil: Zähler und Anteil: Nenner beim Eigentümer / bei der Eigentümerin "
                             "beziehungsweise bei dem Beteiligten / bei der Beteiligten."};
    runRule(c, outer, def, shares(), [](Eval& x) {
        return x.isFilled(share()) && quotient(x, x.num(numerator()), x.num(denominator())) > x.number("1");
    });
}

}  // namespace nubo_grundsteuerwert_2
