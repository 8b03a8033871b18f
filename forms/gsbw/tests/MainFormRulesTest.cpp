// The main-form rules of the Baden-Wuerttemberg declaration end to end: gshost checks a document with the
// plug-in under each rule kind.

#include "testsupport/GshostRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;
using nubo::testsupport::withoutTeleNummern;

// Ends in a slash so that a document name can be appended directly.
const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

// Every argument goes into the JSON text as it stands, with nothing escaped. A message with
// quotation marks must therefore be passed already escaped, as the GW1_015 message in
// MainFormRules does with a backslash before each inner quote. The key order is part of the
// expectation, because the test compares whole strings.
std::string finding(const std::string& kind, const std::string& ruleId, const std::string& ruleName,
                    const std::string& field, const std::string& message, const std::string& ticket) {
    return "{\"kind\":\"" + kind + "\",\"ruleId\":\"" + ruleId + "\",\"ruleName\":\"" + ruleName +
           "\",\"field\":\"" + field + "\",\"message\":\"" + message + "\",\"ticket\":\"" + ticket + "\"}";
}

// Builds the complete expected output, including the final newline. Form, stage and the empty
// messages list are fixed here, so only the code, its name, the findings and the ticket vary
// between cases.
std::string result(int code, const std::string& codeName, const std::vector<std::string>& findings,
                   const std::string& ticket) {
    std::string out = "{\"code\":" + std::to_string(code) + ",\"codeName\":\"" + codeName +
                      "\",\"form\":\"grundsteuerbw\",\"stage\":\"process\",\"findings\":[";
    // The comma goes before each finding except the first: two findings give "a,b", and an empty
    // vector leaves the bare brackets "[]".
    for (std::size_t i = 0; i < findings.size(); ++i)
        out += (i ? "," : "") + findings[i];
    // One teleNummern entry is expected, carrying the same ticket as the findings. The ### has to
    // be exactly what withoutTeleNummern leaves in the real output, otherwise no case can match.
    return out + "],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"" + ticket +
           "\"}]}\n";
}

// A passing check still reports its ticket under teleNummern, so the ticket is needed even without
// findings.
std::string ok(const std::string& ticket) { return result(0, "NUBO_OK", {}, ticket); }
std::string errors(const std::vector<std::string>& findings, const std::string& ticket) {
    // The code stays the error code when the list also holds hints: the --both case of the
    // preparer document passes three errors and three hints through here.
    return result(610001002, "NUBO_GLOBAL_PRUEF_FEHLER", findings, ticket);
}

TEST(GsbwEndToEnd, MainFormRules) {
    // One ticket per document: t3 for the zero denominator, t4 for the preparer's client number,
    // t5 for the areas and the exemption. Each appears in all findings of its document and again
    // in the teleNummern entry.
    const std::string t3 = "BW-0003", t4 = "BW-0004", t5 = "BW-0005";
    // The denominator 0: the formal error, and the area condition's failure as the rule's evaluation error.
    const std::vector<std::string> zero{
        finding("error", "zahlIstNull", "formalePruefung", "/GW1[1]/Gemarkungen[1]/Gemarkung[1]/E7410703[1]",
                "Feld '$/GW1[1]/Gemarkungen[1]/Gemarkung[1]/E7410703[1]$': Der Wert muss größer als 0 sein.",
                t3),
        finding(
            "error", "GW1_015", "/GW1/Gemarkungen/GW1_015", "/GW1[1]/Gemarkungen[1]/Gemarkung[1]/E7411001[1]",
            "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung "
            "'Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BW' in Regel '/GW1/Gemarkungen/GW1_015' wirft "
            "Exception: 'Integer division by zero'.",
            t3)};
    // The common opening of GW1_064 to GW1_067. It ends in a space because each finding appends
    // its own continuation directly, and it is a std::string so that + works with the literals
    // that follow.
    const std::string mitwirkung =
        "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung "
        "getätigt. Bitte geben Sie ";
    // Two of these errors, GW1_062 and GW1_064, are reported at the same field E7411902, so a
    // field alone does not identify a finding here.
    const std::vector<std::string> preparerErrors{
        finding(
            "error", "GW1_062", "/GW1/Mitwirkung/GW1_062", "/GW1[1]/Mitwirkung[1]/E7411902[1]",
            "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, daher "
            "müssen bei Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse "
            "(bestehend "
            "aus Straße und Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der Erklärung "
            "getätigt "
            "werden.",
            t4),
        finding("error", "GW1_064", "/GW1/Mitwirkung/GW1_064", "/GW1[1]/Mitwirkung[1]/E7411902[1]",
                mitwirkung + "den Namen des/der Mitwirkenden an.", t4),
        finding("error", "GW1_066", "/GW1/Mitwirkung/GW1_066", "/GW1[1]/Mitwirkung[1]/E7416201[1]",
                mitwirkung + "die Postleitzahl und den Ort zur Adresse des/der Mitwirkenden an.", t4)};
    // The same Mitwirkung block also breaks these three rules, but as hints: they are expected
    // with --hints and --both and must stay out of the --errors output.
    const std::vector<std::string> preparerHints{
        finding(
            "hint", "GW1_063", "/GW1/Mitwirkung/GW1_063", "/GW1[1]/Mitwirkung[1]/E7416501[1]",
            "Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung eines Angehörigen der "
            "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes wurde jedoch nicht "
            "angegeben. Da die Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe "
            "verwendet wird, erscheint dies unplausibel. Sofern die Steuererklärung unter Mitwirkung eines "
            "Angehörigen der steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes "
            "erfolgt ist, geben Sie dies bitte entsprechend an.",
            t4),
        finding("hint", "GW1_065", "/GW1/Mitwirkung/GW1_065", "/GW1[1]/Mitwirkung[1]/E7412101[1]",
                mitwirkung + "Straße, Hausnummer und gegebenenfalls einen Hausnummerzusatz zur Adresse "
                             "des/der Mitwirkenden "
                             "an.",
                t4),
        finding(
            "hint", "GW1_067", "/GW1/Mitwirkung/GW1_067", "/GW1[1]/Mitwirkung[1]/E7416301[1]",
            mitwirkung +
                "die Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt Rückfragen telefonisch "
                "klären kann.",
            t4)};
    // With --both all errors come before all hints, not merged by rule number: 062, 064, 066, then
    // 063, 065, 067. Sorting this list would break the string comparison.
    std::vector<std::string> preparerBoth = preparerErrors;
    preparerBoth.insert(preparerBoth.end(), preparerHints.begin(), preparerHints.end());
    // Areas 500 against the annex's 900, and the exemption statement without the exemption annex.
    const std::vector<std::string> areas{
        finding(
            "error", "GW1_015", "/GW1/Gemarkungen/GW1_015", "/GW1[1]/Gemarkungen[1]/Gemarkung[1]/E7411001[1]",
            "Die Summe der im Hauptvordruck (GW1) unter \\\"Gemarkung(en) und Flurstück(e) des "
            "Grundvermögens\\\" angegebenen Flächen multipliziert mit dem davon zur wirtschaftlichen Einheit "
            "gehörenden prozentualen Anteil entspricht nicht der Summe der in der Anlage Grundstück (GW2) "
            "angegebenen Flächen des Grund und Bodens. Auf dem Hauptvordruck ist in Zeile 10 jeweils die "
            "gesamte Fläche des Flurstücks anzugeben. In Zeile 11 des Hauptvordrucks wird dann der von "
            "dieser "
            "gesamten Flurstücksfläche zur wirtschaftlichen Einheit gehörende Anteil in Prozent als Bruch "
            "(mathematischer Bruch mit Zähler und Nenner) angegeben. In der Anlage Grundstück wird in Zeile "
            "3 "
            "die gegebenenfalls anteilige Fläche des Grundstücks (rechnerischer Anteil entsprechend der "
            "Angaben im Hauptvordruck) zum jeweiligen Bodenrichtwert angegeben. Bitte überprüfen Sie Ihre "
            "Angaben.",
            t5),
        finding(
            "error", "GW1_032", "/GW1/GW4/GW1_032", "/GW1[1]/GW4[1]/E7411801[1]",
            "Sie haben auf dem Hauptvordruck angegeben, dass für den gesamten oder teilweisen Grundbesitz "
            "die "
            "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine Ermäßigung der "
            "Grundsteuermesszahl vorliegen. Es wurden aber keine diesbezüglichen Angaben zur "
            "Grundsteuerbefreiung/ -ermäßigung auf der Anlage Grundsteuerbefreiung / -vergünstigung "
            "beziehungsweise der Anlage Land- und Forstwirtschaft erklärt.",
            t5)};
    // status is the expected exit status of gshost, and out its whole expected output with the
    // teleNummer masked.
    struct Case {
        std::string document, kind;
        int status;
        std::string out;
    };
    // The exit status follows the gravest finding of the chosen kind: 0 for none, 1 for hints
    // alone, 2 as soon as there is an error. The preparer document shows all three kinds
    // differing, while the other two documents have no hints, so --hints gives NUBO_OK and --both
    // equals --errors.
    const std::vector<Case> cases{
        {"bw-share-denominator-zero.xml", "--errors", 2, errors(zero, t3)},
        {"bw-share-denominator-zero.xml", "--hints", 0, ok(t3)},
        {"bw-share-denominator-zero.xml", "--both", 2, errors(zero, t3)},
        {"bw-preparer-client-number.xml", "--errors", 2, errors(preparerErrors, t4)},
        {"bw-preparer-client-number.xml", "--hints", 1,
         result(610001003, "NUBO_GLOBAL_HINWEISE", preparerHints, t4)},
        {"bw-preparer-client-number.xml", "--both", 2, errors(preparerBoth, t4)},
        {"bw-areas-and-exemption.xml", "--errors", 2, errors(areas, t5)},
        {"bw-areas-and-exemption.xml", "--hints", 0, ok(t5)},
        {"bw-areas-and-exemption.xml", "--both", 2, errors(areas, t5)},
    };
    // The checks are EXPECT, not ASSERT, so one failing case does not hide the others. The
    // document and the kind are streamed into the message because the line number is the same for
    // every case.
    for (const Case& c : cases) {
        const auto run = runGshost("check gsbw " + kData + c.document + " --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind;
        // The teleNummer is masked before comparing, since the expected text holds ### in its
        // place. Everything else must match exactly, down to the order of findings and the
        // trailing newline.
        EXPECT_EQ(withoutTeleNummern(run.out), c.out) << c.document << " " << c.kind;
    }
}

}  // namespace

}  // namespace NUBO_TU
