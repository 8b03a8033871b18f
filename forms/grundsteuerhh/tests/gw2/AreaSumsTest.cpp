#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
using namespace hh::test;

const std::string k246 = "E GW2_246 /GW2/Ang_Grund/Aufstellung/Sum/E7423562[1,1,1,1,1]";
const std::string k247 = "E GW2_247 /GW2/Ang_Grund/Aufstellung/Sum/E7423562[1,1,1,1,1]";
const std::string k249 = "E GW2_249 /GW2/Ang_Grund/Gesamt_Sum/E7421801[1,1,1,1]";
const std::string k253 = "E GW2_253 /GW2/Ang_Grund/Gesamt_Sum/E7421801[1,1,1,1]";

struct List {
    std::string municipality;
    std::vector<std::string> areas;  // "" a row without area
    std::string sum, total;
};

std::vector<Stored> stored(const List& l) {
    std::vector<Stored> values;
    if (!l.municipality.empty())
        values.push_back({"E7423510", {1, 1, 1, 1, 1}, l.municipality});
    for (std::size_t i = 0; i < l.areas.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        values.push_back({"FlurstueckNr_0", {1, 1, 1, 1, r, 1}, std::to_string(r)});
        if (!l.areas[i].empty())
            values.push_back({"E7423516", {1, 1, 1, 1, r, 1}, l.areas[i]});
    }
    if (!l.sum.empty())
        values.push_back({"E7423562", {1, 1, 1, 1, 1}, l.sum});
    if (!l.total.empty())
        values.push_back({"E7421801", {1, 1, 1, 1}, l.total});
    return values;
}

std::vector<std::string> sumRules(const List& l) {
    std::vector<std::string> lines;
    for (auto rule : {&hh::mvk_GW2_249, &hh::mvk_GW2_246, &hh::mvk_GW2_247, &hh::mvk_GW2_253})
        for (const std::string& line : findingLines(ranOn(stored(l), rule)))
            lines.push_back(line);
    return lines;
}

TEST(GrundsteuerHHAreaSums, SumsOfTheParcelList) {
    const struct {
        const char* name;
        List list;
        std::vector<std::string> expected;
    } cases[] = {
        {"100 + 250 against 350", {"Hamburg", {"100", "250"}, "350", "350"}, {}},
        {"100 + 250 against 349", {"Hamburg", {"100", "250"}, "349", "349"}, {k247}},
        {"100 + 250 against 351", {"Hamburg", {"100", "250"}, "351", "351"}, {k247}},
        {"a sum without municipality", {"", {"100", "250"}, "351", "351"}, {}},
        {"no sum", {"Hamburg", {"100", "250"}, "", ""}, {k246}},
        {"totals 500/500", {"Hamburg", {"500"}, "500", "500"}, {}},
        {"totals 501/500", {"Hamburg", {"500"}, "500", "501"}, {k249}},
        {"a total without areas", {"Hamburg", {"", ""}, "", "500"}, {k246, k253}},
        {"a total and one area", {"Hamburg", {"", "500"}, "500", "500"}, {}},
        {"a total alone", {"", {}, "", "500"}, {k253}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sumRules(c.list), c.expected) << c.name;
}

TEST(GrundsteuerHHAreaSums, Texts) {
    EXPECT_EQ(textOf(ranOn(stored({"Hamburg", {"100"}, "", ""}), &hh::mvk_GW2_246), "GW2_246"),
              "Bitte geben Sie zur Gemeinde Hamburg die Summe der Flurstücksfläche(n) in m² an.");
    EXPECT_EQ(
        textOf(ranOn(stored({"Hamburg", {"100"}, "99", ""}), &hh::mvk_GW2_247), "GW2_247"),
        "Die zur Gemeinde Hamburg angegebene Summe der Flurstücksfläche(n) in m² entspricht nicht der Summe, "
        "die sich rechnerisch aus den zu dieser Gemeinde erklärten einzelnen Flurstücksflächen(n) ergibt.");
    EXPECT_EQ(
        textOf(ranOn(stored({"Hamburg", {"100"}, "100", "101"}), &hh::mvk_GW2_249), "GW2_249"),
        "Die Gesamtsumme der Flurstücksfläche(n) in m² stimmt nicht mit der Summe der einzelnen Summen der "
        "Flurstücksfläche(n) der angegebenen Gemeinden überein.");
    EXPECT_EQ(textOf(ranOn(stored({"", {}, "", "500"}), &hh::mvk_GW2_253), "GW2_253"),
              "Es wurde die Gesamtsumme der Flurstücksfläche(n) in m² angegeben, es wurden jedoch keine "
              "Flurstücksflächen erklärt.");
}

}  // namespace

}  // namespace NUBO_TU
