// Property annex GW2, the unbuilt plots with a partial exemption under each parcel row
// (.../GemarkungFlur/Unbebautes_Grundstueck): none for a built plot, and in every present row its
// designation, its exempt area and the number of its exemption.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/Sections.h"
#include "grundsteuerwert/gw1/Sections.h"

#include "frame/ConjunctRows.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw2;
using quarinrules_54_0::FieldReferences;

namespace {

// The id is joined on by literal concatenation, so it must be a string literal. GW2_240 uses this
// macro outside the table too, so it stays defined to the end of the file.
#define NUBO_PATH(id) "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck/" id
#define NUBO_GIVEN \
    "Sie haben Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung getätigt. "

// A present row without the field: isContainerFilled(row) and isEmpty(field).
const ConjunctRule kRowFields[] = {
    {{"GW2_241", NUBO_PATH("GW2_241"), kError, "E7440501",
      NUBO_GIVEN "Bitte geben Sie auch die Bezeichnung / Verwendungsweise an."},
     {containerFilled(), empty({"E7440501"})}},
    {{"GW2_242", NUBO_PATH("GW2_242"), kError, "E7440502",
      NUBO_GIVEN "Bitte geben Sie auch die steuerbefreite Fläche in m² an."},
     {containerFilled(), empty({"E7440502"})}},
    {{"GW2_243", NUBO_PATH("GW2_243"), kError, "E7440505",
      NUBO_GIVEN "Bitte geben Sie auch die Nummer der Steuerbefreiung an."},
     {containerFilled(), empty({"E7440505"})}},
};

#undef NUBO_GIVEN

}  // namespace

// Per present row: isFilled(E7401310), E7401310 "==" "2" and isContainerFilled(row).
void mvk_GW2_240(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_240", NUBO_PATH("GW2_240"), kError, "E7440501",
        "Sie haben als Art der wirtschaftlichen Einheit \"bebautes Grundstück\" ausgewählt. Bei bebauten "
        "Grundstücken dürfen keine Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung "
        "getätigt werden. Überprüfen Sie bitte Ihre Angaben. Sollte das Grundstück unbebaut sein, ändern Sie "
        "bitte auf dem Hauptvordruck Ihre Angabe unter \"Angaben zur Feststellung\" bezüglich der \"Art der "
        "wirtschaftlichen Einheit\"."};
    // Static, so the lambda below can name it without capturing it. The row section has e for both
    // parcel and row; kUnbebaut has 1..99 in the row place and would look at all rows of the
    // parcel at once.
    static const FieldReferences row{nubo::forms::ref(kUnbebautRow.group())};
    // The space varies index 5 (parcel) and index 6 (row), counted from 0: the second row of
    // parcel 3 is visited as (-2, 1, 1, 1, 1, 3, 2, 1).
    runRule(c, outer, def, kUnbebautRow.space, [](Eval& x) {
        using nubo_grundsteuerwert_2::gw1::kindOfUnit;
        // "2" is the code for the built plot named in the message. An empty kind of unit does not
        // meet the rule.
        return x.isFilled(nubo_grundsteuerwert_2::gw1::kindsOfUnit()) && x.str(kindOfUnit()) == "2" &&
               x.isContainerFilled(row);
    });
}

// The three rules are independent: a present row with only its designation meets GW2_242 and
// GW2_243 but not GW2_241.
void mvk_GW2_241(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kUnbebautRow, familyMember(kRowFields, "GW2_241"));
}
void mvk_GW2_242(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // GW2_501 sums this same field but needs at least one filled area in the parcel, so a parcel
    // whose rows all lack it is reported here and not there.
    runConjunctRule(c, outer, kUnbebautRow, familyMember(kRowFields, "GW2_242"));
}
void mvk_GW2_243(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kUnbebautRow, familyMember(kRowFields, "GW2_243"));
}

#undef NUBO_PATH

}  // namespace nubo_grundsteuerhh_2
