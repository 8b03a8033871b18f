#pragma once

#include "plugin/datablocks/JUXIdentifier.h"
#include "plugin/pipeline/ProcessingSteps.h"

#include <string>

namespace quarinrules_54_0 {
class IMetaDatenartVZApp;
}

namespace nubo::jux2 {

// Copies a header text of the block (trimmed, when not empty) into a payload field.
class AnreichernContent : public INutzdatenProcessingStep {
public:
    using Getter = const std::string& (JUXDaten::*)() const;
    AnreichernContent(Getter getter, JUXIdentifier ziel) : getter_(getter), ziel_(std::move(ziel)) {}
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;

private:
    Getter getter_;
    JUXIdentifier ziel_;
};

// Appends the form's mapping information ("#!" + Datenart + versions) as a Zusatz/Info text.
class AnreichernMappingInfos : public INutzdatenProcessingStep {
public:
    // Throws std::runtime_error for a form without a "JXMLSchemaSpecificationVersion".
    explicit AnreichernMappingInfos(const quarinrules_54_0::IMetaDatenartVZApp* meta);
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;
    const std::string& getMappingInfo() const { return mappingInfo_; }

private:
    std::string mappingInfo_;
};

// Generates a TeleNummer for the block, hands it to the host and stores it in the payload.
class AnreichernTeleNummer : public IErklProcessingStep {
public:
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXErklDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;
};

// Sets the transfer header's recipient to the state of the first block's recipient (kind "L").
class AnreichernEmpfaenger : public IProcessingStep {
public:
    int32_t process(nubo::plugin2::iface::HostData* data, ProcessingContext& context,
                    nubo::plugin2::iface::ResultList* results) override;
};

}  // namespace nubo::jux2
