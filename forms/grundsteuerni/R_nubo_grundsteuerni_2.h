#pragma once

#include "frame/RuleFrame.h"
#include "rules/runtime/IValidatorIntern.h"

namespace nubo_grundsteuerni_2 {

class Meta_nubo_grundsteuerni_2;

// The declaration's rule object: runs the occurrence lists and the lists of the requested rule kind. It has no
// state but its meta data, so one object serves any number of runs.
class R_nubo_grundsteuerni_2 : public quarinrules_54_0::IValidatorIntern, public nubo::forms::RuleObject {
public:
    explicit R_nubo_grundsteuerni_2(const Meta_nubo_grundsteuerni_2* meta) : meta_(meta) {}

    void checkOccurrences(quarinrules_54_0::MainValidatorController& controller) override;
    void checkRules(quarinrules_54_0::MainValidatorController& controller,
                    const quarinrules_54_0::ValidationOptions& options) override;

    void errorRules(quarinrules_54_0::MainValidatorController& controller) const;
    void hintRules(quarinrules_54_0::MainValidatorController& controller) const;
    void allRules(quarinrules_54_0::MainValidatorController& controller) const;

    const Meta_nubo_grundsteuerni_2* getMeta() const { return meta_; }

private:
    const Meta_nubo_grundsteuerni_2* meta_;
};

}  // namespace nubo_grundsteuerni_2
