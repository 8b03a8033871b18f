#include "nuboapi/Services.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInPluginRegistry.h"
#include "testsupport/GshostRun.h"
#include "testsupport/PluginChecks.h"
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
using nubo::testsupport::withoutTeleNummern;

const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

nubo::testsupport::PluginLibrary& library() {
    static nubo::testsupport::PluginLibrary lib(NUBO_GSHE_LIBRARY);
    return lib;
}

// The declaration, then the change notice.
const std::vector<nubo::testsupport::RegisteredForm> kForms{
    {"grundsteuerhe", "GrundsteuerHE_2", "GrundsteuerHE", "44.0", "GrundsteuerHE_44.0_zu_28.0_v2",
     "2_grundsteuerhe.xml"},
    {"grundsteueraendazhe", "GrundsteuerAendAZHE_2", "GrundsteuerAendAZHE", "8.0", "",
     "2_grundsteueraendazhe.xml"}};

TEST(GshePlugin, Registration) { nubo::testsupport::expectRegistration(library(), kForms); }

TEST(GshePlugin, ExactlyTheExports) { nubo::testsupport::expectExactExports(NUBO_GSHE_LIBRARY, kForms); }

TEST(GshePlugin, ProcessingInformation) {
    auto factory = library().get<iface::IProcessingInfoService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_processinginformation_service_grundsteuerhe");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IProcessingInfoService> service(factory(new nubo::standin::StandInHostContext()));
    const std::vector<std::pair<std::string, std::string>> expected{
        {"isBetaVersion", "false"},
        {"verfahren", "QuarinErklaerung"},
        {"datenArt", "GrundsteuerHE"},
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

TEST(GshePlugin, SchemaResolutionAndValidDocuments) {
    auto factory = library().get<iface::ISchemaResolverService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_schema_resolver_service_grundsteuerhe");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISchemaResolverService> service(factory(new nubo::standin::StandInHostContext()));
    const std::string main = "quarin11_GrundsteuerHE_2_extern.xsd";
    std::string name;
    EXPECT_TRUE(service->getMainSchemaName(name));
    EXPECT_EQ(name, main);
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(service->getSchemaLabel(), "2");
    char dir[] = "/tmp/gshexsdXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const std::string& file :
         std::vector<std::string>{main, "GrundsteuerHE-2-Nutzdaten.xsd", "GrundsteuerHE-2.xsd"}) {
        const unsigned char* data = nullptr;
        uint64_t size = 0, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(file, data, size, compressed)) << file;
        const std::string text = inflate(data, compressed, size);
        if (file == main) {
            EXPECT_NE(text.find("<xs:element name=\"Quarin\">"), std::string::npos);
        }
        if (file == "GrundsteuerHE-2.xsd") {
            EXPECT_NE(text.find("/quarin/quarinerklaerung/grundsteuerhe/e88/v2"), std::string::npos);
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
    for (const char* document : {"he-clean.xml", "he-no-kind-of-unit.xml", "he-unknown-office.xml"}) {
        const std::string command = "xmllint --noout --nonet --schema " + std::string(dir) + "/" + main +
                                    " " + kData + document + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << document;
    }
    std::system((std::string("rm -rf ") + dir).c_str());
}

TEST(GshePlugin, SelectLists) {
    auto factory = library().get<iface::ISelectListService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_selectlistservice_grundsteuerhe");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISelectListService> service(factory(new nubo::standin::StandInHostContext()));
    // The declaration has no open enumerations.
    std::string out;
    EXPECT_EQ(service->getSelectList("", out), 610001008);
    EXPECT_EQ(service->getSelectList("/GW1/Lage/E7401124", out), 610001008);
    EXPECT_EQ(out, "");
}

TEST(GsheEndToEnd, DeclarationsThroughGshost) {
    struct Case {
        std::string document, kind;
        int status;
        std::string out;
    };
    const std::string clean =
        "{\"code\":0,\"codeName\":\"NUBO_OK\",\"form\":\"grundsteuerhe\",\"stage\":\"process\",\"findings\":["
        "],"
        "\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"HE-0001\"}]}\n";
    const std::vector<Case> cases{
        {"he-clean.xml", "--errors", 0, clean},
        {"he-clean.xml", "--hints", 0, clean},
        {"he-clean.xml", "--both", 0, clean},
        // The kind of unit is the one finding, at its own field only.
        {"he-no-kind-of-unit.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerhe\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW1_005\",\"ruleName\":\"/GW1/"
         "Ang_Feststellung/GW1_005\",\"field\":\"/GW1[1]/Ang_Feststellung[1]/E7401310[1]\",\"message\":\"Die "
         "Art der wirtschaftlichen Einheit wurde nicht angegeben.\",\"ticket\":\"HE-0002\"}],\"messages\":[],"
         "\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"HE-0002\"}]}\n"},
        {"he-unknown-office.xml", "--both", 3,
         "{\"code\":610001038,\"codeName\":\"NUBO_GLOBAL_BUFANR_UNBEKANNT\",\"form\":\"grundsteuerhe\","
         "\"stage\":\"process\",\"findings\":[],\"messages\":[],\"teleNummern\":[]}\n"},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gshe " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(withoutTeleNummern(run.out), c.out) << c.document << " " << c.kind;
    }
}

TEST(GsheEndToEnd, InfoShowsTheRegistration) {
    const auto run = runGshost("info gshe");
    EXPECT_EQ(run.status, 0);
    const std::string notice =
        "  Datenart = GrundsteuerAendAZHE\n  JUX Runtime-Version = 54_0\n  Label-Information = 8.0\n  "
        "Version = 2\n";
    const std::string properties =
        "  Datenart = GrundsteuerHE\n  JUX Runtime-Version = 54_0\n  Label-Information = 44.0\n  Version = "
        "2\n";
    EXPECT_EQ(
        run.out,
        "initialize: true\n"
        "plugin: product version \"43, 2, 4, 0\", file version \"2025, 43, 2, 4\", required version "
        "\"42.0.0.0\"\n"
        "types: 2\n"
        "service 1 GrundsteuerHE_2 nubo_plugin_get_selectlistservice_grundsteuerhe\n" +
            properties +
            "service 4 GrundsteuerHE_2 nubo_plugin_get_processinginformation_service_grundsteuerhe\n" +
            properties + "service 7 GrundsteuerHE_2 nubo_plugin_get_schema_resolver_service_grundsteuerhe\n" +
            properties +
            "service 2 GrundsteuerHE_2 nubo_plugin_get_dataprocessing_service_grundsteuerhe\n"
            "  Datenart = GrundsteuerHE\n  Druckvorlage-Information = 2_grundsteuerhe.xml*44.0\n"
            "  JUX Paketbezeichnung = GrundsteuerHE_44.0_zu_28.0_v2\n  JUX Runtime-Version = 54_0\n"
            "  Label-Information = 44.0\n  Version = 2\n"
            "service 1 GrundsteuerAendAZHE_2 nubo_plugin_get_selectlistservice_grundsteueraendazhe\n" +
            notice +
            "service 4 GrundsteuerAendAZHE_2 "
            "nubo_plugin_get_processinginformation_service_grundsteueraendazhe\n" +
            notice +
            "service 7 GrundsteuerAendAZHE_2 nubo_plugin_get_schema_resolver_service_grundsteueraendazhe\n" +
            notice +
            "service 2 GrundsteuerAendAZHE_2 nubo_plugin_get_dataprocessing_service_grundsteueraendazhe\n"
            "  Datenart = GrundsteuerAendAZHE\n  Druckvorlage-Information = 2_grundsteueraendazhe.xml*8.0\n"
            "  JUX Paketbezeichnung = \n  JUX Runtime-Version = 54_0\n  Label-Information = 8.0\n"
            "  Version = 2\n");
}

TEST(GshePlugin, ChangeNoticeProcessingInformation) {
    auto factory = library().get<iface::IProcessingInfoService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_processinginformation_service_grundsteueraendazhe");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IProcessingInfoService> service(factory(new nubo::standin::StandInHostContext()));
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"verfahren", "QuarinNachricht"},
                                                          {"datenArt", "GrundsteuerAendAZHE"},
                                                          {"allowMultipleData", "1"},
                                                          {"maxCompressedSize", "104857600"}}) {
        std::string answer;
        EXPECT_TRUE(service->getValue(key, answer)) << key;
        EXPECT_EQ(answer, value) << key;
    }
}

TEST(GshePlugin, ChangeNoticeSchemasAndValidDocuments) {
    auto factory = library().get<iface::ISchemaResolverService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_schema_resolver_service_grundsteueraendazhe");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISchemaResolverService> service(factory(new nubo::standin::StandInHostContext()));
    const std::string main = "quarin11_GrundsteuerAendAZHE_2_extern.xsd";
    std::string name;
    EXPECT_TRUE(service->getMainSchemaName(name));
    EXPECT_EQ(name, main);
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(service->getSchemaLabel(), "GrundsteuerAendAZHE (8.0-43.2-0)");
    char dir[] = "/tmp/gsheazxsdXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const std::string& file :
         std::vector<std::string>{main, "GrundsteuerAendAZHE-2-Nutzdaten.xsd", "GrundsteuerAendAZHE-2.xsd",
                                  "Anhaenge-simple-3.xsd"}) {
        const unsigned char* data = nullptr;
        uint64_t size = 0, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(file, data, size, compressed)) << file;
        const std::string text = inflate(data, compressed, size);
        if (file == "GrundsteuerAendAZHE-2.xsd") {
            EXPECT_NE(text.find("/quarin/quarinnachricht/grundsteueraendazhe/v2"), std::string::npos);
        }
        std::ofstream(std::string(dir) + "/" + file, std::ios::binary) << text;
    }
    const unsigned char* data = nullptr;
    uint64_t size = 0, compressed = 0;
    EXPECT_FALSE(service->resolveSchema("GrundsteuerHE-2.xsd", data, size, compressed));
    ASSERT_EQ(std::system((std::string("cp ") + NUBO_HOST_SCHEMA_DIR + "/*.xsd " + dir).c_str()), 0);
    for (const char* document :
         {"aendazhe-clean.xml", "aendazhe-no-year.xml", "aendazhe-no-party.xml", "aendazhe-other-state.xml",
          "aendazhe-unknown-office.xml", "aendazhe-party-agent.xml", "aendazhe-community-no-kind.xml",
          "aendazhe-bavarian-file.xml"}) {
        const std::string command = "xmllint --noout --nonet --schema " + std::string(dir) + "/" + main +
                                    " " + kData + document + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << document;
    }
    std::system((std::string("rm -rf ") + dir).c_str());
}

// The findings of a check as "ruleId@field", in order.
std::vector<std::string> findingsOf(const std::string& out) {
    static const std::regex finding("\"ruleId\":\"([^\"]*)\",\"ruleName\":\"[^\"]*\",\"field\":\"([^\"]*)\"");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str() + "@" + (*it)[2].str());
    return found;
}

TEST(GsheEndToEnd, ChangeNoticesThroughGshost) {
    struct Case {
        std::string document, kind;
        int status;
        std::string code;
        std::vector<std::string> findings;
    };
    const std::string attachments = "Anhaenge_9@/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]";
    const std::vector<Case> cases{
        {"aendazhe-clean.xml", "--errors", 0, "\"code\":0,", {}},
        {"aendazhe-clean.xml", "--hints", 1, "\"code\":610001003,", {attachments}},
        {"aendazhe-clean.xml", "--both", 1, "\"code\":610001003,", {attachments}},
        {"aendazhe-no-year.xml",
         "--errors",
         2,
         "\"code\":610001002,",
         {"GW5_1@/Aenderungsanzeige[1]/Aenderungsstichtag[1]"}},
        {"aendazhe-no-party.xml",
         "--errors",
         2,
         "\"code\":610001002,",
         {"GW5_100@/Aenderungsanzeige[1]/Anzeigepflichtige_Entitaet[1]/AnredeId[1]"}},
        {"aendazhe-other-state.xml", "--both", 3, "\"code\":610001869,", {}},
        {"aendazhe-unknown-office.xml", "--both", 3, "\"code\":610001038,", {}},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gshe " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(run.out.rfind("{" + c.code + "\"codeName\"", 0), 0u)
            << c.document << " " << c.kind << run.out;
        EXPECT_NE(run.out.find("\"form\":\"grundsteueraendazhe\""), std::string::npos) << c.document;
        EXPECT_EQ(findingsOf(run.out), c.findings) << c.document << " " << c.kind;
    }
}

// Both forms print through their own embedded templates.
TEST(GsheEndToEnd, PrintsBothForms) {
    char dir[] = "/tmp/gsheprintXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const char* document : {"he-clean.xml", "aendazhe-clean.xml"}) {
        const std::string pdf = std::string(dir) + "/" + document + ".pdf";
        const auto run = runGshost("print gshe " + kData + document + " --pdf=" + pdf);
        EXPECT_EQ(run.status, 0) << document << run.out;
        EXPECT_NE(run.out.find("print result: 0 NUBO_OK"), std::string::npos) << run.out;
        std::ifstream in(pdf, std::ios::binary);
        std::string head(4, '\0');
        in.read(head.data(), 4);
        EXPECT_EQ(head, "%PDF") << document;
    }
    std::system((std::string("rm -rf ") + dir).c_str());
}

}  // namespace
