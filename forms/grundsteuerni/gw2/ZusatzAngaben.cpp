// Property annex GW2, supplementary data of the reductions: the subsidy periods of a housing subsidy.

#include "frame/StraightConditions.h"
#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw2/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using gw2::kWohnraum;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

// The rule reports at the last expiry and fires only when that date is strictly earlier than the
// first expiry. With a first expiry of 31.12.2024, a last expiry of 31.12.2023 is an error, while
// 31.12.2024 in both fields passes.
void mvk_GW2_210(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_210", "/GW2/Zusatz_Angaben/Wohnraum/GW2_210", kError, "E7443601",
        "Das Ablaufdatum des zuletzt auslaufenden Förderzeitraums liegt vor dem Datum des "
        "zuerst auslaufenden Förderzeitraums. Berichtigen Sie bitte Ihre Angaben."};
    // The references are static, so they are built on the first call and the lambda below can use
    // them without capturing them.
    static const FieldReference firstExpiry = nubo::forms::ref(kWohnraum.field("E7443501"));
    static const FieldReference lastExpiry = nubo::forms::ref(kWohnraum.field("E7443601"));
    static const FieldReferences both{firstExpiry, lastExpiry};
    runStraight(c, outer, def, kWohnraum.space,
                [](Eval& x) { return filled(x, both) && x.date(lastExpiry) < x.date(firstExpiry); });
}

}  // namespace nubo_grundsteuerni_2
