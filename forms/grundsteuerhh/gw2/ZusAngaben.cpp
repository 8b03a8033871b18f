// Property annex GW2: the date of the application for a new entry in the land register against the
// valuation date, 1 January of the assessment year.

#include "frame/DateLeaves.h"
#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/Sections.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReference& period() {
    static const FieldReference field = nubo::forms::ref("Zeitraum@-2@1@1");
    return field;
}
const FieldReference& applicationDate() {
    static const FieldReference field = nubo::forms::ref("E7421725@-2@1@1@1");
    return field;
}
// isFilled(Zeitraum) and isFilled(E7421725).
Cond bothGiven(const Eval& x) {
    static const FieldReferences periods{period()};
    static const FieldReferences dates{applicationDate()};
    return x.isFilled(periods) && x.isFilled(dates);
}
DateValue valuationDate(const Eval& x) { return firstOfJanuary(x, x.num(period())); }

#define NUBO_APPLICATION \
    "Das Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, liegt "

}  // namespace

void mvk_GW2_617(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_617", "/GW2/Zivilschutz/GW2_617", kHint, "E7421725",
        NUBO_APPLICATION
        "nach dem Stichtag der Erklärung zur Feststellung des Grundsteuerwerts. Passen Sie "
        "gegebenenfalls den Stichtag oder das Antragsdatum an."};
    runRule(c, outer, def, gw2::kOnce,
            [](Eval& x) { return bothGiven(x) && x.date(applicationDate()) > valuationDate(x); });
}

// A year beyond the calendar's range after moving the date is the rule's evaluation error.
void mvk_GW2_618(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_618", "/GW2/Zivilschutz/GW2_618", kHint, "E7421725",
        NUBO_APPLICATION
        "mehr als ein Jahr vor dem Stichtag der Erklärung zur Feststellung des Grundsteuerwerts. Ist das "
        "Wohnungs- oder Teileigentumsgrundbuchblatt zum Stichtag bereits angelegt, ist keine Angabe zum "
        "Antragsdatum erforderlich."};
    runRule(c, outer, def, gw2::kOnce, [](Eval& x) {
        return bothGiven(x) && plusYears(x, x.date(applicationDate()), "1") < valuationDate(x);
    });
}

#undef NUBO_APPLICATION

}  // namespace nubo_grundsteuerhh_2
