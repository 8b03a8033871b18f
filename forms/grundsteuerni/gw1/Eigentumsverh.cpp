// Main form GW1, "Eigentumsverhältnisse": spouses or partners with exactly two owners and some address, no
// community particulars for sole ownership or spouses, and owners for a property community. Each rule
// evaluates one state; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// The owners' address fields, over every owner.
FieldReferences everyOwnersAddress() {
    // The third index runs over 1..999, so one list covers the address of every owner and a single
    // check can ask whether anyone gave one. The eight fields are those the address rules in
    // Eigentuemer.cpp work with; an address field added there belongs here too.
    FieldReferences refs;
    for (const char* field :
         {"E7404524", "E7404525", "E7404526", "E7404540", "E7404527", "E7404522", "E7404520", "E7404530"})
        refs.push_back(nubo::forms::ref(std::string(field) + "@-2@1@1..999@1"));
    return refs;
}

// All rows run once for the whole form, not per owner, since they judge the relation against the
// owners taken together.
const RuleRow kRules[] = {
    {{"GW1_012", "/GW1/Eigentumsverh/GW1_012", kError, "E7401340",
      "Bei Ehegatten/eingetragenen Lebenspartnern müssen genau zwei Eigentümer/innen angegeben werden."},
     &kOnce,
     [](Eval& x) {
         // Anything but two is reported, so no owner, one owner and three owners all fail.
         return x.isFilled(relations()) && x.str(relation()) == "4" &&
                x.countFilledContainers(allOwners()) != x.number("2");
     }},
    {{"GW1_014", "/GW1/Eigentumsverh/GW1_014", kError, "E7401340",
      "Bei Alleineigentum oder Ehegatten / eingetragenen Lebenspartnern dürfen keine Angaben zur "
      "Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne geschäftsüblichen Namen gemacht "
      "werden."},
     &kOnce,
     [](Eval& x) {
         // Code "4" stands beside the codes of sole ownership here, whereas the rules on the share
         // treat it apart from them.
         return x.isFilled(relations()) && x.isOneOf(relation(), {"0", "1", "2", "3", "4"}) &&
                x.isContainerFilled({nubo::forms::ref(kGemeinschaften.group())});
     }},
    {{"GW1_100", "/GW1/Eigentumsverh/GW1_100", kError, "E7404524",
      "Bei Ehegatten / eingetragenen Lebenspartnern wurde keine Adresse angegeben. Sofern die Ehegatten / "
      "Lebenspartner unter der gleichen Adresse wohnen, muss die Adresse nur bei einem der Ehegatten / "
      "eingetragenen Lebenspartner angegeben werden."},
     &kOnce,
     [](Eval& x) {
         // One filled address field at any owner is enough to keep this quiet. Whether that
         // address is complete is left to the rules for each owner.
         return x.isContainerFilled({nubo::forms::ref(kEigentumsverh.group())}) && x.isFilled(relations()) &&
                x.str(relation()) == "4" && x.isEmpty(everyOwnersAddress());
     }},
    {{"GW1_211", "/GW1/Eigentumsverh/GW1_211", kError, "E7401340",
      "Es wurden bei einer Grundstücksgemeinschaft keine Angaben im Abschnitt \"(Mit-)Eigentümer/innen, "
      "Erbbauberechtigte, Beteiligte\" gemacht."},
     &kOnce,
     [](Eval& x) {
         // One entered owner satisfies the rule. Codes "5" and "6" are not covered.
         return x.isFilled(relations()) && x.isOneOf(relation(), {"7", "8", "9"}) &&
                x.isContainerEmpty(allOwners());
     }},
};

}  // namespace

// The id passed on must match a row of this file's kRules.
void mvk_GW1_012(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_012");
}
void mvk_GW1_014(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_014");
}
void mvk_GW1_100(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_100");
}
void mvk_GW1_211(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_211");
}

}  // namespace nubo_grundsteuerni_2
