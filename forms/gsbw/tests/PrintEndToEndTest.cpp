// Printing the Baden-Wuerttemberg declaration through the command-line host: each annex on a page of its own
// under its title, and the adviser block with its parameters (with the adviser flag the adviser text and the
// telephone, without an adviser the line saying so).

#include "testsupport/GshostRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

namespace {

const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

std::string textOf(const std::string& pdf) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("pdftotext " + pdf + " - 2>/dev/null").c_str(), "r"),
                                               ::pclose);
    char buffer[4096];
    std::size_t n;
    while (pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        out.append(buffer, n);
    return std::regex_replace(out, std::regex(" +"), " ");
}

// The text of the PDF that a print of the document makes with the options, or "" when the print fails.
std::string printed(const std::string& plugin, const std::string& document, const std::string& options) {
    const std::string pdf = "/tmp/" + plugin + "-druck-" + std::to_string(::getpid()) + ".pdf";
    const nubo::testsupport::GshostRun r =
        nubo::testsupport::runGshost("print " + plugin + " " + document + " --pdf=" + pdf + " " + options);
    EXPECT_NE(r.out.find("print result: 0 NUBO_OK"), std::string::npos) << r.out;
    const std::string text = textOf(pdf);
    std::remove(pdf.c_str());
    return text;
}

// A copy of a test document with one text replaced, in a file of its own.
struct ChangedDocument {
    std::string path;
    ChangedDocument(const std::string& name, const std::string& from, const std::string& to)
        : path("/tmp/" + std::to_string(::getpid()) + "-" + name) {
        std::ifstream in(kData + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        const std::size_t at = content.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            content.replace(at, from.size(), to);
        std::ofstream(path, std::ios::binary) << content;
    }
    ~ChangedDocument() { std::remove(path.c_str()); }
};

TEST(GsbwPrint, EachAnnexStartsAPageUnderItsTitle) {
    const std::string text = printed("gsbw", kData + "bw-annexes.xml", "--signed");
    // The page header, then the title.
    for (const char* title : {"Anlage Grundstück \\(GW2\\)", "Anlage Grundsteuerbefreiung \\(GW4\\)"})
        EXPECT_TRUE(
            std::regex_search(text, std::regex(std::string("\\(Baden-Württemberg\\)[^\n]*\n\n") + title)))
            << title << "\n"
            << text;
}

TEST(GsbwPrint, TheAdviserBlockWithItsParameters) {
    const ChangedDocument beraten("bw-preparer-client-number.xml", "<Mitwirkung>",
                                  "<Mitwirkung><E7415801>1</E7415801><E7411902>Beraterin</E7411902>"
                                  "<E7416301>0711234</E7416301>");
    const std::string mit = printed("gsbw", beraten.path, "--signed");
    EXPECT_NE(mit.find("Mitwirkung bei der Anfertigung Bei der Anfertigung dieser Erklärung hat mitgewirkt:"),
              std::string::npos)
        << mit;
    EXPECT_NE(mit.find("Tel. 0711234 Mandantennummer 4711"), std::string::npos) << mit;
    EXPECT_EQ(mit.find("ohne Mitwirkung"), std::string::npos) << mit;

    const std::string ohne = printed("gsbw", kData + "bw-clean.xml", "--signed");
    EXPECT_NE(ohne.find("Die Erklärung wurde ohne Mitwirkung einer Beraterin oder eines Beraters erstellt."),
              std::string::npos)
        << ohne;
}

}  // namespace
