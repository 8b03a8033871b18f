/*
 * Location entries of a property are checked: street address, postcode and town, cadastral details
 * and how they depend on the kind of property. Small helpers each yield one field value, and the
 * cases list the ones that are present, so a missing helper is the condition under test. Three
 * tests send whole declarations through checked for lines, postcode regions and wording. The last
 * one calls a single rule function directly through ranOn, without the rest of the rule set.
 */
#include "../NiTestSupport.h"
#include "grundsteuerni/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using ni::test::checked;
using ni::test::findingLines;
using ni::test::textOf;
using ni::test::Value;
using ni::test::Values;

const std::set<std::string> kIds{"GW1_006", "GW1_007",  "GW1_101",  "GW1_105",   "GW1_802",
                                 "GW1_803", "GW1_804",  "GW1_805",  "GW1_916",   "GW1_917",
                                 "GW1_918", "GW1_1001", "GW1_1100", "GW1_NI_801"};

// The cases use "1" for an unbuilt plot, "2" for a built one and "3" for agriculture; the code
// decides between GW1_007 and GW1_105 when details are missing.
Value kind(const std::string& code) { return {"/GW1/Ang_Feststellung/E7401310", {1, 1, 1}, code}; }
Value street() { return {"/GW1/Lage/E7401124", {1, 1, 1}, "Lange Straße"}; }
Value number() { return {"/GW1/Lage/E7401125", {1, 1, 1}, "12"}; }
// The default is a postcode that raises no GW1_NI_801, so cases about other rules can leave it
// alone.
Value postcode(const std::string& code = "31134") { return {"/GW1/Lage/E7401121", {1, 1, 1}, code}; }
Value town() { return {"/GW1/Lage/E7401122", {1, 1, 1}, "Hildesheim"}; }
// Fields under Einz carry a fourth index. The four helpers all use {1, 1, 1, 1}, which places
// district, Flur, numerator and denominator in the same parcel entry, as the rules comparing them
// need.
Value district() { return {"/GW1/Lage/Einz/E7403511", {1, 1, 1, 1}, "Hildesheim"}; }
Value flur() { return {"/GW1/Lage/Einz/E7403313", {1, 1, 1, 1}, "3"}; }
Value numerator() { return {"/GW1/Lage/Einz/E7403514", {1, 1, 1, 1}, "17"}; }
Value denominator() { return {"/GW1/Lage/Einz/E7403515", {1, 1, 1, 1}, "2"}; }

struct Case {
    const char* name;
    Values values;
    // Compared as a vector, so order counts. The lines follow neither id nor field: GW1_1001 comes
    // before GW1_917 in one case and after GW1_805 in another. A new case has to list them in the
    // order findingLines returns.
    std::vector<std::string> expected;
};

TEST(GrundsteuerNILocationRules, StreetAddressAndCadastralDetails) {
    // Several cases differ by one value. Without Flur, kinds "1" and "3" give GW1_105, but kind
    // "2" gives only GW1_007. A built plot with a street still gets GW1_007 when the town is
    // missing. A denominator without numerator gives both GW1_802 and GW1_803, because the
    // district present there also calls for a numerator. The last two cases differ only in
    // E7401131, whose presence clears GW1_1100.
    const std::vector<Case> cases{
        {"complete street address", {kind("1"), street(), number(), postcode(), town()}, {}},
        {"house number without street",
         {kind("1"), number(), postcode(), town()},
         {"H GW1_006 /GW1/Lage/E7401124[1,1,1]"}},
        {"street without house number",
         {kind("1"), street(), postcode(), town()},
         {"H GW1_916 /GW1/Lage/E7401125[1,1,1]"}},
        {"street without postcode and town",
         {kind("1"), street(), number()},
         {"E GW1_1001 /GW1/Lage/E7401122[1,1,1]", "E GW1_917 /GW1/Lage/E7401121[1,1,1]",
          "E GW1_918 /GW1/Lage/E7401122[1,1,1]"}},
        {"no location",
         {kind("1")},
         {"E GW1_805 /GW1/Lage/E7401124[1,1,1]", "E GW1_1001 /GW1/Lage/E7401122[1,1,1]"}},
        {"built plot by its cadastral details",
         {kind("2"), postcode(), town(), district(), flur(), numerator()},
         {"H GW1_007 /GW1/Lage/E7401124[1,1,1]"}},
        {"built plot with street and without town",
         {kind("2"), street(), number(), postcode()},
         {"E GW1_918 /GW1/Lage/E7401122[1,1,1]", "H GW1_007 /GW1/Lage/E7401124[1,1,1]"}},
        {"unbuilt plot without Flur",
         {kind("1"), postcode(), town(), district(), numerator()},
         {"E GW1_105 /GW1/Lage/Einz/E7403313[1,1,1,1]"}},
        {"agriculture without Flur",
         {kind("3"), postcode(), town(), district(), numerator()},
         {"E GW1_105 /GW1/Lage/Einz/E7403313[1,1,1,1]"}},
        {"built plot without Flur",
         {kind("2"), postcode(), town(), district(), numerator()},
         {"H GW1_007 /GW1/Lage/E7401124[1,1,1]"}},
        {"street and cadastral details",
         {kind("1"), street(), number(), postcode(), town(), district(), flur(), numerator()},
         {"E GW1_101 /GW1/Lage/Einz/E7403511[1,1,1,1]"}},
        {"district without numerator",
         {kind("1"), postcode(), town(), district(), flur()},
         {"E GW1_802 /GW1/Lage/Einz/E7403514[1,1,1,1]"}},
        {"denominator without numerator",
         {kind("1"), postcode(), town(), district(), flur(), denominator()},
         {"E GW1_802 /GW1/Lage/Einz/E7403514[1,1,1,1]", "E GW1_803 /GW1/Lage/Einz/E7403514[1,1,1,1]"}},
        {"parcel without district",
         {kind("1"), postcode(), town(), flur(), numerator(), denominator()},
         {"E GW1_804 /GW1/Lage/Einz/E7403511[1,1,1,1]"}},
        {"date of a new condominium without details",
         {kind("2"),
          street(),
          number(),
          postcode(),
          town(),
          {"/GW2/Zus_Angaben/E7421725", {1, 1, 1}, "01.02.2020"}},
         {"H GW1_1100 /GW1/Lage/E7401131[1,1,1]"}},
        {"date of a new condominium with details",
         {kind("2"),
          street(),
          number(),
          postcode(),
          town(),
          {"/GW2/Zus_Angaben/E7421725", {1, 1, 1}, "01.02.2020"},
          {"/GW1/Lage/E7401131", {1, 1, 1}, "Wohnung 3"}},
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 3), kIds), c.expected) << c.name;
}

TEST(GrundsteuerNILocationRules, PostcodeRegionsOfLowerSaxony) {
    // The second member says whether the code lies outside the region. The first digit does not
    // settle it: 34346 counts as inside and 35037 as outside. Codes are strings, so 01067 keeps
    // its leading zero.
    const std::vector<std::pair<std::string, bool>> cases{
        {"30159", false}, {"19273", false}, {"49074", false}, {"34346", false},
        {"35037", true},  {"01067", true},  {"80331", true}};
    for (const auto& [code, outside] : cases) {
        // Street, number and town are all filled so that only the postcode can cause a finding
        // from kIds; an inside code must therefore give an empty list.
        const auto findings = checked({kind("1"), street(), number(), postcode(code), town()}, 1);
        EXPECT_EQ(findingLines(findings, kIds),
                  outside ? std::vector<std::string>{"H GW1_NI_801 /GW1/Lage/E7401121[1,1,1]"}
                          : std::vector<std::string>{})
            << code;
    }
    EXPECT_EQ(
        textOf(checked({kind("1"), street(), number(), postcode("01067"), town()}, 1), "GW1_NI_801"),
        "Sie haben bei \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" die Postleitzahl "
        "einer Gemeinde außerhalb von Niedersachsen eingegeben. Dieses Formular können Sie nur für "
        "Grundbesitz innerhalb Niedersachsens verwenden. Bitte überprüfen Sie Ihre Angaben.");
}

TEST(GrundsteuerNILocationRules, Texts) {
    // Two values are enough to trigger all five rules compared below. The number lacks a street
    // (GW1_006), the built plot lacks its address (GW1_007), and postcode and town are both absent
    // (GW1_1001). GW1_917 and GW1_918 report too, since a house number without a street already
    // calls for both.
    const auto findings = checked({kind("2"), number()}, 3);
    EXPECT_EQ(textOf(findings, "GW1_006"), "Es wurde eine Hausnummer eingegeben, die Straße fehlt jedoch.");
    EXPECT_EQ(
        textOf(findings, "GW1_007"),
        "Bei einem bebauten Grundstück müssen Postleitzahl und Ort, sowie vorrangig Straße / Hausnummer "
        "ausgefüllt werden. Wenn ausnahmsweise sowohl Straße als auch Hausnummer nicht vorhanden sind, sind "
        "zusätzlich zu Postleitzahl und Ort, die Gemarkung und das (Haupt-)Flurstück anzugeben.");
    EXPECT_EQ(
        textOf(findings, "GW1_917"),
        "Es wurde eine Straße oder Hausnummer angegeben, die Postleitzahl wurde jedoch nicht erklärt. Bitte "
        "ergänzen Sie die Postleitzahl.");
    EXPECT_EQ(
        textOf(findings, "GW1_918"),
        "Es wurde eine Straße oder Hausnummer angegeben, der Ort wurde jedoch nicht erklärt. Bitte ergänzen "
        "Sie den Ort.");
    EXPECT_EQ(
        textOf(findings, "GW1_1001"),
        "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft ist stets die Postleitzahl "
        "und/oder der Ort anzugeben.");
}

// Each rule evaluates its one state whatever occurrence of the main form its list passes.
TEST(GrundsteuerNILocationRules, OneStateForEveryOuterIndex) {
    // The outer index runs through 2, 0 and 1, so values other than the 1 used by the field are
    // covered as well.
    for (const ni::test::OuterCase& c : std::vector<ni::test::OuterCase>{{{2}}, {{0}}, {{1}}}) {
        // Here the field is given by its bare name instead of a full path, with the same three
        // indices. Only mvk_GW1_006 runs, which is why findingLines below needs no id set.
        const auto findings = ni::test::ranOn({{"E7401125", {1, 1, 1}, "12"}}, &ni::mvk_GW1_006, c.outer);
        // The reported position stays [1,1,1] for each outer index; a rule that copied the index
        // into its finding would fail for 2 and 0.
        EXPECT_EQ(findingLines(findings), std::vector<std::string>{"H GW1_006 /GW1/Lage/E7401124[1,1,1]"});
    }
}

}  // namespace

}  // namespace NUBO_TU
