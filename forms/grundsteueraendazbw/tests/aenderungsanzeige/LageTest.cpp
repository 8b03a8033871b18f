/*
 * Checks two hints on the location of the property: GW5_205 for a postcode outside
 * Baden-Württemberg and GW5_303 for a district given without its Flur. Most cases change a
 * complete notice and go through the whole check, filtered by rule id. PostcodeOnTheRuleAlone
 * instead puts values straight into a data store and calls the rule function, which reaches input
 * the formal check would refuse. Message texts are compared only in the separate expectations
 * under rule kind 1.
 */
#include "../NoticeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteueraendazbw_2::test;
namespace az = nubo_grundsteueraendazbw_2;

// The number of indices follows the depth of the field: three for Plz directly under Lage, four
// for Flur, which lies one level deeper in Gemarkung_Flurstueck.
const std::string k205 = "H GW5_205 /Aenderungsanzeige/Lage/Plz[1,1,1]";
const std::string k303 = "H GW5_303 /Aenderungsanzeige/Lage/Gemarkung_Flurstueck/Flur[1,1,1,1]";

// The first row changes nothing, so it tests the postcode the complete notice already has. One
// leading digit does not settle the matter: 88045 passes while 80331 gives the hint, and 63928
// passes while 60311 does not. An empty postcode gives no hint.
TEST(GrundsteueraendazbwLocation, Postcode) {
    runCases(
        {
            {"70173", {}, {}},
            {"97877", {location("Plz", "97877")}, {}},
            {"63928", {location("Plz", "63928")}, {}},
            {"88045", {location("Plz", "88045")}, {}},
            {"69117", {location("Plz", "69117")}, {}},
            {"80331", {location("Plz", "80331")}, {k205}},
            {"60311", {location("Plz", "60311")}, {k205}},
            {"07743", {location("Plz", "07743")}, {k205}},
            {"empty", {location("Plz", "")}, {}},
        },
        {"GW5_205"});
    // A hint: not run for errors.
    EXPECT_EQ(findings({location("Plz", "80331")}, 0, {"GW5_205"}), std::vector<std::string>{});
    EXPECT_EQ(findings({location("Plz", "80331")}, 1, {"GW5_205"}),
              std::vector<std::string>{
                  k205 + ": Sie haben möglicherweise bei \"Lage des Grundstücks /Betriebs der Land- und "
                         "Forstwirtschaft\" die Postleitzahl einer Gemeinde außerhalb Baden-Württembergs "
                         "eingegeben. Dies passt nicht zum angegebenen Aktenzeichen des Bundeslands "
                         "Baden-Württemberg. Bitte überprüfen Sie Ihre Angaben."});
}

// Postcodes the formal check refuses, on the rule alone: one character gives no hint.
TEST(GrundsteueraendazbwLocation, PostcodeOnTheRuleAlone) {
    // The second value is the number of hints expected. "8" gives none although "80" gives one, so
    // a single character is not judged; "7A" passes on its leading 7, while "A7" is reported.
    for (const auto& [postcode, hints] : std::vector<std::pair<std::string, std::size_t>>{
             {"8", 0}, {"7", 0}, {"80", 1}, {"7A", 0}, {"A7", 1}}) {
        // A new notice for each postcode keeps an earlier value from affecting the next count.
        Notice n;
        // The data store knows the field as Plz_2, while the paths in the findings and in
        // location() use the element name Plz.
        n.set("Plz_2", {1, 1, 1}, postcode);
        EXPECT_EQ(n.lines(az::mvk_GW5_205_BW).size(), hints) << postcode;
    }
}

// GW5_303 needs three things at once: street and house number both empty, a district given, and no
// Flur. Either half of the street address is enough to silence it, as the two rows that empty only
// Str or only HausNr show.
TEST(GrundsteueraendazbwLocation, Flur) {
    // Both fields must be emptied explicitly, because the complete notice carries a street
    // address.
    const Values noStreet{location("Str", ""), location("HausNr", "")};
    runCases(
        {
            {"street address, no sub-section", {}, {}},
            {"no street address, district without Flur",
             with(noStreet, {cadastral("Gemarkung", "Stuttgart")}),
             {k303}},
            {"no street address, district and Flur",
             with(noStreet, {cadastral("Gemarkung", "Stuttgart"), cadastral("Flur", "12")}),
             {}},
            {"house number alone, district without Flur",
             {location("Str", ""), cadastral("Gemarkung", "Stuttgart")},
             {}},
            {"street alone, district without Flur",
             {location("HausNr", ""), cadastral("Gemarkung", "Stuttgart")},
             {}},
            {"no street address, no sub-section", noStreet, {}},
        },
        {"GW5_303"});
    // The same changes under rule kind 0 give nothing, since GW5_303 is a hint.
    EXPECT_EQ(findings(with(noStreet, {cadastral("Gemarkung", "Stuttgart")}), 0, {"GW5_303"}),
              std::vector<std::string>{});
    EXPECT_EQ(findings(with(noStreet, {cadastral("Gemarkung", "Stuttgart")}), 1, {"GW5_303"}),
              std::vector<std::string>{k303 + ": Sie haben im Abschnitt \"Lage des Grundstücks / Betrieb der "
                                              "Land- und Forstwirtschaft\" Angaben im "
                                              "Unterabschnitt \"Gemarkung und Flurstück\" vorgenommen, da "
                                              "Straße / Hausnummer nicht vorhanden sind. "
                                              "Bei diesen Angaben fehlt jedoch die Angabe der Flur. Sie "
                                              "können diesen Hinweis ignorieren, wenn in der "
                                              "Gemarkung keine Flur vorhanden ist. Bitte lassen Sie in "
                                              "diesem Fall das entsprechende Feld frei und "
                                              "nehmen Sie keine Eintragung vor."});
}

}  // namespace

}  // namespace NUBO_TU
