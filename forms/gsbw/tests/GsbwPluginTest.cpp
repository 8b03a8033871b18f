#include "../../gswert/tests/GshostRun.h"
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
#include <string>
#include <vector>

namespace {

namespace iface = nubo::plugin2::iface;
using nubo::testsupport::runGshost;
using nubo::testsupport::withoutTeleNummern;

const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

nubo::testsupport::PluginLibrary& library() {
    static nubo::testsupport::PluginLibrary lib(NUBO_GSBW_LIBRARY);
    return lib;
}

const std::vector<nubo::testsupport::RegisteredForm> kForms{
    {"grundsteuerbw", "GrundsteuerBW_2", "GrundsteuerBW", "44.0", "GrundsteuerBW_44.0_zu_29.0_v2",
     "2_grundsteuerbw.xml"}};

TEST(GsbwPlugin, Registration) { nubo::testsupport::expectRegistration(library(), kForms); }

TEST(GsbwPlugin, ExactlyTheExports) { nubo::testsupport::expectExactExports(NUBO_GSBW_LIBRARY, kForms); }

TEST(GsbwPlugin, ProcessingInformation) {
    auto factory = library().get<iface::IProcessingInfoService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_processinginformation_service_grundsteuerbw");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IProcessingInfoService> service(factory(new nubo::standin::StandInHostContext()));
    const std::vector<std::pair<std::string, std::string>> expected{
        {"isBetaVersion", "false"},
        {"verfahren", "QuarinErklaerung"},
        {"datenArt", "GrundsteuerBW"},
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

TEST(GsbwPlugin, SchemaResolutionAndValidDocuments) {
    auto factory = library().get<iface::ISchemaResolverService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_schema_resolver_service_grundsteuerbw");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISchemaResolverService> service(factory(new nubo::standin::StandInHostContext()));
    const std::string main = "quarin11_GrundsteuerBW_2_extern.xsd";
    std::string name;
    EXPECT_TRUE(service->getMainSchemaName(name));
    EXPECT_EQ(name, main);
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(service->getSchemaLabel(), "2");
    char dir[] = "/tmp/gsbwxsdXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const std::string& file :
         std::vector<std::string>{main, "GrundsteuerBW-2-Nutzdaten.xsd", "GrundsteuerBW-2.xsd"}) {
        const unsigned char* data = nullptr;
        uint64_t size = 0, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(file, data, size, compressed)) << file;
        const std::string text = inflate(data, compressed, size);
        if (file == main) {
            EXPECT_NE(text.find("<xs:element name=\"Quarin\">"), std::string::npos);
        }
        if (file == "GrundsteuerBW-2.xsd") {
            EXPECT_NE(text.find("/quarin/quarinerklaerung/grundsteuerbw/e88/v2"), std::string::npos);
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
    for (const char* document : {"bw-clean.xml", "bw-no-kind-of-unit.xml"}) {
        const std::string command = "xmllint --noout --nonet --schema " + std::string(dir) + "/" + main +
                                    " " + kData + document + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << document;
    }
    std::system((std::string("rm -rf ") + dir).c_str());
}

TEST(GsbwPlugin, SelectLists) {
    auto factory = library().get<iface::ISelectListService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_selectlistservice_grundsteuerbw");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISelectListService> service(factory(new nubo::standin::StandInHostContext()));
    // The declaration has no open enumerations.
    std::string out;
    EXPECT_EQ(service->getSelectList("", out), 610001008);
    EXPECT_EQ(service->getSelectList("/GW1/Lage/E7401124", out), 610001008);
    EXPECT_EQ(out, "");
}

TEST(GsbwEndToEnd, DeclarationsThroughGshost) {
    struct Case {
        std::string document, kind;
        int status;
        std::string out;
    };
    const std::string clean =
        "{\"code\":0,\"codeName\":\"NUBO_OK\",\"form\":\"grundsteuerbw\",\"stage\":\"process\",\"findings\":["
        "],"
        "\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"BW-0001\"}]}\n";
    const std::vector<Case> cases{
        {"bw-clean.xml", "--errors", 0, clean},
        {"bw-clean.xml", "--hints", 0, clean},
        {"bw-clean.xml", "--both", 0, clean},
        // The kind of unit is the one finding, at its own field only.
        {"bw-no-kind-of-unit.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerbw\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW1_005\",\"ruleName\":\"/GW1/"
         "Ang_Feststellung/GW1_005\",\"field\":\"/GW1[1]/Ang_Feststellung[1]/E7401310[1]\",\"message\":\"Die "
         "Art der wirtschaftlichen Einheit wurde nicht angegeben.\",\"ticket\":\"BW-0002\"}],\"messages\":[],"
         "\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"BW-0002\"}]}\n"},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gsbw " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(withoutTeleNummern(run.out), c.out) << c.document << " " << c.kind;
    }
}

TEST(GsbwEndToEnd, InfoShowsTheRegistration) {
    const auto run = runGshost("info gsbw");
    EXPECT_EQ(run.status, 0);
    const std::string properties =
        "  Datenart = GrundsteuerBW\n  JUX Runtime-Version = 54_0\n  Label-Information = 44.0\n  Version = "
        "2\n";
    EXPECT_EQ(run.out,
              "initialize: true\n"
              "plugin: product version \"43, 2, 4, 0\", file version \"2025, 43, 2, 4\", required version "
              "\"42.0.0.0\"\n"
              "types: 2\n"
              "service 1 GrundsteuerBW_2 nubo_plugin_get_selectlistservice_grundsteuerbw\n" +
                  properties +
                  "service 4 GrundsteuerBW_2 nubo_plugin_get_processinginformation_service_grundsteuerbw\n" +
                  properties +
                  "service 7 GrundsteuerBW_2 nubo_plugin_get_schema_resolver_service_grundsteuerbw\n" +
                  properties +
                  "service 2 GrundsteuerBW_2 nubo_plugin_get_dataprocessing_service_grundsteuerbw\n"
                  "  Datenart = GrundsteuerBW\n  Druckvorlage-Information = 2_grundsteuerbw.xml*44.0\n"
                  "  JUX Paketbezeichnung = GrundsteuerBW_44.0_zu_29.0_v2\n  JUX Runtime-Version = 54_0\n"
                  "  Label-Information = 44.0\n  Version = 2\n");
}

// The declaration prints through its embedded template.
TEST(GsbwEndToEnd, PrintsTheDeclaration) {
    char dir[] = "/tmp/gsbwprintXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string pdf = std::string(dir) + "/bw-clean.pdf";
    const auto run = runGshost("print gsbw " + kData + "bw-clean.xml --pdf=" + pdf);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("print result: 0 NUBO_OK"), std::string::npos) << run.out;
    std::ifstream in(pdf, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    std::system((std::string("rm -rf ") + dir).c_str());
}

}  // namespace
