#pragma once

#include "plugin/services/DataProcessingServices.h"

#include <functional>
#include <string>
#include <utility>

namespace nubo::print2 {
class ObjectFactory;
}

namespace nubo::grundsteuer {

// The print of a data-processing service: its template (the host's or the embedded one), the print classes
// that the registration puts into a new factory, and one PDF per data block. No exception leaves it: a
// failure is logged at level 4 and answered with 610001001.
template <class Service>
class PrintOperation : public Service {
public:
    template <class... Args>
    explicit PrintOperation(Args&&... args) : Service(std::forward<Args>(args)...) {}

protected:
    // The template text of a print run.
    std::string pageDescription();
    // registration answers 0, or a code that ends the print before any PDF.
    int printWith(nubo::plugin2::iface::HostData* data, nubo::plugin2::iface::PrintContext* printContext,
                  nubo::plugin2::iface::PrintEngine* engine,
                  const std::function<int(nubo::print2::ObjectFactory&)>& registration);
};

// The declaration's data-processing service with its print: the value-form print classes of the form's
// Datenart.
class PrintingGrundsteuerDataProcessingService final
    : public PrintOperation<GrundsteuerDataProcessingService> {
public:
    using PrintOperation::PrintOperation;
    int print(nubo::plugin2::iface::HostData* data, nubo::plugin2::iface::PrintContext* printContext,
              nubo::plugin2::iface::PrintEngine* engine) override;
};

// The change notice's data-processing service with its print and its write, which embeds each block's PDF
// (base64) in the block's "Pdf" element. No exception leaves either.
class PrintingGrundsteuerAendAZDataProcessingService final
    : public PrintOperation<GrundsteuerAendAZDataProcessingService> {
public:
    using PrintOperation::PrintOperation;
    int write(nubo::plugin2::iface::HostData* data, nubo::plugin2::iface::PrintContext* printContext,
              nubo::plugin2::iface::PrintEngine* engine) override;
    int print(nubo::plugin2::iface::HostData* data, nubo::plugin2::iface::PrintContext* printContext,
              nubo::plugin2::iface::PrintEngine* engine) override;
};

}  // namespace nubo::grundsteuer
