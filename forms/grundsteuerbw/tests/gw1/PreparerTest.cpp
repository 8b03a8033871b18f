/*
 * Checks the rules for the person who helped to prepare the declaration, a group of fields under
 * Mitwirkung. Any entry in the group makes name, street, postcode with town, and telephone
 * expected, and a client number brings two further rules with it. The table runs both errors and
 * hints over whole declarations; after it, one check is limited to errors, and the texts are
 * compared on a single set of findings that contains all six rules.
 */
#include "MainFormCases.h"
#include "grundsteuerbw/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace bw = nubo_grundsteuerbw_2;
using namespace bw::test;

// The group occurs once in the main form, so the index is always [1,1,1] and only the field and
// its text vary.
Value preparer(const std::string& field, const std::string& text) {
    return {"/GW1/Mitwirkung/" + field, {1, 1, 1}, text};
}

// The kind is the letter that opens a finding line: E for an error, H for a hint.
std::string at(const char* kind, const std::string& rule, const std::string& field) {
    return std::string(kind) + " " + rule + " /GW1/Mitwirkung/" + field + "[1,1,1]";
}

const std::set<std::string> kRules{"GW1_062", "GW1_063", "GW1_064", "GW1_065", "GW1_066", "GW1_067"};

TEST(GrundsteuerBWPreparer, ClientNumberAndPreparer) {
    const Values head{reason("1"), kind("1")};
    // Complete as far as name and address go. The telephone number is left out on purpose, so rows
    // using these values still expect GW1_067 unless they add E7416301.
    const Values complete{preparer("E7411902", "Steuerbüro Muster"), preparer("E7412101", "Hauptstraße 1"),
                          preparer("E7416201", "70173 Stuttgart")};
    // What any single entry other than the client number leads to when name, address and telephone
    // are missing. Errors come before hints, so GW1_066 stands ahead of GW1_065.
    const std::vector<std::string> fourOfTheGroup{
        at("E", "GW1_064", "E7411902"), at("E", "GW1_066", "E7416201"), at("H", "GW1_065", "E7412101"),
        at("H", "GW1_067", "E7416301")};
    // The client number alone raises all six rules: the four of the group, GW1_062 for the missing
    // name and address, and GW1_063 for the missing tick. A missing name is thus reported twice on
    // E7411902, by GW1_062 and by GW1_064. With name and address given, the tick clears GW1_063
    // and the telephone number clears GW1_067, each independently of the other.
    expectCases(
        {
            {"no group", head, {}},
            {"client number only",
             head + Values{preparer("E7416501", "4711")},
             {at("E", "GW1_062", "E7411902"), at("E", "GW1_064", "E7411902"), at("E", "GW1_066", "E7416201"),
              at("H", "GW1_063", "E7416501"), at("H", "GW1_065", "E7412101"),
              at("H", "GW1_067", "E7416301")}},
            {"client number complete with the tick",
             head + complete + Values{preparer("E7416501", "4711"), preparer("E7415801", "1")},
             {at("H", "GW1_067", "E7416301")}},
            {"client number complete with telephone, without the tick",
             head + complete + Values{preparer("E7416501", "4711"), preparer("E7416301", "0711 123")},
             {at("H", "GW1_063", "E7416501")}},
            {"only the first name", head + Values{preparer("E7411901", "Erika")}, fourOfTheGroup},
            {"only the tick", head + Values{preparer("E7415801", "1")}, fourOfTheGroup},
        },
        kRules);
    // The error lists alone.
    EXPECT_EQ(findingLines(checked(head + Values{preparer("E7416501", "4711")}, 0), kRules),
              (std::vector<std::string>{at("E", "GW1_062", "E7411902"), at("E", "GW1_064", "E7411902"),
                                        at("E", "GW1_066", "E7416201")}));
    // Run with 3 to get errors and hints together, because GW1_063, GW1_065 and GW1_067 are hints
    // and their texts would be missing from an errors-only result.
    const auto findings = checked(head + Values{preparer("E7416501", "4711")}, 3);
    EXPECT_EQ(
        textOf(findings, "GW1_062"),
        "Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Steuererklärung vorbehalten, daher "
        "müssen bei Angabe einer Mandantennummer auch Angaben zum Namen und zur Straßenadresse (bestehend "
        "aus Straße und Hausnummer sowie Postleitzahl und Ort) des Mitwirkenden an der Erklärung getätigt "
        "werden.");
    EXPECT_EQ(
        textOf(findings, "GW1_063"),
        "Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung eines Angehörigen der "
        "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes wurde jedoch nicht "
        "angegeben. Da die Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe "
        "verwendet wird, erscheint dies unplausibel. Sofern die Steuererklärung unter Mitwirkung eines "
        "Angehörigen der steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes erfolgt "
        "ist, geben Sie dies bitte entsprechend an.");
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

}  // namespace

}  // namespace NUBO_TU
