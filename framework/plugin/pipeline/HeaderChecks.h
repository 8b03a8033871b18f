#pragma once

#include "plugin/pipeline/ProcessingSteps.h"

#include <string>

namespace quarinrules_54_0 {
class IMetaDatenartVZApp;
}

namespace nubo::jux2 {

// Refuses Zusatz/Info texts that begin with the plug-in's own marker "#!".
class CheckNdhZusatzInfo : public INutzdatenProcessingStep {
public:
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;
};

// Refuses payload fields that the form marks as inserted ("J" or "P").
class CheckEingefuegtKennzeichen : public INutzdatenProcessingStep {
public:
    explicit CheckEingefuegtKennzeichen(const quarinrules_54_0::IMetaDatenartVZApp* meta) : meta_(meta) {}
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;

private:
    const quarinrules_54_0::IMetaDatenartVZApp* meta_;
};

// Allows one version of the attachments group.
class CheckAnhaengeVersion : public INutzdatenProcessingStep {
public:
    explicit CheckAnhaengeVersion(std::string erlaubteVersion)
        : erlaubteVersion_(std::move(erlaubteVersion)) {}
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;

private:
    std::string erlaubteVersion_;
};

// Has the host check the public key for the reply to the attachments.
class CheckAnhaengeSchluesselRueckmeldung : public INutzdatenProcessingStep {
public:
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;
};

// Writes the decoded size of every attachment into its Dateigroesse field.
class AnreichernAnhaengeDateigroesse : public INutzdatenProcessingStep {
public:
    AnreichernAnhaengeDateigroesse() : anhangPfad_("/Anhaenge/Anhaenge/Anhang/") {}
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;

private:
    std::string anhangPfad_;
};

}  // namespace nubo::jux2
