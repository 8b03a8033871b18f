// The Bavarian change notice through the plug-in: its processing information, schemas and checks of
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
    static nubo::testsupport::PluginLibrary lib(NUBO_GSBY_LIBRARY);
    return lib;
}

TEST(GsbyNotice, ProcessingInformation) {
    auto factory = library().get<iface::IProcessingInfoService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_processinginformation_service_grundsteueraendazby");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IProcessingInfoService> service(factory(new nubo::standin::StandInHostContext()));
    const std::vector<std::pair<std::string, std::string>> expected{
        {"isBetaVersion", "false"},
        {"verfahren", "QuarinNachricht"},
        {"datenArt", "GrundsteuerAendAZBY"},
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
    const auto run = runGshost("processing-info gsby --form grundsteueraendazby");
    EXPECT_EQ(run.status, 0);
    for (const std::string line : {"maxInputSize = 52428800\n", "maxCompressedSize = 104857600\n",
                                   "allowMultipleData = 1\n", "datenArt = GrundsteuerAendAZBY\n"})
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

TEST(GsbyNotice, SchemaResolutionAndValidDocuments) {
    auto factory = library().get<iface::ISchemaResolverService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_schema_resolver_service_grundsteueraendazby");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISchemaResolverService> service(factory(new nubo::standin::StandInHostContext()));
    const std::string main = "quarin11_GrundsteuerAendAZBY_2_extern.xsd";
    std::string name;
    EXPECT_TRUE(service->getMainSchemaName(name));
    EXPECT_EQ(name, main);
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(service->getSchemaLabel(), "GrundsteuerAendAZBY (8.0-43.2-0)");
    char dir[] = "/tmp/gsbynoticexsdXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const std::string& file :
         std::vector<std::string>{main, "GrundsteuerAendAZBY-2-Nutzdaten.xsd", "GrundsteuerAendAZBY-2.xsd",
                                  "Anhaenge-simple-3.xsd"}) {
        const unsigned char* data = nullptr;
        uint64_t size = 0, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(file, data, size, compressed)) << file;
        const std::string text = inflate(data, compressed, size);
        if (file == "GrundsteuerAendAZBY-2.xsd") {
            EXPECT_NE(text.find("/quarin/quarinnachricht/grundsteueraendazby/v2"), std::string::npos);
            EXPECT_EQ(text.find("\"Flur\""), std::string::npos);
        }
        std::ofstream(std::string(dir) + "/" + file, std::ios::binary) << text;
    }
    const unsigned char* data = nullptr;
    uint64_t size = 7, compressed = 0;
    EXPECT_FALSE(service->resolveSchema("GrundsteuerBY-2.xsd", data, size, compressed));
    EXPECT_EQ(size, 0u);
    // The test documents are valid transfer documents.
    ASSERT_EQ(std::system((std::string("cp ") + NUBO_HOST_SCHEMA_DIR + "/*.xsd " + dir).c_str()), 0);
    for (const char* document : {"by-notice-clean.xml", "by-notice-other-state-office.xml"}) {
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

TEST(GsbyNoticeEndToEnd, NoticesThroughGshost) {
    const std::string hint = "hint Anhaenge_9 /Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]";
    struct Case {
        std::string document, kind;
        std::vector<std::string> findings;
    };
    const std::vector<Case> cases{
        // One attachment, a street, a Bavarian postcode and a file number of the office 9201: clean but for
        // the
        // hint on attachments.
        {"by-notice-clean.xml", "--errors", {"code 0"}},
        {"by-notice-clean.xml", "--hints", {hint, "code 610001003"}},
        {"by-notice-clean.xml", "--both", {hint, "code 610001003"}},
        // An office of another state does not receive Bavarian notices.
        {"by-notice-other-state-office.xml", "--both", {"code 610001869"}},
    };
    for (const Case& c : cases) {
        const auto run =
            runGshost("check gsby " + kData + c.document + " --form grundsteueraendazby --json " + c.kind);
        EXPECT_EQ(findingsOf(run.out), c.findings) << c.document << " " << c.kind;
        EXPECT_NE(run.out.find("\"form\":\"grundsteueraendazby\""), std::string::npos) << c.document;
    }
}

// The pipeline's log names the form's data type when the recipient belongs to another state.
TEST(GsbyNoticeEndToEnd, OtherStateOfficeInTheLog) {
    // gshost writes the log to stderr, here joined to what it prints.
    const auto run = runGshost("check gsby " + kData +
                               "by-notice-other-state-office.xml --form grundsteueraendazby 2>&1 | cat");
    EXPECT_NE(run.out.find("Das Empfaenger-Element 2216 im NutzdatenHeader passt nicht zur Datenart "
                           "GrundsteuerAendAZBY"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("610001869"), std::string::npos) << run.out;
}

// The notice's write embeds the block's PDF, printed with the form's embedded template.
TEST(GsbyNoticeEndToEnd, WriteEmbedsThePdf) {
    const auto run = runGshost("write gsby " + kData + "by-notice-clean.xml");
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("<NutzdatenTicket>AZBY-0001</NutzdatenTicket>"), std::string::npos);
    EXPECT_NE(run.out.find("<Pdf>JVBERi0"), std::string::npos) << run.out.substr(0, 2000);
}

}  // namespace
