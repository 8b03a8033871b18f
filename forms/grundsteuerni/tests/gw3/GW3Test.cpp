#include "AgricultureTestSupport.h"
#include "grundsteuerni/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace ni = nubo_grundsteuerni_2;
using namespace ni::test;

const std::string k099 = "E GW3_099 " + kParcel + "FlurstueckNr[1,1,1,1,1]";
const std::string k100 = "E GW3_100 " + kParcel + "FlurstueckNr[1,1,1,1,1]";

TEST(GrundsteuerNIAgricultureAnnex, RunningNumbersAcrossTheMunicipalities) {
    const std::set<std::string> ids{"GW3_099", "GW3_100"};
    struct Case {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"1, 2, 3", join({block(1, "NI"), parcel(1, 1, "1"), parcel(1, 2, "2"), parcel(1, 3, "3")}), {}},
        {"1, 2, 4", join({block(1, "NI"), parcel(1, 1, "1"), parcel(1, 2, "2"), parcel(1, 3, "4")}), {k100}},
        {"2, 3", join({block(1, "NI"), parcel(1, 1, "2"), parcel(1, 2, "3")}), {k100}},
        {"1, 2 | 2, 3",
         join({block(1, "NI"), parcel(1, 1, "1"), parcel(1, 2, "2"), block(2, "NI"), parcel(2, 1, "2"),
               parcel(2, 2, "3")}),
         {k100, k099}},
        {"3 | 1, 2",
         join({block(1, "NI"), parcel(1, 1, "3"), block(2, "NI"), parcel(2, 1, "1"), parcel(2, 2, "2")}),
         {}},
        // The occurrence rule refuses the equal numbers of one block; the rules see only the 2.
        {"1, 1, 2", join({block(1, "NI"), parcel(1, 1, "1"), parcel(1, 2, "1"), parcel(1, 3, "2")}), {}},
        {"no parcel", block(1, "NI"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 0), ids), c.expected) << c.name;
    const auto findings = checked(join({block(1, "NI"), parcel(1, 1, "1"), parcel(1, 2, "2"), block(2, "NI"),
                                        parcel(2, 1, "2"), parcel(2, 2, "3")}),
                                  0);
    EXPECT_EQ(
        textOf(findings, "GW3_099"),
        "Bitte erfassen Sie die Flurstücke zunächst innerhalb einer Gemeinde vollständig, bevor Sie "
        "Flurstücke zu einer weiteren Gemeinde angeben. Die laufende Nummer der Flurstücke muss "
        "gemeindeübergreifend fortlaufend und eindeutig sein. Dies ist aus verarbeitungstechnischen Gründen "
        "erforderlich.");
    EXPECT_EQ(
        textOf(findings, "GW3_100"),
        "Die Flurstücke sind aus verarbeitungstechnischen Gründen gemeindeübergreifend mit einer laufenden "
        "Nummer des Flurstücks zu versehen. Verwenden Sie die laufende Nummer des Flurstücks bitte "
        "gemeindeübergreifend lückenlos aufsteigend und mit dem Wert 1 beginnend. Beispiel: Gemeinde A hat "
        "die Flurstücke mit laufender Nummer 1 und 2, Gemeinde B hat das Flurstück mit laufender Nummer "
        "Flurstück 3 und Gemeinde C hat die Flurstücke mit laufender Nummer Flurstück 4 und 5.");
}

// Equal numbers in one block, which the formal check refuses, on the rules alone.
TEST(GrundsteuerNIAgricultureAnnex, EqualNumbersOnTheRules) {
    const std::vector<Stored> values{{"FlurstueckNr_1", {1, 1, 1, 1, 1}, "1"},
                                     {"FlurstueckNr_1", {1, 1, 1, 2, 1}, "1"},
                                     {"FlurstueckNr_1", {1, 1, 1, 3, 1}, "2"}};
    EXPECT_EQ(findingLines(ranOn(values, &ni::mvk_GW3_099, {0})), std::vector<std::string>{k099});
    EXPECT_EQ(findingLines(ranOn(values, &ni::mvk_GW3_100, {0})), std::vector<std::string>{k100});
}

TEST(GrundsteuerNIAgricultureAnnex, AtLeastOneMunicipalityInLowerSaxony) {
    const std::set<std::string> ids{"GW3_306_NI"};
    const std::string k306 = "E GW3_306_NI " + kBlock + "Bundesland_GW3[1,1,1,1]";
    EXPECT_EQ(
        findingLines(checked(join({block(1, "HE"), parcel(1, 1, "1"), block(2, "NW"), parcel(2, 1, "2")}), 0),
                     ids),
        std::vector<std::string>{k306});
    EXPECT_EQ(
        findingLines(checked(join({block(1, "HE"), parcel(1, 1, "1"), block(2, "NI"), parcel(2, 1, "2")}), 0),
                     ids),
        std::vector<std::string>{});
    EXPECT_EQ(findingLines(checked(parcel(1, 1, "1"), 0), ids), std::vector<std::string>{});
    EXPECT_EQ(
        textOf(checked(join({block(1, "HE"), parcel(1, 1, "1")}), 0), "GW3_306_NI"),
        "Bei einer wirtschaftlichen Einheit in Niedersachsen muss mindestens ein Flurstück in Niedersachsen "
        "liegen.");
}

}  // namespace

}  // namespace NUBO_TU
