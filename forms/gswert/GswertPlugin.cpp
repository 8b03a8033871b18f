#include "gswert/GswertPlugin.h"

#include "assets/EmbeddedTable.h"
#include "grundsteueraendaz/JXValidator_nubo_grundsteueraendaz_2.h"
#include "grundsteuerwert/JXValidator_nubo_grundsteuerwert_2.h"
#include "gswert/SchemaAssets.h"
#include "nuboapi/PluginRegistry.h"
#include "plugin/shell/HostLoggerAccess.h"
#include "plugin/shell/PrintUtils.h"
#include "plugin/services/SchemaResolverService.h"
#include "plugin/services/SelectListService.h"
#include "print/PrintingServices.h"
#include "rules/formats/IJXValidator.h"
#include "plugin/services/DataProcessingServices.h"
#include "util/Version.h"

#include <boost/any.hpp>

#include <exception>

namespace iface = nubo::plugin2::iface;
namespace qr = quarinrules_54_0;

namespace nubo::grundsteuer {

namespace {

// What differs between the two forms of the plug-in.
struct Form {
    const char* formPart;
    const char* pluginName;
    const char* datenart;
    const char* packageName;
    const char* templateName;
    const char* templateVersion;
    const char* mainSchemaName;
    const char* schemaLabel;
    const nubo::assets::EmbeddedTable& (*printTemplate)();
};

const Form kErklaerung{"grundsteuerwert", "Grundsteuerwert_2", "Grundsteuerwert", "Grundsteuerwert_53.0_zu_38.0_v2",
                       "2_grundsteuerwert.xml", "53.0", "quarin11_Grundsteuerwert_2_extern.xsd", "2",
                       &nubo::assets::grundsteuerwertTemplate};
const Form kAenderung{"grundsteueraendaz", "GrundsteuerAendAZ_2", "GrundsteuerAendAZ", "",
                      "2_grundsteueraendaz.xml", "8.0", "quarin11_GrundsteuerAendAZ_2_extern.xsd",
                      "GrundsteuerAendAZ (8.0-43.2-0)", &nubo::assets::grundsteueraendazTemplate};

std::string exportName(const char* prefix, const Form& form) {
    return std::string(prefix) + form.formPart;
}

const nubo::jux2::ProcessingInfoList& erklaerungList() {
    static const nubo::jux2::ProcessingInfoList list =
        makeProcessingInfoEntries(nubo::jux2::erklaerungProcessingInfo(kErklaerung.datenart));
    return list;
}

const nubo::jux2::ProcessingInfoList& aenderungList() {
    static const nubo::jux2::ProcessingInfoList list =
        makeProcessingInfoEntries(nubo::jux2::aenderungProcessingInfo(kAenderung.datenart));
    return list;
}

std::string propertyText(const qr::IJXValidator& validator, const std::string& key) {
    try {
        const boost::any value = validator.getProperty(key);
        if (const auto* text = boost::any_cast<std::string>(&value))
            return *text;
    } catch (const std::exception&) {
    }
    return {};
}

bool registerForm(iface::PluginRegistry* registry, const Form& form, const qr::IJXValidator& validator) {
    PluginProperties props = makePluginProperties(validator);
    registry->registerService(1, exportName("nubo_plugin_get_selectlistservice_", form), form.pluginName, props);
    registry->registerService(4, exportName("nubo_plugin_get_processinginformation_service_", form), form.pluginName,
                              props);
    registry->registerService(7, exportName("nubo_plugin_get_schema_resolver_service_", form), form.pluginName, props);
    props["JUX Paketbezeichnung"] = form.packageName;
    props["Druckvorlage-Information"] =
        nubo::jux2::PrintUtils::getDruckvorlageInformation(form.templateName, form.templateVersion);
    registry->registerService(2, exportName("nubo_plugin_get_dataprocessing_service_", form), form.pluginName, props);
    return true;
}

template <class Service>
iface::IQuarinDataProcessingService* makeDataProcessingService(const qr::IJXValidator* validator, const Form& form,
                                                               const nubo::jux2::ProcessingInfoList& list,
                                                               iface::HostContext* hostContext) {
    if (!validator) {
        nubo::jux2::logLine(4, std::string("Validator fuer ") + form.datenart + " kann nicht erstellt werden");
        return nullptr;
    }
    const nubo::assets::EmbeddedTable& printTemplate = form.printTemplate();
    return new Service(validator, printTemplate.data, printTemplate.compressedSize, printTemplate.uncompressedSize,
                       list, hostContext);
}

iface::ISchemaResolverService* makeResolver(iface::HostContext* hostContext, const Form& form,
                                            const nubo::gswert::SchemaAssets& assets) {
    nubo::jux2::BaseResolverService* service =
        nubo::jux2::createSchemaResolverService(hostContext, form.mainSchemaName, nullptr, form.schemaLabel);
    service->addSchemas(assets.data, assets.names, assets.compressedSizes, assets.uncompressedSizes);
    return service;
}

iface::IProcessingInfoService* makeInfoService(iface::HostContext* hostContext,
                                               const nubo::jux2::ProcessingInfoList& list) {
    return nubo::jux2::fillProcessingInfoService(new nubo::jux2::ProcessingInfoService(hostContext), list);
}

} // namespace

PluginProperties makePluginProperties(const qr::IJXValidator& validator) {
    PluginProperties props;
    auto setText = [&](const char* key, const char* property) {
        const std::string value = propertyText(validator, property);
        if (!value.empty())
            props[key] = value;
    };
    setText("Label-Information", "Version");
    setText("Branch-Information", "BranchUrsprung");
    setText("Datenart", "Datenart");
    try {
        const boost::any basiert = validator.getProperty("VZbasiert");
        if (const auto* flag = boost::any_cast<bool>(&basiert)) {
            if (*flag)
                setText("Veranlagungszeitraum", "VZ");
            else
                setText("Version", "AppVersion");
        }
    } catch (const std::exception&) {
    }
    props["JUX Runtime-Version"] = "54_0";
    return props;
}

nubo::jux2::ProcessingInfoList makeProcessingInfoEntries(const nubo::jux2::ProcessingInfoList& list) {
    nubo::jux2::ProcessingInfoList result;
    result.reserve(list.size() + 1);
    result.emplace_back("isBetaVersion", "false");
    for (const auto& entry : list)
        if (entry.first != "isBetaVersion")
            result.push_back(entry);
    return result;
}

nubo::jux2::ProcessingInfoList makeProcessingInfoEntries(std::initializer_list<std::pair<std::string, std::string>> list) {
    return makeProcessingInfoEntries(nubo::jux2::ProcessingInfoList(list));
}

bool registerAendAZServices(iface::PluginRegistry* registry) {
    return registerForm(registry, kAenderung, *getGrundsteuerAendAZValidator());
}

const qr::IJXValidator* getGrundsteuerwertValidator() {
    static const nubo_grundsteuerwert_2::JXValidator_nubo_grundsteuerwert_2 validator;
    return &validator;
}

const qr::IJXValidator* getGrundsteuerAendAZValidator() {
    static const nubo_grundsteueraendaz_2::JXValidator_nubo_grundsteueraendaz_2 validator;
    return &validator;
}

} // namespace nubo::grundsteuer

using namespace nubo::grundsteuer;

bool nubo_plugin2_initialize(iface::PluginRegistry* registry) {
    if (!registry)
        return false;
    registry->registerPlugin("43, 2, 4, 0", "2025, 43, 2, 4", nubo::util::getRequiredVersionText());
    registerForm(registry, kErklaerung, *getGrundsteuerwertValidator());
    return registerAendAZServices(registry);
}

void nubo_plugin_get_types(std::vector<int>* types) {
    if (types)
        types->push_back(2);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteuerwert(iface::HostContext* hostContext) {
    return makeDataProcessingService<PrintingGrundsteuerDataProcessingService>(
        getGrundsteuerwertValidator(), kErklaerung, erklaerungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteuerwert(
    iface::HostContext* hostContext) {
    return makeInfoService(hostContext, erklaerungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteuerwert(iface::HostContext* hostContext) {
    return makeResolver(hostContext, kErklaerung, nubo::gswert::grundsteuerwertSchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteuerwert(iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerwertValidator(), hostContext);
}

iface::IQuarinDataProcessingService* nubo_plugin_get_dataprocessing_service_grundsteueraendaz(
    iface::HostContext* hostContext) {
    return makeDataProcessingService<PrintingGrundsteuerAendAZDataProcessingService>(
        getGrundsteuerAendAZValidator(), kAenderung, aenderungList(), hostContext);
}

iface::IProcessingInfoService* nubo_plugin_get_processinginformation_service_grundsteueraendaz(
    iface::HostContext* hostContext) {
    return makeInfoService(hostContext, aenderungList());
}

iface::ISchemaResolverService* nubo_plugin_get_schema_resolver_service_grundsteueraendaz(iface::HostContext* hostContext) {
    return makeResolver(hostContext, kAenderung, nubo::gswert::grundsteueraendazSchemas());
}

iface::ISelectListService* nubo_plugin_get_selectlistservice_grundsteueraendaz(iface::HostContext* hostContext) {
    return new nubo::jux2::SelectListService(getGrundsteuerAendAZValidator(), hostContext);
}
