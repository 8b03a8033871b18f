/*
 * Declares the functions through which a host starts the Hesse library and obtains the services of
 * its two forms. The host passes a registry to the initialising function; for each form, four
 * getters take a host context and return one service each. The form's name is the suffix of its
 * getters, since functions with C linkage cannot be overloaded. The two validator getters at the
 * end are ordinary C++ functions.
 */
#pragma once

#include <vector>

// C linkage keeps the names unmangled for lookup by plain name; default visibility exports them
// even when the build hides symbols.
#define GSHE_EXPORT extern "C" __attribute__((visibility("default")))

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

GSHE_EXPORT bool nubo_plugin2_initialize(nubo::plugin2::iface::PluginRegistry* registry);
// Despite C linkage a std::vector crosses the boundary, so both sides need the same standard
// library ABI.
GSHE_EXPORT void nubo_plugin_get_types(std::vector<int>* types);
GSHE_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService*
nubo_plugin_get_dataprocessing_service_grundsteuerhe(nubo::plugin2::iface::HostContext* hostContext);
GSHE_EXPORT nubo::plugin2::iface::IProcessingInfoService*
nubo_plugin_get_processinginformation_service_grundsteuerhe(nubo::plugin2::iface::HostContext* hostContext);
GSHE_EXPORT nubo::plugin2::iface::ISchemaResolverService*
nubo_plugin_get_schema_resolver_service_grundsteuerhe(nubo::plugin2::iface::HostContext* hostContext);
GSHE_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerhe(
    nubo::plugin2::iface::HostContext* hostContext);
GSHE_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService*
nubo_plugin_get_dataprocessing_service_grundsteueraendazhe(nubo::plugin2::iface::HostContext* hostContext);
GSHE_EXPORT nubo::plugin2::iface::IProcessingInfoService*
nubo_plugin_get_processinginformation_service_grundsteueraendazhe(
    nubo::plugin2::iface::HostContext* hostContext);
GSHE_EXPORT nubo::plugin2::iface::ISchemaResolverService*
nubo_plugin_get_schema_resolver_service_grundsteueraendazhe(nubo::plugin2::iface::HostContext* hostContext);
GSHE_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendazhe(
    nubo::plugin2::iface::HostContext* hostContext);

namespace nubo::grundsteuer {

const quarinrules_54_0::IJXValidator* getGrundsteuerHEValidator();
const quarinrules_54_0::IJXValidator* getGrundsteuerAendAZHEValidator();

}  // namespace nubo::grundsteuer
