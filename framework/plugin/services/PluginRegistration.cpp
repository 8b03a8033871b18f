/*
 * Registers a form's services with the host and creates them. Text from the validator becomes a
 * property map, which accompanies each registration together with an export name built from a
 * fixed prefix and the form part. The factories then turn the form's constant data into service
 * objects. Properties that can't be read are left out, so they don't stop a registration.
 */
#include "plugin/services/PluginRegistration.h"

#include "nuboapi/PluginRegistry.h"
#include "plugin/services/SchemaResolverService.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "plugin/shell/PrintUtils.h"
#include "rules/formats/IJXValidator.h"

#include <boost/any.hpp>

#include <exception>

namespace iface = nubo::plugin2::iface;
namespace qr = quarinrules_54_0;

namespace nubo::jux2 {

namespace {

// Gives empty text both for a property that holds something other than a string and for one whose
// lookup throws. The pointer form of any_cast returns null on a type mismatch instead of throwing.
std::string propertyText(const qr::IJXValidator& validator, const std::string& key) {
    try {
        const boost::any value = validator.getProperty(key);
        if (const auto* text = boost::any_cast<std::string>(&value))
            return *text;
    } catch (const std::exception&) {
    }
    return {};
}

}  // namespace

PluginProperties makePluginProperties(const qr::IJXValidator& validator) {
    PluginProperties props;
    auto setText = [&](const char* key, const char* property) {
        const std::string value = propertyText(validator, property);
        // Empty text means there is no usable value, so the key is left out and the host never
        // sees a blank property.
        if (!value.empty())
            props[key] = value;
    };
    setText("Label-Information", "Version");
    setText("Branch-Information", "BranchUrsprung");
    setText("Datenart", "Datenart");
    try {
        // Chooses which version key the form gets: true gives Veranlagungszeitraum from VZ, false
        // gives Version from AppVersion. If the flag is missing or isn't a bool, neither key is
        // set.
        const boost::any basiert = validator.getProperty("VZbasiert");
        if (const auto* flag = boost::any_cast<bool>(&basiert)) {
            if (*flag)
                setText("Veranlagungszeitraum", "VZ");
            else
                setText("Version", "AppVersion");
        }
    } catch (const std::exception&) {
    }
    props["JUX Runtime-Version"] = "54_0";
    return props;
}

ProcessingInfoList makeProcessingInfoEntries(const ProcessingInfoList& list) {
    ProcessingInfoList result;
    result.reserve(list.size() + 1);
    // The fixed pair comes first, and a pair of the same name in the input is dropped. For
    // example, the pairs isBetaVersion=true and A=1 become isBetaVersion=false and A=1.
    result.emplace_back("isBetaVersion", "false");
    for (const auto& entry : list)
        if (entry.first != "isBetaVersion")
            result.push_back(entry);
    return result;
}

ProcessingInfoList makeProcessingInfoEntries(
    std::initializer_list<std::pair<std::string, std::string>> list) {
    // The explicit conversion selects the overload for ProcessingInfoList; passing the initializer
    // list on directly would call this function again.
    return makeProcessingInfoEntries(ProcessingInfoList(list));
}

// With the form part "grundsteuerwert", the prefix "nubo_plugin_get_selectlistservice_" gives
// "nubo_plugin_get_selectlistservice_grundsteuerwert".
std::string exportName(const char* prefix, const PluginForm& form) {
    return std::string(prefix) + form.formPart;
}

bool registerForm(iface::PluginRegistry* registry, const PluginForm& form,
                  const qr::IJXValidator& validator) {
    PluginProperties props = makePluginProperties(validator);
    registry->registerService(1, exportName("nubo_plugin_get_selectlistservice_", form), form.pluginName,
                              props);
    registry->registerService(4, exportName("nubo_plugin_get_processinginformation_service_", form),
                              form.pluginName, props);
    registry->registerService(7, exportName("nubo_plugin_get_schema_resolver_service_", form),
                              form.pluginName, props);
    // The same map serves all four registrations, so these two keys must be added after the first
    // three calls, or those services would be registered with them too.
    props["JUX Paketbezeichnung"] = form.packageName;
    props["Druckvorlage-Information"] =
        PrintUtils::getDruckvorlageInformation(form.templateName, form.templateVersion);
    registry->registerService(2, exportName("nubo_plugin_get_dataprocessing_service_", form), form.pluginName,
                              props);
    return true;
}

iface::IProcessingInfoService* makeProcessingInfoService(iface::HostContext* hostContext,
                                                         const ProcessingInfoList& list) {
    return fillProcessingInfoService(new ProcessingInfoService(hostContext), list);
}

iface::ISchemaResolverService* makeSchemaResolverService(iface::HostContext* hostContext,
                                                         const PluginForm& form, const SchemaAssets& assets) {
    // Null as second schema name makes the service's getSecondSchemaName return false.
    BaseResolverService* service =
        createSchemaResolverService(hostContext, form.mainSchemaName, nullptr, form.schemaLabel);
    service->addSchemas(assets.data, assets.names, assets.compressedSizes, assets.uncompressedSizes);
    return service;
}

void logMissingValidator(const PluginForm& form) {
    logLine(4, std::string("Validator fuer ") + form.datenart + " kann nicht erstellt werden");
}

}  // namespace nubo::jux2
