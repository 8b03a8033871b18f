#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
using namespace hh::test;

struct Case {
    const char* name;
    std::vector<Stored> values;
    std::vector<std::string> expected;
};

void expectCases(nubo::forms::RuleFunction rule, const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(ranOn(c.values, rule)), c.expected) << c.name;
}

TEST(GrundsteuerHHLocation, TownIsHamburgByteForByte) {
    const std::string found = "E GW1_402 /GW1/Lage/E7401122[1,1,1]";
    expectCases(&hh::mvk_GW1_402,
                {
                    {"Hamburg", {{"E7401122", {1, 1, 1}, "Hamburg"}}, {}},
                    {"a district suffix", {{"E7401122", {1, 1, 1}, "Hamburg-Altona"}}, {found}},
                    {"small letters", {{"E7401122", {1, 1, 1}, "hamburg"}}, {found}},
                    {"another town", {{"E7401122", {1, 1, 1}, "Kiel"}}, {found}},
                    {"no town", {{"E7401121", {1, 1, 1}, "20095"}}, {}},
                });
    EXPECT_EQ(
        textOf(ranOn({{"E7401122", {1, 1, 1}, "Hamburg-Altona"}}, &hh::mvk_GW1_402), "GW1_402"),
        "Im aktuell verwendeten Programmmodul \"GrundsteuerHH\" für die Erklärung zur Feststellung des "
        "Grundsteuerwerts im Bundesland Hamburg kann bei der Lage des Grundstücks / Betriebs der Land- und "
        "Forstwirtschaft als Ort nur \"Hamburg\" angegeben werden. Bitte verzichten Sie beim Ortsnamen "
        "Hamburg auf die Angabe von Stadtteilzusätzen wie beispielsweise \"-Altona\".");
}

TEST(GrundsteuerHHLocation, PostcodeOfHamburg) {
    const std::string found = "H GW1_HH_801 /GW1/Lage/E7401121[1,1,1]";
    auto postcode = [](const char* value) { return std::vector<Stored>{{"E7401121", {1, 1, 1}, value}}; };
    expectCases(&hh::mvk_GW1_HH_801, {
                                         {"20...", postcode("20095"), {}},
                                         {"21...", postcode("21073"), {}},
                                         {"22...", postcode("22765"), {}},
                                         {"27...", postcode("27499"), {}},
                                         {"25...", postcode("25469"), {found}},
                                         {"23...", postcode("23552"), {found}},
                                         {"not of digits", postcode("2X095"), {found}},
                                         {"no postcode", {{"E7401122", {1, 1, 1}, "Hamburg"}}, {}},
                                     });
    EXPECT_EQ(
        textOf(ranOn(postcode("25469"), &hh::mvk_GW1_HH_801), "GW1_HH_801"),
        "Sie haben bei \"Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft\" die Postleitzahl "
        "einer Gemeinde außerhalb von Hamburg eingegeben. Dieses Formular können Sie nur für Grundbesitz "
        "innerhalb Hamburgs verwenden. Bitte überprüfen Sie Ihre Angaben.");
}

TEST(GrundsteuerHHLocation, DistrictAndParcelTogether) {
    const std::string noParcel = "E GW1_802 /GW1/Lage/Einz/E7403514[1,1,1,1]";
    const std::string noDistrict = "E GW1_804 /GW1/Lage/Einz/E7403511[1,1,1,1]";
    const Stored district{"E7403511", {1, 1, 1, 1}, "Altona-Nord"};
    const Stored parcel{"E7403514", {1, 1, 1, 1}, "123"};
    const std::vector<std::pair<const char*, std::vector<Stored>>> inputs{{"both", {district, parcel}},
                                                                          {"district only", {district}},
                                                                          {"parcel only", {parcel}},
                                                                          {"neither", {}}};
    const std::vector<std::vector<std::string>> expected{{}, {noParcel}, {noDistrict}, {}};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::vector<std::string> lines = findingLines(ranOn(inputs[i].second, &hh::mvk_GW1_802));
        for (const std::string& line : findingLines(ranOn(inputs[i].second, &hh::mvk_GW1_804)))
            lines.push_back(line);
        EXPECT_EQ(lines, expected[i]) << inputs[i].first;
    }
    EXPECT_EQ(
        textOf(ranOn({district}, &hh::mvk_GW1_802), "GW1_802"),
        "Sie haben eine Gemarkung angegeben, aber keine Flurstücksnummer. Ergänzen Sie bitte die Angabe.");
    EXPECT_EQ(textOf(ranOn({parcel}, &hh::mvk_GW1_804), "GW1_804"),
              "Sie haben ein Flurstück angegeben, aber keine Gemarkung. Ergänzen Sie bitte die Angabe.");
}

}  // namespace

}  // namespace NUBO_TU
