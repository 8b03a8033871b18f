#pragma once

// The conditions of main-form rules that another state's declaration runs with references of its own: the
// rule of the same name here runs the condition with this form's references. Each is the whole rule (its row
// and condition) but the annexes' exemption and reduction groups, whose parcel rows lie at other levels
// there.

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerni_2::conditions {

using nubo::forms::OuterIndices;
using quarinrules_54_0::FieldReferences;
using quarinrules_54_0::MainValidatorController;

// The exemption box ticked without exemption or reduction data on an annex (none of the groups, no exempt use
// of an agricultural parcel); such data without the ticked box.
void GW1_032(MainValidatorController& c, const OuterIndices& outer, const FieldReferences& groups);
void GW1_701(MainValidatorController& c, const OuterIndices& outer, const FieldReferences& groups);

}  // namespace nubo_grundsteuerni_2::conditions
