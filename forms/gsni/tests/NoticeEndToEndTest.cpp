// The Lower Saxony change notice through the plug-in: its processing information, schemas and checks of
// whole transfer documents through gshost.

#include "nuboapi/Services.h"
#include "standin/StandInHostContext.h"
#include "testsupport/GshostRun.h"
#include "testsupport/PluginLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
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

TEST(GsniNotice, ProcessingInformation) {
    auto factory = library().get<iface::IProcessingInfoService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_processinginformation_service_grundsteueraendazni");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IProcessingInfoService> service(factory(new nubo::standin::StandInHostContext()));
    const std::vector<std::pair<std::string, std::string>> expected{
        {"isBetaVersion", "false"},
        {"verfahren", "QuarinNachricht"},
        {"datenArt", "GrundsteuerAendAZNI"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPrinting", "true"},
        {"transformNutzdaten", "true"},
        {"allowTransportSchluessel", "false"},
        {"validateXmlFull", "true"},
        {"maxInputSize", "52428800"},
        {"maxCompressedSize", "104857600"},
        {"allowMultipleData", "1"}};
    for (const auto& [key, value] : expected) {
        std::string answer;
        EXPECT_TRUE(service->getValue(key, answer)) << key;
        EXPECT_EQ(answer, value) << key;
    }
    const auto run = runGshost("processing-info gsni --form grundsteueraendazni");
    EXPECT_EQ(run.status, 0);
    for (const std::string line : {"maxInputSize = 52428800\n", "maxCompressedSize = 104857600\n",
                                   "allowMultipleData = 1\n", "datenArt = GrundsteuerAendAZNI\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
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

TEST(GsniNotice, SchemaResolutionAndValidDocuments) {
    auto factory = library().get<iface::ISchemaResolverService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_schema_resolver_service_grundsteueraendazni");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISchemaResolverService> service(factory(new nubo::standin::StandInHostContext()));
    const std::string main = "quarin11_GrundsteuerAendAZNI_2_extern.xsd";
    std::string name;
    EXPECT_TRUE(service->getMainSchemaName(name));
    EXPECT_EQ(name, main);
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(service->getSchemaLabel(), "GrundsteuerAendAZNI (8.0-43.2-0)");
    char dir[] = "/tmp/gsninoticexsdXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const std::string& file :
         std::vector<std::string>{main, "GrundsteuerAendAZNI-2-Nutzdaten.xsd", "GrundsteuerAendAZNI-2.xsd",
                                  "Anhaenge-simple-3.xsd"}) {
        const unsigned char* data = nullptr;
        uint64_t size = 0, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(file, data, size, compressed)) << file;
        const std::string text = inflate(data, compressed, size);
        if (file == "GrundsteuerAendAZNI-2.xsd") {
            EXPECT_NE(text.find("/quarin/quarinnachricht/grundsteueraendazni/v2"), std::string::npos);
            EXPECT_NE(text.find("\"Flur\""), std::string::npos);
        }
        std::ofstream(std::string(dir) + "/" + file, std::ios::binary) << text;
    }
    const unsigned char* data = nullptr;
    uint64_t size = 7, compressed = 0;
    EXPECT_FALSE(service->resolveSchema("GrundsteuerNI-2.xsd", data, size, compressed));
    EXPECT_EQ(size, 0u);
    // The test documents are valid transfer documents.
    ASSERT_EQ(std::system((std::string("cp ") + NUBO_HOST_SCHEMA_DIR + "/*.xsd " + dir).c_str()), 0);
    for (const char* document :
         {"ni-notice-clean.xml", "ni-notice-federal-errors.xml", "ni-notice-bavarian-office.xml",
          "ni-notice-unknown-office.xml", "ni-notice-other-office-file.xml", "ni-notice-bavarian-file.xml"}) {
        const std::string command = "xmllint --noout --nonet --schema " + std::string(dir) + "/" + main +
                                    " " + kData + document + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << document;
    }
    std::system((std::string("rm -rf ") + dir).c_str());
}

// "kind ruleId field" of every finding of gshost's JSON output, and the result code.
std::vector<std::string> findingsOf(const std::string& out) {
    static const std::regex finding(
        "\\{\"kind\":\"([a-z]+)\",\"ruleId\":\"([^\"]+)\",\"ruleName\":\"[^\"]*\",\"field\":\"([^\"]*)\"");
    std::vector<std::string> lines;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        lines.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
    static const std::regex code("^\\{\"code\":([0-9]+),");
    std::smatch m;
    if (std::regex_search(out, m, code))
        lines.push_back("code " + m[1].str());
    return lines;
}

TEST(GsniNoticeEndToEnd, NoticesThroughGshost) {
    const std::string hint = "hint Anhaenge_9 /Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]";
    const std::string k1404 = "error GW5_1404 /Aenderungsanzeige[1]/Aktenzeichen[1]";
    const std::string k1405 = "error GW5_1405 /Aenderungsanzeige[1]/Aktenzeichen[1]";
    const std::string k205 = "hint GW5_205 /Aenderungsanzeige[1]/Lage[1]/Plz[1]";
    struct Case {
        std::string document, kind;
        std::vector<std::string> findings;
    };
    const std::vector<Case> cases{
        // Four attachments, a street, a postcode of Lower Saxony and a file number of the office: clean but
        // for the hint on attachments, also with the form's own rules.
        {"ni-notice-clean.xml", "--errors", {"code 0"}},
        {"ni-notice-clean.xml", "--hints", {hint, "code 610001003"}},
        {"ni-notice-clean.xml", "--both", {hint, "code 610001003"}},
        {"ni-notice-federal-errors.xml",
         "--both",
         {"error GW5_1 /Aenderungsanzeige[1]/Aenderungsstichtag[1]",
          "error GW5_100 /Aenderungsanzeige[1]/Anzeigepflichtige_Entitaet[1]/AnredeId[1]", "code 610001002"}},
        // A Bavarian office does not receive Lower Saxony notices; 2312 is no office at all.
        {"ni-notice-bavarian-office.xml", "--both", {"code 610001869"}},
        {"ni-notice-unknown-office.xml", "--both", {"code 610001038"}},
        // The Lower Saxony notice's own rules: a file number of another office of the state, a Bavarian file
        // number with a Munich postcode; errors only, hints only, both.
        {"ni-notice-other-office-file.xml", "--errors", {k1405, "code 610001002"}},
        {"ni-notice-other-office-file.xml", "--hints", {"code 0"}},
        {"ni-notice-bavarian-file.xml", "--errors", {k1404, k1405, "code 610001002"}},
        {"ni-notice-bavarian-file.xml", "--hints", {k205, "code 610001003"}},
        {"ni-notice-bavarian-file.xml", "--both", {k1404, k1405, k205, "code 610001002"}},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gsni " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(findingsOf(run.out), c.findings) << c.document << " " << c.kind;
        EXPECT_NE(run.out.find("\"form\":\"grundsteueraendazni\""), std::string::npos) << c.document;
    }
}

TEST(GsniNoticeEndToEnd, FederalFindingsWithTheirTexts) {
    const auto run = runGshost("check gsni " + kData + "ni-notice-federal-errors.xml --json --errors");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(
        run.out,
        "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteueraendazni\","
        "\"stage\":\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW5_1\",\"ruleName\":"
        "\"/Aenderungsanzeige/GW5_1\",\"field\":\"/Aenderungsanzeige[1]/Aenderungsstichtag[1]\",\"message\":"
        "\"Sie müssen bei der Grundsteueränderungsanzeige immer das Jahr des Feststellungszeitpunkts "
        "(Format: "
        "20JJ) angeben. Für die Angaben in der Grundsteueränderungsanzeige sind die Verhältnisse zum "
        "Feststellungszeitpunkt entscheidend.\",\"ticket\":\"AZNI-0002\"},{\"kind\":\"error\",\"ruleId\":"
        "\"GW5_100\",\"ruleName\":\"/Aenderungsanzeige/Anzeigepflichtige_Entitaet/GW5_100\",\"field\":"
        "\"/Aenderungsanzeige[1]/Anzeigepflichtige_Entitaet[1]/AnredeId[1]\",\"message\":\"Sie haben keine "
        "Angaben zum/zur Anzeigepflichtigen gemacht. Bitte ergänzen Sie Ihre "
        "Angaben.\",\"ticket\":\"AZNI-0002\"}],\"messages\":[],\"teleNummern\":[]}\n");
}

// The notice's write embeds the block's PDF, printed with the form's embedded template.
TEST(GsniNoticeEndToEnd, WriteEmbedsThePdf) {
    const auto run = runGshost("write gsni " + kData + "ni-notice-clean.xml");
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("<NutzdatenTicket>AZNI-0001</NutzdatenTicket>"), std::string::npos);
    EXPECT_NE(run.out.find("<Pdf>JVBERi0"), std::string::npos) << run.out.substr(0, 2000);
}

// The office whose file number it is not, in the message; the pipeline copied the recipient 2313 into the
// office number of the payload, which the document does not give.
TEST(GsniNoticeEndToEnd, FileNumberOfAnotherOffice) {
    const auto run = runGshost("check gsni " + kData + "ni-notice-other-office-file.xml --json --errors");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("\"message\":\"Das angegebene Aktenzeichen gehört nicht zum als Empfänger der "
                           "Grundsteueränderungsanzeige angegebenen niedersächsischen Finanzamt mit der "
                           "Bundesfinanzamtsnummer 2313. Bitte prüfen Sie ihre Eingabe.\""),
              std::string::npos)
        << run.out;
}

}  // namespace
