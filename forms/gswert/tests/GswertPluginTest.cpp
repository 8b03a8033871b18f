
/*
 * Tests the gswert plug-in from the inside and from the outside. The in-process tests hand the
 * shared library() object, or the library's path, and the records of kForms to helpers that check
 * registration, exports, processing values, schemas and select lists. The end-to-end tests start
 * gshost on documents under kSamples and judge its exit status and stdout. Two further tests scan
 * XML, schema and benchmark files, listed by filesMatching, for namespaces and procedure names;
 * the second gets its expected names from gshost. The tests need no order among themselves: they
 * share constants and the library object, which is built on first use.
 */
#include <gtest/gtest.h>

#include "GshostRun.h"
#include "testsupport/PluginChecks.h"
#include "testsupport/PluginLibrary.h"

#include <dlfcn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

// Ends in a slash, so a test appends the bare file name.
const std::string kSamples = std::string(NUBO_SOURCE_DIR) + "/host/samples/";

// Each call runs a new process through the shell and drops its stderr, so the host's log lines
// never show up in the output that the tests search.
const auto gshost = gswert_test::runGshost;

// The function-local static is built by the first test that asks for it, not during static
// initialization, and that one object then serves the later tests of this process. gshost runs as
// a process of its own and does not use it.
nubo::testsupport::PluginLibrary& library() {
    static nubo::testsupport::PluginLibrary lib(NUBO_GSWERT_LIBRARY);
    return lib;
}

// The declaration, then the change notice.
const std::vector<nubo::testsupport::RegisteredForm> kForms{
    {"grundsteuerwert", "Grundsteuerwert_2", "Grundsteuerwert", "53.0", "Grundsteuerwert_53.0_zu_38.0_v2",
     "2_grundsteuerwert.xml"},
    {"grundsteueraendaz", "GrundsteuerAendAZ_2", "GrundsteuerAendAZ", "8.0", "", "2_grundsteueraendaz.xml"}};

TEST(GswertPlugin, Registration) {
    nubo::testsupport::expectRegistration(library(), kForms);
    // Looks up two names that the library must not offer; a lookup that finds an address fails and
    // prints the name.
    for (const char* name :
         {"ErzeugeJXValidator_nubo_grundsteuerwert_2", "nubo_plugin_get_dataprocessing_service"})
        EXPECT_EQ(library().get<void*>(name), nullptr) << name;  // C++ names and no stray C names
}

TEST(GswertPlugin, ExactlyTheExports) { nubo::testsupport::expectExactExports(NUBO_GSWERT_LIBRARY, kForms); }

TEST(GswertPlugin, ProcessingInformation) {
    // 4294967295 is 2^32 - 1, the largest unsigned 32-bit value. CodesThroughGshost shows the same
    // difference between the forms: two blocks of the declaration get as far as the rules, two
    // blocks of the change notice are refused by the reader.
    nubo::testsupport::expectProcessingValues(
        library(), kForms[0].part,
        {{"isBetaVersion", "false"}, {"allowMultipleData", "4294967295"}, {"datenArt", "Grundsteuerwert"}});
    // 104857600 is 100 * 1024 * 1024.
    nubo::testsupport::expectProcessingValues(
        library(), kForms[1].part, {{"allowMultipleData", "1"}, {"maxCompressedSize", "104857600"}});
}

// The samples that the reader accepts are valid transfer documents.
TEST(GswertPlugin, SchemaResolution) {
    nubo::testsupport::SchemaSet declaration = nubo::testsupport::declarationSchemas(kForms[0]);
    // The unknown names include near misses: the main schema behind a directory prefix and a name
    // spelled wholly in capitals.
    declaration.unknown = {"TransferHeader-11.xsd", "/x/" + declaration.main,
                           "QUARIN11_GRUNDSTEUERWERT_2_EXTERN.XSD", "Anhaenge-simple-3.xsd"};
    nubo::testsupport::expectSchemas(
        library(), declaration, kSamples,
        {"grundsteuerwert-clean.xml", "grundsteuerwert-gw1-001.xml", "grundsteuerwert-hints.xml",
         "grundsteuerwert-two-blocks.xml", "grundsteuerwert-formal.xml"});
    nubo::testsupport::SchemaSet notice = nubo::testsupport::noticeSchemas(kForms[1], kForms[0]);
    // The last entry differs from the declaration's list: Anhaenge-simple-3.xsd is unknown to the
    // declaration only, Grundsteuerwert-2.xsd to the notice only.
    notice.unknown = {"TransferHeader-11.xsd", "/x/" + notice.main, "QUARIN11_GRUNDSTEUERWERT_2_EXTERN.XSD",
                      "Grundsteuerwert-2.xsd"};
    nubo::testsupport::expectSchemas(
        library(), notice, kSamples,
        {"grundsteueraendaz-clean.xml", "grundsteueraendaz-attachment.xml", "grundsteueraendaz-formal.xml"});
}

// The files that the shell patterns name, in the order ls gives them.
std::vector<std::string> filesMatching(const std::string& patterns) {
    std::vector<std::string> files;
    // The shell expands the patterns, so several can be given with blanks between them. A pattern
    // without a match only makes ls complain on the dropped stderr, and its exit status is not
    // looked at. A missing folder therefore just shortens the list, which is why both callers
    // check a minimum count.
    const std::string command = "ls " + patterns + " 2>/dev/null";
    // pclose as the deleter closes the pipe on each way out; it is not called for a null pointer,
    // so a failed popen is simply an empty list.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return files;
    std::array<char, 4096> line{};
    while (std::fgets(line.data(), line.size(), pipe.get()) != nullptr) {
        std::string name(line.data());
        // fgets keeps the newline, and with it the file could not be opened. For "a.xml\n" the
        // last other character is at 4, so the text is cut from 5.
        name.erase(name.find_last_not_of('\n') + 1);
        files.push_back(name);
    }
    return files;
}

// Every namespace of our own in the shipped documents and schemas lies under the one namespace host.
TEST(GswertPlugin, SamplesAndSchemasUseTheNamespaceHost) {
    std::vector<std::string> files;
    // The list holds C strings; taking each as a std::string is what makes the + in the next line
    // a concatenation.
    for (const std::string dir : {NUBO_SOURCE_DIR "/host/samples", NUBO_HOST_SCHEMA_DIR, NUBO_SCHEMA_DIR}) {
        const std::vector<std::string> found = filesMatching(dir + "/*.xml " + dir + "/*.xsd");
        files.insert(files.end(), found.begin(), found.end());
    }
    // Without this an empty listing would pass, as the loop below would check nothing.
    ASSERT_GT(files.size(), 15u);
    // The slash ends the host name, so a longer host that merely begins with ours does not count
    // as ours.
    const std::string own = std::string(NUBO_NAMESPACE_HOST) + "/";
    for (const std::string& file : files) {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int uris = 0;
        // Finds only addresses that directly follow a double quote, as attribute values do.
        // Starting again at + 1 moves past the current match, so the loop ends.
        for (std::size_t at = text.find("\"http://"); at != std::string::npos;
             at = text.find("\"http://", at + 1)) {
            const std::string uri = text.substr(at + 1, text.find('"', at + 1) - at - 1);
            // The XML Schema namespace is allowed but not counted, so a schema must also use a
            // namespace of our own.
            if (uri == "http://www.w3.org/2001/XMLSchema")
                continue;
            ++uris;
            EXPECT_EQ(uri.rfind(own, 0), 0u) << file << ": " << uri;
        }
        // Also catches a file that could not be read, since its text is empty.
        EXPECT_GT(uris, 0) << file;
    }
}

// Every transfer document of the samples, the tests and the benchmarks names in its header the procedure that
// the processing information gives for its data type.
TEST(GswertPlugin, TransferDocumentsNameTheProcedureOfTheirForm) {
    std::map<std::string, std::string> procedures;  // datenArt -> verfahren
    // Each entry is a plug-in name with the option that picks one of its two forms.
    for (const std::string form :
         {"gswert --form grundsteuerwert", "gswert --form grundsteueraendaz", "gsni --form grundsteuerni",
          "gsni --form grundsteueraendazni", "gshe --form grundsteuerhe", "gshe --form grundsteueraendazhe",
          "gsby --form grundsteuerby", "gsby --form grundsteueraendazby", "gshh --form grundsteuerhh",
          "gshh --form grundsteueraendazhh", "gsbw --form grundsteuerbw",
          "gsbw --form grundsteueraendazbw"}) {
        const gswert_test::GshostRun run = gshost("processing-info " + form);
        ASSERT_EQ(run.status, 0) << run.out;
        // Gives the rest of the line "key = value", or an empty string when the key is absent. The
        // leading newline ties the key to the start of a line, so a longer key with the same
        // ending does not match; a key on the very first line would not be found either.
        auto value = [&](const std::string& key) {
            const std::size_t at = run.out.find("\n" + key + " = ");
            if (at == std::string::npos)
                return std::string();
            // Skips the newline, the key and " = ", hence the 4: for "datenArt" with its 8
            // characters the value starts at + 12.
            const std::size_t start = at + key.size() + 4;
            return run.out.substr(start, run.out.find('\n', start) - start);
        };
        procedures[value("datenArt")] = value("verfahren");
    }
    // Two forms that gave the same data type would share one entry and leave fewer than twelve.
    ASSERT_EQ(procedures.size(), 12u);
    const std::string source = NUBO_SOURCE_DIR;
    const std::vector<std::string> files =
        filesMatching(source + "/host/samples/*.xml " + source + "/forms/gswert/tests/data/*.xml " + source +
                      "/forms/gsni/tests/data/*.xml " + source + "/forms/gshe/tests/data/*.xml " + source +
                      "/forms/gsby/tests/data/*.xml " + source + "/forms/gshh/tests/data/*.xml " + source +
                      "/forms/gsbw/tests/data/*.xml " + source + "/bench/*.cpp " + source + "/bench/*.h");
    int documents = 0;
    for (const std::string& file : files) {
        const std::string text = gswert_test::readFile(file);
        // Only files with this tag must have a header; other XML files in these folders may go
        // without.
        const bool transfer = text.find("<Quarin") != std::string::npos;
        int headers = 0;
        for (std::size_t at = text.find("<Verfahren>"); at != std::string::npos;
             at = text.find("<Verfahren>", at + 1)) {
            // 11 is the length of "<Verfahren>", as 10 below is that of "<DatenArt>".
            const std::size_t start = at + 11;
            // In a source file the text may end with its string literal.
            const std::string verfahren = text.substr(start, text.find_first_of("<\"", start) - start);
            // Searches onward from the procedure, so it relies on DatenArt following Verfahren in
            // the header.
            const std::size_t art = text.find("<DatenArt>", start) + 10;
            const std::string datenArt = text.substr(art, text.find_first_of("<\"", art) - art);
            // Must come before the lookup below: operator[] would insert an empty procedure for an
            // unknown data type. The assertion ends the test instead.
            ASSERT_EQ(procedures.count(datenArt), 1u) << file << ": " << datenArt;
            EXPECT_EQ(verfahren, procedures[datenArt]) << file;
            ++headers;
        }
        // Benchmark sources are exempt from the one-header rule, but headers found in them are
        // still compared and counted.
        if (transfer && file.find("/bench/") == std::string::npos) {
            EXPECT_EQ(headers, 1) << file;
        }
        documents += headers;
    }
    // Guards against a listing or a search that silently finds too little.
    EXPECT_GT(documents, 18) << "samples, test documents and the benchmark's document";
}

// The federal declaration has no open enumerations.
TEST(GswertPlugin, SelectLists) {
    // Asks for the empty path, a field that the clean sample fills (ReadThenWrite expects a street
    // name in E7401124) and a path that does not exist; none may yield a list.
    nubo::testsupport::expectNoSelectLists(library(), kForms[0].part,
                                           {"", "/GW1/Lage/E7401124", "/GW1/Gibt/Es/Nicht"});
}

TEST(GswertEndToEnd, CodesThroughGshost) {
    // An empty resultLine or contains means that this part is not checked, not that it must be
    // absent from the output.
    struct Case {
        std::string arguments;
        int status;
        std::string resultLine;
        std::string contains;
    };
    // In these rows status 0 is success, 2 goes with findings where a result line is given, 3 with
    // documents refused under a code of their own, and 4 with a missing file or library, an
    // unknown command or a malformed setting. Status 1, for hints alone, is covered by
    // DeclarationSamples. The row with "-" can feed stdin by "<" because the arguments pass
    // through the shell.
    const std::vector<Case> cases{
        {"check gswert " + kSamples + "grundsteuerwert-gw1-001.xml", 2,
         "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER",
         "error GW1_001 /GW1[1]/Ang_Feststellung[1]/E7401311[1]: Auf dem Vordruck Hauptvordruck wurden keine "
         "Angaben "
         "getätigt."},
        {"check gswert " + kSamples + "grundsteuerwert-formal.xml", 2,
         "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER",
         "error stringFalschesMuster /GW1[1]/Lage[1]/E7401121[1]: "},
        {"check gswert " + kSamples + "grundsteuerwert-two-blocks.xml", 2,
         "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER", "ticket GW-0011"},
        {"check gswert " + kSamples + "grundsteuerwert-duplicate-tickets.xml", 3,
         "result: 610001865 NUBO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG", ""},
        {"check gswert " + kSamples + "grundsteuerwert-header-versions.xml", 3,
         "result: 610001866 NUBO_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH", ""},
        {"check gswert " + kSamples + "grundsteuerwert-states.xml", 3,
         "result: 610001867 NUBO_GLOBAL_BUNDESLAENDER_UNEINHEITLICH", ""},
        {"check gswert " + kSamples + "grundsteuerwert-unknown-office.xml", 3,
         "result: 610001038 NUBO_GLOBAL_BUFANR_UNBEKANNT", ""},
        {"check gswert " + kSamples + "grundsteuerwert-no-block.xml", 3,
         "read result: 610301006 NUBO_IO_PARSE_FEHLER", ""},
        {"check gswert - < " + kSamples + "grundsteueraendaz-clean.xml", 0, "result: 0 NUBO_OK",
         "form: grundsteueraendaz"},
        {"check gswert " + kSamples + "grundsteueraendaz-attachment.xml", 0, "result: 0 NUBO_OK", ""},
        {"check gswert " + kSamples + "grundsteueraendaz-formal.xml", 2,
         "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER",
         "error stringFalschesMuster /Aenderungsanzeige[1]/Lage[1]/Plz[1]: "},
        {"check gswert " + kSamples + "grundsteueraendaz-two-blocks.xml", 3,
         "result: 610301110 NUBO_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE", ""},
        {"check gswert " + kSamples + "grundsteueraendaz-bavaria.xml", 3,
         "result: 610001869 NUBO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT", ""},
        {"check gswert " + kSamples + "grundsteuerwert-clean.xml --form grundsteueraendaz", 2, "", ""},
        {"check gswert " + kSamples + "grundsteueraendaz-clean.xml --json", 0, "",
         "{\"code\":0,\"codeName\":\"NUBO_OK\""},
        {"check gswert /nicht/da.xml", 4, "", ""},
        {"check /nicht/libda.so " + kSamples + "grundsteuerwert-clean.xml", 4, "", ""},
        {"frobnicate gswert", 4, "", ""},
        {"check gswert --setting kaputt", 4, "", ""},
        {"--help", 0, "", "usage: gshost"},
    };
    for (const auto& c : cases) {
        const gswert_test::GshostRun run = gshost(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.out;
        if (!c.resultLine.empty()) {
            // The newline makes the code name end there, so a longer name with the same beginning
            // does not pass. The start of the line is left open.
            EXPECT_NE(run.out.find(c.resultLine + "\n"), std::string::npos) << c.arguments << "\n" << run.out;
        }
        if (!c.contains.empty()) {
            EXPECT_NE(run.out.find(c.contains), std::string::npos) << c.arguments << "\n" << run.out;
        }
    }
}

// Every finding line ("error ...", "hint ...") and the result line that gshost printed, in order.
std::vector<std::string> findingsAndResult(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 is a prefix test. Lines such as "read result: ..." or "message
        // ..." are therefore left out.
        if (line.rfind("error ", 0) == 0 || line.rfind("hint ", 0) == 0 || line.rfind("result: ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The complete declaration sample meets no rule of any kind; its hints variant lacks only the owner's tax
// number and so meets exactly the tax-number hint.
TEST(GswertEndToEnd, DeclarationSamples) {
    const std::string ok = "result: 0 NUBO_OK";
    const std::string hints = "result: 610001003 NUBO_GLOBAL_HINWEISE";
    // Compared as a whole line, so a change to the rule's path or wording has to be repeated here.
    const std::string taxNumberHint =
        "hint GW1_051 /GW1[1]/Eigentuemer[1]/E7404573[1]: Geben Sie bitte - falls vorhanden - für den "
        "Eigentümer / "
        "die Eigentümerin beziehungsweise für den Beteiligten/die Beteiligte die Einkommen- beziehungsweise "
        "Körperschaftsteuernummer an. Diese finden Sie auf Ihrem letzten Einkommen- beziehungsweise "
        "Körperschaftsteuerbescheid.";
    struct Case {
        std::string sample, kind;
        int status;
        std::vector<std::string> lines;
    };
    // The clean sample also runs with no kind option at all. The hints sample turns from status 1
    // to 0 under --errors, which shows that the option really leaves the hint out.
    const std::vector<Case> cases{
        {"grundsteuerwert-clean.xml", "--both", 0, {ok}},
        {"grundsteuerwert-clean.xml", "--errors", 0, {ok}},
        {"grundsteuerwert-clean.xml", "--hints", 0, {ok}},
        {"grundsteuerwert-clean.xml", "", 0, {ok}},
        {"grundsteuerwert-hints.xml", "--both", 1, {taxNumberHint, hints}},
        {"grundsteuerwert-hints.xml", "--hints", 1, {taxNumberHint, hints}},
        {"grundsteuerwert-hints.xml", "--errors", 0, {ok}},
    };
    for (const Case& c : cases) {
        const gswert_test::GshostRun run = gshost("check gswert " + kSamples + c.sample + " " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.sample << " " << c.kind << "\n" << run.out;
        // Compares the complete list without a filter by rule, unlike linesOf, so an unexpected
        // finding of any other rule fails too.
        EXPECT_EQ(findingsAndResult(run.out), c.lines) << c.sample << " " << c.kind << "\n" << run.out;
        EXPECT_NE(run.out.find("TeleNummer "), std::string::npos) << run.out;
    }
}

TEST(GswertEndToEnd, JsonOutput) {
    const gswert_test::GshostRun run =
        gshost("check gswert " + kSamples + "grundsteuerwert-gw1-001.xml --json");
    EXPECT_EQ(run.status, 2);
    // Position 0 requires the JSON to be the first thing on stdout, with the code and its name
    // leading.
    EXPECT_EQ(run.out.rfind("{\"code\":610001002,\"codeName\":\"NUBO_GLOBAL_PRUEF_FEHLER\"", 0), 0u)
        << run.out;
    EXPECT_NE(run.out.find("{\"kind\":\"error\",\"ruleId\":\"GW1_001\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"ticket\":\"GW-0002\""), std::string::npos) << run.out;
    // The list is written even when it is empty.
    EXPECT_NE(run.out.find("\"messages\":[]"), std::string::npos) << run.out;
    // A document that fails in reading must still give its code as JSON, here with status 3 in
    // place of 2.
    const gswert_test::GshostRun read =
        gshost("check gswert " + kSamples + "grundsteuerwert-no-block.xml --json");
    EXPECT_EQ(read.status, 3);
    EXPECT_NE(read.out.find("\"code\":610301006"), std::string::npos) << read.out;
}

TEST(GswertEndToEnd, ReadThenWrite) {
    const gswert_test::GshostRun run =
        gshost("write gswert " + kSamples + "grundsteuerwert-clean.xml --process");
    // Asserted, not just expected, because the checks below only make sense on a complete output.
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.rfind("<Nutzdatenblock>", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("<NutzdatenTicket>GW-0001</NutzdatenTicket>"), std::string::npos);
    EXPECT_NE(run.out.find("<Info>#!Grundsteuerwert_2_53.0</Info>"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("<E7401124>Hauptstraße</E7401124>"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("<Copyright>Beispielsoftware GmbH</Copyright>"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("<TeleNummer>"), std::string::npos) << run.out;
    const gswert_test::GshostRun plain = gshost("write gswert " + kSamples + "grundsteuerwert-clean.xml");
    // Has to stop the test on failure: the next check looks for something absent and would pass on
    // empty output.
    ASSERT_EQ(plain.status, 0);
    // The "#!" of the Info element above appears only with --process.
    EXPECT_EQ(plain.out.find("#!"), std::string::npos);
    // The change notice embeds each block's PDF when it writes.
    const gswert_test::GshostRun notice = gshost("write gswert " + kSamples + "grundsteueraendaz-clean.xml");
    ASSERT_EQ(notice.status, 0);
    // The content must follow the tag directly, so an empty Pdf element fails.
    EXPECT_NE(notice.out.find("<Pdf>JVBERi0"), std::string::npos) << notice.out;
}

}  // namespace

}  // namespace NUBO_TU
