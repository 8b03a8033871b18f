/*
 * Checks the hints raised when tax-exempt and concessionary areas together exceed the area they
 * belong to. Rows enter a total and its partial areas through builders that place building and
 * entry numbers in the index path, and expect a hint at the total's field only if the sum is
 * strictly greater. The sums are kept apart by building, and a partial area without a total yields
 * nothing. Message functions rebuild the full expected text for each class of area.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

// The four living-area rules 711 to 714 differ only in the phrase after "Bei ", so the caller
// passes that phrase in the dative, article included, as in "den weiteren Wohnräumen".
std::string livingAreas(const std::string& where) {
    return "Bei " + where +
           " übersteigt die Summe der steuerfreien und der vergünstigten Flächen die gesamte Wohnfläche. "
           "Bitte prüfen "
           "Sie Ihre Angaben. Sofern die Summe der steuerfreien und der vergünstigten Flächen ausschließlich "
           "aufgrund "
           "von Rundungen auf volle Quadratmeter bei den steuerfreien/vergünstigten Flächen die gesamte "
           "Wohnfläche "
           "übersteigt, kann dieser Hinweis ignoriert werden.";
}
// Location and use are joined in by plain concatenation. A text such as "$#1$" therefore appears
// unchanged in the expected message, which is what the placeholder row relies on.
std::string k715(const std::string& location, const std::string& use) {
    return "Bei den weiteren Nutzflächen, die keine Wohnflächen sind, übersteigt die Summe der begünstigten "
           "und der "
           "vergünstigten Flächen die Nutzfläche (Lage der Räume: " +
           location + "; Nutzung: " + use +
           "). Bitte prüfen Sie Ihre Angaben. Sofern die Summe der begünstigten und der vergünstigten "
           "Flächen "
           "ausschließlich aufgrund von Rundungen auf volle Quadratmeter bei den begünstigen/vergünstigten "
           "Flächen die "
           "Nutzfläche übersteigt, kann dieser Hinweis ignoriert werden.";
}
const std::string k716 =
    "Bei den Nichtwohngrundstücken zum Sachwert übersteigt die Summe der begünstigten und der vergünstigten "
    "Flächen "
    "die Nutzfläche. Bitte prüfen Sie Ihre Angaben. Sofern die Summe der begünstigten und der vergünstigten "
    "Flächen "
    "ausschließlich aufgrund von Rundungen auf volle Quadratmeter bei den begünstigen/vergünstigten Flächen "
    "die "
    "Bruttogrundfläche übersteigt, kann dieser Hinweis ignoriert werden.";

// Building n's flats under 60 m²: total, exemption k's area, concession k's area.
Value total(int n, const char* text) { return v("E7403132", {1, n, 1, 1, 1}, text); }
// The building number n is the second index and the entry number k the fifth. The path is one
// level longer than that of total(), which has no entry to count.
Value exempt(int n, int k, const char* text) { return v("E7421102", {1, n, 1, 1, k, 1}, text); }
Value concessionary(int n, int k, const char* text) { return v("E7421105", {1, n, 1, 1, k, 1}, text); }

// The limit is strict: 30 + 15 + 10 = 55 exceeds 50, while 30 + 10 + 10 = 50 passes. In the row on
// other buildings, 40 stays under 50 and 5 under 10, and the 30 of building 3 has no total; one
// sum over all buildings would give 75 and a false hint. Entry 7 with 11 against 10 shows that
// entry numbers may have gaps. The row ending in {2} expects silence although 60 exceeds 50.
TEST(GW2ExemptAreaSums, LivingAreaClasses) {
    const std::string under60 = livingAreas("den Wohnungen mit einer Wohnfläche unter 60 m²");
    expectCases({
        {"55 > 50",
         &gw::mvk_GW2_711,
         {total(1, "50"), exempt(1, 1, "30"), exempt(1, 2, "15"), concessionary(1, 1, "10")},
         {hint("GW2_711", "E7403132", {1, 1, 1, 1, 1}, under60)}},
        {"exactly 50",
         &gw::mvk_GW2_711,
         {total(1, "50"), exempt(1, 1, "30"), exempt(1, 2, "10"), concessionary(1, 1, "10")},
         {}},
        {"no total", &gw::mvk_GW2_711, {exempt(1, 1, "30"), concessionary(1, 1, "30")}, {}},
        {"entries without areas",
         &gw::mvk_GW2_711,
         {total(1, "50"), v("E7421101", {1, 1, 1, 1, 1, 1}, "Raum")},
         {}},
        {"other buildings' entries do not count",
         &gw::mvk_GW2_711,
         {total(1, "50"), exempt(1, 1, "40"), total(2, "10"), exempt(2, 1, "5"), concessionary(3, 1, "30")},
         {}},
        {"the second building",
         &gw::mvk_GW2_711,
         {total(1, "50"), total(2, "10"), concessionary(2, 7, "11")},
         {hint("GW2_711", "E7403132", {1, 2, 1, 1, 1}, under60)}},
        {"restricted away", &gw::mvk_GW2_711, {total(1, "50"), exempt(1, 1, "60")}, {}, {2}},
        {"60 to 100",
         &gw::mvk_GW2_712,
         {v("E7403142", {1, 1, 1, 1, 1}, "70"), v("E7421202", {1, 1, 1, 1, 1, 1}, "71")},
         {hint("GW2_712", "E7403142", {1, 1, 1, 1, 1},
               livingAreas("den Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m²"))}},
        {"from 100",
         &gw::mvk_GW2_713,
         {v("E7403152", {1, 1, 1, 1, 1}, "100"), v("E7421305", {1, 1, 1, 1, 2, 1}, "101")},
         {hint("GW2_713", "E7403152", {1, 1, 1, 1, 1},
               livingAreas("den Wohnungen mit einer Wohnfläche von 100 m² und mehr"))}},
        {"further rooms",
         &gw::mvk_GW2_714,
         {v("E7403122", {1, 1, 1, 1, 1}, "20"), v("E7421402", {1, 1, 1, 1, 1, 1}, "20"),
          v("E7421405", {1, 1, 1, 1, 1, 1}, "1")},
         {hint("GW2_714", "E7403122", {1, 1, 1, 1, 1}, livingAreas("den weiteren Wohnräumen"))}},
    });
}

Value single(const char* field, int k, const char* text) { return v(field, {1, 1, 1, 1, k, 1}, text); }
// One level deeper than single(): k picks the single area and e an entry within it, so several
// partial areas can count against one usable area.
Value singleEntry(const char* field, int k, int e, const char* text) {
    return v(field, {1, 1, 1, 1, k, e, 1}, text);
}

// Rule 715 adds entries within one single area, 15 + 6 = 21 against 20, and needs location and use
// for its text: without the use even 30 against 20 stays silent. Rule 716 adds entries of one
// building, here 60 + 41 = 101 against 100 in building 2, with entry 2 left out.
TEST(GW2ExemptAreaSums, SingleAreasAndNonResidentialBuildings) {
    expectCases({
        {"benefited and concessionary above the usable area",
         &gw::mvk_GW2_715,
         {single("E7421502", 1, "Keller"), single("E7421503", 1, "Lager"), single("E7421504", 1, "20"),
          singleEntry("E7421505", 1, 1, "15"), singleEntry("E7421507", 1, 1, "6")},
         {hint("GW2_715", "E7421504", {1, 1, 1, 1, 1, 1}, k715("Keller", "Lager"))}},
        {"a location holding a placeholder stays as typed",
         &gw::mvk_GW2_715,
         {single("E7421502", 2, "$#1$"), single("E7421503", 2, "Büro $Zeitraum$"),
          single("E7421504", 2, "10"), singleEntry("E7421505", 2, 9, "11")},
         {hint("GW2_715", "E7421504", {1, 1, 1, 1, 2, 1}, k715("$#1$", "Büro $Zeitraum$"))}},
        {"without the use",
         &gw::mvk_GW2_715,
         {single("E7421502", 1, "Keller"), single("E7421504", 1, "20"), singleEntry("E7421505", 1, 1, "30")},
         {}},
        {"benefited above the gross floor area",
         &gw::mvk_GW2_716,
         {v("E7403230", {1, 2, 1}, "100"), v("E7422201", {1, 2, 1, 1}, "60"),
          v("E7422203", {1, 2, 3, 1}, "41")},
         {hint("GW2_716", "E7403230", {1, 2, 1}, k716)}},
        {"equal to the gross floor area",
         &gw::mvk_GW2_716,
         {v("E7403230", {1, 1, 1}, "100"), v("E7422201", {1, 1, 1, 1}, "100")},
         {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
