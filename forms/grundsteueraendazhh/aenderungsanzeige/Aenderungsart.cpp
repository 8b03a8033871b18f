// The kind of change (/Aenderungsanzeige/Aenderungsart): real property not together with changes of
// agricultural and forestry property.

#include "grundsteueraendazhh/RuleDeclarations.h"
#include "grundsteueraendazhh/aenderungsanzeige/Sections.h"

#include "frame/NoticeKindOfChange.h"

namespace nubo_grundsteueraendazhh_2 {

using namespace nubo::forms;
using namespace aenderungsanzeige;

// isFilled(Grundvermoegen) and isContainerFilled(Aenderung_LuF).
void mvk_GW5_702_HH(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    // Being static, the definition is built on the first call and kept for later ones. The finding
    // carries the id GW5_702, while the suffix _HH appears only in the path and the function name.
    static const RuleDef def{
        "GW5_702", "/Aenderungsanzeige/Aenderungsart/GW5_702_HH", kHint, "Grundvermoegen",
        "Sie haben sowohl Angaben zum Grundvermögen als auch Angaben zum land- und forstwirtschaftlichen "
        "Vermögen gemacht. Bitte prüfen Sie Ihre Angaben. Liegen Ihnen zu dem Grundbesitz bereits zwei "
        "Steuernummern vor, geben Sie bitte für die Flächen, die zum Grundvermögen gehören und die Flächen, "
        "die zum land- und forstwirtschaftlichen Vermögen gehören, jeweils eine Grundsteueränderungsanzeige "
        "ab. Bei einer Änderung der Vermögensart geben Sie bitte an, unter welcher Steuernummer dieser "
        "Grundbesitz bisher für Zwecke der Grundsteuer erfasst war."};
    // The group passed last decides what counts as agriculture. Grundvermoegen together with any
    // filled field in Aenderung_LuF gives the hint; ticking Aenderung_Vermoegensart/LuF beside it
    // does not, as that field lies in another group.
    runRealPropertyWithAgriculture(c, outer, kAenderungsart, def, kindOfChange("Aenderung_LuF"));
}

}  // namespace nubo_grundsteueraendazhh_2
