#pragma once

#include "plugin/DataProcessingServices.h"

namespace nubo::grundsteuer {

// The declaration's data-processing service with its print operation: the template, the value-form print classes
// of the form's Datenart and one PDF per data block. No exception leaves it: a failure is logged at level 4 and
// answered with 610001001.
class PrintingGrundsteuerDataProcessingService final : public GrundsteuerDataProcessingService {
public:
    using GrundsteuerDataProcessingService::GrundsteuerDataProcessingService;
    int print(nubo::plugin2::iface::HostData* data, nubo::plugin2::iface::PrintContext* printContext,
              nubo::plugin2::iface::PrintEngine* engine) override;
};

// The change notice's data-processing service with its print operation and its write, which embeds each block's
// PDF (base64) in the block's "Pdf" element. No exception leaves either.
class PrintingGrundsteuerAendAZDataProcessingService final : public GrundsteuerAendAZDataProcessingService {
public:
    using GrundsteuerAendAZDataProcessingService::GrundsteuerAendAZDataProcessingService;
    int write(nubo::plugin2::iface::HostData* data, nubo::plugin2::iface::PrintContext* printContext,
              nubo::plugin2::iface::PrintEngine* engine) override;
    int print(nubo::plugin2::iface::HostData* data, nubo::plugin2::iface::PrintContext* printContext,
              nubo::plugin2::iface::PrintEngine* engine) override;
};

} // namespace nubo::grundsteuer
