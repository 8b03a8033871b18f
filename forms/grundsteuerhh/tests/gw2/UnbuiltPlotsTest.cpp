/*
 * Checks the rules on unbuilt rows with partial tax exemption: GW2_240 rejects such rows when the
 * economic unit is of kind 2, and GW2_241 to GW2_243 each demand one of the three fields of a row
 * that has been started. Each case builds its stored values with row() and joined(), runs a rule
 * on them through ranOn(), and compares the finding lines with those that at() composes. The
 * message texts are compared separately, once per rule. Expected lines have to stand in the order
 * in which the rules run and report.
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

// Ends with a slash because at() appends the field name directly.
const std::string kRows =
    "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/Unbebautes_Grundstueck/";

// Has to match the output of findingLines() character by character. at("GW2_240", "E7440501", 3,
// 1) gives "E GW2_240 ", the path with the field, and "[1,1,1,1,3,1,1]", where parcel and row are
// the fifth and sixth index.
std::string at(const std::string& rule, const std::string& field, int parcel, int row) {
    return "E " + rule + " " + kRows + field + "[1,1,1,1," + std::to_string(parcel) + "," +
           std::to_string(row) + ",1]";
}

// Unbuilt row u of parcel p with its designation, exempt area and exemption number ("" leaves one out).
std::vector<Stored> row(int p, int u, const std::string& designation, const std::string& area,
                        const std::string& number) {
    // The parcel's running number is stored in any case, so a row with three empty texts still
    // leaves a parcel behind. Joining two rows of one parcel repeats this entry with the same
    // value.
    std::vector<Stored> values{{"FlurstueckNr_0", {1, 1, 1, 1, p, 1}, std::to_string(p)}};
    const std::pair<const char*, const std::string*> fields[] = {
        {"E7440501", &designation}, {"E7440502", &area}, {"E7440505", &number}};
    for (const auto& [field, value] : fields)
        if (!value->empty())
            values.push_back({field, {1, 1, 1, 1, p, u, 1}, *value});
    return values;
}

std::vector<Stored> joined(std::vector<std::vector<Stored>> parts) {
    std::vector<Stored> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Only kind 2 together with rows leads to findings, one per row and each at the row's designation.
// Kinds 1 and 3, a missing kind, and kind 2 with a bare parcel give none.
TEST(GrundsteuerHHUnbuiltPlots, NoneForABuiltPlot) {
    auto kind = [](const char* value) { return std::vector<Stored>{{"E7401310", {1, 1, 1}, value}}; };
    // Parcel 2 is left out on purpose: the expected third line carries index 3, the parcel's own
    // index and not its position among the parcels that have rows.
    const auto rows = joined(
        {row(1, 1, "Park", "100", "03"), row(1, 2, "Weg", "20", "03"), row(3, 1, "Friedhof", "300", "06")});
    const struct {
        const char* name;
        std::vector<Stored> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"kind 2, rows under parcels 1 and 3",
         joined({kind("2"), rows}),
         {at("GW2_240", "E7440501", 1, 1), at("GW2_240", "E7440501", 1, 2), at("GW2_240", "E7440501", 3, 1)}},
        {"kind 1", joined({kind("1"), rows}), {}},
        {"kind 3", joined({kind("3"), rows}), {}},
        {"no kind", rows, {}},
        {"kind 2 without rows", joined({kind("2"), {{"FlurstueckNr_0", {1, 1, 1, 1, 1, 1}, "1"}}}), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findingLines(ranOn(c.values, &hh::mvk_GW2_240, {0})), c.expected) << c.name;
    EXPECT_EQ(
        textOf(ranOn(joined({kind("2"), rows}), &hh::mvk_GW2_240, {0}), "GW2_240"),
        "Sie haben als Art der wirtschaftlichen Einheit \"bebautes Grundstück\" ausgewählt. Bei bebauten "
        "Grundstücken dürfen keine Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung "
        "getätigt werden. Überprüfen Sie bitte Ihre Angaben. Sollte das Grundstück unbebaut sein, ändern "
        "Sie bitte auf dem Hauptvordruck Ihre Angabe unter \"Angaben zur Feststellung\" bezüglich der \"Art "
        "der wirtschaftlichen Einheit\".");
}

TEST(GrundsteuerHHUnbuiltPlots, EveryRowComplete) {
    // Collects the findings rule by rule, so the expected lines of a case are sorted by rule
    // first: GW2_241 before GW2_243 for a row with only its area.
    auto three = [](const std::vector<Stored>& values) {
        std::vector<std::string> lines;
        for (auto rule : {&hh::mvk_GW2_241, &hh::mvk_GW2_242, &hh::mvk_GW2_243})
            for (const std::string& line : findingLines(ranOn(values, rule)))
                lines.push_back(line);
        return lines;
    };
    const struct {
        const char* name;
        std::vector<Stored> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"complete", row(1, 1, "Park", "100", "03"), {}},
        {"only its area",
         row(1, 1, "", "100", ""),
         {at("GW2_241", "E7440501", 1, 1), at("GW2_243", "E7440505", 1, 1)}},
        {"without designation", row(2, 3, "", "100", "03"), {at("GW2_241", "E7440501", 2, 3)}},
        {"without area", row(1, 1, "Park", "", "03"), {at("GW2_242", "E7440502", 1, 1)}},
        // Parcels are judged apart: a complete row under parcel 1 leaves parcel 2's row without number.
        {"a complete row beside an incomplete one",
         joined({row(1, 1, "Park", "100", "03"), row(2, 1, "Weg", "20", "")}),
         {at("GW2_243", "E7440505", 2, 1)}},
        {"a parcel without rows", {{"FlurstueckNr_0", {1, 1, 1, 1, 1, 1}, "1"}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(three(c.values), c.expected) << c.name;
    // Stores nothing but the running number, so no field of the row is filled.
    const auto empty = row(1, 1, "", "", "");
    // Misses both designation and number, so this one input serves the text checks of GW2_241 and
    // GW2_243.
    const auto onlyArea = row(1, 1, "", "100", "");
    EXPECT_EQ(
        textOf(ranOn(onlyArea, &hh::mvk_GW2_241), "GW2_241"),
        "Sie haben Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung getätigt. Bitte "
        "geben Sie auch die Bezeichnung / Verwendungsweise an.");
    EXPECT_EQ(
        textOf(ranOn(row(1, 1, "Park", "", "03"), &hh::mvk_GW2_242), "GW2_242"),
        "Sie haben Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung getätigt. Bitte "
        "geben Sie auch die steuerbefreite Fläche in m² an.");
    EXPECT_EQ(
        textOf(ranOn(onlyArea, &hh::mvk_GW2_243), "GW2_243"),
        "Sie haben Angaben zu unbebauten Grundstücken mit teilweiser Grundsteuerbefreiung getätigt. Bitte "
        "geben Sie auch die Nummer der Steuerbefreiung an.");
    // A row without any field counts as not entered: completeness is demanded only once one of the
    // three fields is filled.
    EXPECT_EQ(three(empty), std::vector<std::string>{});
}

}  // namespace

}  // namespace NUBO_TU
