/*
 * Checks the main form's rules for the person who helped prepare the declaration and for its
 * exemption box. In the first test a client number or any part of the preparer block calls for the
 * remaining parts, where a missing name or town is an error and a missing street or telephone
 * number a hint. The second test compares the box with exemption and reduction entries on the
 * annexes, in both directions. Both run a table of declarations, filter the findings by rule
 * number and compare them in order, then check the full message texts.
 */
#include "../NiTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerni_2::test::checked;
using nubo_grundsteuerni_2::test::findingLines;
using nubo_grundsteuerni_2::test::textOf;
using nubo_grundsteuerni_2::test::Value;
using nubo_grundsteuerni_2::test::Values;

// Completes the path of a field in the preparer block. The three indices match the three path
// levels, so each value sits in the first and only repetition used here.
Value preparer(const char* field, const std::string& text) {
    return {std::string("/GW1/Unterschrift/") + field, {1, 1, 1}, text};
}
const Value kClient = preparer("E7416501", "4711");
const Value kName = preparer("E7415901", "Steuerbüro Muster");
const Value kStreet = preparer("E7416101", "Lange Straße 12");
const Value kTown = preparer("E7416201", "31134 Hildesheim");
const Value kPhone = preparer("E7412301", "05121 12345");

TEST(GrundsteuerNIPreparerRules, ClientNumberAndPreparerBlock) {
    const std::set<std::string> ids{"GW1_062", "GW1_064", "GW1_065", "GW1_066", "GW1_067"};
    // GW1_062 is attached to the name field even if the name is present: in the case that lacks
    // just postcode and town it still appears at E7415901.
    const std::string k062 = "E GW1_062 /GW1/Unterschrift/E7415901[1,1,1]";
    const std::string k064 = "E GW1_064 /GW1/Unterschrift/E7415901[1,1,1]";
    const std::string k065 = "H GW1_065 /GW1/Unterschrift/E7416101[1,1,1]";
    const std::string k066 = "E GW1_066 /GW1/Unterschrift/E7416201[1,1,1]";
    const std::string k067 = "H GW1_067 /GW1/Unterschrift/E7412301[1,1,1]";
    struct Case {
        const char* name;
        Values values;
        int kind;
        std::vector<std::string> expected;
    };
    // The number selects the findings: 0 gives errors, 1 hints, 3 both. The client number alone
    // shows the order for 3, with the errors 062, 064 and 066 ahead of the hints 065 and 067.
    // Without a client number GW1_062 stays silent, so name, street and town without telephone
    // give nothing under 0 and only GW1_067 under 1. The last case has no preparer field, and then
    // no part is asked for.
    const std::vector<Case> cases{
        {"client number with every part", {kClient, kName, kStreet, kTown, kPhone}, 3, {}},
        {"client number without postcode and town", {kClient, kName, kStreet, kPhone}, 3, {k062, k066}},
        {"client number alone, errors", {kClient}, 0, {k062, k064, k066}},
        {"client number alone, both", {kClient}, 3, {k062, k064, k066, k065, k067}},
        {"no telephone number, errors", {kName, kStreet, kTown}, 0, {}},
        {"no telephone number, hints", {kName, kStreet, kTown}, 1, {k067}},
        {"no preparer block", {{"/GW1/Lage/E7401124", {1, 1, 1}, "Lange Straße"}}, 3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, c.kind), ids), c.expected) << c.name;
    const auto findings = checked({kClient}, 3);
    EXPECT_EQ(
        textOf(findings, "GW1_062"),
        "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, daher "
        "müssen bei Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse (bestehend "
        "aus Straße und Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der Erklärung getätigt "
        "werden.");
    EXPECT_EQ(
        textOf(findings, "GW1_064"),
        "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben "
        "Sie den Namen des/der Mitwirkenden an.");
    EXPECT_EQ(
        textOf(findings, "GW1_065"),
        "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben "
        "Sie Straße, Hausnummer und gegebenenfalls einen Hausnummerzusatz zur Adresse des/der Mitwirkenden "
        "an.");
    EXPECT_EQ(
        textOf(findings, "GW1_066"),
        "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben "
        "Sie die Postleitzahl und den Ort zur Adresse des/der Mitwirkenden an.");
    EXPECT_EQ(
        textOf(findings, "GW1_067"),
        "Es wurden Angaben zu einer Mitwirkung bei der Anfertigung dieser Erklärung getätigt. Bitte geben "
        "Sie die Telefonnummer des/der Mitwirkenden an, unter der das Finanzamt Rückfragen telefonisch "
        "klären kann.");
}

TEST(GrundsteuerNIExemptionBox, BoxAgainstTheAnnexesExemptionData) {
    const std::set<std::string> ids{"GW1_032", "GW1_701"};
    const Value box{"/GW1/BayGrSt_4/E7411801", {1, 1, 1}, "1"};
    const Value exemptArea{
        "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7440503", {1, 1, 1, 1, 1, 1}, "100"};
    const Value restoration{"/GW2/Herrichtung_Beguenstigt/E7441701", {1, 1, 1}, "50"};
    // Building 2, row 3, with no building 1 and no rows 1 and 2: a check that looked at the first
    // repetition alone would miss this entry, and the two cases using it would fail.
    const Value reductionAtBuilding2Row3{
        "/GW2/Ang_Wohn/Ang_WohnEinz/Teil_Ermaessigung/E7445502", {1, 1, 2, 3, 1}, "Teil 3"};
    // An entry unrelated to exemptions that fills the declarations without the box. The last case
    // has it alone and expects nothing, so GW1_701 in the other cases comes from the exemption
    // entry.
    const Value plain{"/GW1/Lage/E7401124", {1, 1, 1}, "Lange Straße"};
    const std::string k032 = "E GW1_032 /GW1/BayGrSt_4/E7411801[1,1,1]";
    const std::string k701 = "E GW1_701 /GW1/BayGrSt_4/E7411801[1,1,1]";
    struct Case {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    };
    // One source is enough to satisfy the box, wherever it stands: a use of a parcel on GW3 or a
    // building row on GW2. Without the box, one source is likewise enough for GW1_701. Both rules
    // report at the box's own field, also when the declaration does not contain it.
    const std::vector<Case> cases{
        {"box without any source", {box}, {k032}},
        {"box with an exempt area at one use", {box, exemptArea}, {}},
        {"box with a reduction at building 2, row 3", {box, reductionAtBuilding2Row3}, {}},
        {"no box, restoration of a privileged use", {plain, restoration}, {k701}},
        {"no box, reduction only at building 2, row 3", {plain, reductionAtBuilding2Row3}, {k701}},
        {"no box, exempt area at one use", {plain, exemptArea}, {k701}},
        {"no box, no source", {plain}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 0), ids), c.expected) << c.name;
    EXPECT_EQ(
        textOf(checked({box}, 0), "GW1_032"),
        "Sie haben auf dem Hauptvordruck angegeben, dass für den gesamten oder teilweisen Grundbesitz die "
        "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine Ermäßigung der "
        "Grundsteuermesszahl vorliegen. Es wurden aber keine diesbezüglichen Angaben zur "
        "Grundsteuerbefreiung/ -ermäßigung auf der Anlage Grundstück beziehungsweise der Anlage Land- und "
        "Forstwirtschaft erklärt.");
    EXPECT_EQ(
        textOf(checked({plain, restoration}, 0), "GW1_701"),
        "Es wurden Angaben zur Grundsteuerbefreiung / -ermäßigung auf der Anlage Grundstück beziehungsweise "
        "der Anlage Land- und Forstwirtschaft erklärt. Sie haben auf dem Hauptvordruck jedoch nicht "
        "angegeben, dass die Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine "
        "sonstige Ermäßigung der Grundsteuermesszahl vorliegen. Bitte ergänzen Sie diese Angabe.");
}

}  // namespace

}  // namespace NUBO_TU
