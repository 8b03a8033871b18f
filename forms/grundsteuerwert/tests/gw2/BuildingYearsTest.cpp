/*
 * Checks the years given for buildings, with one rule for residential and one for non-residential
 * buildings in each case. Construction and demolition years are held against the assessment year,
 * the year of a core renovation against the run's date and, in the second test, against the
 * construction year of the same building. Rows on both sides of a limit fix whether the equal year
 * is accepted. The expected results rely on the reference time in the support header lying in
 * 2025.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

// Shared by GW2_013 and GW2_022, which use the same wording for both kinds of building. The texts
// on demolition and renovation differ between the kinds and so have a function each.
std::string beforeAssessmentDate(const std::string& year, int n) {
    return "Sie haben eine Erklärung zur Feststellung des Grundsteuerwerts auf den 1. Januar " + year +
           " (Bewertungsstichtag) getätigt. Das angegebene Baujahr des Gebäudes mit der laufenden Nummer " +
           std::to_string(n) + " muss vor diesem Bewertungsstichtag liegen.";
}
// Text of GW2_014. GW2_023 says the same with another word order, so k023 cannot stand in for it.
std::string k014(int n) {
    return "Beim Gebäude mit der laufenden Nummer " + std::to_string(n) +
           " liegt das Jahr der Abbruchverpflichtung in der Vergangenheit.";
}
std::string k015(int n) {
    return "Beim Gebäude mit der laufenden Nummer " + std::to_string(n) +
           " liegt das Jahr, in dem die Kernsanierung abgeschlossen wurde, in der Zukunft.";
}
std::string k023(int n) {
    return "Das Jahr der Abbruchverpflichtung beim Gebäude mit der laufenden Nummer " + std::to_string(n) +
           " liegt in der Vergangenheit.";
}
std::string k024(int n) {
    return "Das Jahr, in dem die Kernsanierung des Gebäudes mit der laufenden Nummer " + std::to_string(n) +
           " abgeschlossen wurde, liegt in der Zukunft.";
}

// n is the second index and also the number the message has to name: building("E7403221", 3,
// "2026") is stored at [1,3,1] and expects k024(3).
Value building(const char* field, int n, const char* text) { return v(field, {1, n, 1}, text); }

// Assessment year 2025; the run's date lies in 2025 as well.
TEST(GW2BuildingYears, AgainstTheAssessmentYearAndTheCurrentYear) {
    // The construction and demolition rules need this value; the rows without it show that they
    // then stay silent, even for a demolition year of 1990. The renovation rows leave it out
    // because their limit comes from the run's date.
    const Value y2025 = period("2025");
    // Construction has to lie before the assessment year: 2024 passes, 2025 is an error.
    // Demolition may fall in that year: 2025 passes, 2024 is an error. Renovation may fall in the
    // current year: 2025 passes, 2026 is an error. Of three buildings from 1990, 2030 and 2000,
    // the second alone is reported. A refused renovation year is not compared, although E7403212
    // makes the building present. Rows with {0} run form-level rules; GW2_015 and GW2_024 follow
    // the leading index and are silent with {2}.
    expectCases({
        {"built in the assessment year",
         &gw::mvk_GW2_013,
         {y2025, building("E7403114", 1, "2025")},
         {error("GW2_013", "E7403114", {1, 1, 1}, beforeAssessmentDate("2025", 1))},
         {0}},
        {"built the year before", &gw::mvk_GW2_013, {y2025, building("E7403114", 1, "2024")}, {}, {0}},
        {"second of three built later",
         &gw::mvk_GW2_013,
         {y2025, building("E7403114", 1, "1990"), building("E7403114", 2, "2030"),
          building("E7403114", 3, "2000")},
         {error("GW2_013", "E7403114", {1, 2, 1}, beforeAssessmentDate("2025", 2))},
         {0}},
        {"no assessment year", &gw::mvk_GW2_013, {building("E7403114", 1, "2025")}, {}, {0}},
        {"demolition in the assessment year",
         &gw::mvk_GW2_014,
         {y2025, building("E7403116", 1, "2025")},
         {},
         {0}},
        {"demolition the year before",
         &gw::mvk_GW2_014,
         {y2025, building("E7403116", 1, "2024")},
         {error("GW2_014", "E7403116", {1, 1, 1}, k014(1))},
         {0}},
        {"demolition without assessment year", &gw::mvk_GW2_014, {building("E7403116", 1, "1990")}, {}, {0}},
        {"renovated this year", &gw::mvk_GW2_015, {building("E7403115", 1, "2025")}, {}},
        {"renovated next year",
         &gw::mvk_GW2_015,
         {building("E7403115", 1, "2026")},
         {error("GW2_015", "E7403115", {1, 1, 1}, k015(1))}},
        {"015 restricted away", &gw::mvk_GW2_015, {building("E7403115", 1, "2026")}, {}, {2}},
        {"non-residential built in the assessment year",
         &gw::mvk_GW2_022,
         {y2025, building("E7403220", 2, "2025")},
         {error("GW2_022", "E7403220", {1, 2, 1}, beforeAssessmentDate("2025", 2))},
         {0}},
        {"non-residential built the year before",
         &gw::mvk_GW2_022,
         {y2025, building("E7403220", 1, "2024")},
         {},
         {0}},
        {"non-residential without assessment year",
         &gw::mvk_GW2_022,
         {building("E7403220", 1, "2025")},
         {},
         {0}},
        {"non-residential demolition the year before",
         &gw::mvk_GW2_023,
         {y2025, building("E7403222", 1, "2024")},
         {error("GW2_023", "E7403222", {1, 1, 1}, k023(1))},
         {0}},
        {"non-residential demolition in the assessment year",
         &gw::mvk_GW2_023,
         {y2025, building("E7403222", 1, "2025")},
         {},
         {0}},
        {"non-residential demolition without assessment year",
         &gw::mvk_GW2_023,
         {building("E7403222", 1, "1990")},
         {},
         {0}},
        {"non-residential renovated this year", &gw::mvk_GW2_024, {building("E7403221", 1, "2025")}, {}},
        {"non-residential renovated next year",
         &gw::mvk_GW2_024,
         {building("E7403221", 3, "2026")},
         {error("GW2_024", "E7403221", {1, 3, 1}, k024(3))}},
        {"024 restricted away", &gw::mvk_GW2_024, {building("E7403221", 1, "2026")}, {}, {2}},
        {"a refused year",
         &gw::mvk_GW2_024,
         {building("E7403212", 1, "1"), building("E7403221", 1, "-")},
         {}},
    });
}

}  // namespace

namespace {

// Used by both rules below. It names no building, so the indices in the finding line are what
// tells which one is meant.
const std::string kRenovation =
    "Das Jahr der Kernsanierung kann nicht vor dem Baujahr (=Zeitpunkt der erstmaligen Bezugsfertigkeit) "
    "liegen.";

TEST(GW2BuildingYears, CoreRenovationBeforeTheYearOfConstruction) {
    // A renovation in the year of construction is accepted: 1995 against 1995 passes, 1990 against
    // 1995 is an error. With a construction year alone there is nothing to compare. The ids
    // Grundsteuer_2 and Grundsteuer_3 do not appear in the function names. The non-residential
    // error uses building 2, so its finding has to carry [1,2,1].
    expectCases({
        {"built 1995, renovated 1990",
         &gw::mvk_GW2_Wohngrundstuecke_Kernsanierung_vor_Baujahr,
         {building("E7403114", 1, "1995"), building("E7403115", 1, "1990")},
         {error("Grundsteuer_2", "E7403115", {1, 1, 1}, kRenovation)}},
        {"renovated 1995",
         &gw::mvk_GW2_Wohngrundstuecke_Kernsanierung_vor_Baujahr,
         {building("E7403114", 1, "1995"), building("E7403115", 1, "1995")},
         {}},
        {"renovated 2001",
         &gw::mvk_GW2_Wohngrundstuecke_Kernsanierung_vor_Baujahr,
         {building("E7403114", 1, "1995"), building("E7403115", 1, "2001")},
         {}},
        {"no renovation",
         &gw::mvk_GW2_Wohngrundstuecke_Kernsanierung_vor_Baujahr,
         {building("E7403114", 1, "1995")},
         {}},
        {"non-residential: built 1995, renovated 1990",
         &gw::mvk_GW2_Nichtwohngrundstuecke_Kernsanierung_vor_Baujahr,
         {building("E7403220", 2, "1995"), building("E7403221", 2, "1990")},
         {error("Grundsteuer_3", "E7403221", {1, 2, 1}, kRenovation)}},
        {"non-residential: renovated 1995",
         &gw::mvk_GW2_Nichtwohngrundstuecke_Kernsanierung_vor_Baujahr,
         {building("E7403220", 1, "1995"), building("E7403221", 1, "1995")},
         {}},
        {"restricted away",
         &gw::mvk_GW2_Nichtwohngrundstuecke_Kernsanierung_vor_Baujahr,
         {building("E7403220", 1, "1995"), building("E7403221", 1, "1990")},
         {},
         {2}},
    });
}

}  // namespace

}  // namespace NUBO_TU
