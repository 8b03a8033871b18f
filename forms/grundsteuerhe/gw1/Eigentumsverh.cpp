// Main form GW1, ownership relation (line 11) against the owners: the share each owner must (co-owners by
// fractions) or should (spouses, civil partners) give (one template, the relation's key as row data), the
// community group of heirs and co-owners, at least one owner of a property community, and a single share
// above 1.

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

#include <string_view>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using nubo_grundsteuerwert_2::gw1::allOwners;
using nubo_grundsteuerwert_2::gw1::kAnteil;
using nubo_grundsteuerwert_2::gw1::kOnce;
using nubo_grundsteuerwert_2::gw1::relation;
using nubo_grundsteuerwert_2::gw1::relations;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// The e in the path stands for the owner being looked at, in the same place as in the owner path
// of shareRequired, so numerator, denominator and owner are read for one and the same owner. The
// reference is built on the first call and then kept.
const FieldReference& numerator() {
    static const FieldReference field = ref("E7404570@-2@1@e@1@1");
    return field;
}

const FieldReference& denominator() {
    static const FieldReference field = ref("E7404571@-2@1@e@1@1");
    return field;
}

// Both parts as one list, so one test covers the pair: isEmpty holds when neither part is given,
// isFilled when both are. A half-given share, say numerator 1 without a denominator, meets neither
// test and so triggers neither shareRequired nor GW1_601.
const FieldReferences& share() {
    static const FieldReferences fields{numerator(), denominator()};
    return fields;
}

// Family: the owner present, the relation is K and both parts of the owner's share are empty.
struct ShareRequired {
    RuleDef def;
    // Compared as text with the relation, so it must be spelled exactly as the form holds it.
    const char* key;
};

// The two rows share one condition but differ in severity: a missing share is an error for
// relation "6" and only a hint for "4". Other relations have no row and ask for no share here.
const ShareRequired kSharesRequired[] = {
    {{"GW1_130", "/GW1/Eigentuemer/GW1_130", kError, "E7404570",
      "Bei Bruchteilsgemeinschaften (Eigentumsverhältnis Ziffer 6 laut Zeile 11) sind Angaben zum Anteil an "
      "der wirtschaftlichen Einheit erforderlich."},
     "6"},
    {{"GW1_131", "/GW1/Eigentuemer/GW1_131_HW", kHint, "E7404570",
      "Bei Ehegatten/Lebenspartnern (Eigentumsverhältnis Ziffer 4 laut Zeile 11) im Güterstand der "
      "Zugewinngemeinschaft oder Gütertrennung sind Angaben zum Anteil an der wirtschaftlichen Einheit "
      "erforderlich."},
     "4"},
};

void shareRequired(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const ShareRequired& m = familyMember(kSharesRequired, id);
    static const FieldReferences owner{ref("/GW1/Eigentuemer@-2@1@e")};
    // The relation is tested for presence before its text is read. The owner test keeps an owner
    // without any entries from being asked for a share. The lambda holds m by reference, which is
    // sound because the row lives in a constant table.
    runRule(c, outer, m.def, kAnteil.space, [&m](Eval& x) {
        return x.isContainerFilled(owner) && x.isFilled(relations()) && x.str(relation()) == m.key &&
               x.isEmpty(share());
    });
}

}  // namespace

void mvk_GW1_130(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    shareRequired(c, outer, "GW1_130");
}

void mvk_GW1_131_HW(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The id has to match the first string of the row, which is GW1_131 without the _HW of the
    // function name and of the rule path.
    shareRequired(c, outer, "GW1_131");
}

void mvk_GW1_210_Gemeinschaft(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_210_Gemeinschaft", "/GW1/Eigentumsverh/GW1_210_Gemeinschaft", kError,
                             "E7404850",
                             "Bei Erbengemeinschaft und Bruchteilsgemeinschaft muss die Gemeinschaft im "
                             "Abschnitt \"Angaben zu Erbengemeinschaften, Bruchteilsgemeinschaften und "
                             "anderen Gemeinschaften ohne geschäftsüblichen Namen\" angegeben werden."};
    static const FieldReferences community{ref("/GW1/Ang_Gemeinschaften@-2@1@1")};
    // Runs once for the form, as relation and community group both exist at form level. With "5"
    // or "6" and an empty group it fires; one entry in the group is enough to satisfy it.
    runRule(c, outer, def, kOnce, [](Eval& x) {
        return x.isFilled(relations()) && x.isOneOf(relation(), {"5", "6"}) && x.isContainerEmpty(community);
    });
}

void mvk_GW1_211(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_211", "/GW1/Eigentumsverh/GW1_211", kError, "E7401340",
        "Es wurden bei einer Grundstücksgemeinschaft keine Angaben im Abschnitt \"Eigentümer(innen) / "
        "Miteigentümer(innen) / Erbbauberechtigte / Beteiligte\" gemacht."};
    // The fault is that no owner is there at all, which a rule walked owner by owner could not
    // find. Hence the single run and the anchor outside the owner's own fields.
    runRule(c, outer, def, kOnce, [](Eval& x) {
        return x.isFilled(relations()) && x.isOneOf(relation(), {"7", "8", "9"}) &&
               x.isContainerEmpty(allOwners());
    });
}

void mvk_GW1_601(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_601", "/GW1/Eigentuemer/Anteil/GW1_601", kError, "E7404570",
                             "Der Anteil an der wirtschaftlichen Einheit übersteigt den Wert 1. Bitte "
                             "berichtigen Sie ihre Angaben zu Anteil: Zähler und Anteil: Nenner beim "
                             "Eigentümer / bei der Eigentümerin beziehungsweise dem/der Beteiligten."};
    runRule(c, outer, def, kAnteil.space, [](Eval& x) {
        // Both parts must be present before they are divided. 3/2 gives 1.5 and fires, while 1/1
        // gives exactly 1 and passes. Each owner is judged alone: two owners with 3/4 each pass,
        // although together they exceed 1.
        return x.isFilled(share()) && x.quotient(x.num(numerator()), x.num(denominator())) > x.number("1");
    });
}

}  // namespace nubo_grundsteuerhe_2
