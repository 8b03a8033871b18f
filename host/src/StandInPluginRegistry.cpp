/*
 * Records the registrations of plug-ins and services in two separate lists and answers queries by
 * searching the services from the front.
 */
#include "standin/StandInPluginRegistry.h"

namespace nubo::standin {

bool StandInPluginRegistry::hasService(int type, const std::string& pluginName) const {
    for (const Service& s : services)
        if (s.type == type && s.pluginName == pluginName)
            return true;
    return false;
}

// Looks at services only: a plug-in known just through registerPlugin is not found.
bool StandInPluginRegistry::isPluginRegistered(const std::string& pluginName) const {
    for (const Service& s : services)
        if (s.pluginName == pluginName)
            return true;
    return false;
}

// Nothing is compared or refused, so repeated calls add repeated entries.
bool StandInPluginRegistry::registerPlugin(const std::string& productVersion, const std::string& fileVersion,
                                           const std::string& requiredVersion) {
    plugins.push_back({productVersion, fileVersion, requiredVersion});
    return true;
}

// Also keeps duplicates; the lookups above stop at the first match.
bool StandInPluginRegistry::registerService(int type, const std::string& exportName,
                                            const std::string& pluginName,
                                            const std::map<std::string, std::string>& properties) {
    services.push_back({type, exportName, pluginName, properties});
    return true;
}

}  // namespace nubo::standin
