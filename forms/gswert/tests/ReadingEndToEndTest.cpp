// Reading hostile and unusual transfer documents end to end through gshost.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "GshostRun.h"

namespace {

const std::string kSamples = std::string(NUBO_SOURCE_DIR) + "/host/samples/";

// A sample with its first occurrence of a text replaced, written to a temporary file removed with the object.
class ChangedSample {
public:
    ChangedSample(const std::string& sample, const std::string& find, const std::string& replacement) {
        std::string text = gswert_test::readFile(kSamples + sample);
        const std::size_t at = text.find(find);
        if (at == std::string::npos)
            throw std::runtime_error(sample + " lacks " + find);
        text.replace(at, find.size(), replacement);
        char name[] = "/tmp/gswert-sample-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0)
            throw std::runtime_error("no temporary file");
        ::close(fd);
        path_ = name;
        std::ofstream(path_, std::ios::binary) << text;
    }
    ChangedSample(const ChangedSample&) = delete;
    ChangedSample& operator=(const ChangedSample&) = delete;
    ~ChangedSample() { ::unlink(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// `levels` elements, each inside the one before.
std::string nest(std::size_t levels) {
    std::string open, close;
    for (std::size_t i = 0; i < levels; ++i) {
        open += "<Ebene>";
        close += "</Ebene>";
    }
    return open + "1" + close;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A payload nested 300 levels deep is refused as unreadable with the reader's own text, in either form; one
// of 200 levels is read and checked.
TEST(ReadingEndToEnd, DeepNesting) {
    struct Case {
        std::string sample, root;
        std::size_t payloadDepth;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"grundsteuerwert-clean.xml", "<GW1>", 300, true},
        {"grundsteuerwert-clean.xml", "<GW1>", 200, false},
        {"grundsteueraendaz-clean.xml", "<Aenderungsanzeige>", 300, true},
        {"grundsteueraendaz-clean.xml", "<Aenderungsanzeige>", 200, false},
    };
    for (const Case& c : cases) {
        // The payload's root and the group hold the nest.
        const ChangedSample document(c.sample, c.root, c.root + nest(c.payloadDepth - 2));
        const gswert_test::GshostRun run = gswert_test::runGshostWithLog("check gswert " + document.path());
        const std::string name = c.sample + " " + std::to_string(c.payloadDepth);
        if (c.refused) {
            EXPECT_EQ(run.status, 3) << name << "\n" << run.out;
            EXPECT_TRUE(contains(run.out, "read result: 610301006 NUBO_IO_PARSE_FEHLER\n")) << name << "\n"
                                                                                            << run.out;
            EXPECT_TRUE(contains(run.log,
                                 "ERROR Fehler beim Lesen der XML-Daten: Fehler beim Einlesen der XML-Daten "
                                 "in Zeile "))
                << name << "\n"
                << run.log;
            EXPECT_TRUE(contains(run.log,
                                 ". Nachricht: \"Die Elemente sind tiefer als 256 Ebenen verschachtelt; die "
                                 "Daten werden nicht weiter gelesen\"\n"))
                << name << "\n"
                << run.log;
        } else {
            // Read, and refused by the formal check as a field the form does not know.
            EXPECT_EQ(run.status, 2) << name << "\n" << run.out;
            EXPECT_TRUE(contains(run.out, "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER\n")) << name << "\n"
                                                                                           << run.out;
            EXPECT_TRUE(contains(run.out, "error feldUnbekannt ")) << name << "\n" << run.out;
            EXPECT_FALSE(contains(run.out, "read result")) << name << "\n" << run.out;
        }
    }
}

// Markup before a declaration's payload root other than a document type declaration is judged by the parser:
// the data block is unreadable as before, and the log gives the parser's own reason. (The change notice's
// reader wraps its payload, so there such markup stands inside the wrapper.)
TEST(ReadingEndToEnd, MarkupBeforeThePayloadRoot) {
    struct Case {
        std::string sample, root, before, logged;
    };
    const std::string prefix = "ERROR XMLException aufgetreten, Nachricht: Fehler beim Parsen des jXMLs: ";
    const std::vector<Case> cases = {
        {"grundsteuerwert-clean.xml", "<E88 ", "<![CDATA[x]]>",
         "CDATA section is illegal outside the root element"},
        {"grundsteuerwert-clean.xml", "<E88 ", "<!-- c --><![CDATA[]]>",
         "CDATA section is illegal outside the root element"},
    };
    for (const Case& c : cases) {
        const ChangedSample document(c.sample, c.root, c.before + c.root);
        const gswert_test::GshostRun run = gswert_test::runGshostWithLog("check gswert " + document.path());
        EXPECT_EQ(run.status, 3) << c.before << "\n" << run.out;
        EXPECT_TRUE(contains(run.out, "read result: 610301006 NUBO_IO_PARSE_FEHLER\n")) << c.before << "\n"
                                                                                        << run.out;
        EXPECT_TRUE(contains(run.log, prefix + c.logged + "\n")) << c.before << "\n" << run.log;
        EXPECT_FALSE(contains(run.log, "DOCTYPE")) << c.before << "\n" << run.log;
    }
}

// A declaration carrying receipt-reference data (on its payload root, or on any field) is refused before
// its rules run; one without them is checked as before.
TEST(ReadingEndToEnd, ReceiptReferenceDataInADeclaration) {
    struct Case {
        std::string find, replacement;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"version=\"2\">", "version=\"2\" mivoId=\"M-1\">", true},
        {"version=\"2\">", "version=\"2\" verifikationsId=\"V-1\">", true},
        {"<E7401124>", "<E7401124 referenzId=\"R-1\">", true},
        {"<E7404513>", "<E7404513 alias=\"A-1\" referenzId=\"R-2\">", true},
        // Empty values carry nothing.
        {"version=\"2\">", "version=\"2\" mivoId=\"\">", false},
        {"<E7401124>", "<E7401124 alias=\"A-1\">", false},
    };
    const std::string logged =
        "ERROR Fuer diese Kombination von Datenart und Testmerker duerfen keine MIVO-bezogenen Angaben "
        "gemacht "
        "werden\n";
    for (const Case& c : cases) {
        const ChangedSample document("grundsteuerwert-clean.xml", c.find, c.replacement);
        const gswert_test::GshostRun run =
            gswert_test::runGshostWithLog("check gswert " + document.path() + " --both");
        if (c.refused) {
            EXPECT_EQ(run.status, 3) << c.replacement << "\n" << run.out;
            EXPECT_TRUE(contains(run.out, "result: 610301170 NUBO_IO_READER_MIVO_FEHLER\n"))
                << c.replacement << "\n"
                << run.out;
            EXPECT_TRUE(contains(run.log, logged)) << c.replacement << "\n" << run.log;
        } else {
            EXPECT_EQ(run.status, 0) << c.replacement << "\n" << run.out;
            EXPECT_TRUE(contains(run.out, "result: 0 NUBO_OK\n")) << c.replacement << "\n" << run.out;
            EXPECT_FALSE(contains(run.log, "MIVO")) << c.replacement << "\n" << run.log;
        }
    }
    // The sample itself, and the change notice (which has no such check), stay as they were.
    for (const std::string sample : {"grundsteuerwert-clean.xml", "grundsteueraendaz-clean.xml"}) {
        const gswert_test::GshostRun run = gswert_test::runGshostWithLog("check gswert " + kSamples + sample);
        EXPECT_EQ(run.status, 0) << sample << "\n" << run.out;
        EXPECT_FALSE(contains(run.log, "MIVO")) << sample << "\n" << run.log;
    }
    const ChangedSample notice("grundsteueraendaz-clean.xml", "version=\"2\">",
                               "version=\"2\" mivoId=\"M-1\">");
    EXPECT_EQ(gswert_test::runGshost("check gswert " + notice.path()).status, 0);
    // Written back, the data carry none of them.
    const ChangedSample referenced("grundsteuerwert-clean.xml", "<E7401124>",
                                   "<E7401124 referenzId=\"R-1\">");
    const gswert_test::GshostRun written = gswert_test::runGshost("write gswert " + referenced.path());
    EXPECT_EQ(written.status, 0) << written.out;
    EXPECT_TRUE(contains(written.out, "<E7401124>Hauptstraße</E7401124>")) << written.out;
    EXPECT_FALSE(contains(written.out, "referenzId")) << written.out;
}

}  // namespace
