// Main form GW1, the kind of the economic unit against other data: an undeveloped plot declares no building
// on the property annex, a developed plot with a property annex declares at least one, and a developed
// plot's location has postcode and town. Each rule stands at the single state of its group and is one row.

#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerhe/gw1/Sections.h"

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// The property annex, and every building or building part declared on it.
const FieldReference& propertyAnnex() {
    static const FieldReference group = nubo::forms::ref("/GW2@-2@1");
    return group;
}
const FieldReferences& buildings() {
    static const FieldReferences groups{nubo::forms::ref("/GW2/Ang_Wohn@-2@1@1..99999")};
    return groups;
}

// The kind of the economic unit is given and is the code.
Cond kindIs(Eval& x, const char* code) { return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) == code; }

const RuleRow kRules[] = {
    {{"GW1_081", "/GW1/Ang_Feststellung/GW1_081", kError, "E7401310",
      "Bei der Art der wirtschaftlichen Einheit wurde ein unbebautes Grundstück angegeben, auf der Anlage "
      "Grundstück wurden aber Gebäude / Gebäudeteile erklärt."},
     &kOnce,
     [](Eval& x) { return kindIs(x, "1") && x.isAnyContainerFilled(buildings()); }},
    {{"GW1_082", "/GW1/Ang_Feststellung/GW1_082", kError, "E7401310",
      "Bei der Art der wirtschaftlichen Einheit wurde ein bebautes Grundstück angegeben, auf der Anlage "
      "Grundstück wurden aber keine Gebäude / Gebäudeteile erklärt. Sofern sich Garagen und Nebengebäude auf "
      "der wirtschaftlichen Einheit befinden, die nicht anzugeben sind, ist die Wohn- und / oder "
      "Nutzungsfläche für diese Gebäude mit 0 m² anzugeben."},
     &kOnce,
     [](Eval& x) {
         return kindIs(x, "2") && x.containerExistsAt("GW2", 1, -2, propertyAnnex()) &&
                x.isContainerEmpty(buildings());
     }},
    {{"GW1_1001_HE", "/GW1/Lage/GW1_1001_HE", kError, "E7401121",
      "Bei einem bebauten Grundstück müssen Postleitzahl und Ort ausgefüllt werden."},
     &kOnce,
     [](Eval& x) {
         return kindIs(x, "2") && x.isAnyEmpty({nubo::forms::ref(kLage.field("E7401121")),
                                                nubo::forms::ref(kLage.field("E7401122"))});
     }},
};

}  // namespace

void mvk_GW1_081(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_081");
}
void mvk_GW1_082(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_082");
}
void mvk_GW1_1001_HE(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW1_1001_HE");
}

}  // namespace nubo_grundsteuerhe_2
