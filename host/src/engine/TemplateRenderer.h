#pragma once

#include "PrintTemplate.h"
#include "RenderedDocument.h"

#include <stdexcept>
#include <string>

namespace nubo::plugin2::iface {
class IPrintDaten;
}

namespace nubo::print2 {
class ObjectFactory;
}

namespace nubo::standin::engine {

// A template fault found while rendering, with the engine's result code.
class RenderFailure : public std::runtime_error {
public:
    RenderFailure(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// The global variables the host puts into every rendering.
struct HostVariables {
    std::string betriebsmodus;  // "nubo.betriebsmodus": "1" server, "2" client; empty: not set
    int druckmodus = -1;        // the print-mode variable; negative: not set
    std::string printVersion;   // "nubo.print.nuboPrintVersion"
};

// Renders a template over one block: creates the named classes through the factory, runs the fixation, walks
// the blocks of the template over the block's values and fires the attendants' events. Template faults throw
// RenderFailure (610501002 template, 610501009 fixation, 610501010 any other name); exceptions of the print
// classes and of the print data pass through.
RenderedDocument renderTemplate(const TemplateNode& root, nubo::plugin2::iface::IPrintDaten& daten,
                                nubo::print2::ObjectFactory* factory, const HostVariables& host);

}  // namespace nubo::standin::engine
