/*
 * Checks rules that look at the property annex as a whole: whether it came with plot data, whether
 * a residential type comes with flats, and whether an exemption or concession for the whole
 * property stands beside entries for single buildings. A table row stores a few values, runs one
 * rule on them and compares the finding lines, text included; an empty list means the rule has to
 * stay silent. A row ends with the outer indices, {1} when left out. The rows with {2} show that
 * the rule reports even when the run is restricted to another leading index.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

const std::string k004 = "Angaben zu Fläche und Bodenrichtwert des (Teil-)Grundstücks fehlen.";
const std::string k1016 =
    "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein unbebautes beziehungsweise ein "
    "bebautes "
    "Grundstück (wirtschaftliche Einheit des Grundvermögens) erklärt. Es wurden aber keinerlei Angaben auf "
    "der "
    "Anlage Grundstück getätigt. Bitte fügen Sie der Erklärung die Anlage Grundstück hinzu und füllen Sie "
    "die "
    "erforderlichen Angaben auf der Anlage Grundstück aus.";

// p is the plot number and goes into the third index: plot("E7403011", 2, "120,00") is stored at
// [1,1,2,1].
Value plot(const char* field, int p, const char* text) { return v(field, {1, 1, p, 1}, text); }

TEST(GW2Annex, PlotDataAndMissingAnnex) {
    // Both rules stand in the form-level list and run with {0}. GW2_004 needs an annex, which
    // type() supplies through E7401322, and is then content with one area or standard land value;
    // one at plot 2 is enough, and so is a refused one. Its finding lies at plot 1 even if no plot
    // was entered. GW2_1016 covers the opposite situation, unit 1 or 2 without an annex value, and
    // so points at a field that is empty.
    expectCases({
        {"no annex", &gw::mvk_GW2_004, {unit("2")}, {}, {0}},
        {"annex without plot values",
         &gw::mvk_GW2_004,
         {type("2")},
         {error("GW2_004", "E7403010", {1, 1, 1, 1}, k004)},
         {0}},
        {"plot 1 present with both fields empty",
         &gw::mvk_GW2_004,
         {type("2"), v("E7403012", {1, 1, 1, 1, 1}, "Weg")},
         {error("GW2_004", "E7403010", {1, 1, 1, 1}, k004)},
         {0}},
        {"a standard land value at plot 2",
         &gw::mvk_GW2_004,
         {type("2"), plot("E7403011", 2, "120,00")},
         {},
         {0}},
        {"an area at plot 1", &gw::mvk_GW2_004, {type("2"), plot("E7403010", 1, "500")}, {}, {0}},
        {"a refused area is a value", &gw::mvk_GW2_004, {type("2"), plot("E7403010", 1, "-")}, {}, {0}},
        {"unit 2 without annex",
         &gw::mvk_GW2_1016,
         {unit("2")},
         {error("GW2_1016", "E7401322", {1, 1, 1}, k1016)},
         {0}},
        {"unit 1 without annex",
         &gw::mvk_GW2_1016,
         {unit("1")},
         {error("GW2_1016", "E7401322", {1, 1, 1}, k1016)},
         {0}},
        {"unit 3 without annex", &gw::mvk_GW2_1016, {unit("3")}, {}, {0}},
        {"unit 1 with annex", &gw::mvk_GW2_1016, {unit("1"), type("1")}, {}, {0}},
        {"no unit", &gw::mvk_GW2_1016, {v("E7401311", {1, 1, 1}, "1")}, {}, {0}},
    });
}

}  // namespace

namespace {

const std::string k901 =
    "Sie haben auf der Anlage Grundstück als Art des Grundstücks ein Einfamilienhaus, "
    "Zweifamilienhaus, Mietwohngrundstück oder Wohnungseigentum angegeben. Auf der Anlage "
    "Grundstück wurden aber keine Wohnungen/Wohnräume und keine Wohnflächen erklärt.";
const std::string k009 =
    "Bei einer vollständigen Steuerbefreiung sind Angaben zur Steuerbefreiung bei den einzelnen "
    "Gebäuden nicht zulässig.";
const std::string k020 =
    "Bei einer vollständigen Steuervergünstigung sind Angaben zur Steuervergünstigung bei den "
    "einzelnen Gebäuden nicht zulässig.";

TEST(GW2Annex, ResidentialTypeWithoutFlats) {
    const std::vector<int> at{1, 1, 1};
    // Types 2, 3 and 5 are reported without flats, 1 and 6 are not. Flats in one building are
    // enough: E7403151 at the third building keeps type 4 silent. Garage spaces and usable areas
    // are no living space, so type 5 is reported in spite of both.
    expectCases({
        {"type 2 without buildings",
         &gw::mvk_GW2_901_nubo,
         {type("2")},
         {hint("GW2_901", "E7401322", at, k901)}},
        {"type 4 with flats of 100 m² and more",
         &gw::mvk_GW2_901_nubo,
         {type("4"), v("E7403151", {1, 3, 1, 1, 1}, "2")},
         {}},
        {"type 5 with garages and usable areas only",
         &gw::mvk_GW2_901_nubo,
         {type("5"), v("E7403171", {1, 1, 1, 1}, "2"), v("E7423162", {1, 2, 1, 1, 1}, "20")},
         {hint("GW2_901", "E7401322", at, k901)}},
        {"type 6", &gw::mvk_GW2_901_nubo, {type("6")}, {}},
        {"type 1", &gw::mvk_GW2_901_nubo, {type("1")}, {}},
        {"no type", &gw::mvk_GW2_901_nubo, {v("E7403010", {1, 1, 1, 1}, "500")}, {}},
        {"not restricted", &gw::mvk_GW2_901_nubo, {type("3")}, {hint("GW2_901", "E7401322", at, k901)}, {2}},
    });
}

TEST(GW2Annex, WholeExemptionOrConcessionBesideSingleParts) {
    const Value wholeExemption = v("E7401362", {1, 1, 1, 1}, "3");
    const Value garageExemption = v("E7421001", {1, 3, 1, 1, 1}, "Stellplatz");
    // One whole-property code against 4 buildings with 3 entries each, 12 entries in all: the rule
    // has to report once, not once per entry.
    Values manyEntries{wholeExemption};
    for (int n = 1; n <= 4; ++n)
        for (int k = 1; k <= 3; ++k)
            manyEntries.push_back(v("E7422202", {1, n, k, 1}, "1"));
    // GW4_009 sets the code in E7401362 against entries of buildings; the inseparable part
    // E7441101 and the plot entry E7403014 do not belong to a building and leave it silent.
    // GW4_020 is set off by E7421365 as well as by E7441201, yet its finding lies at E7441201 in
    // both cases, even when that field is empty.
    expectCases({
        {"exemption of the third building's garages",
         &gw::mvk_GW4_009,
         {wholeExemption, garageExemption},
         {error("GW4_009", "E7401362", {1, 1, 1, 1}, k009)}},
        {"no code for the whole property", &gw::mvk_GW4_009, {garageExemption}, {}},
        {"an inseparable part and a plot only",
         &gw::mvk_GW4_009,
         {wholeExemption, v("E7441101", {1, 1, 1, 1}, "3"), v("E7403014", {1, 1, 1, 1, 1}, "3")},
         {}},
        {"once however many entries",
         &gw::mvk_GW4_009,
         manyEntries,
         {error("GW4_009", "E7401362", {1, 1, 1, 1}, k009)}},
        {"a single area's exemption",
         &gw::mvk_GW4_009,
         {wholeExemption, v("E7421506", {1, 1, 1, 1, 2, 9, 1}, "1")},
         {error("GW4_009", "E7401362", {1, 1, 1, 1}, k009)}},
        {"monument and a non-residential concession",
         &gw::mvk_GW4_020,
         {v("E7421365", {1, 1, 1, 1}, "1"), v("E7422204", {1, 2, 1, 1}, "6")},
         {error("GW4_020", "E7441201", {1, 1, 1, 1}, k020)}},
        {"a concession type without entries", &gw::mvk_GW4_020, {v("E7441201", {1, 1, 1, 1}, "2")}, {}},
        {"a concession type and a garage concession",
         &gw::mvk_GW4_020,
         {v("E7441201", {1, 1, 1, 1}, "2"), v("E7421005", {1, 1, 1, 4, 1}, "15")},
         {error("GW4_020", "E7441201", {1, 1, 1, 1}, k020)}},
        {"entries without the whole property", &gw::mvk_GW4_020, {v("E7421005", {1, 1, 1, 4, 1}, "15")}, {}},
        {"not restricted",
         &gw::mvk_GW4_009,
         {wholeExemption, garageExemption},
         {error("GW4_009", "E7401362", {1, 1, 1, 1}, k009)},
         {2}},
    });
}

}  // namespace

}  // namespace NUBO_TU
