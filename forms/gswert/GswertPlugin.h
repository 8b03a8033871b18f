#pragma once

#include "plugin/shell/ProcessingInfo.h"

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#define GSWERT_EXPORT extern "C" __attribute__((visibility("default")))

namespace nubo::plugin2::iface {
class HostContext;
class IProcessingInfoService;
class IQuarinDataProcessingService;
class ISchemaResolverService;
class ISelectListService;
class PluginRegistry;
}

namespace quarinrules_54_0 {
class IJXValidator;
}

GSWERT_EXPORT bool nubo_plugin2_initialize(nubo::plugin2::iface::PluginRegistry* registry);
GSWERT_EXPORT void nubo_plugin_get_types(std::vector<int>* types);
GSWERT_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteuerwert(
    nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteuerwert(
    nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteuerwert(
    nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerwert(
    nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteueraendaz(
    nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteueraendaz(
    nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteueraendaz(
    nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendaz(
    nubo::plugin2::iface::HostContext* hostContext);

namespace nubo::grundsteuer {

using PluginProperties = std::map<std::string, std::string>;

// The properties handed to the host with each service registration.
PluginProperties makePluginProperties(const quarinrules_54_0::IJXValidator& validator);

// "isBetaVersion" "false" first, then every other pair in list order.
nubo::jux2::ProcessingInfoList makeProcessingInfoEntries(
    std::initializer_list<std::pair<std::string, std::string>> list);
nubo::jux2::ProcessingInfoList makeProcessingInfoEntries(const nubo::jux2::ProcessingInfoList& list);

bool registerAendAZServices(nubo::plugin2::iface::PluginRegistry* registry);

const quarinrules_54_0::IJXValidator* getGrundsteuerwertValidator();
const quarinrules_54_0::IJXValidator* getGrundsteuerAendAZValidator();

} // namespace nubo::grundsteuer
