/*
 * Turns a TownRow into one rule at the row's section: an empty town never meets the condition,
 * "Hamburg-Altona" does.
 */
#include "grundsteuerhh/TownRows.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;

void requireHamburg(MainValidatorController& c, const OuterIndices& outer, const TownRow& row) {
    const FieldReferences town{nubo::forms::ref(row.section->field(row.field))};
    runRule(c, outer, row.def, row.section->space,
            [&town](Eval& x) { return x.isFilled(town) && x.str(town.front()) != "Hamburg"; });
}

}  // namespace nubo_grundsteuerhh_2
