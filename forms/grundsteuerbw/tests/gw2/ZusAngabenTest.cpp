// The date of the application for entry of the flat or part ownership against the run's current day (the
// tests' runs are on 15 March 2024, 23:59 German local time).

#include "grundsteuerbw/tests/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

using namespace bwannextest;

const std::string k037 =
    "Das angegebene Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, liegt in "
    "der "
    "Zukunft.";

Value applied(const std::string& date) { return v("E7421701", {1, 1, 1}, date); }

TEST(BwLandValueAnnex, ApplicationDateInTheFuture) {
    const std::set<std::string> ids{"GW2_037"};
    const std::string at037 = error("GW2_037", "E7421701", {1, 1, 1}, k037);
    expectCases({
        {"the day before", {applied("14.03.2024")}, ids, {}},
        {"the current day", {applied("15.03.2024")}, ids, {}},
        {"the day after", {applied("16.03.2024")}, ids, {at037}},
        {"years ahead", {applied("01.01.2031")}, ids, {at037}},
        {"no date", {v("E7421322", {1, 1, 1}, "1")}, ids, {}},
    });
}

// A date the formal check refused is no date: no finding.
TEST(BwLandValueAnnex, ApplicationDateThatIsNoDate) {
    expectStoreCases({
        {"not a date", &nubo_grundsteuerbw_2::mvk_GW2_037, {applied("32.13.2024")}, {}},
        {"the day after",
         &nubo_grundsteuerbw_2::mvk_GW2_037,
         {applied("16.03.2024")},
         {error("GW2_037", "E7421701", {1, 1, 1}, k037)}},
    });
}

}  // namespace

}  // namespace NUBO_TU
