// The Lower Saxony property annex for a plot of land: the annex itself and its blocks of land.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace nigw2test;

const std::string k1016 =
    "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein unbebautes beziehungsweise ein "
    "bebautes Grundstück (wirtschaftliche Einheit des Grundvermögens) erklärt. Es wurden aber keinerlei "
    "Angaben auf der Anlage Grundstück getätigt. Bitte fügen Sie der Erklärung die Anlage Grundstück hinzu "
    "und füllen Sie die erforderlichen Angaben auf der Anlage Grundstück aus.";
const std::string k211 =
    "Es wurde als Art der wirtschaftlichen Einheit ein Grundstück (wirtschaftliche Einheit des "
    "Grundvermögens) angegeben. Hierzu sind auf der Anlage Grundstück Angaben zum Grund und Boden zu "
    "tätigen, sofern es sich nicht um die Grundsteuererklärung des Gebäudebesitzers handelt, dessen Gebäude "
    "auf fremden Grund und Boden errichtet wurde(n).";

// Any annex entry that is not a block of land. It makes the annex count as present, which silences
// GW2_1016, while GW2_211 still misses the land.
const Value kOtherAnnexData = v("E7422350", {1, 1, 1, 1}, "12");
// This box lifts the demand for land: added to a type 2 annex without blocks, it makes GW2_211
// disappear.
const Value kBuildingOnOthersLand = v("E7401324", {1, 1, 1}, "1");

TEST(NiAnnex, AnnexAndBlocksOfAPlotOfLand) {
    const std::set<std::string> ids{"GW2_1016", "GW2_211"};
    // Both findings point at the municipality of the first block, the place where the missing
    // entry would go, so a declaration with just the type gets two findings at one position.
    const std::string at1016 = error("GW2_1016", "E7423510", {1, 1, 1, 1, 1}, k1016);
    const std::string at211 = error("GW2_211", "E7423510", {1, 1, 1, 1, 1}, k211);
    // Types 1 and 2 need the annex and a block; type 3 and a missing type need neither. The final
    // 0 restricts a case to errors, and since both rules are errors the result equals that of the
    // first case.
    expectCases({
        {"type 2 without annex", {unit("2")}, ids, {at1016, at211}},
        {"type 1 without annex", {unit("1")}, ids, {at1016, at211}},
        {"type 3 without annex", {unit("3")}, ids, {}},
        {"no type, no annex", {kOtherAnnexData}, ids, {}},
        {"type 2, an annex without blocks", {unit("2"), kOtherAnnexData}, ids, {at211}},
        {"type 2, an annex without blocks, building on another's land",
         {unit("2"), kOtherAnnexData, kBuildingOnOthersLand},
         ids,
         {}},
        {"type 2 with a block",
         {unit("2"), municipality(1, "Achim, Stadt"), parcel("E7423516", 1, 1, "500")},
         ids,
         {}},
        {"errors only", {unit("2")}, ids, {at1016, at211}, 0},
    });
}

}  // namespace

}  // namespace NUBO_TU
