#pragma once

// Condition leaves of the main-form rules that the frame's Eval does not offer: counts, occurrence numbers,
// substrings of a resolved instance, container presence over ranges and the exact quotient of two numbers.
// References are kept by address and must outlive the rule call (rule statics or locals).

#include "frame/RuleFrame.h"

namespace nubo_grundsteuerwert_2 {

nubo::forms::NumValue countFilled(const nubo::forms::Eval& x, const quarinrules_54_0::FieldReferences& refs);
nubo::forms::NumValue countFilledContainers(const nubo::forms::Eval& x,
                                            const quarinrules_54_0::FieldReferences& refs);
nubo::forms::NumValue occurrenceNumber(const nubo::forms::Eval& x, const quarinrules_54_0::FieldReference& ref);
// Code points [from, to) of the instance the reference resolves to at the state.
nubo::forms::StrValue substring(const nubo::forms::Eval& x, const quarinrules_54_0::FieldReference& ref, int from,
                                int to);
nubo::forms::NumValue substringAsNumber(const nubo::forms::Eval& x, const quarinrules_54_0::FieldReference& ref,
                                        int from, int to);
nubo::forms::Cond isAnyContainerFilled(const nubo::forms::Eval& x, const quarinrules_54_0::FieldReferences& refs);
// References many main-form rules share: the ownership relation E7401340 (alone and as a list) and every owner
// group /GW1/Eigentuemer 1 to 999.
const quarinrules_54_0::FieldReference& relation();
const quarinrules_54_0::FieldReferences& relations();
const quarinrules_54_0::FieldReferences& allOwners();
// The kind of the economic unit E7401310 (alone and as a list).
const quarinrules_54_0::FieldReference& kindOfUnit();
const quarinrules_54_0::FieldReferences& kindsOfUnit();
// The present owners [-2,1,e,1] and the present parcel rows [-2,1,1,e,1].
nubo::forms::Space owners();
nubo::forms::Space parcelRows();
// The exemption data set of the annexes: 19 containers, then the two fields of the agriculture annex's parcel
// uses (the use-type number for an exemption and the privileged area).
const quarinrules_54_0::FieldReferences& exemptionDataContainers();
const quarinrules_54_0::FieldReferences& exemptionDataFields();
// a / b, exact; NaN for a zero divisor.
nubo::forms::NumValue quotient(const nubo::forms::Eval& x, const nubo::forms::NumValue& a,
                               const nubo::forms::NumValue& b);

}  // namespace nubo_grundsteuerwert_2
