#pragma once

#include "nuboapi/Export.h"

#include <cstdint>
#include <string>

namespace nubo::plugin2::iface {

// Settings of the host (factory id 1); owned by the host. Each getter returns 0 when the key is known.
class NUBOAPI_EXPORT HostSettings {
public:
    virtual ~HostSettings() = default;
    virtual int getSetting(const std::string& key, std::string& value) const = 0;
    virtual int getSettingInt(const std::string& key, int32_t& value) const = 0;
    virtual int getSettingBool(const std::string& key, bool& value) const = 0;
};

}  // namespace nubo::plugin2::iface
