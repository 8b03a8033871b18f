/*
 * Checks three rules on the kind of unit against its buildings and its location. Each case
 * describes a unit, values() turns it into stored fields, ranOn() runs the rules over them, and
 * the finding lines are compared with the expected list. A second test checks the wording of each
 * rule's message. Nothing is shared between cases except constants, so they can be reordered or
 * extended freely.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using he::test::findingLines;
using he::test::ranOn;
using he::test::StoredValues;
using he::test::textsOf;

// The cases run all three rules together, so an empty expected list means that none of them
// reported anything.
const std::vector<nubo::forms::RuleFunction> kRules{&he::mvk_GW1_081, &he::mvk_GW1_082, &he::mvk_GW1_1001_HE};

// A finding line holds a letter, the rule id and the field path with its indices. This line and
// the next point at the same field and differ only in the rule id.
const std::string k081 = "E GW1_081 /GW1/Ang_Feststellung/E7401310[1,1,1]";
const std::string k082 = "E GW1_082 /GW1/Ang_Feststellung/E7401310[1,1,1]";
// The postcode field carries the finding even when only the town is missing, as the "no town" case
// shows.
const std::string k1001 = "E GW1_1001_HE /GW1/Lage/E7401121[1,1,1]";

// The kind of unit (left out when empty), the location's postcode and town, the property annex (only its
// civil-defence group, or none) and the occurrences of its buildings.
struct Unit {
    std::string kind;
    // Independent of the buildings: true with an empty list stores E7422371 alone, which is what
    // GW1_082 needs to report.
    bool annex = false;
    std::vector<int> buildings = {};
    std::string postcode = "64283";
    std::string town = "Darmstadt";
};

StoredValues values(const Unit& u) {
    StoredValues out{{"E7401124", {1, 1, 1}, "Rheinstraße"}};
    if (!u.kind.empty())
        out.push_back({"E7401310", {1, 1, 1}, u.kind});
    if (!u.postcode.empty())
        out.push_back({"E7401121", {1, 1, 1}, u.postcode});
    if (!u.town.empty())
        out.push_back({"E7401122", {1, 1, 1}, u.town});
    if (u.annex)
        out.push_back({"E7422371", {1, 1, 1}, "12"});
    // The number becomes the middle index, so {500} stores a single building at [1,500,1] with no
    // lower occurrences before it.
    for (int b : u.buildings)
        out.push_back({"E7423611", {1, b, 1}, "1"});
    return out;
}

TEST(GrundsteuerHEKindOfUnit, AgainstTheBuildingsAndTheLocation) {
    struct Case {
        const char* name;
        Unit unit;
        std::vector<std::string> expected;
    };
    // Members left out of a Unit keep their defaults: {"2"} has no annex and no buildings but a
    // full location.
    const std::vector<Case> cases{
        {"no kind, a building", {"", true, {1}}, {}},
        {"agriculture, a building", {"3", true, {1}}, {}},
        {"undeveloped, a building", {"1", true, {1}}, {k081}},
        {"undeveloped, two buildings", {"1", true, {1, 2}}, {k081}},
        {"undeveloped, a building at occurrence 500 only", {"1", true, {500}}, {k081}},
        {"undeveloped, annex without building", {"1", true}, {}},
        {"undeveloped, no annex", {"1"}, {}},
        {"undeveloped, no postcode", {"1", false, {}, ""}, {}},
        {"developed, annex without building", {"2", true}, {k082}},
        {"developed, no annex", {"2"}, {}},
        {"developed, a building", {"2", true, {1}}, {}},
        {"developed, a building at occurrence 500 only", {"2", true, {500}}, {}},
        {"developed, no postcode", {"2", true, {1}, ""}, {k1001}},
        {"developed, no town", {"2", true, {1}, "64283", ""}, {k1001}},
        {"developed, neither postcode nor town", {"2", false, {}, "", ""}, {k1001}},
        {"agriculture, neither postcode nor town", {"3", false, {}, "", ""}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(ranOn(values(c.unit), kRules, {0})), c.expected) << c.name;
}

TEST(GrundsteuerHEKindOfUnit, Texts) {
    EXPECT_EQ(
        textsOf(ranOn(values({"1", true, {3}}), kRules), "GW1_081"),
        std::vector<std::string>{"Bei der Art der wirtschaftlichen Einheit wurde ein unbebautes Grundstück "
                                 "angegeben, auf der Anlage Grundstück wurden aber Gebäude / Gebäudeteile "
                                 "erklärt."});
    // Kind "2" with an annex, no building and an empty postcode breaks two rules at once, so one
    // run serves both text checks.
    const auto developed = ranOn(values({"2", true, {}, ""}), kRules);
    EXPECT_EQ(
        textsOf(developed, "GW1_082"),
        std::vector<std::string>{
            "Bei der Art der wirtschaftlichen Einheit wurde ein bebautes Grundstück angegeben, auf der "
            "Anlage Grundstück wurden aber keine Gebäude / Gebäudeteile erklärt. Sofern sich Garagen und "
            "Nebengebäude auf der wirtschaftlichen Einheit befinden, die nicht anzugeben sind, ist die "
            "Wohn- und / oder Nutzungsfläche für diese Gebäude mit 0 m² anzugeben."});
    EXPECT_EQ(textsOf(developed, "GW1_1001_HE"),
              std::vector<std::string>{"Bei einem bebauten Grundstück müssen Postleitzahl und Ort ausgefüllt "
                                       "werden."});
}

}  // namespace

}  // namespace NUBO_TU
