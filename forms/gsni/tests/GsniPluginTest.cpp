#include "nuboapi/Services.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInPluginRegistry.h"
#include "testsupport/GshostRun.h"
#include "testsupport/PluginLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace iface = nubo::plugin2::iface;
using nubo::testsupport::runGshost;

const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

nubo::testsupport::PluginLibrary& library() {
    static nubo::testsupport::PluginLibrary lib(NUBO_GSNI_LIBRARY);
    return lib;
}

using Map = std::map<std::string, std::string>;

const Map kProperties{{"Label-Information", "45.0"},
                      {"Datenart", "GrundsteuerNI"},
                      {"Version", "2"},
                      {"JUX Runtime-Version", "54_0"}};
const Map kDataProcessingProperties{{"Label-Information", "45.0"},
                                    {"Datenart", "GrundsteuerNI"},
                                    {"Version", "2"},
                                    {"JUX Runtime-Version", "54_0"},
                                    {"JUX Paketbezeichnung", "GrundsteuerNI_45.0_zu_27.0_v2"},
                                    {"Druckvorlage-Information", "2_grundsteuerni.xml*45.0"}};
const Map kNoticeProperties{{"Label-Information", "8.0"},
                            {"Datenart", "GrundsteuerAendAZNI"},
                            {"Version", "2"},
                            {"JUX Runtime-Version", "54_0"}};
const Map kNoticeDataProcessingProperties{{"Label-Information", "8.0"},
                                          {"Datenart", "GrundsteuerAendAZNI"},
                                          {"Version", "2"},
                                          {"JUX Runtime-Version", "54_0"},
                                          {"JUX Paketbezeichnung", ""},
                                          {"Druckvorlage-Information", "2_grundsteueraendazni.xml*8.0"}};

TEST(GsniPlugin, Registration) {
    nubo::standin::StandInPluginRegistry registry;
    auto initialize = library().get<bool (*)(iface::PluginRegistry*)>("nubo_plugin2_initialize");
    auto types = library().get<void (*)(std::vector<int>*)>("nubo_plugin_get_types");
    ASSERT_NE(initialize, nullptr);
    ASSERT_NE(types, nullptr);
    EXPECT_FALSE(initialize(nullptr));
    EXPECT_TRUE(initialize(&registry));
    ASSERT_EQ(registry.plugins.size(), 1u);
    EXPECT_EQ(registry.plugins[0].productVersion, "43, 2, 4, 0");
    EXPECT_EQ(registry.plugins[0].fileVersion, "2025, 43, 2, 4");
    EXPECT_EQ(registry.plugins[0].requiredVersion, "42.0.0.0");
    struct Expected {
        int type;
        std::string exportName;
        std::string pluginName;
        Map properties;
    };
    // The declaration first, then the change notice, each in the order select list, processing information,
    // schema resolver, data processing.
    const std::vector<Expected> expected{
        {1, "nubo_plugin_get_selectlistservice_grundsteuerni", "GrundsteuerNI_2", kProperties},
        {4, "nubo_plugin_get_processinginformation_service_grundsteuerni", "GrundsteuerNI_2", kProperties},
        {7, "nubo_plugin_get_schema_resolver_service_grundsteuerni", "GrundsteuerNI_2", kProperties},
        {2, "nubo_plugin_get_dataprocessing_service_grundsteuerni", "GrundsteuerNI_2",
         kDataProcessingProperties},
        {1, "nubo_plugin_get_selectlistservice_grundsteueraendazni", "GrundsteuerAendAZNI_2",
         kNoticeProperties},
        {4, "nubo_plugin_get_processinginformation_service_grundsteueraendazni", "GrundsteuerAendAZNI_2",
         kNoticeProperties},
        {7, "nubo_plugin_get_schema_resolver_service_grundsteueraendazni", "GrundsteuerAendAZNI_2",
         kNoticeProperties},
        {2, "nubo_plugin_get_dataprocessing_service_grundsteueraendazni", "GrundsteuerAendAZNI_2",
         kNoticeDataProcessingProperties},
    };
    ASSERT_EQ(registry.services.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& s = registry.services[i];
        EXPECT_EQ(s.type, expected[i].type) << i;
        EXPECT_EQ(s.exportName, expected[i].exportName) << i;
        EXPECT_EQ(s.pluginName, expected[i].pluginName) << i;
        EXPECT_EQ(s.properties, expected[i].properties) << i;
        EXPECT_NE(library().get<void*>(s.exportName.c_str()), nullptr) << s.exportName;
    }
    std::vector<int> list{5};
    types(&list);
    EXPECT_EQ(list, (std::vector<int>{5, 2}));
}

TEST(GsniPlugin, ExactlyTheExports) {
    std::vector<std::string> symbols = nubo::testsupport::exportedNames(NUBO_GSNI_LIBRARY);
    std::sort(symbols.begin(), symbols.end());
    std::vector<std::string> expected{
        "nubo_grundsteueraendazni_2::ErzeugeJXValidator_nubo_grundsteueraendazni_2()",
        "nubo_grundsteueraendazni_2::ReleaseJXValidator_nubo_grundsteueraendazni_2(nubo_grundsteueraendazni_"
        "2::"
        "JXValidator_nubo_grundsteueraendazni_2 const*)",
        "nubo_plugin_get_dataprocessing_service_grundsteueraendazni",
        "nubo_plugin_get_processinginformation_service_grundsteueraendazni",
        "nubo_plugin_get_schema_resolver_service_grundsteueraendazni",
        "nubo_plugin_get_selectlistservice_grundsteueraendazni",
        "nubo_grundsteuerni_2::ErzeugeJXValidator_nubo_grundsteuerni_2()",
        "nubo_grundsteuerni_2::ReleaseJXValidator_nubo_grundsteuerni_2(nubo_grundsteuerni_2::"
        "JXValidator_nubo_grundsteuerni_2 const*)",
        "nubo_plugin2_initialize",
        "nubo_plugin_get_dataprocessing_service_grundsteuerni",
        "nubo_plugin_get_processinginformation_service_grundsteuerni",
        "nubo_plugin_get_schema_resolver_service_grundsteuerni",
        "nubo_plugin_get_selectlistservice_grundsteuerni",
        "nubo_plugin_get_types"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(symbols, expected);
}

TEST(GsniPlugin, ProcessingInformation) {
    auto factory = library().get<iface::IProcessingInfoService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_processinginformation_service_grundsteuerni");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IProcessingInfoService> service(factory(new nubo::standin::StandInHostContext()));
    const std::vector<std::pair<std::string, std::string>> expected{
        {"isBetaVersion", "false"},
        {"verfahren", "QuarinErklaerung"},
        {"datenArt", "GrundsteuerNI"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPrinting", "true"},
        {"transformNutzdaten", "true"},
        {"allowTransportSchluessel", "false"},
        {"validateXmlFull", "true"},
        {"allowMultipleData", "4294967295"}};
    for (const auto& [key, value] : expected) {
        std::string answer;
        EXPECT_TRUE(service->getValue(key, answer)) << key;
        EXPECT_EQ(answer, value) << key;
    }
    std::string answer = "unchanged";
    EXPECT_FALSE(service->getValue("maxInputSize", answer));
    EXPECT_FALSE(service->getValue("maxCompressedSize", answer));
    EXPECT_EQ(answer, "unchanged");
}

std::string inflate(const unsigned char* data, uint64_t compressed, uint64_t size) {
    std::string text(size, '\0');
    uLongf length = static_cast<uLongf>(size);
    EXPECT_EQ(
        ::uncompress(reinterpret_cast<Bytef*>(text.data()), &length, data, static_cast<uLong>(compressed)),
        Z_OK);
    EXPECT_EQ(length, size);
    return text;
}

TEST(GsniPlugin, SchemaResolutionAndValidDocuments) {
    auto factory = library().get<iface::ISchemaResolverService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_schema_resolver_service_grundsteuerni");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISchemaResolverService> service(factory(new nubo::standin::StandInHostContext()));
    const std::string main = "quarin11_GrundsteuerNI_2_extern.xsd";
    std::string name;
    EXPECT_TRUE(service->getMainSchemaName(name));
    EXPECT_EQ(name, main);
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(service->getSchemaLabel(), "2");
    char dir[] = "/tmp/gsnixsdXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const std::string& file :
         std::vector<std::string>{main, "GrundsteuerNI-2-Nutzdaten.xsd", "GrundsteuerNI-2.xsd"}) {
        const unsigned char* data = nullptr;
        uint64_t size = 0, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(file, data, size, compressed)) << file;
        const std::string text = inflate(data, compressed, size);
        if (file == main) {
            EXPECT_NE(text.find("<xs:element name=\"Quarin\">"), std::string::npos);
        }
        if (file == "GrundsteuerNI-2.xsd") {
            EXPECT_NE(text.find("/quarin/quarinerklaerung/grundsteuerni/e88/v2"), std::string::npos);
        }
        std::ofstream(std::string(dir) + "/" + file, std::ios::binary) << text;
    }
    const unsigned char* data = nullptr;
    uint64_t size = 7, compressed = 0;
    EXPECT_FALSE(service->resolveSchema("Anhaenge-simple-3.xsd", data, size, compressed));
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(service->resolveSchema("quarin11_Grundsteuerwert_2_extern.xsd", data, size, compressed));
    EXPECT_FALSE(service->resolveSchema("QUARIN11_GRUNDSTEUERNI_2_EXTERN.XSD", data, size, compressed));
    // The test documents are valid transfer documents.
    ASSERT_EQ(std::system((std::string("cp ") + NUBO_HOST_SCHEMA_DIR + "/*.xsd " + dir).c_str()), 0);
    for (const char* document : {"ni-clean.xml", "ni-no-kind-of-unit.xml", "ni-unknown-office.xml"}) {
        const std::string command = "xmllint --noout --nonet --schema " + std::string(dir) + "/" + main +
                                    " " + kData + document + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << document;
    }
    std::system((std::string("rm -rf ") + dir).c_str());
}

TEST(GsniPlugin, SelectLists) {
    auto factory = library().get<iface::ISelectListService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_selectlistservice_grundsteuerni");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISelectListService> service(factory(new nubo::standin::StandInHostContext()));
    // The declaration has no open enumerations.
    std::string out;
    EXPECT_EQ(service->getSelectList("", out), 610001008);
    EXPECT_EQ(service->getSelectList("/GW1/Lage/E7401124", out), 610001008);
    EXPECT_EQ(out, "");
}

// gshost's JSON output with the TeleNummer, drawn at random, as "###".
std::string json(const std::string& out) {
    static const std::regex teleNummer("\"teleNummer\":\"[0-9A-Z]{3}\"");
    return std::regex_replace(out, teleNummer, "\"teleNummer\":\"###\"");
}

TEST(GsniEndToEnd, DeclarationsThroughGshost) {
    struct Case {
        std::string document, kind;
        int status;
        std::string out;
    };
    const std::string clean =
        "{\"code\":0,\"codeName\":\"NUBO_OK\",\"form\":\"grundsteuerni\",\"stage\":\"process\",\"findings\":["
        "],"
        "\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"NI-0001\"}]}\n";
    const std::vector<Case> cases{
        {"ni-clean.xml", "--errors", 0, clean},
        {"ni-clean.xml", "--hints", 0, clean},
        {"ni-clean.xml", "--both", 0, clean},
        {"ni-no-kind-of-unit.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerni\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW1_005\",\"ruleName\":\"/GW1/"
         "Ang_Feststellung/"
         "GW1_005\",\"field\":\"/GW1[1]/Ang_Feststellung[1]/E7401310[1]\",\"message\":\"Die Art der "
         "wirtschaftlichen "
         "Einheit wurde nicht "
         "angegeben.\",\"ticket\":\"NI-0002\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":"
         "\"###\",\"ticket\":\"NI-0002\"}]}\n"},
        {"ni-farm-usage-over-area.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerni\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW3_008\",\"ruleName\":\"/GW3/"
         "Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_008\",\"field\":\"/GW3[1]/"
         "Ang_Grundsteuerwert[1]/"
         "Ang_Flurstuecke[1]/Flurstueck[1]/E7402115[1]\",\"message\":\"Die Summe der Flächen der einzelnen "
         "Nutzungen ist größer als die amtliche Fläche des Flurstücks. Berichtigen Sie bitte Ihre "
         "Angaben.\",\"ticket\":\"NI-0004\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\","
         "\"ticket\":\"NI-0004\"}]}\n"},
        {"ni-unknown-office.xml", "--both", 3,
         "{\"code\":610001038,\"codeName\":\"NUBO_GLOBAL_BUFANR_UNBEKANNT\",\"form\":\"grundsteuerni\","
         "\"stage\":"
         "\"process\",\"findings\":[],\"messages\":[],\"teleNummern\":[]}\n"},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gsni " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(json(run.out), c.out) << c.document << " " << c.kind;
    }
}

TEST(GsniEndToEnd, InfoShowsTheRegistration) {
    const auto run = runGshost("info gsni");
    EXPECT_EQ(run.status, 0);
    const std::string properties =
        "  Datenart = GrundsteuerNI\n  JUX Runtime-Version = 54_0\n  Label-Information = 45.0\n  Version = "
        "2\n";
    const std::string notice =
        "  Datenart = GrundsteuerAendAZNI\n  JUX Runtime-Version = 54_0\n  Label-Information = 8.0\n  "
        "Version = "
        "2\n";
    EXPECT_EQ(
        run.out,
        "initialize: true\n"
        "plugin: product version \"43, 2, 4, 0\", file version \"2025, 43, 2, 4\", required version "
        "\"42.0.0.0\"\n"
        "types: 2\n"
        "service 1 GrundsteuerNI_2 nubo_plugin_get_selectlistservice_grundsteuerni\n" +
            properties +
            "service 4 GrundsteuerNI_2 nubo_plugin_get_processinginformation_service_grundsteuerni\n" +
            properties + "service 7 GrundsteuerNI_2 nubo_plugin_get_schema_resolver_service_grundsteuerni\n" +
            properties +
            "service 2 GrundsteuerNI_2 nubo_plugin_get_dataprocessing_service_grundsteuerni\n"
            "  Datenart = GrundsteuerNI\n  Druckvorlage-Information = 2_grundsteuerni.xml*45.0\n"
            "  JUX Paketbezeichnung = GrundsteuerNI_45.0_zu_27.0_v2\n  JUX Runtime-Version = 54_0\n"
            "  Label-Information = 45.0\n  Version = 2\n" +
            "service 1 GrundsteuerAendAZNI_2 nubo_plugin_get_selectlistservice_grundsteueraendazni\n" +
            notice +
            "service 4 GrundsteuerAendAZNI_2 "
            "nubo_plugin_get_processinginformation_service_grundsteueraendazni\n" +
            notice +
            "service 7 GrundsteuerAendAZNI_2 nubo_plugin_get_schema_resolver_service_grundsteueraendazni\n" +
            notice +
            "service 2 GrundsteuerAendAZNI_2 nubo_plugin_get_dataprocessing_service_grundsteueraendazni\n"
            "  Datenart = GrundsteuerAendAZNI\n  Druckvorlage-Information = 2_grundsteueraendazni.xml*8.0\n"
            "  JUX Paketbezeichnung = \n  JUX Runtime-Version = 54_0\n  Label-Information = 8.0\n"
            "  Version = 2\n");
}

}  // namespace
