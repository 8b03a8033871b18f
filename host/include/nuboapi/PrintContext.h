#pragma once

#include "nuboapi/Export.h"

#include <string>

namespace nubo::plugin2::iface {

// The host's reference data for a printout (second argument of the print operations); owned by the host.
// Each operation answers 0 when it could answer.
class NUBOAPI_EXPORT PrintContext {
public:
    virtual ~PrintContext();
    // Name and name addition of a tax office by its four-digit number; the other texts are the host's.
    virtual int getFinanzamt(const std::string& nummer, std::string& name, std::string& namensZusatz,
                             std::string& drittens, std::string& viertens, std::string& fuenftens,
                             bool flag) const = 0;
    // A 13-digit tax number in the display form of its state.
    virtual int convertSteuernummer(const std::string& steuernummer, std::string& anzeige) const = 0;
    // A unit-value file number (digits only) in the display form of its state's notices.
    virtual int convertToBescheidEWAz(const std::string& aktenzeichen, std::string& anzeige) const = 0;
};

}  // namespace nubo::plugin2::iface
