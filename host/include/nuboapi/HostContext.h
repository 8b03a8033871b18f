#pragma once

#include "nuboapi/Export.h"

namespace nubo::plugin2::iface {

// The host's context of one service; handed to every service factory and to the host factories.
class NUBOAPI_EXPORT HostContext {
public:
    virtual ~HostContext() = default;
};

}  // namespace nubo::plugin2::iface
