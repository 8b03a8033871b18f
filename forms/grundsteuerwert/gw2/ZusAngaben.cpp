// Property annex GW2, additional details on condominium: the application for a new entry at the land
// registry.

#include "frame/NumberLeaves.h"
#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw2/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReference;
using quarinrules_54_0::FieldReferences;

namespace {

// Checks the date of an application for a new land registry entry in two independent rules: one
// sets it against the type of property, the other against the current date. Each rule hands
// runRule a condition that describes the fault, so a true result leads to the message. Both take
// the date field from a function static, which is built at the first call and shared afterwards.
const FieldReference& applicationDate() {
    static const FieldReference field = nubo::forms::ref(gw2::kZusAngaben.field("E7423601"));
    return field;
}

}  // namespace

void mvk_GW2_035(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_035", "/GW2/Zus_Angaben/GW2_035", kError, "E7423601",
        "Sie haben im Abschnitt \"Zusätzliche Angabe bei Wohnungs-/Teileigentum\" angegeben, dass "
        "ein Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde. Bei der Art des "
        "Grundstücks wurde aber kein Wohnungs- oder Teileigentum angegeben."};
    static const FieldReferences typeAndDate{gw2::propertyType(), applicationDate()};
    runRule(c, outer, def, gw2::kZusAngaben.space, [](Eval& x) {
        // With a date given, type "3" is reported while "5" and "6" are not. The lambda needs no
        // capture because the field list is static.
        return x.isFilled(typeAndDate) && x.isNoneOf(gw2::propertyType(), {"5", "6"});
    });
}

void mvk_GW2_037(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_037", "/GW2/Zus_Angaben/GW2_037", kError, "E7423601",
        "Das angegebene Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht "
        "wurde, liegt in der Zukunft."};
    static const FieldReferences date{applicationDate()};
    runRule(c, outer, def, gw2::kZusAngaben.space, [](Eval& x) {
        // Greater is strict: a date of today passes, tomorrow's is reported.
        return x.isFilled(date) &&
               rightFirst(x, Comparison::Greater, x.date(applicationDate()), x.currentDate());
    });
}

}  // namespace nubo_grundsteuerwert_2
