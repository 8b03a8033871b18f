// The parcel rows of the property annex (/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur): the
// cadastral district is one that the table lists for Hamburg and the list's municipality.

#include "grundsteuerhh/RuleDeclarations.h"
#include "grundsteuerhh/gw2/Sections.h"

namespace nubo_grundsteuerhh_2 {

using namespace nubo::forms;
using namespace gw2;
using quarinrules_54_0::FieldReferences;

void mvk_Angabe_Gemeinde_Gemarkung_falsch_GW2_HH_nubo(const RuleObject&, MainValidatorController& c,
                                                      const OuterIndices& outer) {
    static const RuleDef def{
        "GW2_060_HH",
        "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/"
        "Angabe_Gemeinde_Gemarkung_falsch_GW2_HH_nubo",
        kError, "E7423511",
        "Die Kombination aus Bundesland Hamburg, der angegebenen Gemeinde und der angegebenen Gemarkung ist "
        "nicht schlüssig. Bitte prüfen Sie ihre Angaben."};
    static const FieldReference municipality = nubo::forms::ref(kGemeinde.field("E7423510"));
    static const FieldReferences district{nubo::forms::ref(kGemarkungFlur.field("E7423511"))};
    static const FieldReferences both{municipality, district.front()};
    // The district is not listed for Hamburg and the list's municipality.
    runRule(c, outer, def, kGemarkungFlur.space, [](Eval& x) {
        return x.isFilled(both) && x.holds([](const Eval& e) {
            return e.controller().isInTable2(e.state(), district, "HH", municipality);
        });
    });
}

}  // namespace nubo_grundsteuerhh_2
