// Main form GW1, line 32 "Eigentumsverhältnisse": given when the main form is present, sole ownership with
// exactly one owner, spouses or partners with exactly two and some address, no community block for either,
// and communities with their block and owners.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Conditions.h"
#include "grundsteuerwert/gw1/Sections.h"

#include <functional>
#include <string>
#include <vector>

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// isFilled(E7401340) and isInValueList(E7401340, keys) and the member's own test.
void runCommunityRule(MainValidatorController& c, const OuterIndices& outer, const RuleDef& def,
                      std::vector<std::string> keys, std::function<Cond(Eval&)> own) {
    // keys and own are captured by reference and belong to this call, so the lambda must not be
    // kept for use after runRule returns.
    runRule(c, outer, def, kEigentumsverh.space, [&keys, &own](Eval& x) {
        // The first two tests pick the group of relations a rule speaks about, and own(x) states
        // what is wrong within that group. With keys {"5", "6"} a relation of "7" makes the whole
        // condition false, whatever own(x) yields. relations() is the list form that the filled
        // test takes, relation() the single reference whose value is compared.
        return x.isFilled(relations()) && x.isOneOf(relation(), keys) && own(x);
    });
}

}  // namespace

// The lambda describes the faulty case, as in the other rules here: when it holds, the message in
// def fits the data.
void mvk_GW1_010(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_010", "/GW1/Eigentumsverh/GW1_010", kError, "E7401340",
                             "Es wurden keine Angaben zu den Eigentumsverhältnissen getätigt."};
    // A function-local static is built on the first call and then reused, and the lambda below can
    // name it without a capture.
    static const FieldReference gw1 = ref("/GW1@-2@1");
    // An empty relation counts only if the main form exists. Without the existence test, data that
    // hold no GW1 would also meet the condition.
    runRule(c, outer, def, kEigentumsverh.space,
            [](Eval& x) { return x.containerExistsAt("GW1", 1, -2, gw1) && x.isEmpty(relations()); });
}

// Keys "0" to "3" are the forms of sole ownership. The count runs over allOwners(), and a
// deviation in either direction is an error.
void mvk_GW1_011(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_011", "/GW1/Eigentumsverh/GW1_011", kError, "E7401340",
                             "Bei Alleineigentum ist genau ein Eigentümer / eine Eigentümerin anzugeben."};
    runRule(c, outer, def, kEigentumsverh.space, [](Eval& x) {
        // With relation "2", no owner gives 0 != 1 and two owners give 2 != 1, so both meet the
        // condition; one owner does not. The filled test keeps a missing relation out, which is
        // the concern of GW1_010.
        return x.isFilled(relations()) && x.isOneOf(relation(), {"0", "1", "2", "3"}) &&
               x.countFilledContainers(allOwners()) != x.number("1");
    });
}

// Key "4" stands for spouses or partners. It is tested alone because its required count differs
// from that of keys "0" to "3".
void mvk_GW1_012(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_012", "/GW1/Eigentumsverh/GW1_012", kError, "E7401340",
        "Bei Ehegatten / Lebenspartnern müssen genau zwei Eigentümer/innen angegeben werden."};
    runRule(c, outer, def, kEigentumsverh.space, [](Eval& x) {
        // One owner gives 1 != 2 and three give 3 != 2, so too few and too many are both reported
        // under the same message.
        return x.isFilled(relations()) && x.str(relation()) == "4" &&
               x.countFilledContainers(allOwners()) != x.number("2");
    });
}

// This rule joins the keys of GW1_011 and GW1_012, "0" to "4", since none of these relations may
// carry a community block. The community keys "5" to "9" are left out.
void mvk_GW1_014(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_014", "/GW1/Eigentumsverh/GW1_014", kError, "E7401340",
        "Bei Alleineigentum oder Ehegatten / Lebenspartnern dürfen keine Angaben zur "
        "Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen Namen "
        "gemacht werden."};
    // The reference names the container, not a field in it, so the rule does not depend on which
    // entry of the block was made.
    static const FieldReferences community{ref("/GW1/Ang_Gemeinschaften@-2@1@1")};
    runRule(c, outer, def, kEigentumsverh.space, [](Eval& x) {
        return x.isFilled(relations()) && x.isOneOf(relation(), {"0", "1", "2", "3", "4"}) &&
               x.isContainerFilled(community);
    });
}

// The addresses of both owners are judged together, because the message allows a shared address to
// be given at just one of them.
void mvk_GW1_100(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_100", "/GW1/Eigentumsverh/GW1_100", kError, "E7404524",
                             "Bei Ehegatten / Lebenspartnern wurde keine Adresse angegeben. Sofern die "
                             "Ehegatten / Lebenspartner unter der "
                             "gleichen Adresse wohnen, muss die Adresse nur bei einem der Ehegatten / "
                             "Lebenspartner angegeben werden."};
    static const FieldReferences block{ref("/GW1/Eigentumsverh@-2@1@1")};
    // The range 1..999 spans the owner occurrences, and the eight fields are the address entries
    // looked at. A new address field has to be added here too, or an owner who fills only that one
    // would be reported as having no address.
    static const FieldReferences addresses{ref("E7404524@-2@1@1..999@1"), ref("E7404525@-2@1@1..999@1"),
                                           ref("E7404526@-2@1@1..999@1"), ref("E7404540@-2@1@1..999@1"),
                                           ref("E7404527@-2@1@1..999@1"), ref("E7404522@-2@1@1..999@1"),
                                           ref("E7404520@-2@1@1..999@1"), ref("E7404530@-2@1@1..999@1")};
    runRule(c, outer, def, kEigentumsverh.space, [](Eval& x) {
        // One filled field at either owner makes isEmpty(addresses) false and ends the complaint.
        // Whether that address is complete is not judged here, nor is the number of owners, which
        // GW1_012 checks.
        return x.isContainerFilled(block) && x.isFilled(relations()) && x.str(relation()) == "4" &&
               x.isEmpty(addresses);
    });
}

// Only the rule's identity and text are set up here; the test is in
// conditions::GW1_210_Gemeinschaft, which takes the RuleDef as a parameter and so can be run under
// a different one.
void mvk_GW1_210_Gemeinschaft(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_210_Gemeinschaft", "/GW1/Eigentumsverh/GW1_210_Gemeinschaft", kError, "E7403301",
        "Bei Erbengemeinschaft und Bruchteilsgemeinschaft muss die Gemeinschaft im Abschnitt \"Angaben zu "
        "Erbengemeinschaften, Bruchteilsgemeinschaften und Gemeinschaften ohne geschäftsüblichen Namen\" "
        "angegeben "
        "werden."};
    conditions::GW1_210_Gemeinschaft(c, outer, def);
}

void conditions::GW1_210_Gemeinschaft(MainValidatorController& c, const OuterIndices& outer,
                                      const RuleDef& row) {
    // This is the same community block as in GW1_014, with the opposite demand: forbidden for keys
    // "0" to "4", required for "5" and "6".
    static const FieldReferences block{ref("/GW1/Ang_Gemeinschaften@-2@1@1")};
    runCommunityRule(c, outer, row, {"5", "6"}, [](Eval& x) { return x.isContainerEmpty(block); });
}

// For keys "5" and "6" the demand for at least two owners is split into two rules with their own
// messages. This one takes the case of no owner at all, the next one that of a single owner.
void mvk_GW1_210_keineEigentuemer(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_210_keineEigentuemer", "/GW1/Eigentumsverh/GW1_210_keineEigentuemer",
                             kError, "E7404510",
                             "Bei Erbengemeinschaft und Bruchteilsgemeinschaft müssen mindestens 2 "
                             "Eigentümer angegeben werden (neben der "
                             "Angabe der Gemeinschaft). Sie haben aktuell keine Angaben zu den Eigentümern "
                             "vorgenommen. Bitte ergänzen Sie "
                             "die Angaben zu den Eigentümern."};
    runCommunityRule(c, outer, def, {"5", "6"}, [](Eval& x) { return x.isContainerEmpty(allOwners()); });
}

void mvk_GW1_210_nur1Eigentuemer(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_210_nur1Eigentuemer", "/GW1/Eigentumsverh/GW1_210_nur1Eigentuemer", kError,
                             "E7404510",
                             "Bei Erbengemeinschaft und Bruchteilsgemeinschaft müssen mindestens 2 "
                             "Eigentümer angegeben werden (neben der "
                             "Angabe der Gemeinschaft). Sie haben aktuell jedoch nur einen Eigentümer "
                             "angegeben. Bitte ergänzen Sie die "
                             "Angaben zum zweiten und gegebenenfalls weiteren Eigentümern."};
    // The comparison is with exactly 1, not with fewer than 2, so that an empty owner list is
    // reported by GW1_210_keineEigentuemer alone. Two or more owners meet neither condition.
    runCommunityRule(c, outer, def, {"5", "6"},
                     [](Eval& x) { return x.countFilledContainers(allOwners()) == x.number("1"); });
}

void mvk_GW1_211(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW1_211", "/GW1/Eigentumsverh/GW1_211", kError, "E7401340",
                             "Es wurden bei einer Grundstücksgemeinschaft keine Angaben im Abschnitt "
                             "\"Eigentümer(innen)/Beteiligte\" gemacht."};
    conditions::GW1_211(c, outer, def);
}

// Keys "7" to "9" need some owner entry, but unlike "5" and "6" no minimum of two is asked for. A
// single owner therefore already satisfies this rule.
void conditions::GW1_211(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row) {
    runCommunityRule(c, outer, row, {"7", "8", "9"}, [](Eval& x) { return x.isContainerEmpty(allOwners()); });
}

}  // namespace nubo_grundsteuerwert_2
