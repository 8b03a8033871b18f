/*
 * Checks two opposite rules that tie the main form to the property annex: stating several
 * municipalities calls for at least two municipality lists (GW1_806, an error), and two or more
 * lists call for the statement (GW1_1006, a hint). A helper builds a small declaration from a kind
 * of unit, the statement and a number of lists. The test sends a table of these through the
 * checks, compares the finding lines and then the two message texts.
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

const std::set<std::string> kIds{"GW1_806", "GW1_1006"};

// A declaration of the kind of unit with the statement (or without) and that many municipality lists on the
// property annex.
Values declaration(const std::string& kind, bool statement, int lists) {
    Values values{{"/GW1/Ang_Feststellung/E7401310", {1, 1, 1}, kind}};
    if (kind.empty())
        values.push_back({"/GW1/Ang_Feststellung/E7401313", {1, 1, 1}, "1"});
    if (statement)
        values.push_back({"/GW1/Mehrere_Gemeinden/E7401190", {1, 1, 1}, "1"});
    // The third index counts the Aufstellung level, so lists = 3 gives rows 1, 2 and 3, and 0 adds
    // none. The town is the same in each row, so the findings expected below follow from the
    // number of lists.
    for (int a = 1; a <= lists; ++a)
        values.push_back(
            {"/GW2/Ang_Grund/Aufstellung/Ang_Gemeinde/E7423510", {1, 1, a, 1, 1}, "Braunschweig"});
    // The kind entry went in first, so this removes exactly that one: the declaration then has no
    // kind field at all instead of an empty one, and E7401313 remains.
    if (kind.empty())
        values.erase(values.begin());
    return values;
}

TEST(GrundsteuerNISeveralMunicipalities, StatementAgainstTheAnnexLists) {
    const std::string k806 = "E GW1_806 /GW1/Mehrere_Gemeinden/E7401190[1,1,1]";
    const std::string k1006 = "H GW1_1006 /GW1/Mehrere_Gemeinden/E7401190[1,1,1]";
    struct Case {
        std::string kind;
        bool statement;
        int lists;
        std::vector<std::string> expected;
    };
    // Kinds 1 and 2 are bound by both rules; kind 3 and a missing kind yield neither, with one
    // list or two.
    const std::vector<Case> cases{
        {"1", true, 1, {k806}},   {"2", true, 1, {k806}},   {"1", true, 2, {}},  {"2", true, 3, {}},
        {"1", false, 2, {k1006}}, {"2", false, 3, {k1006}}, {"1", false, 1, {}}, {"1", false, 0, {}},
        {"3", true, 1, {}},       {"3", false, 2, {}},      {"", true, 1, {}},   {"", false, 2, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(declaration(c.kind, c.statement, c.lists), 3), kIds), c.expected)
            << c.kind << " " << c.statement << " " << c.lists;
    EXPECT_EQ(
        textOf(checked(declaration("1", true, 1), 0), "GW1_806"),
        "Es wurde angegeben, dass sich das Grundstück (wirtschaftliche Einheit des Grundvermögens) über "
        "mehrere hebeberechtigte Gemeinden erstreckt, auf der Anlage Grundstück sind bei den Angaben zum "
        "Grund und Boden aber nur Angaben zu einer Gemeinde vorhanden. Bitte prüfen und korrigieren Sie "
        "ihre Angaben.");
    EXPECT_EQ(
        textOf(checked(declaration("1", false, 2), 1), "GW1_1006"),
        "Es wurden auf der Anlage Grundstück Angaben zu mindestens zwei verschiedenen Gemeinden gemacht, "
        "auf dem Hauptvordruck wurde aber keine Angabe zu mehreren hebeberechtigten Gemeinden gemacht. "
        "Bitte überprüfen Sie diese Angaben.");
}

}  // namespace

}  // namespace NUBO_TU
