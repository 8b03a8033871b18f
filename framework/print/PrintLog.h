#pragma once

// Log lines of the print classes: composed only when the host's logger takes their level.

#include "plugin/shell/HostLoggerAccess.h"

#include <string>

namespace nubo::print2 {

template <class Compose>
void logIfEnabled(int level, Compose compose) {
    if (nubo::jux2::isLogLevelEnabled(level))
        nubo::jux2::logLine(level, compose());
}

inline void logError(const std::string& text) { nubo::jux2::logLine(4, text); }

}  // namespace nubo::print2
