// Land-value annex GW2, land: each (part) plot's area and standard land value, and the deviating development
// state of a plot used predominantly for residential purposes.

#include "frame/ConjunctRows.h"
#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw2/Sections.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// Checks the entries of each land plot. Area and land value are conjunction rows run over the plot
// section, while the development state has a condition of its own because it also depends on a
// field outside the plot. The area row demands an empty area and the land-value row a filled one,
// so a plot never receives both findings.
const ConjunctRule kAreaMissing{
    {"GW2_005", "/GW2/Ang_Grund/GW2_005", kError, "E7403010",
     "Beim (Teil-)Grundstück muss bei den Angaben zum Grund und Boden die Fläche des Grundstücks in m² "
     "(Summe "
     "zur wirtschaftlichen Einheit gehörende anteilige Flächen vom gesamten Flurstück mit diesem "
     "Bodenrichtwert) angegeben werden."},
    {containerFilled(), empty({"E7403010"})}};

const std::string& landValueMissingMessage() {
    // Must stay static: the rule below is given a pointer into this text, which would dangle if
    // the string ended with the call.
    static const std::string text =
        std::string(
            "Es wurden Angaben zum Grundstück getätigt, die Angabe zum Bodenrichtwert fehlt jedoch. "
            "Wenn ausnahmsweise vom Gutachterausschuss für Ihr einzelnes Flurstück kein "
            "Bodenrichtwert ermittelt wurde, kann dieses Feld unausgefüllt bleiben. Für nähere "
            "Informationen hierzu, beachten Sie bitte die Informationen in der Anleitung oder über ") +
        gw2::kLandTaxInformationSite + ".";
    return text;
}

}  // namespace

void mvk_GW2_005(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // The section visits both plot positions even when only one is present. The test for a filled
    // group keeps an absent second plot from being reported.
    runConjunctRule(c, outer, gw2::kAngGrund, kAreaMissing);
}

void mvk_GW2_1001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Built on the first call rather than with the file's constants, because its message is put
    // together at run time.
    static const ConjunctRule rule{
        {"GW2_1001", "/GW2/Ang_Grund/GW2_1001", kHint, "E7403011", landValueMissingMessage().c_str()},
        {filled({"E7403010"}), empty({"E7403011"})}};
    runConjunctRule(c, outer, gw2::kAngGrund, rule);
}

// One finding per plot with a development state.
void mvk_GW2_006(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_006", "/GW2/Ang_Grund/Entw_Zust/GW2_006", kError, "E7403051",
                             "Bei einem bebauten Grundstück mit überwiegender Wohnnutzung darf kein "
                             "abweichender Entwicklungszustand angegeben werden."};
    static const FieldReferences developmentState{nubo::forms::ref(gw2::kEntwZust.field("E7403051"))};
    // This reference has a fixed index and no plot position, so one answer applies to both plots.
    static const FieldReference residential = nubo::forms::ref(gw2::kGrundstuecksart.field("E7421322"));
    static const FieldReferences residentials{residential};
    runRule(c, outer, def, gw2::kEntwZust.space, [](Eval& x) {
        // If only plot 2 has a development state and the residential field is "1", there is one
        // finding, at plot 2. An empty field or another value gives none.
        return x.isFilled(developmentState) && x.isFilled(residentials) && x.str(residential) == "1";
    });
}

}  // namespace nubo_grundsteuerbw_2
