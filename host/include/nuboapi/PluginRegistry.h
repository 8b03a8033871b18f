/*
 * Gives a plug-in its view of the host and the calls that announce it there. The queries cover the
 * host, its language and what is already registered; registerPlugin passes three version texts,
 * and registerService ties an exported name to a service type and a plug-in name, the pair that
 * hasService asks for.
 */
#pragma once

#include "nuboapi/Export.h"

#include <map>
#include <string>

namespace nubo::plugin2::iface {

// Service types of PluginRegistry::registerService.
enum ServiceType : int {
    SERVICE_SELECT_LIST = 1,
    SERVICE_DATA_PROCESSING = 2,
    SERVICE_PROCESSING_INFO = 4,
    // A type of its own, not 1, 2 and 4 combined: compare types for equality, never as bit masks.
    SERVICE_SCHEMA_RESOLVER = 7,
};

// The host's registry of plug-ins and their services; argument of nubo_plugin2_initialize.
class NUBOAPI_EXPORT PluginRegistry {
public:
    virtual ~PluginRegistry() = default;
    virtual std::string getHostVersion() const = 0;
    virtual std::string getHostName() const = 0;
    virtual std::string getPluginDirectory() const = 0;
    virtual std::string getPluginFileName() const = 0;
    virtual int getPluginCount() const = 0;
    virtual int getServiceCount() const = 0;
    virtual bool hasService(int type, const std::string& pluginName) const = 0;
    virtual bool isPluginRegistered(const std::string& pluginName) const = 0;
    virtual std::string getLanguage() const = 0;
    virtual bool isTestHost() const = 0;
    virtual bool registerPlugin(const std::string& productVersion, const std::string& fileVersion,
                                const std::string& requiredVersion) = 0;
    virtual bool registerService(int type, const std::string& exportName, const std::string& pluginName,
                                 const std::map<std::string, std::string>& properties) = 0;
};

}  // namespace nubo::plugin2::iface
