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

// More than one kind of address of the heritable building right's obligor: a street or a foreign address
// with a post-office box, a foreign address with a domestic postcode.
void GW2_036(MainValidatorController& c, const OuterIndices& outer, const RuleDef& row);

// The built-on area (E7422350) filled or empty as the row asks, an area, a numerator and a denominator given
// in any parcel row (their fields at the tail), then the row's application condition at E7422350; a missing
// or throwing condition is the rule's evaluation error.
struct BuiltAreaRow {
    RuleDef def;
    bool filled;
    const char* condition;
};
void builtArea(MainValidatorController& c, const OuterIndices& outer, const BuiltAreaRow& row,
               const char* parcelRowTail);

}  // namespace nubo_grundsteuerni_2::conditions
