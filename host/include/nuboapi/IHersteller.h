#pragma once

#include "nuboapi/Export.h"

#include <string>

namespace nubo::plugin2::iface {

// The host's knowledge of software manufacturers (factory id 7); the plug-in deletes it.
class NUBOAPI_EXPORT IHersteller {
public:
    virtual ~IHersteller() = default;
    virtual void setHerstellerId(const std::string& herstellerId) = 0;
    // Whether the manufacturer set last carries the numbered feature.
    virtual bool hasMerkmal(int merkmal) const = 0;
};

}  // namespace nubo::plugin2::iface
