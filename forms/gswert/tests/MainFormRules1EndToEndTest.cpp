// Main-form rules end to end: transfer documents through gshost and the gswert plug-in, per rule kind.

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

using gswert_test::checkWithGshost;
using gswert_test::linesOf;

// Path prefix shared by the six participation messages below, which append the field's name and
// index to it. It has to stay above them: constants at namespace scope in one source file are
// initialized from top to bottom, so a message moved above it would be built from a string not yet
// constructed.
const std::string kMitwirkung = "/GW1[1]/Unterschrift[1]/Mitwirkung[1]/";
// A complete output line as the test expects it: kind, rule, field path with its indices, colon,
// message text. Whole strings are compared, so one changed blank or umlaut in a message fails the
// test. The breaks between the literals add nothing to the text.
const std::string k062 =
    "error GW1_062 " + kMitwirkung +
    "E7415901[1]: Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung "
    "vorbehalten, daher müssen bei Angabe einer Mandantennummer auch Angaben zum Namen und zur "
    "Straßenadresse (bestehend aus Straße und Hausnummer sowie Postleitzahl und Ort) des "
    "Mitwirkenden an der Erklärung getätigt werden.";
const std::string k064 =
    "error GW1_064 " + kMitwirkung +
    "E7415901[1]: Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung "
    "getätigt. Bitte geben Sie den Namen des/der Mitwirkenden an.";
const std::string k066 =
    "error GW1_066 " + kMitwirkung +
    "E7416201[1]: Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung "
    "getätigt. Bitte geben Sie die Postleitzahl und den Ort zur Adresse des/der Mitwirkenden an.";
const std::string k049 =
    "error GW1_049 /GW1[1]/Eigentuemer[1]/E7404518[1]: Die Angabe des Geburtsdatums ist nur bei "
    "einer natürlichen Einzelperson (Anredeschlüssel: ohne Anrede, Herrn beziehungsweise Frau) "
    "zulässig.";
const std::string k051 =
    "hint GW1_051 /GW1[1]/Eigentuemer[1]/E7404573[1]: Geben Sie bitte - falls vorhanden - für den "
    "Eigentümer / die Eigentümerin beziehungsweise für den Beteiligten/die Beteiligte die "
    "Einkommen- beziehungsweise Körperschaftsteuernummer an. Diese finden Sie auf Ihrem letzten "
    "Einkommen- beziehungsweise Körperschaftsteuerbescheid.";
const std::string k063 =
    "hint GW1_063 " + kMitwirkung +
    "E7416501[1]: Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung eines Angehörigen der "
    "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes wurde jedoch nicht angegeben. "
    "Da die "
    "Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe verwendet wird, erscheint dies "
    "unplausibel. Sofern die Steuererklärung unter Mitwirkung eines Angehörigen der steuerberatenden Berufe "
    "im Sinne "
    "der §§ 3 und 4 des Steuerberatergesetzes erfolgt ist, geben Sie dies bitte entsprechend an.";
const std::string k065 =
    "hint GW1_065 " + kMitwirkung +
    "E7416101[1]: Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung "
    "getätigt. Bitte geben Sie Straße, Hausnummer und gegebenenfalls einen Hausnummerzusatz zur "
    "Adresse des/der Mitwirkenden an.";
const std::string k067 =
    "hint GW1_067 " + kMitwirkung +
    "E7416301[1]: Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung "
    "getätigt. Bitte geben Sie die Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt "
    "Rückfragen telefonisch klären kann.";
// Ends the expected list of a run that found errors, also when hints stand beside them.
const std::string kErrors = "result: 610001002 NUBO_GLOBAL_PRUEF_FEHLER";
// Expected when a run reports hints but no errors.
const std::string kHints = "result: 610001003 NUBO_GLOBAL_HINWEISE";

// Rule names handed to linesOf as the filter. The result line is expected in the lists below
// although it is not named here. GW1_002, GW1_005, GW1_010, GW1_011 and GW1_009_Gemarkung stand in
// no expected list, so a line of one of them that passes the filter fails the comparison.
const std::set<std::string> kRules{
    "GW1_002", "GW1_005", "GW1_010", "GW1_011",           "GW1_015",
    "GW1_049", "GW1_051", "GW1_062", "GW1_063",           "GW1_064",
    "GW1_065", "GW1_066", "GW1_067", "GW1_009_Gemarkung", "GW1_009_Flurstueck_Zaehler"};

TEST(MainFormRules1EndToEnd, ErrorsHintsAndBoth) {
    // One gshost run: the document, the switch for the rule kind, the expected exit status and the
    // expected lines in order.
    struct Case {
        std::string document, kind;
        int status;
        std::vector<std::string> lines;
    };
    const std::string k015 =
        "error GW1_015 /GW1[1]/Gemarkungen[1]/Einz[1]/E7411001[1]: Die Summe der im Hauptvordruck (GW1) "
        "unter "
        "\"Gemarkung(en) und Flurstück(e) des Grundvermögens\" angegebenen Flächen multipliziert mit dem "
        "davon zur "
        "wirtschaftlichen Einheit gehörenden prozentualen Anteil entspricht nicht der Summe der in der "
        "Anlage "
        "Grundstück (GW2) angegebenen Flächen des Grund und Bodens. Auf dem Hauptvordruck ist in Zeile 10 "
        "jeweils die "
        "gesamte Fläche des Flurstücks anzugeben. In Zeile 11 des Hauptvordrucks wird dann der von dieser "
        "gesamten "
        "Flurstücksfläche zur wirtschaftlichen Einheit gehörende Anteil in Prozent als Bruch (mathematischer "
        "Bruch "
        "mit Zähler und Nenner) angegeben. In der Anlage Grundstück wird in Zeile 4 die gegebenenfalls "
        "anteilige "
        "Fläche des Grundstücks (rechnerischer Anteil entsprechend der Angaben im Hauptvordruck) zum "
        "jeweiligen "
        "Bodenrichtwert angegeben. Bitte überprüfen Sie Ihre Angaben.";
    // Einz[2] is the second parcel: the missing numerator is reported at the row that lacks it,
    // while the area sum above is reported at the first row.
    const std::string k009 =
        "error GW1_009_Flurstueck_Zaehler /GW1[1]/Gemarkungen[1]/Einz[2]/E7401144[1]: Der "
        "Flurstück: Zähler wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe "
        "des Flurstück: Zählers.";
    // The first document runs under three switches. With --both the list is the errors, then the
    // hints, then the error result, and the status stays 2 as for errors alone; hints alone give
    // 1.
    const std::vector<Case> cases{
        {"mainform1-assistance.xml", "--errors", 2, {k049, k062, k064, k066, kErrors}},
        {"mainform1-assistance.xml", "--hints", 1, {k051, k063, k065, k067, kHints}},
        {"mainform1-assistance.xml", "--both", 2, {k049, k062, k064, k066, k051, k063, k065, k067, kErrors}},
        {"mainform1-parcels.xml", "--errors", 2, {k015, k009, kErrors}},
    };
    for (const Case& c : cases) {
        const gswert_test::GshostRun run = checkWithGshost(c.document, c.kind);
        // EXPECT lets the remaining cases run after a mismatch; the full output is printed because
        // the filtered lines alone may not show the reason.
        EXPECT_EQ(run.status, c.status) << c.document << " " << c.kind << "\n" << run.out;
        // Vectors are compared, so order, a repeated line and a surplus line count as well as a
        // missing one.
        EXPECT_EQ(linesOf(run.out, kRules), c.lines) << c.document << " " << c.kind << "\n" << run.out;
    }
}

}  // namespace

}  // namespace NUBO_TU
