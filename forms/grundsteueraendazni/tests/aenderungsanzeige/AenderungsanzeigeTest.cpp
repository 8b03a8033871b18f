/*
 * Checks the five rules on the tax office and the file number at the head of the notice: each must
 * be present, each must belong to Lower Saxony, and the file number must belong to the office
 * named. The rules are exercised in two ways, through the whole validator with values that pass
 * the formal check, and directly on prepared values that would not get that far. A last test pins
 * the full message texts.
 */
#include "../NiNoticeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace ninotice;
namespace ni = nubo_grundsteueraendazni_2;

const std::set<std::string> kIds{"GW5_1401", "GW5_1402", "GW5_1403", "GW5_1404", "GW5_1405"};
// An expected finding is written as severity letter, rule, field path and one index for each level
// of the path, so a field two levels deep ends in [1,1].
const std::string kOffice = "E GW5_1402 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]";
const std::string k1404 = "E GW5_1404 /Aenderungsanzeige/Aktenzeichen[1,1]";
const std::string k1405 = "E GW5_1405 /Aenderungsanzeige/Aktenzeichen[1,1]";

// Offices and file numbers that the formal check accepts, through the validator; hints only: none of the
// five.
TEST(GrundsteueraendazniHead, OfficesAndFileNumbersThroughTheValidator) {
    // Each case changes the complete notice, whose file number starts with its office 2313. A
    // number starting with 9102 breaks two rules, being neither from Lower Saxony nor from 2313.
    // With the office 9102 only GW5_1402 reports, although office and file number differ there
    // too: the comparison of the two stays silent once the office itself is rejected.
    expectHeadThroughTheValidator<Form>(
        {
            {"office and file number of 2313", {}, {}},
            {"no file number",
             {notice("Aktenzeichen", "")},
             {"E GW5_1403 /Aenderungsanzeige/Aktenzeichen[1,1]"}},
            {"file number of office 2314", {notice("Aktenzeichen", "2314412345678901234")}, {k1405}},
            {"Bavarian file number", {notice("Aktenzeichen", "9102412345678901233")}, {k1404, k1405}},
            {"Bavarian office with a file number of 2313",
             {notice("Bundesfinanzamtsnummer", "9102")},
             {kOffice}},
        },
        kIds, {notice("Aktenzeichen", "9102412345678901233")});
}

// Values the formal check or the pipeline stops, on the rules alone.
TEST(GrundsteueraendazniHead, RulesOnPreparedValues) {
    // Covers the limits of the comparisons. Office 0923 contains 23 but does not start with it and
    // is rejected, as are offices that are too short or contain a letter. The file number 230
    // gives no finding, so a number of three characters is not compared with the office. A missing
    // office yields GW5_1401 alone.
    expectHeadRulesOnPreparedValues<Notice>(
        {
            {"no office",
             "",
             "2313412345678901231",
             {"E GW5_1401 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]"}},
            {"office 2301, its file number", "2301", "2301412345678901231", {}},
            {"office 2301, a file number of 2302", "2301", "2302412345678901231", {k1405}},
            {"office 9102", "9102", "2301412345678901231", {kOffice}},
            {"office of one character", "2", "2301412345678901231", {kOffice}},
            {"office A301", "A301", "2301412345678901231", {kOffice}},
            {"office 0923", "0923", "2301412345678901231", {kOffice}},
            {"file number of three characters", "2301", "230", {}},
            {"file number 91...", "2301", "9102412345678901231", {k1404, k1405}},
            {"no file number", "2301", "", {"E GW5_1403 /Aenderungsanzeige/Aktenzeichen[1,1]"}},
        },
        {ni::mvk_GW5_1401, ni::mvk_GW5_1402, ni::mvk_GW5_1403, ni::mvk_GW5_1404, ni::mvk_GW5_1405_nubo});
}

// Each case holds the office, the file number and the rules to run with their full texts. The 2301
// in the first message is the office of that case, filled in by the rule.
TEST(GrundsteueraendazniHead, Messages) {
    expectHeadMessages<Notice>({
        {"2301",
         "2302412345678901231",
         {{ni::mvk_GW5_1405_nubo,
           {"E GW5_1405 /Aenderungsanzeige/Aktenzeichen[1,1]: Das angegebene Aktenzeichen gehört nicht zum "
            "als Empfänger der Grundsteueränderungsanzeige angegebenen niedersächsischen Finanzamt mit der "
            "Bundesfinanzamtsnummer 2301. Bitte prüfen Sie ihre Eingabe."}}}},
        {"9102",
         "9102412345678901231",
         {{ni::mvk_GW5_1402,
           {"E GW5_1402 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]: Das Lagefinanzamt, bei dem die "
            "Grundsteueränderungsanzeige abgegeben werden soll, liegt außerhalb Niedersachsens. Bitte "
            "beachten Sie, dass mit dem aktuellen Programmmodul \"GrundsteuerAendAZNI\" nur die Abgabe einer "
            "Grundsteueränderungsanzeige im Bundesland Niedersachsen möglich ist. Für andere Bundesländer "
            "verwenden Sie bitte das entsprechende Programmmodul des anderen Bundeslands. Wenden Sie sich "
            "diesbezüglich bitte an ihren Softwarehersteller."}},
          {ni::mvk_GW5_1404,
           {"E GW5_1404 /Aenderungsanzeige/Aktenzeichen[1,1]: In Niedersachsen ist bei "
            "der Grundsteueränderungsanzeige ein Aktenzeichen des Landes Niedersachsen "
            "anzugeben."}}}},
        {"",
         "",
         {{ni::mvk_GW5_1401,
           {"E GW5_1401 /Aenderungsanzeige/Bundesfinanzamtsnummer[1,1]: Bitte geben Sie "
            "das Lagefinanzamt, an das die Grundsteueränderungsanzeige gehen soll, an."}},
          {ni::mvk_GW5_1403,
           {"E GW5_1403 /Aenderungsanzeige/Aktenzeichen[1,1]: Bitte geben Sie das Aktenzeichen an."}}}},
    });
}

}  // namespace

}  // namespace NUBO_TU
