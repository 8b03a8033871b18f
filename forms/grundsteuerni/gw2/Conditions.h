#pragma once

// The conditions of property-annex rules that another state's declaration runs with rows of its own (rule
// id, rule path, severity, anchor and message): the rule of the same name here runs the condition with this
// form's row. Each is the whole rule but its row.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerni_2::conditions {

using nubo::forms::OuterIndices;
using nubo::forms::RuleDef;
using quarinrules_54_0::MainValidatorController;

// A reduction for housing companies, cooperatives and associations claimed by a natural person: the uniform
// reduction, a reduced part of a building; either without the kind of property.
void GW2_401(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW2_402(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW2_403(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
// A delimitable exempt part of a building without its exemption number; an exemption number that does not
// admit the kind of ownership. The exemption number is the row's anchor field.
void GW2_221(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
void GW2_608(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);
// The same for the exemption number at the field (its reference text), over the states of the space.
void beneficiary(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row,
                 const nubo::forms::Space& space, const char* exemptionField);
// A parcel row's district that the municipality table does not list under the state and the block's
// municipality.
void GW2_060(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row, const char* state);

}  // namespace nubo_grundsteuerni_2::conditions
