#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
using namespace hh::test;

const Stored kStatement{"E7411801", {1, 1, 1}, "1"};

// One entry of exemption data on an annex: a field of one of the ten groups, or of a use of an agricultural
// parcel.
const std::vector<std::pair<const char*, Stored>> kExemptionData{
    {"exemption of the whole property", {"E7401362", {1, 1, 1, 1}, "1"}},
    {"exemption of a part not delimitable", {"E7441101", {1, 1, 1, 1}, "1"}},
    {"reduction of the whole property", {"E7440401", {1, 1, 1, 1}, "1"}},
    {"preparation for a favoured purpose", {"E7441701", {1, 1, 1}, "1"}},
    {"unbuilt plot of parcel 3", {"E7440502", {1, 1, 1, 1, 3, 2, 1}, "100"}},
    {"built plot of parcel 2", {"E7440506", {1, 1, 1, 1, 2, 1, 1}, "Kirche"}},
    {"delimitable part of building 4", {"E7440802", {1, 1, 4, 1, 1}, "50"}},
    {"reduction of a part of building 1", {"E7422001", {1, 1, 1, 3, 1}, "1"}},
    {"agricultural exemption of the whole", {"E7431362", {1, 1, 1, 1}, "1"}},
    {"agricultural exemption not delimitable", {"E7431364", {1, 1, 1, 1}, "1"}},
    {"exemption number of a use", {"E7440504", {1, 1, 1, 2, 8, 1}, "6"}},
    {"exempt area of a use", {"E7440503", {1, 1, 1, 1, 1, 1}, "1000"}},
};

std::vector<std::string> bothRules(const std::vector<Stored>& values) {
    std::vector<std::string> lines = findingLines(ranOn(values, &hh::mvk_GW1_032, {0}));
    for (const std::string& line : findingLines(ranOn(values, &hh::mvk_GW1_701, {0})))
        lines.push_back(line);
    return lines;
}

TEST(GrundsteuerHHExemptionStatement, StatementAndAnnexData) {
    const std::string noData = "E GW1_032 /GW1/BayGrSt_4/E7411801[1,1,1]";
    const std::string noStatement = "E GW1_701 /GW1/BayGrSt_4/E7411801[1,1,1]";
    EXPECT_EQ(bothRules({kStatement}), std::vector<std::string>{noData});
    EXPECT_EQ(bothRules({}), std::vector<std::string>{});
    // Any one entry of the ten groups or the two fields of the uses decides.
    for (const auto& [name, entry] : kExemptionData) {
        EXPECT_EQ(bothRules({kStatement, entry}), std::vector<std::string>{}) << name;
        EXPECT_EQ(bothRules({entry}), std::vector<std::string>{noStatement}) << name;
    }
    // A use without exemption data, and a parcel row without exempt parts, are no exemption data.
    EXPECT_EQ(
        bothRules(
            {kStatement, {"E7402121", {1, 1, 1, 1, 1, 1}, "1"}, {"E7423516", {1, 1, 1, 1, 1, 1}, "500"}}),
        std::vector<std::string>{noData});
}

TEST(GrundsteuerHHExemptionStatement, Texts) {
    EXPECT_EQ(
        textOf(ranOn({kStatement}, &hh::mvk_GW1_032, {0}), "GW1_032"),
        "Sie haben auf dem Hauptvordruck angegeben, dass für den gesamten oder teilweisen Grundbesitz die "
        "Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine Ermäßigung der "
        "Grundsteuermesszahl vorliegen. Es wurden aber keine diesbezüglichen Angaben zur "
        "Grundsteuerbefreiung/ -ermäßigung auf der Anlage Grundstück beziehungsweise der Anlage Land- und "
        "Forstwirtschaft erklärt.");
    EXPECT_EQ(
        textOf(ranOn({kExemptionData.back().second}, &hh::mvk_GW1_701, {0}), "GW1_701"),
        "Es wurden Angaben zur Grundsteuerbefreiung / -ermäßigung auf der Anlage Grundstück beziehungsweise "
        "der Anlage Land- und Forstwirtschaft erklärt. Sie haben auf dem Hauptvordruck jedoch nicht "
        "angegeben, dass die Voraussetzungen für eine Steuerbefreiung und/oder die Voraussetzungen für eine "
        "sonstige Ermäßigung der Grundsteuermesszahl vorliegen. Bitte ergänzen Sie diese Angabe.");
}

// At form level, also without the main form: exemption data of the annexes alone give GW1_701 through the
// validator, and the statement with its data gives nothing.
TEST(GrundsteuerHHExemptionStatement, ThroughTheValidator) {
    const Values annexOnly{{"/GW3/Ang_Befreiung/Gesamt/E7431362", {1, 1, 1, 1}, "6"}};
    EXPECT_EQ(findingLines(checked(annexOnly, 0), {"GW1_032", "GW1_701"}),
              std::vector<std::string>{"E GW1_701 /GW1/BayGrSt_4/E7411801[1,1,1]"});
    EXPECT_EQ(findingLines(checked(annexOnly, 1), {"GW1_032", "GW1_701"}), std::vector<std::string>{});
}

}  // namespace

}  // namespace NUBO_TU
