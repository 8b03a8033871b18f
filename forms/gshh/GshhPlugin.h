/*
 * Declares the functions through which a host uses the Hamburg plug-in. Two of them serve the
 * whole library, one taking the registry and one a list of types; the others come as four service
 * getters per form, told apart by the form name at the end, and each takes the host context. The
 * validators of both forms are reached separately, through ordinary C++ functions.
 */
#pragma once

#include <vector>

// C linkage keeps the names unmangled, so they can be looked up as written; default visibility
// keeps them exported even in a build that hides symbols.
#define GSHH_EXPORT extern "C" __attribute__((visibility("default")))

namespace nubo::plugin2::iface {
// Forward declarations are enough because only pointers to these types are passed.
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

GSHH_EXPORT bool nubo_plugin2_initialize(nubo::plugin2::iface::PluginRegistry* registry);
// The vector crosses the library boundary despite C linkage, so host and plug-in need the same
// standard library ABI.
GSHH_EXPORT void nubo_plugin_get_types(std::vector<int>* types);
GSHH_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService*
nubo_plugin_get_dataprocessing_service_grundsteuerhh(nubo::plugin2::iface::HostContext* hostContext);
GSHH_EXPORT nubo::plugin2::iface::IProcessingInfoService*
nubo_plugin_get_processinginformation_service_grundsteuerhh(nubo::plugin2::iface::HostContext* hostContext);
GSHH_EXPORT nubo::plugin2::iface::ISchemaResolverService*
nubo_plugin_get_schema_resolver_service_grundsteuerhh(nubo::plugin2::iface::HostContext* hostContext);
GSHH_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerhh(
    nubo::plugin2::iface::HostContext* hostContext);
GSHH_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService*
nubo_plugin_get_dataprocessing_service_grundsteueraendazhh(nubo::plugin2::iface::HostContext* hostContext);
GSHH_EXPORT nubo::plugin2::iface::IProcessingInfoService*
nubo_plugin_get_processinginformation_service_grundsteueraendazhh(
    nubo::plugin2::iface::HostContext* hostContext);
GSHH_EXPORT nubo::plugin2::iface::ISchemaResolverService*
nubo_plugin_get_schema_resolver_service_grundsteueraendazhh(nubo::plugin2::iface::HostContext* hostContext);
GSHH_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendazhh(
    nubo::plugin2::iface::HostContext* hostContext);

namespace nubo::grundsteuer {

// Declared without GSHH_EXPORT, so these two keep their mangled C++ names.
const quarinrules_54_0::IJXValidator* getGrundsteuerHHValidator();
const quarinrules_54_0::IJXValidator* getGrundsteuerAendAZHHValidator();

}  // namespace nubo::grundsteuer
