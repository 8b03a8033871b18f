// Property annex GW2, non-residential buildings: the details every building must give (one template, each
// rule a row of data) and the civil-defence area within the gross floor area.

#include "frame/NumberLeaves.h"
#include "frame/StraightConditions.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// A present building whose field F is empty.
struct MissingDetail {
    RuleDef def;
    // Field code without a path; missingDetail completes it through kNichtwohn. In all three rows
    // it equals the code inside def, so the message is placed on the very field that was tested.
    // Change both together.
    const char* field;
};

const MissingDetail kConstructionYear{
    {"GW2_021", "/GW2/AngabenNichtwohn/GW2_021", kError, "E7403220",
     "Beim Gebäude mit der laufenden Nummer $#1$ fehlen die Angaben zum Baujahr des "
     "Gebäudes."},
    "E7403220"};
const MissingDetail kBuildingType{
    {"GW2_025", "/GW2/AngabenNichtwohn/GW2_025", kError, "E7403212",
     "Beim Gebäude/Gebäudeteil mit der laufenden Nummer $#1$ wurde keine Gebäudeart "
     "angegeben."},
    "E7403212"};
const MissingDetail kGrossFloorArea{
    {"GW2_026", "/GW2/AngabenNichtwohn/GW2_026", kError, "E7403230",
     "Beim Gebäude/Gebäudeteil mit der laufenden Nummer $#1$ wurde keine Angabe zur "
     "Bruttogrundfläche gemacht."},
    "E7403230"};

// isContainerFilled(building) and isEmpty(F), at every building.
void missingDetail(MainValidatorController& c, const OuterIndices& outer, const MissingDetail& r) {
    // The container is the same for every row, so it is built once and kept.
    static const FieldReferences building{nubo::forms::ref(gw2::kNichtwohn.group())};
    // Built anew in each call because it depends on the row. If it were static, the field of
    // whichever rule ran first would be kept and the other two rules would test that one.
    const FieldReferences field{nubo::forms::ref(gw2::kNichtwohn.field(r.field))};
    // The space walks the building position up to 99,999, and both references carry e at that
    // position, so container and field belong to the same building. A building with several gaps
    // gets one message from each rule concerned.
    runStraight(c, outer, r.def, gw2::kNichtwohn.space,
                [&](Eval& x) { return containerFilled(x, building) && empty(x, field); });
}

}  // namespace

void mvk_GW2_021(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    missingDetail(c, outer, kConstructionYear);
}

void mvk_GW2_025(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    missingDetail(c, outer, kBuildingType);
}

void mvk_GW2_026(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    missingDetail(c, outer, kGrossFloorArea);
}

void mvk_GW2_Flaeche_Zivilschutz_groesser_Bruttogrundflaeche(const RuleObject&, MainValidatorController& c,
                                                             const OuterIndices& outer) {
    // Reported at the civil-defence area, not at the gross floor area. With a gross floor area of
    // 500, a civil-defence area of 501 is reported and one of 500 is accepted, since the
    // comparison is strictly Greater.
    static const RuleDef def{
        "Grundsteuer_4", "/GW2/AngabenNichtwohn/GW2_Flaeche_Zivilschutz_groesser_Bruttogrundflaeche", kError,
        "E7403241",
        "Die angegebene Fläche für den Zivilschutz übersteigt die gesamte Bruttogrundfläche des "
        "Gebäudes."};
    static const FieldReference grossFloorArea = nubo::forms::ref(gw2::kNichtwohn.field("E7403230"));
    static const FieldReference civilDefence = nubo::forms::ref(gw2::kNichtwohn.field("E7403241"));
    // Both areas must be given before they are compared; a building with only one of them gets no
    // message here. The references are static, which is what lets the lambda below use them
    // without a capture.
    static const FieldReferences both{grossFloorArea, civilDefence};
    // The gross floor area is read first.
    runStraight(c, outer, def, gw2::kNichtwohn.space, [](Eval& x) {
        return filled(x, both) &&
               compareRightFirst(x, Comparison::Greater, number(x, civilDefence), number(x, grossFloorArea));
    });
}

}  // namespace nubo_grundsteuerwert_2
