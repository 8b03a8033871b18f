// The Bavarian change notice through the plug-in: its processing information, schemas and checks of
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
    static nubo::testsupport::PluginLibrary lib(NUBO_GSBY_LIBRARY);
    return lib;
}

// The declaration and the change notice.
const nubo::testsupport::RegisteredForm kDeclaration{
    "grundsteuerby",      "GrundsteuerBY_2", "GrundsteuerBY", "44.0", "GrundsteuerBY_44.0_zu_26.0_v2",
    "2_grundsteuerby.xml"};
const nubo::testsupport::RegisteredForm kNotice{
    "grundsteueraendazby",      "GrundsteuerAendAZBY_2", "GrundsteuerAendAZBY", "8.0", "",
    "2_grundsteueraendazby.xml"};

TEST(GsbyNotice, ProcessingInformation) {
    nubo::testsupport::expectNoticeProcessingInformation(library(), kNotice);
    const auto run = runGshost("processing-info gsby --form grundsteueraendazby");
    EXPECT_EQ(run.status, 0);
    for (const std::string line : {"maxInputSize = 52428800\n", "maxCompressedSize = 104857600\n",
                                   "allowMultipleData = 1\n", "datenArt = GrundsteuerAendAZBY\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
}

TEST(GsbyNotice, SchemaResolutionAndValidDocuments) {
    // The test documents are valid transfer documents.
    nubo::testsupport::expectSchemas(
        library(), nubo::testsupport::noticeSchemas(kNotice, kDeclaration), kData,
        {"by-notice-clean.xml", "by-notice-other-state-office.xml", "by-notice-other-office-file.xml",
         "by-notice-no-file.xml", "by-notice-lower-saxony-file.xml", "by-notice-postcode-outside.xml"});
    EXPECT_EQ(nubo::testsupport::resolvedSchema(library(), kNotice.part, "GrundsteuerAendAZBY-2.xsd")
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

TEST(GsbyNoticeEndToEnd, NoticesThroughGshost) {
    const std::string hint = "hint Anhaenge_9 /Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]";
    const std::string k1204 = "error GW5_1204 /Aenderungsanzeige[1]/Aktenzeichen[1]";
    const std::string k1205 = "error GW5_1205 /Aenderungsanzeige[1]/Aktenzeichen[1]";
    const std::string k205 = "hint GW5_205 /Aenderungsanzeige[1]/Lage[1]/Plz[1]";
    const std::string k702 =
        "hint GW5_702 /Aenderungsanzeige[1]/Aenderungsart[1]/Aenderung_Vermoegensart[1]/Grundvermoegen[1]";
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
        // The form's own recipient and file-number rules: a file number of 9202, none, a Lower Saxony one; a
        // postcode outside Bavaria (a hint).
        {"by-notice-other-office-file.xml", "--errors", {k1205, "code 610001002"}},
        {"by-notice-other-office-file.xml", "--hints", {"code 0"}},
        {"by-notice-no-file.xml",
         "--both",
         {"error GW5_1203 /Aenderungsanzeige[1]/Aktenzeichen[1]", "code 610001002"}},
        {"by-notice-lower-saxony-file.xml", "--both", {k1204, k1205, "code 610001002"}},
        {"by-notice-postcode-outside.xml", "--errors", {"code 0"}},
        {"by-notice-postcode-outside.xml", "--hints", {k205, "code 610001003"}},
        {"by-notice-postcode-outside.xml", "--both", {k205, "code 610001003"}},
        // The form's own variants on the assisting person (a client number, no name); real property beside
        // agricultural changes.
        {"by-notice-helper-without-name.xml",
         "--errors",
         {"error GW5_601 /Aenderungsanzeige[1]/Unterschrift[1]/Mitwirkung[1]/Name[1]",
          "error GW5_605 /Aenderungsanzeige[1]/Unterschrift[1]/Mitwirkung[1]/Name[1]", "code 610001002"}},
        {"by-notice-real-property-and-agriculture.xml", "--errors", {"code 0"}},
        {"by-notice-real-property-and-agriculture.xml", "--hints", {k702, "code 610001003"}},
        {"by-notice-real-property-and-agriculture.xml", "--both", {k702, "code 610001003"}},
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

// The office whose file number it is not, in the message; the pipeline copied the recipient 9201 into the
// office number of the payload, which the document does not give.
TEST(GsbyNoticeEndToEnd, FileNumberOfAnotherOffice) {
    const auto run = runGshost("check gsby " + kData + "by-notice-other-office-file.xml --json --errors");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("\"message\":\"Das angegebene Aktenzeichen gehört nicht zum als Empfänger der "
                           "Grundsteueränderungsanzeige angegebenen bayerischen Finanzamt mit der "
                           "Bundesfinanzamtsnummer 9201. Bitte prüfen Sie ihre Eingabe.\""),
              std::string::npos)
        << run.out;
}

// The hint on real property beside agricultural changes names the form's own rule path.
TEST(GsbyNoticeEndToEnd, RealPropertyAndAgricultureUnderTheFormsRulePath) {
    const auto run =
        runGshost("check gsby " + kData + "by-notice-real-property-and-agriculture.xml --json --hints");
    EXPECT_NE(
        run.out.find("\"ruleId\":\"GW5_702\",\"ruleName\":\"/Aenderungsanzeige/Aenderungsart/GW5_702_BY\""),
        std::string::npos)
        << run.out;
}

}  // namespace

}  // namespace NUBO_TU
