// Property annex GW2, land: the (part) plots with their area and standard land value, their partial
// exemption, and the deviating development state.

#include "frame/NumberLeaves.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using gw2::kFlaeche;
using gw2::kFlaecheSteuerbefreiung;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// The visited plot, its area and standard land value, and its partial exemption.
const FieldReferences& plot() {
    // Built on the first call and kept for the rest of the run, so handing out a reference is
    // sound and no start-up order between this file and the one defining kFlaeche matters.
    static const FieldReferences container{nubo::forms::ref(kFlaeche.group())};
    return container;
}
const FieldReference& plotArea() {
    // Kept as a single reference, not a list, because GW2_1202 reads its number through x.num as
    // well as testing it for being filled.
    static const FieldReference field = nubo::forms::ref(kFlaeche.field("E7403010"));
    return field;
}
const FieldReferences& areaAndLandValue() {
    // GW2_005 asks whether one of these two is empty, GW2_1204 whether the pair is empty. A field
    // added here changes both rules at once, and their messages name exactly these two values.
    static const FieldReferences fields{plotArea(), nubo::forms::ref(kFlaeche.field("E7403011"))};
    return fields;
}
const FieldReferences& partialExemption() {
    // Serves as the gate for GW2_1204 and the three completeness rules: without a filled exemption
    // container none of them reports.
    static const FieldReferences container{nubo::forms::ref(kFlaecheSteuerbefreiung.group())};
    return container;
}

// A field F of the visited plot's partial exemption left empty.
struct ExemptionField {
    // The fourth value of each row's def is the same code as the field member below. Change both
    // together, or the error is attached to another field than the one tested.
    RuleDef def;
    // A bare code that exemptionField resolves within kFlaecheSteuerbefreiung, so it has to belong
    // to that section.
    const char* field;
};

// Works by joining adjacent string literals, so the argument has to be a literal itself. The blank
// before the closing quote separates the common first sentence from the specific one.
#define NUBO_INCOMPLETE(what) \
    "Die Angaben zu teilweise steuerbefreiten Flächen des Grund und Bodens sind unvollständig. " what

const ExemptionField kDesignation{
    {"GW2_1211", "/GW2/Ang_Grund/Ang_Flaeche/Steuerbefreiung/GW2_1211", kError, "E7403012",
     NUBO_INCOMPLETE("Bitte geben Sie eine Bezeichnung für die steuerfreie Fläche an.")},
    "E7403012"};
// The three rows are tested independently. An exemption with only its designation filled passes
// GW2_1211 and is reported by both GW2_1212 and GW2_1213.
const ExemptionField kExemptArea{
    {"GW2_1212", "/GW2/Ang_Grund/Ang_Flaeche/Steuerbefreiung/GW2_1212", kError, "E7403013",
     NUBO_INCOMPLETE("Bitte geben Sie die steuerfreie Fläche in m² an.")},
    "E7403013"};
const ExemptionField kUse{{"GW2_1213", "/GW2/Ang_Grund/Ang_Flaeche/Steuerbefreiung/GW2_1213", kError,
                           "E7403014", NUBO_INCOMPLETE("Bitte geben Sie die Nutzungsart an.")},
                          "E7403014"};

#undef NUBO_INCOMPLETE

// isContainerFilled(partial exemption) and isEmpty(F), at each plot's partial exemption.
void exemptionField(MainValidatorController& c, const OuterIndices& outer, const ExemptionField& r) {
    // Deliberately not static, unlike the lists above: it depends on the row, and a static would
    // keep the field of whichever rule ran first for all three.
    const FieldReferences field{nubo::forms::ref(kFlaecheSteuerbefreiung.field(r.field))};
    runRule(c, outer, r.def, kFlaecheSteuerbefreiung.space,
            [&](Eval& x) { return x.isContainerFilled(partialExemption()) && x.isEmpty(field); });
}

}  // namespace

// One missing value is enough: a plot with an area but no standard land value is reported, and so
// is the reverse.
void mvk_GW2_005(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_005", "/GW2/Ang_Grund/Ang_Flaeche/GW2_005", kError, "E7403010",
                             "Beim (Teil-)Grundstück müssen bei den Angaben zum Grund und Boden die Fläche "
                             "des Grundstücks in m² (Summe zur "
                             "wirtschaftlichen Einheit gehörende anteilige Flächen vom gesamten Flurstück "
                             "mit diesem Bodenrichtwert) und "
                             "der Bodenrichtwert je m² angegeben werden."};
    runRule(c, outer, def, kFlaeche.space,
            [](Eval& x) { return x.isContainerFilled(plot()) && x.isAnyEmpty(areaAndLandValue()); });
}

// Ties a field of the land section to the property type, where code "1" stands for undeveloped
// land, as the message shows. With E7403051 filled, type "1" passes and type "3" is reported.
void mvk_GW2_006(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_006", "/GW2/Ang_Grund/Entw_Zust/GW2_006", kError, "E7403051",
        "Ein abweichender Erschließungszustand darf nur bei unbebauten Grundstücken eingegeben "
        "werden."};
    static const FieldReferences developmentState{nubo::forms::ref(gw2::kEntwZust.field("E7403051"))};
    runRule(c, outer, def, gw2::kEntwZust.space, [](Eval& x) {
        // The type has to be filled before it is compared, so a missing type is not treated as a
        // developed property here; GW2_001 reports that case.
        return x.isFilled(developmentState) && x.isFilled(gw2::propertyTypes()) &&
               x.str(gw2::propertyType()) != "1";
    });
}

// Equality is allowed: an exempt area of 500 on a plot of 500 passes, 501 is reported.
void mvk_GW2_1202(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_1202", "/GW2/Ang_Grund/Ang_Flaeche/GW2_1202", kError, "E7403013",
        "Die angegebene steuerfreie Fläche vom (Teil-)Grundstück ist höher als die Fläche des "
        "(Teil-)Grundstücks. Bitte korrigieren Sie Ihre Angaben."};
    static const FieldReference exemptArea = nubo::forms::ref(kFlaecheSteuerbefreiung.field("E7403013"));
    // Both areas have to be present before their numbers are compared; a missing one is left to
    // GW2_005 or GW2_1212.
    static const FieldReferences both{plotArea(), exemptArea};
    runRule(c, outer, def, kFlaecheSteuerbefreiung.space, [](Eval& x) {
        return x.isFilled(both) && rightFirst(x, Comparison::Greater, x.num(exemptArea), x.num(plotArea()));
    });
}

// Runs over the plots, not over their exemptions, since it reports on the plot's area field
// E7403010. It needs both plot values to be missing, as the wording "weder ... noch" says; if just
// one is missing, this rule stays silent and GW2_005 covers it.
void mvk_GW2_1204(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_1204", "/GW2/Ang_Grund/Ang_Flaeche/GW2_1204", kError, "E7403010",
                             "Es wurde eine steuerfreie Fläche vom (Teil-)Grundstück angegeben, zu diesem "
                             "(Teil-)Grundstück wurde aber weder die Fläche des (Teil-)Grundstücks noch der "
                             "Bodenrichtwert angegeben. Bitte ergänzen Sie Ihre Angaben."};
    runRule(c, outer, def, kFlaeche.space,
            [](Eval& x) { return x.isContainerFilled(partialExemption()) && x.isEmpty(areaAndLandValue()); });
}

// This and the next two rules differ only in the row they pass; condition and section are fixed in
// exemptionField.
void mvk_GW2_1211(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exemptionField(c, outer, kDesignation);
}

void mvk_GW2_1212(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exemptionField(c, outer, kExemptArea);
}

void mvk_GW2_1213(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    exemptionField(c, outer, kUse);
}

}  // namespace nubo_grundsteuerwert_2
