#pragma once

// The conditions of main-form rules that a state form runs with rows of its own (rule id, rule path,
// severity, anchor and message): the federal rule of the same name runs the condition with the federal row, a
// state's namesake with the state's. Each is the whole rule but its row.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2::conditions {

using nubo::forms::OuterIndices;
using nubo::forms::RuleDef;
using quarinrules_54_0::MainValidatorController;

// Owners: no salutation key; no name; no postcode; a foreign address without postcode or country; no town; no
// tax number; no identification number of a natural single person; one identification number at several
// owners; a share above 1.
void GW1_041(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW1_042(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW1_045(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW1_046(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW1_047(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW1_051(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW1_1002(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW1_1013(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW1_601(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
// The ownership relation: a community without its block, a property community without owners; an authorised
// recipient outside a community by fractions.
void GW1_210_Gemeinschaft(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW1_211(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW1_119(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);

}  // namespace nubo_grundsteuerwert_2::conditions
