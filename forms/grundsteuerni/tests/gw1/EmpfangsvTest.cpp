/*
 * Single-value helpers are combined into declarations that test the entry under § 183 against the
 * ownership relation, and two continuation fields against the fields they continue. Each
 * declaration goes through checked, first for its finding lines and then, for the three that
 * report something, for the wording. The two continuation findings point at the field left empty,
 * not at the one filled in.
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

Value relation(const std::string& code) { return {"/GW1/Eigentumsverh/E7401340", {1, 1, 1}, code}; }
Value entry183() { return {"/GW1/Empfangsv/E7412901", {1, 1, 1}, "1"}; }
// The caller gives the bare field name. Wrapping the prefix in std::string is what makes the +
// work, since two character pointers cannot be added.
Value recipient(const char* field, const std::string& text) {
    return {std::string("/GW1/Empfangsv/") + field, {1, 1, 1}, text};
}
Value community(const char* field) {
    return {std::string("/GW1/Ang_Gemeinschaften/") + field, {1, 1, 1}, "Mustermann"};
}

TEST(GrundsteuerNIRecipientAndCommunity, EntryOfParagraph183AndContinuations) {
    const std::set<std::string> ids{"GW1_119", "GW1_807", "GW1_905"};
    // This finding sits on the filled entry itself, whereas k807 and k905 name E7404591 and
    // E7404613, which are absent from the declarations that trigger them.
    const std::string k119 = "H GW1_119 /GW1/Empfangsv/E7412901[1,1,1]";
    const std::string k807 = "E GW1_807 /GW1/Ang_Gemeinschaften/E7404591[1,1,1]";
    const std::string k905 = "H GW1_905 /GW1/Empfangsv/E7404613[1,1,1]";
    struct Case {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    };
    // Code "6" allows the entry and code "1" draws the hint, while a declaration with no relation
    // stays silent, so a missing code must not be treated like sole ownership. Each continuation
    // is tried alone and with its partner: E7404592 alone gives k807, and adding E7404591 clears
    // it.
    const std::vector<Case> cases{
        {"entry under a community of part-owners", {relation("6"), entry183()}, {}},
        {"entry under sole ownership", {relation("1"), entry183()}, {k119}},
        {"entry without relation", {entry183(), recipient("E7404613", "Max")}, {}},
        {"community continuation alone", {relation("5"), community("E7404592")}, {k807}},
        {"community name and continuation",
         {relation("5"), community("E7404591"), community("E7404592")},
         {}},
        {"community name alone", {relation("5"), community("E7404591")}, {}},
        {"recipient continuation alone", {relation("0"), recipient("E7404611", "GmbH")}, {k905}},
        {"recipient names",
         {relation("0"), recipient("E7404611", "GmbH"), recipient("E7404613", "Muster")},
         {}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run shows all failing cases, told
    // apart by c.name.
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 3), ids), c.expected) << c.name;
    // The second argument follows the kind of finding wanted: the H texts are read from runs with
    // 1, the E text of GW1_807 from a run with 0, and the mixed table above uses 3.
    EXPECT_EQ(
        textOf(checked({relation("1"), entry183()}, 1), "GW1_119"),
        "Die Angabe in Zeile 67 zur/zum Empfangsbevollmächtigten im Sinne von § 183 der Abgabenordnung soll "
        "nur bei einer Bruchteilsgemeinschaft erfolgen.");
    EXPECT_EQ(
        textOf(checked({relation("5"), community("E7404592")}, 0), "GW1_807"),
        "Sie haben eine Angabe bei \"Name der Gemeinschaft Fortsetzung\" gemacht, die Angabemöglichkeit "
        "\"Name der Gemeinschaft\" wurde jedoch nicht genutzt. Bitte überprüfen Sie Ihre Angaben.");
    EXPECT_EQ(
        textOf(checked({relation("0"), recipient("E7404611", "GmbH")}, 1), "GW1_905"),
        "Sie haben bei der Empfangsvollmacht die Angabe \"Name / Firma Fortsetzung\" ausgefüllt. Im Feld "
        "\"Vorname / Firma\" wurden jedoch keine Angaben gemacht. Bei einer Firma verwenden Sie bitte "
        "zunächst die Angabemöglichkeit \"Vorname /Firma\", bevor Sie die Angabemöglichkeit \"Name / Firma "
        "Fortsetzung\" verwenden. Bei einer Person ergänzen Sie bitte den Vornamen, sofern dieser "
        "existiert.");
}

}  // namespace

}  // namespace NUBO_TU
