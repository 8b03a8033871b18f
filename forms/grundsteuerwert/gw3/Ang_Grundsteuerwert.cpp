// Agriculture annex GW3, municipality listings: a municipality without any parcel, and a listing without its
// municipality.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw3/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using quarinrules_54_0::FieldReferences;

namespace {

const FieldReferences& municipality() {
    static const FieldReferences field{ref("E7402118@-2@1@e@1@1")};
    return field;
}

}  // namespace

void mvk_GW3_001(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_001", "/GW3/Ang_Grundsteuerwert/GW3_001", kError, "E7402118",
                             "Zur Gemeinde $E7402118@-2@1@e@1@1.Wert$ wurde kein einziges Flurstück angegeben."};
    static const FieldReferences parcels{ref("/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck@-2@1@e@1@1..99999")};
    runRule(c, outer, def, gw3::listings(),
            [](Eval& x) { return x.isFilled(municipality()) && x.isContainerEmpty(parcels); });
}

void mvk_GW3_002(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{"GW3_002", "/GW3/Ang_Grundsteuerwert/GW3_002", kError, "E7402118",
                             "Bei den $#1$. Angaben zur Feststellung des Grundsteuerwerts fehlt die Angabe der "
                             "Gemeinde."};
    runRule(c, outer, def, gw3::listings(),
            [](Eval& x) { return x.isContainerFilled(gw3::listing()) && x.isEmpty(municipality()); });
}

}  // namespace nubo_grundsteuerwert_2
