// Property annex GW2: the declared totals, the total parcel area of the land and the sum of the buildings'
// living and usable areas, each demanded when its section is present, refused when there is nothing to sum,
// and compared with the amounts it stands for. Three templates; each rule is a row of data.

#include "frame/NumberLeaves.h"
#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

// A total T (the anchor) and what it is checked against: its section S, the instances X it could sum
// (containers or fields) and the amounts P it stands for.
struct Total {
    const char* total;
    const char* section;
    const char* summable;
    bool summableContainers;
    std::vector<const char*> amounts;
};

const Total kLand{"E7421801@-2@1@1@1@1",
                  "/GW2/Ang_Grund@-2@1@1",
                  "E7423516@-2@1@1@1..99999@1@1..99999@1",
                  false,
                  {"E7423562@-2@1@1@1..99999@1@1"}};
const Total kBuildings{"E7423501@-2@1@1@1@1",
                       "/GW2/Ang_Wohn@-2@1@1",
                       "/GW2/Ang_Wohn/Ang_WohnEinz@-2@1@1@1..99999",
                       true,
                       {"E7423615@-2@1@1@1..99999@1", "E7423616@-2@1@1@1..99999@1"}};

// isContainerFilled(S) and isEmpty(T).
void missing(MainValidatorController& c, const OuterIndices& outer, const Total& t, const RuleDef& def) {
    const FieldReferences section{nubo::forms::ref(t.section)};
    const FieldReferences total{nubo::forms::ref(t.total)};
    runStraight(c, outer, def, gw2::kOnceBelow,
                [&](Eval& x) { return containerFilled(x, section) && empty(x, total); });
}

// isFilled(T) and nothing X holds (isEmpty, or isContainerEmpty for containers).
void nothingToSum(MainValidatorController& c, const OuterIndices& outer, const Total& t, const RuleDef& def) {
    const FieldReferences total{nubo::forms::ref(t.total)};
    const FieldReferences summable{nubo::forms::ref(t.summable)};
    runStraight(c, outer, def, gw2::kOnceBelow, [&](Eval& x) {
        return filled(x, total) && (t.summableContainers ? containerEmpty(x, summable) : empty(x, summable));
    });
}

// isFilled(T) and isAnyFilled(P) and T != summe(P), the sum formed first.
void differs(MainValidatorController& c, const OuterIndices& outer, const Total& t, const RuleDef& def) {
    const FieldReferences total{nubo::forms::ref(t.total)};
    FieldReferences amounts;
    for (const char* amount : t.amounts)
        amounts.push_back(nubo::forms::ref(amount));
    runStraight(c, outer, def, gw2::kOnceBelow, [&](Eval& x) {
        return filled(x, total) && anyFilled(x, amounts) &&
               rightFirst(x, Comparison::NotEqual, x.num(total.front()), summe(x, amounts));
    });
}

}  // namespace

void mvk_GW2_248(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_248", "/GW2/Ang_Grund/GW2_248", kError, "E7421801",
                             "Bitte geben Sie bei den Angaben zum Grund und Boden die Gesamtsumme der "
                             "Flurstücksfläche(n) in m² an."};
    missing(c, outer, kLand, def);
}

void mvk_GW2_249(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_249", "/GW2/Ang_Grund/GW2_249", kError, "E7421801",
                             "Die Gesamtsumme der Flurstücksfläche(n) in m² stimmt nicht mit der Summe der "
                             "einzelnen Summen der Flurstücksfläche(n) der angegebenen Gemeinden überein."};
    differs(c, outer, kLand, def);
}

void mvk_GW2_250(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_250", "/GW2/Ang_Wohn/GW2_250", kError, "E7423501",
                             "Bitte geben Sie bei den Angaben zu Gebäude / Gebäudeteilen die Summe der Wohn- "
                             "beziehungsweise Nutzfläche an."};
    missing(c, outer, kBuildings, def);
}

void mvk_GW2_251(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_251", "/GW2/Ang_Wohn/GW2_251", kError, "E7423501",
        "Es wurde die Summe der Wohn- beziehungsweise Nutzfläche der Gebäude / "
        "Gebäudeteile angegeben, es wurden jedoch keine Gebäude / Gebäudeteile erklärt."};
    nothingToSum(c, outer, kBuildings, def);
}

void mvk_GW2_252(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_252", "/GW2/Ang_Wohn/GW2_252", kError, "E7423501",
        "Die erklärte Summe der Wohn- beziehungsweise Nutzfläche der Gebäude / "
        "Gebäudeteile stimmt nicht mit der sich rechnerisch ergebenden Summe der bei den "
        "Gebäude / Gebäudeteilen erklärten Wohn- beziehungsweise Nutzflächen überein."};
    differs(c, outer, kBuildings, def);
}

void mvk_GW2_253(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_253", "/GW2/Ang_Grund/Gesamt_Sum/GW2_253", kError, "E7421801",
                             "Es wurde die Gesamtsumme der Flurstücksfläche(n) in m² angegeben, es wurden "
                             "jedoch keine Flurstücksflächen erklärt."};
    nothingToSum(c, outer, kLand, def);
}

}  // namespace nubo_grundsteuerni_2
