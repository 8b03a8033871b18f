/*
 * Checks the built Bavarian plug-in from two sides. The GsbyPlugin tests load the library itself
 * and compare its registration, exports, schemas and select lists with the table kForms. The
 * GsbyEndToEnd tests run gshost on test documents and compare its JSON output, its exit status and
 * the PDFs it prints. kForms is shared by both groups and its order counts: the first entry is the
 * declaration, which several tests pick by index.
 */
#include "testsupport/GshostRun.h"
#include "testsupport/PluginChecks.h"
#include "testsupport/PluginLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;

// Ends in a slash so that document names can be appended directly.
const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

// The library object is created on the first call and then shared by all tests of this process; a
// run of only the gshost tests never creates it.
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

// Takes the path of the library, not the loaded object, and the list of forms, from which the
// expected names follow. Adding an export or a form means updating kForms too.
TEST(GsbyPlugin, ExactlyTheExports) { nubo::testsupport::expectExactExports(NUBO_GSBY_LIBRARY, kForms); }

TEST(GsbyPlugin, ProcessingInformation) {
    // Only the declaration, kForms[0], is checked here.
    nubo::testsupport::expectDeclarationProcessingInformation(library(), kForms[0]);
}

// The test documents are valid transfer documents.
TEST(GsbyPlugin, SchemaResolutionAndValidDocuments) {
    // The four documents are the ones DeclarationsThroughGshost checks below. Being valid against
    // the schema, they show there the findings of the rules and not of a malformed document.
    nubo::testsupport::expectSchemas(library(), nubo::testsupport::declarationSchemas(kForms[0]), kData,
                                     {"by-clean.xml", "by-no-kind-of-unit.xml", "by-farm-usage-over-area.xml",
                                      "by-district-of-another-municipality.xml"});
}

// The declaration has no open enumerations.
TEST(GsbyPlugin, SelectLists) {
    // Asked once with an empty field and once with a real field path; neither may yield a list.
    nubo::testsupport::expectNoSelectLists(library(), kForms[0].part, {"", "/GW1/Lage/E7401124"});
}

TEST(GsbyEndToEnd, DeclarationsThroughGshost) {
    // Also the expected output of by-district-of-another-municipality.xml with --hints, because
    // that document carries the same ticket BY-0001 and its only finding is an error.
    const std::string clean =
        "{\"code\":0,\"codeName\":\"NUBO_OK\",\"form\":\"grundsteuerby\",\"stage\":\"process\",\"findings\":["
        "],"
        "\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"BY-0001\"}]}\n";
    // Used for both --errors and --both: the document has this one error and no hints, so the two
    // outputs are identical.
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
    // Each row holds the document, the kind, the exit status and the whole output. The documents
    // whose single finding is an error give status 2 with --both or --errors, and status 0 with an
    // empty findings list where --hints is run.
    const std::vector<nubo::testsupport::JsonCheck> cases{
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
    nubo::testsupport::expectJsonChecks("check gsby", kData, cases);
}

TEST(GsbyEndToEnd, InfoShowsTheRegistration) { nubo::testsupport::expectInfo("gsby", kForms); }

// A file that cannot be opened gives an empty string, not an error. The PDF check below relies on
// this: an empty string does not start with %PDF-, so a missing printout fails there.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A declaration of two data blocks prints one PDF per block, named after the requested name and the ticket.
TEST(GsbyEndToEnd, PrintGivesOnePdfPerBlock) {
    // A writable array is needed, since mkdtemp replaces the six X in place with the unique part
    // of the name.
    char dir[] = "/tmp/gsbyprintXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    std::string document = readAll(kData + "by-clean.xml");
    // The search text includes the four spaces of indentation, so the copied block starts at the
    // beginning of its line.
    const std::size_t from = document.find("    <Nutzdatenblock>");
    // One past the line break after the closing tag. Together with from this cuts out whole lines,
    // and the copy can be put in at this point without touching the layout.
    const std::size_t to = document.find("</Nutzdatenblock>") + std::string("</Nutzdatenblock>\n").size();
    ASSERT_NE(from, std::string::npos);
    std::string second = document.substr(from, to - from);
    // The second block needs a ticket of its own, because the PDF names are formed from the
    // ticket. Both tickets are seven characters long, and only the first occurrence is replaced.
    second.replace(second.find("BY-0001"), 7, "BY-0009");
    // Placed directly behind the original block, so BY-0001 stays first and BY-0009 second, the
    // order in which the PDFs are expected below.
    document.insert(to, second);
    const std::string folder = dir;
    // The stream is a temporary: it is closed at the end of this statement, so the document is
    // fully written before gshost reads it.
    std::ofstream(folder + "/d.xml", std::ios::binary) << document;
    ASSERT_EQ(std::system(("mkdir " + folder + "/out").c_str()), 0);
    // The requested name d.pdf is only the pattern: the ticket goes in before the extension,
    // giving d_BY-0001.pdf and d_BY-0009.pdf.
    const auto run = runGshost("print gsby " + folder + "/d.xml --pdf=" + folder + "/out/d.pdf");
    EXPECT_EQ(run.status, 0) << run.out;
    // One string covers both pdf lines and the result line, so they must follow each other
    // directly and in block order. Other output may stand before or after them.
    EXPECT_NE(run.out.find("pdf: " + folder + "/out/d_BY-0001.pdf\npdf: " + folder +
                           "/out/d_BY-0009.pdf\nprint result: 0 NUBO_OK\n"),
              std::string::npos)
        << run.out;
    // rfind with position 0 can match only at the very start, so it returns 0 exactly when the
    // file begins with %PDF-.
    for (const std::string name : {"d_BY-0001.pdf", "d_BY-0009.pdf"})
        EXPECT_EQ(readAll(folder + "/out/" + name).rfind("%PDF-", 0), 0u) << name;
    std::system(("rm -rf " + folder).c_str());
}

// "kind ruleId field: message" of every finding of gshost's JSON output, and the result code.
std::vector<std::string> findingLines(const std::string& out) {
    // The four groups are kind, rule id, field and message; the rule name is skipped. The message
    // group ends at the first quotation mark, so this suits findings whose texts contain none. The
    // pattern is static so that it is compiled only once.
    static const std::regex finding(
        "\\{\"kind\":\"([a-z]+)\",\"ruleId\":\"([^\"]+)\",\"ruleName\":\"[^\"]*\",\"field\":\"([^\"]*)\","
        "\"message\":\"([^\"]*)\"");
    std::vector<std::string> lines;
    // The matches come in the order of the output, so the lines also test the order of the
    // findings.
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        lines.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str() + ": " + (*it)[4].str());
    // The anchor ties the match to the start of the output, so only the overall result code is
    // taken.
    static const std::regex code("^\\{\"code\":([0-9]+),");
    std::smatch m;
    // The code is added as the last line, for example "code 610001002". If the output does not
    // begin with a code the line is absent, and the comparison in the test fails.
    if (std::regex_search(out, m, code))
        lines.push_back("code " + m[1].str());
    return lines;
}

// The form's own owner rules with their texts: a second owner of a property community with only a name.
TEST(GsbyEndToEnd, OwnRulesOfTheMainForm) {
    // Expected lines in the form that findingLines produces. All of the errors and k051 concern
    // the second owner, Eigentuemer[2], with their full texts.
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
    // These strings end after the field and leave out the colon and the text, so they serve as
    // prefixes of the real lines.
    const std::string k911 = "hint GW1_911 /GW1[1]/Eigentuemer[2]/E7404524[1]";
    const std::string k912 = "hint GW1_912 /GW1[1]/Eigentuemer[2]/E7404525[1]";
    const std::string federal403 = "hint GW1_403_Schluessel_7 /GW1[1]/Empfangsv[1]/E7404610[1]";
    // Cuts a line down to its prefix when it starts with one of the four hints above, and leaves
    // other lines alone. Kind, rule id, field and position are thus still compared, just not the
    // texts. The lines are taken by value, so the caller's list is not changed.
    auto withoutFederal = [&](std::vector<std::string> lines) {
        for (std::string& line : lines)
            for (const std::string& shared : {k911, k912, shared1005, federal403})
                if (line.rfind(shared, 0) == 0)
                    line = shared;
        return lines;
    };
    const std::string document = kData + "by-owner-only-name.xml";
    // No trimming is needed here: the four shortened lines are all hints, and --errors must not
    // show them.
    EXPECT_EQ(findingLines(runGshost("check gsby " + document + " --json --errors").out),
              (std::vector<std::string>{k041, k045, k047, "code 610001002"}));
    // Only k051 keeps its full text; the other four are compared by rule and field. With hints
    // alone the code is 610001003.
    EXPECT_EQ(withoutFederal(findingLines(runGshost("check gsby " + document + " --json --hints").out)),
              (std::vector<std::string>{k051, k911, k912, shared1005, federal403, "code 610001003"}));
    // The errors come first, then the hints in the same order as in the run before, and the code
    // is that of the errors.
    EXPECT_EQ(withoutFederal(findingLines(runGshost("check gsby " + document + " --json --both").out)),
              (std::vector<std::string>{k041, k045, k047, k051, k911, k912, shared1005, federal403,
                                        "code 610001002"}));
}

}  // namespace

}  // namespace NUBO_TU
