// The kind of change (/Aenderungsanzeige/Aenderungsart): at least one kind stated; both property types stated
// for a notice identified in a state that keeps them under different numbers; a reduction of the tax rate
// asked for property that now belongs to agriculture and forestry.

#include "grundsteueraendaz/RuleDeclarations.h"
#include "grundsteueraendaz/aenderungsanzeige/Sections.h"

#include "frame/ConjunctRows.h"
#include "frame/FederalStates.h"
#include "frame/NoticeKindOfChange.h"
#include "frame/PrefixLeaves.h"

#include <string>
#include <vector>

namespace nubo_grundsteueraendaz_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;
using quarinrules_54_0::FieldReferences;

namespace {

// Builds the full path of a group with its index part, so group("Aenderung_LuF") gives
// "/Aenderungsanzeige/Aenderungsart/Aenderung_LuF@-2@1@1@1". The name is inserted unchecked and
// must be spelled as in the form.
std::string group(const char* name) {
    return std::string("/Aenderungsanzeige/Aenderungsart/") + name + "@-2@1@1@1";
}

// Both entries must be filled; their values are not looked at. The path lies in the group of the
// tax rate reduction, but both names are looked up in kAenderungsart, which mvk_GW5_901 passes
// along. As a hint, it is placed at the reduction and not at LuF.
const ConjunctRule kGW5_901{
    {"GW5_901", "/Aenderungsanzeige/Aenderungsart/Aenderung_Ermaessigung_Steuermesszahl/GW5_901", kHint,
     "Neu_Ermaessigung_Steuermesszahl",
     "Laut Ihren Angaben gehört der Grundbesitz nun ganz oder teilweise zum land- und forstwirtschaftlichen "
     "Vermögen. "
     "Gleichzeitig wird eine Ermäßigung der Grundsteuermesszahl beantragt. Bitte beachten Sie, dass nur "
     "Gebäude im "
     "Grundvermögen ermäßigt werden können. Bitte prüfen Sie Ihre Angaben."},
    {filled({"LuF"}), filled({"Neu_Ermaessigung_Steuermesszahl"})}};

// Both property types for a number whose leading digits name a state of the number's kind.
struct BothPropertyTypes {
    const char* path;
    // The name of a field of kAenderungsanzeige, not of the section in which the rule runs.
    const char* number;
    // Must hold at least one entry, because runBothPropertyTypes reads the first one without
    // asking whether it exists.
    std::vector<std::string> states;
    const char* message;
};

// The argument is the plural name of the number kind and must be a string literal, as it is joined
// to the text around it.
#define NUBO_BOTH(numbers)                                                                              \
    "Sie haben sowohl Angaben zum Grundvermögen als auch Angaben zum land- und forstwirtschaftlichen " \
    "Vermögen "                                                                                        \
    "gemacht. Bitte prüfen Sie Ihre Angaben. Liegen Ihnen zu dem Grundbesitz bereits zwei " numbers     \
    " vor, geben "                                                                                      \
    "Sie bitte für die Flächen, die zum Grundvermögen gehören und die Flächen, die zum land- und " \
    "forstwirtschaftlichen Vermögen gehören, jeweils eine Grundsteueränderungsanzeige ab."

// The same three states as in GW5_1605; the eight of the next row match GW5_1604. If a state
// changes its kind of number, these lists have to change too.
const BothPropertyTypes kGW5_702_StNr{"/Aenderungsanzeige/Aenderungsart/GW5_702_Bund_StNr", "StNr",
                                      numbersOf({&kBerlin, &kBremen, &kSchleswigHolstein}),
                                      NUBO_BOTH("Steuernummern")};
const BothPropertyTypes kGW5_702_Aktenzeichen{
    "/Aenderungsanzeige/Aenderungsart/GW5_702_Bund_Aktenzeichen", "Aktenzeichen",
    numbersOf({&kBrandenburg, &kMecklenburgVorpommern, &kNordrheinWestfalen, &kRheinlandPfalz, &kSaarland,
               &kSachsen, &kSachsenAnhalt, &kThueringen}),
    NUBO_BOTH("Aktenzeichen")};

#undef NUBO_BOTH

// isFilled(number) and (the number begins with one of the states' numbers, tried in order) and
// isFilled(Grundvermoegen) and isContainerFilled(Aenderung_LuF).
void runBothPropertyTypes(MainValidatorController& c, const OuterIndices& outer,
                          const BothPropertyTypes& row) {
    // Both rows report under the id GW5_702, so the path is what tells their findings apart.
    const RuleDef def{"GW5_702", row.path, kHint, "Grundvermoegen", row.message};
    const FieldReference number = nubo::forms::ref(kAenderungsanzeige.field(row.number));
    const FieldReferences numbers{number};
    const FieldReferences realProperty{nubo::forms::ref(kAenderungsart.field("Grundvermoegen"))};
    // Agriculture is tested as a whole group, real property as the single field Grundvermoegen.
    // This is why one reference comes from group() and the other from the section, and why the
    // condition below uses isContainerFilled for one and isFilled for the other.
    const FieldReferences agriculture{nubo::forms::ref(group("Aenderung_LuF"))};
    runRule(c, outer, def, kAenderungsart.space, [&](Eval& x) {
        // The first state starts the chain and the loop adds the others from index 1. With three
        // states the result is (first or second) or third.
        Cond state = leadingNumberIs(x, number, row.states.front());
        for (std::size_t i = 1; i < row.states.size(); ++i)
            state = std::move(state) || leadingNumberIs(x, number, row.states[i]);
        // The condition built above is moved from here and must not be used afterwards. A notice
        // without this row's number yields no hint, whatever property types it states.
        return x.isFilled(numbers) && std::move(state) && x.isFilled(realProperty) &&
               x.isContainerFilled(agriculture);
    });
}

}  // namespace

// isContainerEmpty(each of the eight groups of the kind of change).
void mvk_GW5_701_Bund(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW5_701", "/Aenderungsanzeige/Aenderungsart/GW5_701_Bund", kError,
                             "Sonstige_Aenderungen",
                             "Bitte geben Sie bei der Grundsteueränderungsanzeige die Art der Änderung an. "
                             "Kreuzen Sie hierzu bitte den "
                             "zutreffenden Sachverhalt im zutreffenden Abschnitt \"Erstmalige Feststellung "
                             "eines Grundsteuerwerts\", "
                             "\"Änderung der Vermögensart\", \"Änderung bei Grundstücken des "
                             "Grundvermögens\", \"Änderungen beim land- und "
                             "forstwirtschaftlichen Vermögen\", \"Änderungen bei Gebäude auf fremden Grund "
                             "und Boden\", \"Änderung bei "
                             "Steuerbefreiungen\", \"Änderungen bei Ermäßigungen der Steuermesszahl\" "
                             "und/oder \"Sonstige Änderungen\" an."};
    // One filled group is enough to avoid the error. A group added to the form must be added to
    // this list too; otherwise a notice stating just that kind would be reported as stating none.
    // The message names the same eight sections.
    runNoKindOfChange(c, outer, kAenderungsart, def,
                      {group("Erstmalige_Feststellung"), group("Aenderung_Vermoegensart"),
                       group("Aenderung_Grundvermoegen"), group("Aenderung_LuF"),
                       group("Aenderung_Gebaeude_fremder_GuB"), group("Aenderung_Steuerbefreiungen"),
                       group("Aenderung_Ermaessigung_Steuermesszahl"), group("Aenderung_Sonstiges")});
}

// Each of the two functions looks at its own number alone, so a notice that gives both a matching
// StNr and a matching Aktenzeichen gets the hint twice, under different paths.
void mvk_GW5_702_Bund_StNr(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runBothPropertyTypes(c, outer, kGW5_702_StNr);
}
void mvk_GW5_702_Bund_Aktenzeichen(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runBothPropertyTypes(c, outer, kGW5_702_Aktenzeichen);
}
void mvk_GW5_901(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, kAenderungsart, kGW5_901);
}

}  // namespace nubo_grundsteueraendaz_2
