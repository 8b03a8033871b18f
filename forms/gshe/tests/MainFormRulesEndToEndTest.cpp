// The Hesse main-form rules of the assessment, the addresses, the owners, the signature and the kind of unit,
// end to end through gshost.

#include "testsupport/GshostRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;
using nubo::testsupport::withoutTeleNummern;

const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

// One expected entry of the findings array. The ticket is left out because it belongs to the
// document, so output() takes it once and repeats it in each entry.
struct Finding {
    // All five are strings filled by position, so swapping two of them in an initializer still
    // compiles and shows up only as a failed comparison. ruleName is the path without indices,
    // field the one with them: /GW1/Eigentuemer/GW1_041 is reported at
    // /GW1[1]/Eigentuemer[2]/E7404510[1].
    std::string kind, ruleId, ruleName, field, message;
};

// gshost's JSON output of one data block with the findings; the TeleNummer, drawn at random, as "###".
std::string output(int code, const std::string& codeName, const std::vector<Finding>& findings,
                   const std::string& ticket) {
    // The text is joined by hand and compared character by character, so the order of the keys
    // matters. Nothing is escaped here: a message containing a quote or backslash would have to be
    // passed in its JSON-escaped form.
    std::string out = "{\"code\":" + std::to_string(code) + ",\"codeName\":\"" + codeName +
                      "\",\"form\":\"grundsteuerhe\",\"stage\":\"process\",\"findings\":[";
    // An empty list skips the loop and leaves "findings":[], which the --errors case of HintsOnly
    // relies on.
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& f = findings[i];
        // The comma goes before each entry but the first, so two findings give {...},{...} with
        // none trailing. Wrapping the conditional in std::string makes the following + a string
        // concatenation, not an addition of two pointers.
        out += std::string(i ? "," : "") + "{\"kind\":\"" + f.kind + "\",\"ruleId\":\"" + f.ruleId +
               "\",\"ruleName\":\"" + f.ruleName + "\",\"field\":\"" + f.field + "\",\"message\":\"" +
               f.message + "\",\"ticket\":\"" + ticket + "\"}";
    }
    // Writes exactly one TeleNummer entry, so this helper fits runs that process the document to
    // its end. A run stopped by an unknown office, which lists no TeleNummer, needs another
    // expected text.
    return out + "],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"" + ticket +
           "\"}]}\n";
}

// Shared by both tests: the last hint of the document with many findings and the sole finding of
// the other. Adjacent literals are joined without a separator, so each piece must keep its own
// trailing space.
const Finding kClientNumberHint{
    "hint", "GW1_063", "/GW1/Unterschrift/Mitwirkung/GW1_063",
    "/GW1[1]/Unterschrift[1]/Mitwirkung[1]/E7416601[1]",
    "Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung eines Angehörigen der "
    "steuerberatenden "
    "Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes wurde jedoch nicht angegeben. Da die "
    "Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe verwendet wird, erscheint dies "
    "unplausibel. Sofern die Steuererklärung unter Mitwirkung eines Angehörigen der steuerberatenden Berufe "
    "im "
    "Sinne der §§ 3 und 4 des Steuerberatergesetzes erfolgt ist, geben Sie dies bitte entsprechend an."};

// A declaration to 2613 with findings of every group of these rules: a reason other than the main assessment
// for 2022, a developed plot whose property annex declares no building without the location's postcode (with
// the Lower Saxony GW1_917 and GW1_007 the form shares beside it), a community with only its name, a second
// owner without salutation whose representative lacks the town, a receiving agent with only the name, a
// client number without the assisting person's postcode-and-town line (with the federal GW1_066 beside it)
// and without the tax-adviser tick.
TEST(GsheMainFormRules, FindingsOfEveryGroup) {
    // The order is part of the expectation and is not numeric: GW1_060 of the owners stands before
    // GW1_023 of the receiving agent. Two rules may report the same field, as GW1_917 and
    // GW1_1001_HE do at E7401121[1], and both entries are expected. Moving or dropping one breaks
    // the --errors and the --both case alike.
    const std::vector<Finding> errors{
        {"error", "GW1_003", "/GW1/Ang_Feststellung/GW1_003", "/GW1[1]/Ang_Feststellung[1]/E7401314[1]",
         "Auf den 01.01.2022 darf nur eine Hauptveranlagung / Hauptfeststellung eingegeben werden."},
        {"error", "GW1_082", "/GW1/Ang_Feststellung/GW1_082", "/GW1[1]/Ang_Feststellung[1]/E7401310[1]",
         "Bei der Art der wirtschaftlichen Einheit wurde ein bebautes Grundstück angegeben, auf der Anlage "
         "Grundstück wurden aber keine Gebäude / Gebäudeteile erklärt. Sofern sich Garagen und Nebengebäude "
         "auf "
         "der wirtschaftlichen Einheit befinden, die nicht anzugeben sind, ist die Wohn- und / oder "
         "Nutzungsfläche für diese Gebäude mit 0 m² anzugeben."},
        {"error", "GW1_917", "/GW1/Lage/GW1_917", "/GW1[1]/Lage[1]/E7401121[1]",
         "Es wurde eine Straße oder Hausnummer angegeben, die Postleitzahl wurde jedoch nicht erklärt. Bitte "
         "ergänzen Sie die Postleitzahl."},
        {"error", "GW1_1001_HE", "/GW1/Lage/GW1_1001_HE", "/GW1[1]/Lage[1]/E7401121[1]",
         "Bei einem bebauten Grundstück müssen Postleitzahl und Ort ausgefüllt werden."},
        {"error", "GW1_033", "/GW1/Ang_Gemeinschaften/GW1_033", "/GW1[1]/Ang_Gemeinschaften[1]/E7404850[1]",
         "Bitte geben Sie bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft "
         "ohne "
         "geschäftsüblichen Namen den Anredeschlüssel an."},
        {"error", "GW1_041", "/GW1/Eigentuemer/GW1_041", "/GW1[1]/Eigentuemer[2]/E7404510[1]",
         "Bitte geben Sie beim Eigentümer / bei der Eigentümerin beziehungsweise bei dem/der Beteiligten den "
         "Anredeschlüssel an."},
        {"error", "GW1_060", "/GW1/Eigentuemer/Ges_Vertreter/GW1_060",
         "/GW1[1]/Eigentuemer[2]/Ges_Vertreter[1]/E7404822[1]",
         "Bei der Adresse des gesetzlichen Vertreters / der gesetzlichen Vertreterin ist der Ort anzugeben."},
        {"error", "GW1_023", "/GW1/Empfangsv/Bescheidadresse/GW1_023",
         "/GW1[1]/Empfangsv[1]/Bescheidadresse[1]/E7404610[1]",
         "Bitte geben Sie bei der Empfangsvollmacht den Anredeschlüssel an."},
        {"error", "GW1_028", "/GW1/Empfangsv/Bescheidadresse/GW1_028",
         "/GW1[1]/Empfangsv[1]/Bescheidadresse[1]/E7404640[1]",
         "Bei der Adresse des/der Empfangsbevollmächtigten muss die Postleitzahl (Straße), Postleitzahl "
         "(Postfach) beziehungsweise die Postleitzahl (Ausland) angegeben werden."},
        {"error", "GW1_030", "/GW1/Empfangsv/Bescheidadresse/GW1_030",
         "/GW1[1]/Empfangsv[1]/Bescheidadresse[1]/E7404622[1]",
         "Bei der Adresse des/der Empfangsbevollmächtigten ist der Ort anzugeben."},
        {"error", "GW1_062", "/GW1/Unterschrift/Mitwirkung/GW1_062",
         "/GW1[1]/Unterschrift[1]/Mitwirkung[1]/E7415901[1]",
         "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, daher "
         "müssen bei Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse (bestehend "
         "aus "
         "Straße und Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der Erklärung getätigt "
         "werden."},
        {"error", "GW1_066", "/GW1/Unterschrift/Mitwirkung/GW1_066",
         "/GW1[1]/Unterschrift[1]/Mitwirkung[1]/E7416201[1]",
         "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben "
         "Sie "
         "die Postleitzahl und den Ort zur Adresse des/der Mitwirkenden an."},
    };
    // The missing postcode of the plot thus yields three findings: the errors GW1_917 and
    // GW1_1001_HE and this hint, which points at the street field E7401124 instead.
    const Finding locationHint{
        "hint", "GW1_007", "/GW1/Lage/GW1_007", "/GW1[1]/Lage[1]/E7401124[1]",
        "Bei einem bebauten Grundstück müssen Postleitzahl und Ort, sowie vorrangig Straße / Hausnummer "
        "ausgefüllt werden. Wenn ausnahmsweise sowohl Straße als auch Hausnummer nicht vorhanden sind, sind "
        "zusätzlich zu Postleitzahl und Ort, die Gemarkung und das (Haupt-)Flurstück anzugeben."};
    // The community and the receiving agent with only the name give neither street nor house number.
    const std::vector<Finding> addressHints{
        {"hint", "GW1_908", "/GW1/Ang_Gemeinschaften/GW1_908", "/GW1[1]/Ang_Gemeinschaften[1]/E7404853[1]",
         "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne "
         "geschäftsüblichen Namen wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße "
         "beinhaltet, ergänzen Sie diese bitte."},
        {"hint", "GW1_909", "/GW1/Ang_Gemeinschaften/GW1_909", "/GW1[1]/Ang_Gemeinschaften[1]/E7404854[1]",
         "Bei den Angaben zur Erbengemeinschaft, Bruchteilsgemeinschaft und Gemeinschaft ohne "
         "geschäftsüblichen Namen wurde keine Angabe zur Hausnummer gemacht. Sofern die Adresse eine "
         "Hausnummer beinhaltet, ergänzen Sie diese bitte."},
        {"hint", "GW1_906", "/GW1/Empfangsv/Bescheidadresse/GW1_906",
         "/GW1[1]/Empfangsv[1]/Bescheidadresse[1]/E7404624[1]",
         "Bei der Empfangsvollmacht wurde keine Angabe zur Straße gemacht. Sofern die Adresse eine Straße "
         "beinhaltet, ergänzen Sie diese bitte."},
        {"hint", "GW1_907", "/GW1/Empfangsv/Bescheidadresse/GW1_907",
         "/GW1[1]/Empfangsv[1]/Bescheidadresse[1]/E7404625[1]",
         "Bei der Empfangsvollmacht wurde keine Angaben zur Hausnummer gemacht. Sofern die Adresse eine "
         "Hausnummer beinhaltet, ergänzen Sie diese bitte."},
    };
    // Hints keep their own sequence: location first, then the addresses, then the client number,
    // six in all.
    std::vector<Finding> hints{locationHint};
    hints.insert(hints.end(), addressHints.begin(), addressHints.end());
    hints.push_back(kClientNumberHint);
    // Errors and hints are not interleaved by form section. The twelve errors come first and the
    // six hints follow, so GW1_007 on the location stands after GW1_066 on the signature.
    std::vector<Finding> both = errors;
    both.insert(both.end(), hints.begin(), hints.end());
    // Here kind is the command-line switch, unlike Finding::kind, which is "error" or "hint".
    struct Case {
        std::string kind;
        int status;
        std::string out;
    };
    // With --both the errors decide the result: code and status equal those of --errors, although
    // the hints are listed as well. The ticket is the same in all three because the document is.
    const std::vector<Case> cases{
        {"--errors", 2, output(610001002, "NUBO_GLOBAL_PRUEF_FEHLER", errors, "HE-0004")},
        {"--hints", 1, output(610001003, "NUBO_GLOBAL_HINWEISE", hints, "HE-0004")},
        {"--both", 2, output(610001002, "NUBO_GLOBAL_PRUEF_FEHLER", both, "HE-0004")},
    };
    // EXPECT rather than ASSERT lets the remaining modes run after a mismatch, and the streamed
    // switch tells which one failed.
    for (const Case& c : cases) {
        // Each mode is a separate run of gshost on the same document, so the runs share no result.
        // The switch goes last, after the space that ends the literal.
        const auto run = runGshost("check gshe " + kData + "he-main-form-rules.xml --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.kind;
        // The TeleNummer differs from run to run, so it is masked before the exact comparison. The
        // rest, including the closing newline, must match.
        EXPECT_EQ(withoutTeleNummern(run.out), c.out) << c.kind;
    }
}

// The clean declaration with a client number and a complete assisting person but without the tax-adviser
// tick: hints only.
TEST(GsheMainFormRules, HintsOnly) {
    struct Case {
        std::string kind;
        int status;
        std::string out;
    };
    // The counterpart to the case above: without an error, --both gives the same code and status 1
    // as --hints. With --errors the hint is neither listed nor counted, so the run ends with code
    // 0 and status 0.
    const std::vector<Case> cases{
        {"--errors", 0, output(0, "NUBO_OK", {}, "HE-0005")},
        {"--hints", 1, output(610001003, "NUBO_GLOBAL_HINWEISE", {kClientNumberHint}, "HE-0005")},
        {"--both", 1, output(610001003, "NUBO_GLOBAL_HINWEISE", {kClientNumberHint}, "HE-0005")},
    };
    for (const Case& c : cases) {
        // This document has its own ticket, HE-0005, so a mix-up with the other test's document
        // would show in the comparison even where the findings agree.
        const auto run = runGshost("check gshe " + kData + "he-client-number.xml --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.kind;
        EXPECT_EQ(withoutTeleNummern(run.out), c.out) << c.kind;
    }
}

}  // namespace

}  // namespace NUBO_TU
