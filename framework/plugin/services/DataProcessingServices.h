/*
 * Declares the service hierarchy behind the host's data-processing interface. The lowest layer
 * stores the processing information, the middle one adds the validator and the print template, and
 * the two form classes supply the operations. Both form classes inherit the same constructor,
 * which lets one factory template create either of them with identical arguments.
 */
#pragma once

#include "nuboapi/Services.h"
#include "plugin/shell/BasePluginService.h"
#include "plugin/shell/ProcessingInfo.h"

#include <cstdint>

namespace quarinrules_54_0 {
class IJXValidator;
}

namespace nubo::jux2 {

// A data-processing service with its copy of the form's processing-information list.
class QuarinDataProcessingService
    : public BasePluginService<nubo::plugin2::iface::IQuarinDataProcessingService> {
public:
    QuarinDataProcessingService(const ProcessingInfoList& list,
                                nubo::plugin2::iface::HostContext* hostContext);
    virtual const DataProcessingInfo& getProcessingInfoConst() const { return processingInfo_; }
    // Hands out the member itself, not a copy, so changes made through this reference persist in
    // the service and are seen by later process calls.
    virtual DataProcessingInfo& getProcessingInfo() { return processingInfo_; }

private:
    DataProcessingInfo processingInfo_;
};

}  // namespace nubo::jux2

namespace nubo::grundsteuer {

// What both forms' services share: the validator and the embedded print template. The print operations (and
// the change notice's write, which embeds PDFs) come with the print layer's services.
class GrundsteuerServiceBase : public nubo::jux2::QuarinDataProcessingService {
public:
    // Stores the validator and template pointers without copying what they point to, so both must
    // stay alive as long as the service. The validator must not be null, because datenart, read,
    // write and process dereference it; makeDataProcessingService checks this before it constructs
    // a service.
    GrundsteuerServiceBase(const quarinrules_54_0::IJXValidator* validator, const unsigned char* templateData,
                           uint64_t templateCompressedSize, uint64_t templateSize,
                           const nubo::jux2::ProcessingInfoList& list,
                           nubo::plugin2::iface::HostContext* hostContext)
        : QuarinDataProcessingService(list, hostContext),
          validator_(validator),
          templateData_(templateData),
          templateCompressedSize_(templateCompressedSize),
          templateSize_(templateSize) {}

protected:
    // Looked up in the validator's metadata on each call; throws bad_any_cast if the entry isn't a
    // std::string.
    std::string datenart() const;

    const quarinrules_54_0::IJXValidator* validator_;
    // Null, with both sizes 0, for a form that has no print template function.
    const unsigned char* templateData_;
    uint64_t templateCompressedSize_;
    uint64_t templateSize_;
};

// The declaration's data-processing service.
class GrundsteuerDataProcessingService : public GrundsteuerServiceBase {
public:
    using GrundsteuerServiceBase::GrundsteuerServiceBase;
    int read(nubo::plugin2::iface::HostData* data) override;
    int readVariant(nubo::plugin2::iface::HostData* data) override;
    int write(nubo::plugin2::iface::HostData* data, nubo::plugin2::iface::PrintContext* printContext,
              nubo::plugin2::iface::PrintEngine* engine) override;
    int process(nubo::plugin2::iface::HostData* data, nubo::plugin2::iface::HostDefdaten* defdaten,
                nubo::plugin2::iface::ResultList* results) override;
};

// The change notice's data-processing service.
class GrundsteuerAendAZDataProcessingService : public GrundsteuerServiceBase {
public:
    using GrundsteuerServiceBase::GrundsteuerServiceBase;
    int read(nubo::plugin2::iface::HostData* data) override;
    int readVariant(nubo::plugin2::iface::HostData* data) override;
    int process(nubo::plugin2::iface::HostData* data, nubo::plugin2::iface::HostDefdaten* defdaten,
                nubo::plugin2::iface::ResultList* results) override;
};

}  // namespace nubo::grundsteuer
