#include "gshh/GshhPlugin.h"

#include "assets/EmbeddedTable.h"

#include "grundsteueraendazhh/JXValidator_nubo_grundsteueraendazhh_2.h"
#include "grundsteuerhh/JXValidator_nubo_grundsteuerhh_2.h"
#include "gshh/SchemaAssets.h"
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

const PluginForm kErklaerung{"grundsteuerhh",
                             "GrundsteuerHH_2",
                             "GrundsteuerHH",
                             "GrundsteuerHH_43.0_zu_25.0_v2",
                             "2_grundsteuerhh.xml",
                             "43.0",
                             "quarin11_GrundsteuerHH_2_extern.xsd",
                             "2",
                             &embeddedTemplate<&nubo::assets::grundsteuerhhTemplate>};
const PluginForm kAenderung{"grundsteueraendazhh",
                            "GrundsteuerAendAZHH_2",
                            "GrundsteuerAendAZHH",
                            "",
                            "2_grundsteueraendazhh.xml",
                            "10.0",
                            "quarin11_GrundsteuerAendAZHH_2_extern.xsd",
                            "GrundsteuerAendAZHH (10.0-43.2-0)",
                            &embeddedTemplate<&nubo::assets::grundsteueraendazhhTemplate>};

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

const qr::IJXValidator* getGrundsteuerHHValidator() {
    static const nubo_grundsteuerhh_2::JXValidator_nubo_grundsteuerhh_2 validator;
    return &validator;
}

const qr::IJXValidator* getGrundsteuerAendAZHHValidator() {
    static const nubo_grundsteueraendazhh_2::JXValidator_nubo_grundsteueraendazhh_2 validator;
    return &validator;
}

}  // namespace nubo::grundsteuer

using namespace nubo::grundsteuer;

// The printout's plug-in name: this library's file name.
const char* nubo::print2::printPluginName() { return "gshh"; }

bool nubo_plugin2_initialize(iface::PluginRegistry* registry) {
    if (!registry)
        return false;
    registry->registerPlugin("43, 2, 4, 0", "2025, 43, 2, 4", nubo::util::getRequiredVersionText());
    nubo::jux2::registerForm(registry, kErklaerung, *getGrundsteuerHHValidator());
    return nubo::jux2::registerForm(registry, kAenderung, *getGrundsteuerAendAZHHValidator());
}

void nubo_plugin_get_types(std::vector<int>* types) {
    if (types)
        types->push_back(2);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteuerhh(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeDataProcessingService<PrintingGrundsteuerDataProcessingService>(
        getGrundsteuerHHValidator(), kErklaerung, erklaerungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteuerhh(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeProcessingInfoService(hostContext, erklaerungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteuerhh(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeSchemaResolverService(hostContext, kErklaerung,
                                                 nubo::gshh::grundsteuerhhSchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerhh(iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerHHValidator(), hostContext);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteueraendazhh(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeDataProcessingService<PrintingGrundsteuerAendAZDataProcessingService>(
        getGrundsteuerAendAZHHValidator(), kAenderung, aenderungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteueraendazhh(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeProcessingInfoService(hostContext, aenderungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteueraendazhh(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeSchemaResolverService(hostContext, kAenderung,
                                                 nubo::gshh::grundsteueraendazhhSchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendazhh(
    iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerAendAZHHValidator(), hostContext);
}
