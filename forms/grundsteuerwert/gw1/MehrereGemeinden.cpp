// Main form GW1, "Mehrere hebeberechtigte Gemeinden": a farm over several municipalities against the
// municipalities of the agriculture annex.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// One reference with the range 1..99999 stands for all municipality groups of the annex, so both
// rules can count them in a single call. The list is built on the first call and shared from then
// on.
const FieldReferences& municipalityGroups() {
    static const FieldReferences groups{ref("/GW3/Ang_Grundsteuerwert@-2@1@1..99999")};
    return groups;
}

const FieldReferences& severalMunicipalities() {
    static const FieldReferences field{ref("E7401190@-2@1@1@1")};
    return field;
}

}  // namespace

void mvk_GW1_092(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_092", "/GW1/Mehrere_Gemeinden/GW1_092", kError, "E7401190",
        "Als Art der wirtschaftlichen Einheit wurde ein Betrieb der Land- und Forstwirtschaft angegeben und erklärt, "
        "dass sich dieser Betrieb über mehrere hebeberechtigte Gemeinden erstreckt. Auf der Anlage Land- und "
        "Forstwirtschaft wurden aber nur zu einer Gemeinde Flurstücke erklärt."};
    // The filled test stands first because && stops there, so the kind is read only when it has a
    // value. Exactly one filled group triggers the rule: kind "3", the field filled and a count of
    // 1 is reported, while a count of 0 or 2 is not.
    runRule(c, outer, def, kMehrereGemeinden.space, [](Eval& x) {
        return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) == "3" && x.isFilled(severalMunicipalities()) &&
               x.countFilledContainers(municipalityGroups()) == x.number("1");
    });
}

void mvk_GW1_1020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_1020", "/GW1/Mehrere_Gemeinden/GW1_1020", kHint, "E7401190",
        "Auf der Anlage Land- und Forstwirtschaft wurden Angaben zu mindestens zwei verschiedenen Gemeinden gemacht, "
        "auf dem Hauptvordruck wurde aber keine Angabe zu mehreren hebeberechtigten Gemeinden gemacht. Bitte "
        "überprüfen Sie diese Angaben."};
    runRule(c, outer, def, kMehrereGemeinden.space, [](Eval& x) {
        // The mirror case of GW1_092: two or more filled groups with the field empty. One rule
        // needs the field filled and the other needs it empty, so a declaration can't trigger
        // both.
        return x.isFilled(kindsOfUnit()) && x.str(kindOfUnit()) == "3" &&
               x.countFilledContainers(municipalityGroups()) >= x.number("2") && x.isEmpty(severalMunicipalities());
    });
}

}  // namespace nubo_grundsteuerwert_2
