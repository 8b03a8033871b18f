// Land-value annex GW2, additional details: the application for entry of the flat or part ownership dated in
// the future (after the run's current day).

#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw2/Sections.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

void mvk_GW2_037(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW2_037", "/GW2/Zus_Angaben/GW2_037", kError, "E7421701",
                             "Das angegebene Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt "
                             "eingereicht wurde, liegt in der Zukunft."};
    static const FieldReference date = nubo::forms::ref(gw2::kZusAngaben.field("E7421701"));
    static const FieldReferences dates{date};
    runRule(c, outer, def, gw2::kZusAngaben.space,
            [](Eval& x) { return x.isFilled(dates) && x.date(date) > x.currentDate(); });
}

}  // namespace nubo_grundsteuerbw_2
