// Main form GW1: spouses without any address, communities without their block or owners, and a community name
// that starts in its second line.

#include "grundsteuerwert/MainFormRuleOps.h"
#include "grundsteuerwert/RuleDeclarations.h"

#include <functional>
#include <string>
#include <vector>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// isFilled(E7401340) and isInValueList(E7401340, keys) and the member's own test.
void runCommunityRule(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                      std::vector<std::string> keys, std::function<Cond(Eval&)> own) {
    // Runs once per declaration. keys and own are parameters held by value and captured by
    // reference, so they last exactly as long as this call; the lambda must not be stored.
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [&keys, &own](Eval& x) {
        // The filled relation and its key are tested for each member here, so own only needs to
        // state what is special to the rule.
        return x.isFilled(relations()) && x.isOneOf(relation(), keys) && own(x);
    });
}

}  // namespace

// Counterpart to the partner exception in GW1_911 and GW1_912: those stay silent for an owner
// without an address, and this rule reports the case where no owner has one.
void mvk_GW1_100(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_100", "/GW1/Eigentumsverh/GW1_100", kError, "E7404524",
        "Bei Ehegatten / Lebenspartnern wurde keine Adresse angegeben. Sofern die Ehegatten / Lebenspartner unter der "
        "gleichen Adresse wohnen, muss die Adresse nur bei einem der Ehegatten / Lebenspartner angegeben werden."};
    static const FieldReferences block{ref("/GW1/Eigentumsverh@-2@1@1")};
    // The range 1..999 spans all owners in one reference, so a single filled field at any owner,
    // even just a post-office box, is enough to keep the rule silent.
    static const FieldReferences addresses{
        ref("E7404524@-2@1@1..999@1"), ref("E7404525@-2@1@1..999@1"), ref("E7404526@-2@1@1..999@1"),
        ref("E7404540@-2@1@1..999@1"), ref("E7404527@-2@1@1..999@1"), ref("E7404522@-2@1@1..999@1"),
        ref("E7404520@-2@1@1..999@1"), ref("E7404530@-2@1@1..999@1")};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [](Eval& x) {
        return x.isContainerFilled(block) && x.isFilled(relations()) && x.str(relation()) == "4" &&
               x.isEmpty(addresses);
    });
}

// Looks at the community block only. The owners are checked apart by the next two rules, so a
// declaration can raise this error together with one of theirs.
void mvk_GW1_210_Gemeinschaft(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_210_Gemeinschaft", "/GW1/Eigentumsverh/GW1_210_Gemeinschaft", kError, "E7403301",
        "Bei Erbengemeinschaft und Bruchteilsgemeinschaft muss die Gemeinschaft im Abschnitt \"Angaben zu "
        "Erbengemeinschaften, Bruchteilsgemeinschaften und Gemeinschaften ohne geschäftsüblichen Namen\" angegeben "
        "werden."};
    static const FieldReferences block{ref("/GW1/Ang_Gemeinschaften@-2@1@1")};
    runCommunityRule(c, outer, def, {"5", "6"}, [](Eval& x) { return x.isContainerEmpty(block); });
}

// Covers the count of zero. With relation "5", no owner raises this rule, one owner raises
// GW1_210_nur1Eigentuemer, and two owners raise neither.
void mvk_GW1_210_keineEigentuemer(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_210_keineEigentuemer", "/GW1/Eigentumsverh/GW1_210_keineEigentuemer", kError, "E7404510",
        "Bei Erbengemeinschaft und Bruchteilsgemeinschaft müssen mindestens 2 Eigentümer angegeben werden (neben der "
        "Angabe der Gemeinschaft). Sie haben aktuell keine Angaben zu den Eigentümern vorgenommen. Bitte ergänzen Sie "
        "die Angaben zu den Eigentümern."};
    runCommunityRule(c, outer, def, {"5", "6"}, [](Eval& x) { return x.isContainerEmpty(allOwners()); });
}

// Tests for exactly one filled owner, not for fewer than two, so that it never doubles the message
// for a declaration without owners.
void mvk_GW1_210_nur1Eigentuemer(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_210_nur1Eigentuemer", "/GW1/Eigentumsverh/GW1_210_nur1Eigentuemer", kError, "E7404510",
        "Bei Erbengemeinschaft und Bruchteilsgemeinschaft müssen mindestens 2 Eigentümer angegeben werden (neben der "
        "Angabe der Gemeinschaft). Sie haben aktuell jedoch nur einen Eigentümer angegeben. Bitte ergänzen Sie die "
        "Angaben zum zweiten und gegebenenfalls weiteren Eigentümern."};
    runCommunityRule(c, outer, def, {"5", "6"},
                     [](Eval& x) { return countFilledContainers(x, allOwners()) == x.number("1"); });
}

// For relations "7", "8" and "9" a single owner is enough, so there is no companion rule for a
// count of one. The finding is attached to the relation, not to an owner field.
void mvk_GW1_211(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_211", "/GW1/Eigentumsverh/GW1_211", kError, "E7401340",
                             "Es wurden bei einer Grundstücksgemeinschaft keine Angaben im Abschnitt "
                             "\"Eigentümer(innen)/Beteiligte\" gemacht."};
    runCommunityRule(c, outer, def, {"7", "8", "9"}, [](Eval& x) { return x.isContainerEmpty(allOwners()); });
}

// Calls runRule directly because it applies whatever the relation is; runCommunityRule would tie
// it to a list of keys. It is attached to the empty first line.
void mvk_GW1_807(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_807", "/GW1/Ang_Gemeinschaften/GW1_807", kError, "E7404591",
        "Sie haben eine Angabe bei \"Name der Gemeinschaft Zeile 2\" gemacht, die Angabemöglichkeit \"Name der "
        "Gemeinschaft Zeile 1\" wurde jedoch nicht genutzt. Bitte überprüfen Sie Ihre Angaben."};
    static const FieldReferences line1{ref("E7404591@-2@1@1@1")};
    static const FieldReferences line2{ref("E7404592@-2@1@1@1")};
    runRule(c, outer, def, Space::single({-2, 1, 1, 1}), [](Eval& x) { return x.isEmpty(line1) && x.isFilled(line2); });
}

}  // namespace nubo_grundsteuerwert_2
