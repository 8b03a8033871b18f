/*
 * Gives the plug-in access to the host's logger and drops log lines silently when the host has
 * none.
 */
#include "plugin/shell/HostLoggerAccess.h"

#include "nuboapi/FactoryFunctions.h"

namespace nubo::jux2 {

namespace iface = nubo::plugin2::iface;

iface::HostLogger* getLogger() {
    // Looked up once per process, called on every use.
    static const iface::LoggerFactory factory =
        iface::getFactoryById<iface::LoggerFactory>(iface::FACTORY_LOGGER);
    // A missing factory is remembered as well: once the first lookup fails, this returns null for
    // the rest of the process.
    return factory ? factory() : nullptr;
}

void logLine(int level, const std::string& text) {
    if (iface::HostLogger* logger = getLogger())
        logger->log(level, text);
}

bool isLogLevelEnabled(int level) {
    iface::HostLogger* logger = getLogger();
    return logger && logger->isEnabled(level);
}

}  // namespace nubo::jux2
