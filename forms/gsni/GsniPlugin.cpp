#include "gsni/GsniPlugin.h"

#include "grundsteuerni/JXValidator_nubo_grundsteuerni_2.h"
#include "gsni/SchemaAssets.h"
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

const PluginForm kErklaerung{"grundsteuerni",
                             "GrundsteuerNI_2",
                             "GrundsteuerNI",
                             "GrundsteuerNI_45.0_zu_27.0_v2",
                             "2_grundsteuerni.xml",
                             "45.0",
                             "quarin11_GrundsteuerNI_2_extern.xsd",
                             "2"};

const ProcessingInfoList& erklaerungList() {
    static const ProcessingInfoList list =
        nubo::jux2::makeProcessingInfoEntries(nubo::jux2::erklaerungProcessingInfo(kErklaerung.datenart));
    return list;
}

}  // namespace

const qr::IJXValidator* getGrundsteuerNIValidator() {
    static const nubo_grundsteuerni_2::JXValidator_nubo_grundsteuerni_2 validator;
    return &validator;
}

}  // namespace nubo::grundsteuer

using namespace nubo::grundsteuer;

// The printout's plug-in name: this library's file name.
const char* nubo::print2::printPluginName() { return "gsni"; }

// The change notice GrundsteuerAendAZNI registers after the declaration once it is built.
bool nubo_plugin2_initialize(iface::PluginRegistry* registry) {
    if (!registry)
        return false;
    registry->registerPlugin("43, 2, 4, 0", "2025, 43, 2, 4", nubo::util::getRequiredVersionText());
    return nubo::jux2::registerForm(registry, kErklaerung, *getGrundsteuerNIValidator());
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
