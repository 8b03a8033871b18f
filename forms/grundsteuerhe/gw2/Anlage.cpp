// Property annex GW2 as a whole: the annex missing for land property, an annex without parcels, statements
// that presuppose buildings in an annex without any, and the civil-defence area above the building areas.

#include "frame/NumberLeaves.h"
#include "grundsteuerhe/RuleDeclarations.h"
#include "grundsteuerhe/gw2/Sections.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerhe_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;
namespace gw1 = nubo_grundsteuerwert_2::gw1;

namespace {

// A statement of the group that presupposes buildings: isFilled(F) and isContainerEmpty(all buildings).
struct WithoutBuildings {
    // The anchor does double duty: it is where the error is shown and also the field whose filled
    // state withoutBuildings tests, so changing it changes the condition too.
    RuleDef def;
    // Must be the group that holds the anchor field, since it supplies both the tail of the
    // reference and the states to walk.
    const Section* group;
};

// A new row also needs an mvk_ function that passes exactly the same id, which is the key into
// this table.
const WithoutBuildings kWithoutBuildings[] = {
    {{"GW2_HE_26", "/GW2/Zivilschutz/GW2_HE_26", kError, "E7422371",
      "Sie haben Wohn- / Nutzungsflächen angegeben, die dem Zivilschutz dienen, es wurden aber auf der "
      "Anlage Grundstück keine Angaben zu Gebäuden / Gebäudeteilen getätigt."},
     &gw2::kZivilschutz},
    {{"GW2_HE_27", "/GW2/Erbbaurecht/GW2_HE_27", kError, "E7401324",
      "Es wurde angegeben, dass Gebäude auf fremden Grund und Boden errichtet worden sind. Auf der Anlage "
      "Grundstück wurden aber keinerlei Angaben zu Gebäuden / Gebäudeteilen getätigt."},
     &gw2::kErbbaurecht},
};

// Finds the row by id, builds the statement's reference from the anchor and the row's group, and
// then evaluates the rule in that group's states.
void withoutBuildings(MainValidatorController& c, const OuterIndices& outer, std::string_view id) {
    const WithoutBuildings& row = familyMember(kWithoutBuildings, id);
    const FieldReferences statement{nubo::forms::ref(row.group->field(row.def.anchor))};
    // The lambda holds statement by reference, so it may only run while this function is active.
    runRule(c, outer, row.def, row.group->space,
            [&](Eval& x) { return x.isFilled(statement) && x.isContainerEmpty(gw2::allBuildings()); });
}

}  // namespace

// Covers only a missing annex; an annex that is there but has no parcels is left to GW2_HE_10.
void mvk_GW2_1016(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_1016", "/GW2/GW2_1016", kError, "E7423511",
        "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein "
        "unbebautes beziehungsweise ein bebautes Grundstück (wirtschaftliche Einheit des "
        "Grundvermögens) erklärt. Es wurden aber keinerlei Angaben auf der Anlage "
        "Grundstück getätigt. Bitte fügen Sie der Erklärung die Anlage Grundstück hinzu "
        "und füllen Sie die erforderlichen Angaben auf der Anlage Grundstück aus."};
    // The state of the first parcel's Gemarkung of the missing annex.
    runRule(c, outer, def, gw2::kOnceBelow, [](Eval& x) {
        // The filled test comes first so that an unstated kind does not count as one other than
        // "3". For example, kind "1" without an annex gives the error, while kind "3" never does.
        return x.isFilled(gw1::kindsOfUnit()) && x.str(gw1::kindOfUnit()) != "3" &&
               x.isContainerMissing("GW2", 1, -2, gw2::annex());
    });
}

void mvk_GW2_HE_10(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_HE_10", "/GW2/Ang_Grund/GW2_HE_10", kError, "E7423511",
                             "Auf der Anlage Grundstück wurden keine Angaben zu Gemarkungen und Flurstücken "
                             "des Grundvermögens gemacht."};
    runRule(c, outer, def, gw2::kOnceBelow, [](Eval& x) {
        // Without the existence test, a declaration with no annex at all, which has no parcels
        // either, could be reported here as well as by GW2_1016.
        return x.containerExistsAt("GW2", 1, -2, gw2::annex()) && x.isContainerEmpty(gw2::allParcels());
    });
}

void mvk_GW2_HE_26(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    withoutBuildings(c, outer, "GW2_HE_26");
}

// Same shape as GW2_HE_26, but the statement is the one on buildings on others' land.
void mvk_GW2_HE_27(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    withoutBuildings(c, outer, "GW2_HE_27");
}

void mvk_GW2_HE_30(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_HE_30", "/GW2/Zivilschutz/GW2_HE_30", kError, "E7422371",
                             "Die angegebene Fläche, die dem Zivilschutz dient, übersteigt die Summe der "
                             "Wohn- / Nutzungsflächen."};
    // These references are static, so the lambda below can use them without a capture.
    static const FieldReference area = nubo::forms::ref(gw2::kZivilschutz.field("E7422371"));
    static const FieldReferences areas{area};
    // The range stands at the building position, so the sum runs over both areas of all buildings
    // of the annex. With 100 and 20 in one building and 80 in another the limit is 200: an area of
    // 201 is an error, 200 is not.
    static const FieldReferences buildingAreas{nubo::forms::ref("E7403615@-2@1@1..99999@1"),
                                               nubo::forms::ref("E7403616@-2@1@1..99999@1")};
    runRule(c, outer, def, gw2::kZivilschutz.space, [](Eval& x) {
        // With no buildings there is no sum to compare with; that case belongs to GW2_HE_26.
        return x.isFilled(areas) && x.isAnyContainerFilled(gw2::allBuildings()) &&
               x.num(area) > summe(x, buildingAreas);
    });
}

}  // namespace nubo_grundsteuerhe_2
