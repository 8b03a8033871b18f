#include "gswert/GswertPlugin.h"

#include "assets/EmbeddedTable.h"

#include "grundsteueraendaz/JXValidator_nubo_grundsteueraendaz_2.h"
#include "grundsteuerwert/JXValidator_nubo_grundsteuerwert_2.h"
#include "gswert/SchemaAssets.h"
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

const PluginForm kErklaerung{"grundsteuerwert",
                             "Grundsteuerwert_2",
                             "Grundsteuerwert",
                             "Grundsteuerwert_53.0_zu_38.0_v2",
                             "2_grundsteuerwert.xml",
                             "53.0",
                             "quarin11_Grundsteuerwert_2_extern.xsd",
                             "2",
                             &embeddedTemplate<&nubo::assets::grundsteuerwertTemplate>};
const PluginForm kAenderung{"grundsteueraendaz",
                            "GrundsteuerAendAZ_2",
                            "GrundsteuerAendAZ",
                            "",
                            "2_grundsteueraendaz.xml",
                            "8.0",
                            "quarin11_GrundsteuerAendAZ_2_extern.xsd",
                            "GrundsteuerAendAZ (8.0-43.2-0)",
                            &embeddedTemplate<&nubo::assets::grundsteueraendazTemplate>};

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
    return nubo::jux2::registerForm(registry, kAenderung, *getGrundsteuerAendAZValidator());
}

const qr::IJXValidator* getGrundsteuerwertValidator() {
    static const nubo_grundsteuerwert_2::JXValidator_nubo_grundsteuerwert_2 validator;
    return &validator;
}

const qr::IJXValidator* getGrundsteuerAendAZValidator() {
    static const nubo_grundsteueraendaz_2::JXValidator_nubo_grundsteueraendaz_2 validator;
    return &validator;
}

}  // namespace nubo::grundsteuer

using namespace nubo::grundsteuer;

// The printout's plug-in name: this library's file name.
const char* nubo::print2::printPluginName() { return "gswert"; }

bool nubo_plugin2_initialize(iface::PluginRegistry* registry) {
    if (!registry)
        return false;
    registry->registerPlugin("43, 2, 4, 0", "2025, 43, 2, 4", nubo::util::getRequiredVersionText());
    nubo::jux2::registerForm(registry, kErklaerung, *getGrundsteuerwertValidator());
    return registerAendAZServices(registry);
}

void nubo_plugin_get_types(std::vector<int>* types) {
    if (types)
        types->push_back(2);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteuerwert(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeDataProcessingService<PrintingGrundsteuerDataProcessingService>(
        getGrundsteuerwertValidator(), kErklaerung, erklaerungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteuerwert(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeProcessingInfoService(hostContext, erklaerungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteuerwert(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeSchemaResolverService(hostContext, kErklaerung,
                                                 nubo::gswert::grundsteuerwertSchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerwert(
    iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerwertValidator(), hostContext);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteueraendaz(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeDataProcessingService<PrintingGrundsteuerAendAZDataProcessingService>(
        getGrundsteuerAendAZValidator(), kAenderung, aenderungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteueraendaz(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeProcessingInfoService(hostContext, aenderungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteueraendaz(
    iface::HostContext* hostContext) {
    return nubo::jux2::makeSchemaResolverService(hostContext, kAenderung,
                                                 nubo::gswert::grundsteueraendazSchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendaz(
    iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerAendAZValidator(), hostContext);
}
