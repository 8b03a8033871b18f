#pragma once

#include "nuboapi/Export.h"

#include <string>

namespace nubo::plugin2::iface {

// The data blocks of a transfer as the host keeps them between calls; the host deletes it.
class NUBOAPI_EXPORT INutzdaten {
public:
    virtual ~INutzdaten() = default;
    virtual void logContents() const = 0;
};

// One data block as the host sees it.
class NUBOAPI_EXPORT INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;
    virtual const std::string& getNutzdatenTicket() const = 0;
};

}  // namespace nubo::plugin2::iface
