// Civil defence and the land-register application date of the Lower Saxony property annex.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using namespace nigw2test;

// Checks three hints: one for a civil defence area entered beside buildings, two for an
// application date too late or too early against the reference date. Cases in expectCases name
// their rules by id, while expectStoreCases and run take a pointer to one rule, which lets a test
// hand it a value that the formal check would refuse.
const std::string k616 =
    "Es wurden Angaben zum Zivilschutz und gleichzeitig zu Gebäude / Gebäudeteilen gemacht. Beachten Sie "
    "bitte, dass Gebäudeflächen für den Zivilschutz nicht zusätzlich als Gebäude / Gebäudeteil zu erfassen "
    "sind.";
const std::string k617 =
    "Das Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, liegt nach dem "
    "Stichtag der Grundsteuererklärung. Passen Sie gegebenenfalls den Stichtag oder das Antragsdatum an.";
const std::string k618 =
    "Das Datum, an dem der Antrag auf Neueintragung beim Grundbuchamt eingereicht wurde, liegt mehr als ein "
    "Jahr vor dem Stichtag der Grundsteuererklärung. Ist das Wohnungs- oder Teileigentumsgrundbuchblatt zum "
    "Stichtag bereits angelegt, ist keine Angabe erforderlich.";

// Index path shared by the civil defence area and the application date; the period sits at the
// shorter path {1, 1}.
const std::vector<int> kField{1, 1, 1};
Value period(const std::string& year) { return v("Zeitraum", {1, 1}, year); }
Value applicationDate(const std::string& date) { return v("E7421725", kField, date); }

TEST(NiCivilDefence, BesideBuildings) {
    // A designation is enough to count as a building here. The hint is placed at the civil defence
    // value, not at the building.
    const std::set<std::string> ids{"GW2_616"};
    expectCases({
        {"120 beside a building",
         {v("E7422371", kField, "120"), building("E7423611", 1, "Haus")},
         ids,
         {hint("GW2_616", "E7422371", kField, k616)}},
        {"no buildings", {v("E7422371", kField, "120")}, ids, {}},
    });
    // 0 is refused by the formal check; on the rule alone it is a value.
    expectStoreCases({{"0 beside a building",
                       &ni::mvk_GW2_616,
                       {v("E7422371", kField, "0"), building("E7423611", 1, "Haus")},
                       {hint("GW2_616", "E7422371", kField, k616)}}});
}

TEST(NiCivilDefence, ApplicationDateAgainstTheReferenceDate) {
    // Period 2025 means the reference date 01.01.2025, and one day later already gives GW2_617.
    // GW2_618 moves the application date on by a year: 01.01.2024 becomes 01.01.2025 and passes,
    // 31.12.2023 becomes 31.12.2024 and is too early. Without a period there is nothing to compare
    // with, so even 31.12.2023 gives no hint.
    const std::set<std::string> ids{"GW2_617", "GW2_618"};
    expectCases({
        {"01.01.2025 under 2025", {period("2025"), applicationDate("01.01.2025")}, ids, {}},
        {"02.01.2025 under 2025",
         {period("2025"), applicationDate("02.01.2025")},
         ids,
         {hint("GW2_617", "E7421725", kField, k617)}},
        {"01.01.2024 under 2025", {period("2025"), applicationDate("01.01.2024")}, ids, {}},
        {"31.12.2023 under 2025",
         {period("2025"), applicationDate("31.12.2023")},
         ids,
         {hint("GW2_618", "E7421725", kField, k618)}},
        {"29.02.2024 under 2025", {period("2025"), applicationDate("29.02.2024")}, ids, {}},
        {"no period", {applicationDate("31.12.2023")}, ids, {}},
        {"errors only", {period("2025"), applicationDate("02.01.2025")}, ids, {}, 0},
    });
    // A date in 9999 cannot be moved by a year: the rule's evaluation error, and the check goes on.
    EXPECT_EQ(run(&ni::mvk_GW2_618, {period("2025"), applicationDate("01.06.9999")}, {0}),
              std::vector<std::string>{
                  hint("GW2_618", "E7421725", kField,
                       "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Year is out of "
                       "valid range: 1400..9999")});
    // GW2_617 compares the date without moving it, so the same value gives its ordinary text
    // instead of an evaluation error.
    EXPECT_EQ(run(&ni::mvk_GW2_617, {period("2025"), applicationDate("01.06.9999")}, {0}),
              std::vector<std::string>{hint("GW2_617", "E7421725", kField, k617)});
}

}  // namespace

}  // namespace NUBO_TU
