/*
 * Checks the occurrence errors for the two repeated groups with a key field, parcel rows and
 * owners: a key used twice, a key with nothing else beside it, and entries without their key. The
 * helpers row and owner build values with their index paths, checked validates them under a rule
 * kind, and expectOccurrences filters the findings and compares them with the expected lines. The
 * last test looks at the message texts instead.
 */
#include "HhTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerhh_2::test;

// Findings with other error names are dropped, so these tiny, incomplete declarations can be
// tested without listing whatever else they trigger.
const std::set<std::string> kOccurrenceErrors{"solitaryIndex", "uniqueIndex", "mandatoryField"};
// Used to build the value paths and also to pick out the findings, so it has to match the path as
// the finding lines write it.
const std::string kRow = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/";
const std::string kOwner = "/GW1/Eigentuemer/";

// The indices follow the path step by step, with the row number at GemarkungFlur: row(2,
// "E7423518", "12") gets {1, 1, 1, 1, 2, 1}.
Value row(int r, const std::string& element, const std::string& text) {
    return {kRow + element, {1, 1, 1, 1, r, 1}, text};
}
Value owner(int o, const std::string& element, const std::string& text) {
    return {kOwner + element, {1, o, 1}, text};
}

// The finding names FlurstueckNr whichever error it is, even mandatoryField, where the row has no
// such value.
std::string rowFinding(const std::string& key, int r) {
    return "E " + key + " " + kRow + "FlurstueckNr[1,1,1,1," + std::to_string(r) + ",1]";
}

// The occurrence errors at the parcel rows and the owners, under the error and the combined rule kind.
void expectOccurrences(const std::vector<std::pair<const char*, Values>>& cases,
                       const std::vector<std::vector<std::string>>& expected) {
    // Cases and expected lists are matched by position, so both must have the same length and
    // order. Each case runs under both rule kinds and must give the same findings.
    for (std::size_t i = 0; i < cases.size(); ++i)
        for (int regelart : {0, 3}) {
            std::vector<std::string> found;
            for (const std::string& line :
                 findingLines(checked(cases[i].second, regelart), kOccurrenceErrors))
                if (line.find(kRow) != std::string::npos || line.find(kOwner) != std::string::npos)
                    found.push_back(line);
            // The order of the findings counts too; the case name and the rule kind are added so
            // that a failure can be traced.
            EXPECT_EQ(found, expected[i]) << cases[i].first << " " << regelart;
        }
}

TEST(GrundsteuerHHOccurrences, ParcelRows) {
    // Of the numbers 12, 7, 12 both rows with 12 are reported, not just the later one; their
    // districts keep them from being solitary. Any further entry is enough for that, even one in
    // the nested unbuilt part. The key is demanded only where a row exists, so no row gives no
    // error.
    expectOccurrences(
        {
            {"numbers 12, 7, 12",
             {row(1, "FlurstueckNr", "12"), row(1, "E7423511", "Altona-Nord"), row(2, "FlurstueckNr", "7"),
              row(2, "E7423511", "Altona-Nord"), row(3, "FlurstueckNr", "12"),
              row(3, "E7423511", "Altona-Nord")}},
            {"two rows without number", {row(1, "E7423511", "Altona-Nord"), row(2, "E7423518", "12")}},
            {"a row with only its number", {row(1, "FlurstueckNr", "12")}},
            {"a row with its number and its district",
             {row(1, "FlurstueckNr", "12"), row(1, "E7423511", "Altona-Nord")}},
            {"a row with its number and an unbuilt part",
             {row(1, "FlurstueckNr", "12"),
              {kRow + "Unbebautes_Grundstueck/E7440502", {1, 1, 1, 1, 1, 1, 1}, "12"}}},
            {"no parcel row", {}},
        },
        {
            {rowFinding("uniqueIndex", 1), rowFinding("uniqueIndex", 3)},
            {rowFinding("mandatoryField", 1), rowFinding("mandatoryField", 2)},
            {rowFinding("solitaryIndex", 1)},
            {},
            {},
            {},
        });
}

TEST(GrundsteuerHHOccurrences, Owners) {
    const std::string lone = "E solitaryIndex /GW1/Eigentuemer/Beteiligter[1,1,1]";
    // A share in the nested Anteil group counts as a further entry just as the owner's name does.
    expectOccurrences(
        {
            {"an owner with only Beteiligter", {owner(1, "Beteiligter", "1")}},
            {"an owner with Beteiligter and a share",
             {owner(1, "Beteiligter", "1"), {kOwner + "Anteil/E7404570", {1, 1, 1, 1}, "1"}}},
            {"an owner with Beteiligter and a name",
             {owner(1, "Beteiligter", "1"), owner(1, "E7404511", "Muster")}},
        },
        {{lone}, {}, {}});
}

// The formal errors' texts name the row's key field; a repeated number is reported before its row's other
// occurrence errors.
TEST(GrundsteuerHHOccurrences, Texts) {
    // Left open after the last bracket so that each check can add its own row number.
    const std::string field = "'$/GW2[1]/Ang_Grund[1]/Aufstellung[1]/Ang_GemarkungFlur[1]/GemarkungFlur[";
    // Rows 1 and 2 share the number 12, and row 3 has an entry but no number. One declaration thus
    // yields both texts: the repeated number is named at row 1, the missing one at row 3.
    const auto repeated = checked({row(1, "FlurstueckNr", "12"), row(2, "FlurstueckNr", "12"),
                                   row(2, "E7423518", "5"), row(3, "E7423518", "5")},
                                  0);
    EXPECT_EQ(textOf(repeated, "uniqueIndex"),
              field + "1]/FlurstueckNr[1]$': Die Werte des Feldes müssen eindeutig sein.");
    EXPECT_EQ(textOf(repeated, "mandatoryField"),
              field + "3]/FlurstueckNr[1]$': Das Feld muss angegeben werden.");
    // This text quotes the key's value, '12', as well as its path.
    EXPECT_EQ(textOf(checked({row(1, "FlurstueckNr", "12")}, 0), "solitaryIndex"),
              "Sie haben angegeben, dass Sie Angaben für '12' machen möchten, haben aber außer der Angabe im "
              "Feld " +
                  field + "1]/FlurstueckNr[1]$' keine weiteren Angaben getätigt.");
}

}  // namespace

}  // namespace NUBO_TU
