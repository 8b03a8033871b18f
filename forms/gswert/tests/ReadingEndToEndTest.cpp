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
        if (at == std::string::npos) throw std::runtime_error(sample + " lacks " + find);
        text.replace(at, find.size(), replacement);
        char name[] = "/tmp/gswert-sample-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0) throw std::runtime_error("no temporary file");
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

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Markup before a declaration's payload root other than a document type declaration is judged by the parser:
// the data block is unreadable as before, and the log gives the parser's own reason. (The change notice's
// reader wraps its payload, so there such markup stands inside the wrapper.)
TEST(ReadingEndToEnd, MarkupBeforeThePayloadRoot) {
    struct Case {
        std::string sample, root, before, logged;
    };
    const std::string prefix = "ERROR XMLException aufgetreten, Nachricht: Fehler beim Parsen des jXMLs: ";
    const std::vector<Case> cases = {
        {"grundsteuerwert-clean.xml", "<E88 ", "<![CDATA[x]]>", "CDATA section is illegal outside the root element"},
        {"grundsteuerwert-clean.xml", "<E88 ", "<!-- c --><![CDATA[]]>",
         "CDATA section is illegal outside the root element"},
    };
    for (const Case& c : cases) {
        const ChangedSample document(c.sample, c.root, c.before + c.root);
        const gswert_test::GshostRun run = gswert_test::runGshostWithLog("check gswert " + document.path());
        EXPECT_EQ(run.status, 3) << c.before << "\n" << run.out;
        EXPECT_TRUE(contains(run.out, "read result: 610301006 NUBO_IO_PARSE_FEHLER\n")) << c.before << "\n" << run.out;
        EXPECT_TRUE(contains(run.log, prefix + c.logged + "\n")) << c.before << "\n" << run.log;
        EXPECT_FALSE(contains(run.log, "DOCTYPE")) << c.before << "\n" << run.log;
    }
}

}  // namespace
