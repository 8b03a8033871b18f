/*
 * Checks the rules for residential buildings: construction year, flat counts and living areas,
 * garage spaces and further usable areas. Small helpers turn a building number and an entry number
 * into the index path of a field, and the same paths reappear in the expected entries. Most tests
 * pass a table of cases to expectCases; two call run directly and compare the returned list. Pairs
 * of rules that share a boundary are tested on both sides of it, so that one input is not reported
 * twice. Cases restricted to {2} repeat a faulty input and expect silence.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

// The building number is fixed in the text, so this constant fits only an expected entry at
// building 2.
const std::string k010 =
    "Beim Gebäude mit der laufenden Nummer 2 fehlen die Angaben zum Baujahr des Gebäudes.";
// The number n must agree with the second index of the expected path, as in k011(1) with {1, 1,
// 1}.
std::string k011(int n) {
    return "Bei einem Baujahr vor 1949 ist das konkrete Baujahr nicht einzugeben, sondern nur die "
           "Kennzeichnung \"vor "
           "1949\" zu setzen (Gebäude mit laufender Nummer " +
           std::to_string(n) + ").";
}
std::string k012(int n) {
    return "Beim Gebäude mit der laufenden Nummer " + std::to_string(n) +
           " wurde die Kennzeichnung Baujahr \"vor 1949\" gesetzt und gleichzeitig ein Baujahr ab 1949 "
           "erklärt.";
}
// The argument what is set into the middle of the sentence, between "Angaben zu" and "die Anzahl".
// The blank after it is added here, so callers pass it without one, and any comma the grammar
// needs has to be part of the argument.
std::string together(int n, const std::string& what) {
    return "Beim Gebäude mit der laufenden Nummer " + std::to_string(n) + " müssen bei den Angaben zu " +
           what + " die Anzahl der Wohnungen und die gesamte Wohnfläche in m² gemeinsam erklärt werden.";
}
// This text speaks of the tax-free area and k041 of the reduced one; otherwise both describe the
// same step of 15 m² per space.
const std::string k040 =
    "Der bei Garagen- und Tiefgaragenstellplätze eingetragene Wert der steuerfreien Fläche in m² ist nicht "
    "restlos "
    "durch 15 teilbar. Bei den Steuerbefreiungen zu Garagen- und Tiefgaragenstellplätzen ist bei der "
    "steuerfreien "
    "Fläche in m² unabhängig von der tatsächlichen Größe des Stellplatzes eine Fläche von 15 m² je "
    "Stellplatz "
    "einzutragen.";
const std::string k041 =
    "Der bei Garagen- und Tiefgaragenstellplätze eingetragene Wert der vergünstigten Fläche in m² ist nicht "
    "restlos "
    "durch 15 teilbar. Bei den Steuervergünstigungen zu Garagen- und Tiefgaragenstellplätzen ist bei der "
    "vergünstigten Fläche in m² unabhängig von der tatsächlichen Größe des Stellplatzes eine Fläche von 15 "
    "m² je "
    "Stellplatz einzutragen.";
const std::string k1101 =
    "Beim Gebäude mit der laufenden Nummer 2 wurden keine Wohnungen/Wohnräume und keine "
    "Wohnflächen erklärt. Bitte ergänzen Sie die Angaben.";
const std::string k1120 =
    "Die eingetragenen Nutzflächen entsprechen in Summe den erklärten Wohnflächen zu diesem Gebäude. "
    "Wohnflächen "
    "sind nicht zusätzlich als Nutzflächen zu erklären. Beachten Sie dazu bitte die hinterlegten "
    "Erläuterungen bei "
    "den Wohn- und Nutzflächen. Bitte prüfen Sie Ihre Eingaben.";
const std::string k070 =
    "Die Angaben zu weiteren Nutzflächen, die keine Wohnflächen sind, sind unvollständig. Es "
    "müssen die Lage der Räume, die Nutzung und die Nutzfläche in m² angegeben werden.";
const std::string k071 =
    "Sie haben einzelne Nutzflächen, die keine Wohnflächen sind, angegeben. Bitte geben Sie "
    "auch die Summe dieser Nutzflächen an.";

// Fields of building n: directly in the building, in a flat class, a garage entry k, a single area k.
Value building(const char* field, int n, const char* text) { return v(field, {1, n, 1}, text); }
// The second index selects the building and the others stay 1, so building 2 gives {1, 2, 1, 1,
// 1}.
Value flatClass(const char* field, int n, const char* text) { return v(field, {1, n, 1, 1, 1}, text); }
// The entry number k is the fourth of five indexes: entry 2 of building 2 becomes {1, 2, 1, 2, 1}.
Value garage(const char* field, int n, int k, const char* text) { return v(field, {1, n, 1, k, 1}, text); }
// Single areas lie one level deeper than garages. The entry number k is the fifth of six indexes,
// so area 3 of building 1 becomes {1, 1, 1, 1, 3, 1}.
Value singleArea(const char* field, int n, int k, const char* text) {
    return v(field, {1, n, 1, 1, k, 1}, text);
}
// The sum has no entry number because it covers all single areas of its building; errors about it
// therefore use the five-index path, not that of a single area.
Value usableSum(int n, const char* text) { return v("E7423162", {1, n, 1, 1, 1}, text); }

// Three rules divide the cases between them. 010 reports a building with neither year nor mark,
// 011 a year before 1949 whether or not the mark is set, and 012 the mark together with a year
// from 1949. With the mark set, 1948 must give 011 and not 012, and 1949 the reverse. 010 names
// the missing year field, while 012 names the mark.
TEST(GW2ResidentialBuildings, ConstructionYearAndMark) {
    const Value mark = building("E7403113", 1, "1");
    // Building 2 in the three-building case carries another field, which makes it exist without
    // year or mark. A declaration with no building fields at all stays silent. The last case uses
    // building 4 alone, so the number in the text must come from the index and not from a count of
    // buildings.
    expectCases({
        {"mark without year", &gw::mvk_GW2_010, {mark}, {}},
        {"mark without year: 011", &gw::mvk_GW2_011, {mark}, {}},
        {"mark without year: 012", &gw::mvk_GW2_012, {mark}, {}},
        {"second of three buildings without either",
         &gw::mvk_GW2_010,
         {mark, building("E7403115", 2, "2000"), building("E7403114", 3, "1990")},
         {error("GW2_010", "E7403114", {1, 2, 1}, k010)}},
        {"no building at all", &gw::mvk_GW2_010, {type("2")}, {}},
        {"1948 without the mark",
         &gw::mvk_GW2_011,
         {building("E7403114", 1, "1948")},
         {error("GW2_011", "E7403114", {1, 1, 1}, k011(1))}},
        {"1948 with the mark",
         &gw::mvk_GW2_011,
         {mark, building("E7403114", 1, "1948")},
         {error("GW2_011", "E7403114", {1, 1, 1}, k011(1))}},
        {"1948 with the mark: not 012", &gw::mvk_GW2_012, {mark, building("E7403114", 1, "1948")}, {}},
        {"1949 with the mark",
         &gw::mvk_GW2_012,
         {mark, building("E7403114", 1, "1949")},
         {error("GW2_012", "E7403113", {1, 1, 1}, k012(1))}},
        {"1949 with the mark: not 011", &gw::mvk_GW2_011, {mark, building("E7403114", 1, "1949")}, {}},
        {"1949 without the mark", &gw::mvk_GW2_012, {building("E7403114", 1, "1949")}, {}},
        {"1949 without the mark: 010", &gw::mvk_GW2_010, {building("E7403114", 1, "1949")}, {}},
        {"restricted away", &gw::mvk_GW2_011, {building("E7403114", 1, "1948")}, {}, {2}},
        {"whole declaration",
         &gw::mvk_GW2_012,
         {building("E7403113", 4, "1"), building("E7403114", 4, "2001")},
         {error("GW2_012", "E7403113", {1, 4, 1}, k012(4))},
         {0}},
    });
}

// Rules 016 to 019 apply the same check to four pairs of fields: the number of flats and their
// total area must be given together or not at all. The expected entry is placed at the count field
// even when the count is the missing half, so an area in E7403132 alone is reported at E7403131.
TEST(GW2ResidentialBuildings, CountAndAreaOfAFlatClass) {
    const std::string under60 = "Wohnungen mit einer Wohnfläche unter 60 m²";
    const std::string from60 = "Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m²";
    const std::string from100 = "Wohnungen mit einer Wohnfläche von 100 m² und mehr";
    // The closing comma belongs to the sentence built by together(), where this phrase ends with a
    // relative clause.
    const std::string rooms = "weiteren Wohnräumen, die nicht in den Zeilen 11 bis 13 enthalten sind,";
    expectCases({
        {"count without area",
         &gw::mvk_GW2_016,
         {flatClass("E7403131", 1, "2")},
         {error("GW2_016", "E7403131", {1, 1, 1, 1, 1}, together(1, under60))}},
        {"area without count",
         &gw::mvk_GW2_016,
         {flatClass("E7403132", 2, "50")},
         {error("GW2_016", "E7403131", {1, 2, 1, 1, 1}, together(2, under60))}},
        {"both given", &gw::mvk_GW2_016, {flatClass("E7403131", 1, "1"), flatClass("E7403132", 1, "50")}, {}},
        {"both empty", &gw::mvk_GW2_016, {building("E7403114", 1, "1990")}, {}},
        {"60 to 100: count only",
         &gw::mvk_GW2_017,
         {v("E7403141", {1, 3, 1, 1, 1}, "1")},
         {error("GW2_017", "E7403141", {1, 3, 1, 1, 1}, together(3, from60))}},
        {"from 100: area only",
         &gw::mvk_GW2_018,
         {v("E7403152", {1, 1, 1, 1, 1}, "120")},
         {error("GW2_018", "E7403151", {1, 1, 1, 1, 1}, together(1, from100))}},
        {"further rooms: count only",
         &gw::mvk_GW2_019,
         {v("E7403121", {1, 1, 1, 1, 1}, "2")},
         {error("GW2_019", "E7403121", {1, 1, 1, 1, 1}, together(1, rooms))}},
        {"further rooms: both",
         &gw::mvk_GW2_019,
         {v("E7403121", {1, 1, 1, 1, 1}, "2"), v("E7403122", {1, 1, 1, 1, 1}, "30")},
         {}},
        {"restricted away", &gw::mvk_GW2_016, {flatClass("E7403131", 1, "2")}, {}, {2}},
    });
}

// Both garage rules ask whether an area divides by 15 without remainder: 040 for the exempt area
// and 041 for the reduced one. 30 passes, while 20 and 35 each leave 5 and are reported.
TEST(GW2ResidentialBuildings, GarageAreasInStepsOf15) {
    std::vector<Case> cases;
    // 0 is included because it also divides by 15 without remainder and must not count as an
    // error.
    for (const char* area : {"15", "30", "0", "150"})
        cases.push_back({area, &gw::mvk_GW2_040, {garage("E7421002", 1, 1, area)}, {}});
    cases.push_back({"20",
                     &gw::mvk_GW2_040,
                     {garage("E7421002", 1, 1, "20")},
                     {error("GW2_040", "E7421002", {1, 1, 1, 1, 1}, k040)}});
    cases.push_back({"35",
                     &gw::mvk_GW2_040,
                     {garage("E7421002", 1, 1, "35")},
                     {error("GW2_040", "E7421002", {1, 1, 1, 1, 1}, k040)}});
    // A described exemption without an area is not a matter for 040, which needs a number to
    // divide.
    cases.push_back(
        {"exemption without area", &gw::mvk_GW2_040, {garage("E7421001", 1, 1, "Stellplatz")}, {}});
    // Of four entries in three buildings just one is wrong. The expected path {1, 2, 1, 2, 1}
    // shows that the building and the entry within it are both tracked, and that the correct 30
    // beside it is not reported.
    cases.push_back({"building 2 with 30 and 35 of three",
                     &gw::mvk_GW2_040,
                     {garage("E7421002", 1, 1, "15"), garage("E7421002", 2, 1, "30"),
                      garage("E7421002", 2, 2, "35"), garage("E7421002", 3, 1, "45")},
                     {error("GW2_040", "E7421002", {1, 2, 1, 2, 1}, k040)}});
    // Entry 3 is filled while entries 1 and 2 are absent, so the search must not stop at the first
    // gap.
    cases.push_back({"concession of 20",
                     &gw::mvk_GW2_041,
                     {garage("E7421005", 1, 3, "20")},
                     {error("GW2_041", "E7421005", {1, 1, 1, 3, 1}, k041)}});
    cases.push_back({"concession of 45", &gw::mvk_GW2_041, {garage("E7421005", 1, 1, "45")}, {}});
    // An area of 20 is reported without the restriction, so the silence here comes from {2} alone.
    cases.push_back({"restricted away", &gw::mvk_GW2_040, {garage("E7421002", 1, 1, "20")}, {}, {2}});
    cases.push_back({"restricted away", &gw::mvk_GW2_041, {garage("E7421005", 1, 1, "20")}, {}, {2}});
    expectCases(cases);
}

// 1101 gives a hint for a building without any living data; garage data does not count as such,
// but an area for further living rooms does. 1120 compares the usable sum with the living areas of
// the same building and gives a hint when they are equal. It stays silent for type 2 even when
// both are 50.
TEST(GW2ResidentialBuildings, LivingAreaClassesAndUsableAreas) {
    // The living areas add up to 50 + 70 = 120, so a usable sum of 120 triggers 1120 and 100 does
    // not.
    const Values rental{type("4"), flatClass("E7403132", 1, "50"), v("E7403142", {1, 1, 1, 1, 1}, "70")};
    // The list is taken by value, so each case gets its own copy and rental stays unchanged for
    // the next one.
    auto with = [](Values values, const Value& more) {
        values.push_back(more);
        return values;
    };
    expectCases({
        {"building 2 with garage data only",
         &gw::mvk_GW2_1101,
         {flatClass("E7403131", 1, "1"), v("E7403171", {1, 2, 1, 1}, "2"), flatClass("E7403151", 3, "1")},
         {hint("GW2_1101", "E7403131", {1, 2, 1, 1, 1}, k1101)}},
        {"only further living rooms", &gw::mvk_GW2_1101, {v("E7403122", {1, 1, 1, 1, 1}, "30")}, {}},
        {"no building", &gw::mvk_GW2_1101, {type("2")}, {}},
        {"restricted away", &gw::mvk_GW2_1101, {v("E7403171", {1, 2, 1, 1}, "2")}, {}, {2}},
        {"usable sum 120 equals the living areas",
         &gw::mvk_GW2_1120,
         with(rental, usableSum(1, "120")),
         {hint("GW2_1120", "E7423162", {1, 1, 1, 1, 1}, k1120)}},
        {"usable sum 100", &gw::mvk_GW2_1120, with(rental, usableSum(1, "100")), {}},
        {"usable sum 0", &gw::mvk_GW2_1120, with(rental, usableSum(1, "0")), {}},
        {"no usable sum", &gw::mvk_GW2_1120, rental, {}},
        {"type 2 with equal sums",
         &gw::mvk_GW2_1120,
         {type("2"), flatClass("E7403132", 1, "50"), usableSum(1, "50")},
         {}},
        {"restricted away", &gw::mvk_GW2_1120, with(rental, usableSum(1, "120")), {}, {2}},
    });
}

// 070 wants location, use and area for each single entry that is started; 071 wants a sum once a
// building has an area. 070 places its error at the location field even when the location is the
// part that was given. Two incomplete entries give two errors in index order, whereas several
// areas without a sum give one 071 for the building.
TEST(GW2ResidentialBuildings, SingleFurtherUsableAreas) {
    const Value location = singleArea("E7421502", 1, 1, "Keller");
    const Value use = singleArea("E7421503", 1, 1, "Lager");
    const Value area = singleArea("E7421504", 1, 1, "20");
    // An area of "-" is treated differently by the two rules: it completes the entry for 070, but
    // does not make 071 ask for a sum. A sum of 0 does count as a given sum.
    expectCases({
        {"complete single area",
         &gw::mvk_Einzelangaben_weitere_Nutzflaechen_unvollstaendig,
         {location, use, area, usableSum(1, "20")},
         {}},
        {"location and area without use",
         &gw::mvk_Einzelangaben_weitere_Nutzflaechen_unvollstaendig,
         {location, area},
         {error("GW2_070", "E7421502", {1, 1, 1, 1, 1, 1}, k070)}},
        {"only an area",
         &gw::mvk_Einzelangaben_weitere_Nutzflaechen_unvollstaendig,
         {area},
         {error("GW2_070", "E7421502", {1, 1, 1, 1, 1, 1}, k070)}},
        {"second and third of three partly filled",
         &gw::mvk_Einzelangaben_weitere_Nutzflaechen_unvollstaendig,
         {location, use, area, singleArea("E7421502", 1, 2, "Dach"), singleArea("E7421504", 1, 3, "5")},
         {error("GW2_070", "E7421502", {1, 1, 1, 1, 2, 1}, k070),
          error("GW2_070", "E7421502", {1, 1, 1, 1, 3, 1}, k070)}},
        {"location, use and a refused area",
         &gw::mvk_Einzelangaben_weitere_Nutzflaechen_unvollstaendig,
         {location, use, singleArea("E7421504", 1, 1, "-")},
         {}},
        {"restricted away", &gw::mvk_Einzelangaben_weitere_Nutzflaechen_unvollstaendig, {area}, {}, {2}},
        {"areas without sum",
         &gw::mvk_Einzelangaben_weitere_Nutzflaechen_ohne_Summe,
         {location, use, area, singleArea("E7421504", 1, 2, "5")},
         {error("GW2_071", "E7423162", {1, 1, 1, 1, 1}, k071)}},
        {"location and use only",
         &gw::mvk_Einzelangaben_weitere_Nutzflaechen_ohne_Summe,
         {location, use},
         {}},
        {"sum of 0", &gw::mvk_Einzelangaben_weitere_Nutzflaechen_ohne_Summe, {area, usableSum(1, "0")}, {}},
        {"refused area only",
         &gw::mvk_Einzelangaben_weitere_Nutzflaechen_ohne_Summe,
         {location, use, singleArea("E7421504", 1, 1, "-")},
         {}},
        {"only the second building without sum",
         &gw::mvk_Einzelangaben_weitere_Nutzflaechen_ohne_Summe,
         {flatClass("E7403131", 1, "1"), singleArea("E7421504", 2, 1, "12")},
         {error("GW2_071", "E7423162", {1, 2, 1, 1, 1}, k071)}},
        {"no further usable areas",
         &gw::mvk_Einzelangaben_weitere_Nutzflaechen_ohne_Summe,
         {flatClass("E7403131", 1, "1")},
         {}},
        {"restricted away", &gw::mvk_Einzelangaben_weitere_Nutzflaechen_ohne_Summe, {area}, {}, {2}},
    });
}

// An unreadable number at building 3: one evaluation error, at building 1, and building 4 is not evaluated.
TEST(GW2ResidentialBuildings, EvaluationErrorAtTheThirdBuilding) {
    // In buildings 1 and 2 the sums differ from the living areas, so they give no hint. Building 4
    // has 80 in both and would give one if it were reached, which makes its absence from the
    // result meaningful.
    const Values values{type("4"),          flatClass("E7403132", 1, "50"),
                        usableSum(1, "40"), flatClass("E7403132", 2, "60"),
                        usableSum(2, "30"), flatClass("E7403132", 3, "70"),
                        usableSum(3, "x1"), flatClass("E7403132", 4, "80"),
                        usableSum(4, "80")};
    // The whole list is compared, so an additional hint would fail the test. The expected text
    // also contains the number parser's own message, and a change to that wording has to be
    // repeated here.
    EXPECT_EQ(run(&gw::mvk_GW2_1120, values),
              (std::vector<std::string>{hint("GW2_1120", "E7423162", {1, 1, 1, 1, 1},
                                             "Es trat ein Fehler beim Auswerten der Datenprüfung auf: "
                                             "RationalNumber(\"x1\"): unexpected character 'x' (U+0078) at "
                                             "index 0.")}));
}

}  // namespace

namespace {

// Five owners raise the largest occurrence at the building's level to 5; the buildings 2 to 5 do not exist.
TEST(GW2ResidentialBuildings, FiveOwnersAndOneCompleteBuildingAreSilent) {
    // Building 1 has a year without the mark, a count with its area, and a garage area of 15, so
    // the rules for these fields find nothing to report.
    Values values{unit("2"),
                  type("2"),
                  building("E7403114", 1, "1990"),
                  flatClass("E7403131", 1, "1"),
                  flatClass("E7403132", 1, "50"),
                  garage("E7421001", 1, 1, "Stellplatz"),
                  garage("E7421002", 1, 1, "15"),
                  garage("E7421003", 1, 1, "1")};
    // The owner number sits at the same place in the path as a building number, so owner 5 has {1,
    // 5, 1} just as building 5 would. A rule that took this index for a building would report
    // missing data for 2 to 5.
    for (int owner = 1; owner <= 5; ++owner)
        values.push_back(v("E7404513", {1, owner, 1}, "Muster"));
    // The list includes the rules that report missing data, such as 010 and 1101, which would be
    // the first to react to a building that is not there.
    for (Rule rule : {&gw::mvk_GW2_010,
                      &gw::mvk_GW2_011,
                      &gw::mvk_GW2_012,
                      &gw::mvk_GW2_013,
                      &gw::mvk_GW2_014,
                      &gw::mvk_GW2_015,
                      &gw::mvk_GW2_016,
                      &gw::mvk_GW2_017,
                      &gw::mvk_GW2_018,
                      &gw::mvk_GW2_019,
                      &gw::mvk_GW2_040,
                      &gw::mvk_GW2_041,
                      &gw::mvk_GW2_1101,
                      &gw::mvk_GW2_1120,
                      &gw::mvk_GW2_1031,
                      &gw::mvk_GW2_009,
                      &gw::mvk_Einzelangaben_weitere_Nutzflaechen_unvollstaendig,
                      &gw::mvk_Einzelangaben_weitere_Nutzflaechen_ohne_Summe,
                      &gw::mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Garagen,
                      &gw::mvk_Angaben_Steuerverguenstigung_unvollstaendig_bei_Garagen,
                      &gw::mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Wohn_unter60,
                      &gw::mvk_Angaben_Steuerbefreiung_unvollstaendig_bei_Weitere_Nutzfl_Einz}) {
        // Each rule runs twice, without an explicit restriction and with {0}, and must return an
        // empty list both times.
        EXPECT_EQ(run(rule, values), std::vector<std::string>{});
        EXPECT_EQ(run(rule, values, {0}), std::vector<std::string>{});
    }
}

}  // namespace

namespace {

// k19 and k20 belong to upper limits of the total area, k6 and k7 to lower limits. The class from
// 60 to 100 m² has one of each.
const std::string k19 =
    "Bei den Angaben zu Wohnungen mit einer Wohnfläche bis unter 60 m² ist die angegebene gesamte "
    "Wohnfläche höher als die Maximalsumme der Wohnflächen der einzelnen Wohnungen.";
const std::string k20 =
    "Bei den Angaben zu Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m² ist die angegebene "
    "gesamte Wohnfläche höher als die Maximalsumme der Wohnflächen der einzelnen Wohnungen.";
const std::string k6 =
    "Bei den Angaben zu Wohnungen mit einer Wohnfläche von 60 m² bis unter 100 m² ist die angegebene "
    "gesamte Wohnfläche niedriger als die Summe der Wohnflächen der einzelnen Wohnungen.";
const std::string k7 =
    "Bei den Angaben zu Wohnungen mit einer Wohnfläche von 100 m² und mehr ist die angegebene "
    "gesamte Wohnfläche niedriger als die Summe der Wohnflächen der einzelnen Wohnungen.";
const std::string k072 =
    "Sie haben die Summe der Nutzflächen, die keine Wohnflächen sind, angegeben. Es wurden jedoch "
    "keine Nutzflächen, die keine Wohnflächen sind, erklärt.";
const std::string k073 =
    "Die Summe der Nutzflächen, die keine Wohnflächen sind, stimmt nicht mit der sich rechnerisch "
    "ergebenden Summe der einzelnen Nutzflächen überein.";

// Gives the same path as flatClass; here the field name comes from a table row.
Value classField(const char* field, int n, const char* text) { return v(field, {1, n, 1, 1, 1}, text); }

TEST(GW2ResidentialBuildings, LivingAreaAgainstTheNumberOfFlats) {
    // One row describes one building with a flat count and a total area. The id is kept apart from
    // the rule because the expected entry carries the id, which differs from the function's name.
    struct Row {
        Rule rule;
        const char* id;
        const char* count;
        const char* area;
        const char* flats;
        const char* total;
        const std::string* message;  // null: no error
    };
    // The limit is the number of flats times the bound of the class. Two flats under 60 m² allow
    // 120, so 121 is an error; two from 60 m² need at least 120, so 119 is an error. With 0 flats
    // the limit is 0: an area of 10 breaks the upper limit but meets the lower one. Without a
    // count or without an area there is nothing to compare.
    const std::vector<Row> rows{
        {&gw::mvk_GW2_Maximalsumme_Wohnflaeche_20_bis_unter_60qm, "Grundsteuer_19", "E7403131", "E7403132",
         "2", "121", &k19},
        {&gw::mvk_GW2_Maximalsumme_Wohnflaeche_20_bis_unter_60qm, "Grundsteuer_19", "E7403131", "E7403132",
         "2", "120", nullptr},
        {&gw::mvk_GW2_Maximalsumme_Wohnflaeche_20_bis_unter_60qm, "Grundsteuer_19", "E7403131", "E7403132",
         "0", "10", &k19},
        {&gw::mvk_GW2_Maximalsumme_Wohnflaeche_60_bis_unter_100qm, "Grundsteuer_20", "E7403141", "E7403142",
         "2", "201", &k20},
        {&gw::mvk_GW2_Maximalsumme_Wohnflaeche_60_bis_unter_100qm, "Grundsteuer_20", "E7403141", "E7403142",
         "2", "200", nullptr},
        {&gw::mvk_GW2_Mindestsumme_Wohnflaeche_60_bis_unter_100qm, "Grundsteuer_6", "E7403141", "E7403142",
         "2", "119", &k6},
        {&gw::mvk_GW2_Mindestsumme_Wohnflaeche_60_bis_unter_100qm, "Grundsteuer_6", "E7403141", "E7403142",
         "2", "120", nullptr},
        {&gw::mvk_GW2_Mindestsumme_Wohnflaeche_60_bis_unter_100qm, "Grundsteuer_6", "E7403141", "E7403142",
         "0", "10", nullptr},
        {&gw::mvk_GW2_Mindestsumme_Wohnflaeche_ab_100qm, "Grundsteuer_7", "E7403151", "E7403152", "3", "299",
         &k7},
        {&gw::mvk_GW2_Mindestsumme_Wohnflaeche_ab_100qm, "Grundsteuer_7", "E7403151", "E7403152", "3", "300",
         nullptr},
        {&gw::mvk_GW2_Mindestsumme_Wohnflaeche_ab_100qm, "Grundsteuer_7", "E7403151", "E7403152", "", "50",
         nullptr},
        {&gw::mvk_GW2_Maximalsumme_Wohnflaeche_20_bis_unter_60qm, "Grundsteuer_19", "E7403131", "E7403132",
         "2", "", nullptr},
    };
    std::vector<Case> cases;
    for (const Row& r : rows) {
        // The year gives building 1 a value in every case, even when the count or the area is left
        // out.
        Values values{v("E7403114", {1, 1, 1}, "1990")};
        // Tests the first character, so an empty text leaves the field out of the declaration
        // instead of passing an empty value.
        if (*r.flats)
            values.push_back(classField(r.count, 1, r.flats));
        if (*r.total)
            values.push_back(classField(r.area, 1, r.total));
        // A null message becomes an empty expectation. Both branches name the vector type because
        // a bare brace list is not allowed as an operand of the conditional operator. The error is
        // placed at the area field, not at the count.
        cases.push_back({r.id, r.rule, values,
                         r.message
                             ? std::vector<std::string>{error(r.id, r.area, {1, 1, 1, 1, 1}, *r.message)}
                             : std::vector<std::string>{}});
        // Every row is repeated under {2} and must then be silent, including those that report an
        // error above.
        cases.push_back({"restricted away", r.rule, values, {}, {2}});
    }
    expectCases(cases);
}

// 073 compares the sum with the added single areas, and 072 reports a sum without any single area.
// They do not overlap: with no area present 072 reports and 073 stays silent.
TEST(GW2ResidentialBuildings, SumOfTheFurtherUsableAreas) {
    const Value a10 = singleArea("E7421504", 1, 1, "10");
    const Value a20 = singleArea("E7421504", 1, 2, "20");
    // 10 + 20 matches 30 but not 25, and an entry without an area adds nothing. Location and use
    // alone do not count as an area for 072, whereas an area of 0 does. A sum of 0 is still a
    // given sum, but "-" is not. Sums are kept per building: 5 against 6 in building 2 is reported
    // there although building 1 is correct.
    expectCases({
        {"30 with 10 and 20",
         &gw::mvk_Summe_weitere_Nutzflaechen_fehlerhaft,
         {usableSum(1, "30"), a10, a20},
         {}},
        {"25 with 10 and 20",
         &gw::mvk_Summe_weitere_Nutzflaechen_fehlerhaft,
         {usableSum(1, "25"), a10, a20},
         {error("GW2_073", "E7423162", {1, 1, 1, 1, 1}, k073)}},
        {"20 with 10, 10 and a third without area",
         &gw::mvk_Summe_weitere_Nutzflaechen_fehlerhaft,
         {usableSum(1, "20"), a10, singleArea("E7421504", 1, 2, "10"), singleArea("E7421502", 1, 3, "Dach"),
          singleArea("E7421503", 1, 3, "Lager")},
         {}},
        {"a sum without single areas: 072",
         &gw::mvk_Summe_weitere_Nutzflaechen_ohne_Einzelangaben,
         {usableSum(1, "20")},
         {error("GW2_072", "E7423162", {1, 1, 1, 1, 1}, k072)}},
        {"a sum without single areas: no 073",
         &gw::mvk_Summe_weitere_Nutzflaechen_fehlerhaft,
         {usableSum(1, "20")},
         {}},
        {"single areas with location and use only",
         &gw::mvk_Summe_weitere_Nutzflaechen_ohne_Einzelangaben,
         {usableSum(1, "20"), singleArea("E7421502", 1, 1, "Dach"), singleArea("E7421503", 1, 1, "Lager")},
         {error("GW2_072", "E7423162", {1, 1, 1, 1, 1}, k072)}},
        {"a sum of 0 without single areas",
         &gw::mvk_Summe_weitere_Nutzflaechen_ohne_Einzelangaben,
         {usableSum(1, "0")},
         {error("GW2_072", "E7423162", {1, 1, 1, 1, 1}, k072)}},
        {"a sum of 0 with single areas of 0: 072",
         &gw::mvk_Summe_weitere_Nutzflaechen_ohne_Einzelangaben,
         {usableSum(1, "0"), singleArea("E7421504", 1, 1, "0")},
         {}},
        {"a sum of 0 with single areas of 0: 073",
         &gw::mvk_Summe_weitere_Nutzflaechen_fehlerhaft,
         {usableSum(1, "0"), singleArea("E7421504", 1, 1, "0")},
         {}},
        {"no sum", &gw::mvk_Summe_weitere_Nutzflaechen_fehlerhaft, {a10, a20}, {}},
        {"a refused sum",
         &gw::mvk_Summe_weitere_Nutzflaechen_ohne_Einzelangaben,
         {singleArea("E7421502", 1, 1, "Dach"), usableSum(1, "-")},
         {}},
        {"the second building's sum wrong",
         &gw::mvk_Summe_weitere_Nutzflaechen_fehlerhaft,
         {usableSum(1, "30"), a10, a20, usableSum(2, "5"), singleArea("E7421504", 2, 1, "6")},
         {error("GW2_073", "E7423162", {1, 2, 1, 1, 1}, k073)}},
        {"restricted away",
         &gw::mvk_Summe_weitere_Nutzflaechen_fehlerhaft,
         {usableSum(1, "25"), a10, a20},
         {},
         {2}},
    });
}

}  // namespace

}  // namespace NUBO_TU
