#include "gsby/GsbyPlugin.h"

#include "assets/EmbeddedTable.h"

#include "grundsteueraendazby/JXValidator_nubo_grundsteueraendazby_2.h"
#include "grundsteuerby/JXValidator_nubo_grundsteuerby_2.h"
#include "gsby/SchemaAssets.h"
#include "nuboapi/PluginRegistry.h"
#include "plugin/services/PluginRegistration.h"
#include "plugin/services/SelectListService.h"
#include "print/Preparations.h"
#include "print/PrintingServices.h"
#include "util/Version.h"

namespace iface = nubo::plugin2::iface;
namespace qr = quarinrules_54_0;
using nubo::jux2::PluginForm;
using nubo::jux2::ProcessingInfoList;

namespace nubo::grundsteuer {

namespace {

template <const nubo::assets::EmbeddedTable& (*table)()>
nubo::jux2::PrintTemplate embeddedTemplate() {
    const nubo::assets::EmbeddedTable& t = table();
    return {t.data, t.compressedSize, t.uncompressedSize};
}

const PluginForm kErklaerung{"grundsteuerby",
                             "GrundsteuerBY_2",
                             "GrundsteuerBY",
                             "GrundsteuerBY_44.0_zu_26.0_v2",
                             "2_grundsteuerby.xml",
                             "44.0",
                             "quarin11_GrundsteuerBY_2_extern.xsd",
                             "2",
                             &embeddedTemplate<&nubo::assets::grundsteuerbyTemplate>};
const PluginForm kAenderung{"grundsteueraendazby",
                            "GrundsteuerAendAZBY_2",
                            "GrundsteuerAendAZBY",
                            "",
                            "2_grundsteueraendazby.xml",
                            "8.0",
                            "quarin11_GrundsteuerAendAZBY_2_extern.xsd",
                            "GrundsteuerAendAZBY (8.0-43.2-0)",
                            &embeddedTemplate<&nubo::assets::grundsteueraendazbyTemplate>};

const ProcessingInfoList& erklaerungList() {
    static const ProcessingInfoList list =
        nubo::jux2::makeProcessingInfoEntries(nubo::jux2::erklaerungProcessingInfo(kErklaerung.datenart));
    return list;
}

const ProcessingInfoList& aenderungList() {
    static const ProcessingInfoList list =
        nubo::jux2::makeProcessingInfoEntries(nubo::jux2::aenderungProcessingInfo(kAenderung.datenart));
    return list;
}

}  // namespace

bool registerAendAZServices(iface::PluginRegistry* registry) {
    return nubo::jux2::registerForm(registry, kAenderung, *getGrundsteuerAendAZBYValidator());
}

const qr::IJXValidator* getGrundsteuerBYValidator() {
    static const nubo_grundsteuerby_2::JXValidator_nubo_grundsteuerby_2 validator;
    return &validator;
}

const qr::IJXValidator* getGrundsteuerAendAZBYValidator() {
    static const nubo_grundsteueraendazby_2::JXValidator_nubo_grundsteueraendazby_2 validator;
    return &validator;
}

}  // namespace nubo::grundsteuer

using namespace nubo::grundsteuer;

// The printout's plug-in name: this library's file name.
const char* nubo::print2::printPluginName() { return "gsby"; }

bool nubo_plugin2_initialize(iface::PluginRegistry* registry) {
    if (!registry)
        return false;
    registry->registerPlugin("43, 2, 4, 0", "2025, 43, 2, 4", nubo::util::getRequiredVersionText());
    nubo::jux2::registerForm(registry, kErklaerung, *getGrundsteuerBYValidator());
    return registerAendAZServices(registry);
}

void nubo_plugin_get_types(std::vector<int>* types) {
    if (types)
        types->push_back(2);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteuerby(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeDataProcessingService<PrintingGrundsteuerDataProcessingService>(
        getGrundsteuerBYValidator(), kErklaerung, erklaerungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteuerby(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeProcessingInfoService(hostContext, erklaerungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteuerby(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeSchemaResolverService(hostContext, kErklaerung,
                                                 nubo::gsby::grundsteuerbySchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerby(iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerBYValidator(), hostContext);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteueraendazby(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeDataProcessingService<PrintingGrundsteuerAendAZDataProcessingService>(
        getGrundsteuerAendAZBYValidator(), kAenderung, aenderungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteueraendazby(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeProcessingInfoService(hostContext, aenderungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteueraendazby(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeSchemaResolverService(hostContext, kAenderung,
                                                 nubo::gsby::grundsteueraendazbySchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendazby(
    iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerAendAZBYValidator(), hostContext);
}
