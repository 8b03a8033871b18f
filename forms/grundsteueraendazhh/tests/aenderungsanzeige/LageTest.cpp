/*
 * Covers two location rules through the validator: the hint GW5_205 for a postcode outside Hamburg
 * and the error GW5_304 for a missing parcel number. The notice starts with a street address and a
 * Hamburg postcode, and each case replaces or clears single fields.
 */
#include "../NoticeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteueraendazhh_2::test;

const std::string k205 = "H GW5_205 /Aenderungsanzeige/Lage/Plz[1,1,1]";
// The anchor is the missing field itself, so the path names a field that has no value.
const std::string k304 = "E GW5_304 /Aenderungsanzeige/Lage/Gemarkung_Flurstueck/Flurstuecksnummer[1,1,1,1]";

TEST(GrundsteueraendazhhLocation, Postcode) {
    // 20095 passes while 25335 and 23552 do not, so the first digit alone cannot decide. An empty
    // postcode gives no hint.
    runCases(
        {
            {"20095", {}, {}},
            {"21073", {location("Plz", "21073")}, {}},
            {"22767", {location("Plz", "22767")}, {}},
            {"27499", {location("Plz", "27499")}, {}},
            {"25335", {location("Plz", "25335")}, {k205}},
            {"19053", {location("Plz", "19053")}, {k205}},
            {"23552", {location("Plz", "23552")}, {k205}},
            {"empty", {location("Plz", "")}, {}},
        },
        {"GW5_205"});
    // A hint: not run for errors.
    EXPECT_EQ(findings({location("Plz", "19053")}, 0, {"GW5_205"}), std::vector<std::string>{});
    EXPECT_EQ(
        findings({location("Plz", "19053")}, 1, {"GW5_205"}),
        std::vector<std::string>{
            k205 + ": Sie haben möglicherweise bei \"Lage des Grundstücks / Betriebs der Land- und "
                   "Forstwirtschaft\" die Postleitzahl einer Gemeinde außerhalb von Hamburg eingegeben. "
                   "Dies passt nicht zur angegebenen Steuernummer aus Hamburg. Bitte überprüfen Sie Ihre "
                   "Angaben."});
}

TEST(GrundsteueraendazhhLocation, ParcelNumber) {
    // Both fields have to be cleared, because either one alone counts as a street address and
    // silences the rule.
    const Values noStreet{location("Str", ""), location("HausNr", "")};
    // With street and house number empty, district 0101 alone gives the error; adding parcel
    // number 12 removes it. Without any entry in the sub-section this rule has nothing to ask for.
    runCases(
        {
            {"street address, no sub-section", {}, {}},
            {"no street address, district without parcel number",
             with(noStreet, {cadastral("Gemarkung", "0101")}),
             {k304}},
            {"no street address, district and parcel number",
             with(noStreet, {cadastral("Gemarkung", "0101"), cadastral("Flurstuecksnummer", "12")}),
             {}},
            {"street alone, district without parcel number",
             {location("HausNr", ""), cadastral("Gemarkung", "0101")},
             {}},
            {"house number alone, district without parcel number",
             {location("Str", ""), cadastral("Gemarkung", "0101")},
             {}},
            {"no street address, no sub-section", noStreet, {}},
        },
        {"GW5_304"});
    // GW5_304 is an error and therefore appears in the run with 0, where the postcode hint does
    // not.
    EXPECT_EQ(findings(with(noStreet, {cadastral("Gemarkung", "0101")}), 0, {"GW5_304"}),
              std::vector<std::string>{
                  k304 +
                  ": Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der Land- und Forstwirtschaft\" "
                  "Angaben im Unterabschnitt \"Gemarkung und Flurstück\" vorgenommen, da Straße / Hausnummer "
                  "nicht vorhanden sind. Bei diesen Angaben fehlt jedoch die Angabe der Flurstücksnummer. "
                  "Bitte ergänzen Sie Ihre Angaben."});
}

}  // namespace

}  // namespace NUBO_TU
