#pragma once

// The checks every plug-in library's tests make: its registration (the plug-in, then each form's four
// services in the order select list, processing information, schema resolver, data processing, with the
// form's properties) and what gshost's info prints of it, exactly the names it exports (the four factories
// and the validator's create and release functions per form, the entry points), each form's processing
// information, schemas and select lists, and checks and prints through gshost. A form is given by its data.

#include "nuboapi/PluginRegistry.h"
#include "nuboapi/Services.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInPluginRegistry.h"
#include "testsupport/GshostRun.h"
#include "testsupport/PluginLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace nubo::testsupport {

struct RegisteredForm {
    std::string part;           // of the export names, "grundsteuerni"
    std::string pluginName;     // "GrundsteuerNI_2"
    std::string datenart;       // "GrundsteuerNI"
    std::string label;          // "45.0"
    std::string package;        // "GrundsteuerNI_45.0_zu_27.0_v2", empty for a change notice
    std::string printTemplate;  // "2_grundsteuerni.xml"
};

inline void expectRegistration(const PluginLibrary& library, const std::vector<RegisteredForm>& forms) {
    namespace iface = nubo::plugin2::iface;
    nubo::standin::StandInPluginRegistry registry;
    auto initialize = library.get<bool (*)(iface::PluginRegistry*)>("nubo_plugin2_initialize");
    auto types = library.get<void (*)(std::vector<int>*)>("nubo_plugin_get_types");
    ASSERT_NE(initialize, nullptr);
    ASSERT_NE(types, nullptr);
    EXPECT_FALSE(initialize(nullptr));
    EXPECT_TRUE(initialize(&registry));
    ASSERT_EQ(registry.plugins.size(), 1u);
    EXPECT_EQ(registry.plugins[0].productVersion, "43, 2, 4, 0");
    EXPECT_EQ(registry.plugins[0].fileVersion, "2025, 43, 2, 4");
    EXPECT_EQ(registry.plugins[0].requiredVersion, "42.0.0.0");
    ASSERT_EQ(registry.services.size(), 4 * forms.size());
    for (std::size_t f = 0; f < forms.size(); ++f) {
        const RegisteredForm& form = forms[f];
        const std::map<std::string, std::string> properties{{"Label-Information", form.label},
                                                            {"Datenart", form.datenart},
                                                            {"Version", "2"},
                                                            {"JUX Runtime-Version", "54_0"}};
        std::map<std::string, std::string> processing = properties;
        processing["JUX Paketbezeichnung"] = form.package;
        processing["Druckvorlage-Information"] = form.printTemplate + "*" + form.label;
        const struct {
            int type;
            std::string exportName;
            const std::map<std::string, std::string>& properties;
        } expected[] = {{1, "nubo_plugin_get_selectlistservice_" + form.part, properties},
                        {4, "nubo_plugin_get_processinginformation_service_" + form.part, properties},
                        {7, "nubo_plugin_get_schema_resolver_service_" + form.part, properties},
                        {2, "nubo_plugin_get_dataprocessing_service_" + form.part, processing}};
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& s = registry.services[4 * f + k];
            EXPECT_EQ(s.type, expected[k].type) << form.part << " " << k;
            EXPECT_EQ(s.exportName, expected[k].exportName) << form.part << " " << k;
            EXPECT_EQ(s.pluginName, form.pluginName) << form.part << " " << k;
            EXPECT_EQ(s.properties, expected[k].properties) << form.part << " " << k;
            EXPECT_NE(library.get<void*>(s.exportName.c_str()), nullptr) << s.exportName;
        }
    }
    std::vector<int> list{5};
    types(&list);
    EXPECT_EQ(list, (std::vector<int>{5, 2}));
}

inline void expectExactExports(const std::string& path, const std::vector<RegisteredForm>& forms) {
    std::vector<std::string> symbols = exportedNames(path);
    std::sort(symbols.begin(), symbols.end());
    std::vector<std::string> expected{"nubo_plugin2_initialize", "nubo_plugin_get_types"};
    for (const RegisteredForm& form : forms) {
        const std::string ns = "nubo_" + form.part + "_2";
        const std::string validator = ns + "::JXValidator_" + ns;
        expected.push_back(ns + "::ErzeugeJXValidator_" + ns + "()");
        expected.push_back(ns + "::ReleaseJXValidator_" + ns + "(" + validator + " const*)");
        for (const char* kind : {"dataprocessing_service_", "processinginformation_service_",
                                 "schema_resolver_service_", "selectlistservice_"})
            expected.push_back(std::string("nubo_plugin_get_") + kind + form.part);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(symbols, expected);
}

// What `gshost info <plug-in>` prints of the registration of the forms.
inline std::string infoText(const std::vector<RegisteredForm>& forms) {
    std::string text =
        "initialize: true\n"
        "plugin: product version \"43, 2, 4, 0\", file version \"2025, 43, 2, 4\", required version "
        "\"42.0.0.0\"\n"
        "types: 2\n";
    for (const RegisteredForm& form : forms) {
        const std::string properties = "  Datenart = " + form.datenart +
                                       "\n  JUX Runtime-Version = 54_0\n  Label-Information = " + form.label +
                                       "\n  Version = 2\n";
        const std::string head = " " + form.pluginName + " nubo_plugin_get_";
        text += "service 1" + head + "selectlistservice_" + form.part + "\n" + properties;
        text += "service 4" + head + "processinginformation_service_" + form.part + "\n" + properties;
        text += "service 7" + head + "schema_resolver_service_" + form.part + "\n" + properties;
        text += "service 2" + head + "dataprocessing_service_" + form.part +
                "\n  Datenart = " + form.datenart + "\n  Druckvorlage-Information = " + form.printTemplate +
                "*" + form.label + "\n  JUX Paketbezeichnung = " + form.package +
                "\n  JUX Runtime-Version = 54_0\n  Label-Information = " + form.label + "\n  Version = 2\n";
    }
    return text;
}

inline void expectInfo(const std::string& plugin, const std::vector<RegisteredForm>& forms) {
    const GshostRun run = runGshost("info " + plugin);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, infoText(forms));
}

// A service of a form, made by its factory with a host context of its own.
template <typename Service>
std::unique_ptr<Service> serviceOf(const PluginLibrary& library, const std::string& factoryName) {
    auto factory = library.get<Service* (*)(nubo::plugin2::iface::HostContext*)>(factoryName.c_str());
    EXPECT_NE(factory, nullptr) << factoryName;
    return std::unique_ptr<Service>(factory ? factory(new nubo::standin::StandInHostContext()) : nullptr);
}

using ProcessingValues = std::vector<std::pair<std::string, std::string>>;

// The processing information of a declaration; it has neither input nor compressed size limit.
inline ProcessingValues declarationProcessingValues(const std::string& datenart) {
    return {{"isBetaVersion", "false"},
            {"verfahren", "QuarinErklaerung"},
            {"datenArt", datenart},
            {"allowNonAuthenticatedTransmission", "false"},
            {"allowAuthenticatedTransmission", "true"},
            {"allowPrinting", "true"},
            {"transformNutzdaten", "true"},
            {"allowTransportSchluessel", "false"},
            {"validateXmlFull", "true"},
            {"allowMultipleData", "4294967295"}};
}

// The processing information of a change notice: one data block, limited sizes.
inline ProcessingValues noticeProcessingValues(const std::string& datenart) {
    return {{"isBetaVersion", "false"},
            {"verfahren", "QuarinNachricht"},
            {"datenArt", datenart},
            {"allowNonAuthenticatedTransmission", "false"},
            {"allowAuthenticatedTransmission", "true"},
            {"allowPrinting", "true"},
            {"transformNutzdaten", "true"},
            {"allowTransportSchluessel", "false"},
            {"validateXmlFull", "true"},
            {"maxInputSize", "52428800"},
            {"maxCompressedSize", "104857600"},
            {"allowMultipleData", "1"}};
}

// The form's processing information gives each of the values and none for the absent keys (which leave
// the answer as it was).
inline void expectProcessingValues(const PluginLibrary& library, const std::string& part,
                                   const ProcessingValues& values,
                                   const std::vector<std::string>& absent = {}) {
    auto service = serviceOf<nubo::plugin2::iface::IProcessingInfoService>(
        library, "nubo_plugin_get_processinginformation_service_" + part);
    ASSERT_NE(service, nullptr);
    for (const auto& [key, value] : values) {
        std::string answer;
        EXPECT_TRUE(service->getValue(key, answer)) << part << " " << key;
        EXPECT_EQ(answer, value) << part << " " << key;
    }
    for (const std::string& key : absent) {
        std::string answer = "unchanged";
        EXPECT_FALSE(service->getValue(key, answer)) << part << " " << key;
        EXPECT_EQ(answer, "unchanged") << part << " " << key;
    }
}

inline void expectDeclarationProcessingInformation(const PluginLibrary& library, const RegisteredForm& form) {
    expectProcessingValues(library, form.part, declarationProcessingValues(form.datenart),
                           {"maxInputSize", "maxCompressedSize"});
}

inline void expectNoticeProcessingInformation(const PluginLibrary& library, const RegisteredForm& form) {
    expectProcessingValues(library, form.part, noticeProcessingValues(form.datenart));
}

// The text of a compressed schema.
inline std::string inflate(const unsigned char* data, uint64_t compressed, uint64_t size) {
    std::string text(size, '\0');
    uLongf length = static_cast<uLongf>(size);
    EXPECT_EQ(
        ::uncompress(reinterpret_cast<Bytef*>(text.data()), &length, data, static_cast<uLong>(compressed)),
        Z_OK);
    EXPECT_EQ(length, size);
    return text;
}

// The text of one schema the form resolves.
inline std::string resolvedSchema(const PluginLibrary& library, const std::string& part,
                                  const std::string& file) {
    auto service = serviceOf<nubo::plugin2::iface::ISchemaResolverService>(
        library, "nubo_plugin_get_schema_resolver_service_" + part);
    const unsigned char* data = nullptr;
    uint64_t size = 0, compressed = 0;
    const bool resolved = service && service->resolveSchema(file, data, size, compressed);
    EXPECT_TRUE(resolved) << file;
    return resolved ? inflate(data, compressed, size) : std::string();
}

// The schemas a form resolves: the main schema's name and the label, the files that resolve (the main schema
// first), the form's own schema with the target namespace it names, and names that do not resolve.
struct SchemaSet {
    std::string part;
    std::string main;
    std::string label;
    std::vector<std::string> files;
    std::string formSchema;
    std::string targetNamespace;
    std::vector<std::string> unknown;
};

inline SchemaSet declarationSchemas(const RegisteredForm& form) {
    const std::string main = "quarin11_" + form.datenart + "_2_extern.xsd";
    return {form.part,
            main,
            "2",
            {main, form.datenart + "-2-Nutzdaten.xsd", form.datenart + "-2.xsd"},
            form.datenart + "-2.xsd",
            "/quarin/quarinerklaerung/" + form.part + "/e88/v2",
            {"Anhaenge-simple-3.xsd", "quarin11_Grundsteuerwert_2_extern.xsd",
             "QUARIN11_GRUNDSTEUERNI_2_EXTERN.XSD", "TransferHeader-11.xsd", "/x/" + main}};
}

// A change notice's schemas; it does not resolve its declaration's schema.
inline SchemaSet noticeSchemas(const RegisteredForm& form, const RegisteredForm& declaration) {
    const std::string main = "quarin11_" + form.datenart + "_2_extern.xsd";
    return {form.part,
            main,
            form.datenart + " (" + form.label + "-43.2-0)",
            {main, form.datenart + "-2-Nutzdaten.xsd", form.datenart + "-2.xsd", "Anhaenge-simple-3.xsd"},
            form.datenart + "-2.xsd",
            "/quarin/quarinnachricht/" + form.part + "/v2",
            {declaration.datenart + "-2.xsd", "TransferHeader-11.xsd", "/x/" + main}};
}

// The form's schema resolver gives the set, and the documents (in dataDir) are valid against its main schema
// with the host's own schemas beside it.
inline void expectSchemas(const PluginLibrary& library, const SchemaSet& set, const std::string& dataDir,
                          const std::vector<std::string>& documents) {
    auto service = serviceOf<nubo::plugin2::iface::ISchemaResolverService>(
        library, "nubo_plugin_get_schema_resolver_service_" + set.part);
    ASSERT_NE(service, nullptr);
    std::string name;
    EXPECT_TRUE(service->getMainSchemaName(name));
    EXPECT_EQ(name, set.main);
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(service->getSchemaLabel(), set.label);
    EXPECT_EQ(service->getExtraText(), "");
    std::string dir = "/tmp/" + set.part + "xsdXXXXXX";
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    for (const std::string& file : set.files) {
        const unsigned char* data = nullptr;
        uint64_t size = 7, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(file, data, size, compressed)) << file;
        const std::string text = inflate(data, compressed, size);
        EXPECT_EQ(text.rfind("<?xml", 0), 0u) << file;
        if (file == set.main) {
            EXPECT_NE(text.find("<xs:element name=\"Quarin\">"), std::string::npos) << file;
        }
        if (file == set.formSchema) {
            EXPECT_NE(text.find(set.targetNamespace), std::string::npos) << file;
        }
        std::ofstream(dir + "/" + file, std::ios::binary) << text;
    }
    for (const std::string& file : set.unknown) {
        const unsigned char* data = reinterpret_cast<const unsigned char*>("x");
        uint64_t size = 7, compressed = 9;
        EXPECT_FALSE(service->resolveSchema(file, data, size, compressed)) << file;
        EXPECT_EQ(size, 0u) << file;
        EXPECT_EQ(compressed, 9u) << file;
    }
    ASSERT_EQ(std::system((std::string("cp ") + NUBO_HOST_SCHEMA_DIR + "/*.xsd " + dir).c_str()), 0);
    for (const std::string& document : documents) {
        const std::string command = "xmllint --noout --nonet --schema " + dir + "/" + set.main + " " +
                                    dataDir + document + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << document;
    }
    std::system(("rm -rf " + dir).c_str());
}

// The form has no open enumerations: no select list for any of the fields.
inline void expectNoSelectLists(const PluginLibrary& library, const std::string& part,
                                const std::vector<std::string>& fields) {
    auto service = serviceOf<nubo::plugin2::iface::ISelectListService>(
        library, "nubo_plugin_get_selectlistservice_" + part);
    ASSERT_NE(service, nullptr);
    for (const std::string& field : fields) {
        std::string out;
        EXPECT_EQ(service->getSelectList(field, out), 610001008) << field;
        EXPECT_EQ(out, "") << field;
    }
}

// gshost's JSON output of a check of a document (in dataDir) with a kind of findings (--errors, --hints,
// --both), each TeleNummer as "###".
struct JsonCheck {
    std::string document, kind;
    int status;
    std::string out;
};

inline void expectJsonChecks(const std::string& command, const std::string& dataDir,
                             const std::vector<JsonCheck>& checks) {
    for (const JsonCheck& c : checks) {
        const GshostRun run = runGshost(command + " " + dataDir + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(withoutTeleNummern(run.out), c.out) << c.document << " " << c.kind;
    }
}

// The findings of gshost's JSON output as "ruleId@field", in order.
inline std::vector<std::string> ruleFieldsOf(const std::string& out) {
    static const std::regex finding("\"ruleId\":\"([^\"]*)\",\"ruleName\":\"[^\"]*\",\"field\":\"([^\"]*)\"");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str() + "@" + (*it)[2].str());
    return found;
}

// A check through gshost of a form's document: its exit status, the start of the output up to the code
// ("\"code\":0,"), and the findings as "ruleId@field".
struct FindingsCheck {
    std::string document, kind;
    int status;
    std::string code;
    std::vector<std::string> findings;
};

inline void expectFindingsChecks(const std::string& command, const std::string& form,
                                 const std::string& dataDir, const std::vector<FindingsCheck>& checks) {
    for (const FindingsCheck& c : checks) {
        const GshostRun run = runGshost(command + " " + dataDir + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(run.out.rfind("{" + c.code + "\"codeName\"", 0), 0u)
            << c.document << " " << c.kind << run.out;
        EXPECT_NE(run.out.find("\"form\":\"" + form + "\""), std::string::npos) << c.document;
        EXPECT_EQ(ruleFieldsOf(run.out), c.findings) << c.document << " " << c.kind;
    }
}

// Each document (in dataDir) prints through the plug-in to a PDF.
inline void expectPrints(const std::string& plugin, const std::string& dataDir,
                         const std::vector<std::string>& documents) {
    std::string dir = "/tmp/" + plugin + "printXXXXXX";
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    for (const std::string& document : documents) {
        const std::string pdf = dir + "/" + document + ".pdf";
        const GshostRun run = runGshost("print " + plugin + " " + dataDir + document + " --pdf=" + pdf);
        EXPECT_EQ(run.status, 0) << document << run.out;
        EXPECT_NE(run.out.find("print result: 0 NUBO_OK"), std::string::npos) << run.out;
        std::ifstream in(pdf, std::ios::binary);
        std::string head(4, '\0');
        in.read(head.data(), 4);
        EXPECT_EQ(head, "%PDF") << document;
    }
    std::system(("rm -rf " + dir).c_str());
}

}  // namespace nubo::testsupport
