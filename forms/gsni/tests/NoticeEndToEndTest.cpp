// The Lower Saxony change notice through the plug-in: its processing information, schemas and checks of
// whole transfer documents through gshost.

#include "testsupport/GshostRun.h"
#include "testsupport/PluginChecks.h"
#include "testsupport/PluginLibrary.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;

const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

nubo::testsupport::PluginLibrary& library() {
    static nubo::testsupport::PluginLibrary lib(NUBO_GSNI_LIBRARY);
    return lib;
}

// The declaration and the change notice.
const nubo::testsupport::RegisteredForm kDeclaration{
    "grundsteuerni",      "GrundsteuerNI_2", "GrundsteuerNI", "45.0", "GrundsteuerNI_45.0_zu_27.0_v2",
    "2_grundsteuerni.xml"};
const nubo::testsupport::RegisteredForm kNotice{
    "grundsteueraendazni",      "GrundsteuerAendAZNI_2", "GrundsteuerAendAZNI", "8.0", "",
    "2_grundsteueraendazni.xml"};

TEST(GsniNotice, ProcessingInformation) {
    nubo::testsupport::expectNoticeProcessingInformation(library(), kNotice);
    const auto run = runGshost("processing-info gsni --form grundsteueraendazni");
    EXPECT_EQ(run.status, 0);
    for (const std::string line : {"maxInputSize = 52428800\n", "maxCompressedSize = 104857600\n",
                                   "allowMultipleData = 1\n", "datenArt = GrundsteuerAendAZNI\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
}

TEST(GsniNotice, SchemaResolutionAndValidDocuments) {
    // The test documents are valid transfer documents.
    nubo::testsupport::expectSchemas(
        library(), nubo::testsupport::noticeSchemas(kNotice, kDeclaration), kData,
        {"ni-notice-clean.xml", "ni-notice-federal-errors.xml", "ni-notice-bavarian-office.xml",
         "ni-notice-unknown-office.xml", "ni-notice-other-office-file.xml", "ni-notice-bavarian-file.xml"});
    EXPECT_NE(nubo::testsupport::resolvedSchema(library(), kNotice.part, "GrundsteuerAendAZNI-2.xsd")
                  .find("\"Flur\""),
              std::string::npos);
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

}  // namespace NUBO_TU
