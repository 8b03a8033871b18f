// Main form GW1, the owners as persons: each owner's tax number (hint), date of birth not after the day of
// the check, identification number of a natural individual person (hint); and spouses or life partners of
// whom not one gives an address. The owner rules walk the present owners of the main form; one row per rule.

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerhe/gw1/Sections.h"

#include <initializer_list>
#include <string>

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReferences& owner() {
    static const FieldReferences group{nubo::forms::ref(kEigentuemer.group())};
    return group;
}

// Fields of the owner the state stands on.
FieldReferences of(std::initializer_list<const char*> ids) {
    return nubo::forms::fieldRefs(kEigentuemer, ids);
}

const FieldReference& salutation() {
    static const FieldReference field = nubo::forms::ref(kEigentuemer.field("E7404510"));
    return field;
}
const FieldReference& birthDate() {
    static const FieldReference field = nubo::forms::ref(kEigentuemer.field("E7404518"));
    return field;
}

// The ownership details, and every address field of every owner.
const FieldReferences& ownershipDetails() {
    static const FieldReferences group{nubo::forms::ref(kEigentumsverh.group())};
    return group;
}
const FieldReferences& addressesOfAllOwners() {
    static const FieldReferences fields = [] {
        FieldReferences refs;
        for (const char* id : {"E7404524", "E7404525", "E7404526", "E7404540", "E7404522", "E7404541",
                               "E7404527", "E7404520", "E7404530"})
            refs.push_back(nubo::forms::ref(std::string(id) + "@-2@1@1..999@1"));
        return refs;
    }();
    return fields;
}

const RuleRow kRules[] = {
    {{"GW1_100", "/GW1/Eigentumsverh/GW1_100", kError, "E7404524",
      "Bei Ehegatten / Lebenspartnern wurde keine Adresse angegeben. Sofern die Ehegatten / Lebenspartner "
      "unter "
      "der gleichen Adresse wohnen, muss die Adresse nur bei einem der Ehegatten / Lebenspartner angegeben "
      "werden."},
     &kOnce,
     [](Eval& x) {
         return x.isContainerFilled(ownershipDetails()) && x.isFilled(relations()) &&
                x.str(relation()) == "4" && x.isEmpty(addressesOfAllOwners());
     }},
    {{"GW1_051", "/GW1/Eigentuemer/GW1_051", kHint, "E7404573",
      "Geben Sie bitte - falls vorhanden - für den Eigentümer / die Eigentümerin beziehungsweise für den "
      "Beteiligten / die Beteiligte die Einkommen- beziehungsweise Körperschaftsteuernummer an. Diese finden "
      "Sie auf Ihrem letzten Einkommen- beziehungsweise Körperschaftsteuerbescheid."},
     &kPerOwner,
     [](Eval& x) { return x.isContainerFilled(owner()) && x.isEmpty(of({"E7404573"})); }},
    {{"GW1_069", "/GW1/Eigentuemer/GW1_069", kError, "E7404518",
      "Das Geburtsdatum des Eigentümers/der Eigentümerin oder des Beteiligten/der Beteiligten liegt in der "
      "Zukunft."},
     &kPerOwner,
     [](Eval& x) { return x.isFilled(of({"E7404518"})) && x.date(birthDate()) > x.currentDate(); }},
    {{"GW1_1002", "/GW1/Eigentuemer/GW1_1002", kHint, "E7404519",
      "Geben Sie bitte die Identifikationsnummer für den Eigentümer / die Eigentümerin beziehungsweise den "
      "Beteiligten/die Beteiligte an, sofern es sich um eine natürliche Einzelperson handelt."},
     &kPerOwner,
     [](Eval& x) {
         return x.isContainerFilled(owner()) && x.isFilled(of({"E7404510"})) &&
                x.isOneOf(salutation(), {"01", "02", "03"}) && x.isEmpty(of({"E7404519"}));
     }},
};

}  // namespace

void mvk_GW1_100(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_100");
}
void mvk_GW1_051(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_051");
}
void mvk_GW1_069(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_069");
}
void mvk_GW1_1002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_1002");
}

}  // namespace nubo_grundsteuerhe_2
