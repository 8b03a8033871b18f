#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerhe_2::test;

// Kind 2 of unit, an owner who is a natural person, an annex with the whole property exempt (3) and reduced
// (1), a building of living area 100 with a reduced living area of 120, and an application date after the
// reference date.
const Values kAnnex{
    {"/GW1/Ang_Feststellung/E7401310", {1, 1, 1}, "2"},
    {"/GW1/Eigentumsverh/E7401340", {1, 1, 1}, "0"},
    {"/GW2/Ang_Befreiung/Gesamt/E7401362", {1, 1, 1, 1}, "3"},
    {"/GW2/Ang_Ermaessigung/Gesamt/E7441201", {1, 1, 1, 1}, "1"},
    {"/GW2/Ang_Wohn/E7423611", {1, 1, 1}, "Haus"},
    {"/GW2/Ang_Wohn/E7403615", {1, 1, 1}, "100"},
    {"/GW2/Ang_Wohn/Teile/E7423694", {1, 1, 1, 1}, "1"},
    {"/GW2/Ang_Wohn/Teile/E7423692", {1, 1, 1, 1}, "120"},
    {"/GW2/Zus_Angaben/E7423601", {1, 1, 1}, "02.01.2022"},
    {"/Vorsatz/Zeitraum", {1, 1}, "2022"},
};

const std::set<std::string> kIds{"GW2_HE_02", "GW2_HE_05",  "GW2_HE_09",  "GW2_HE_10",  "GW2_611_HE",
                                 "GW2_604",   "GW2_619_HE", "GW2_617_HE", "GW2_618_HE", "GW2_1016"};

TEST(GrundsteuerHEAnnex, RuleKindsOfTheAnnexRules) {
    const std::vector<std::string> errors{
        "E GW2_HE_10 /GW2/Ang_Grund/Gemarkungen/E7423511[1,1,1,1]",
        "E GW2_HE_02 /GW2/Ang_Befreiung/Gesamt/E7401362[1,1,1,1]",
        "E GW2_HE_05 /GW2/Ang_Befreiung/Gesamt/E7401362[1,1,1,1]",
        "E GW2_HE_09 /GW2/Ang_Ermaessigung/Gesamt/E7441201[1,1,1,1]",
        "E GW2_611_HE /GW2/Ang_Wohn/E7403615[1,1,1]",
    };
    const std::vector<std::string> hints{
        "H GW2_604 /GW2/Ang_Befreiung/Gesamt/E7401362[1,1,1,1]",
        "H GW2_617_HE /GW2/Zus_Angaben/E7423601[1,1,1]",
        "H GW2_619_HE /GW2/Ang_Wohn/E7403615[1,1,1]",
    };
    std::vector<std::string> both = errors;
    both.insert(both.end(), hints.begin(), hints.end());
    EXPECT_EQ(findingLines(checked(kAnnex, 0), kIds), errors);
    std::vector<std::string> sortedHints = findingLines(checked(kAnnex, 1), kIds);
    std::sort(sortedHints.begin(), sortedHints.end());
    EXPECT_EQ(sortedHints, hints);
    std::vector<std::string> sortedBoth = findingLines(checked(kAnnex, 3), kIds);
    std::sort(sortedBoth.begin(), sortedBoth.end());
    std::sort(both.begin(), both.end());
    EXPECT_EQ(sortedBoth, both);
    // Without the annex only the missing annex; the date rules run and find nothing.
    EXPECT_EQ(findingLines(checked({kAnnex[0], kAnnex[1], kAnnex.back()}, 3), kIds),
              std::vector<std::string>{"E GW2_1016 /GW2/Ang_Grund/Gemarkungen/E7423511[1,1,1,1]"});
}

}  // namespace

}  // namespace NUBO_TU
