/*
 * Checks the annex rules that compare one area of the form with another: the kind of unit against
 * the presence of the annex, the annex against its parcels, and two statements against the
 * buildings they presuppose. Small builders make single stored values, the case tables combine
 * them and name the finding lines expected, and a separate comparison after each table or pair of
 * tables pins the German text. Many cases store just one value, since a rule should react to
 * whether data is there and not to a complete form.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using namespace he::test;

const Stored kind(const std::string& key) { return {"E7401310", {1, 1, 1}, key}; }
// The varying index is the third one for a parcel and the second one for a building. A wrong
// position would store the value under another instance, and the rule would look at different
// data.
const Stored parcelDistrict(int p) { return {"E7423511", {1, 1, p, 1}, "Darmstadt"}; }
const Stored building(int b) { return {"E7423611", {1, b, 1}, "Wohnhaus"}; }

TEST(GrundsteuerHEAnnex, MissingAnnexForLandProperty) {
    // The finding points at the district of the first parcel although no parcel is stored, so the
    // anchor names the place to fill in and not an existing value.
    const std::string k1016 = "E GW2_1016 /GW2/Ang_Grund/Gemarkungen/E7423511[1,1,1,1]";
    expectRuleCases(&he::mvk_GW2_1016,
                    {
                        {"kind 1 without annex", {kind("1")}, {k1016}},
                        {"kind 2 without annex", {kind("2")}, {k1016}},
                        {"kind 3 without annex", {kind("3")}, {}},
                        {"no kind", {}, {}},
                        {"kind 2 with one parcel", {kind("2"), parcelDistrict(1)}, {}},
                    },
                    {0});
    // Comparing the whole list of texts also fails if the rule adds a second finding.
    EXPECT_EQ(
        findingTexts(ranOn({kind("1")}, &he::mvk_GW2_1016, {0})),
        std::vector<std::string>{
            "Auf dem Hauptvordruck wurde als Art der wirtschaftlichen Einheit ein unbebautes beziehungsweise "
            "ein bebautes Grundstück (wirtschaftliche Einheit des Grundvermögens) erklärt. Es wurden aber "
            "keinerlei Angaben auf der Anlage Grundstück getätigt. Bitte fügen Sie der Erklärung die Anlage "
            "Grundstück hinzu und füllen Sie die erforderlichen Angaben auf der Anlage Grundstück aus."});
}

TEST(GrundsteuerHEAnnex, AnnexWithoutParcels) {
    // Same anchor as for the missing annex, but here the annex does exist: a civil-defence area or
    // a building is enough to count as annex data. With the kind of unit alone this rule stays
    // silent and leaves the case to GW2_1016.
    const std::string k10 = "E GW2_HE_10 /GW2/Ang_Grund/Gemarkungen/E7423511[1,1,1,1]";
    // The case with parcel 2 alone shows that a parcel at any later index satisfies the rule;
    // looking at index 1 only would report it wrongly.
    expectRuleCases(&he::mvk_GW2_HE_10,
                    {
                        {"no annex", {kind("2")}, {}},
                        {"annex without parcels", {{"E7422371", {1, 1, 1}, "5"}, building(1)}, {k10}},
                        {"annex with a parcel", {parcelDistrict(1)}, {}},
                        {"annex with the second parcel only", {parcelDistrict(2)}, {}},
                    },
                    {0});
    EXPECT_EQ(findingTexts(ranOn({building(1)}, &he::mvk_GW2_HE_10, {0})),
              std::vector<std::string>{"Auf der Anlage Grundstück wurden keine Angaben zu Gemarkungen und "
                                       "Flurstücken des Grundvermögens gemacht."});
}

TEST(GrundsteuerHEAnnex, StatementsWithoutBuildings) {
    // The text "0" has to count as a given area. A rule that tested for a value above zero would
    // miss the first case below.
    const Stored defence0{"E7422371", {1, 1, 1}, "0"};
    const Stored onOthersLand{"E7401324", {1, 1, 1}, "1"};
    // Both findings are anchored on the statement itself, as there is no building to point at.
    const std::string k26 = "E GW2_HE_26 /GW2/Zivilschutz/E7422371[1,1,1]";
    const std::string k27 = "E GW2_HE_27 /GW2/Erbbaurecht/E7401324[1,1,1]";
    // A civil-defence area of 0, which the formal check refuses, is given.
    expectRuleCases(&he::mvk_GW2_HE_26,
                    {{"0 without buildings", {defence0}, {k26}},
                     {"50 without buildings", {{"E7422371", {1, 1, 1}, "50"}}, {k26}},
                     {"50 with one building", {{"E7422371", {1, 1, 1}, "50"}, building(3)}, {}},
                     {"no civil defence", {building(1)}, {}}});
    // The tick is the trigger here; without it the rule reports nothing, even though the annex has
    // a parcel and no building.
    expectRuleCases(&he::mvk_GW2_HE_27, {{"tick without buildings", {onOthersLand}, {k27}},
                                         {"tick with one building", {onOthersLand, building(1)}, {}},
                                         {"no tick", {parcelDistrict(1)}, {}}});
    EXPECT_EQ(
        findingTexts(ranOn({defence0}, &he::mvk_GW2_HE_26)),
        std::vector<std::string>{"Sie haben Wohn- / Nutzungsflächen angegeben, die dem Zivilschutz dienen, "
                                 "es wurden aber auf der Anlage Grundstück keine Angaben zu Gebäuden / "
                                 "Gebäudeteilen getätigt."});
    EXPECT_EQ(
        findingTexts(ranOn({onOthersLand}, &he::mvk_GW2_HE_27)),
        std::vector<std::string>{"Es wurde angegeben, dass Gebäude auf fremden Grund und Boden errichtet "
                                 "worden sind. Auf der Anlage Grundstück wurden aber keinerlei Angaben zu "
                                 "Gebäuden / Gebäudeteilen getätigt."});
}

TEST(GrundsteuerHEAnnex, CivilDefenceAboveTheBuildingAreas) {
    const std::string k30 = "E GW2_HE_30 /GW2/Zivilschutz/E7422371[1,1,1]";
    // The two areas lie in different fields and in different buildings, so the sum of 40 comes out
    // only if the rule adds both fields over all buildings.
    const StoredValues buildings{{"E7403615", {1, 1, 1}, "30"}, {"E7403616", {1, 2, 1}, "10"}};
    auto defence = [](const char* area) { return Stored{"E7422371", {1, 1, 1}, area}; };
    // The limit itself is allowed: 40 against 30 + 10 passes, while 50 exceeds it. An area that is
    // not stored adds nothing, so 50 is compared with 30, or with 0 for a building without areas.
    // With no building at all this rule is silent, and GW2_HE_26 reports that case instead.
    expectRuleCases(
        &he::mvk_GW2_HE_30,
        {
            {"50 against 30 + 10", join({{defence("50")}, buildings}), {k30}},
            {"40 against 30 + 10", join({{defence("40")}, buildings}), {}},
            {"50 against 30 and an empty usable area", {defence("50"), {"E7403615", {1, 1, 1}, "30"}}, {k30}},
            {"50 against a building without areas", {defence("50"), building(1)}, {k30}},
            {"50 without buildings", {defence("50")}, {}},
        });
    EXPECT_EQ(findingTexts(ranOn(join({{defence("50")}, buildings}), &he::mvk_GW2_HE_30)),
              std::vector<std::string>{
                  "Die angegebene Fläche, die dem Zivilschutz dient, übersteigt die Summe der Wohn- / "
                  "Nutzungsflächen."});
}

}  // namespace

}  // namespace NUBO_TU
