#pragma once

#include "nuboapi/Export.h"

#include <string>
#include <utility>
#include <vector>

namespace nubo::print2 {
class ObjectFactory;
}

namespace nubo::plugin2::iface {

class HostData;
class IPrintDaten;
class PrintContext;

// The host's print engine, which renders a template over one data block as PDF.
class NUBOAPI_EXPORT PrintEngine {
public:
    virtual ~PrintEngine() = default;
    // 0 when the PDF was made. With an output buffer the PDF goes there, else to the file the print data
    // name.
    virtual int renderPdf(HostData* data, IPrintDaten* printDaten, nubo::print2::ObjectFactory* factory,
                          const std::vector<std::pair<std::string, std::string>>& processingInfo,
                          const std::string& pageDescription, bool severalBlocks,
                          std::vector<unsigned char>* output, bool flag) = 0;
};

}  // namespace nubo::plugin2::iface
