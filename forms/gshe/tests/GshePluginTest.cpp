/*
 * Checks one plugin library in two ways: the GshePlugin tests hand the library, or its path, to
 * shared expectation helpers, while the GsheEndToEnd tests give the gshost helpers a plugin name
 * and the test documents. Both groups draw on the same table of two forms, whose first row is the
 * declaration and whose second is the change notice, so the rows cannot be swapped without
 * changing the tests that index it. The expected results pair each document and output mode with
 * an exit status and a result code.
 */
#include "testsupport/GshostRun.h"
#include "testsupport/PluginChecks.h"
#include "testsupport/PluginLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

// The explicit std::string is needed because two string literals cannot be joined with +. The
// closing slash lets a bare file name be appended.
const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

// The function-local static is constructed on the first call and then shared by the tests that ask
// for it. A run filtered to the end-to-end tests never constructs it, and an exception from the
// constructor would surface inside a test instead of before main.
nubo::testsupport::PluginLibrary& library() {
    static nubo::testsupport::PluginLibrary lib(NUBO_GSHE_LIBRARY);
    return lib;
}

// The declaration, then the change notice.
const std::vector<nubo::testsupport::RegisteredForm> kForms{
    {"grundsteuerhe", "GrundsteuerHE_2", "GrundsteuerHE", "44.0", "GrundsteuerHE_44.0_zu_28.0_v2",
     "2_grundsteuerhe.xml"},
    {"grundsteueraendazhe", "GrundsteuerAendAZHE_2", "GrundsteuerAendAZHE", "8.0", "",
     "2_grundsteueraendazhe.xml"}};

TEST(GshePlugin, Registration) { nubo::testsupport::expectRegistration(library(), kForms); }

// Takes the library's path, not the shared instance, so this test does not depend on library().
TEST(GshePlugin, ExactlyTheExports) { nubo::testsupport::expectExactExports(NUBO_GSHE_LIBRARY, kForms); }

TEST(GshePlugin, ProcessingInformation) {
    nubo::testsupport::expectDeclarationProcessingInformation(library(), kForms[0]);
}

// The test documents are valid transfer documents.
TEST(GshePlugin, SchemaResolutionAndValidDocuments) {
    // Two of these documents end with status 2 and 3 in DeclarationsThroughGshost. Listing them
    // here as schema-valid shows that those results come from their content, not from a malformed
    // document.
    nubo::testsupport::expectSchemas(library(), nubo::testsupport::declarationSchemas(kForms[0]), kData,
                                     {"he-clean.xml", "he-no-kind-of-unit.xml", "he-unknown-office.xml"});
}

// The declaration has no open enumerations.
TEST(GshePlugin, SelectLists) {
    nubo::testsupport::expectNoSelectLists(library(), kForms[0].part, {"", "/GW1/Lage/E7401124"});
}

TEST(GsheEndToEnd, DeclarationsThroughGshost) {
    // One text serves all three modes, since a document without findings reads the same under
    // each. The final newline is part of the expected output.
    const std::string clean =
        "{\"code\":0,\"codeName\":\"NUBO_OK\",\"form\":\"grundsteuerhe\",\"stage\":\"process\",\"findings\":["
        "],"
        "\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"HE-0001\"}]}\n";
    // Each row holds document, mode, exit status and full output. Status 2 comes with an error
    // finding; status 3 comes with a code but neither findings nor a TeleNummer.
    const std::vector<nubo::testsupport::JsonCheck> cases{
        {"he-clean.xml", "--errors", 0, clean},
        {"he-clean.xml", "--hints", 0, clean},
        {"he-clean.xml", "--both", 0, clean},
        // The kind of unit is the one finding, at its own field only.
        {"he-no-kind-of-unit.xml", "--both", 2,
         "{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\",\"form\":\"grundsteuerhe\",\"stage\":"
         "\"process\",\"findings\":[{\"kind\":\"error\",\"ruleId\":\"GW1_005\",\"ruleName\":\"/GW1/"
         "Ang_Feststellung/GW1_005\",\"field\":\"/GW1[1]/Ang_Feststellung[1]/E7401310[1]\",\"message\":\"Die "
         "Art der wirtschaftlichen Einheit wurde nicht angegeben.\",\"ticket\":\"HE-0002\"}],\"messages\":[],"
         "\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"HE-0002\"}]}\n"},
        {"he-unknown-office.xml", "--both", 3,
         "{\"code\":610001038,\"codeName\":\"NUBO_GLOBAL_BUFANR_UNBEKANNT\",\"form\":\"grundsteuerhe\","
         "\"stage\":\"process\",\"findings\":[],\"messages\":[],\"teleNummern\":[]}\n"},
    };
    nubo::testsupport::expectJsonChecks("check gshe", kData, cases);
}

TEST(GsheEndToEnd, InfoShowsTheRegistration) { nubo::testsupport::expectInfo("gshe", kForms); }

TEST(GshePlugin, ChangeNoticeProcessingInformation) {
    nubo::testsupport::expectNoticeProcessingInformation(library(), kForms[1]);
}

TEST(GshePlugin, ChangeNoticeSchemasAndValidDocuments) {
    // The notice's row goes first and the declaration's second, the reverse of their order in
    // kForms. Documents that only NoticeRulesEndToEndTest.cpp runs are listed too, so its finding
    // lists rest on schema-valid input.
    nubo::testsupport::expectSchemas(
        library(), nubo::testsupport::noticeSchemas(kForms[1], kForms[0]), kData,
        {"aendazhe-clean.xml", "aendazhe-no-year.xml", "aendazhe-no-party.xml", "aendazhe-other-state.xml",
         "aendazhe-unknown-office.xml", "aendazhe-party-agent.xml", "aendazhe-community-no-kind.xml",
         "aendazhe-bavarian-file.xml"});
}

TEST(GsheEndToEnd, ChangeNoticesThroughGshost) {
    // Written as ruleId@field. Even the clean notice carries this hint, hence status 0 with
    // --errors but 1 with --hints and --both.
    const std::string attachments = "Anhaenge_9@/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]";
    // The comma in each code fragment closes the number, so a longer code cannot match by its
    // first digits. An empty list stands for no findings.
    const std::vector<nubo::testsupport::FindingsCheck> cases{
        {"aendazhe-clean.xml", "--errors", 0, "\"code\":0,", {}},
        {"aendazhe-clean.xml", "--hints", 1, "\"code\":610001003,", {attachments}},
        {"aendazhe-clean.xml", "--both", 1, "\"code\":610001003,", {attachments}},
        {"aendazhe-no-year.xml",
         "--errors",
         2,
         "\"code\":610001002,",
         {"GW5_1@/Aenderungsanzeige[1]/Aenderungsstichtag[1]"}},
        {"aendazhe-no-party.xml",
         "--errors",
         2,
         "\"code\":610001002,",
         {"GW5_100@/Aenderungsanzeige[1]/Anzeigepflichtige_Entitaet[1]/AnredeId[1]"}},
        {"aendazhe-other-state.xml", "--both", 3, "\"code\":610001869,", {}},
        {"aendazhe-unknown-office.xml", "--both", 3, "\"code\":610001038,", {}},
    };
    // The form is named separately because the plugin name gshe covers both forms.
    nubo::testsupport::expectFindingsChecks("check gshe", "grundsteueraendazhe", kData, cases);
}

// Both forms print through their own embedded templates.
TEST(GsheEndToEnd, PrintsBothForms) {
    nubo::testsupport::expectPrints("gshe", kData, {"he-clean.xml", "aendazhe-clean.xml"});
}

}  // namespace

}  // namespace NUBO_TU
