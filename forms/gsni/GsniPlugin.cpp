#include "gsni/GsniPlugin.h"

#include "assets/EmbeddedTable.h"

#include "grundsteueraendazni/JXValidator_nubo_grundsteueraendazni_2.h"
#include "grundsteuerni/JXValidator_nubo_grundsteuerni_2.h"
#include "gsni/SchemaAssets.h"
#include "nuboapi/PluginRegistry.h"
#include "plugin/services/PluginRegistration.h"
#include "plugin/services/SelectListService.h"
#include "print/PrintingServices.h"
#include "util/Version.h"

namespace iface = nubo::plugin2::iface;
namespace qr = quarinrules_54_0;
using nubo::jux2::PluginForm;
using nubo::jux2::ProcessingInfoList;

namespace nubo::grundsteuer {

namespace {

nubo::jux2::PrintTemplate aenderungTemplate() {
    const nubo::assets::EmbeddedTable& t = nubo::assets::grundsteueraendazniTemplate();
    return {t.data, t.compressedSize, t.uncompressedSize};
}

const PluginForm kErklaerung{"grundsteuerni",
                             "GrundsteuerNI_2",
                             "GrundsteuerNI",
                             "GrundsteuerNI_45.0_zu_27.0_v2",
                             "2_grundsteuerni.xml",
                             "45.0",
                             "quarin11_GrundsteuerNI_2_extern.xsd",
                             "2"};
const PluginForm kAenderung{"grundsteueraendazni",
                            "GrundsteuerAendAZNI_2",
                            "GrundsteuerAendAZNI",
                            "",
                            "2_grundsteueraendazni.xml",
                            "8.0",
                            "quarin11_GrundsteuerAendAZNI_2_extern.xsd",
                            "GrundsteuerAendAZNI (8.0-43.2-0)",
                            &aenderungTemplate};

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
    return nubo::jux2::registerForm(registry, kAenderung, *getGrundsteuerAendAZNIValidator());
}

const qr::IJXValidator* getGrundsteuerNIValidator() {
    static const nubo_grundsteuerni_2::JXValidator_nubo_grundsteuerni_2 validator;
    return &validator;
}

const qr::IJXValidator* getGrundsteuerAendAZNIValidator() {
    static const nubo_grundsteueraendazni_2::JXValidator_nubo_grundsteueraendazni_2 validator;
    return &validator;
}

}  // namespace nubo::grundsteuer

using namespace nubo::grundsteuer;

bool nubo_plugin2_initialize(iface::PluginRegistry* registry) {
    if (!registry)
        return false;
    registry->registerPlugin("43, 2, 4, 0", "2025, 43, 2, 4", nubo::util::getRequiredVersionText());
    nubo::jux2::registerForm(registry, kErklaerung, *getGrundsteuerNIValidator());
    return registerAendAZServices(registry);
}

void nubo_plugin_get_types(std::vector<int>* types) {
    if (types)
        types->push_back(2);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteuerni(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeDataProcessingService<PrintingGrundsteuerDataProcessingService>(
        getGrundsteuerNIValidator(), kErklaerung, erklaerungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteuerni(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeProcessingInfoService(hostContext, erklaerungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteuerni(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeSchemaResolverService(hostContext, kErklaerung,
                                                 nubo::gsni::grundsteuerniSchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerni(iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerNIValidator(), hostContext);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteueraendazni(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeDataProcessingService<PrintingGrundsteuerAendAZDataProcessingService>(
        getGrundsteuerAendAZNIValidator(), kAenderung, aenderungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteueraendazni(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeProcessingInfoService(hostContext, aenderungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteueraendazni(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeSchemaResolverService(hostContext, kAenderung,
                                                 nubo::gsni::grundsteueraendazniSchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendazni(
    iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerAendAZNIValidator(), hostContext);
}
