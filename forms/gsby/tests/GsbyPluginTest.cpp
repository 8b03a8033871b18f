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
    static nubo::testsupport::PluginLibrary lib(NUBO_GSBY_LIBRARY);
    return lib;
}

// The declaration, then the change notice.
const std::vector<nubo::testsupport::RegisteredForm> kForms{
    {"grundsteuerby", "GrundsteuerBY_2", "GrundsteuerBY", "44.0", "GrundsteuerBY_44.0_zu_26.0_v2",
     "2_grundsteuerby.xml"},
    {"grundsteueraendazby", "GrundsteuerAendAZBY_2", "GrundsteuerAendAZBY", "8.0", "",
     "2_grundsteueraendazby.xml"}};

TEST(GsbyPlugin, Registration) { nubo::testsupport::expectRegistration(library(), kForms); }

TEST(GsbyPlugin, ExactlyTheExports) { nubo::testsupport::expectExactExports(NUBO_GSBY_LIBRARY, kForms); }

TEST(GsbyPlugin, ProcessingInformation) {
    auto factory = library().get<iface::IProcessingInfoService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_processinginformation_service_grundsteuerby");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IProcessingInfoService> service(factory(new nubo::standin::StandInHostContext()));
    const std::vector<std::pair<std::string, std::string>> expected{
        {"isBetaVersion", "false"},
        {"verfahren", "QuarinErklaerung"},
        {"datenArt", "GrundsteuerBY"},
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

TEST(GsbyPlugin, SchemaResolutionAndValidDocuments) {
    auto factory = library().get<iface::ISchemaResolverService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_schema_resolver_service_grundsteuerby");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISchemaResolverService> service(factory(new nubo::standin::StandInHostContext()));
    const std::string main = "quarin11_GrundsteuerBY_2_extern.xsd";
    std::string name;
    EXPECT_TRUE(service->getMainSchemaName(name));
    EXPECT_EQ(name, main);
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(service->getSchemaLabel(), "2");
    char dir[] = "/tmp/gsbyxsdXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const std::string& file :
         std::vector<std::string>{main, "GrundsteuerBY-2-Nutzdaten.xsd", "GrundsteuerBY-2.xsd"}) {
        const unsigned char* data = nullptr;
        uint64_t size = 0, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(file, data, size, compressed)) << file;
        const std::string text = inflate(data, compressed, size);
        if (file == main) {
            EXPECT_NE(text.find("<xs:element name=\"Quarin\">"), std::string::npos);
        }
        if (file == "GrundsteuerBY-2.xsd") {
            EXPECT_NE(text.find("/quarin/quarinerklaerung/grundsteuerby/e88/v2"), std::string::npos);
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
    for (const char* document : {"by-clean.xml", "by-no-kind-of-unit.xml", "by-farm-usage-over-area.xml",
                                 "by-district-of-another-municipality.xml"}) {
        const std::string command = "xmllint --noout --nonet --schema " + std::string(dir) + "/" + main +
                                    " " + kData + document + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << document;
    }
    std::system((std::string("rm -rf ") + dir).c_str());
}

TEST(GsbyPlugin, SelectLists) {
    auto factory = library().get<iface::ISelectListService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_selectlistservice_grundsteuerby");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISelectListService> service(factory(new nubo::standin::StandInHostContext()));
    // The declaration has no open enumerations.
    std::string out;
    EXPECT_EQ(service->getSelectList("", out), 610001008);
    EXPECT_EQ(service->getSelectList("/GW1/Lage/E7401124", out), 610001008);
    EXPECT_EQ(out, "");
}

TEST(GsbyEndToEnd, DeclarationsThroughGshost) {
    struct Case {
        std::string document, kind;
        int status;
        std::string out;
    };
    const std::string clean =
        "{\"code\":0,\"codeName\":\"NUBO_OK\",\"form\":\"grundsteuerby\",\"stage\":\"process\",\"findings\":["
        "],"
        "\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"BY-0001\"}]}\n";
    const std::string district =
        "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerby\",\"stage\":"
        "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW2_060_BY\",\"ruleName\":\"/GW2/"
        "Ang_Grund/"
        "Aufstellung/Ang_GemarkungFlur/GemarkungFlur/"
        "Angabe_Gemeinde_Gemarkung_falsch_GW2_BY_nubo\",\"field\":"
        "\"/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[1]/"
        "E7423511[1]\",\"message\":"
        "\"Die Kombination aus Bundesland Bayern, der angegebenen Gemeinde und der angegebenen Gemarkung ist "
        "nicht "
        "schlüssig. Bitte prüfen Sie ihre "
        "Angaben.\",\"ticket\":\"BY-0001\"}],\"messages\":[],\"teleNummern\":[{"
        "\"teleNummer\":\"###\",\"ticket\":\"BY-0001\"}]}\n";
    const std::vector<Case> cases{
        {"by-clean.xml", "--errors", 0, clean},
        {"by-clean.xml", "--hints", 0, clean},
        {"by-clean.xml", "--both", 0, clean},
        {"by-no-kind-of-unit.xml", "--hints", 0,
         "{\"code\":0,\"codeName\":\"NUBO_OK\",\"form\":\"grundsteuerby\",\"stage\":\"process\",\"findings\":"
         "[],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"BY-0002\"}]}\n"},
        {"by-no-kind-of-unit.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerby\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW1_005\",\"ruleName\":\"/GW1/"
         "Ang_Feststellung/"
         "GW1_005\",\"field\":\"/GW1[1]/Ang_Feststellung[1]/E7401310[1]\",\"message\":\"Die Art der "
         "wirtschaftlichen "
         "Einheit wurde nicht "
         "angegeben.\",\"ticket\":\"BY-0002\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":"
         "\"###\",\"ticket\":\"BY-0002\"}]}\n"},
        {"by-farm-usage-over-area.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerby\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW3_008\",\"ruleName\":\"/GW3/"
         "Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/GW3_008\",\"field\":\"/GW3[1]/"
         "Ang_Grundsteuerwert[1]/"
         "Ang_Flurstuecke[1]/Flurstueck[1]/E7402115[1]\",\"message\":\"Die Summe der Flächen der einzelnen "
         "Nutzungen ist größer als die amtliche Fläche des Flurstücks. Berichtigen Sie bitte Ihre "
         "Angaben.\",\"ticket\":\"BY-0004\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\","
         "\"ticket\":\"BY-0004\"}]}\n"},
        {"by-district-of-another-municipality.xml", "--errors", 2, district},
        {"by-district-of-another-municipality.xml", "--both", 2, district},
        {"by-district-of-another-municipality.xml", "--hints", 0, clean},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gsby " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(withoutTeleNummern(run.out), c.out) << c.document << " " << c.kind;
    }
}

TEST(GsbyEndToEnd, InfoShowsTheRegistration) {
    const auto run = runGshost("info gsby");
    EXPECT_EQ(run.status, 0);
    const std::string properties =
        "  Datenart = GrundsteuerBY\n  JUX Runtime-Version = 54_0\n  Label-Information = 44.0\n  Version = "
        "2\n";
    const std::string notice =
        "  Datenart = GrundsteuerAendAZBY\n  JUX Runtime-Version = 54_0\n  Label-Information = 8.0\n  "
        "Version = "
        "2\n";
    EXPECT_EQ(
        run.out,
        "initialize: true\n"
        "plugin: product version \"43, 2, 4, 0\", file version \"2025, 43, 2, 4\", required version "
        "\"42.0.0.0\"\n"
        "types: 2\n"
        "service 1 GrundsteuerBY_2 nubo_plugin_get_selectlistservice_grundsteuerby\n" +
            properties +
            "service 4 GrundsteuerBY_2 nubo_plugin_get_processinginformation_service_grundsteuerby\n" +
            properties + "service 7 GrundsteuerBY_2 nubo_plugin_get_schema_resolver_service_grundsteuerby\n" +
            properties +
            "service 2 GrundsteuerBY_2 nubo_plugin_get_dataprocessing_service_grundsteuerby\n"
            "  Datenart = GrundsteuerBY\n  Druckvorlage-Information = 2_grundsteuerby.xml*44.0\n"
            "  JUX Paketbezeichnung = GrundsteuerBY_44.0_zu_26.0_v2\n  JUX Runtime-Version = 54_0\n"
            "  Label-Information = 44.0\n  Version = 2\n" +
            "service 1 GrundsteuerAendAZBY_2 nubo_plugin_get_selectlistservice_grundsteueraendazby\n" +
            notice +
            "service 4 GrundsteuerAendAZBY_2 "
            "nubo_plugin_get_processinginformation_service_grundsteueraendazby\n" +
            notice +
            "service 7 GrundsteuerAendAZBY_2 nubo_plugin_get_schema_resolver_service_grundsteueraendazby\n" +
            notice +
            "service 2 GrundsteuerAendAZBY_2 nubo_plugin_get_dataprocessing_service_grundsteueraendazby\n"
            "  Datenart = GrundsteuerAendAZBY\n  Druckvorlage-Information = 2_grundsteueraendazby.xml*8.0\n"
            "  JUX Paketbezeichnung = \n  JUX Runtime-Version = 54_0\n  Label-Information = 8.0\n"
            "  Version = 2\n");
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A declaration of two data blocks prints one PDF per block, named after the requested name and the ticket.
TEST(GsbyEndToEnd, PrintGivesOnePdfPerBlock) {
    char dir[] = "/tmp/gsbyprintXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    std::string document = readAll(kData + "by-clean.xml");
    const std::size_t from = document.find("    <Nutzdatenblock>");
    const std::size_t to = document.find("</Nutzdatenblock>") + std::string("</Nutzdatenblock>\n").size();
    ASSERT_NE(from, std::string::npos);
    std::string second = document.substr(from, to - from);
    second.replace(second.find("BY-0001"), 7, "BY-0009");
    document.insert(to, second);
    const std::string folder = dir;
    std::ofstream(folder + "/d.xml", std::ios::binary) << document;
    ASSERT_EQ(std::system(("mkdir " + folder + "/out").c_str()), 0);
    const auto run = runGshost("print gsby " + folder + "/d.xml --pdf=" + folder + "/out/d.pdf");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("pdf: " + folder + "/out/d_BY-0001.pdf\npdf: " + folder +
                           "/out/d_BY-0009.pdf\nprint result: 0 NUBO_OK\n"),
              std::string::npos)
        << run.out;
    for (const std::string name : {"d_BY-0001.pdf", "d_BY-0009.pdf"})
        EXPECT_EQ(readAll(folder + "/out/" + name).rfind("%PDF-", 0), 0u) << name;
    std::system(("rm -rf " + folder).c_str());
}

// "kind ruleId field: message" of every finding of gshost's JSON output, and the result code.
std::vector<std::string> findingLines(const std::string& out) {
    static const std::regex finding(
        "\\{\"kind\":\"([a-z]+)\",\"ruleId\":\"([^\"]+)\",\"ruleName\":\"[^\"]*\",\"field\":\"([^\"]*)\","
        "\"message\":\"([^\"]*)\"");
    std::vector<std::string> lines;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        lines.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str() + ": " + (*it)[4].str());
    static const std::regex code("^\\{\"code\":([0-9]+),");
    std::smatch m;
    if (std::regex_search(out, m, code))
        lines.push_back("code " + m[1].str());
    return lines;
}

// The form's own owner rules with their texts: a second owner of a property community with only a name.
TEST(GsbyEndToEnd, OwnRulesOfTheMainForm) {
    const std::string k041 =
        "error GW1_041 /GW1[1]/Eigentuemer[2]/E7404510[1]: Bitte geben Sie beim Eigentümer / bei der "
        "Eigentümerin beziehungsweise beim Miteigentümer / bei der Miteigentümerin den Anredeschlüssel an.";
    const std::string k045 =
        "error GW1_045 /GW1[1]/Eigentuemer[2]/E7404540[1]: Bei der Adresse des Eigentümers / der "
        "Eigentümerin "
        "beziehungsweise des Miteigentümers / der Miteigentümerin muss die Postleitzahl (Inland) "
        "beziehungsweise die Postleitzahl (Ausland) angegeben werden.";
    const std::string k047 =
        "error GW1_047 /GW1[1]/Eigentuemer[2]/E7404522[1]: Bei der Adresse des Eigentümers / der "
        "Eigentümerin "
        "beziehungsweise des Miteigentümers / der Miteigentümerin ist der Ort anzugeben.";
    const std::string k051 =
        "hint GW1_051 /GW1[1]/Eigentuemer[2]/E7404573[1]: Geben Sie bitte - falls vorhanden - für den "
        "Eigentümer / die Eigentümerin beziehungsweise für den Miteigentümer / die Miteigentümerin die "
        "Einkommen- beziehungsweise Körperschaftsteuernummer an. Diese finden Sie auf Ihrem letzten "
        "Einkommen- "
        "beziehungsweise Körperschaftsteuerbescheid.";
    // The form's hints on street and house number, the shared hints on the missing share (Lower Saxony's) and
    // on the receiving proxy of a property community (federal) stand beside them, here without their texts.
    const std::string shared1005 = "hint GW1_1005 /GW1[1]/Eigentuemer[2]/Anteil[1]/E7404570[1]";
    const std::string k911 = "hint GW1_911 /GW1[1]/Eigentuemer[2]/E7404524[1]";
    const std::string k912 = "hint GW1_912 /GW1[1]/Eigentuemer[2]/E7404525[1]";
    const std::string federal403 = "hint GW1_403_Schluessel_7 /GW1[1]/Empfangsv[1]/E7404610[1]";
    auto withoutFederal = [&](std::vector<std::string> lines) {
        for (std::string& line : lines)
            for (const std::string& shared : {k911, k912, shared1005, federal403})
                if (line.rfind(shared, 0) == 0)
                    line = shared;
        return lines;
    };
    const std::string document = kData + "by-owner-only-name.xml";
    EXPECT_EQ(findingLines(runGshost("check gsby " + document + " --json --errors").out),
              (std::vector<std::string>{k041, k045, k047, "code 610001002"}));
    EXPECT_EQ(withoutFederal(findingLines(runGshost("check gsby " + document + " --json --hints").out)),
              (std::vector<std::string>{k051, k911, k912, shared1005, federal403, "code 610001003"}));
    EXPECT_EQ(withoutFederal(findingLines(runGshost("check gsby " + document + " --json --both").out)),
              (std::vector<std::string>{k041, k045, k047, k051, k911, k912, shared1005, federal403,
                                        "code 610001002"}));
}

}  // namespace
