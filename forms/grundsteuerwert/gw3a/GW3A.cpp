// Livestock annex GW3A as a whole: fewer piglets and runners bought in (lines 48 to 52) than piglets,
// fattening pigs and young breeding pigs sold (lines 42 to 47).

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw3a/Sections.h"

#include "frame/AgricultureLeaves.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

// Reports "Grundsteuer_12", not its own name.
void mvk_GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW(const RuleObject&, MainValidatorController& c,
                                                    const OuterIndices& outer) {
    // The finding is anchored at E7402281, the first of the bought-in fields summed below,
    // whichever of them are filled.
    static const RuleDef def{"Grundsteuer_12", "/GW3A/GW3A_Ferkelzukauf_kleiner_Ferkelverkauf_HW", kHint,
                             "E7402281",
                             "Die Anzahl der zugekauften Ferkel und Läufer (Zeile 48 - 52) ist kleiner als "
                             "die Anzahl der verkauften "
                             "Ferkel, Mastschweine und Jungzuchtschweine (Zeile 42 - 47). Dies ist nur in "
                             "Betrieben möglich, die sowohl "
                             "Ferkel produzieren, als auch fremde Ferkel zur Weitermast ankaufen."};
    // Five fields at the single state of the annex. They are static, so the lambda below can use
    // them without capturing anything.
    static const FieldReferences bought{ref("E7402281@-2@1@1@1"), ref("E7402282@-2@1@1@1"),
                                        ref("E7402283@-2@1@1@1"), ref("E7402284@-2@1@1@1"),
                                        ref("E7402285@-2@1@1@1")};
    static const FieldReferences sold{ref("E7402272@-2@1@1@1"), ref("E7402273@-2@1@1@1"),
                                      ref("E7402274@-2@1@1@1"), ref("E7402275@-2@1@1@1"),
                                      ref("E7402276@-2@1@1@1"), ref("E7402277@-2@1@1@1")};
    // The container test comes first, so a farm with no entries under purchases is never compared.
    // The comparison is strict: 10 + 20 bought against 50 sold gives 30 < 50 and a hint, while 30
    // against 30 gives none.
    runRule(c, outer, def, gw3a::kOnce, [](Eval& x) {
        return x.isContainerFilled(gw3a::boughtIn()) && summe(x, bought) < summe(x, sold);
    });
}

}  // namespace nubo_grundsteuerwert_2
