// Printing the Baden-Wuerttemberg declaration through the command-line host: each annex on a page of its own
// under its title, and the adviser block with its parameters (with the adviser flag the adviser text and the
// telephone, without an adviser the line saying so).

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

TEST(GsbwPrint, EachAnnexStartsAPageUnderItsTitle) {
    const std::string text = nubo::testsupport::printedText("gsbw", kData + "bw-annexes.xml", "--signed");
    // The page header, then the title.
    for (const char* title : {"Anlage Grundstück \\(GW2\\)", "Anlage Grundsteuerbefreiung \\(GW4\\)"})
        EXPECT_TRUE(
            std::regex_search(text, std::regex(std::string("\\(Baden-Württemberg\\)[^\n]*\n\n") + title)))
            << title << "\n"
            << text;
}

TEST(GsbwPrint, TheAdviserBlockWithItsParameters) {
    const nubo::testsupport::ChangedDocument beraten(
        kData, "bw-preparer-client-number.xml", "<Mitwirkung>",
        "<Mitwirkung><E7415801>1</E7415801><E7411902>Beraterin</E7411902>"
        "<E7416301>0711234</E7416301>");
    const std::string mit = nubo::testsupport::printedText("gsbw", beraten.path, "--signed");
    EXPECT_NE(mit.find("Mitwirkung bei der Anfertigung Bei der Anfertigung dieser Erklärung hat mitgewirkt:"),
              std::string::npos)
        << mit;
    EXPECT_NE(mit.find("Tel. 0711234 Mandantennummer 4711"), std::string::npos) << mit;
    EXPECT_EQ(mit.find("ohne Mitwirkung"), std::string::npos) << mit;

    const std::string ohne = nubo::testsupport::printedText("gsbw", kData + "bw-clean.xml", "--signed");
    EXPECT_NE(ohne.find("Die Erklärung wurde ohne Mitwirkung einer Beraterin oder eines Beraters erstellt."),
              std::string::npos)
        << ohne;
}

}  // namespace

}  // namespace NUBO_TU
