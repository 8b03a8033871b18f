/*
 * Runs the land rules one at a time against small declarations built from tables. A case gives a
 * description, the rule function, the values to enter and the findings expected, and expectCases
 * works through the list. Some cases add a trailing list that restricts the run: {2} silences the
 * rules on area, land value and partial exemption, while {0} stands for the whole declaration and
 * GW2_006 reports even under {2}. The value helpers fix every index but the plot number, so a case
 * names only the plot it is about.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

// Expected text of GW2_005. It has to match the rule's own wording, umlauts and line joins
// included, so a change of wording there needs the same change here.
const std::string k005 =
    "Beim (Teil-)Grundstück müssen bei den Angaben zum Grund und Boden die Fläche des Grundstücks in m² "
    "(Summe zur "
    "wirtschaftlichen Einheit gehörende anteilige Flächen vom gesamten Flurstück mit diesem Bodenrichtwert) "
    "und der "
    "Bodenrichtwert je m² angegeben werden.";
const std::string k006 =
    "Ein abweichender Erschließungszustand darf nur bei unbebauten Grundstücken eingegeben werden.";
const std::string k1202 =
    "Die angegebene steuerfreie Fläche vom (Teil-)Grundstück ist höher als die Fläche des "
    "(Teil-)Grundstücks. Bitte korrigieren Sie Ihre Angaben.";
// The finding with this text is expected at the plot's area E7403010, the field to be filled in,
// and not at the exempt area that triggers it.
const std::string k1204 =
    "Es wurde eine steuerfreie Fläche vom (Teil-)Grundstück angegeben, zu diesem (Teil-)Grundstück wurde "
    "aber weder "
    "die Fläche des (Teil-)Grundstücks noch der Bodenrichtwert angegeben. Bitte ergänzen Sie Ihre Angaben.";
// This text and the next two share their first sentence and differ in the detail they ask for, so
// the second sentence tells the three rules apart.
const std::string k1211 =
    "Die Angaben zu teilweise steuerbefreiten Flächen des Grund und Bodens sind unvollständig. "
    "Bitte geben Sie eine Bezeichnung für die steuerfreie Fläche an.";
const std::string k1212 =
    "Die Angaben zu teilweise steuerbefreiten Flächen des Grund und Bodens sind unvollständig. "
    "Bitte geben Sie die steuerfreie Fläche in m² an.";
const std::string k1213 =
    "Die Angaben zu teilweise steuerbefreiten Flächen des Grund und Bodens sind unvollständig. "
    "Bitte geben Sie die Nutzungsart an.";

// The third index is the plot: area(2, "300") puts 300 into E7403010 at {1, 1, 2, 1}.
Value area(int p, const char* text) { return v("E7403010", {1, 1, p, 1}, text); }
// Uses the same indices as area(), so both values with the same p belong to one plot.
Value landValue(int p, const char* text) { return v("E7403011", {1, 1, p, 1}, text); }
// The partial exemption of plot p: designation E7403012, exempt area E7403013, use E7403014.
Value exemption(const char* field, int p, const char* text) { return v(field, {1, 1, p, 1, 1}, text); }

// GW2_005 wants both area and land value for each plot present, and its finding sits at the area
// even when only the land value is missing, as for plot 2 with 300 m². A plot also counts as
// present when an exemption designation is its only value. GW2_006 objects to a deviating state
// with types 9 and 2, but stays silent for type 1 and when no type is given.
TEST(GW2Land, PlotsAndDevelopmentState) {
    expectCases({
        {"plot 1 complete, plot 2 with its area only",
         &gw::mvk_GW2_005,
         {area(1, "500"), landValue(1, "120,00"), area(2, "300")},
         {error("GW2_005", "E7403010", {1, 1, 2, 1}, k005)}},
        {"plot 2 complete, plot 1 present with neither",
         &gw::mvk_GW2_005,
         {exemption("E7403012", 1, "Weg"), area(2, "300"), landValue(2, "80,00")},
         {error("GW2_005", "E7403010", {1, 1, 1, 1}, k005)}},
        {"no plot", &gw::mvk_GW2_005, {type("1")}, {}},
        {"restricted away", &gw::mvk_GW2_005, {area(2, "300")}, {}, {2}},
        {"whole declaration",
         &gw::mvk_GW2_005,
         {area(2, "300")},
         {error("GW2_005", "E7403010", {1, 1, 2, 1}, k005)},
         {0}},
        {"deviating state with type 9",
         &gw::mvk_GW2_006,
         {type("9"), v("E7403051", {1, 1, 1, 1}, "2")},
         {error("GW2_006", "E7403051", {1, 1, 1, 1}, k006)}},
        {"deviating state with type 1", &gw::mvk_GW2_006, {type("1"), v("E7403051", {1, 1, 1, 1}, "2")}, {}},
        {"deviating state without type", &gw::mvk_GW2_006, {v("E7403051", {1, 1, 1, 1}, "1")}, {}},
        {"006 is not restricted",
         &gw::mvk_GW2_006,
         {type("2"), v("E7403051", {1, 1, 1, 1}, "1")},
         {error("GW2_006", "E7403051", {1, 1, 1, 1}, k006)},
         {2}},
    });
}

// GW2_1202 compares strictly within one plot: 600 against 500 is an error, 500 against 500 is not,
// and an exempt area at a plot without an area has nothing to be compared with. That last
// situation belongs to GW2_1204, which reports only if both area and land value are missing;
// either one is enough to silence it.
TEST(GW2Land, PartialExemptionOfThePlots) {
    expectCases({
        {"exempt area above the plot's",
         &gw::mvk_GW2_1202,
         {area(1, "500"), exemption("E7403013", 1, "600")},
         {error("GW2_1202", "E7403013", {1, 1, 1, 1, 1}, k1202)}},
        {"exempt area equal to the plot's",
         &gw::mvk_GW2_1202,
         {area(1, "500"), exemption("E7403013", 1, "500")},
         {}},
        {"exempt area at plot 2 without a plot area",
         &gw::mvk_GW2_1202,
         {area(1, "500"), exemption("E7403013", 2, "600")},
         {}},
        {"one plot only: plot 2 visited silently", &gw::mvk_GW2_1202, {area(1, "500")}, {}},
        {"restricted away", &gw::mvk_GW2_1202, {area(1, "500"), exemption("E7403013", 1, "600")}, {}, {2}},
        {"exemption at plot 2 without its area or land value",
         &gw::mvk_GW2_1204,
         {area(1, "500"), exemption("E7403013", 2, "60")},
         {error("GW2_1204", "E7403010", {1, 1, 2, 1}, k1204)}},
        {"exemption with the land value only",
         &gw::mvk_GW2_1204,
         {landValue(2, "80,00"), exemption("E7403013", 2, "60")},
         {}},
        {"exemption with the area only",
         &gw::mvk_GW2_1204,
         {area(2, "80"), exemption("E7403014", 2, "1")},
         {}},
        {"restricted away", &gw::mvk_GW2_1204, {exemption("E7403013", 2, "60")}, {}, {2}},
    });
}

TEST(GW2Land, IncompletePartialExemption) {
    // Two of the three exemption details are missing here, so GW2_1211 and GW2_1213 must each
    // report their own field while GW2_1212 stays silent.
    const Values onlyArea{area(1, "500"), exemption("E7403013", 1, "60")};
    // Has no plot area on purpose: completeness of an exemption is judged on its three details
    // alone.
    const Values complete{exemption("E7403012", 2, "Weg"), exemption("E7403013", 2, "60"),
                          exemption("E7403014", 2, "9")};
    expectCases({
        {"only the area: designation",
         &gw::mvk_GW2_1211,
         onlyArea,
         {error("GW2_1211", "E7403012", {1, 1, 1, 1, 1}, k1211)}},
        {"only the area: not the area", &gw::mvk_GW2_1212, onlyArea, {}},
        {"only the area: use",
         &gw::mvk_GW2_1213,
         onlyArea,
         {error("GW2_1213", "E7403014", {1, 1, 1, 1, 1}, k1213)}},
        {"complete: designation", &gw::mvk_GW2_1211, complete, {}},
        {"complete: area", &gw::mvk_GW2_1212, complete, {}},
        {"complete: use", &gw::mvk_GW2_1213, complete, {}},
        {"only the designation at plot 2",
         &gw::mvk_GW2_1212,
         {exemption("E7403012", 2, "Weg")},
         {error("GW2_1212", "E7403013", {1, 1, 2, 1, 1}, k1212)}},
        {"no partial exemption", &gw::mvk_GW2_1211, {area(1, "500")}, {}},
        {"restricted away", &gw::mvk_GW2_1213, onlyArea, {}, {2}},
    });
}

}  // namespace

}  // namespace NUBO_TU
