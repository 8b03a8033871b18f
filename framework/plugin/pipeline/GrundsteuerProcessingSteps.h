#pragma once

#include "plugin/pipeline/ProcessingSteps.h"

#include <string>

namespace quarinrules_54_0 {
class IJXValidator;
}

namespace nubo::jux2 {
class DataProcessingInfo;
}

namespace nubo::grundsteuer {

// The processing pipeline of a declaration: transfer checks, block comparisons, block checks, validator,
// enrichments and the transfer recipient.
class GrundsteuerProcessingSteps : public nubo::jux2::IProcessingStep {
public:
    GrundsteuerProcessingSteps(const quarinrules_54_0::IJXValidator* validator, const std::string& datenart,
                               const nubo::jux2::DataProcessingInfo& info);
    int32_t process(nubo::plugin2::iface::HostData* data, nubo::jux2::ProcessingContext& context,
                    nubo::plugin2::iface::ResultList* results) override;
    uint32_t countStepsOfType(const std::string& typeName) const override {
        return steps_.countStepsOfType(typeName);
    }
    const nubo::jux2::ProcessingSteps& steps() const { return steps_; }

private:
    nubo::jux2::ProcessingSteps steps_;
};

// The processing pipeline of a change notice: size limit, transfer checks, block and attachment checks,
// validator and the transfer recipient.
class GrundsteuerAendAZProcessingSteps : public nubo::jux2::IProcessingStep {
public:
    GrundsteuerAendAZProcessingSteps(const quarinrules_54_0::IJXValidator* validator,
                                     const std::string& datenart, const nubo::jux2::DataProcessingInfo& info);
    int32_t process(nubo::plugin2::iface::HostData* data, nubo::jux2::ProcessingContext& context,
                    nubo::plugin2::iface::ResultList* results) override;
    uint32_t countStepsOfType(const std::string& typeName) const override {
        return steps_.countStepsOfType(typeName);
    }
    const nubo::jux2::ProcessingSteps& steps() const { return steps_; }
    uint64_t getSizeLimit() const { return sizeLimit_; }

private:
    nubo::jux2::ProcessingSteps steps_;
    uint64_t sizeLimit_;
};

}  // namespace nubo::grundsteuer
