// Property annex GW2, land: a plot of land without any block of land, and the blocks without municipality or
// without parcel rows.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using gw2::kAufstellung;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReferences& municipality() {
    static const FieldReferences field{nubo::forms::ref(gw2::kGemeinde.field("E7423510"))};
    return field;
}

}  // namespace

void mvk_GW2_211(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_211", "/GW2/Ang_Grund/GW2_211", kError, "E7423510",
                             "Es wurde als Art der wirtschaftlichen Einheit ein Grundstück (wirtschaftliche "
                             "Einheit des Grundvermögens) angegeben. Hierzu sind auf der Anlage Grundstück "
                             "Angaben zum Grund und Boden zu tätigen, sofern es sich nicht um die "
                             "Grundsteuererklärung des Gebäudebesitzers handelt, dessen Gebäude auf fremden "
                             "Grund und Boden errichtet wurde(n)."};
    static const FieldReferences buildingOnOthersLand{nubo::forms::ref("E7401324@-2@1@1@1")};
    static const FieldReferences blocks{nubo::forms::ref("/GW2/Ang_Grund/Aufstellung@-2@1@1@1..99999")};
    // Once, at the municipality of the first block.
    runRule(c, outer, def, gw2::kOnceTwoBelow, [](Eval& x) {
        return x.isFilled(gw2::unitKinds()) && x.str(gw2::unitKind()) != "3" &&
               x.isEmpty(buildingOnOthersLand) && x.isContainerEmpty(blocks);
    });
}

void mvk_GW2_212(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_212", "/GW2/Ang_Grund/Aufstellung/GW2_212", kError, "E7423510",
        "Bei der gemeindebezogenen Aufstellung der Gemarkung(en) und Flurstück(e) des "
        "Grundvermögens fehlt die Angabe der Gemeinde. Bitte ergänzen Sie ihre Angaben."};
    static const FieldReferences block{nubo::forms::ref(kAufstellung.group())};
    runRule(c, outer, def, kAufstellung.space,
            [](Eval& x) { return x.isContainerFilled(block) && x.isEmpty(municipality()); });
}

void mvk_GW2_213(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_213", "/GW2/Ang_Grund/Aufstellung/GW2_213", kError, "E7423516",
        "Zur Gemeinde $E7423510@-2@1@1@e@1@1.Wert$ wurden keine Angaben zu Gemarkung(en) "
        "und Flurstück(e) des Grundvermögens getätigt."};
    static const FieldReferences parcelRows{
        nubo::forms::ref("/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur@-2@1@1@e@1@1..99999")};
    // At the area of the block's first parcel row.
    runRule(c, outer, def, gw2::kPerBlockFirstParcel,
            [](Eval& x) { return x.isFilled(municipality()) && x.isContainerEmpty(parcelRows); });
}

}  // namespace nubo_grundsteuerni_2
