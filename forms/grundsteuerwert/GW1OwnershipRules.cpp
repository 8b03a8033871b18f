// Main form GW1, line 32 "Eigentumsverhältnisse": given when the main form is present, sole ownership with exactly
// one owner, spouses or partners with exactly two, and no community block for either.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// The ownership relation exists once per main form, so these rules run once and compare it with
// totals over all owners instead of running per owner.
Space line32() { return Space::single({-2, 1, 1, 1}); }

}  // namespace

// Tests that the main form exists, not that it is filled, so a form without one raises nothing.
// The other rules here require a filled relation, which leaves the empty case to this rule alone.
void mvk_GW1_010(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_010", "/GW1/Eigentumsverh/GW1_010", kError, "E7401340",
                             "Es wurden keine Angaben zu den Eigentumsverhältnissen getätigt."};
    static const FieldReference gw1 = ref("/GW1@-2@1");
    runRule(c, outer, def, line32(),
            [](Eval& x) { return x.containerExistsAt("GW1", 1, -2, gw1) && x.isEmpty(relations()); });
}

// Relations "0" to "3" are the sole-ownership keys. The comparison is for inequality, so zero
// owners are reported as well as two or more.
void mvk_GW1_011(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_011", "/GW1/Eigentumsverh/GW1_011", kError, "E7401340",
                             "Bei Alleineigentum ist genau ein Eigentümer / eine Eigentümerin anzugeben."};
    runRule(c, outer, def, line32(), [](Eval& x) {
        return x.isFilled(relations()) && x.isOneOf(relation(), {"0", "1", "2", "3"}) &&
               countFilledContainers(x, allOwners()) != x.number("1");
    });
}

// Only relation "4" is concerned: one owner or three are reported, exactly two pass. The shares of
// the two are looked at by GW1_131_HW.
void mvk_GW1_012(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_012", "/GW1/Eigentumsverh/GW1_012", kError, "E7401340",
                             "Bei Ehegatten / Lebenspartnern müssen genau zwei Eigentümer/innen angegeben werden."};
    runRule(c, outer, def, line32(), [](Eval& x) {
        return x.isFilled(relations()) && x.str(relation()) == "4" &&
               countFilledContainers(x, allOwners()) != x.number("2");
    });
}

// Joins the keys of GW1_011 and GW1_012, "0" to "4". A new sole-ownership key has to be added
// here, in GW1_011 and in GW1_1030, or the rules would disagree.
void mvk_GW1_014(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_014", "/GW1/Eigentumsverh/GW1_014", kError, "E7401340",
                             "Bei Alleineigentum oder Ehegatten / Lebenspartnern dürfen keine Angaben zur "
                             "Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen Namen "
                             "gemacht werden."};
    static const FieldReferences community{ref("/GW1/Ang_Gemeinschaften@-2@1@1")};
    runRule(c, outer, def, line32(), [](Eval& x) {
        return x.isFilled(relations()) && x.isOneOf(relation(), {"0", "1", "2", "3", "4"}) &&
               x.isContainerFilled(community);
    });
}

}  // namespace nubo_grundsteuerwert_2
