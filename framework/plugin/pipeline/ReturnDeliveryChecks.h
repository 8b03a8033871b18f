#pragma once

#include "plugin/pipeline/ProcessingSteps.h"

namespace nubo::plugin2::iface {
class IHersteller;
}

namespace quarinrules_54_0 {
class IMetaDatenartVZApp;
}

namespace nubo::jux2 {

// Refuses receipt-reference data (mivoId, verifikationsId, ReferenzIds) in a declaration.
class CheckMivoDaten : public INutzdatenProcessingStep {
public:
    explicit CheckMivoDaten(const quarinrules_54_0::IMetaDatenartVZApp* /*meta*/) {}
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;
};

// Bescheid and ArtRueckuebermittlung of the return-delivery request (host message 10150).
class CheckRueckuebermittlungE : public IErklProcessingStep {
public:
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXErklDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;
};

// The key of the return delivery: a public key (6 or more characters) or a manufacturer number.
class CheckSchluesselRueckuebermittlungE : public IErklProcessingStep {
public:
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXErklDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;
};

// The host's manufacturer object for the context (factory 7), owned by the caller; null when there is none.
nubo::plugin2::iface::IHersteller* createHersteller(nubo::plugin2::iface::HostContext* hostContext);

}  // namespace nubo::jux2
