#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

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

Value plot(const char* field, int p, const char* text) { return v(field, {1, 1, p, 1}, text); }

TEST(GW2Annex, PlotDataAndMissingAnnex) {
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
