// Property annex GW2, exemption of the whole property: beside partial exemptions of the plots and beside an
// inseparable part used for exempt purposes.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

// Holds when the mark for the whole property is set and at least one partial exemption of a plot
// is filled. One of the two entries in the range 1..2 is enough. The finding is placed at the
// mark, not at the partial exemption.
void mvk_GW2_1203(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The definition and the field lists are static, so they are built once on the first call, and
    // the lambda can use them without capturing anything.
    static const RuleDef def{
        "GW2_1203", "/GW2/Ang_Befreiung/Gesamt/GW2_1203", kError, "E7401362",
        "Bei vollständig steuerbefreitem Grundbesitz sind Angaben zu teilweise steuerbefreiten "
        "Flächen des Grund und Bodens nicht zulässig."};
    static const FieldReferences wholeProperty{nubo::forms::ref(gw2::kBefreiungGesamt.field("E7401362"))};
    static const FieldReferences partialExemptions{
        ref("/GW2/Ang_Grund/Ang_Flaeche/Steuerbefreiung@-2@1@1@1..2@1")};
    runRule(c, outer, def, gw2::kBefreiungGesamt.space,
            [](Eval& x) { return x.isFilled(wholeProperty) && x.isAnyContainerFilled(partialExemptions); });
}

// Contradiction between the same mark E7401362 and field E7441101 of the other exemption section.
// The rule runs over the space of the whole-property section, although its path sits one level
// higher, and it too reports at the mark. Both rules can hold at once and then give two findings
// at one field.
void mvk_GW4_010(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW4_010", "/GW2/Ang_Befreiung/GW4_010", kError, "E7401362",
        "Bei einer vollständigen Steuerbefreiung sind Angaben zur Verwendung eines räumlich nicht "
        "abgrenzbaren Teils des Grundbesitzes für steuerbegünstigte Zwecke nicht zulässig."};
    static const FieldReferences wholeProperty{nubo::forms::ref(gw2::kBefreiungGesamt.field("E7401362"))};
    static const FieldReferences inseparablePart{
        nubo::forms::ref(gw2::kBefreiungNichtAbgrenzbar.field("E7441101"))};
    runRule(c, outer, def, gw2::kBefreiungGesamt.space,
            [](Eval& x) { return x.isFilled(wholeProperty) && x.isFilled(inseparablePart); });
}

}  // namespace nubo_grundsteuerwert_2
