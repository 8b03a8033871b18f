/*
 * Checks that a property lists its parcels and that every parcel entry, once begun, has its
 * district, parcel number, area and both parts of its share. Most cases pass a whole declaration
 * through the check and filter the findings down to the rule ids under test, so findings of other
 * rules do not disturb the comparison. The last test instead runs one rule directly on stored
 * values, to show how outer indices restrict it. The message texts have a test of their own.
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

// Only the entry number e varies in the index; the letter E is fixed because all lines expected
// through this helper are errors.
std::string at(const std::string& rule, const std::string& field, int e) {
    return "E " + rule + " /GW1/Gemarkungen/Gemarkung/" + field + "[1,1," + std::to_string(e) + ",1]";
}

TEST(GrundsteuerBWParcelList, MainFormAndParcelEntries) {
    // Findings of rules outside this set are left out of the comparison. A new rule has to be
    // added here before a row can expect it.
    const std::set<std::string> rules{"GW1_001",
                                      "GW1_008",
                                      "GW1_009_Gemarkung",
                                      "GW1_009_Flurstueck_Zaehler",
                                      "GW1_009_Flurstueckflaeche",
                                      "GW1_009_Anteil_Zaehler",
                                      "GW1_009_Anteil_Nenner"};
    // GW1_008 asks for entries only when the kind is 1, so a farm or a missing kind passes without
    // any. The GW1_009 rules ignore the kind: an entry with one stored field must have the other
    // four, for a farm as well. In the row with entries 1 and 3, entry 1 is complete and entry 2
    // does not exist, so only the two gaps of entry 3 are reported, under its own index 3.
    expectCases(
        {
            {"no main form", {landArea(1, "500")}, {"E GW1_001 /GW1/Ang_Feststellung/E7401311[1,1,1]"}},
            {"only the reason", {reason("1")}, {}},
            {"a property without entries", {reason("1"), kind("1")}, {at("GW1_008", "E7401141", 1)}},
            {"a farm without entries", {reason("1"), kind("3")}, {}},
            {"no kind, no entries", {reason("1")}, {}},
            {"a property with one incomplete entry",
             {reason("1"), kind("1"), entry("E7401141", 1, "Stuttgart")},
             {at("GW1_009_Flurstueck_Zaehler", "E7401144", 1), at("GW1_009_Flurstueckflaeche", "E7411001", 1),
              at("GW1_009_Anteil_Zaehler", "E7410702", 1), at("GW1_009_Anteil_Nenner", "E7410703", 1)}},
            {"entries 1 and 3, the third without district and area",
             Values{reason("1"), kind("1")} + completeEntry(1, "500", "1", "1") +
                 Values{entry("E7401144", 3, "7"), entry("E7410702", 3, "1"), entry("E7410703", 3, "2")},
             {at("GW1_009_Gemarkung", "E7401141", 3), at("GW1_009_Flurstueckflaeche", "E7411001", 3)}},
            {"a farm's incomplete entry",
             {reason("1"), kind("3"), entry("E7410703", 1, "2")},
             {at("GW1_009_Gemarkung", "E7401141", 1), at("GW1_009_Flurstueck_Zaehler", "E7401144", 1),
              at("GW1_009_Flurstueckflaeche", "E7411001", 1), at("GW1_009_Anteil_Zaehler", "E7410702", 1)}},
            {"no kind, an incomplete entry",
             {reason("1"), entry("E7401141", 2, "Stuttgart"), entry("E7401144", 2, "1"),
              entry("E7411001", 2, "10"), entry("E7410702", 2, "1")},
             {at("GW1_009_Anteil_Nenner", "E7410703", 2)}},
        },
        rules);
    // Only the error lists hold them.
    EXPECT_EQ(findingLines(checked({reason("1"), kind("1")}, 1), rules), std::vector<std::string>{});
    // The same declaration as in the check above, now with 0 for errors instead of 1 for hints.
    // Together the two show that GW1_008 is an error and does not turn up a second time as a hint.
    EXPECT_EQ(findingLines(checked({reason("1"), kind("1")}, 0), rules),
              std::vector<std::string>{at("GW1_008", "E7401141", 1)});
}

TEST(GrundsteuerBWParcelList, Texts) {
    // A land area on its own gives a declaration that is not empty but has no main form, which is
    // what GW1_001 reports.
    const auto noMainForm = checked({landArea(1, "500")}, 0);
    EXPECT_EQ(textOf(noMainForm, "GW1_001"), "Auf dem Hauptvordruck wurden keine Angaben getätigt.");
    const auto property = checked({reason("1"), kind("1")}, 0);
    EXPECT_EQ(textOf(property, "GW1_008"),
              "Als Art der wirtschaftlichen Einheit wurde ein Grundstück angegeben. Hierzu müssen auf dem "
              "Hauptvordruck Angaben zu den Gemarkungen und Flurstücken des Grundvermögens getätigt werden.");
    // E7401145 is not one of the five required fields, yet storing it begins entry 1. All five are
    // then missing, and one declaration supplies the texts of all five rules.
    const auto empty = checked({reason("1"), kind("1"), entry("E7401145", 1, "1")}, 0);
    EXPECT_EQ(
        textOf(empty, "GW1_009_Gemarkung"),
        "Die Gemarkung wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe der Gemarkung.");
    EXPECT_EQ(textOf(empty, "GW1_009_Flurstueck_Zaehler"),
              "Der Flurstück: Zähler wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe des "
              "Flurstück: Zählers.");
    EXPECT_EQ(
        textOf(empty, "GW1_009_Flurstueckflaeche"),
        "Die Fläche des Flurstücks wurde nicht angegeben. Bitte ergänzen Sie beim Flurstück die Angabe der "
        "Fläche des Flurstücks in m².");
    EXPECT_EQ(
        textOf(empty, "GW1_009_Anteil_Zaehler"),
        "Beim Flurstück wurde der Zähler des Anteils des Flurstücks, der zur wirtschaftlichen Einheit "
        "gehört, nicht angegeben. Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur "
        "wirtschaftlichen Einheit gehört, ist als mathematischer Bruch mit Zähler und Nenner anzugeben. "
        "Bitte ergänzen Sie die Angabe des Zählers für diesen Bruch.");
    EXPECT_EQ(
        textOf(empty, "GW1_009_Anteil_Nenner"),
        "Beim Flurstück wurde der Nenner des Anteils des Flurstücks, der zur wirtschaftlichen Einheit "
        "gehört, nicht angegeben. Der prozentuale Anteil der Gesamtfläche des Flurstücks, der zur "
        "wirtschaftlichen Einheit gehört, ist als mathematischer Bruch mit Zähler und Nenner anzugeben. "
        "Bitte ergänzen Sie die Angabe des Nenners für diesen Bruch.");
}

// Restricted to a second main form, which no declaration has.
TEST(GrundsteuerBWParcelList, OuterIndicesOutsideTheMainForm) {
    // Only the district is stored, so the denominator is missing from entry 1 and the rule has
    // something to report when it runs unrestricted.
    const std::vector<Stored> incomplete{{"E7401141", {1, 1, 1, 1}, "Stuttgart"}};
    // This run without outer indices is the control: it proves that the values do raise the
    // finding, so the empty result for index 2 below comes from the restriction and not from the
    // data.
    EXPECT_EQ(findingLines(ranOn(incomplete, &bw::mvk_GW1_009_Anteil_Nenner), {"GW1_009_Anteil_Nenner"}),
              std::vector<std::string>{at("GW1_009_Anteil_Nenner", "E7410703", 1)});
    EXPECT_EQ(findingLines(ranOn(incomplete, &bw::mvk_GW1_009_Anteil_Nenner, {2}), {"GW1_009_Anteil_Nenner"}),
              std::vector<std::string>{});
}

}  // namespace

}  // namespace NUBO_TU
