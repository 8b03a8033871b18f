// Printing the Bavarian forms through the command-line host: the declaration (headed by its file number) with
// the Bavarian preparation (no adviser flag: a signed case stays "KE" and prints its Kennzahlen), the change
// notice with its frame; both name gsby in their version line.

#include "testsupport/PrintedPdf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <string>

namespace NUBO_TU {

namespace {

const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

TEST(GsbyPrint, TheDeclarationWithTheBavarianPreparation) {
    const std::string pdf = "/tmp/gsby-druck-" + std::to_string(::getpid()) + ".pdf";
    const nubo::testsupport::GshostRun r =
        nubo::testsupport::runGshost("print gsby " + kData + "by-clean.xml --pdf=" + pdf + " --signed");
    ASSERT_NE(r.out.find("print result: 0 NUBO_OK"), std::string::npos) << r.out;
    const std::string text = nubo::testsupport::pdfText(pdf);
    std::remove(pdf.c_str());
    for (const char* line :
         {"Erklärung zur Grundsteuer für Bayern (GW1)", "Aktenzeichen: 102-123-4567-890-123-3",
          "An das Finanzamt ", "Eigentümer: Mustermann Erika",
          "Kz 45.73 USB 1 /GW1/Eigentuemer/E7404573[1,1,1] 102/815/08151",
          "Die Erklärung wurde authentifiziert übermittelt. Eine Unterschrift ist nicht erforderlich.",
          "gedruckt mit Nubo-Print 1.0.0/gsby 43.2.4"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST(GsbyPrint, TheChangeNoticeWithItsFrame) {
    const std::string pdf = "/tmp/gsby-aenderung-" + std::to_string(::getpid()) + ".pdf";
    const nubo::testsupport::GshostRun r = nubo::testsupport::runGshost(
        "print gsby " + kData + "by-notice-clean.xml --pdf=" + pdf + " --signed --print-mode live");
    ASSERT_NE(r.out.find("print result: 0 NUBO_OK"), std::string::npos) << r.out;
    const std::string text = nubo::testsupport::pdfText(pdf);
    std::remove(pdf.c_str());
    for (const char* line :
         {"Aktenzeichen 201-123-4567-890-123-5", "*** Nicht für das Finanzamt bestimmt ***",
          "gedruckt mit Nubo-Print 1.0.0/gsby 43.2.4"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

}  // namespace

}  // namespace NUBO_TU
