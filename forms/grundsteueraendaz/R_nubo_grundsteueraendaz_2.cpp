#include "grundsteueraendaz/R_nubo_grundsteueraendaz_2.h"

#include "grundsteueraendaz/DispatchLists.h"
#include "rules/runtime/ValidationOptions.h"

namespace nubo_grundsteueraendaz_2 {

using namespace nubo::forms;
using quarinrules_54_0::MainValidatorController;

void R_nubo_grundsteueraendaz_2::checkOccurrences(MainValidatorController& c) {
    dispatchFormLevel(*this, c, kVorkommen);
}

void R_nubo_grundsteueraendaz_2::checkRules(MainValidatorController& c,
                                            const quarinrules_54_0::ValidationOptions& options) {
    dispatchRegelart(*this, c, options.regelart);
}

void R_nubo_grundsteueraendaz_2::errorRules(MainValidatorController& c) const {
    dispatchFormLevel(*this, c, kFormebeneFehler);
    runSection(*this, c, "Aenderungsanzeige", kAenderungsanzeigeFehler);
    runSection(*this, c, "Anhaenge", kAnhaengeFehler);
}

// The change notice has no form-level hint list.
void R_nubo_grundsteueraendaz_2::hintRules(MainValidatorController& c) const {
    runSection(*this, c, "Aenderungsanzeige", kAenderungsanzeigeHinweise);
    runSection(*this, c, "Anhaenge", kAnhaengeHinweise);
}

// The form-level list of rule kind 3 is the form-level error list; each section's error list is followed by
// its hint list.
void R_nubo_grundsteueraendaz_2::allRules(MainValidatorController& c) const {
    dispatchFormLevel(*this, c, kFormebeneFehler);
    runSection(*this, c, "Aenderungsanzeige", kAenderungsanzeigeFehler, kAenderungsanzeigeHinweise);
    runSection(*this, c, "Anhaenge", kAnhaengeFehler, kAnhaengeHinweise);
}

}  // namespace nubo_grundsteueraendaz_2
