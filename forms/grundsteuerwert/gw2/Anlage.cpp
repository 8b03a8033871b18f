// Property annex GW2 as a whole: the annex missing or present without plot data, a residential type without
// any flats, and the whole property's exemption or concession beside those of single parts.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

// Applies only when the annex exists; a missing annex is left to GW2_1016.
void mvk_GW2_004(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_004", "/GW2/GW2_004", kError, "E7403010",
                             "Angaben zu Fläche und Bodenrichtwert des (Teil-)Grundstücks fehlen."};
    // The range 1..2 covers both plots, so the two references stand for four fields. isEmpty needs
    // all of them empty: a single value, even E7403011 of the second plot alone, keeps the rule
    // silent.
    static const FieldReferences plotValues{ref("E7403010@-2@1@1@1..2@1"), ref("E7403011@-2@1@1@1..2@1")};
    // The state of the first plot's area.
    runRule(c, outer, def, gw2::kOnceBelow,
            [](Eval& x) { return x.containerExistsAt("GW2", 1, -2, gw2::annex()) && x.isEmpty(plotValues); });
}

// Reads the kind E7401310 from the main form but is anchored at E7401322, so the report doesn't
// point to the field that triggers it.
void mvk_GW2_1016(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_1016", "/GW2/GW2_1016", kError, "E7401322",
                             "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein "
                             "unbebautes beziehungsweise ein bebautes "
                             "Grundstück (wirtschaftliche Einheit des Grundvermögens) erklärt. Es wurden "
                             "aber keinerlei Angaben auf der "
                             "Anlage Grundstück getätigt. Bitte fügen Sie der Erklärung die Anlage "
                             "Grundstück hinzu und füllen Sie die "
                             "erforderlichen Angaben auf der Anlage Grundstück aus."};
    runRule(c, outer, def, gw2::kOnce, [](Eval& x) {
        // The filled test is essential here, because the comparison is a negative one: without it,
        // an unanswered kind could pass as different from "3". Each filled kind other than "3"
        // requires the annex.
        return x.isFilled(gw1::kindsOfUnit()) && x.str(gw1::kindOfUnit()) != "3" &&
               x.isContainerMissing("GW2", 1, -2, gw2::annex());
    });
}

// The suffix _nubo appears in the function name and in the rule path, while the id reported is
// plain GW2_901.
void mvk_GW2_901_nubo(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_901", "/GW2/GW2_901_nubo", kHint, "E7401322",
        "Sie haben auf der Anlage Grundstück als Art des Grundstücks ein Einfamilienhaus, "
        "Zweifamilienhaus, Mietwohngrundstück oder Wohnungseigentum angegeben. Auf der Anlage "
        "Grundstück wurden aber keine Wohnungen/Wohnräume und keine Wohnflächen erklärt."};
    // After the leading -2 a reference has one index for each part of its path: four parts here,
    // hence 1, 1..99999, 1 and 1. The range covers all repetitions of Ang_Wohn.
    static const FieldReferences classes{
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60@-2@1@1..99999@1@1"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100@-2@1@1..99999@1@1"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100@-2@1@1..99999@1@1"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn@-2@1@1..99999@1@1")};
    runRule(c, outer, def, gw2::kOnce, [](Eval& x) {
        // One filled class in any repetition of Ang_Wohn is enough to silence the rule. Type "3"
        // with all four containers empty is reported; a type outside "2" to "5" never is.
        return x.isFilled(gw2::propertyTypes()) && x.isOneOf(gw2::propertyType(), {"2", "3", "4", "5"}) &&
               x.isContainerEmpty(classes);
    });
}

// Only the combination is reported: an exemption of the whole property or exemptions of single
// parts are each accepted by themselves.
void mvk_GW4_009(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW4_009", "/GW2/GW4_009", kError, "E7401362",
        "Bei einer vollständigen Steuerbefreiung sind Angaben zur Steuerbefreiung bei den "
        "einzelnen Gebäuden nicht zulässig."};
    static const FieldReferences wholeProperty{nubo::forms::ref(gw2::kBefreiungGesamt.field("E7401362"))};
    // Lists every place below the annex where this rule looks for a partial exemption; a new kind
    // of building part has to be added here to be covered. The number of indices follows the depth
    // of the path, so the entry below Einz has two ranges at its end, 1..99 for the row and 1..9
    // for its exemptions.
    static const FieldReferences exemptions{
        nubo::forms::ref("/GW2/Ang_Wohn/Garagen/Befreiung@-2@1@1..99999@1@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Befreiung@-2@1@1..99999@1@1@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Befreiung@-2@1@1..99999@1@1@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Befreiung@-2@1@1..99999@1@1@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Befreiung@-2@1@1..99999@1@1@1..99"),
        nubo::forms::ref(
            "/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/Befreiung@-2@1@1..99999@1@1@1..99@1..9"),
        nubo::forms::ref("/GW2/AngabenNichtwohn/Befreiung@-2@1@1..99999@1..99")};
    // The state of the whole property's exemption code.
    runRule(c, outer, def, gw2::kOnceBelow,
            [](Eval& x) { return x.isFilled(wholeProperty) && x.isAnyContainerFilled(exemptions); });
}

// The counterpart of GW4_009 for concessions, with the same building parts but its own fields and
// containers.
void mvk_GW4_020(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW4_020", "/GW2/GW4_020", kError, "E7441201",
        "Bei einer vollständigen Steuervergünstigung sind Angaben zur Steuervergünstigung bei den "
        "einzelnen Gebäuden nicht zulässig."};
    // Two fields can declare a concession for the whole property. Because the rule tests them with
    // isAnyFilled, either one conflicts with a concession on a single part.
    static const FieldReferences wholeProperty{
        nubo::forms::ref(gw2::kVerguenstigungGesamt.field("E7441201")),
        nubo::forms::ref(gw2::kVerguenstigungGesamt.field("E7421365"))};
    // Mirrors the exemption list of GW4_009 entry by entry, except that the containers below Einz
    // run to 6 and not to 9. Replacing only the container name in a copied path would therefore
    // give the wrong range.
    static const FieldReferences concessions{
        nubo::forms::ref("/GW2/Ang_Wohn/Garagen/Verguenstigung@-2@1@1..99999@1@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/Verguenstigung@-2@1@1..99999@1@1@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_60bis100/Verguenstigung@-2@1@1..99999@1@1@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Wohn_ab100/Verguenstigung@-2@1@1..99999@1@1@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Ang_Durchschn/Weitere_Wohn/Verguenstigung@-2@1@1..99999@1@1@1..99"),
        nubo::forms::ref("/GW2/Ang_Wohn/Weitere_Nutzflaechen/Weitere_Nutzfl/Einz/"
                         "Verguenstigung@-2@1@1..99999@1@1@1..99@1..6"),
        nubo::forms::ref("/GW2/AngabenNichtwohn/Verguenstigung@-2@1@1..99999@1..99")};
    // The state of the whole property's concession type, also when only the monument box is ticked.
    runRule(c, outer, def, gw2::kOnceBelow,
            [](Eval& x) { return x.isAnyFilled(wholeProperty) && x.isAnyContainerFilled(concessions); });
}

}  // namespace nubo_grundsteuerwert_2
