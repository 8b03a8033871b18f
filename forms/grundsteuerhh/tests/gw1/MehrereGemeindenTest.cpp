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

TEST(GrundsteuerHHSeveralMunicipalities, SeveralMunicipalitiesOnlyForAgriculture) {
    const std::string found = "E GW1_401 /GW1/Mehrere_Gemeinden/E7401190[1,1,1]";
    const Stored several{"E7401190", {1, 1, 1}, "1"};
    auto kind = [](const char* value) { return Stored{"E7401310", {1, 1, 1}, value}; };
    expectCases(&hh::mvk_GW1_401, {
                                      {"kind 1", {kind("1"), several}, {found}},
                                      {"kind 2", {kind("2"), several}, {found}},
                                      {"kind 3", {kind("3"), several}, {}},
                                      {"no kind", {several}, {}},
                                      {"kind 2 alone", {kind("2")}, {}},
                                  });
    EXPECT_EQ(
        textOf(ranOn({kind("1"), several}, &hh::mvk_GW1_401), "GW1_401"),
        "Die Angabe, dass sich die wirtschaftliche Einheit über mehrere hebeberechtigte Gemeinden "
        "erstreckt, ist nur bei Betrieben der Land- und Forstwirtschaft möglich. Als Art der "
        "wirtschaftlichen Einheit wurde aber eine wirtschaftliche Einheit des Grundvermögens angegeben.");
}

}  // namespace

}  // namespace NUBO_TU
