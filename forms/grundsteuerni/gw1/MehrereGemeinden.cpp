// Main form GW1, "Mehrere hebeberechtigte Gemeinden": the statement that an unbuilt or built plot extends
// over several municipalities entitled to levy the tax, against the number of municipality lists on the
// property annex. Each rule evaluates one state; one row per rule.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// The annex's municipality lists.
const FieldReferences& municipalityLists() {
    static const FieldReferences lists{ref("/GW2/Ang_Grund/Aufstellung@-2@1@1@1..99999")};
    return lists;
}

FieldReferences statement() { return {nubo::forms::ref(kMehrereGemeinden.field("E7401190"))}; }

// An unbuilt or built plot.
Cond plot(Eval& x) { return x.isFilled(kindsOfUnit()) && x.isOneOf(kindOfUnit(), {"1", "2"}); }

const RuleRow kRules[] = {
    {{"GW1_806", "/GW1/Mehrere_Gemeinden/GW1_806", kError, "E7401190",
      "Es wurde angegeben, dass sich das Grundstück (wirtschaftliche Einheit des Grundvermögens) über "
      "mehrere hebeberechtigte Gemeinden erstreckt, auf der Anlage Grundstück sind bei den Angaben zum "
      "Grund und Boden aber nur Angaben zu einer Gemeinde vorhanden. Bitte prüfen und korrigieren Sie ihre "
      "Angaben."},
     &kOnce,
     [](Eval& x) {
         return plot(x) && x.isFilled(statement()) &&
                x.countFilledContainers(municipalityLists()) == x.number("1");
     }},
    {{"GW1_1006", "/GW1/Mehrere_Gemeinden/GW1_1006", kHint, "E7401190",
      "Es wurden auf der Anlage Grundstück Angaben zu mindestens zwei verschiedenen Gemeinden gemacht, auf "
      "dem Hauptvordruck wurde aber keine Angabe zu mehreren hebeberechtigten Gemeinden gemacht. Bitte "
      "überprüfen Sie diese Angaben."},
     &kOnce,
     [](Eval& x) {
         return plot(x) && x.isEmpty(statement()) &&
                x.countFilledContainers(municipalityLists()) >= x.number("2");
     }},
};

}  // namespace

void mvk_GW1_806(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_806");
}
void mvk_GW1_1006(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_1006");
}

}  // namespace nubo_grundsteuerni_2
