// Property annex GW2, the area sums of the parcel list: the sum for the municipality given and equal to the
// sum of the parcel areas, the total equal to that sum, and no total without any parcel area. One row per
// rule.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/Sections.h"

#include "frame/NumberLeaves.h"
#include "frame/RuleRows.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw2;
using quarinrules_54_0::FieldReferences;

namespace {

// The container that makes the municipality's sum mandatory: GW2_246 asks for the sum once this
// container is filled, whether or not a parcel area is given.
const FieldReferences& parcelList() {
    static const FieldReferences container{nubo::forms::ref("/GW2/Ang_Grund/Aufstellung@-2@1@1@1")};
    return container;
}
const FieldReferences& municipality() {
    static const FieldReferences field{nubo::forms::ref(kGemeinde.field("E7423510"))};
    return field;
}
const FieldReferences& municipalitySum() {
    static const FieldReferences field{nubo::forms::ref("E7423562@-2@1@1@1@1@1")};
    return field;
}
// The total sits one level above the municipality's sum, so its reference has one index fewer.
const FieldReferences& total() {
    static const FieldReferences field{nubo::forms::ref("E7421801@-2@1@1@1@1")};
    return field;
}
// The area of every parcel row.
const FieldReferences& parcelAreas() {
    // The range 1..99999 addresses the area of each parcel row at once, where the other references
    // here name a single field.
    static const FieldReferences fields{nubo::forms::ref("E7423516@-2@1@1@1@1@1..99999@1")};
    return fields;
}

// The indices repeat those of the field each rule is anchored at: six as in E7423562, five as in
// E7421801. A change to one of these references needs the same change here.
const Space kAtSum = Space::single({-2, 1, 1, 1, 1, 1});
const Space kAtTotal = Space::single({-2, 1, 1, 1, 1});

// The checks form a chain from parcels to municipality to total. With parcels of 300 and 500, a
// sum of 700 and a total of 800, both GW2_247 (700 against 800) and GW2_249 (800 against 700)
// hold.
const RuleRow kRules[] = {
    {{"GW2_246", "/GW2/Ang_Grund/Aufstellung/GW2_246", kError, "E7423562",
      "Bitte geben Sie zur Gemeinde $E7423510@-2@1@1@1@1@1.Wert$ die Summe der Flurstücksfläche(n) in m² "
      "an."},
     &kAtSum,
     [](Eval& x) { return x.isContainerFilled(parcelList()) && x.isEmpty(municipalitySum()); }},
    {{"GW2_247", "/GW2/Ang_Grund/Aufstellung/GW2_247", kError, "E7423562",
      "Die zur Gemeinde $E7423510@-2@1@1@1@1@1.Wert$ angegebene Summe der Flurstücksfläche(n) in m² "
      "entspricht "
      "nicht der Summe, die sich rechnerisch aus den zu dieser Gemeinde erklärten einzelnen "
      "Flurstücksflächen(n) ergibt."},
     &kAtSum,
     [](Eval& x) {
         // The comparison is reached only with the sum, the municipality and at least one parcel
         // area given, so a sum without parcel areas is not reported here.
         return x.isFilled(municipalitySum()) && x.isFilled(municipality()) && x.isAnyFilled(parcelAreas()) &&
                x.num(municipalitySum().front()) != summe(x, parcelAreas());
     }},
    {{"GW2_249", "/GW2/Ang_Grund/GW2_249", kError, "E7421801",
      "Die Gesamtsumme der Flurstücksfläche(n) in m² stimmt nicht mit der Summe der einzelnen Summen der "
      "Flurstücksfläche(n) der angegebenen Gemeinden überein."},
     &kAtTotal,
     [](Eval& x) {
         // Compared with the stated sum, not with the parcels: if sum and total are both 700 for
         // parcels adding up to 800, GW2_249 stays silent and GW2_247 alone reports.
         return x.isFilled(total()) && x.isFilled(municipalitySum()) &&
                x.num(total().front()) != x.num(municipalitySum().front());
     }},
    {{"GW2_253", "/GW2/Ang_Grund/Gesamt_Sum/GW2_253", kError, "E7421801",
      "Es wurde die Gesamtsumme der Flurstücksfläche(n) in m² angegeben, es wurden jedoch keine "
      "Flurstücksflächen erklärt."},
     &kAtTotal,
     [](Eval& x) { return x.isFilled(total()) && x.isEmpty(parcelAreas()); }},
};

}  // namespace

void mvk_GW2_246(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW2_246");
}
void mvk_GW2_247(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW2_247");
}
void mvk_GW2_249(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW2_249");
}
// Takes the case GW2_247 leaves out, no parcel area at all, but looks at the total and not at the
// municipality's sum.
void mvk_GW2_253(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runRow(c, outer, kRules, "GW2_253");
}

}  // namespace nubo_grundsteuerhh_2
