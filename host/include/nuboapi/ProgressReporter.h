#pragma once

#include "nuboapi/Export.h"

#include <cstdint>

namespace nubo::plugin2::iface {

// Phases of ProgressReporter::reportProgress.
enum ProgressPhase : uint32_t {
    PROGRESS_READ = 10,
    PROGRESS_WRITE = 20,
    PROGRESS_PROCESS = 30,
};

// Progress of a long call (factory id 4); the plug-in deletes it.
class NUBOAPI_EXPORT ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    virtual void reportProgress(uint32_t phase, uint32_t index, uint32_t count) = 0;
};

}  // namespace nubo::plugin2::iface
