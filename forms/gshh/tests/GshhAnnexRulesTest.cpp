// The Hamburg property-annex rules end to end: declarations checked by gshost under each rule kind, with
// the findings in list order and their exact texts.

#include "../../gswert/tests/GshostRun.h"
#include "testsupport/GshostRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;

// The closing slash lets a document name be appended directly.
const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

// "ruleId@field" of every finding, in order.
std::vector<std::string> findingsOf(const std::string& out) {
    // Needs ruleId, ruleName and field next to each other in this order; a finding printed
    // differently would be left out of the list. The regex must outlive the iterators, which point
    // to it; being static, it is also compiled only once.
    static const std::regex finding("\"ruleId\":\"([^\"]*)\",\"ruleName\":\"[^\"]*\",\"field\":\"([^\"]*)\"");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), finding); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str() + "@" + (*it)[2].str());
    return found;
}

// The JSON text of the first finding's message of the rule, empty without one.
std::string messageOf(const std::string& out, const std::string& ruleId) {
    // The rule id goes into the pattern unescaped, which works for ids of letters, digits and
    // underscores. [^}]* keeps the match from running past a closing brace into the next finding,
    // and the message group steps over escaped characters, so a \" inside the text doesn't end it.
    const std::regex finding("\"ruleId\":\"" + ruleId + "\"[^}]*\"message\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    std::smatch m;
    // The text is returned with its JSON escapes still in place.
    return std::regex_search(out, m, finding) ? m[1].str() : std::string();
}

// kind is the switch passed to gshost, and status the exit status expected with it: in these cases
// 2 once an error is reported, 1 for hints alone and 0 without findings.
struct Case {
    std::string document, kind;
    int status;
    std::vector<std::string> findings;
};

// Runs gshost once per case. The vectors are compared whole, so order and repeated findings count,
// and a failed expectation doesn't stop the remaining cases.
void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const auto run = runGshost("check gshh " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        EXPECT_EQ(findingsOf(run.out), c.findings) << c.document << " " << c.kind;
    }
}

// Every step of a reported path carries its index, counted from 1, even where the element occurs
// once.
const std::string kAddress = "/GW2[1]/Erbbaurecht[1]/Anschr_Erbauverpflicht[1]/";
const std::string kParcel = "/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[1]/";

TEST(GshhAnnexRules, OtherPartyWithOnlyItsSalutation) {
    // The salutation alone leads to three errors and three hints, all below the same address
    // element.
    const std::vector<std::string> errors{"GW2_029@" + kAddress + "E7424001[1]",
                                          "GW2_032@" + kAddress + "E7424301[1]",
                                          "GW2_033@" + kAddress + "E7422403[1]"};
    const std::vector<std::string> hints{"GW2_301@" + kAddress + "E7423901[1]",
                                         "GW2_302@" + kAddress + "E7424101[1]",
                                         "GW2_303@" + kAddress + "E7424201[1]"};
    // With --both the errors come first and the hints follow, so the hints are appended to a copy;
    // errors itself is still needed for the --errors case.
    std::vector<std::string> both = errors;
    both.insert(both.end(), hints.begin(), hints.end());
    expectCases({
        {"hh-other-party.xml", "--errors", 2, errors},
        {"hh-other-party.xml", "--hints", 1, hints},
        {"hh-other-party.xml", "--both", 2, both},
    });
    // The case table compares only rules and fields, so a further run fetches the wording. Quotes
    // in the expected text are written \\\" because messageOf leaves them escaped.
    const auto run = runGshost("check gshh " + kData + "hh-other-party.xml --json --both");
    EXPECT_EQ(
        messageOf(run.out, "GW2_301"),
        "Sie haben bei dem Eigentümer/der Eigentümerin des Grund und Bodens mit fremdem/n Gebäude/n "
        "beziehungsweise beim (wirtschaftlichen) Eigentümer/der (wirtschaftlichen) Eigentümerin der/des "
        "Gebäude/s auf fremden Grund und Boden beziehungsweise beim Erbbauverpflichteten/der "
        "Erbbauverpflichteten keine Angaben im Feld \\\"Vorname / Firma\\\" gemacht. Bei einer Firma "
        "verwenden Sie bitte zunächst die Angabemöglichkeit \\\"Vorname / Firma\\\", bevor Sie die "
        "Angabemöglichkeit \\\"Name/Firma Fortsetzung\\\" verwenden. Bei einer Person ergänzen Sie bitte "
        "den Vornamen, sofern dieser existiert.");
}

TEST(GshhAnnexRules, BuiltRowsOfAnUnbuiltPlot) {
    // Both rows belong to the first parcel and are reported at the same field. GW2_1301 is found
    // on each, GW2_1331 only on the second and GW2_1321 only on the first.
    const std::string row1 = kParcel + "Bebautes_Grundstueck[1]/E7440506[1]";
    const std::string row2 = kParcel + "Bebautes_Grundstueck[2]/E7440506[1]";
    // The form-level error first, then the section's errors and hints.
    expectCases({
        {"hh-built-rows-unbuilt.xml",
         "--errors",
         2,
         {"GW2_1301@" + row1, "GW2_1301@" + row2, "GW2_1331@" + row2}},
        {"hh-built-rows-unbuilt.xml", "--hints", 1, {"GW2_1321@" + row1}},
        {"hh-built-rows-unbuilt.xml",
         "--both",
         2,
         {"GW2_1301@" + row1, "GW2_1301@" + row2, "GW2_1331@" + row2, "GW2_1321@" + row1}},
    });
    // The two sentences separated by a no-break space.
    const auto run = runGshost("check gshh " + kData + "hh-built-rows-unbuilt.xml --json --errors");
    EXPECT_EQ(messageOf(run.out, "GW2_1331"),
              "Sie haben Angaben zur ausschließlich steuerpflichtigen Fläche des Grund und Bodens in m² "
              "getätigt.\u00a0Bitte geben Sie auch die Bezeichnung / Verwendungsweise für die ausschließlich "
              "steuerpflichtige Fläche des Grund und Bodens an.");
}

TEST(GshhAnnexRules, ReductionsWithoutMonumentAndWithoutFirstEndDate) {
    // Listed as gshost reports them, which isn't by rule number: 404 comes before 209 and 622.
    // Sorting the list would break the test.
    const std::vector<std::string> errors{
        "GW2_404@/GW2[1]/Zusatz_Angaben[1]/Wohnraum[1]/E7443501[1]",
        "GW2_209@/GW2[1]/Ang_Wohn[1]/Ang_WohnEinz[1]/Teil_Ermaessigung[1]/E7422002[1]",
        "GW2_622@/GW2[1]/Ang_Wohn[1]/Ang_WohnEinz[1]/Teil_Ermaessigung[1]/E7422001[1]"};
    // The --hints run ends with 0 although the document has errors, since errors are neither
    // listed nor counted in the status there.
    expectCases({
        {"hh-reductions.xml", "--errors", 2, errors},
        {"hh-reductions.xml", "--hints", 0, {}},
        {"hh-reductions.xml", "--both", 2, errors},
    });
}

TEST(GshhAnnexRules, ExemptAreasAboveTheShareAndALateApplication) {
    // The bracket is left open for the row index: with "2]/E7440505[1]" appended, the path leads
    // into the second unbuilt row.
    const std::string rows = kParcel + "Unbebautes_Grundstueck[";
    // Hints only, so --errors ends with 0 and --both with 1 instead of 2. The finding on row 2
    // comes before the one on row 1.
    const std::vector<std::string> hints{
        "GW1_1100@/GW1[1]/Lage[1]/E7401131[1]", "GW2_607@" + rows + "2]/E7440505[1]",
        "GW2_617@/GW2[1]/Zus_Angaben[1]/E7421725[1]", "GW2_501@" + rows + "1]/E7440502[1]"};
    expectCases({
        {"hh-exempt-areas.xml", "--errors", 0, {}},
        {"hh-exempt-areas.xml", "--hints", 1, hints},
        {"hh-exempt-areas.xml", "--both", 1, hints},
    });
    // The parcel's running number in place of the placeholder.
    const auto run = runGshost("check gshh " + kData + "hh-exempt-areas.xml --json --hints");
    EXPECT_EQ(
        messageOf(run.out, "GW2_501"),
        "Die Summe der zum Flurstück mit der laufenden Nummer 1 angegebenen teilweise steuerbefreiten "
        "Flächen übersteigt den Anteil des Flurstücks, der zur wirtschaftlichen Einheit gehört. Bei zum "
        "Beispiel einem Flurstück von 2000 m² und einem zur wirtschaftlichen Einheit gehörenden Anteil "
        "von 1/2, können maximal 1000 m² steuerbefreit sein. Bitte korrigieren Sie die Angaben. Sofern "
        "die Summe der zum Flurstück angegebenen teilweise steuerbefreiten Flächen ausschließlich "
        "aufgrund einer bei den einzelnen teilweise steuerbefreiten Flächen erfolgten Rundung auf volle "
        "Quadratmeter größer ist als der Anteil des Flurstücks, der zur wirtschaftlichen Einheit gehört, "
        "kann dieser Hinweis ignoriert werden.");
}

TEST(GshhAnnexRules, MonumentReductions) {
    // Both findings lie in the same building entry: the error at its second reduction, the hint at
    // a field of the entry itself.
    const std::string building = "/GW2[1]/Ang_Wohn[1]/Ang_WohnEinz[1]/";
    expectCases({
        {"hh-monument.xml", "--errors", 2, {"GW2_615@" + building + "Teil_Ermaessigung[2]/E7422001[1]"}},
        {"hh-monument.xml", "--hints", 1, {"GW2_623@" + building + "E7423615[1]"}},
        {"hh-monument.xml",
         "--both",
         2,
         {"GW2_615@" + building + "Teil_Ermaessigung[2]/E7422001[1]", "GW2_623@" + building + "E7423615[1]"}},
    });
}

}  // namespace

}  // namespace NUBO_TU
