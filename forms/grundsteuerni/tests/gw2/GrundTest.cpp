// Land of the Lower Saxony property annex: the municipality and the parcel rows of its blocks.

#include "grundsteuerni/tests/gw2/AnnexTestSupport.h"

namespace {

using namespace nigw2test;

const std::string k212 =
    "Bei der gemeindebezogenen Aufstellung der Gemarkung(en) und Flurstück(e) des Grundvermögens fehlt die "
    "Angabe der Gemeinde. Bitte ergänzen Sie ihre Angaben.";
const std::string k213 =
    "Zur Gemeinde $E7423510@-2@1@1@e@1@1.Wert$ wurden keine Angaben zu Gemarkung(en) und Flurstück(e) des "
    "Grundvermögens getätigt.";

const Value kLandOfBlock1 = parcel("E7423516", 1, 1, "500");

TEST(NiLand, MunicipalityAndParcelsOfTheBlocks) {
    const std::set<std::string> ids{"GW2_212", "GW2_213"};
    expectCases({
        {"three blocks with parcels, the second without municipality",
         {municipality(1, "Achim, Stadt"), kLandOfBlock1, parcel("E7423516", 2, 1, "300"),
          municipality(3, "Hannover"), parcel("E7423516", 3, 1, "200")},
         ids,
         {error("GW2_212", "E7423510", {1, 1, 2, 1, 1}, k212)}},
        {"a municipality without parcels",
         {municipality(1, "Achim, Stadt"), kLandOfBlock1, municipality(2, "Hannover")},
         ids,
         {error("GW2_213", "E7423516", {1, 1, 2, 1, 1, 1}, expand(k213, "Hannover"))}},
        {"a municipality with one parcel", {municipality(1, "Achim, Stadt"), kLandOfBlock1}, ids, {}},
    });
}

// Three blocks and five buildings: the blocks 4 and 5 count as present through the buildings (both stand at
// the same level) and stay silent.
TEST(NiLand, BlocksBesideMoreBuildings) {
    Values values{municipality(1, "Achim, Stadt"), kLandOfBlock1, municipality(2, "Hannover"),
                  parcel("E7423516", 2, 1, "300"), municipality(3, "Hannover")};
    for (int w = 1; w <= 5; ++w)
        values.push_back(building("E7423611", w, "Haus"));
    EXPECT_EQ(
        check(values, {"GW2_212", "GW2_213"}),
        std::vector<std::string>{error("GW2_213", "E7423516", {1, 1, 3, 1, 1, 1}, expand(k213, "Hannover"))});
}

}  // namespace
