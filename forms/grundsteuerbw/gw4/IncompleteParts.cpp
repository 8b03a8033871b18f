// Annex GW4, incomplete part entries: a separable exempt part or a reduction part with some of its three
// fields given and some empty, at every present part. Rows of conjunctions over the part's section.

#include "frame/ConjunctRows.h"
#include "grundsteuerbw/RuleDeclarations.h"
#include "grundsteuerbw/gw4/Sections.h"

namespace nubo_grundsteuerbw_2 {

using namespace nubo::forms;

namespace {

const ConjunctRule kSeparablePart{
    {"GW4_BW_06", "/GW4/Befreiung/Abgrenzbar/Grundbesitz/Einz/GW4_BW_06", kError, "E7440202",
     "Bei Verwendung eines räumlich abgrenzbaren Teils des Grundbesitzes für steuerbefreite Zwecke muss für "
     "jeden Teil des Grundbesitzes die Lage der Räume/Bezeichnung, die begünstigte Fläche in m² und die "
     "Nummer "
     "der Nutzungsart angegeben werden."},
    {partiallyFilled({"E7440202", "E7403164", "E7403163"})}};

const ConjunctRule kReductionPart{
    {"GW4_BW_07", "/GW4/Verguenstigung/Teil/GW4_BW_07", kError, "E7440502",
     "Bei Verwendung eines Teils des Grundbesitzes für steuerermäßigte Zwecke muss die Bezeichnung/Lage der "
     "Räume, die Nummer der Vergünstigung und der Flächenanteil in m² angegeben werden."},
    {partiallyFilled({"E7440502", "E7403165", "E7403166"})}};

}  // namespace

void mvk_GW4_BW_06(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, gw4::kEinz, kSeparablePart);
}

void mvk_GW4_BW_07(const RuleObject&, MainValidatorController& c, const OuterIndices& outer) {
    runConjunctRule(c, outer, gw4::kTeil, kReductionPart);
}

}  // namespace nubo_grundsteuerbw_2
