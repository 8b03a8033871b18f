// Main-form rules end to end: a transfer document through gshost and the gswert plug-in, per rule kind; the
// receiving tax office of the per-state hint comes from the data block's recipient.

#include <gtest/gtest.h>

#include "GshostRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using gswert_test::linesOf;
// Short name for the shared runner; it takes the document's file name and the rule-kind switch.
const auto gshost = gswert_test::checkWithGshost;

TEST(MainFormRules2EndToEnd, ErrorsHintsAndBoth) {
    const std::string k118 =
        "error GW1_118 /GW1[1]/Ang_Feststellung[1]/E7401311[1]: Bei einem Betrieb der Land- und "
        "Forstwirtschaft ist eine Artfortschreibung nicht möglich.";
    const std::string k301 =
        "hint GW1_301 /GW1[1]/Erg_Angaben[1]/E7413001[1]: Sie haben ergänzende Angaben eingetragen, die das "
        "Finanzamt "
        "prüfen wird. Diese Eintragung ist nur zu machen, wenn über die Angaben im Formular hinaus weitere "
        "oder "
        "abweichende Angaben oder Sachverhalte berücksichtigt werden sollen. Falls Sie lediglich Belege oder "
        "Aufstellungen zu Ihrer Erklärung zur Feststellung des Grundsteuerwerts einreichen wollen, machen "
        "Sie hier "
        "bitte keine Angaben.";
    // The hint of one state's rule. It comes before GW1_301 in the expected lists, so the order is
    // that of the output and not of the constants here.
    const std::string kBB =
        "hint GW1_BB_801 /GW1[1]/Lage[1]/E7401121[1]: Sie haben möglicherweise bei \"Lage des "
        "Grundstücks /Betriebs der Land- und Forstwirtschaft\" die Postleitzahl einer Gemeinde "
        "außerhalb Brandenburgs eingegeben. Bitte überprüfen Sie Ihre Angaben.";
    const std::string kErrors = "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER";
    const std::string kHints = "result: 610001003 NUBO_GLOBAL_HINWEISE";
    // GW1_302 and GW1_BE_801 are watched but stand in no expected list: a report of the other
    // state's postcode rule, for example, would fail the comparison.
    const std::set<std::string> rules{"GW1_118", "GW1_301", "GW1_302", "GW1_BB_801", "GW1_BE_801"};
    struct Case {
        std::string kind;
        int status;
        std::vector<std::string> lines;
    };
    // One document under three switches. With --both the error precedes the two hints, and the
    // final line and status 2 are those of the error.
    const std::vector<Case> cases{
        {"--errors", 2, {k118, kErrors}},
        {"--hints", 1, {kBB, k301, kHints}},
        {"--both", 2, {k118, kBB, k301, kErrors}},
    };
    for (const Case& c : cases) {
        // A fresh run per switch, so no result carries over from one case to the next.
        const gswert_test::GshostRun run = gshost("mainform2-farm.xml", c.kind);
        EXPECT_EQ(run.status, c.status) << c.kind << "\n" << run.out;
        // Compares the filtered lines as an ordered list; the unfiltered output goes into the
        // failure message.
        EXPECT_EQ(linesOf(run.out, rules), c.lines) << c.kind << "\n" << run.out;
    }
}

}  // namespace

}  // namespace NUBO_TU
