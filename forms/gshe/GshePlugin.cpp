#include "gshe/GshePlugin.h"

#include "assets/EmbeddedTable.h"

#include "grundsteueraendazhe/JXValidator_nubo_grundsteueraendazhe_2.h"
#include "grundsteuerhe/JXValidator_nubo_grundsteuerhe_2.h"
#include "gshe/SchemaAssets.h"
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

template <const nubo::assets::EmbeddedTable& (*table)()>
nubo::jux2::PrintTemplate embeddedTemplate() {
    const nubo::assets::EmbeddedTable& t = table();
    return {t.data, t.compressedSize, t.uncompressedSize};
}

const PluginForm kErklaerung{"grundsteuerhe",
                             "GrundsteuerHE_2",
                             "GrundsteuerHE",
                             "GrundsteuerHE_44.0_zu_28.0_v2",
                             "2_grundsteuerhe.xml",
                             "44.0",
                             "quarin11_GrundsteuerHE_2_extern.xsd",
                             "2",
                             &embeddedTemplate<&nubo::assets::grundsteuerheTemplate>};
const PluginForm kAenderung{"grundsteueraendazhe",
                            "GrundsteuerAendAZHE_2",
                            "GrundsteuerAendAZHE",
                            "",
                            "2_grundsteueraendazhe.xml",
                            "8.0",
                            "quarin11_GrundsteuerAendAZHE_2_extern.xsd",
                            "GrundsteuerAendAZHE (8.0-43.2-0)",
                            &embeddedTemplate<&nubo::assets::grundsteueraendazheTemplate>};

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

const qr::IJXValidator* getGrundsteuerHEValidator() {
    static const nubo_grundsteuerhe_2::JXValidator_nubo_grundsteuerhe_2 validator;
    return &validator;
}

const qr::IJXValidator* getGrundsteuerAendAZHEValidator() {
    static const nubo_grundsteueraendazhe_2::JXValidator_nubo_grundsteueraendazhe_2 validator;
    return &validator;
}

}  // namespace nubo::grundsteuer

using namespace nubo::grundsteuer;

bool nubo_plugin2_initialize(iface::PluginRegistry* registry) {
    if (!registry)
        return false;
    registry->registerPlugin("43, 2, 4, 0", "2025, 43, 2, 4", nubo::util::getRequiredVersionText());
    nubo::jux2::registerForm(registry, kErklaerung, *getGrundsteuerHEValidator());
    return nubo::jux2::registerForm(registry, kAenderung, *getGrundsteuerAendAZHEValidator());
}

void nubo_plugin_get_types(std::vector<int>* types) {
    if (types)
        types->push_back(2);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteuerhe(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeDataProcessingService<PrintingGrundsteuerDataProcessingService>(
        getGrundsteuerHEValidator(), kErklaerung, erklaerungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteuerhe(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeProcessingInfoService(hostContext, erklaerungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteuerhe(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeSchemaResolverService(hostContext, kErklaerung,
                                                 nubo::gshe::grundsteuerheSchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerhe(iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerHEValidator(), hostContext);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteueraendazhe(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeDataProcessingService<PrintingGrundsteuerAendAZDataProcessingService>(
        getGrundsteuerAendAZHEValidator(), kAenderung, aenderungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteueraendazhe(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeProcessingInfoService(hostContext, aenderungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteueraendazhe(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeSchemaResolverService(hostContext, kAenderung,
                                                 nubo::gshe::grundsteueraendazheSchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendazhe(
    iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerAendAZHEValidator(), hostContext);
}
