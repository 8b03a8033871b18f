#pragma once

#include "plugin/pipeline/ProcessingSteps.h"

#include <string>

namespace quarinrules_54_0 {
class IMetaDatenartVZApp;
}

namespace nubo::jux2 {

// The recipient must be a known tax office (kind "F").
class CheckEmpfaenger : public INutzdatenProcessingStep {
public:
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;
    virtual int32_t checkEmpfaenger(const std::string& value, const std::string& id,
                                    const nubo::plugin2::iface::HostDefdaten* defdaten) const;
};

// The declaration's recipient rules (host messages 10422 and 10010), then CheckEmpfaenger.
class CheckErklEmpfaenger : public IErklProcessingStep {
public:
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXErklDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;

private:
    CheckEmpfaenger empfaengerCheck_;
};

}  // namespace nubo::jux2

namespace nubo::grundsteuer {

// The recipient's state must be served by the form: BW, BY, HH, HE and NI by their own forms, all others by
// the federal forms.
class CheckGrundsteuerEmpfaenger : public nubo::jux2::INutzdatenProcessingStep {
public:
    explicit CheckGrundsteuerEmpfaenger(const quarinrules_54_0::IMetaDatenartVZApp* meta);
    explicit CheckGrundsteuerEmpfaenger(std::string datenart) : datenart_(std::move(datenart)) {}
    int32_t process(nubo::plugin2::iface::TransferOptions* options, nubo::jux2::JUXDaten& block,
                    nubo::jux2::ProcessingContext& context,
                    nubo::plugin2::iface::ResultList* results) override;

private:
    std::string datenart_;
};

}  // namespace nubo::grundsteuer
