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
#include <regex>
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

// The declaration, then the change notice.
const std::vector<nubo::testsupport::RegisteredForm> kForms{
    {"grundsteuerbw", "GrundsteuerBW_2", "GrundsteuerBW", "44.0", "GrundsteuerBW_44.0_zu_29.0_v2",
     "2_grundsteuerbw.xml"},
    {"grundsteueraendazbw", "GrundsteuerAendAZBW_2", "GrundsteuerAendAZBW", "10.0", "",
     "2_grundsteueraendazbw.xml"}};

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
    for (const char* document :
         {"bw-clean.xml", "bw-no-kind-of-unit.xml", "bw-no-land-value-annex.xml", "bw-annexes.xml"}) {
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

// "kind ruleId field" of every finding of a JSON report, in order, and the message of each rule id.
struct Reported {
    std::vector<std::string> lines;
    std::map<std::string, std::string> messages;
};
Reported reported(const std::string& json) {
    static const std::regex finding(
        R"re(\{"kind":"(\w+)","ruleId":"([^"]+)","ruleName":"[^"]*","field":"([^"]+)","message":"((?:[^"\\]|\\.)*)")re");
    Reported out;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), finding); it != std::sregex_iterator();
         ++it) {
        out.lines.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
        out.messages[(*it)[2].str()] = (*it)[4].str();
    }
    return out;
}

TEST(GsbwEndToEnd, LandValueAndExemptionAnnexes) {
    const std::string noAnnex =
        "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerbw\",\"stage\":"
        "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW2_1016\",\"ruleName\":\"/GW2/"
        "GW2_1016\","
        "\"field\":\"/GW2[1]/Ang_Grund[1]/E7403010[1]\",\"message\":\"Auf dem Hauptvordruck wurde als Art "
        "der "
        "wirtschaftlichen Einheit ein Grundstück (wirtschaftliche Einheit des Grundvermögens) erklärt. Es "
        "wurden "
        "aber keinerlei Angaben auf der Anlage Grundstück getätigt. Bitte fügen Sie der Erklärung die Anlage "
        "Grundstück hinzu und füllen Sie die erforderlichen Angaben auf der Anlage Grundstück "
        "aus.\",\"ticket\":\"BW-0003\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":"
        "\"BW-0003\"}]}\n";
    for (const char* kind : {"--errors", "--both"}) {
        const auto run = runGshost("check gsbw " + kData + "bw-no-land-value-annex.xml --json " + kind);
        EXPECT_EQ(run.status, 2) << kind;
        EXPECT_EQ(withoutTeleNummern(run.out), noAnnex) << kind;
    }
    EXPECT_EQ(runGshost("check gsbw " + kData + "bw-no-land-value-annex.xml --json --hints").status, 0);

    const std::string address = "/GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/";
    const std::string whole = "/GW4[1]/Befreiung[1]/Gesamt[1]/E7401362[1]";
    const std::vector<std::string> errors{
        "error GW2_005 /GW2[1]/Ang_Grund[2]/E7403010[1]",
        "error GW2_037 /GW2[1]/Zus_Angaben[1]/E7421701[1]",
        "error GW2_027 /GW2[1]/Erbbaurecht[1]/E7401323[1]",
        "error GW2_029 " + address + "E7424001[1]",
        "error GW2_031 " + address + "E7424202[1]",
        "error GW2_032 " + address + "E7424301[1]",
        "error GW2_033 " + address + "E7422403[1]",
        "error GW4_BW_01 " + whole,
        "error GW4_BW_03 " + whole,
        "error GW4_BW_04 " + whole,
        "error GW4_BW_05 /GW4[1]/Verguenstigung[1]/Gesamt[1]/E7440401[1]",
        "error GW4_BW_07 /GW4[1]/Verguenstigung[1]/Teil[1]/E7440502[1]",
    };
    const std::vector<std::string> hints{
        "hint GW4_1601 " + whole,
        "hint GW4_1602 /GW4[1]/Befreiung[1]/Abgrenzbar[1]/Grundbesitz[1]/Einz[1]/E7403163[1]",
        "hint GW2_301 " + address + "E7423901[1]",
        "hint GW2_302 " + address + "E7424101[1]",
        "hint GW2_303 " + address + "E7424201[1]",
        "hint GW4_1611 " + whole,
    };
    std::vector<std::string> all = errors;
    all.insert(all.end(), hints.begin(), hints.end());
    struct Case {
        const char* kind;
        int status;
        const char* code;
        std::vector<std::string> lines;
    };
    for (const Case& c : {Case{"--errors", 2, "{\"code\":610001002,", errors},
                          Case{"--hints", 1, "{\"code\":610001003,", hints},
                          Case{"--both", 2, "{\"code\":610001002,", all}}) {
        const auto run = runGshost("check gsbw " + kData + "bw-annexes.xml --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.kind;
        EXPECT_EQ(run.out.rfind(c.code, 0), 0u) << c.kind;
        const Reported r = reported(run.out);
        EXPECT_EQ(r.lines, c.lines) << c.kind;
        if (std::string(c.kind) == "--both") {
            EXPECT_EQ(
                r.messages.at("GW2_301"),
                "Sie haben bei dem/der Erbbauverpflichteten keine Angaben im Feld \\\"Vorname\\\" gemacht. "
                "Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser existiert.");
            EXPECT_EQ(
                r.messages.at("GW4_BW_05"),
                "Bei einer Verwendung des gesamten Grundbesitzes für steuerermäßigte Zwecke sind Angaben zur "
                "Verwendung von Teilen des Grundbesitzes für steuerermäßigte Zwecke nicht zulässig.");
            EXPECT_EQ(r.messages.at("GW4_1601"),
                      "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein "
                      "begünstigter Rechtsträger im Sinne der Vorschrift des Landesgrundsteuergesetzes sein "
                      "müssen.");
        }
    }
}

TEST(GsbwEndToEnd, InfoShowsTheRegistration) {
    const auto run = runGshost("info gsbw");
    EXPECT_EQ(run.status, 0);
    const std::string notice =
        "  Datenart = GrundsteuerAendAZBW\n  JUX Runtime-Version = 54_0\n  Label-Information = 10.0\n  "
        "Version = 2\n";
    const std::string properties =
        "  Datenart = GrundsteuerBW\n  JUX Runtime-Version = 54_0\n  Label-Information = 44.0\n  Version = "
        "2\n";
    EXPECT_EQ(
        run.out,
        "initialize: true\n"
        "plugin: product version \"43, 2, 4, 0\", file version \"2025, 43, 2, 4\", required version "
        "\"42.0.0.0\"\n"
        "types: 2\n"
        "service 1 GrundsteuerBW_2 nubo_plugin_get_selectlistservice_grundsteuerbw\n" +
            properties +
            "service 4 GrundsteuerBW_2 nubo_plugin_get_processinginformation_service_grundsteuerbw\n" +
            properties + "service 7 GrundsteuerBW_2 nubo_plugin_get_schema_resolver_service_grundsteuerbw\n" +
            properties +
            "service 2 GrundsteuerBW_2 nubo_plugin_get_dataprocessing_service_grundsteuerbw\n"
            "  Datenart = GrundsteuerBW\n  Druckvorlage-Information = 2_grundsteuerbw.xml*44.0\n"
            "  JUX Paketbezeichnung = GrundsteuerBW_44.0_zu_29.0_v2\n  JUX Runtime-Version = 54_0\n"
            "  Label-Information = 44.0\n  Version = 2\n"
            "service 1 GrundsteuerAendAZBW_2 nubo_plugin_get_selectlistservice_grundsteueraendazbw\n" +
            notice +
            "service 4 GrundsteuerAendAZBW_2 "
            "nubo_plugin_get_processinginformation_service_grundsteueraendazbw\n" +
            notice +
            "service 7 GrundsteuerAendAZBW_2 nubo_plugin_get_schema_resolver_service_grundsteueraendazbw\n" +
            notice +
            "service 2 GrundsteuerAendAZBW_2 nubo_plugin_get_dataprocessing_service_grundsteueraendazbw\n"
            "  Datenart = GrundsteuerAendAZBW\n  Druckvorlage-Information = 2_grundsteueraendazbw.xml*10.0\n"
            "  JUX Paketbezeichnung = \n  JUX Runtime-Version = 54_0\n  Label-Information = 10.0\n"
            "  Version = 2\n");
}

TEST(GsbwPlugin, ChangeNoticeProcessingInformation) {
    auto factory = library().get<iface::IProcessingInfoService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_processinginformation_service_grundsteueraendazbw");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IProcessingInfoService> service(factory(new nubo::standin::StandInHostContext()));
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"verfahren", "QuarinNachricht"},
                                                          {"datenArt", "GrundsteuerAendAZBW"},
                                                          {"allowMultipleData", "1"},
                                                          {"maxCompressedSize", "104857600"}}) {
        std::string answer;
        EXPECT_TRUE(service->getValue(key, answer)) << key;
        EXPECT_EQ(answer, value) << key;
    }
}

TEST(GsbwPlugin, ChangeNoticeSchemasAndValidDocuments) {
    auto factory = library().get<iface::ISchemaResolverService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_schema_resolver_service_grundsteueraendazbw");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISchemaResolverService> service(factory(new nubo::standin::StandInHostContext()));
    const std::string main = "quarin11_GrundsteuerAendAZBW_2_extern.xsd";
    std::string name;
    EXPECT_TRUE(service->getMainSchemaName(name));
    EXPECT_EQ(name, main);
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(service->getSchemaLabel(), "GrundsteuerAendAZBW (10.0-43.2-0)");
    char dir[] = "/tmp/gsbwazxsdXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const std::string& file :
         std::vector<std::string>{main, "GrundsteuerAendAZBW-2-Nutzdaten.xsd", "GrundsteuerAendAZBW-2.xsd",
                                  "Anhaenge-simple-3.xsd"}) {
        const unsigned char* data = nullptr;
        uint64_t size = 0, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(file, data, size, compressed)) << file;
        const std::string text = inflate(data, compressed, size);
        if (file == "GrundsteuerAendAZBW-2.xsd") {
            EXPECT_NE(text.find("/quarin/quarinnachricht/grundsteueraendazbw/v2"), std::string::npos);
        }
        std::ofstream(std::string(dir) + "/" + file, std::ios::binary) << text;
    }
    const unsigned char* data = nullptr;
    uint64_t size = 0, compressed = 0;
    EXPECT_FALSE(service->resolveSchema("GrundsteuerBW-2.xsd", data, size, compressed));
    ASSERT_EQ(std::system((std::string("cp ") + NUBO_HOST_SCHEMA_DIR + "/*.xsd " + dir).c_str()), 0);
    for (const char* document :
         {"aendazbw-clean.xml", "aendazbw-file-of-2848.xml", "aendazbw-no-kind-of-change.xml",
          "aendazbw-postcode-80331.xml", "aendazbw-office-9201.xml"}) {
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

// Notices to the office 2847 with three attachments.
TEST(GsbwEndToEnd, ChangeNoticesThroughGshost) {
    struct Case {
        std::string document, kind;
        int status;
        std::string code;
        std::vector<std::string> findings;
    };
    const std::string attachments = "Anhaenge_9@/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]";
    const std::string otherOffice = "GW5_1105@/Aenderungsanzeige[1]/Aktenzeichen[1]";
    const std::string noKind =
        "GW5_701@/Aenderungsanzeige[1]/Aenderungsart[1]/Aenderung_Sonstiges[1]/Sonstige_Aenderungen[1]";
    const std::string postcode = "GW5_205@/Aenderungsanzeige[1]/Lage[1]/Plz[1]";
    const std::vector<Case> cases{
        {"aendazbw-clean.xml", "--errors", 0, "\"code\":0,", {}},
        {"aendazbw-clean.xml", "--hints", 1, "\"code\":610001003,", {attachments}},
        {"aendazbw-clean.xml", "--both", 1, "\"code\":610001003,", {attachments}},
        {"aendazbw-file-of-2848.xml", "--errors", 2, "\"code\":610001002,", {otherOffice}},
        {"aendazbw-no-kind-of-change.xml", "--errors", 2, "\"code\":610001002,", {noKind}},
        {"aendazbw-postcode-80331.xml", "--errors", 0, "\"code\":0,", {}},
        {"aendazbw-postcode-80331.xml", "--hints", 1, "\"code\":610001003,", {postcode, attachments}},
        {"aendazbw-office-9201.xml", "--both", 3, "\"code\":610001869,", {}},
    };
    for (const Case& c : cases) {
        const auto run =
            runGshost("check gsbw --form grundsteueraendazbw " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(run.out.rfind("{" + c.code + "\"codeName\"", 0), 0u)
            << c.document << " " << c.kind << run.out;
        EXPECT_NE(run.out.find("\"form\":\"grundsteueraendazbw\""), std::string::npos) << c.document;
        EXPECT_EQ(findingsOf(run.out), c.findings) << c.document << " " << c.kind;
    }
    // The office's file-number finding names the receiving office.
    const auto run = runGshost("check gsbw --form grundsteueraendazbw " + kData +
                               "aendazbw-file-of-2848.xml --json --errors");
    EXPECT_NE(run.out.find("Finanzamt mit der Bundesfinanzamtsnummer 2847. Bitte"), std::string::npos)
        << run.out;
}

// A change notice reaches gsbw for a Baden-Wuerttemberg office only; the log line names the notice's
// Datenart.
TEST(GsbwEndToEnd, ChangeNoticeToAnotherStatesOffice) {
    const auto run = gswert_test::runGshostWithLog("check gsbw --form grundsteueraendazbw " + kData +
                                                   "aendazbw-office-9201.xml --json --errors");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.log.find("Das Empfaenger-Element 9201 im NutzdatenHeader passt nicht zur Datenart "
                           "GrundsteuerAendAZBW"),
              std::string::npos)
        << run.log;
}

// Both forms print through their own embedded templates.
TEST(GsbwEndToEnd, PrintsBothForms) {
    char dir[] = "/tmp/gsbwprintXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const char* document : {"bw-clean.xml", "aendazbw-clean.xml"}) {
        const std::string pdf = std::string(dir) + "/" + document + ".pdf";
        const auto run = runGshost("print gsbw " + kData + document + " --pdf=" + pdf);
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
