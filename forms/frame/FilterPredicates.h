#pragma once

// The filter conditions of the generated rules: one field of the candidate occurrence tested against
// literals. A rule derives its local classes FP_filterCond0, FP_filterCond1, ... from them and hands an
// object to the reference it filters; the occurrence is visited unless the condition is False.

#include "rules/runtime/FieldReference.h"
#include "rules/runtime/IterationSpace.h"
#include "rules/runtime/MainValidatorController.h"
#include "rules/values/JUXRationalNumber.h"
#include "rules/values/JUXString.h"

#include <set>
#include <string>
#include <vector>

namespace nubo::forms {

// The field's value is not empty and one of the texts.
class OneOfFilter : public quarinrules_54_0::FilterPredicate {
public:
    OneOfFilter(quarinrules_54_0::MainValidatorController* controller,
                const quarinrules_54_0::FieldReference* field, const std::vector<std::string>& literals);
    bool operator()(const quarinrules_54_0::IterationState& state) const override;

private:
    quarinrules_54_0::MainValidatorController* controller_;
    const quarinrules_54_0::FieldReference* field_;
    std::set<quarinrules_54_0::JUXString> values_;
};

// The field's value equals the literal; an invalid or indeterminate value does not.
class EqualsFilter : public quarinrules_54_0::FilterPredicate {
public:
    EqualsFilter(quarinrules_54_0::MainValidatorController* controller,
                 const quarinrules_54_0::FieldReference* field, std::string literal)
        : controller_(controller), field_(field), literal_(std::move(literal)) {}
    bool operator()(const quarinrules_54_0::IterationState& state) const override;

private:
    quarinrules_54_0::MainValidatorController* controller_;
    const quarinrules_54_0::FieldReference* field_;
    std::string literal_;
};

// The field's number compared with the literal number (operator code as the runtime's Vergleichsoperator); an
// empty field reads as an indeterminate 0, an invalid one compares False.
class CompareNumberFilter : public quarinrules_54_0::FilterPredicate {
public:
    CompareNumberFilter(quarinrules_54_0::MainValidatorController* controller,
                        const quarinrules_54_0::FieldReference* field,
                        quarinrules_54_0::Vergleichsoperator op, const std::string& literal)
        : controller_(controller), field_(field), op_(op), literal_(literal) {}
    bool operator()(const quarinrules_54_0::IterationState& state) const override;

private:
    quarinrules_54_0::MainValidatorController* controller_;
    const quarinrules_54_0::FieldReference* field_;
    quarinrules_54_0::Vergleichsoperator op_;
    quarinrules_54_0::JUXRationalNumber literal_;
};

}  // namespace nubo::forms
