// Agriculture annex GW3, municipality of each listing: only Bavaria and its neighbouring states.

#include "grundsteuerby/RuleDeclarations.h"
#include "grundsteuerwert/gw3/Sections.h"

namespace nubo_grundsteuerby_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

// Unlike the rows that borrow a finished condition, this rule states its own and takes only the
// space it runs over from the federal section.
void mvk_GW3_305_BY(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    static const RuleDef def{
        "GW3_305_BY", "/GW3/Ang_Grundsteuerwert/Ang_Gemeinde/GW3_305_BY", kError, "Bundesland_GW3",
        "Zu einer wirtschaftlichen Einheit in Bayern können nur Flurstücke in Bayern und der "
        "angrenzenden Bundesländer Baden-Württemberg, Hessen, Sachsen und Thüringen gehören. "
        "Bitte berichtigen Sie Ihre Angaben."};
    // Both references are static so that the lambda, which captures nothing, can still use them.
    static const FieldReference state = ref("Bundesland_GW3@-2@1@e@1@1");
    static const FieldReferences states{state};
    runRule(c, o, def, nubo_grundsteuerwert_2::gw3::kAngGrundsteuerwert.space, [](Eval& x) {
        // An empty state yields no finding here. "NI" is filled and outside the list, so it is
        // reported; "BW" is not.
        return x.isFilled(states) && x.isNoneOf(state, {"BY", "BW", "HE", "SN", "TH"});
    });
}

}  // namespace nubo_grundsteuerby_2
