/*
 * Runs the form's rules by handing its rule lists to the shared dispatch functions. Occurrence
 * checks are a separate entry point, while checkRules passes on the requested rule kind. The three
 * list methods visit the form level first and then the annexes in a fixed order.
 */
#include "grundsteuerni/R_nubo_grundsteuerni_2.h"

#include "grundsteuerni/DispatchLists.h"
#include "rules/runtime/ValidationOptions.h"

namespace nubo_grundsteuerni_2 {

using namespace nubo::forms;
using quarinrules_54_0::MainValidatorController;

// Takes no options, so these lists do not depend on the requested rule kind.
void R_nubo_grundsteuerni_2::checkOccurrences(MainValidatorController& c) {
    dispatchFormLevel(*this, c, kVorkommenEigentuemer);
    dispatchFormLevel(*this, c, kVorkommenGemarkungFlur);
    dispatchFormLevel(*this, c, kVorkommenFlurstuecke);
}

void R_nubo_grundsteuerni_2::checkRules(MainValidatorController& c, const quarinrules_54_0::ValidationOptions& options) {
    dispatchRegelart(*this, c, options.regelart);
}

void R_nubo_grundsteuerni_2::errorRules(MainValidatorController& c) const {
    dispatchFormLevel(*this, c, kFormebeneFehler);
    runSection(*this, c, "GW1", kGW1Fehler);
    runSection(*this, c, "GW2", kGW2Fehler);
    runSection(*this, c, "GW3", kGW3Fehler);
    runSection(*this, c, "GW3A", kGW3AFehler);
    runSection(*this, c, "Vorsatz", kVorsatzFehler);
}

// Vorsatz has no hint list and is not visited.
void R_nubo_grundsteuerni_2::hintRules(MainValidatorController& c) const {
    dispatchFormLevel(*this, c, kFormebeneHinweise);
    runSection(*this, c, "GW1", kGW1Hinweise);
    runSection(*this, c, "GW2", kGW2Hinweise);
    runSection(*this, c, "GW3", kGW3Hinweise);
    runSection(*this, c, "GW3A", kGW3AHinweise);
}

// Each level's error list followed by its hint list.
void R_nubo_grundsteuerni_2::allRules(MainValidatorController& c) const {
    // Hints of one level come before the errors of the next, so the order differs from running
    // errorRules and then hintRules. A new list must be entered here as well as in the method for
    // its kind, or combined runs miss it.
    dispatchFormLevel(*this, c, kFormebeneFehler, kFormebeneHinweise);
    runSection(*this, c, "GW1", kGW1Fehler, kGW1Hinweise);
    runSection(*this, c, "GW2", kGW2Fehler, kGW2Hinweise);
    runSection(*this, c, "GW3", kGW3Fehler, kGW3Hinweise);
    runSection(*this, c, "GW3A", kGW3AFehler, kGW3AHinweise);
    runSection(*this, c, "Vorsatz", kVorsatzFehler);
}

}  // namespace nubo_grundsteuerni_2
