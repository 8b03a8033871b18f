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
#include <set>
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
    for (const char* document :
         {"ni-clean.xml", "ni-no-kind-of-unit.xml", "ni-unknown-office.xml", "ni-tax-number.xml",
          "ni-other-office-file-number.xml", "ni-office-of-another-state.xml", "ni-location-hints.xml",
          "ni-equal-parcel-numbers.xml", "ni-repeated-identification-number.xml",
          "ni-owner-preparer-exemption.xml", "ni-agriculture-other-states.xml",
          "ni-district-of-another-district.xml"}) {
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

// The findings of gshost's JSON output whose rule id is one of the given, each as "ruleId field: message".
std::vector<std::string> findingsOf(const std::string& out, const std::set<std::string>& ruleIds) {
    static const std::regex finding(
        "\\{\"kind\":\"[a-z]+\",\"ruleId\":\"([^\"]*)\",\"ruleName\":\"[^\"]*\",\"field\":\"([^\"]*)\","
        "\"message\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        if (ruleIds.count((*it)[1]))
            found.push_back((*it)[1].str() + " " + (*it)[2].str() + ": " + (*it)[3].str());
    return found;
}

// The state's header, location, ownership and occurrence rules end to end, to the Lower Saxony office 2313.
TEST(GsniEndToEnd, StateRulesThroughGshost) {
    const std::string sameNumber =
        "Es wurde mehrfach die Identifikationsnummer 86095742719 beim Eigentümer / der Eigentümerin "
        "beziehungsweise beim Miteigentümer / der Miteigentümerin beziehungsweise beim Erbbauberechtigen "
        "beziehungsweise bei dem/der Beteiligten angegeben. Da die Identifikationsnummern personenbezogen "
        "eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben.";
    const std::string parcel = "/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[";
    struct Case {
        std::string document, kind;
        int status;
        std::set<std::string> ruleIds;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"ni-other-office-file-number.xml",
         "--errors",
         2,
         {"Grundsteuer_14", "Grundsteuer_49"},
         {"Grundsteuer_49 /Vorsatz[1]/Aktenzeichen[1]: Das angegebene Aktenzeichen gehört nicht zum als "
          "Empfänger der Grundsteuererklärung angegebenen niedersächsischen Finanzamt mit der "
          "Bundesfinanzamtsnummer 2313. Bitte prüfen Sie ihre Eingabe."}},
        {"ni-office-of-another-state.xml",
         "--errors",
         2,
         {"Grundsteuer_36", "Grundsteuer_49"},
         {"Grundsteuer_36 /Vorsatz[1]/Bundesfinanzamtsnummer[1]: Das aktuelle Programmmodul "
          "\\\"GrundsteuerNI\\\" unterstützt die Abgabe der Grundsteuererklärung ausschließlich im "
          "Bundesland "
          "Niedersachsen. Für andere Bundesländer verwenden Sie bitte das entsprechende Programmmodul des "
          "anderen Bundeslandes. Wenden Sie sich diesbezüglich bitte an ihren Softwarehersteller."}},
        {"ni-tax-number.xml",
         "--errors",
         2,
         {"Grundsteuer_14", "Grundsteuer_15"},
         {"Grundsteuer_15 /Vorsatz[1]/OrdNrArt[1]: In Niedersachsen ist bei der Grundsteuererklärung als "
          "Ordnungsbegriff ein Aktenzeichen des Landes Niedersachsen anzugeben."}},
        {"ni-location-hints.xml", "--errors", 0, {"GW1_006", "GW1_NI_801"}, {}},
        {"ni-location-hints.xml",
         "--both",
         1,
         {"GW1_006", "GW1_007", "GW1_NI_801", "GW1_916"},
         {"GW1_006 /GW1[1]/Lage[1]/E7401124[1]: Es wurde eine Hausnummer eingegeben, die Straße fehlt "
          "jedoch.",
          "GW1_NI_801 /GW1[1]/Lage[1]/E7401121[1]: Sie haben bei \\\"Lage des Grundstücks / Betriebs der "
          "Land- "
          "und Forstwirtschaft\\\" die Postleitzahl einer Gemeinde außerhalb von Niedersachsen eingegeben. "
          "Dieses Formular können Sie nur für Grundbesitz innerhalb Niedersachsens verwenden. Bitte "
          "überprüfen "
          "Sie Ihre Angaben."}},
        {"ni-equal-parcel-numbers.xml",
         "--errors",
         2,
         {"uniqueIndex", "mandatoryField", "solitaryIndex"},
         {"uniqueIndex " + parcel + "1]/FlurstueckNr[1]: '$" + parcel +
              "1]/FlurstueckNr[1]$': Die Werte des Feldes müssen eindeutig sein.",
          "uniqueIndex " + parcel + "3]/FlurstueckNr[1]: '$" + parcel +
              "3]/FlurstueckNr[1]$': Die Werte des Feldes müssen eindeutig sein."}},
        {"ni-repeated-identification-number.xml",
         "--errors",
         2,
         {"GW1_1013"},
         {"GW1_1013 /GW1[1]/Eigentuemer[1]/E7404519[1]: " + sameNumber,
          "GW1_1013 /GW1[1]/Eigentuemer[3]/E7404519[1]: " + sameNumber}},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gsni " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(findingsOf(run.out, c.ruleIds), c.expected) << c.document << " " << c.kind;
    }
}

// The findings of the given rules as "ruleId field", in the order gshost reports them.
std::vector<std::string> placesOf(const std::string& out, const std::set<std::string>& ruleIds) {
    std::vector<std::string> places;
    for (const std::string& finding : findingsOf(out, ruleIds))
        places.push_back(finding.substr(0, finding.find(": ")));
    return places;
}

// The owner, preparer, exemption-box and agriculture rules end to end, to office 2313.
TEST(GsniEndToEnd, OwnerPreparerAndAgricultureRulesThroughGshost) {
    const std::string parcel = "/GW3[1]/Ang_Grundsteuerwert[";
    struct Case {
        std::string document, kind;
        std::set<std::string> ruleIds;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"ni-owner-preparer-exemption.xml",
         "--both",
         {"GW1_032", "GW1_041", "GW1_051", "GW1_062", "GW1_064", "GW1_065", "GW1_066", "GW1_067", "GW1_701"},
         {"GW1_032 /GW1[1]/BayGrSt_4[1]/E7411801[1]", "GW1_041 /GW1[1]/Eigentuemer[1]/E7404510[1]",
          "GW1_062 /GW1[1]/Unterschrift[1]/E7415901[1]", "GW1_064 /GW1[1]/Unterschrift[1]/E7415901[1]",
          "GW1_066 /GW1[1]/Unterschrift[1]/E7416201[1]", "GW1_051 /GW1[1]/Eigentuemer[1]/E7404573[1]",
          "GW1_065 /GW1[1]/Unterschrift[1]/E7416101[1]", "GW1_067 /GW1[1]/Unterschrift[1]/E7412301[1]"}},
        {"ni-agriculture-other-states.xml",
         "--both",
         {"GW3_306_NI", "GW3_101", "GW3_102", "GW3_201"},
         {"GW3_306_NI " + parcel + "1]/Ang_Gemeinde[1]/Bundesland_GW3[1]",
          "GW3_101 " + parcel + "1]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402112[1]",
          "GW3_201 " + parcel + "2]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402112[1]"}},
        {"ni-district-of-another-district.xml",
         "--errors",
         {"GW3_DynEnum_04"},
         {"GW3_DynEnum_04 " + parcel + "1]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402111[1]"}},
        // The occurrence rule refuses the equal numbers of the block before the numbering rules run: they
        // see no repetition, and the refused numbers leave the span without a value.
        {"ni-equal-parcel-numbers.xml",
         "--errors",
         {"uniqueIndex", "GW3_099", "GW3_100"},
         {"uniqueIndex " + parcel + "1]/Ang_Flurstuecke[1]/Flurstueck[1]/FlurstueckNr[1]",
          "uniqueIndex " + parcel + "1]/Ang_Flurstuecke[1]/Flurstueck[3]/FlurstueckNr[1]"}},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gsni " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, 2) << c.document;
        EXPECT_EQ(placesOf(run.out, c.ruleIds), c.expected) << c.document << " " << c.kind;
    }
    const auto run = runGshost("check gsni " + kData + "ni-agriculture-other-states.xml --json --errors");
    EXPECT_EQ(
        findingsOf(run.out, {"GW3_306_NI"}),
        std::vector<std::string>{"GW3_306_NI " + parcel +
                                 "1]/Ang_Gemeinde[1]/Bundesland_GW3[1]: Bei einer wirtschaftlichen Einheit "
                                 "in Niedersachsen muss mindestens ein Flurstück in Niedersachsen liegen."});
}

// A tax number of the recipient office draws only Grundsteuer_15; one of another office also the host message
// 10010.
TEST(GsniEndToEnd, TaxNumberOfTheRecipientOrAnotherOffice) {
    const std::string finding =
        "Grundsteuer_15 /Vorsatz[1]/OrdNrArt[1]: In Niedersachsen ist bei der Grundsteuererklärung als "
        "Ordnungsbegriff ein Aktenzeichen des Landes Niedersachsen anzugeben.";
    const auto own = runGshost("check gsni " + kData + "ni-tax-number.xml --json --errors");
    EXPECT_EQ(findingsOf(own.out, {"Grundsteuer_15"}), std::vector<std::string>{finding});
    EXPECT_NE(own.out.find("\"messages\":[]"), std::string::npos) << own.out;
    const auto other = runGshost("check gsni " + kData + "ni-tax-number-other-office.xml --json --errors");
    EXPECT_EQ(findingsOf(other.out, {"Grundsteuer_15"}), std::vector<std::string>{finding});
    EXPECT_NE(other.out.find("\"messages\":[{\"number\":10010,\"ticket\":\"NI-0014\"}]"), std::string::npos)
        << other.out;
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
