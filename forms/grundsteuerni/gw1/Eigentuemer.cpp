// Main form GW1, owners and their shares: no share above 1, a share of exactly 1/1 for sole ownership, and a
// share for every owner of spouses, a community by fractions (errors) or another community (hint). Each rule
// walks the present owners of its main form; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReference& numerator() {
    static const FieldReference field = nubo::forms::ref(kAnteil.field("E7404570"));
    return field;
}
const FieldReference& denominator() {
    static const FieldReference field = nubo::forms::ref(kAnteil.field("E7404571"));
    return field;
}
const FieldReferences& share() {
    static const FieldReferences fields{numerator(), denominator()};
    return fields;
}

// The owner is present and the ownership relation is one of the codes.
Cond ownerUnder(Eval& x, std::vector<std::string> codes) {
    static const FieldReferences owner{nubo::forms::ref(kEigentuemer.group())};
    return x.isContainerFilled(owner) && x.isFilled(relations()) && x.isOneOf(relation(), std::move(codes));
}

const RuleRow kRules[] = {
    {{"GW1_601", "/GW1/Eigentuemer/Anteil/GW1_601", kError, "E7404570",
      "Der Anteil an der wirtschaftlichen Einheit übersteigt den Wert 1. Bitte berichtigen Sie ihre Angaben "
      "zu Anteil: Zähler und Anteil: Nenner beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem "
      "Miteigentümer / bei der Miteigentümerin beziehungsweise beim Erbbauberechtigten beziehungsweise bei "
      "dem/der Beteiligten."},
     &kPerOwnerBelow,
     [](Eval& x) {
         return x.isFilled(share()) && x.quotient(x.num(numerator()), x.num(denominator())) > x.number("1");
     }},
    {{"GW1_1003", "/GW1/Eigentuemer/GW1_1003", kError, "E7404570",
      "Bei Alleineigentum tragen Sie bitte den Anteil an Ihrer wirtschaftlichen Einheit mit 1/1 ein."},
     &kPerOwnerBelow,
     [](Eval& x) {
         return ownerUnder(x, {"0", "1", "2", "3"}) &&
                (x.isAnyEmpty(share()) || x.num(numerator()) != x.number("1") ||
                 x.num(denominator()) != x.number("1"));
     }},
    {{"GW1_1004", "/GW1/Eigentuemer/GW1_1004", kError, "E7404570",
      "Tragen Sie bitte den Anteil an der wirtschaftlichen Einheit ein."},
     &kPerOwnerBelow,
     [](Eval& x) {
         return ownerUnder(x, {"4", "6"}) && x.isEmpty(share());
     }},
    {{"GW1_1005", "/GW1/Eigentuemer/GW1_1005", kHint, "E7404570",
      "Laut den Angaben zu den Eigentumsverhältnissen handelt es sich um eine Erbengemeinschaft oder "
      "Grundstücksgemeinschaft. Bitte geben Sie - wenn möglich - für jeden Eigentümer beziehungsweise "
      "Miteigentümer den Anteil am Grundstück / Betrieb der Land- und Forstwirtschaft an."},
     &kPerOwnerBelow,
     [](Eval& x) {
         return ownerUnder(x, {"5", "7", "8", "9"}) && x.isEmpty(share());
     }},
};

}  // namespace

void mvk_GW1_601(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_601");
}
void mvk_GW1_1003(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_1003");
}
void mvk_GW1_1004(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_1004");
}
void mvk_GW1_1005(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_1005");
}

}  // namespace nubo_grundsteuerni_2
