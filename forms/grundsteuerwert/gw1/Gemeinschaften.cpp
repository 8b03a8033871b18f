// Main form GW1, "Angaben zu Erbengemeinschaften, Bruchteilsgemeinschaften und Gemeinschaften ohne
// geschäftsüblichen Namen": a community name that starts in its second line.

#include "grundsteuerwert/RuleDeclarations.h"
#include "grundsteuerwert/gw1/Sections.h"

namespace nubo_grundsteuerwert_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

void mvk_GW1_807(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    static const RuleDef def{
        "GW1_807", "/GW1/Ang_Gemeinschaften/GW1_807", kError, "E7404591",
        "Sie haben eine Angabe bei \"Name der Gemeinschaft Zeile 2\" gemacht, die Angabemöglichkeit \"Name der "
        "Gemeinschaft Zeile 1\" wurde jedoch nicht genutzt. Bitte überprüfen Sie Ihre Angaben."};
    static const FieldReferences line1{ref("E7404591@-2@1@1@1")};
    static const FieldReferences line2{ref("E7404592@-2@1@1@1")};
    runRule(c, outer, def, kGemeinschaften.space, [](Eval& x) { return x.isEmpty(line1) && x.isFilled(line2); });
}

}  // namespace nubo_grundsteuerwert_2
