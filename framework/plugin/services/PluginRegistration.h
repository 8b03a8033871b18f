#pragma once

// What every plug-in library does with its forms: registers their services with the host and creates them.
// A plug-in holds the data of its forms and its exports; the code is this one.

#include "plugin/shell/ProcessingInfo.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace nubo::plugin2::iface {
class HostContext;
class IProcessingInfoService;
class IQuarinDataProcessingService;
class ISchemaResolverService;
class PluginRegistry;
}  // namespace nubo::plugin2::iface

namespace quarinrules_54_0 {
class IJXValidator;
}

namespace nubo::jux2 {

// An embedded print template: its zlib-compressed bytes and both sizes.
struct PrintTemplate {
    const unsigned char* data = nullptr;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
};

// What differs between the forms of the plug-ins.
struct PluginForm {
    const char* formPart;         // of the export names, "grundsteuerwert"
    const char* pluginName;       // "Grundsteuerwert_2"
    const char* datenart;         // "Grundsteuerwert"
    const char* packageName;      // "JUX Paketbezeichnung"
    const char* templateName;     // print template "2_grundsteuerwert.xml"
    const char* templateVersion;  // "53.0"
    const char* mainSchemaName;   // "quarin11_Grundsteuerwert_2_extern.xsd"
    const char* schemaLabel;      // "2"
    // The form's embedded print template (zlib-compressed); none without a function.
    PrintTemplate (*printTemplate)() = nullptr;
};

// A form's schema files, embedded zlib-compressed at build time; the lists end with a null pointer.
struct SchemaAssets {
    const unsigned char* const* data;
    const char* const* names;
    const uint32_t* compressedSizes;
    const uint32_t* uncompressedSizes;
};

using PluginProperties = std::map<std::string, std::string>;

// The properties handed to the host with each service registration.
PluginProperties makePluginProperties(const quarinrules_54_0::IJXValidator& validator);

// "isBetaVersion" "false" first, then every other pair in list order.
ProcessingInfoList makeProcessingInfoEntries(std::initializer_list<std::pair<std::string, std::string>> list);
ProcessingInfoList makeProcessingInfoEntries(const ProcessingInfoList& list);

// The form's name of a factory export: the prefix followed by the form part.
std::string exportName(const char* prefix, const PluginForm& form);

// Registers the form's services with the host: select list (1), processing information (4) and schema
// resolver (7) with the validator's properties, then data processing (2) with the package name and the print
// template added. Returns true.
bool registerForm(nubo::plugin2::iface::PluginRegistry* registry, const PluginForm& form,
                  const quarinrules_54_0::IJXValidator& validator);

// A new processing-information service filled with the list.
nubo::plugin2::iface::IProcessingInfoService* makeProcessingInfoService(
    nubo::plugin2::iface::HostContext* hostContext, const ProcessingInfoList& list);

// A new schema resolver of the form with its schema files.
nubo::plugin2::iface::ISchemaResolverService* makeSchemaResolverService(
    nubo::plugin2::iface::HostContext* hostContext, const PluginForm& form, const SchemaAssets& assets);

// Without a validator: logs "Validator fuer <Datenart> kann nicht erstellt werden" at level 4.
void logMissingValidator(const PluginForm& form);

// A new data-processing service of the form over its validator; null, logged, without one.
template <class Service>
nubo::plugin2::iface::IQuarinDataProcessingService* makeDataProcessingService(
    const quarinrules_54_0::IJXValidator* validator, const PluginForm& form, const ProcessingInfoList& list,
    nubo::plugin2::iface::HostContext* hostContext) {
    if (!validator) {
        logMissingValidator(form);
        return nullptr;
    }
    const PrintTemplate print = form.printTemplate ? form.printTemplate() : PrintTemplate{};
    return new Service(validator, print.data, print.compressedSize, print.uncompressedSize, list,
                       hostContext);
}

}  // namespace nubo::jux2
