#pragma once

#include "nuboapi/Export.h"

#include <string>

namespace nubo::plugin2::iface {

// Levels of HostLogger::log: 0 and 1 tracing, 2 summaries, 3 notes, 4 errors.
enum HostLogLevel : int {
    LOG_TRACE = 0,
    LOG_DEBUG = 1,
    LOG_SUMMARY = 2,
    LOG_NOTE = 3,
    LOG_ERROR = 4,
};

// The host's logger (factory id 8); owned by the host.
class NUBOAPI_EXPORT HostLogger {
public:
    virtual ~HostLogger() = default;
    virtual void log(int level, const std::string& text) = 0;
    virtual bool isEnabled(int level) const = 0;
};

}  // namespace nubo::plugin2::iface
