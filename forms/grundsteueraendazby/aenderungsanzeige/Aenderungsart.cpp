// The kind of change (/Aenderungsanzeige/Aenderungsart): real property declared beside agricultural and
// forestry changes.

#include "grundsteueraendazby/RuleDeclarations.h"
#include "grundsteueraendazby/aenderungsanzeige/Sections.h"

#include "frame/NoticeKindOfChange.h"

namespace nubo_grundsteueraendazby_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

// isFilled(Grundvermoegen) and isContainerFilled(Aenderung_LuF).
void mvk_GW5_702_BY(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Built once, on the first call, and reused afterwards. The id is GW5_702 without the suffix
    // _BY, which appears only in the rule path and the function name. Being a hint, the rule
    // stands in the list Aenderungsanzeige.Hinweise.
    static const RuleDef def{
        "GW5_702", "/Aenderungsanzeige/Aenderungsart/GW5_702_BY", kHint, "Grundvermoegen",
        "Sie haben sowohl Angaben zum Grundvermögen als auch Angaben zum land- und forstwirtschaftlichen "
        "Vermögen "
        "gemacht. Bitte prüfen Sie Ihre Angaben. Liegen Ihnen zu dem Grundbesitz bereits zwei Aktenzeichen "
        "vor, "
        "geben Sie bitte für die Flächen, die zum Grundvermögen gehören und die Flächen, die zum land- und "
        "forstwirtschaftlichen Vermögen gehören, jeweils eine Grundsteueränderungsanzeige ab. Bei einer "
        "Änderung "
        "der Vermögensart geben Sie bitte an, unter welchem Aktenzeichen dieser Grundbesitz bisher für "
        "Zwecke der "
        "Grundsteuer erfasst war."};
    // The group is passed in because it is the only part of the condition not held by def:
    // Grundvermoegen comes with the definition. Grundvermoegen alone, or entries in Aenderung_LuF
    // alone, give no hint.
    runRealPropertyWithAgriculture(c, outer, kAenderungsart, def, kindOfChange("Aenderung_LuF"));
}

}  // namespace nubo_grundsteueraendazby_2
