#pragma once

// The text of PDFs printed through the command-line host (NUBO_GSHOST), read with pdftotext.

#include "testsupport/GshostRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

namespace nubo::testsupport {

// The text of the PDF with every run of blanks as one blank.
inline std::string pdfText(const std::string& pdf) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("pdftotext " + pdf + " - 2>/dev/null").c_str(), "r"),
                                               ::pclose);
    char buffer[4096];
    std::size_t n;
    while (pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        out.append(buffer, n);
    return std::regex_replace(out, std::regex(" +"), " ");
}

// The text of the PDF that a print of the document with the plug-in makes with the options; a print that does
// not answer NUBO_OK fails the test and gives "".
inline std::string printedText(const std::string& plugin, const std::string& document,
                               const std::string& options) {
    const std::string pdf = "/tmp/" + plugin + "-druck-" + std::to_string(::getpid()) + ".pdf";
    const GshostRun r = runGshost("print " + plugin + " " + document + " --pdf=" + pdf + " " + options);
    EXPECT_NE(r.out.find("print result: 0 NUBO_OK"), std::string::npos) << r.out;
    const std::string text = pdfText(pdf);
    std::remove(pdf.c_str());
    return text;
}

// A copy of a document of the folder with one text replaced, in a file of its own while the object lives.
struct ChangedDocument {
    std::string path;
    ChangedDocument(const std::string& folder, const std::string& name, const std::string& from,
                    const std::string& to)
        : path("/tmp/" + std::to_string(::getpid()) + "-" + name) {
        std::ifstream in(folder + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        const std::size_t at = content.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            content.replace(at, from.size(), to);
        std::ofstream(path, std::ios::binary) << content;
    }
    ChangedDocument(const ChangedDocument&) = delete;
    ChangedDocument& operator=(const ChangedDocument&) = delete;
    ~ChangedDocument() { std::remove(path.c_str()); }
};

}  // namespace nubo::testsupport
