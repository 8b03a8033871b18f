// Agriculture annex GW3 as a whole: the running numbers of all parcels, unique and without gaps from 1 across
// the municipalities, and at least one municipality in Lower Saxony. Each rule evaluates one state; one row
// per rule.

#include "grundsteuerni/FilterConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw3/Sections.h"

#include "frame/AgricultureLeaves.h"
#include "frame/FilterPredicates.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw3;
using quarinrules_54_0::FieldReferences;

namespace {

// Every parcel of every listing, and their running numbers.
const FieldReferences& allParcels() {
    static const FieldReferences containers{
        ref("/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck@-2@1@1..99999@1@1..99999")};
    return containers;
}
const FieldReferences& allParcelNumbers() {
    static const FieldReferences fields{ref("FlurstueckNr_1@-2@1@1..99999@1@1..99999@1")};
    return fields;
}

// The first parcel of the first listing, and the first listing's municipality.
const Space kFirstParcel = Space::single({-2, 1, 1, 1, 1, 1});
const Space kFirstMunicipality = Space::single({-2, 1, 1, 1, 1});

const RuleRow kRules[] = {
    {{"GW3_099", "/GW3/GW3_099", kError, "FlurstueckNr_1",
      "Bitte erfassen Sie die Flurstücke zunächst innerhalb einer Gemeinde vollständig, bevor Sie "
      "Flurstücke zu einer weiteren Gemeinde angeben. Die laufende Nummer der Flurstücke muss "
      "gemeindeübergreifend fortlaufend und eindeutig sein. Dies ist aus verarbeitungstechnischen "
      "Gründen erforderlich."},
     &kFirstParcel,
     [](Eval& x) {
         return x.isAnyContainerFilled(allParcels()) && hasRepeatedValues(x, allParcelNumbers());
     }},
    {{"GW3_100", "/GW3/GW3_100", kError, "FlurstueckNr_1",
      "Die Flurstücke sind aus verarbeitungstechnischen Gründen gemeindeübergreifend mit einer "
      "laufenden Nummer des Flurstücks zu versehen. Verwenden Sie die laufende Nummer des "
      "Flurstücks bitte gemeindeübergreifend lückenlos aufsteigend und mit dem Wert 1 beginnend. "
      "Beispiel: Gemeinde A hat die Flurstücke mit laufender Nummer 1 und 2, Gemeinde B hat das "
      "Flurstück mit laufender Nummer Flurstück 3 und Gemeinde C hat die Flurstücke mit laufender "
      "Nummer Flurstück 4 und 5."},
     &kFirstParcel,
     // The numbers run from 1 without gaps exactly when there are as many as their span.
     [](Eval& x) {
         const FieldReferences& numbers = allParcelNumbers();
         const NumValue span = maxWert(x, numbers) - minWert(x, numbers) + x.number("1");
         return x.isAnyContainerFilled(allParcels()) &&
                (rightFirst(x, Comparison::NotEqual, x.countFilled(numbers), span) ||
                 minWert(x, numbers) != x.number("1"));
     }},
};

}  // namespace

void mvk_GW3_099(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_099");
}
void mvk_GW3_100(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW3_100");
}

// The state fields of the municipalities in Lower Saxony: empty when the annex has none.
void mvk_GW3_306_NI(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    static const RuleDef def{
        "GW3_306_NI", "/GW3/GW3_306_NI", kError, "Bundesland_GW3",
        "Bei einer wirtschaftlichen Einheit in Niedersachsen muss mindestens ein Flurstück in "
        "Niedersachsen liegen."};
    static const FieldReferences municipalities{ref("/GW3/Ang_Grundsteuerwert/Ang_Gemeinde@-2@1@1..99999@1")};
    static const FieldReference state = ref(filters::kStateOfMunicipality);
    class FP_filterCond0 : public EqualsFilter {
    public:
        FP_filterCond0(MainValidatorController* controller, const FieldReference* field)
            : EqualsFilter(controller, field, filters::kNiedersachsen) {}
    };
    const FP_filterCond0 filter(&c, &state);
    const FieldReferences statesInLowerSaxony{ref(filters::kStatesOfAllMunicipalities, &filter)};
    runRule(c, o, def, kFirstMunicipality, [&statesInLowerSaxony](Eval& x) {
        return x.isAnyContainerFilled(municipalities) && x.isEmpty(statesInLowerSaxony);
    });
}

}  // namespace nubo_grundsteuerni_2
