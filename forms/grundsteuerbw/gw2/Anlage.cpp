// Land-value annex GW2 against the declaration: plot data missing from a present annex, the annex missing
// for a real-property unit, and the residential-use flag not given.

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw2/Sections.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// Compares the presence of the annex GW2 with what the declaration says and with what the annex
// holds. One rule demands the annex for certain kinds of unit; the other two start from a present
// annex and look for gaps in it. An absent annex therefore leads to the first finding without the
// other two piling up. The three share this container reference, and each is evaluated in a single
// state.
const FieldReference& annex() {
    static const FieldReference container = nubo::forms::ref("/GW2@-2@1");
    return container;
}

}  // namespace

void mvk_GW2_004(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_004", "/GW2/GW2_004", kError, "E7403010",
                             "Angaben zu Fläche und Bodenrichtwert des (Teil-)Grundstücks fehlen."};
    static const FieldReferences plots{nubo::forms::ref("/GW2/Ang_Grund@-2@1@1..2")};
    // Both plot positions are covered by one range and tested in one state, so an annex without
    // plot data gives one finding, not one for each plot.
    runRule(c, outer, def, gw2::kOnce,
            [](Eval& x) { return x.containerExistsAt("GW2", 1, -2, annex()) && x.isContainerEmpty(plots); });
}

// Any kind of unit but agriculture demands the annex; at the missing annex's first plot area.
void mvk_GW2_1016(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_1016", "/GW2/GW2_1016", kError, "E7403010",
        "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein Grundstück (wirtschaftliche "
        "Einheit des Grundvermögens) erklärt. Es wurden aber keinerlei Angaben auf der Anlage Grundstück "
        "getätigt. Bitte fügen Sie der Erklärung die Anlage Grundstück hinzu und füllen Sie die "
        "erforderlichen "
        "Angaben auf der Anlage Grundstück aus."};
    static const FieldReference kindOfUnit = nubo::forms::ref("E7401310@-2@1@1@1");
    static const FieldReferences kindsOfUnit{kindOfUnit};
    runRule(c, outer, def, gw2::kOnce, [](Eval& x) {
        // The kind must be filled before it is compared, because an empty kind also differs from
        // "3". Kind "1" without GW2 is reported; kind "3" without it is not.
        return x.isFilled(kindsOfUnit) && x.str(kindOfUnit) != "3" &&
               x.isContainerMissing("GW2", 1, -2, annex());
    });
}

// Only a missing answer matters: whatever value is entered in E7421322 silences the hint. It is a
// hint and not an error because the field may rightly stay empty, as on an undeveloped plot.
void mvk_GW2_1020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_1020", "/GW2/Ang_Grundstuecksart/GW2_1020", kHint, "E7421322",
        "Es wurden Angaben auf der Anlage Grundstück (GW-2) getätigt, jedoch keine Angaben zur "
        "Grundstücksnutzung. Die Grundsteuermesszahl wird um 30 Prozent ermäßigt, wenn das Grundstück "
        "überwiegend zu Wohnzwecken dient. Sofern das Grundstück bebaut ist und überwiegend zu Wohnzwecken "
        "genutzt wird, ergänzen Sie diese Angabe bitte."};
    static const FieldReferences residential{nubo::forms::ref(gw2::kGrundstuecksart.field("E7421322"))};
    runRule(c, outer, def, gw2::kGrundstuecksart.space,
            [](Eval& x) { return x.containerExistsAt("GW2", 1, -2, annex()) && x.isEmpty(residential); });
}

}  // namespace nubo_grundsteuerbw_2
