/*
 * Tests the five rules on the tax office number and the file number at the head of the notice,
 * GW5_1201 to GW5_1205. Values that pass the formal check go through the whole validator, while
 * values that would be stopped earlier are given straight to the rule functions. A third test
 * fixes the full message texts. The tables hold only inputs and expected findings; the running and
 * comparing is done by shared helpers.
 */
#include "../ByNoticeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace bynotice;
namespace by = nubo_grundsteueraendazby_2;

// Limits the validator's findings to these rules, so that others raised by the same notice do not
// disturb the comparison.
const std::set<std::string> kIds{"GW5_1201", "GW5_1202", "GW5_1203", "GW5_1204", "GW5_1205"};
// Expected findings without their message: severity, rule id, field path and one index per path
// level. The texts are covered by the Messages test.
const std::string kOffice = "E GW5_1202 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]";
const std::string k1204 = "E GW5_1204 /Aenderungsanzeige/Aktenzeichen[1,1]";
const std::string k1205 = "E GW5_1205 /Aenderungsanzeige/Aktenzeichen[1,1]";

// Offices and file numbers that the formal check accepts, through the validator; hints only: none of the
// five.
TEST(GrundsteueraendazbyHead, OfficesAndFileNumbersThroughTheValidator) {
    // Each row gives a title, the values changed in the complete notice and the findings expected.
    // With office 9201, a file number starting with 9202 is Bavarian but belongs to another
    // office, so only GW5_1205 reports; one starting with 2313 fails GW5_1204 as well.
    expectHeadThroughTheValidator<Form>(
        {
            {"office and file number of 9201", {}, {}},
            {"no file number",
             {notice("Aktenzeichen", "")},
             {"E GW5_1203 /Aenderungsanzeige/Aktenzeichen[1,1]"}},
            {"file number of office 9202", {notice("Aktenzeichen", "9202412345678901238")}, {k1205}},
            {"Lower Saxony file number", {notice("Aktenzeichen", "2313412345678901231")}, {k1204, k1205}},
        },
        kIds, {notice("Aktenzeichen", "2313412345678901231")});
}

// Values the formal check or the pipeline stops, on the rules alone.
TEST(GrundsteueraendazbyHead, RulesOnPreparedValues) {
    // Each row gives a title, office, file number and expected findings. Several rows show where a
    // rule stays silent: office 2313 with a file number of 9201 yields GW5_1202 but no mismatch
    // from GW5_1205, and the file number "910" yields nothing at all. Office "9" is the reverse
    // case, reported by GW5_1205 and not by GW5_1202. The rule functions are listed explicitly, so
    // a new head rule must be added here to be covered.
    expectHeadRulesOnPreparedValues<Notice>(
        {
            {"no office",
             "",
             "9201412345678901235",
             {"E GW5_1201 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]"}},
            {"office 9101, its file number", "9101", "9101412345678901234", {}},
            {"office 9101, a file number of 9102", "9101", "9102412345678901233", {k1205}},
            {"office 2313", "2313", "9201412345678901235", {kOffice}},
            {"office of one character", "9", "9201412345678901235", {k1205}},
            {"office A101", "A101", "9201412345678901235", {kOffice}},
            {"file number of three characters", "9101", "910", {}},
            {"file number A1...", "9101", "A101412345678901234", {k1204, k1205}},
            {"no file number", "9101", "", {"E GW5_1203 /Aenderungsanzeige/Aktenzeichen[1,1]"}},
        },
        {by::mvk_GW5_1201, by::mvk_GW5_1202, by::mvk_GW5_1203, by::mvk_GW5_1204, by::mvk_GW5_1205_nubo});
}

// Each entry gives office, file number and, per rule function, the complete lines expected. The
// GW5_1205 text contains the office number entered, here 9201, so it changes with the input.
// Leaving both values empty brings up the two messages for missing entries together.
TEST(GrundsteueraendazbyHead, Messages) {
    expectHeadMessages<Notice>({
        {"9201",
         "9202412345678901238",
         {{by::mvk_GW5_1205_nubo,
           {"E GW5_1205 /Aenderungsanzeige/Aktenzeichen[1,1]: Das angegebene Aktenzeichen gehört nicht zum "
            "als Empfänger der Grundsteueränderungsanzeige angegebenen bayerischen Finanzamt mit der "
            "Bundesfinanzamtsnummer 9201. Bitte prüfen Sie ihre Eingabe."}}}},
        {"2313",
         "2313412345678901231",
         {{by::mvk_GW5_1202,
           {"E GW5_1202 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]: Das Lagefinanzamt, bei dem die "
            "Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb Bayerns. Bitte beachten "
            "Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZBY\" nur die Abgabe einer "
            "Grundsteueränderungsanzeige im Bundesland Bayern möglich ist. Für andere Bundesländer "
            "verwenden Sie bitte das entsprechende Programmmodul des anderen Bundeslands. Wenden Sie sich "
            "diesbezüglich bitte an ihren Softwarehersteller."}},
          {by::mvk_GW5_1204,
           {"E GW5_1204 /Aenderungsanzeige/Aktenzeichen[1,1]: In Bayern ist bei der "
            "Grundsteueränderungsanzeige ein Aktenzeichen des Landes Bayern anzugeben."}}}},
        {"",
         "",
         {{by::mvk_GW5_1201,
           {"E GW5_1201 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]: Bitte geben Sie das "
            "Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."}},
          {by::mvk_GW5_1203,
           {"E GW5_1203 /Aenderungsanzeige/Aktenzeichen[1,1]: Bitte geben Sie das Aktenzeichen an."}}}},
    });
}

}  // namespace

}  // namespace NUBO_TU
