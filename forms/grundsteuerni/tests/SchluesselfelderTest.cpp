#include "NiTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerni_2::test::checked;
using nubo_grundsteuerni_2::test::findingLines;
using nubo_grundsteuerni_2::test::Values;

const std::set<std::string> kIds{"mandatoryField", "solitaryIndex", "uniqueIndex", "uniqueField"};
const std::string kProperty = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/";
const std::string kAgriculture = "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/";

// A parcel of the property annex in list a, row r: its running number (none when empty) and a number of the
// parcel besides it (none when empty).
Values property(int a, int r, const std::string& number, const std::string& other) {
    Values values;
    if (!number.empty())
        values.push_back({kProperty + "FlurstueckNr", {1, 1, a, 1, r, 1}, number});
    if (!other.empty())
        values.push_back({kProperty + "E7423513", {1, 1, a, 1, r, 1}, other});
    return values;
}
Values agriculture(int a, int r, const std::string& number, const std::string& other) {
    Values values;
    if (!number.empty())
        values.push_back({kAgriculture + "FlurstueckNr", {1, a, 1, r, 1}, number});
    if (!other.empty())
        values.push_back({kAgriculture + "E7402112", {1, a, 1, r, 1}, other});
    return values;
}
Values join(std::initializer_list<Values> parts) {
    Values all;
    for (const Values& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
std::string propertyKey(const char* key, int a, int r) {
    return std::string("E ") + key + " " + kProperty + "FlurstueckNr[1,1," + std::to_string(a) + ",1," +
           std::to_string(r) + ",1]";
}
std::string agricultureKey(const char* key, int a, int r) {
    return std::string("E ") + key + " " + kAgriculture + "FlurstueckNr[1," + std::to_string(a) + ",1," +
           std::to_string(r) + ",1]";
}

struct Case {
    const char* name;
    Values values;
    std::vector<std::string> expected;
};

TEST(GrundsteuerNIKeyFields, OccurrenceRulesReportUnderErrorRulesOnly) {
    const std::vector<Case> cases{
        {"an owner with only the participant key",
         {{"/GW1/Eigentuemer/Beteiligter", {1, 1, 1}, "1"}},
         {"E solitaryIndex /GW1/Eigentuemer/Beteiligter[1,1,1]"}},
        {"an owner with a share",
         {{"/GW1/Eigentuemer/Beteiligter", {1, 1, 1}, "1"},
          {"/GW1/Eigentuemer/Anteil/E7404570", {1, 1, 1, 1}, "1"}},
         {}},
        {"parcels without their number",
         join({property(1, 1, "", "3"), agriculture(1, 1, "", "3")}),
         {propertyKey("mandatoryField", 1, 1), agricultureKey("mandatoryField", 1, 1)}},
        {"parcels with only their number",
         join({property(1, 1, "1", ""), agriculture(1, 1, "1", "")}),
         {propertyKey("solitaryIndex", 1, 1), agricultureKey("solitaryIndex", 1, 1)}},
        {"two equal numbers in one block",
         join({property(1, 1, "4", "3"), property(1, 2, "5", "3"), property(1, 3, "4", "3"),
               agriculture(1, 1, "7", "3"), agriculture(1, 2, "7", "3")}),
         {propertyKey("uniqueIndex", 1, 1), propertyKey("uniqueIndex", 1, 3),
          agricultureKey("uniqueIndex", 1, 1), agricultureKey("uniqueIndex", 1, 2)}},
        {"three equal numbers in one block",
         join({property(1, 1, "4", "3"), property(1, 2, "4", "3"), property(1, 3, "4", "3")}),
         {propertyKey("uniqueIndex", 1, 1), propertyKey("uniqueIndex", 1, 2),
          propertyKey("uniqueIndex", 1, 3)}},
        {"equal numbers across blocks",
         join({property(1, 1, "4", "3"), property(2, 1, "4", "3"), agriculture(1, 1, "7", "3"),
               agriculture(2, 1, "7", "3")}),
         {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findingLines(checked(c.values, 0), kIds), c.expected) << c.name;
        // Hint rules only, or no rules: the formal errors are not reported.
        EXPECT_EQ(findingLines(checked(c.values, 1), kIds), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(findingLines(checked(c.values, 2), kIds), std::vector<std::string>{}) << c.name;
    }
}

TEST(GrundsteuerNIKeyFields, TextsOfTheFormalErrors) {
    const auto findings = checked(join({property(1, 1, "", "3"), property(1, 2, "4", "3"),
                                        property(1, 3, "4", "3"), agriculture(1, 1, "1", "")}),
                                  0);
    std::vector<std::string> texts;
    for (const auto& f : findings)
        if (kIds.count(f.ruleId))
            texts.push_back(f.ruleId + ": " + f.text);
    const std::string parcel = "$/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[";
    EXPECT_EQ(
        texts,
        (std::vector<std::string>{
            "uniqueIndex: '" + parcel + "2]/FlurstueckNr[1]$': Die Werte des Feldes müssen eindeutig sein.",
            "uniqueIndex: '" + parcel + "3]/FlurstueckNr[1]$': Die Werte des Feldes müssen eindeutig sein.",
            "mandatoryField: '" + parcel + "1]/FlurstueckNr[1]$': Das Feld muss angegeben werden.",
            "solitaryIndex: Sie haben angegeben, dass Sie Angaben für '1' machen möchten, haben aber außer "
            "der Angabe im Feld '$/GW3[1]/Ang_Grundsteuerwert[1]/Ang_Flurstuecke[1]/Flurstueck[1]/"
            "FlurstueckNr[1]$' keine weiteren Angaben getätigt."}));
}

}  // namespace

}  // namespace NUBO_TU
