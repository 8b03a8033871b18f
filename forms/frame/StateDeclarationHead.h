#pragma once

// The header rules of a state's declaration that names its case by a file number of the state (/Vorsatz), as
// one row of data per state: a file number of another state, a tax number instead of a file number, a
// recipient office of another state, and a file number of another office of the state. Each rule reads the
// header's one state.

#include "frame/RuleFrame.h"

namespace nubo::forms {

struct StateDeclarationHead {
    const Section& header;        // /Vorsatz with its fields
    const char* statePrefix;      // the leading digits of the state's office and file numbers
    RuleDef fileOutside;          // anchored at OrdNrArt
    RuleDef taxNumberGiven;       // anchored at OrdNrArt
    RuleDef officeOutside;        // anchored at Bundesfinanzamtsnummer
    RuleDef fileOfAnotherOffice;  // anchored at Aktenzeichen
};

// isFilled(OrdNrArt, Aktenzeichen), OrdNrArt "A", and the file number's leading digits are not the state's
void runHeadFileOutside(MainValidatorController& c, const OuterIndices& outer,
                        const StateDeclarationHead& row);
// isFilled(OrdNrArt, StNr) and OrdNrArt "S"
void runHeadTaxNumberGiven(MainValidatorController& c, const OuterIndices& outer,
                           const StateDeclarationHead& row);
// isFilled(Bundesfinanzamtsnummer) and its leading digits are not the state's
void runHeadOfficeOutside(MainValidatorController& c, const OuterIndices& outer,
                          const StateDeclarationHead& row);
// isFilled(office, OrdNrArt, Aktenzeichen), isEmpty(StNr), OrdNrArt "A", the office is the state's, and the
// file number begins with another office
void runHeadFileOfAnotherOffice(MainValidatorController& c, const OuterIndices& outer,
                                const StateDeclarationHead& row);

}  // namespace nubo::forms
