// Agriculture annex GW3, the exemption of the whole holding and of a part that cannot be delimited: the
// privileged owner the claimed exemption needs. Each rule evaluates one state; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Sections.h"
#include "grundsteuerni/gw3/Beneficiary.h"
#include "grundsteuerni/gw3/Sections.h"

#include <string>
#include <vector>

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace gw3 {

// Both fields must be given, since an empty exemption or an empty relation makes the condition
// false. Exemption "6" with relation "3" holds and with "1" does not; "16" with "3" does not hold,
// as "3" is in the full list. An exemption other than the four codes named here never gives the
// hint.
Cond privilegedEntityMissing(const Eval& x, const FieldReference& exemption, const FieldReference& relation) {
    const std::vector<std::string> everyRelation{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return x.isFilled(FieldReferences{exemption}) && x.isFilled(FieldReferences{relation}) &&
           ((x.str(exemption) == "6" && x.isNoneOf(relation, {"1", "8"})) ||
            (x.str(exemption) == "16" && x.isNoneOf(relation, everyRelation)) ||
            (x.str(exemption) == "17" && x.isNoneOf(relation, everyRelation)) ||
            (x.str(exemption) == "18" && x.isNoneOf(relation, everyRelation)));
}

}  // namespace gw3

namespace {

// The condition keeps references by address, so the field lives in a function static and is handed
// out by reference; a temporary would be gone while its address was still in use.
const FieldReference& wholeHolding() {
    static const FieldReference field = nubo::forms::ref("E7431362@-2@1@1@1@1");
    return field;
}
const FieldReference& part() {
    static const FieldReference field = nubo::forms::ref("E7431364@-2@1@1@1@1");
    return field;
}

// A single fixed state whose five indices match the tail @-2@1@1@1@1 of the two exemption fields,
// so that each rule is evaluated once. The rows below store its address.
const Space kOnce = Space::single({-2, 1, 1, 1, 1});

// Both rows share one condition and the relation from GW1; they differ in the exemption field they
// pass and in the place where the hint is shown.
const RuleRow kRules[] = {
    {{"GW3_601", "/GW3/Ang_Befreiung/Gesamt/GW3_601", kHint, "E7431362",
      "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein "
      "begünstigter Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein müssen."},
     &kOnce,
     [](Eval& x) { return gw3::privilegedEntityMissing(x, wholeHolding(), gw1::relation()); }},
    {{"GW3_602", "/GW3/Ang_Befreiung/Nicht_abgrenzbar/GW3_602", kHint, "E7431364",
      "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein "
      "begünstigter Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein müssen."},
     &kOnce,
     [](Eval& x) { return gw3::privilegedEntityMissing(x, part(), gw1::relation()); }},
};

}  // namespace

// The id passed on selects the row in kRules, so it must match the id at the head of that row
// exactly.
void mvk_GW3_601(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_601");
}
void mvk_GW3_602(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_602");
}

}  // namespace nubo_grundsteuerni_2
