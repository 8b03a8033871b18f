/*
 * Checks two rules for the date on which a new land register entry was applied for. 035 reports
 * the date when the declared property type is neither 5 nor 6, and 037 reports a date after the
 * day of the run. Both place their error at the date field, and without a date 037 has nothing to
 * report.
 */
#include <gtest/gtest.h>

#include "grundsteuerwert/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
using namespace gw2test;

const std::string k035 =
    "Sie haben im Abschnitt \"Zusätzliche Angabe bei Wohnungs-/Teileigentum\" angegeben, dass ein Antrag auf "
    "Neueintragung beim Grundbuchamt eingereicht wurde. Bei der Art des Grundstücks wurde aber kein "
    "Wohnungs- oder "
    "Teileigentum angegeben.";
const std::string k037 =
    "Das angegebene Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht "
    "wurde, liegt in der Zukunft.";

// The date is passed as day.month.year text, and "-" stands for a refused value.
Value applied(const char* date) { return v("E7423601", {1, 1, 1}, date); }

// The run's date is 15 March 2025.
TEST(GW2Condominium, ApplicationForANewEntry) {
    const std::vector<int> at{1, 1, 1};
    // 035 stays silent without a type, since there is nothing to contradict, and still reports
    // under {2}. For 037 the day of the run itself is allowed, so 16.03.2025 is the first date
    // reported.
    expectCases({
        {"type 5", &gw::mvk_GW2_035, {type("5"), applied("01.02.2024")}, {}},
        {"type 6", &gw::mvk_GW2_035, {type("6"), applied("01.02.2024")}, {}},
        {"type 1",
         &gw::mvk_GW2_035,
         {type("1"), applied("01.02.2024")},
         {error("GW2_035", "E7423601", at, k035)}},
        {"type 7",
         &gw::mvk_GW2_035,
         {type("7"), applied("01.02.2024")},
         {error("GW2_035", "E7423601", at, k035)}},
        {"no type", &gw::mvk_GW2_035, {applied("01.02.2024")}, {}},
        {"not restricted",
         &gw::mvk_GW2_035,
         {type("7"), applied("01.02.2024")},
         {error("GW2_035", "E7423601", at, k035)},
         {2}},
        {"the run's date", &gw::mvk_GW2_037, {applied("15.03.2025")}, {}},
        {"the following day",
         &gw::mvk_GW2_037,
         {applied("16.03.2025")},
         {error("GW2_037", "E7423601", at, k037)}},
        {"the day before", &gw::mvk_GW2_037, {applied("14.03.2025")}, {}},
        {"no date", &gw::mvk_GW2_037, {type("5")}, {}},
        {"refused date", &gw::mvk_GW2_037, {type("5"), applied("-")}, {}},
    });
}

}  // namespace

}  // namespace NUBO_TU
