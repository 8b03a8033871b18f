// The declared totals of the Lower Saxony property annex: the total parcel area and the sum of the buildings'
// areas.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace nigw2test;

// Expected as soon as there is a block with a parcel area but no total.
const std::string k248 =
    "Bitte geben Sie bei den Angaben zum Grund und Boden die Gesamtsumme der Flurstücksfläche(n) in m² an.";
// The total is compared with the sums declared per municipality: 600 + 300 = 900 against 1000
// gives the error, 600 + 400 passes. Without any block sum the comparison is skipped.
const std::string k249 =
    "Die Gesamtsumme der Flurstücksfläche(n) in m² stimmt nicht mit der Summe der einzelnen Summen der "
    "Flurstücksfläche(n) der angegebenen Gemeinden überein.";
const std::string k250 =
    "Bitte geben Sie bei den Angaben zu Gebäude / Gebäudeteilen die Summe der Wohn- beziehungsweise "
    "Nutzfläche an.";
const std::string k251 =
    "Es wurde die Summe der Wohn- beziehungsweise Nutzfläche der Gebäude / Gebäudeteile angegeben, es wurden "
    "jedoch keine Gebäude / Gebäudeteile erklärt.";
// Living and usable areas of all rows are added together: 60 + 40 = 100, whether they stand in one
// row or two. A declared 90 gives this error.
const std::string k252 =
    "Die erklärte Summe der Wohn- beziehungsweise Nutzfläche der Gebäude / Gebäudeteile stimmt nicht mit der "
    "sich rechnerisch ergebenden Summe der bei den Gebäude / Gebäudeteilen erklärten Wohn- beziehungsweise "
    "Nutzflächen überein.";
// Depends on parcel areas, not on block sums: a block sum of 1000 that matches the total does not
// prevent it when the parcel row lacks E7423516.
const std::string k253 =
    "Es wurde die Gesamtsumme der Flurstücksfläche(n) in m² angegeben, es wurden jedoch keine "
    "Flurstücksflächen erklärt.";

const std::vector<int> kTotal{1, 1, 1, 1};
Value total(const std::string& text) { return v("E7421801", kTotal, text); }
// The third index is the block, as in municipality(), so that blockSum(2, ...) belongs to the
// block opened by municipality(2, ...).
Value blockSum(int b, const std::string& text) { return v("E7423562", {1, 1, b, 1, 1}, text); }
Value buildingSum(const std::string& text) { return v("E7423501", {1, 1, 1, 1}, text); }

TEST(NiDeclaredTotals, LandAndBuildings) {
    const std::set<std::string> ids{"GW2_248", "GW2_249", "GW2_250", "GW2_251", "GW2_252", "GW2_253"};
    const Value achim = municipality(1, "Achim, Stadt");
    // Two cases show what is not compared here. A parcel area of 1 with a total of 1000 and no
    // block sums passes, and so does a parcel area of 1000 in a block whose sum is 600. The first
    // case has an annex entry but neither land nor buildings, so no total is asked for. A building
    // row with just a description already requires the building sum.
    expectCases({
        {"no land section", {v("E7422371", {1, 1, 1}, "20")}, ids, {}},
        {"land without total",
         {achim, parcel("E7423516", 1, 1, "500")},
         ids,
         {error("GW2_248", "E7421801", kTotal, k248)}},
        {"1000 against 600 + 400",
         {achim, parcel("E7423516", 1, 1, "1000"), blockSum(1, "600"), municipality(2, "Hannover"),
          blockSum(2, "400"), total("1000")},
         ids,
         {}},
        {"1000 against 600 + 300",
         {achim, parcel("E7423516", 1, 1, "1000"), blockSum(1, "600"), municipality(2, "Hannover"),
          blockSum(2, "300"), total("1000")},
         ids,
         {error("GW2_249", "E7421801", kTotal, k249)}},
        {"a total without block sums", {achim, parcel("E7423516", 1, 1, "1"), total("1000")}, ids, {}},
        {"a total without parcel areas, with a block sum",
         {achim, parcel("E7423511", 1, 1, "Achim"), blockSum(1, "1000"), total("1000")},
         ids,
         {error("GW2_253", "E7421801", kTotal, k253)}},
        {"a building sum without buildings",
         {buildingSum("100")},
         ids,
         {error("GW2_251", "E7423501", {1, 1, 1, 1}, k251)}},
        {"100 against 60 + 40 in two rows",
         {buildingSum("100"), building("E7423615", 1, "60"), building("E7423616", 2, "40")},
         ids,
         {}},
        {"100 against 60 + 40 in one row",
         {buildingSum("100"), building("E7423615", 1, "60"), building("E7423616", 1, "40")},
         ids,
         {}},
        {"90 against 60 + 40",
         {buildingSum("90"), building("E7423615", 1, "60"), building("E7423616", 1, "40")},
         ids,
         {error("GW2_252", "E7423501", {1, 1, 1, 1}, k252)}},
        {"buildings without sum",
         {building("E7423611", 1, "Haus")},
         ids,
         {error("GW2_250", "E7423501", {1, 1, 1, 1}, k250)}},
    });
}

}  // namespace

}  // namespace NUBO_TU
