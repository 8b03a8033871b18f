/*
 * Declares the C entry points through which a host reaches the plug-in: an initialiser that takes
 * the registry, a function that takes a list of types, and the same four service getters for each
 * of the two forms. The form's name ends each getter's name, since C linkage allows no overloads.
 * The host's types appear here as pointers, so forward declarations are enough.
 */
#pragma once

#include <vector>

// C linkage keeps the name unmangled, so the symbol can be looked up by its plain text; default
// visibility keeps it exported when a build hides symbols.
#define GSNI_EXPORT extern "C" __attribute__((visibility("default")))

namespace nubo::plugin2::iface {
class HostContext;
class IProcessingInfoService;
class IQuarinDataProcessingService;
class ISchemaResolverService;
class ISelectListService;
class PluginRegistry;
}  // namespace nubo::plugin2::iface

namespace quarinrules_54_0 {
class IJXValidator;
}

GSNI_EXPORT bool nubo_plugin2_initialize(nubo::plugin2::iface::PluginRegistry* registry);
// A std::vector crosses the library border here, so host and plug-in need the same standard
// library ABI.
GSNI_EXPORT void nubo_plugin_get_types(std::vector<int>* types);
GSNI_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService*
nubo_plugin_get_dataprocessing_service_grundsteuerni(nubo::plugin2::iface::HostContext* hostContext);
GSNI_EXPORT nubo::plugin2::iface::IProcessingInfoService*
nubo_plugin_get_processinginformation_service_grundsteuerni(nubo::plugin2::iface::HostContext* hostContext);
GSNI_EXPORT nubo::plugin2::iface::ISchemaResolverService*
nubo_plugin_get_schema_resolver_service_grundsteuerni(nubo::plugin2::iface::HostContext* hostContext);
GSNI_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerni(
    nubo::plugin2::iface::HostContext* hostContext);

GSNI_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService*
nubo_plugin_get_dataprocessing_service_grundsteueraendazni(nubo::plugin2::iface::HostContext* hostContext);
GSNI_EXPORT nubo::plugin2::iface::IProcessingInfoService*
nubo_plugin_get_processinginformation_service_grundsteueraendazni(
    nubo::plugin2::iface::HostContext* hostContext);
GSNI_EXPORT nubo::plugin2::iface::ISchemaResolverService*
nubo_plugin_get_schema_resolver_service_grundsteueraendazni(nubo::plugin2::iface::HostContext* hostContext);
GSNI_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendazni(
    nubo::plugin2::iface::HostContext* hostContext);

namespace nubo::grundsteuer {

const quarinrules_54_0::IJXValidator* getGrundsteuerNIValidator();
const quarinrules_54_0::IJXValidator* getGrundsteuerAendAZNIValidator();
// The change notice's registrations, after the declaration's.
bool registerAendAZServices(nubo::plugin2::iface::PluginRegistry* registry);

}  // namespace nubo::grundsteuer
