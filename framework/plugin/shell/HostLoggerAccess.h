#pragma once

#include "nuboapi/HostLogger.h"

#include <string>

namespace nubo::jux2 {

// The host's logger for one log line, or null when the host offers none; never deleted by the caller.
nubo::plugin2::iface::HostLogger* getLogger();

// Writes one line to the host's logger, when there is one.
void logLine(int level, const std::string& text);

// Whether the host's logger takes lines of the level; false without a logger.
bool isLogLevelEnabled(int level);

}  // namespace nubo::jux2
