/*
 * Checks two hints on the location: GW5_201 for a missing street and GW5_205 for a postcode that
 * does not fit Lower Saxony. Neither is an error, so neither appears when only errors are asked
 * for.
 */
#include "../NiNoticeSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace ninotice;

const std::string k201 = "H GW5_201 /Aenderungsanzeige/Lage/Str[1,1,1]";
const std::string k205 = "H GW5_205 /Aenderungsanzeige/Lage/Plz[1,1,1]";

TEST(GrundsteueraendazniLage, StreetAndPostcode) {
    const std::set<std::string> ids{"GW5_201", "GW5_205"};
    // Bremen's 28195 gives no hint although the city lies outside the state, while Berlin and
    // Dresden do. An empty postcode is not judged at all. In the street case the house number
    // stays filled, and the hint still appears.
    runCases({{"Oldenburg", {}, {}},
              {"Bremen", {lage("Plz", "28195")}, {}},
              {"Berlin", {lage("Plz", "10115")}, {k205}},
              {"Dresden", {lage("Plz", "01067")}, {k205}},
              {"no postcode", {lage("Plz", "")}, {}},
              {"no street", {lage("Str", "")}, {k201}}},
             ids);
    // Hints only: nothing with the error rules.
    EXPECT_EQ(check(with(completeNotice(), {lage("Plz", "10115"), lage("Str", "")}), 0, ids),
              std::vector<std::string>{});
    // Asks for hints with 1; the same postcode gave nothing with 0 just above.
    EXPECT_EQ(
        check(with(completeNotice(), {lage("Plz", "10115")}), 1, ids),
        std::vector<std::string>{
            k205 + ": Sie haben möglicherweise bei \"Lage des Grundstücks / Betriebs der Land- und "
                   "Forstwirtschaft\" die Postleitzahl einer Gemeinde außerhalb Niedersachsens eingegeben. "
                   "Dies passt nicht zum angegebenen Aktenzeichen des Bundeslands Niedersachsen. Bitte "
                   "überprüfen Sie Ihre Angaben."});
    EXPECT_EQ(check(with(completeNotice(), {lage("Str", "")}), 1, {"GW5_201"}),
              std::vector<std::string>{k201 + ": Bei der Lage des Grundstücks / Betriebs der Land- und "
                                              "Forstwirtschaft wurde die Straße nicht angegeben. Sofern die "
                                              "Straße bekannt ist, ergänzen Sie diese bitte."});
}

}  // namespace

}  // namespace NUBO_TU
