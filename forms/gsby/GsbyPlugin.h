/*
 * Declares the entry points through which a host uses the Bavarian plug-in. Two functions serve
 * the plug-in as a whole, registration and the list of types; the others hand out services, with
 * the same four getters for each of the two forms, told apart by the form name at the end.
 */
#pragma once

#include <vector>

// C linkage keeps the names unmangled, so they can be looked up by their plain text, and default
// visibility exports them even when the library is built with hidden symbols.
#define GSBY_EXPORT extern "C" __attribute__((visibility("default")))

namespace nubo::plugin2::iface {
// Forward declarations are enough, since the functions below only pass pointers to these classes.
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

GSBY_EXPORT bool nubo_plugin2_initialize(nubo::plugin2::iface::PluginRegistry* registry);
// The result comes back through the caller's vector. C linkage changes only the name, so both
// sides still need the same std::vector layout.
GSBY_EXPORT void nubo_plugin_get_types(std::vector<int>* types);
GSBY_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService*
nubo_plugin_get_dataprocessing_service_grundsteuerby(nubo::plugin2::iface::HostContext* hostContext);
GSBY_EXPORT nubo::plugin2::iface::IProcessingInfoService*
nubo_plugin_get_processinginformation_service_grundsteuerby(nubo::plugin2::iface::HostContext* hostContext);
GSBY_EXPORT nubo::plugin2::iface::ISchemaResolverService*
nubo_plugin_get_schema_resolver_service_grundsteuerby(nubo::plugin2::iface::HostContext* hostContext);
GSBY_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerby(
    nubo::plugin2::iface::HostContext* hostContext);

GSBY_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService*
nubo_plugin_get_dataprocessing_service_grundsteueraendazby(nubo::plugin2::iface::HostContext* hostContext);
GSBY_EXPORT nubo::plugin2::iface::IProcessingInfoService*
nubo_plugin_get_processinginformation_service_grundsteueraendazby(
    nubo::plugin2::iface::HostContext* hostContext);
GSBY_EXPORT nubo::plugin2::iface::ISchemaResolverService*
nubo_plugin_get_schema_resolver_service_grundsteueraendazby(nubo::plugin2::iface::HostContext* hostContext);
GSBY_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendazby(
    nubo::plugin2::iface::HostContext* hostContext);

namespace nubo::grundsteuer {

// Not marked GSBY_EXPORT, unlike the functions above. The validators are returned as pointers to
// const, so callers cannot change them.
const quarinrules_54_0::IJXValidator* getGrundsteuerBYValidator();
const quarinrules_54_0::IJXValidator* getGrundsteuerAendAZBYValidator();
// The change notice's registrations, after the declaration's.
bool registerAendAZServices(nubo::plugin2::iface::PluginRegistry* registry);

}  // namespace nubo::grundsteuer
