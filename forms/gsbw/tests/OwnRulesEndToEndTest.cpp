/*
 * Runs gshost on three Baden-Wuerttemberg declarations and compares what it prints, and its exit
 * status, with expectations built here. For the first two documents finding() makes one JSON
 * object per expected finding and output() joins them into the full result, which is compared as
 * one string after the teleNummer is masked. The order of findings therefore matters as much as
 * their texts. The last test reads the plain text output instead and looks only at selected lines.
 */
#include "testsupport/GshostRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::testsupport::runGshost;
using nubo::testsupport::withoutTeleNummern;

// Ends in a slash so that document names can be appended directly.
const std::string kData = std::string(NUBO_TEST_DATA_DIR) + "/";

// One finding of gshost's JSON output; the message with its quotation marks escaped.
std::string finding(const std::string& kind, const std::string& ruleId, const std::string& ruleName,
                    const std::string& field, const std::string& message, const std::string& ticket) {
    // Only the message is escaped, so callers write it with plain quotation marks; the other
    // arguments must not contain any. A message with "Lage" in quotes comes out with a backslash
    // before each quote.
    std::string escaped;
    // Going byte by byte is fine for the umlauts: in UTF-8 no byte of a multi-byte character
    // equals the quotation mark, so those bytes are copied unchanged. Backslashes and control
    // characters are not escaped.
    for (char c : message)
        escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    return "{\"kind\":\"" + kind + "\",\"ruleId\":\"" + ruleId + "\",\"ruleName\":\"" + ruleName +
           "\",\"field\":\"" + field + "\",\"message\":\"" + escaped + "\",\"ticket\":\"" + ticket + "\"}";
}

// The expected output of a whole run, ending in a newline. The code and its name are passed
// separately and have to be kept in step by the caller.
std::string output(int code, const std::string& codeName, const std::vector<std::string>& findings,
                   const std::string& ticket) {
    std::string joined;
    // An empty joined marks the first finding, which gets no comma before it. This works because
    // finding() never returns an empty string.
    for (const std::string& f : findings)
        joined += (joined.empty() ? "" : ",") + f;
    return "{\"code\":" + std::to_string(code) + ",\"codeName\":\"" + codeName +
           "\",\"form\":\"grundsteuerbw\",\"stage\":\"process\",\"findings\":[" + joined +
           "],\"messages\":[],\"teleNummern\":[{\"teleNummer\":\"###\",\"ticket\":\"" + ticket + "\"}]}\n";
}

// kErrors goes with the code 610001002 and kHints with 610001003 in the cases below.
const std::string kErrors = "NUBO_GLOBAL_PRUEF_FEHLER";
const std::string kHints = "NUBO_GLOBAL_HINWEISE";

// To 2801: a file number of office 2804, the location's postcode 80331, a second parcel without Flur and with
// the share 5/4.
TEST(GsbwEndToEnd, OwnRulesOfADeclarationTo2801) {
    // All findings of the document share its one ticket.
    const std::string t = "BW-0003";
    // The share 5/4 is 1.25 and so above 1. The finding points at the second parcel, Gemarkung[2].
    const std::string share = finding("error", "GW1_602", "/GW1/Gemarkungen/Gemarkung/GW1_602",
                                      "/GW1[1]/Gemarkungen[1]/Gemarkung[2]/E7410702[1]",
                                      "Der zur wirtschaftlichen Einheit gehörende Anteil übersteigt den Wert "
                                      "1. Dies ist nicht möglich, da beim "
                                      "Wert 1 bereits das komplette Flurstück zur wirtschaftlichen Einheit "
                                      "gehört. Bitte berichtigen Sie Ihre "
                                      "Angaben.",
                                      t);
    // This rule belongs to the whole Gemarkungen group, so its finding stands at the first parcel,
    // Gemarkung[1], although the share above 1 is in the second.
    const std::string areas = finding(
        "error", "GW1_015", "/GW1/Gemarkungen/GW1_015", "/GW1[1]/Gemarkungen[1]/Gemarkung[1]/E7411001[1]",
        "Die Summe der im Hauptvordruck (GW1) unter \"Gemarkung(en) und Flurstück(e) des Grundvermögens\" "
        "angegebenen Flächen multipliziert mit dem davon zur wirtschaftlichen Einheit gehörenden "
        "prozentualen "
        "Anteil entspricht nicht der Summe der in der Anlage Grundstück (GW2) angegebenen Flächen des Grund "
        "und "
        "Bodens. Auf dem Hauptvordruck ist in Zeile 10 jeweils die gesamte Fläche des Flurstücks anzugeben. "
        "In "
        "Zeile 11 des Hauptvordrucks wird dann der von dieser gesamten Flurstücksfläche zur wirtschaftlichen "
        "Einheit gehörende Anteil in Prozent als Bruch (mathematischer Bruch mit Zähler und Nenner) "
        "angegeben. "
        "In der Anlage Grundstück wird in Zeile 3 die gegebenenfalls anteilige Fläche des Grundstücks "
        "(rechnerischer Anteil entsprechend der Angaben im Hauptvordruck) zum jeweiligen Bodenrichtwert "
        "angegeben. Bitte überprüfen Sie Ihre Angaben.",
        t);
    // The mismatch is reported at the Aktenzeichen, not at the office number, and the text names
    // the receiving office 2801.
    const std::string office = finding(
        "error", "Grundsteuer_41",
        "/Vorsatz/Baden_Wuerttemberg_BUFA_EmpfaengerFA_ungleich_BUFA_Aktenzeichen_nubo",
        "/Vorsatz[1]/Aktenzeichen[1]",
        "Das angegebene Aktenzeichen gehört nicht zum als Empfänger der Erklärung zur Feststellung des "
        "Grundsteuerwerts angegebenen baden-württembergischen Finanzamt mit der Bundesfinanzamtsnummer "
        "2801. Bitte prüfen Sie ihre Eingabe.",
        t);
    // A hint, not an error, so a postcode outside the state does not appear with --errors. The
    // quotation marks in the text are escaped by finding().
    const std::string postcode = finding(
        "hint", "GW1_BW_801", "/GW1/Lage/GW1_BW_801", "/GW1[1]/Lage[1]/E7401121[1]",
        "Sie haben möglicherweise bei \"Lage des Grundstücks /Betriebs der Land- und Forstwirtschaft\" die "
        "Postleitzahl einer Gemeinde außerhalb Baden-Württembergs eingegeben. Bitte überprüfen Sie Ihre "
        "Angaben.",
        t);
    // Reported at the missing Flur field of the second parcel: the path names E7401143 although
    // the document leaves it out.
    const std::string flur =
        finding("hint", "GW1_070", "/GW1/Gemarkungen/Gemarkung/GW1_070",
                "/GW1[1]/Gemarkungen[1]/Gemarkung[2]/E7401143[1]",
                "Es wurden Angaben im Abschnitt \"Gemarkung beziehungsweise Flurstück\" getätigt, die Angabe "
                "zur Flur "
                "fehlt jedoch. Sie können diesen Hinweis ignorieren, wenn in der Gemarkung keine Flur "
                "vorhanden ist. Bitte "
                "lassen Sie in diesem Fall das entsprechende Feld frei und nehmen Sie keine Eintragung vor.",
                t);
    // Errors precede hints with --both, and within each kind the order is fixed too. The hint on
    // Lage comes before the one on Gemarkung although its id GW1_BW_801 has the higher number, so
    // the lists must not be sorted by rule id.
    const struct {
        const char* kind;
        int status;
        std::string out;
    } cases[] = {
        {"--errors", 2, output(610001002, kErrors, {areas, share, office}, t)},
        {"--hints", 1, output(610001003, kHints, {postcode, flur}, t)},
        {"--both", 2, output(610001002, kErrors, {areas, share, office, postcode, flur}, t)},
    };
    for (const auto& c : cases) {
        // The same document is checked in every case; only the kind changes.
        const auto run = runGshost("check gsbw " + kData + "bw-own-rules-2801.xml --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.kind;
        EXPECT_EQ(withoutTeleNummern(run.out), c.out) << c.kind;
    }
}

// The clean declaration to 9102, an office outside Baden-Wuerttemberg.
TEST(GsbwEndToEnd, DeclarationToAnOfficeOutsideTheState) {
    const std::string t = "BW-0004";
    // The office number 9102 is the only thing wrong with this declaration, so this is the one
    // finding, reported at the Bundesfinanzamtsnummer.
    const std::string module =
        finding("error", "Grundsteuer_32", "/Vorsatz/GrundsteuerBW_falschesProgrammmodul",
                "/Vorsatz[1]/Bundesfinanzamtsnummer[1]",
                "Das aktuelle Programmmodul \"GrundsteuerBW\" unterstützt die Abgabe der Erklärung zur "
                "Feststellung des "
                "Grundsteuerwerts ausschließlich im Bundesland Baden-Württemberg. Für andere Bundesländer "
                "verwenden Sie "
                "bitte das entsprechende Programmmodul des anderen Bundeslandes. Wenden Sie sich "
                "diesbezüglich bitte an "
                "ihren Softwarehersteller.",
                t);
    // There are no hints, so --hints ends with NUBO_OK and status 0, and --both gives the same
    // output as --errors.
    const struct {
        const char* kind;
        int status;
        std::string out;
    } cases[] = {
        {"--errors", 2, output(610001002, kErrors, {module}, t)},
        {"--hints", 0, output(0, "NUBO_OK", {}, t)},
        {"--both", 2, output(610001002, kErrors, {module}, t)},
    };
    for (const auto& c : cases) {
        const auto run = runGshost("check gsbw " + kData + "bw-office-9102.xml --json " + c.kind);
        EXPECT_EQ(run.status, c.status) << c.kind;
        EXPECT_EQ(withoutTeleNummern(run.out), c.out) << c.kind;
    }
}

// A second owner holding only its running number: the occurrence list's solitary-key error at its
// Beteiligter.
TEST(GsbwEndToEnd, OwnerHoldingOnlyItsRunningNumber) {
    // The line has the form "kind ruleId field: message". The message quotes the running number
    // '2' and repeats the field path between dollar signs.
    const std::string lone =
        "error solitaryIndex /GW1[1]/Eigentuemer[2]/Beteiligter[1]: Sie haben angegeben, dass Sie Angaben "
        "für '2' "
        "machen möchten, haben aber außer der Angabe im Feld '$/GW1[1]/Eigentuemer[2]/Beteiligter[1]$' keine "
        "weiteren Angaben getätigt.";
    // Both kinds include errors, so the same lines and status 2 are expected of each.
    for (const char* kind : {"--errors", "--both"}) {
        // Without --json gshost prints text lines, which is why the expectation is a list of lines
        // and not a JSON string.
        const auto run = runGshost("check gsbw " + kData + "bw-lone-owner.xml " + kind);
        EXPECT_EQ(run.status, 2) << kind;
        // The filtered list must be exactly the one solitaryIndex line followed by the result
        // line, so a second error of this kind would fail the test. The filter keeps findings of
        // other rules from mattering here.
        EXPECT_EQ(nubo::testsupport::linesOf(run.out, {"solitaryIndex"}),
                  (std::vector<std::string>{lone, "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER"}))
            << kind;
    }
}

}  // namespace

}  // namespace NUBO_TU
