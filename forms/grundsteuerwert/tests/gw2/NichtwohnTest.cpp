/*
 * Tests the rules for non-residential buildings: year, type and gross floor area must be present,
 * and the civil defence area must not exceed the gross floor area. Each building is judged by
 * itself, and the finding carries its number in the second index. For the missing details the
 * number also appears in the message, which is why those texts are built by functions. The cases
 * go through expectCases, and a trailing {2} silences the rules tested with it.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

// n must be the building number used in the expected indices, since the rule names the building in
// its text.
std::string k021(int n) {
    return "Beim Gebäude mit der laufenden Nummer " + std::to_string(n) +
           " fehlen die Angaben zum Baujahr des "
           "Gebäudes.";
}
std::string k025(int n) {
    return "Beim Gebäude/Gebäudeteil mit der laufenden Nummer " + std::to_string(n) +
           " wurde keine Gebäudeart "
           "angegeben.";
}
std::string k026(int n) {
    return "Beim Gebäude/Gebäudeteil mit der laufenden Nummer " + std::to_string(n) +
           " wurde keine Angabe zur "
           "Bruttogrundfläche gemacht.";
}

// Puts the building number into the second index, the form shared by the fields used in this file.
Value building(const char* field, int n, const char* text) { return v(field, {1, n, 1}, text); }

// A missing detail is reported at its own empty field. A refused year ("-") is not a missing one,
// so GW2_021 stays silent. Building 99999 makes sure that a large number reaches indices and text
// unshortened and without separators.
TEST(GW2NonResidentialBuildings, MissingDetails) {
    const Values complete{building("E7403212", 1, "1"), building("E7403220", 1, "1990"),
                          building("E7403230", 1, "100")};
    // Building 2 exists only through its civil defence area E7403241, so year, type and gross
    // floor area are all missing and each of the three rules has one finding, while the complete
    // building 1 has none.
    const Values secondBare{building("E7403212", 1, "1"), building("E7403220", 1, "1990"),
                            building("E7403230", 1, "100"), building("E7403241", 2, "10")};
    expectCases({
        {"complete: year", &gw::mvk_GW2_021, complete, {}},
        {"complete: type", &gw::mvk_GW2_025, complete, {}},
        {"complete: area", &gw::mvk_GW2_026, complete, {}},
        {"second without details: year",
         &gw::mvk_GW2_021,
         secondBare,
         {error("GW2_021", "E7403220", {1, 2, 1}, k021(2))}},
        {"second without details: type",
         &gw::mvk_GW2_025,
         secondBare,
         {error("GW2_025", "E7403212", {1, 2, 1}, k025(2))}},
        {"second without details: area",
         &gw::mvk_GW2_026,
         secondBare,
         {error("GW2_026", "E7403230", {1, 2, 1}, k026(2))}},
        {"two bare buildings",
         &gw::mvk_GW2_025,
         {building("E7403241", 3, "1"), building("E7403241", 7, "1")},
         {error("GW2_025", "E7403212", {1, 3, 1}, k025(3)),
          error("GW2_025", "E7403212", {1, 7, 1}, k025(7))}},
        {"building 99999",
         &gw::mvk_GW2_026,
         {building("E7403212", 99999, "1")},
         {error("GW2_026", "E7403230", {1, 99999, 1}, k026(99999))}},
        {"no building", &gw::mvk_GW2_021, {type("7")}, {}},
        {"a refused year is not empty",
         &gw::mvk_GW2_021,
         {building("E7403212", 1, "1"), building("E7403220", 1, "-")},
         {}},
        {"restricted away", &gw::mvk_GW2_021, secondBare, {}, {2}},
    });
}

}  // namespace

namespace {

// Unlike the texts above, this one names no building, so only the indices of the finding tell
// which one is meant.
const std::string kCivilDefence =
    "Die angegebene Fläche für den Zivilschutz übersteigt die gesamte Bruttogrundfläche "
    "des Gebäudes.";

// The comparison is strict: 120 against 100 is an error, 100 against 100 is not, and without a
// gross floor area there is no finding. In the case with two buildings the totals, 240 against
// 300, would look fine; only the comparison building by building finds 120 against 100 in building
// 2.
TEST(GW2NonResidentialBuildings, CivilDefenceWithinTheGrossFloorArea) {
    // The finding's id is Grundsteuer_4, which cannot be read from the function's name.
    Rule rule = &gw::mvk_GW2_Flaeche_Zivilschutz_groesser_Bruttogrundflaeche;
    expectCases({
        {"120 against 100",
         rule,
         {building("E7403230", 1, "100"), building("E7403241", 1, "120")},
         {error("Grundsteuer_4", "E7403241", {1, 1, 1}, kCivilDefence)}},
        {"equal", rule, {building("E7403230", 1, "100"), building("E7403241", 1, "100")}, {}},
        {"no gross floor area", rule, {building("E7403241", 1, "120")}, {}},
        {"each building on its own",
         rule,
         {building("E7403230", 1, "200"), building("E7403241", 1, "120"), building("E7403230", 2, "100"),
          building("E7403241", 2, "120")},
         {error("Grundsteuer_4", "E7403241", {1, 2, 1}, kCivilDefence)}},
        {"restricted away", rule, {building("E7403230", 1, "100"), building("E7403241", 1, "120")}, {}, {2}},
    });
}

}  // namespace

}  // namespace NUBO_TU
