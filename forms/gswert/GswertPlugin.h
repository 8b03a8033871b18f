/*
 * Declares the plug-in's C entry points: one registration call, one type query and, for each of
 * two forms, four getters that take a host context and return a service interface. The form's name
 * is the suffix of its getters, so a further form needs its own set. Beside them stand plain C++
 * functions that register services and return the two validators, without the export attribute.
 */
#pragma once

#include <vector>

// C linkage keeps the symbol names unmangled, and default visibility exports them even from a
// build with -fvisibility=hidden.
#define GSWERT_EXPORT extern "C" __attribute__((visibility("default")))

namespace nubo::plugin2::iface {
// Forward declarations are enough because the signatures use these classes only through pointers.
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

GSWERT_EXPORT bool nubo_plugin2_initialize(nubo::plugin2::iface::PluginRegistry* registry);
GSWERT_EXPORT void nubo_plugin_get_types(std::vector<int>* types);
GSWERT_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService*
nubo_plugin_get_dataprocessing_service_grundsteuerwert(nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::IProcessingInfoService*
nubo_plugin_get_processinginformation_service_grundsteuerwert(nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::ISchemaResolverService*
nubo_plugin_get_schema_resolver_service_grundsteuerwert(nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerwert(
    nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService*
nubo_plugin_get_dataprocessing_service_grundsteueraendaz(nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::IProcessingInfoService*
nubo_plugin_get_processinginformation_service_grundsteueraendaz(
    nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::ISchemaResolverService*
nubo_plugin_get_schema_resolver_service_grundsteueraendaz(nubo::plugin2::iface::HostContext* hostContext);
GSWERT_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendaz(
    nubo::plugin2::iface::HostContext* hostContext);

namespace nubo::grundsteuer {

bool registerAendAZServices(nubo::plugin2::iface::PluginRegistry* registry);

const quarinrules_54_0::IJXValidator* getGrundsteuerwertValidator();
const quarinrules_54_0::IJXValidator* getGrundsteuerAendAZValidator();

}  // namespace nubo::grundsteuer
