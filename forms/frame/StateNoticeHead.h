#pragma once

// The head-data rules of a state's change notice (/Aenderungsanzeige), as one row of data per state: the
// receiving location office and the file number (or tax number) must be given, both must be of the state
// (their leading digits), and the file number must be one of that office. Each rule reads the head's one
// state.

#include "frame/RuleFrame.h"

namespace nubo::forms {

struct StateNoticeHead {
    const Section& head;          // the change notice's head container with its fields
    const char* statePrefix;      // the leading digits of the state's office numbers
    const char* fileField;        // "Aktenzeichen", or "StNr" where the state takes the tax number
    RuleDef officeMissing;        // anchored at Bundesfinanzamtsnummer
    RuleDef officeOutside;        // anchored at Bundesfinanzamtsnummer
    RuleDef fileMissing;          // anchored at the file field
    RuleDef fileOutside;          // anchored at the file field
    RuleDef fileOfAnotherOffice;  // anchored at the file field
};

// isEmpty(Bundesfinanzamtsnummer)
void runNoticeOfficeMissing(MainValidatorController& c, const OuterIndices& outer,
                            const StateNoticeHead& row);
// isFilled(Bundesfinanzamtsnummer) and its leading digits are not the state's
void runNoticeOfficeOutside(MainValidatorController& c, const OuterIndices& outer,
                            const StateNoticeHead& row);
// isEmpty(file field)
void runNoticeFileMissing(MainValidatorController& c, const OuterIndices& outer, const StateNoticeHead& row);
// isFilled(file field) and its leading digits are not the state's
void runNoticeFileOutside(MainValidatorController& c, const OuterIndices& outer, const StateNoticeHead& row);
// isFilled(office, file number), the office is the state's, and the file number begins with another office
void runNoticeFileOfAnotherOffice(MainValidatorController& c, const OuterIndices& outer,
                                  const StateNoticeHead& row);

}  // namespace nubo::forms
