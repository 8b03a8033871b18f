/*
 * Answers questions about the host with fixed values and keeps registered plug-ins and services in
 * two public vectors. The counts are read from these vectors at each call, so they stay right even
 * when a caller edits the vectors directly.
 */
#pragma once

#include "nuboapi/PluginRegistry.h"

#include <map>
#include <string>
#include <vector>

namespace nubo::standin {

// Records what a plug-in registers.
class NUBOAPI_EXPORT StandInPluginRegistry : public nubo::plugin2::iface::PluginRegistry {
public:
    struct Service {
        int type = 0;
        std::string exportName, pluginName;
        std::map<std::string, std::string> properties;
    };
    // Carries versions but no name; in this class a plug-in's name is kept only in
    // Service::pluginName.
    struct Plugin {
        std::string productVersion, fileVersion, requiredVersion;
    };

    std::vector<Plugin> plugins;
    std::vector<Service> services;

    std::string getHostVersion() const override { return "43.2.4.0"; }
    std::string getHostName() const override { return "gshost"; }
    std::string getPluginDirectory() const override { return {}; }
    std::string getPluginFileName() const override { return {}; }
    // The interface counts in int, hence the cast from size_t. Two entries with equal versions
    // count as two, since a vector does not merge duplicates.
    int getPluginCount() const override { return static_cast<int>(plugins.size()); }
    int getServiceCount() const override { return static_cast<int>(services.size()); }
    bool hasService(int type, const std::string& pluginName) const override;
    bool isPluginRegistered(const std::string& pluginName) const override;
    std::string getLanguage() const override { return "de"; }
    bool isTestHost() const override { return true; }
    bool registerPlugin(const std::string& productVersion, const std::string& fileVersion,
                        const std::string& requiredVersion) override;
    bool registerService(int type, const std::string& exportName, const std::string& pluginName,
                         const std::map<std::string, std::string>& properties) override;
};

}  // namespace nubo::standin
