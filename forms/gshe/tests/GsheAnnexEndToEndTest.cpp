/*
 * Runs gshost on two Hesse declarations under each rule kind and compares exit status, result code
 * and findings with fixed expectations. Each case becomes a command line, whose JSON output
 * summary() reduces to a list of strings that is compared as a whole. A missing, additional or
 * reordered finding therefore fails the case, as does a changed message text.
 */
#include "testsupport/GshostRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;

const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

// The result code and each finding as "kind ruleId field: message", in the order gshost reports them.
std::vector<std::string> summary(const std::string& out) {
    std::vector<std::string> lines;
    // The code goes first in the list; output that does not begin with it yields no such entry,
    // and the comparison fails.
    static const std::regex code("^\\{\"code\":([0-9]+),");
    std::smatch m;
    if (std::regex_search(out, m, code))
        lines.push_back(m[1]);
    // The message group takes a backslash together with the character after it, so an escaped
    // quote does not end the text. Escapes are kept as printed, which is why the expected texts
    // below contain a backslash before their inner quotes.
    static const std::regex finding(
        "\\{\"kind\":\"([a-z]+)\",\"ruleId\":\"([^\"]+)\",\"ruleName\":\"[^\"]*\",\"field\":\"([^\"]+)\","
        "\"message\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        lines.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str() + ": " + (*it)[4].str());
    return lines;
}

const std::string k16 =
    "error GW2_HE_16 /GW2[1]/Ang_Grund[1]/Gemarkungen[2]/E7423512[1]: Bei den Angaben zu den Gemarkungen und "
    "Flurstücken des Grundvermögens fehlt die Angabe des Grundbuchblatts.";
const std::string k101 =
    "error GW2_101 /GW2[1]/Ang_Grund[1]/Gemarkungen[2]/E7423517[1]: Der Miteigentumsanteil laut Grundbuch "
    "übersteigt den Wert 1. Bitte berichtigen Sie ihre Eintragungen zu Anteil: Zähler und Anteil: Nenner "
    "unter "
    "\\\"Angaben zum Grund und Boden\\\".";
const std::string k609 =
    "error GW2_609_HE /GW2[1]/Ang_Wohn[1]/E7403615[1]: Bei Verwendung eines räumlich abgrenzbaren Teils des "
    "Gebäudes / Gebäudeteils für steuerbefreite Zwecke darf die begünstigte Wohnfläche die gesamte "
    "Wohnfläche "
    "nicht übersteigen.";
const std::string k608 =
    "hint GW2_608_HE /GW2[1]/Ang_Wohn[1]/Abgrenzbar[1]/E7423624[1]: Beachten Sie bitte, dass Sie für die "
    "Gewährung der angegebenen Steuerbefreiung ein begünstigter Rechtsträger im Sinne der Vorschrift des "
    "Grundsteuergesetzes sein müssen.";
const std::string k617 =
    "hint GW2_617_HE /GW2[1]/Zus_Angaben[1]/E7423601[1]: Das Datum, an dem der Antrag auf Neueintragung beim "
    "Grundbuchamt eingereicht wurde, liegt nach dem Stichtag der Erklärung zum Grundsteuermessbetrag. Passen "
    "Sie gegebenenfalls den Stichtag oder das Antragsdatum an.";
// Reported on the same field as GW2_609_HE, there as an error and here as a hint, so the annex
// document shows both under --both.
const std::string k619 =
    "hint GW2_619_HE /GW2[1]/Ang_Wohn[1]/E7403615[1]: Bei den Angaben zu Gebäuden / Gebäudeteilen darf die "
    "Summe aus begünstigter und ermäßigter Wohnfläche nicht größer als die gesamte Wohnfläche des "
    "dazugehörigen "
    "Gebäudes / Gebäudeteils sein. Sofern die Summe der begünstigten und der ermäßigten Wohnflächen "
    "ausschließlich aufgrund einer bei der Begünstigung und/oder der Ermäßigung erfolgten Aufrundung auf "
    "volle "
    "Quadratmeter größer als die gesamte Wohnfläche des dazugehörigen Gebäudes / Gebäudeteils ist, kann "
    "dieser "
    "Hinweis ignoriert werden.";
const std::string k35 =
    "error Grundsteuer_35 /Vorsatz[1]/Bundesfinanzamtsnummer[1]: Das aktuelle Programmmodul "
    "\\\"GrundsteuerHE\\\" unterstützt die Abgabe der Erklärung zum Grundsteuermessbetrag ausschließlich im "
    "Bundesland Hessen. Für andere Bundesländer verwenden Sie bitte das entsprechende Programmmodul des "
    "anderen "
    "Bundeslandes. Wenden Sie sich diesbezüglich bitte an ihren Softwarehersteller.";

TEST(GsheEndToEnd, AnnexAndHeaderRulesThroughGshost) {
    struct Case {
        std::string document, kind;
        int status;
        std::vector<std::string> expected;
    };
    // Errors decide the outcome: with --both the code stays 610001002 and the status 2, and the
    // hints follow the errors. The office rule is an error, so --hints alone answers 0 for that
    // document.
    const std::vector<Case> cases{
        {"he-annex.xml", "--errors", 2, {"610001002", k16, k101, k609}},
        {"he-annex.xml", "--hints", 1, {"610001003", k608, k617, k619}},
        {"he-annex.xml", "--both", 2, {"610001002", k16, k101, k609, k608, k617, k619}},
        {"he-office-of-another-state.xml", "--errors", 2, {"610001002", k35}},
        {"he-office-of-another-state.xml", "--both", 2, {"610001002", k35}},
        {"he-office-of-another-state.xml", "--hints", 0, {"0"}},
    };
    for (const Case& c : cases) {
        const auto run = runGshost("check gshe " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        // The names in the failure text tell the cases apart, as the loop goes on after a
        // mismatch.
        EXPECT_EQ(summary(run.out), c.expected) << c.document << " " << c.kind;
    }
}

}  // namespace

}  // namespace NUBO_TU
