// Printing the Hesse declaration through the command-line host: the adviser block with its parameters (with
// the adviser flag the adviser text, without an adviser the line saying so).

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

TEST(GshePrint, TheAdviserBlockWithItsParameters) {
    const nubo::testsupport::ChangedDocument beraten(kData, "he-client-number.xml", "<Unterschrift>",
                                                     "<Unterschrift><E7415801>1</E7415801>");
    const std::string mit = nubo::testsupport::printedText("gshe", beraten.path, "--signed");
    EXPECT_NE(mit.find("Mitwirkung bei der Anfertigung Bei der Anfertigung dieser Erklärung hat mitgewirkt:"),
              std::string::npos)
        << mit;
    EXPECT_NE(mit.find("Steuerberatung Beispiel, Hauptstraße 3, 64283 Darmstadt"), std::string::npos) << mit;
    EXPECT_EQ(mit.find("ohne Mitwirkung"), std::string::npos) << mit;

    const std::string ohne = nubo::testsupport::printedText("gshe", kData + "he-clean.xml", "--signed");
    EXPECT_NE(ohne.find("Die Erklärung wurde ohne Mitwirkung einer Beraterin oder eines Beraters erstellt."),
              std::string::npos)
        << ohne;
}

}  // namespace

}  // namespace NUBO_TU
