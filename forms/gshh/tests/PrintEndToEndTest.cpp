// Printing the Hamburg declaration through the command-line host: its page header, each annex on a page of
// its own under its title, and the telephone of the stamp field with its prefix.

#include "testsupport/PrintedPdf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

namespace NUBO_TU {

namespace {

const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

TEST(GshhPrint, TheHeaderAndEachAnnexOnAPageOfItsOwn) {
    const std::string text = nubo::testsupport::printedText("gshh", kData + "hh-clean.xml", "");
    EXPECT_EQ(text.find("Hamburgn"), std::string::npos) << text;
    EXPECT_TRUE(std::regex_search(
        text, std::regex("Erklärung zur Festsetzung des Grundsteuermessbetrags \\(Hamburg\\)[^\n]*\n\nAnlage "
                         "Grundstück \\(GW2\\)")))
        << text;
}

TEST(GshhPrint, TheStampFieldsTelephoneWithItsPrefix) {
    const nubo::testsupport::ChangedDocument beraten(
        kData, "hh-clean.xml", "</GW1>",
        "<Unterschrift><E7415901>Beraterin</E7415901><E7412301>0401234</E7412301>"
        "</Unterschrift></GW1>");
    const std::string text = nubo::testsupport::printedText("gshh", beraten.path, "");
    EXPECT_NE(text.find("Stempelfeld: Beraterin, , Tel. 0401234"), std::string::npos) << text;
}

}  // namespace

}  // namespace NUBO_TU
