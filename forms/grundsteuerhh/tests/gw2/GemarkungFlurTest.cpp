/*
 * Checks which pairs of municipality and district the rule GW2_060_HH accepts in the Hamburg
 * property annex. rows() turns a municipality and a list of districts into stored values, the rule
 * runs on them, and the resulting lines are compared with those built by at(). Findings belong to
 * single rows, so a wrong district must be reported at its own row only. The message text is
 * compared once, separately.
 */
#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
using namespace hh::test;

// An empty string leaves the value out instead of storing it empty. The running number is stored
// even without a district, so {"", "Ellerbek"} still makes two rows and the finding falls on row
// 2.
std::vector<Stored> rows(const std::string& municipality, const std::vector<std::string>& districts) {
    std::vector<Stored> out;
    if (!municipality.empty())
        out.push_back({"E7423510", {1, 1, 1, 1, 1}, municipality});
    for (std::size_t r = 0; r < districts.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        out.push_back({"FlurstueckNr_0", {1, 1, 1, 1, row, 1}, std::to_string(row)});
        if (!districts[r].empty())
            out.push_back({"E7423511", {1, 1, 1, 1, row, 1}, districts[r]});
    }
    return out;
}

std::string at(int row) {
    return "E GW2_060_HH /GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/E7423511[1,1,1,1," +
           std::to_string(row) + ",1]";
}

// Kiel with its own district is refused as well, so belonging together is not enough. District
// names must match exactly, including case, and without a municipality the rule stays silent.
TEST(GrundsteuerHHPropertyAnnex, DistrictOfHamburgAndTheMunicipality) {
    struct Case {
        const char* name;
        std::vector<Stored> values;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"a Hamburg district", rows("Hamburg", {"Altona-Nord"}), {}},
        {"a district of Kiel in Hamburg", rows("Hamburg", {"Ellerbek"}), {at(1)}},
        {"a district of Kiel in Kiel", rows("Kiel", {"Ellerbek"}), {at(1)}},
        {"a district no row lists", rows("Hamburg", {"Altona-Nord", "Nirgendwo", "Altona-Nord"}), {at(2)}},
        {"not byte for byte", rows("Hamburg", {"altona-nord"}), {at(1)}},
        {"a row without district", rows("Hamburg", {"", "Ellerbek"}), {at(2)}},
        {"no municipality", rows("", {"Ellerbek"}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(ranOn(c.values, &hh::mvk_Angabe_Gemeinde_Gemarkung_falsch_GW2_HH_nubo, {0})),
                  c.expected)
            << c.name;
    EXPECT_EQ(
        textOf(ranOn(rows("Hamburg", {"Ellerbek"}), &hh::mvk_Angabe_Gemeinde_Gemarkung_falsch_GW2_HH_nubo),
               "GW2_060_HH"),
        "Die Kombination aus Bundesland Hamburg, der angegebenen Gemeinde und der angegebenen Gemarkung ist "
        "nicht schlüssig. Bitte prüfen Sie ihre Angaben.");
}

}  // namespace

}  // namespace NUBO_TU
