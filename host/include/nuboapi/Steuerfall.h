#pragma once

#include "nuboapi/Export.h"

#include <string>

namespace nubo::plugin2::iface {

// The host's tax case of a call, as the printout describes it; owned by the host.
class NUBOAPI_EXPORT Steuerfall {
public:
    virtual ~Steuerfall();
    virtual std::string getKennung() const = 0;
    // Transmission time as the host keeps it; empty before a transmission.
    virtual std::string getUebermittlungszeitpunkt() const = 0;
    virtual std::string getHersteller() const = 0;
    virtual std::string getTestmerker() const = 0;
    virtual std::string getHashcode() const = 0;
    virtual std::string getVersandart() const = 0;
    virtual bool isSigniert() const = 0;
};

}  // namespace nubo::plugin2::iface
