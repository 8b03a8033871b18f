#pragma once

// What a plug-in library exports for its forms: each form's data with its validator, print service and schema
// files, the registration of the plug-in, and the four service factories a form exports under its name
// (NUBO_FORM_EXPORTS). A plug-in's source defines its forms as ExportedForm constants and writes one line per
// form; its export map names the same functions.

#include "assets/EmbeddedTable.h"
#include "nuboapi/PluginRegistry.h"
#include "plugin/services/PluginRegistration.h"
#include "plugin/services/SelectListService.h"
#include "print/PrintingServices.h"
#include "util/Version.h"

#include <initializer_list>
#include <vector>

namespace nubo::forms {

// A print template embedded by the assets.
template <const nubo::assets::EmbeddedTable& (*table)()>
nubo::jux2::PrintTemplate embeddedTemplate() {
    const nubo::assets::EmbeddedTable& t = table();
    return {t.data, t.compressedSize, t.uncompressedSize};
}

enum class FormKind { kDeclaration, kChangeNotice };

// A form of the plug-in: its data, its generated validator (made once, at first use), its kind and its schema
// files.
template <typename Validator>
struct ExportedForm {
    const nubo::jux2::PluginForm& data;
    FormKind kind;
    const nubo::jux2::SchemaAssets& (*schemas)();

    const quarinrules_54_0::IJXValidator* validator() const {
        static const Validator instance;
        return &instance;
    }
    const nubo::jux2::ProcessingInfoList& processingInfo() const {
        static const nubo::jux2::ProcessingInfoList list = nubo::jux2::makeProcessingInfoEntries(
            kind == FormKind::kDeclaration ? nubo::jux2::erklaerungProcessingInfo(data.datenart)
                                           : nubo::jux2::aenderungProcessingInfo(data.datenart));
        return list;
    }
    nubo::plugin2::iface::IQuarinDataProcessingService* dataProcessing(
        nubo::plugin2::iface::HostContext* hostContext) const {
        if (kind == FormKind::kDeclaration)
            return nubo::jux2::makeDataProcessingService<
                nubo::grundsteuer::PrintingGrundsteuerDataProcessingService>(validator(), data,
                                                                             processingInfo(), hostContext);
        return nubo::jux2::makeDataProcessingService<
            nubo::grundsteuer::PrintingGrundsteuerAendAZDataProcessingService>(validator(), data,
                                                                               processingInfo(), hostContext);
    }
    bool registerIn(nubo::plugin2::iface::PluginRegistry* registry) const {
        return nubo::jux2::registerForm(registry, data, *validator());
    }
};

// Registers the plug-in and then its forms in the given order; the answer is the last form's registration.
template <typename... Forms>
bool registerPlugin(nubo::plugin2::iface::PluginRegistry* registry, const Forms&... forms) {
    if (!registry)
        return false;
    registry->registerPlugin("43, 2, 4, 0", "2025, 43, 2, 4", nubo::util::getRequiredVersionText());
    bool registered = false;
    ((registered = forms.registerIn(registry)), ...);
    return registered;
}

// The plug-in's types: the property-tax plug-ins are of type 2.
inline void pluginTypes(std::vector<int>* types) {
    if (types)
        types->push_back(2);
}

}  // namespace nubo::forms

#define NUBO_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

// The plug-in's entry points: nubo_plugin2_initialize registers the forms in the order given.
#define NUBO_PLUGIN_ENTRY(...)                                                                        \
    NUBO_PLUGIN_EXPORT bool nubo_plugin2_initialize(nubo::plugin2::iface::PluginRegistry* registry) { \
        return nubo::forms::registerPlugin(registry, __VA_ARGS__);                                    \
    }                                                                                                 \
    NUBO_PLUGIN_EXPORT void nubo_plugin_get_types(std::vector<int>* types) {                          \
        nubo::forms::pluginTypes(types);                                                              \
    }

// The four service factories of a form, exported as nubo_plugin_get_..._<name>.
#define NUBO_FORM_EXPORTS(name, form)                                                                      \
    NUBO_PLUGIN_EXPORT nubo::plugin2::iface::IQuarinDataProcessingService*                                 \
        nubo_plugin_get_dataprocessing_service_##name(nubo::plugin2::iface::HostContext* hostContext) {    \
        return (form).dataProcessing(hostContext);                                                         \
    }                                                                                                      \
    NUBO_PLUGIN_EXPORT nubo::plugin2::iface::IProcessingInfoService*                                       \
        nubo_plugin_get_processinginformation_service_##name(                                              \
            nubo::plugin2::iface::HostContext* hostContext) {                                              \
        return nubo::jux2::makeProcessingInfoService(hostContext, (form).processingInfo());                \
    }                                                                                                      \
    NUBO_PLUGIN_EXPORT nubo::plugin2::iface::ISchemaResolverService*                                       \
        nubo_plugin_get_schema_resolver_service_##name(nubo::plugin2::iface::HostContext* hostContext) {   \
        return nubo::jux2::makeSchemaResolverService(hostContext, (form).data, (form).schemas());          \
    }                                                                                                      \
    NUBO_PLUGIN_EXPORT nubo::plugin2::iface::ISelectListService* nubo_plugin_get_selectlistservice_##name( \
        nubo::plugin2::iface::HostContext* hostContext) {                                                  \
        return new nubo::jux2::SelectListService((form).validator(), hostContext);                         \
    }
