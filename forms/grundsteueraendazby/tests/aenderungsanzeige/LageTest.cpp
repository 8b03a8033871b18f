/*
 * Tests the hint GW5_205 for a property whose postcode lies outside Bavaria: first which postcodes
 * raise it, then that it is absent from the error run and carries its full text in the hint run.
 */
#include "../ByNoticeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace bynotice;

const std::string k205 = "H GW5_205 /Aenderungsanzeige/Lage/Plz[1,1,1]";

// Postcodes of Bavaria (63..., 8..., 9...) and of other states.
TEST(GrundsteueraendazbyLage, PostcodeOutsideBavaria) {
    const std::set<std::string> ids{"GW5_205"};
    // The first digit does not decide: 63739 is accepted while 60311 raises the hint. An empty
    // postcode raises nothing. The first row leaves the complete notice unchanged.
    runCases({{"Abenberg", {}, {}},
              {"Aschaffenburg", {lage("Plz", "63739")}, {}},
              {"München", {lage("Plz", "80331")}, {}},
              {"Würzburg", {lage("Plz", "97070")}, {}},
              {"Frankfurt", {lage("Plz", "60311")}, {k205}},
              {"Dresden", {lage("Plz", "01067")}, {k205}},
              {"no postcode", {lage("Plz", "")}, {}}},
             ids);
    // A hint: nothing with the error rules.
    EXPECT_EQ(check(with(completeNotice(), {lage("Plz", "60311")}), 0, ids), std::vector<std::string>{});
    // The same input as above with 1 instead of 0, which selects the hint rules.
    EXPECT_EQ(
        check(with(completeNotice(), {lage("Plz", "60311")}), 1, ids),
        std::vector<std::string>{
            k205 + ": Sie haben möglicherweise bei \"Lage des Grundstücks / Betriebs der Land- und "
                   "Forstwirtschaft\" die Postleitzahl einer Gemeinde außerhalb Bayerns eingegeben. Dies "
                   "passt nicht zum angegebenen Aktenzeichen des Bundeslands Bayern. Bitte überprüfen Sie "
                   "Ihre Angaben."});
}

}  // namespace

}  // namespace NUBO_TU
