/*
 * Tests the three rules that demand a yield figure for a use of a parcel. use builds the values of
 * one use, at the finding line expected at its yield field, and kMissing the end of the message
 * that the rules share. Two rules depend on kind and yield alone; the one for agricultural use
 * also looks at the number of parcels, the area and the livestock figures.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using namespace he::test;

// Use u of parcel p of listing g: its kind, and its area and yield when given ("" leaves them out).
StoredValues use(int g, int p, int u, const char* kind, const char* yield, const char* area = "") {
    // Yield comes before area in the parameters, so use(1, 1, 1, "1", "0", "2") means yield 0 and
    // area 2. The parcel number is stored at parcel level with five indices, the use one level
    // deeper with six.
    StoredValues out{{"FlurstueckNr", {1, g, 1, p, 1}, std::to_string(p)},
                     {"E7402121", {1, g, 1, p, u, 1}, kind}};
    if (*yield)
        out.push_back({"E7402123", {1, g, 1, p, u, 1}, yield});
    if (*area)
        out.push_back({"E7402122", {1, g, 1, p, u, 1}, area});
    return out;
}

// The line points at the yield field E7402123 even when the use has no yield stored.
// at("Grundsteuer_10", 1, 1, 2) ends in [1,1,1,1,2,1], with the use as the fifth index.
std::string at(const char* id, int g, int p, int u) {
    return std::string("E ") + id +
           " /GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123[1," + std::to_string(g) +
           ",1," + std::to_string(p) + "," + std::to_string(u) + ",1]";
}

// Starts with a blank because each test puts its own opening, ending in the name of the use,
// directly in front.
const std::string kMissing =
    " fehlt oder ist mit 0 angegeben. Die Angabe einer Ertragsmesszahl ist zwingend erforderlich. Für nicht "
    "geschätzte Flächen ist die durchschnittliche Ertragsmesszahl/Ar der Gemarkung der Berechnung zugrunde "
    "zu "
    "legen.";

TEST(GrundsteuerHEAgricultureAnnex, YieldFigureOfPlantationsAndSeedBreeding) {
    // This rule looks at kind 23 only, and an empty yield is treated like 0. Two uses in different
    // listings give two findings, one for each, in the order of the listings.
    expectRuleCases(&he::mvk_GW3_Ertragsmesszahl_0_Kurzumtriebsplantage,
                    {
                        {"23 empty", use(1, 1, 1, "23", ""), {at("Grundsteuer_10", 1, 1, 1)}},
                        {"23 with 0", use(1, 1, 2, "23", "0"), {at("Grundsteuer_10", 1, 1, 2)}},
                        {"23 with 12", use(1, 1, 1, "23", "12"), {}},
                        // A yield of 0,5, which the formal check refuses, is a value other than 0.
                        {"23 with 0,5", use(1, 1, 1, "23", "0,5"), {}},
                        {"21 empty", use(1, 1, 1, "21", ""), {}},
                        {"23 twice",
                         join({use(1, 1, 1, "23", ""), use(2, 1, 1, "23", "0")}),
                         {at("Grundsteuer_10", 1, 1, 1), at("Grundsteuer_10", 2, 1, 1)}},
                    });
    // The same check for kind 21. The last case, kind 23 with yield 0, shows that the two rules do
    // not overlap.
    expectRuleCases(&he::mvk_GW3_Ertragsmesszahl_0_Saatzucht,
                    {{"21 empty", use(1, 1, 1, "21", ""), {at("Grundsteuer_9", 1, 1, 1)}},
                     {"21 with 0", use(1, 2, 1, "21", "0"), {at("Grundsteuer_9", 1, 2, 1)}},
                     {"21 with 12", use(1, 1, 1, "21", "12"), {}},
                     {"23 with 0", use(1, 1, 1, "23", "0"), {}}});
    EXPECT_EQ(
        findingTexts(ranOn(use(1, 1, 1, "23", ""), &he::mvk_GW3_Ertragsmesszahl_0_Kurzumtriebsplantage)),
        std::vector<std::string>{"Die Ertragsmesszahl bei der Nutzung Kurzumtriebsplantage" + kMissing});
    EXPECT_EQ(findingTexts(ranOn(use(1, 1, 1, "21", ""), &he::mvk_GW3_Ertragsmesszahl_0_Saatzucht)),
              std::vector<std::string>{"Die Ertragsmesszahl bei der Nutzung Saatzucht" + kMissing});
}

TEST(GrundsteuerHEAgricultureAnnex, YieldFigureOfAgriculturalUse) {
    // Owned area goes to E7402211 and leased area to E7402213, both stored once per declaration
    // and not per parcel, hence only three indices.
    auto livestock = [](const char* owned, const char* leased) {
        StoredValues out;
        if (*owned)
            out.push_back({"E7402211", {1, 1, 1}, owned});
        if (*leased)
            out.push_back({"E7402213", {1, 1, 1}, leased});
        return out;
    };
    // Every finding expected below sits at the first use, the one whose yield is 0 or empty.
    const std::string k8 = at("Grundsteuer_8", 1, 1, 1);
    // A yield of 0 passes only if everything fits: one parcel, area 0, owned 0 and leased above 0.
    // Changing one of these, such as area 2, owned 3 or leased 0, brings the finding back, and so
    // does leaving out the livestock values. A second parcel counts even in another listing. An
    // empty yield is reported with two parcels but not with one.
    expectRuleCases(
        &he::mvk_GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung,
        {
            {"two parcels in two sections, yield 0",
             join({use(1, 1, 1, "1", "0"), use(2, 2, 1, "1", "5")}),
             {k8}},
            {"two parcels, yield empty", join({use(1, 1, 1, "1", ""), use(1, 2, 1, "1", "5")}), {k8}},
            {"one parcel, area 0, owned 0, leased 5",
             join({use(1, 1, 1, "1", "0", "0"), livestock("0", "5")}),
             {}},
            {"one parcel, area 0, leased 0", join({use(1, 1, 1, "1", "0", "0"), livestock("0", "0")}), {k8}},
            {"one parcel, area 0, owned 3, leased 5",
             join({use(1, 1, 1, "1", "0", "0"), livestock("3", "5")}),
             {k8}},
            {"one parcel, area 2, owned 0, leased 5",
             join({use(1, 1, 1, "1", "0", "2"), livestock("0", "5")}),
             {k8}},
            {"one parcel, area 0, no livestock annex", use(1, 1, 1, "1", "0", "0"), {k8}},
            {"one parcel, yield empty", join({use(1, 1, 1, "1", ""), livestock("0", "0")}), {}},
            {"two parcels, yield 12", join({use(1, 1, 1, "1", "12"), use(1, 2, 1, "1", "5")}), {}},
        },
        {0});
    EXPECT_EQ(
        findingTexts(ranOn(use(1, 1, 1, "1", "0", "0"),
                           &he::mvk_GW3_Ertragsmesszahl_0_landwirtschaftliche_Nutzung, {0})),
        std::vector<std::string>{"Die Ertragsmesszahl bei der landwirtschaftlichen Nutzung" + kMissing});
}

}  // namespace

}  // namespace NUBO_TU
