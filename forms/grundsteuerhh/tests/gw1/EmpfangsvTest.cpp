#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
using namespace hh::test;

TEST(GrundsteuerHHRecipient, OnlyForACommunityOfPartOwners) {
    const std::string found = "H GW1_119 /GW1/Empfangsv/E7412901[1,1,1]";
    const Stored recipient{"E7412901", {1, 1, 1}, "1"};
    auto ownership = [](const char* value) { return Stored{"E7401340", {1, 1, 1}, value}; };
    const struct {
        const char* name;
        std::vector<Stored> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"ownership 5", {recipient, ownership("5")}, {found}},
        {"ownership 0", {recipient, ownership("0")}, {found}},
        {"ownership 6", {recipient, ownership("6")}, {}},
        {"no ownership", {recipient}, {}},
        {"no statement", {ownership("5")}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findingLines(ranOn(c.values, &hh::mvk_GW1_119)), c.expected) << c.name;
    EXPECT_EQ(textOf(ranOn({recipient, ownership("5")}, &hh::mvk_GW1_119), "GW1_119"),
              "Die Angabe in Zeile 66 zur/zum Empfangsbevollmächtigten im Sinne von § 183 der Abgabenordnung "
              "soll nur bei einer Bruchteilsgemeinschaft erfolgen.");
}

}  // namespace

}  // namespace NUBO_TU
