#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
using namespace hh::test;

// Both rules on the mark and the text: the pair gives the hint (with the rule id without suffix), one of them
// the error.
TEST(GrundsteuerHHSupplementaryInformation, MarkAndText) {
    const std::string hint = "H GW1_301 /GW1/Erg_Angaben/E7411707[1,1,1]";
    const std::string error = "E GW1_302 /GW1/Erg_Angaben/E7411707[1,1,1]";
    const Stored mark{"E7411707", {1, 1, 1}, "1"};
    const Stored text{"E7411702", {1, 1, 1}, "Ein Anbau wurde abgerissen."};
    const struct {
        const char* name;
        std::vector<Stored> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"both", {mark, text}, {hint}},
        {"mark only", {mark}, {error}},
        {"text only", {text}, {error}},
        {"neither", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = findingLines(ranOn(c.values, &hh::mvk_GW1_301_HW));
        for (const std::string& line : findingLines(ranOn(c.values, &hh::mvk_GW1_302)))
            lines.push_back(line);
        EXPECT_EQ(lines, c.expected) << c.name;
    }
    EXPECT_EQ(
        textOf(ranOn({mark, text}, &hh::mvk_GW1_301_HW), "GW1_301"),
        "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur "
        "zu machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder "
        "Sachverhalte berücksichtigt werden sollen. Falls Sie lediglich Belege oder Aufstellungen zu Ihrer "
        "Erklärung zur Feststellung des Grundsteuerwerts einreichen wollen, machen Sie hier bitte keine "
        "Angaben.");
    EXPECT_EQ(
        textOf(ranOn({text}, &hh::mvk_GW1_302), "GW1_302"),
        "Es wurde angegeben, dass ergänzende Angaben oder Sachverhalte zur Erklärung zur Feststellung des "
        "Grundsteuerwerts zu berücksichtigen sind. Im dazugehörigen Textfeld wurden jedoch keine weiteren "
        "Angaben gemacht, oder umgekehrt. Bitte prüfen Sie Ihre Eingaben.");
}

}  // namespace

}  // namespace NUBO_TU
