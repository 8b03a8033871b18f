#include "../HhTestSupport.h"
#include "grundsteuerhh/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace hh = nubo_grundsteuerhh_2;
using namespace hh::test;

const std::set<std::string> kIds{"GW2_226", "GW2_227", "GW2_228"};
const std::string k226 = "E GW2_226 /GW2/Ang_Grund/Zusaetzliche_Angaben/E7422350[1,1,1,1]";
const std::string k227 = "E GW2_227 /GW2/Ang_Grund/Zusaetzliche_Angaben/E7422350[1,1,1,1]";
const std::string k228 = "E GW2_228 /GW2/Ang_Grund/Zusaetzliche_Angaben/E7422350[1,1,1,1]";

const std::string kRow = "/GW2/Ang_Grund/Aufstellung/Ang_GemarkungFlur/GemarkungFlur/";

// A payload with parcel rows {area, numerator, denominator} ("" leaves one out) and the built area.
Values payload(const std::vector<std::vector<std::string>>& rows, const std::string& built) {
    Values values{{"/GW1/Ang_Feststellung/E7401310", {1, 1, 1}, "2"},
                  {"/GW2/Ang_Grund/Aufstellung/Ang_Gemeinde/E7423510", {1, 1, 1, 1, 1}, "Hamburg"}};
    const char* fields[] = {"E7423516", "E7423517", "E7423518"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        values.push_back({kRow + "FlurstueckNr", {1, 1, 1, 1, r, 1}, std::to_string(r)});
        for (std::size_t f = 0; f < 3; ++f)
            if (!rows[i][f].empty())
                values.push_back({kRow + fields[f], {1, 1, 1, 1, r, 1}, rows[i][f]});
    }
    if (!built.empty())
        values.push_back({"/GW2/Ang_Grund/Zusaetzliche_Angaben/E7422350", {1, 1, 1, 1}, built});
    return values;
}

// Through the validator, whose run has the application conditions registered.
TEST(GrundsteuerHHBuiltArea, AgainstTheUnitsShareOfTheLand) {
    const struct {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    } cases[] = {
        {"30000 at 1/3 with a built area", payload({{"30000", "1", "3"}}, "500"), {k226}},
        {"30000 at 1/3 without", payload({{"30000", "1", "3"}}, ""), {}},
        {"20000 at 1/1 without", payload({{"20000", "1", "1"}}, ""), {k227}},
        {"20000 at 1/1 with 25000", payload({{"20000", "1", "1"}}, "25000"), {k228}},
        {"20000 at 1/1 with 500", payload({{"20000", "1", "1"}}, "500"), {}},
        // A row with some but not all of the three makes every condition hold.
        {"an incomplete row with a built area",
         payload({{"100", "1", "1"}, {"100", "1", ""}}, "50"),
         {k226, k228}},
        {"an incomplete row without", payload({{"100", "1", "1"}, {"100", "1", ""}}, ""), {k227}},
        {"a built area and no numerator", payload({{"20000", "", "1"}}, "500"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 0), kIds), c.expected) << c.name;
    const auto findings = checked(payload({{"30000", "1", "3"}}, "500"), 0);
    EXPECT_EQ(textOf(findings, "GW2_226"),
              "Sie müssen nur Angaben zur bebauten Fläche machen, wenn die Summe aller zur wirtschaftlichen "
              "Einheit gehörenden Flurstücksflächen mehr als 10.000 m² beträgt. Berichtigen Sie bitte Ihre "
              "Angaben.");
    EXPECT_EQ(
        textOf(checked(payload({{"20000", "1", "1"}}, ""), 0), "GW2_227"),
        "Da die Summe aller Flurstücksflächen der wirtschaftlichen Einheit mehr als 10.000 m² beträgt, sind "
        "Angaben zur Fläche des gesamten zur wirtschaftlichen Einheit gehörenden Anteils des Grund und "
        "Bodens in m², die bebaut ist, zu machen.");
    EXPECT_EQ(
        textOf(checked(payload({{"20000", "1", "1"}}, "25000"), 0), "GW2_228"),
        "Die angegebene bebaute Fläche übersteigt die zur wirtschaftlichen Einheit gehörende Gesamtfläche "
        "des Grund und Bodens. Berichtigen Sie bitte Ihre Angaben.");
}

// Without the pipeline no condition is registered: each rule whose other tests pass reports its evaluation
// error at E7422350, never its message, and the next rule still runs.
TEST(GrundsteuerHHBuiltArea, ConditionsNotRegistered) {
    const std::vector<Stored> values{{"E7423516", {1, 1, 1, 1, 1, 1}, "20000"},
                                     {"E7423517", {1, 1, 1, 1, 1, 1}, "1"},
                                     {"E7423518", {1, 1, 1, 1, 1, 1}, "1"},
                                     {"E7422350", {1, 1, 1, 1}, "500"}};
    Store store;
    for (const Stored& v : values)
        store.set(v.field, v.indices, v.text);
    store.run(&hh::mvk_GW2_226, {0}).run(&hh::mvk_GW2_227, {0}).run(&hh::mvk_GW2_228, {0});
    const auto& findings = store.ergebnis.findings;
    EXPECT_EQ(findingLines(findings), (std::vector<std::string>{k226, k228}));
    for (const auto& f : findings)
        EXPECT_EQ(f.text.rfind("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ", 0), 0u) << f.text;
}

}  // namespace

}  // namespace NUBO_TU
