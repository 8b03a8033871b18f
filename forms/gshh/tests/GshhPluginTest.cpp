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
    static nubo::testsupport::PluginLibrary lib(NUBO_GSHH_LIBRARY);
    return lib;
}

// The declaration, then the change notice.
const std::vector<nubo::testsupport::RegisteredForm> kForms{
    {"grundsteuerhh", "GrundsteuerHH_2", "GrundsteuerHH", "43.0", "GrundsteuerHH_43.0_zu_25.0_v2",
     "2_grundsteuerhh.xml"},
    {"grundsteueraendazhh", "GrundsteuerAendAZHH_2", "GrundsteuerAendAZHH", "10.0", "",
     "2_grundsteueraendazhh.xml"}};

TEST(GshhPlugin, Registration) { nubo::testsupport::expectRegistration(library(), kForms); }

TEST(GshhPlugin, ExactlyTheExports) { nubo::testsupport::expectExactExports(NUBO_GSHH_LIBRARY, kForms); }

TEST(GshhPlugin, ProcessingInformation) {
    auto factory = library().get<iface::IProcessingInfoService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_processinginformation_service_grundsteuerhh");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IProcessingInfoService> service(factory(new nubo::standin::StandInHostContext()));
    const std::vector<std::pair<std::string, std::string>> expected{
        {"isBetaVersion", "false"},
        {"verfahren", "QuarinErklaerung"},
        {"datenArt", "GrundsteuerHH"},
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

TEST(GshhPlugin, SchemaResolutionAndValidDocuments) {
    auto factory = library().get<iface::ISchemaResolverService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_schema_resolver_service_grundsteuerhh");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISchemaResolverService> service(factory(new nubo::standin::StandInHostContext()));
    const std::string main = "quarin11_GrundsteuerHH_2_extern.xsd";
    std::string name;
    EXPECT_TRUE(service->getMainSchemaName(name));
    EXPECT_EQ(name, main);
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(service->getSchemaLabel(), "2");
    char dir[] = "/tmp/gshhxsdXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const std::string& file :
         std::vector<std::string>{main, "GrundsteuerHH-2-Nutzdaten.xsd", "GrundsteuerHH-2.xsd"}) {
        const unsigned char* data = nullptr;
        uint64_t size = 0, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(file, data, size, compressed)) << file;
        const std::string text = inflate(data, compressed, size);
        if (file == main) {
            EXPECT_NE(text.find("<xs:element name=\"Quarin\">"), std::string::npos);
        }
        if (file == "GrundsteuerHH-2.xsd") {
            EXPECT_NE(text.find("/quarin/quarinerklaerung/grundsteuerhh/e88/v2"), std::string::npos);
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
         {"hh-clean.xml", "hh-no-kind-of-unit.xml", "hh-no-gw3.xml", "hh-two-owners-one-idnr.xml",
          "hh-office-9201.xml", "hh-main-form-rules.xml", "hh-supplementary-information.xml"}) {
        const std::string command = "xmllint --noout --nonet --schema " + std::string(dir) + "/" + main +
                                    " " + kData + document + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << document;
    }
    std::system((std::string("rm -rf ") + dir).c_str());
}

TEST(GshhPlugin, SelectLists) {
    auto factory = library().get<iface::ISelectListService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_selectlistservice_grundsteuerhh");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISelectListService> service(factory(new nubo::standin::StandInHostContext()));
    // The declaration has no open enumerations.
    std::string out;
    EXPECT_EQ(service->getSelectList("", out), 610001008);
    EXPECT_EQ(service->getSelectList("/GW1/Lage/E7401124", out), 610001008);
    EXPECT_EQ(out, "");
}

// The findings of a check as "ruleId@field", in order.
std::vector<std::string> findingsOf(const std::string& out) {
    static const std::regex finding("\"ruleId\":\"([^\"]*)\",\"ruleName\":\"[^\"]*\",\"field\":\"([^\"]*)\"");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str() + "@" + (*it)[2].str());
    return found;
}

TEST(GshhEndToEnd, DeclarationsThroughGshost) {
    struct Case {
        std::string document, kind;
        int status;
        std::string out;
    };
    const std::string clean =
        "{\"code\":0,\"codeName\":\"NUBO_OK\",\"form\":\"grundsteuerhh\",\"stage\":\"process\",\"findings\":["
        "],"
        "\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"HH-0001\"}]}\n";
    const std::vector<Case> cases{
        {"hh-clean.xml", "--errors", 0, clean},
        {"hh-clean.xml", "--hints", 0, clean},
        {"hh-clean.xml", "--both", 0, clean},
        // The kind of unit is the one finding, at its own field only.
        {"hh-no-kind-of-unit.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerhh\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW1_005\",\"ruleName\":\"/GW1/"
         "Ang_Feststellung/GW1_005\",\"field\":\"/GW1[1]/Ang_Feststellung[1]/E7401310[1]\",\"message\":\"Die "
         "Art der wirtschaftlichen Einheit wurde nicht angegeben.\",\"ticket\":\"HH-0002\"}],\"messages\":[],"
         "\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"HH-0002\"}]}\n"},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gshh " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(withoutTeleNummern(run.out), c.out) << c.document << " " << c.kind;
    }
}

const std::string kRow = "/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[";
const std::string kUnbuilt = kRow + "1]/Unbebautes_Grundstueck[1]/";
const std::vector<std::string> kParcelListErrors{
    "GW2_233@/GW1[1]/Ang_Feststellung[1]/E7401310[1]",
    "GW1_701@/GW1[1]/BayGrSt_4[1]/E7411801[1]",
    "GW2_245@" + kRow + "1]/FlurstueckNr[1]",
    "GW2_240@" + kUnbuilt + "E7440501[1]",
    "GW2_226@/GW2[1]/Ang_Grund[1]/Zusaetzliche_Angaben[1]/E7422350[1]",
    "GW2_228@/GW2[1]/Ang_Grund[1]/Zusaetzliche_Angaben[1]/E7422350[1]",
    "GW2_249@/GW2[1]/Ang_Grund[1]/Gesamt_Sum[1]/E7421801[1]",
    "GW2_247@/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Sum[1]/E7423562[1]",
    "GW2_102@/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_Gemeinde[1]/E7423510[1]",
    "GW2_060_HH@" + kRow + "1]/E7423511[1]",
    "GW2_101@" + kRow + "1]/E7423517[1]",
    "GW2_214_Gemarkung@" + kRow + "2]/E7423511[1]",
    "GW2_214_Flurstueck_Zaehler@" + kRow + "2]/E7423514[1]",
    "GW2_214_Anteil_Zaehler@" + kRow + "2]/E7423517[1]",
    "GW2_214_Anteil_Nenner@" + kRow + "2]/E7423518[1]",
    "GW2_215@" + kRow + "2]/E7423517[1]",
    "GW2_241@" + kUnbuilt + "E7440501[1]",
    "GW2_243@" + kUnbuilt + "E7440505[1]"};

std::vector<std::string> withHint(std::vector<std::string> errors, const std::string& hint) {
    errors.push_back(hint);
    return errors;
}

// The form-level rules of the agriculture annex run without the annex; the identification number given twice
// is found by the Bavarian rule the lists link.
TEST(GshhEndToEnd, DeclarationFindingsThroughGshost) {
    struct Case {
        std::string document, kind;
        int status;
        std::vector<std::string> findings;
    };
    const std::string row = "/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[";
    const std::vector<Case> cases{
        {"hh-no-gw3.xml",
         "--errors",
         2,
         {"GW3_1018@/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/E7402119[1]"}},
        {"hh-no-gw3.xml", "--hints", 0, {}},
        {"hh-two-owners-one-idnr.xml",
         "--errors",
         2,
         {"GW1_1013@/GW1[1]/Eigentuemer[1]/E7404519[1]", "GW1_1013@/GW1[1]/Eigentuemer[2]/E7404519[1]"}},
        // A Bavarian office and tax number: the header rules refuse both.
        {"hh-office-9201.xml",
         "--both",
         2,
         {"Grundsteuer_15@/Vorsatz[1]/OrdNrArt[1]", "Grundsteuer_34@/Vorsatz[1]/Bundesfinanzamtsnummer[1]",
          "Grundsteuer_46@/Vorsatz[1]/Bundesfinanzamtsnummer[1]"}},
        {"hh-office-9201.xml", "--hints", 0, {}},
        {"hh-two-owners-one-idnr.xml", "--hints", 1, {"GW1_1200@/GW1[1]/Eigentuemer[2]/E7404524[1]"}},
        // A district of Kiel in the Hamburg parcel list; two parcel rows with the same number.
        {"hh-district-of-kiel.xml", "--both", 2, {"GW2_060_HH@" + row + "1]/E7423511[1]"}},
        {"hh-district-of-kiel.xml", "--hints", 0, {}},
        {"hh-parcel-number-twice.xml",
         "--errors",
         2,
         {"uniqueIndex@" + row + "1]/FlurstueckNr[1]", "uniqueIndex@" + row + "2]/FlurstueckNr[1]"}},
        {"hh-parcel-number-twice.xml", "--hints", 0, {}},
        // The main form's own rules: a town with a district suffix and a postcode outside Hamburg, a district
        // without parcel number, several municipalities for real property, an owner without share, the mark
        // of supplementary information without its text, the exemption statement without annex data, and an
        // authorised recipient without a community of part-owners.
        {"hh-main-form-rules.xml",
         "--errors",
         2,
         {"GW1_032@/GW1[1]/BayGrSt_4[1]/E7411801[1]", "GW1_402@/GW1[1]/Lage[1]/E7401122[1]",
          "GW1_101@/GW1[1]/Lage[1]/Einz[1]/E7403511[1]", "GW1_802@/GW1[1]/Lage[1]/Einz[1]/E7403514[1]",
          "GW1_401@/GW1[1]/Mehrere_Gemeinden[1]/E7401190[1]",
          "GW1_053@/GW1[1]/Eigentuemer[1]/Anteil[1]/E7404570[1]",
          "GW1_302@/GW1[1]/Erg_Angaben[1]/E7411707[1]"}},
        {"hh-main-form-rules.xml",
         "--hints",
         1,
         {"GW1_HH_801@/GW1[1]/Lage[1]/E7401121[1]", "GW1_119@/GW1[1]/Empfangsv[1]/E7412901[1]"}},
        {"hh-main-form-rules.xml",
         "--both",
         2,
         {"GW1_032@/GW1[1]/BayGrSt_4[1]/E7411801[1]", "GW1_402@/GW1[1]/Lage[1]/E7401122[1]",
          "GW1_101@/GW1[1]/Lage[1]/Einz[1]/E7403511[1]", "GW1_802@/GW1[1]/Lage[1]/Einz[1]/E7403514[1]",
          "GW1_401@/GW1[1]/Mehrere_Gemeinden[1]/E7401190[1]",
          "GW1_053@/GW1[1]/Eigentuemer[1]/Anteil[1]/E7404570[1]",
          "GW1_302@/GW1[1]/Erg_Angaben[1]/E7411707[1]", "GW1_HH_801@/GW1[1]/Lage[1]/E7401121[1]",
          "GW1_119@/GW1[1]/Empfangsv[1]/E7412901[1]"}},
        // Mark and text of supplementary information both given, a parcel number without district.
        {"hh-supplementary-information.xml",
         "--errors",
         2,
         {"GW1_101@/GW1[1]/Lage[1]/Einz[1]/E7403511[1]", "GW1_804@/GW1[1]/Lage[1]/Einz[1]/E7403511[1]"}},
        {"hh-supplementary-information.xml", "--hints", 1, {"GW1_301@/GW1[1]/Erg_Angaben[1]/E7411707[1]"}},
        // The property annex's own rules: a built plot with an unbuilt row lacking designation and number
        // under parcel 1 (running number 2, share 3/2, a district of Kiel), parcel 2 with its running number
        // and area only, the municipality "Kiel", sums that differ, a built area beside an incomplete row.
        {"hh-parcel-list-rules.xml", "--errors", 2, kParcelListErrors},
        {"hh-parcel-list-rules.xml", "--hints", 1, {"GW2_216@" + row + "2]/E7423512[1]"}},
        {"hh-parcel-list-rules.xml", "--both", 2,
         withHint(kParcelListErrors, "GW2_216@" + row + "2]/E7423512[1]")},
        // A plot whose annex has a total but no parcel list.
        {"hh-without-parcel-list.xml",
         "--both",
         2,
         {"GW2_211@/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_Gemeinde[1]/E7423510[1]",
          "GW2_253@/GW2[1]/Ang_Grund[1]/Gesamt_Sum[1]/E7421801[1]"}},
        {"hh-without-parcel-list.xml", "--hints", 0, {}},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gshh " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(findingsOf(run.out), c.findings) << c.document << " " << c.kind;
    }
}

// The message of each rule's (first) finding of a check, by rule id.
std::map<std::string, std::string> textsOf(const std::string& document) {
    const auto run = runGshost("check gshh " + kData + document + " --json --both");
    std::map<std::string, std::string> texts;
    static const std::regex finding("\"ruleId\":\"([^\"]*)\",[^{}]*\"message\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), finding);
         it != std::sregex_iterator(); ++it)
        texts.emplace((*it)[1].str(), std::regex_replace((*it)[2].str(), std::regex("\\\\\""), "\""));
    return texts;
}

// The messages of the main form's own rules as gshost reports them.
TEST(GshhEndToEnd, MainFormRuleTexts) {
    auto texts = textsOf("hh-main-form-rules.xml");
    const std::map<std::string, std::string> expected{
        {"GW1_402",
         "Im aktuell verwendeten Programmmodul \"GrundsteuerHH\" für die Erklärung zur Feststellung des "
         "Grundsteuerwerts im Bundesland Hamburg kann bei der Lage des Grundstücks / Betriebs der Land- und "
         "Forstwirtschaft als Ort nur \"Hamburg\" angegeben werden. Bitte verzichten Sie beim Ortsnamen "
         "Hamburg "
         "auf die Angabe von Stadtteilzusätzen wie beispielsweise \"-Altona\"."},
        {"GW1_802",
         "Sie haben eine Gemarkung angegeben, aber keine Flurstücksnummer. Ergänzen Sie bitte die Angabe."},
        {"GW1_053",
         "Bitte geben Sie für jeden Beteiligten den Anteil an der wirtschaftlichen Einheit "
         "(Grundstück/Betrieb "
         "der Land- und Forstwirtschaft) an."},
        {"GW1_HH_801",
         "Sie haben bei \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" die Postleitzahl "
         "einer "
         "Gemeinde außerhalb von Hamburg eingegeben. Dieses Formular können Sie nur für Grundbesitz "
         "innerhalb "
         "Hamburgs verwenden. Bitte überprüfen Sie Ihre Angaben."},
        {"GW1_119",
         "Die Angabe in Zeile 66 zur/zum Empfangsbevollmächtigten im Sinne von § 183 der Abgabenordnung soll "
         "nur "
         "bei einer Bruchteilsgemeinschaft erfolgen."},
    };
    for (const auto& [rule, text] : expected)
        EXPECT_EQ(texts[rule], text) << rule;
}

// Messages of the property annex's own rules with their placeholders expanded.
TEST(GshhEndToEnd, ParcelListRuleTexts) {
    auto texts = textsOf("hh-parcel-list-rules.xml");
    const std::map<std::string, std::string> expected{
        {"GW2_247",
         "Die zur Gemeinde Kiel angegebene Summe der Flurstücksfläche(n) in m² entspricht nicht der Summe, "
         "die "
         "sich rechnerisch aus den zu dieser Gemeinde erklärten einzelnen Flurstücksflächen(n) ergibt."},
        {"GW2_214_Anteil_Nenner",
         "Bei den Angaben zum Grund und Boden zur laufenden Nummer des Flurstücks 3) wurde der Nenner des "
         "Anteils "
         "des Flurstücks, der zur wirtschaftlichen Einheit gehört, nicht angegeben. Der prozentuale Anteil "
         "der "
         "Gesamtfläche des Flurstücks, der zur wirtschaftlichen Einheit gehört, ist als mathematischer Bruch "
         "mit "
         "Zähler und Nenner anzugeben. Bitte ergänzen Sie die Angabe des Nenners für diesen Bruch."},
        {"GW2_245",
         "Verwenden Sie die laufende Nummer des Flurstücks bitte lückenlos aufsteigend und mit dem Wert 1 "
         "beginnend."},
        {"GW2_216",
         "Die Angaben zum Grundbuchblatt fehlen. Ergänzen Sie bitte, falls möglich, diese Angabe."},
    };
    for (const auto& [rule, text] : expected)
        EXPECT_EQ(texts[rule], text) << rule;
}

TEST(GshhEndToEnd, InfoShowsTheRegistration) {
    const auto run = runGshost("info gshh");
    EXPECT_EQ(run.status, 0);
    const std::string notice =
        "  Datenart = GrundsteuerAendAZHH\n  JUX Runtime-Version = 54_0\n  Label-Information = 10.0\n  "
        "Version = 2\n";
    const std::string properties =
        "  Datenart = GrundsteuerHH\n  JUX Runtime-Version = 54_0\n  Label-Information = 43.0\n  Version = "
        "2\n";
    EXPECT_EQ(
        run.out,
        "initialize: true\n"
        "plugin: product version \"43, 2, 4, 0\", file version \"2025, 43, 2, 4\", required version "
        "\"42.0.0.0\"\n"
        "types: 2\n"
        "service 1 GrundsteuerHH_2 nubo_plugin_get_selectlistservice_grundsteuerhh\n" +
            properties +
            "service 4 GrundsteuerHH_2 nubo_plugin_get_processinginformation_service_grundsteuerhh\n" +
            properties + "service 7 GrundsteuerHH_2 nubo_plugin_get_schema_resolver_service_grundsteuerhh\n" +
            properties +
            "service 2 GrundsteuerHH_2 nubo_plugin_get_dataprocessing_service_grundsteuerhh\n"
            "  Datenart = GrundsteuerHH\n  Druckvorlage-Information = 2_grundsteuerhh.xml*43.0\n"
            "  JUX Paketbezeichnung = GrundsteuerHH_43.0_zu_25.0_v2\n  JUX Runtime-Version = 54_0\n"
            "  Label-Information = 43.0\n  Version = 2\n"
            "service 1 GrundsteuerAendAZHH_2 nubo_plugin_get_selectlistservice_grundsteueraendazhh\n" +
            notice +
            "service 4 GrundsteuerAendAZHH_2 "
            "nubo_plugin_get_processinginformation_service_grundsteueraendazhh\n" +
            notice +
            "service 7 GrundsteuerAendAZHH_2 nubo_plugin_get_schema_resolver_service_grundsteueraendazhh\n" +
            notice +
            "service 2 GrundsteuerAendAZHH_2 nubo_plugin_get_dataprocessing_service_grundsteueraendazhh\n"
            "  Datenart = GrundsteuerAendAZHH\n  Druckvorlage-Information = 2_grundsteueraendazhh.xml*10.0\n"
            "  JUX Paketbezeichnung = \n  JUX Runtime-Version = 54_0\n  Label-Information = 10.0\n"
            "  Version = 2\n");
}

TEST(GshhPlugin, ChangeNoticeProcessingInformation) {
    auto factory = library().get<iface::IProcessingInfoService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_processinginformation_service_grundsteueraendazhh");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IProcessingInfoService> service(factory(new nubo::standin::StandInHostContext()));
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"verfahren", "QuarinNachricht"},
                                                          {"datenArt", "GrundsteuerAendAZHH"},
                                                          {"allowMultipleData", "1"},
                                                          {"maxCompressedSize", "104857600"}}) {
        std::string answer;
        EXPECT_TRUE(service->getValue(key, answer)) << key;
        EXPECT_EQ(answer, value) << key;
    }
}

TEST(GshhPlugin, ChangeNoticeSchemasAndValidDocuments) {
    auto factory = library().get<iface::ISchemaResolverService* (*)(iface::HostContext*)>(
        "nubo_plugin_get_schema_resolver_service_grundsteueraendazhh");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::ISchemaResolverService> service(factory(new nubo::standin::StandInHostContext()));
    const std::string main = "quarin11_GrundsteuerAendAZHH_2_extern.xsd";
    std::string name;
    EXPECT_TRUE(service->getMainSchemaName(name));
    EXPECT_EQ(name, main);
    EXPECT_FALSE(service->getSecondSchemaName(name));
    EXPECT_EQ(service->getSchemaLabel(), "GrundsteuerAendAZHH (10.0-43.2-0)");
    char dir[] = "/tmp/gshhazxsdXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const std::string& file :
         std::vector<std::string>{main, "GrundsteuerAendAZHH-2-Nutzdaten.xsd", "GrundsteuerAendAZHH-2.xsd",
                                  "Anhaenge-simple-3.xsd"}) {
        const unsigned char* data = nullptr;
        uint64_t size = 0, compressed = 0;
        ASSERT_TRUE(service->resolveSchema(file, data, size, compressed)) << file;
        const std::string text = inflate(data, compressed, size);
        if (file == "GrundsteuerAendAZHH-2.xsd") {
            EXPECT_NE(text.find("/quarin/quarinnachricht/grundsteueraendazhh/v2"), std::string::npos);
        }
        std::ofstream(std::string(dir) + "/" + file, std::ios::binary) << text;
    }
    const unsigned char* data = nullptr;
    uint64_t size = 0, compressed = 0;
    EXPECT_FALSE(service->resolveSchema("GrundsteuerHH-2.xsd", data, size, compressed));
    ASSERT_EQ(std::system((std::string("cp ") + NUBO_HOST_SCHEMA_DIR + "/*.xsd " + dir).c_str()), 0);
    for (const char* document : {"aendazhh-clean.xml", "aendazhh-other-state.xml"}) {
        const std::string command = "xmllint --noout --nonet --schema " + std::string(dir) + "/" + main +
                                    " " + kData + document + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << document;
    }
    std::system((std::string("rm -rf ") + dir).c_str());
}

TEST(GshhEndToEnd, ChangeNoticesThroughGshost) {
    struct Case {
        std::string document, kind;
        int status;
        std::string code;
        std::vector<std::string> findings;
    };
    const std::string attachments = "Anhaenge_9@/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]";
    // The Hamburg rules of a notice under a tax number of office 9201, located by a district without parcel
    // number and a postcode 19..., for real property with an agricultural change.
    const std::string taxNumber = "GW5_1504@/Aenderungsanzeige[1]/StNr[1]";
    const std::string parcel =
        "GW5_304@/Aenderungsanzeige[1]/Lage[1]/Gemarkung_Flurstueck[1]/Flurstuecksnummer[1]";
    const std::string street = "GW5_201@/Aenderungsanzeige[1]/Lage[1]/Str[1]";
    const std::string houseNumber = "GW5_202@/Aenderungsanzeige[1]/Lage[1]/HausNr[1]";
    const std::string postcode = "GW5_205@/Aenderungsanzeige[1]/Lage[1]/Plz[1]";
    const std::string sheet =
        "GW5_302@/Aenderungsanzeige[1]/Lage[1]/Gemarkung_Flurstueck[1]/Grundbuchblatt[1]";
    const std::string kindOfProperty =
        "GW5_702@/Aenderungsanzeige[1]/Aenderungsart[1]/Aenderung_Vermoegensart[1]/Grundvermoegen[1]";
    const std::vector<Case> cases{
        {"aendazhh-clean.xml", "--errors", 0, "\"code\":0,", {}},
        {"aendazhh-clean.xml", "--hints", 1, "\"code\":610001003,", {attachments}},
        {"aendazhh-clean.xml", "--both", 1, "\"code\":610001003,", {attachments}},
        {"aendazhh-other-state.xml", "--both", 3, "\"code\":610001869,", {}},
        {"aendazhh-hh-rules.xml", "--errors", 2, "\"code\":610001002,", {taxNumber, parcel}},
        {"aendazhh-hh-rules.xml",
         "--hints",
         1,
         "\"code\":610001003,",
         {street, houseNumber, postcode, sheet, kindOfProperty, attachments}},
        {"aendazhh-hh-rules.xml",
         "--both",
         2,
         "\"code\":610001002,",
         {taxNumber, parcel, street, houseNumber, postcode, sheet, kindOfProperty, attachments}},
    };
    for (const Case& c : cases) {
        const auto run =
            runGshost("check gshh --form grundsteueraendazhh " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(run.out.rfind("{" + c.code + "\"codeName\"", 0), 0u)
            << c.document << " " << c.kind << run.out;
        EXPECT_NE(run.out.find("\"form\":\"grundsteueraendazhh\""), std::string::npos) << c.document;
        EXPECT_EQ(findingsOf(run.out), c.findings) << c.document << " " << c.kind;
    }
}

// A change notice reaches gshh for a Hamburg office only; the log line names the notice's Datenart.
TEST(GshhEndToEnd, ChangeNoticeToAnotherStatesOffice) {
    const auto run = gswert_test::runGshostWithLog("check gshh --form grundsteueraendazhh " + kData +
                                                   "aendazhh-other-state.xml --json --errors");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.log.find("Das Empfaenger-Element 9201 im NutzdatenHeader passt nicht zur Datenart "
                           "GrundsteuerAendAZHH"),
              std::string::npos)
        << run.log;
}

// Both forms print through their own embedded templates.
TEST(GshhEndToEnd, PrintsBothForms) {
    char dir[] = "/tmp/gshhprintXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    for (const char* document : {"hh-clean.xml", "aendazhh-clean.xml"}) {
        const std::string pdf = std::string(dir) + "/" + document + ".pdf";
        const auto run = runGshost("print gshh " + kData + document + " --pdf=" + pdf);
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
