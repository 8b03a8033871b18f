// The land-register application date against the valuation date in the Hamburg property annex.

#include "PropertyAnnexCases.h"

namespace NUBO_TU {

namespace {

using namespace hhgw2test;
namespace hh = nubo_grundsteuerhh_2;

// The hint expected when the application date lies after the valuation date, in full because the
// cases compare the text as well as the place.
const std::string k617 =
    "Das Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, liegt nach dem "
    "Stichtag der Erklärung zur Feststellung des Grundsteuerwerts. Passen Sie gegebenenfalls den Stichtag "
    "oder das Antragsdatum an.";
const std::string k618 =
    "Das Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, liegt mehr als ein "
    "Jahr vor dem Stichtag der Erklärung zur Feststellung des Grundsteuerwerts. Ist das Wohnungs- oder "
    "Teileigentumsgrundbuchblatt zum Stichtag bereits angelegt, ist keine Angabe zum Antragsdatum "
    "erforderlich.";

// Repetition indices at which both hints are expected on the date field.
const std::vector<int> kAt{1, 1, 1};
Value period(const std::string& year) { return {"Zeitraum", {1, 1}, year}; }
Value application(const std::string& date) { return once("E7421725", date); }

// The valuation date is 1 January of the period, and both limits are themselves allowed. For
// period 2022, an application on 01.01.2022 or on 01.01.2021 gives no hint, while one day later
// than the first gives GW2_617 and one day earlier than the second gives GW2_618.
TEST(HhApplicationDate, AgainstTheValuationDate) {
    // Both ids go with each case, so a case expecting one hint also shows that the other rule
    // stays silent.
    const std::set<std::string> ids{"GW2_617", "GW2_618"};
    expectCases({
        {"01.01.2022", {period("2022"), application("01.01.2022")}, ids, {}},
        {"02.01.2022",
         {period("2022"), application("02.01.2022")},
         ids,
         {hint("GW2_617", "E7421725", kAt, k617)}},
        {"31.12.2020",
         {period("2022"), application("31.12.2020")},
         ids,
         {hint("GW2_618", "E7421725", kAt, k618)}},
        {"01.01.2021", {period("2022"), application("01.01.2021")}, ids, {}},
        {"29.02.2020",
         {period("2022"), application("29.02.2020")},
         ids,
         {hint("GW2_618", "E7421725", kAt, k618)}},
        {"no period", {application("31.12.2020")}, ids, {}},
        {"no date", {period("2022")}, ids, {}},
        // One year later lies beyond the calendar: the rule's evaluation error.
        {"31.12.9999",
         {period("2022"), application("31.12.9999")},
         ids,
         {hint("GW2_617", "E7421725", kAt, k617), hint("GW2_618", "E7421725", kAt,
                                                       "Es trat ein Fehler beim Auswerten der Datenprüfung "
                                                       "auf: Year is out of valid range: 1400..9999")}},
    });
}

// A period outside 1400 to 9999 builds no valuation date (the formal check refuses such a period).
TEST(HhApplicationDate, APeriodWithoutDateOnTheRuleAlone) {
    // 1399 is one year below the calendar's range. Were it read as a date, the application in 2022
    // would lie after it and GW2_617 would report, so the empty result shows that the rule stops
    // without a valuation date.
    const Values values{period("1399"), application("02.01.2022")};
    EXPECT_EQ(run(&hh::mvk_GW2_617, values, {0}), std::vector<std::string>{});
    // Period 0000 likewise must give no line from the second rule, neither its hint nor an
    // evaluation error.
    EXPECT_EQ(run(&hh::mvk_GW2_618, {period("0000"), application("01.01.1990")}, {0}),
              std::vector<std::string>{});
}

}  // namespace

}  // namespace NUBO_TU
