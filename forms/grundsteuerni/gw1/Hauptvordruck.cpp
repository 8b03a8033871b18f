// Main form GW1 as a whole: nothing entered on it, and identification numbers repeated among the owners.

#include "grundsteuerni/RuleDeclarations.h"
#include "grundsteuerni/gw1/Sections.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using namespace gw1;
using quarinrules_54_0::FieldReferences;

namespace {

// The repetition cache starts again at owner 1 (levels from 2 on at the lower bounds of kEigentuemer.space).
constexpr std::size_t kOwnerLevel = 2;

const RuleRow kRules[] = {
    {{"GW1_001", "/GW1/GW1_001", kError, "E7401313", "Auf dem Hauptvordruck wurden keine Angaben getätigt."},
     &kGW1.space,
     [](Eval& x) {
         static const FieldReference gw1 = nubo::forms::ref(kGW1.group());
         return x.isContainerMissing("GW1", 1, -2, gw1);
     }},
    {{"GW1_1013", "/GW1/GW1_1013", kError, "E7404519",
      "Es wurde mehrfach die Identifikationsnummer $E7404519@-2@1@e@1.Wert$ beim Eigentümer / der "
      "Eigentümerin beziehungsweise beim Miteigentümer / der Miteigentümerin beziehungsweise beim "
      "Erbbauberechtigen beziehungsweise bei dem/der Beteiligten angegeben. Da die Identifikationsnummern "
      "personenbezogen eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben."},
     &kEigentuemer.space,
     [](Eval& x) {
         static const FieldReferences idnr{nubo::forms::ref(kEigentuemer.field("E7404519"))};
         return x.isRepetitionNotUnique(idnr, {2}, kOwnerLevel);
     }},
};

}  // namespace

void mvk_GW1_001(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_001");
}
void mvk_GW1_1013(const RuleObject&, MainValidatorController& c, const OuterIndices& o) {
    runRow(c, o, kRules, "GW1_1013");
}

}  // namespace nubo_grundsteuerni_2
