// Printing the Hamburg declaration through the command-line host: its page header, each annex on a page of
// its own under its title, and the telephone of the stamp field with its prefix.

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

TEST(GshhPrint, TheHeaderAndEachAnnexOnAPageOfItsOwn) {
    const std::string text = printed("gshh", kData + "hh-clean.xml", "");
    EXPECT_EQ(text.find("Hamburgn"), std::string::npos) << text;
    EXPECT_TRUE(std::regex_search(
        text, std::regex("Erklärung zur Festsetzung des Grundsteuermessbetrags \\(Hamburg\\)[^\n]*\n\nAnlage "
                         "Grundstück \\(GW2\\)")))
        << text;
}

TEST(GshhPrint, TheStampFieldsTelephoneWithItsPrefix) {
    const ChangedDocument beraten("hh-clean.xml", "</GW1>",
                                  "<Unterschrift><E7415901>Beraterin</E7415901><E7412301>0401234</E7412301>"
                                  "</Unterschrift></GW1>");
    const std::string text = printed("gshh", beraten.path, "");
    EXPECT_NE(text.find("Stempelfeld: Beraterin, , Tel. 0401234"), std::string::npos) << text;
}

}  // namespace
