/*
 * Checks the gsbw plug-in from two sides. The GsbwPlugin tests look at the library itself:
 * registration, exports, processing information, schemas and select lists. The GsbwEndToEnd tests
 * run the gshost command on test documents and compare its status, its JSON report and, once, its
 * log. Both groups measure against kForms, whose order, declaration first and notice second, is
 * used by index throughout. In the runs here status 0 goes with no findings, 1 with hints alone, 2
 * with errors, and 3 with a notice for an office that does not fit.
 */
#include "../../gswert/tests/GshostRun.h"
#include "testsupport/GshostRun.h"
#include "testsupport/PluginChecks.h"
#include "testsupport/PluginLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;
using nubo::testsupport::withoutTeleNummern;

// Ends in a slash because the tests append bare file names to it.
const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

// Created on the first call and then shared by the tests that ask for it, so they must not rely on
// a freshly opened library.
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

// Takes the path of the library and not the shared object, and compares against both forms, so a
// form added to the plug-in but not to kForms shows up here.
TEST(GsbwPlugin, ExactlyTheExports) { nubo::testsupport::expectExactExports(NUBO_GSBW_LIBRARY, kForms); }

TEST(GsbwPlugin, ProcessingInformation) {
    nubo::testsupport::expectDeclarationProcessingInformation(library(), kForms[0]);
}

// The test documents are valid transfer documents.
TEST(GsbwPlugin, SchemaResolutionAndValidDocuments) {
    // Valid here means valid against the schema only. bw-no-kind-of-unit.xml is in the list
    // although the end-to-end test below gets an error for it, because that error comes from a
    // form rule.
    nubo::testsupport::expectSchemas(
        library(), nubo::testsupport::declarationSchemas(kForms[0]), kData,
        {"bw-clean.xml", "bw-no-kind-of-unit.xml", "bw-no-land-value-annex.xml", "bw-annexes.xml",
         "bw-preparer-client-number.xml", "bw-areas-and-exemption.xml", "bw-share-denominator-zero.xml",
         "bw-own-rules-2801.xml", "bw-office-9102.xml", "bw-lone-owner.xml"});
}

// The declaration has no open enumerations.
TEST(GsbwPlugin, SelectLists) {
    nubo::testsupport::expectNoSelectLists(library(), kForms[0].part, {"", "/GW1/Lage/E7401124"});
}

TEST(GsbwEndToEnd, DeclarationsThroughGshost) {
    // The whole report is compared, down to the final line break. The tele number stands as ###,
    // the form in which the comparisons see it after masking, while the ticket is the document's
    // own.
    const std::string clean =
        "{\"code\":0,\"codeName\":\"NUBO_OK\",\"form\":\"grundsteuerbw\",\"stage\":\"process\",\"findings\":["
        "],"
        "\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"BW-0001\"}]}\n";
    // Each case gives the document, the option for the kind of findings, the expected status and
    // the expected report. The clean declaration must give the same report under all three
    // options, which shows that it draws neither errors nor hints.
    const std::vector<nubo::testsupport::JsonCheck> cases{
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
    nubo::testsupport::expectJsonChecks("check gsbw", kData, cases);
}

// "kind ruleId field" of every finding of a JSON report, in order, and the message of each rule id.
struct Reported {
    // Keeps the order of the report and any repeated finding, so comparing it also checks sequence
    // and number.
    std::vector<std::string> lines;
    // One text per rule id; if a rule reports more than once, the last text remains.
    std::map<std::string, std::string> messages;
};
// Reads the report by pattern instead of parsing the JSON. A finding whose keys come in another
// order, or whose rule id or field is empty, is passed over and would show as a missing line in
// the comparison.
Reported reported(const std::string& json) {
    // The message group takes a backslash together with the character after it, so an escaped
    // quote does not end the text. The captured text stays escaped. The raw string needs its own
    // delimiter because the pattern itself contains a bracket followed by a quote.
    static const std::regex finding(
        R"re(\{"kind":"(\w+)","ruleId":"([^"]+)","ruleName":"[^"]*","field":"([^"]+)","message":"((?:[^"\\]|\\.)*)")re");
    Reported out;
    // Each step resumes behind the previous match, which yields the findings in report order.
    for (auto it = std::sregex_iterator(json.begin(), json.end(), finding); it != std::sregex_iterator();
         ++it) {
        // Groups 1 to 3 are kind, rule id and field, as in "hint GW1_1100
        // /GW1[1]/Lage[1]/E7401131[1]"; the rule name is matched but not kept.
        out.lines.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
        out.messages[(*it)[2].str()] = (*it)[4].str();
    }
    return out;
}

TEST(GsbwEndToEnd, LandValueAndExemptionAnnexes) {
    // The middle part is wrapped in std::string because two plain literals cannot be added with +.
    // It is a raw string so that the escaped quotes round "Enthalten in" can stand as they appear
    // in the report.
    const std::string noAnnex =
        "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerbw\",\"stage\":"
        "\"process\",\"findings\":[" +
        std::string(
            R"json({"kind":"error","ruleId":"GW1_201","ruleName":"/GW1/Gemarkungen/Gemarkung/GW1_201","field":"/GW1[1]/Gemarkungen[1]/Gemarkung[1]/E7410704[1]","message":"Auf dem Hauptvordruck wurde bei den Angaben zu Gemarkung(en) und Flurstück(e) des Grundvermögens über die Angabe in Zeile 11 (\"Enthalten in\") auf die erste Fläche (Anlage Grundstück, Angaben zum Grund und Boden, erster Bodenrichtwert) Bezug genommen. Auf der Anlage Grundstück wurde aber noch kein (Teil-)Grundstück erklärt.","ticket":"BW-0003"},)json") +
        "{\"kind\":\"error\",\"ruleId\":\"GW2_1016\",\"ruleName\":\"/GW2/"
        "GW2_1016\","
        "\"field\":\"/GW2[1]/Ang_Grund[1]/E7403010[1]\",\"message\":\"Auf dem Hauptvordruck wurde als Art "
        "der "
        "wirtschaftlichen Einheit ein Grundstück (wirtschaftliche Einheit des Grundvermögens) erklärt. Es "
        "wurden "
        "aber keinerlei Angaben auf der Anlage Grundstück getätigt. Bitte fügen Sie der Erklärung die Anlage "
        "Grundstück hinzu und füllen Sie die erforderlichen Angaben auf der Anlage Grundstück "
        "aus.\",\"ticket\":\"BW-0003\"}],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":"
        "\"BW-0003\"}]}\n";
    // Both options must give the identical report, since the document has two errors and no hints.
    // The hints-only run after the loop confirms this from the other side with status 0.
    for (const char* kind : {"--errors", "--both"}) {
        const auto run = runGshost("check gsbw " + kData + "bw-no-land-value-annex.xml --json " + kind);
        EXPECT_EQ(run.status, 2) << kind;
        EXPECT_EQ(withoutTeleNummern(run.out), noAnnex) << kind;
    }
    EXPECT_EQ(runGshost("check gsbw " + kData + "bw-no-land-value-annex.xml --json --hints").status, 0);

    const std::string address = "/GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/";
    // Five of the rules listed below put their finding at this one field, three errors and two
    // hints, so the rule id is needed to tell them apart.
    const std::string whole = "/GW4[1]/Befreiung[1]/Gesamt[1]/E7401362[1]";
    // The expected lines stand in report order, and the comparison fails if the same findings come
    // in a different sequence.
    const std::vector<std::string> errors{
        "error GW1_1012 /GW1[1]/Gemarkungen[1]/Gemarkung[1]/E7410704[1]",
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
        "hint GW1_1100 /GW1[1]/Lage[1]/E7401131[1]",
        "hint GW4_1601 " + whole,
        "hint GW4_1602 /GW4[1]/Befreiung[1]/Abgrenzbar[1]/Grundbesitz[1]/Einz[1]/E7403163[1]",
        "hint GW2_301 " + address + "E7423901[1]",
        "hint GW2_302 " + address + "E7424101[1]",
        "hint GW2_303 " + address + "E7424201[1]",
        "hint GW4_1611 " + whole,
    };
    // With --both the report holds all errors first and then all hints; the two groups are not
    // merged by field.
    std::vector<std::string> all = errors;
    all.insert(all.end(), hints.begin(), hints.end());
    struct Case {
        const char* kind;
        int status;
        const char* code;
        std::vector<std::string> lines;
    };
    // Errors decide the result when both kinds occur: --both ends with status 2 and the same code
    // as --errors, although hints are reported too.
    for (const Case& c : {Case{"--errors", 2, "{\"code\":610001002,", errors},
                          Case{"--hints", 1, "{\"code\":610001003,", hints},
                          Case{"--both", 2, "{\"code\":610001002,", all}}) {
        const auto run = runGshost("check gsbw " + kData + "bw-annexes.xml --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.kind;
        // rfind with start position 0 can match only at the beginning, so this tests a prefix. The
        // comma at the end of the code keeps a longer number from matching.
        EXPECT_EQ(run.out.rfind(c.code, 0), 0u) << c.kind;
        const Reported r = reported(run.out);
        EXPECT_EQ(r.lines, c.lines) << c.kind;
        // Only this run holds errors and hints together, and the texts below come from both. at()
        // throws for an absent rule id, so a missing finding fails the test instead of comparing
        // an empty text.
        if (std::string(c.kind) == "--both") {
            // The expected text has a backslash before each quote because reported() leaves the
            // JSON escapes in place.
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

TEST(GsbwEndToEnd, InfoShowsTheRegistration) { nubo::testsupport::expectInfo("gsbw", kForms); }

TEST(GsbwPlugin, ChangeNoticeProcessingInformation) {
    nubo::testsupport::expectNoticeProcessingInformation(library(), kForms[1]);
}

TEST(GsbwPlugin, ChangeNoticeSchemasAndValidDocuments) {
    // The notice comes first and the declaration second in the call for the expected schemas.
    // aendazbw-office-9201.xml is listed as valid although its end-to-end run ends with status 3,
    // so the refusal there is not a matter of the schema.
    nubo::testsupport::expectSchemas(
        library(), nubo::testsupport::noticeSchemas(kForms[1], kForms[0]), kData,
        {"aendazbw-clean.xml", "aendazbw-file-of-2848.xml", "aendazbw-no-kind-of-change.xml",
         "aendazbw-postcode-80331.xml", "aendazbw-office-9201.xml"});
}

// Notices to the office 2847 with three attachments.
TEST(GsbwEndToEnd, ChangeNoticesThroughGshost) {
    // Expected findings are written as rule id, @ and field path.
    const std::string attachments = "Anhaenge_9@/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]";
    const std::string otherOffice = "GW5_1105@/Aenderungsanzeige[1]/Aktenzeichen[1]";
    const std::string noKind =
        "GW5_701@/Aenderungsanzeige[1]/Aenderungsart[1]/Aenderung_Sonstiges[1]/Sonstige_Aenderungen[1]";
    const std::string postcode = "GW5_205@/Aenderungsanzeige[1]/Lage[1]/Plz[1]";
    // The clean notice still draws the hint about its attachments, hence status 1 under --hints
    // and --both but 0 under --errors. The postcode 80331 likewise gives no error, only a hint
    // that precedes the one on the attachments. The notice to office 9201 ends with status 3 and
    // no findings at all.
    const std::vector<nubo::testsupport::FindingsCheck> cases{
        {"aendazbw-clean.xml", "--errors", 0, "\"code\":0,", {}},
        {"aendazbw-clean.xml", "--hints", 1, "\"code\":610001003,", {attachments}},
        {"aendazbw-clean.xml", "--both", 1, "\"code\":610001003,", {attachments}},
        {"aendazbw-file-of-2848.xml", "--errors", 2, "\"code\":610001002,", {otherOffice}},
        {"aendazbw-no-kind-of-change.xml", "--errors", 2, "\"code\":610001002,", {noKind}},
        {"aendazbw-postcode-80331.xml", "--errors", 0, "\"code\":0,", {}},
        {"aendazbw-postcode-80331.xml", "--hints", 1, "\"code\":610001003,", {postcode, attachments}},
        {"aendazbw-office-9201.xml", "--both", 3, "\"code\":610001869,", {}},
    };
    // The notice is selected with --form, whereas the declaration runs above do without the
    // option.
    nubo::testsupport::expectFindingsChecks("check gsbw --form grundsteueraendazbw", "grundsteueraendazbw",
                                            kData, cases);
    // The office's file-number finding names the receiving office.
    const auto run = runGshost("check gsbw --form grundsteueraendazbw " + kData +
                               "aendazbw-file-of-2848.xml --json --errors");
    // The cases above check rule and field only, so this run looks at the text. It must name 2847,
    // the office that receives the notice, and not 2848, to which the file number belongs.
    EXPECT_NE(run.out.find("Finanzamt mit der Bundesfinanzamtsnummer 2847. Bitte"), std::string::npos)
        << run.out;
}

// A change notice reaches gsbw for a Baden-Wuerttemberg office only; the log line names the notice's
// Datenart.
TEST(GsbwEndToEnd, ChangeNoticeToAnotherStatesOffice) {
    // This helper comes from the gswert tests and returns the log beside the output; the refusal
    // is looked for there, as the case above shows no finding for it.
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
    // One clean document for each form, so that each of the two templates is used.
    nubo::testsupport::expectPrints("gsbw", kData, {"bw-clean.xml", "aendazbw-clean.xml"});
}

}  // namespace

}  // namespace NUBO_TU
