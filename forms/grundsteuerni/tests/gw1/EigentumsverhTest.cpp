/*
 * Small ownership declarations are built as lists of field values, run through checked, and
 * compared with the finding lines and message texts expected for them. One builder feeds both the
 * table and the text comparisons, so cases differ just in relation code, owner count, street count
 * and community entry. The table fixes which rules report and at which field; the comparisons
 * after it fix the exact wording.
 */
#include "../NiTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo_grundsteuerni_2::test::checked;
using nubo_grundsteuerni_2::test::findingLines;
using nubo_grundsteuerni_2::test::textOf;
using nubo_grundsteuerni_2::test::Values;

// Passed to findingLines with the findings. The expected lists name rules from this set only, so a
// case for a further rule needs its id added here too.
const std::set<std::string> kIds{"GW1_012", "GW1_014", "GW1_100", "GW1_211"};
// The leading space matters: "E GW1_012" + kRelation has to give one complete finding line.
const std::string kRelation = " /GW1/Eigentumsverh/E7401340[1,1,1]";

// The ownership relation with that many owners (each with a name, the first n with a street) and the
// community particulars.
Values declaration(const std::string& relation, int owners, int withStreet, bool community) {
    Values values{{"/GW1/Eigentumsverh/E7401340", {1, 1, 1}, relation}};
    // Owners are numbered from 1 in the second index, and streets go to the lowest numbers. With
    // owners 2 and withStreet 1, both get a name and only {1, 1, 1} gets a street; with owners 0
    // the relation stands without any owner.
    for (int e = 1; e <= owners; ++e) {
        values.push_back({"/GW1/Eigentuemer/E7404513", {1, e, 1}, "Mustermann"});
        if (e <= withStreet)
            values.push_back({"/GW1/Eigentuemer/E7404524", {1, e, 1}, "Lange Straße"});
    }
    if (community)
        values.push_back({"/GW1/Ang_Gemeinschaften/E7404591", {1, 1, 1}, "Mustermann"});
    return values;
}

TEST(GrundsteuerNIOwnershipRules, RelationAgainstOwnersAndCommunity) {
    struct Case {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    };
    // Code "4" is tried with one, two and three owners, and only two pass. One street between the
    // two is enough to avoid GW1_100; with none, the finding names the first owner's street field
    // although the declaration holds no such value. Code "5" accepts the community entry that "0"
    // and "4" reject.
    const std::vector<Case> cases{
        {"spouses, one owner", declaration("4", 1, 1, false), {"E GW1_012" + kRelation}},
        {"spouses, two owners", declaration("4", 2, 1, false), {}},
        {"spouses, three owners", declaration("4", 3, 3, false), {"E GW1_012" + kRelation}},
        {"spouses without any address",
         declaration("4", 2, 0, false),
         {"E GW1_100 /GW1/Eigentuemer/E7404524[1,1,1]"}},
        {"sole ownership with community", declaration("0", 1, 1, true), {"E GW1_014" + kRelation}},
        {"spouses with community", declaration("4", 2, 2, true), {"E GW1_014" + kRelation}},
        {"community of heirs with community", declaration("5", 2, 2, true), {}},
        {"property community without owners", declaration("7", 0, 0, false), {"E GW1_211" + kRelation}},
        {"community by fractions without owners", declaration("6", 0, 0, false), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 0), kIds), c.expected) << c.name;
    EXPECT_EQ(
        textOf(checked(declaration("4", 1, 1, false), 0), "GW1_012"),
        "Bei Ehegatten/eingetragenen Lebenspartnern müssen genau zwei Eigentümer/innen angegeben werden.");
    EXPECT_EQ(
        textOf(checked(declaration("4", 2, 0, false), 0), "GW1_100"),
        "Bei Ehegatten / eingetragenen Lebenspartnern wurde keine Adresse angegeben. Sofern die Ehegatten / "
        "Lebenspartner unter der gleichen Adresse wohnen, muss die Adresse nur bei einem der Ehegatten / "
        "eingetragenen Lebenspartner angegeben werden.");
    EXPECT_EQ(
        textOf(checked(declaration("7", 0, 0, false), 0), "GW1_211"),
        "Es wurden bei einer Grundstücksgemeinschaft keine Angaben im Abschnitt \"(Mit-)Eigentümer/innen, "
        "Erbbauberechtigte, Beteiligte\" gemacht.");
}

}  // namespace

}  // namespace NUBO_TU
