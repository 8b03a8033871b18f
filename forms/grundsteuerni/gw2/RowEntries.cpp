/*
 * Turns one mandatory-entry row into a condition: the section and its field names become
 * references, and runStraight then tests, over the section's states, that the row's container is
 * filled while the listed fields are empty.
 */
#include "grundsteuerni/gw2/RowEntries.h"
#include "frame/StraightConditions.h"

namespace nubo_grundsteuerni_2::gw2 {

using nubo::forms::Eval;
using quarinrules_54_0::FieldReferences;

void requireEntries(nubo::forms::MainValidatorController& c, const nubo::forms::OuterIndices& outer,
                    const RowEntries& r) {
    const FieldReferences row{nubo::forms::ref(r.row->group())};
    FieldReferences empty;
    for (const char* field : r.empty)
        empty.push_back(nubo::forms::ref(r.row->field(field)));
    nubo::forms::runStraight(c, outer, r.def, r.row->space, [&](Eval& x) {
        return containerFilled(x, row) && nubo::forms::empty(x, empty);
    });
}

}  // namespace nubo_grundsteuerni_2::gw2
