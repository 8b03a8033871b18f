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

// A farm declaration of the ownership relation with one parcel and its uses.
Values farm(const std::string& relation, std::initializer_list<Fields> uses) {
    Values values = join({block(1, "NI"), parcel(1, 1, "1", completeParcel(), true)});
    if (!relation.empty())
        values.push_back({"/GW1/Eigentumsverh/E7401340", {1, 1, 1}, relation});
    int u = 0;
    for (const Fields& fields : uses)
        for (const Value& v : use(1, 1, ++u, fields))
            values.push_back(v);
    return values;
}

TEST(GrundsteuerNIAgricultureUses, ExemptPartsAndYield) {
    const std::set<std::string> ids{"GW3_301", "GW3_302", "GW3_303", "GW3_501"};
    struct Case {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"exempt area equal to the use's area",
         farm("0", {{{"E7402121", "2"}, {"E7402122", "100"}, {"E7440504", "6"}, {"E7440503", "100"}}}),
         {}},
        {"exempt area above the use's area",
         farm("0", {{{"E7402121", "2"}, {"E7402122", "100"}, {"E7440504", "6"}, {"E7440503", "101"}}}),
         {atUse("E", "GW3_301", "E7440503", 1, 1, 1)}},
        {"number without area",
         farm("0", {{{"E7402121", "2"}, {"E7402122", "100"}, {"E7440504", "6"}}}),
         {atUse("E", "GW3_302", "E7440503", 1, 1, 1)}},
        {"area without number",
         farm("0", {{{"E7402121", "2"}, {"E7402122", "100"}, {"E7440503", "50"}}}),
         {atUse("E", "GW3_303", "E7440504", 1, 1, 1)}},
        {"two faulty uses",
         farm("0", {{{"E7402121", "2"}, {"E7440504", "6"}}, {{"E7402121", "2"}, {"E7440504", "6"}}}),
         {atUse("E", "GW3_302", "E7440503", 1, 1, 1), atUse("E", "GW3_302", "E7440503", 1, 1, 2)}},
        {"agriculture 1000/30",
         farm("0", {{{"E7402121", "1"}, {"E7402122", "1000"}, {"E7402123", "30"}}}),
         {}},
        {"agriculture 1000/29",
         farm("0", {{{"E7402121", "1"}, {"E7402122", "1000"}, {"E7402123", "29"}}}),
         {atUse("H", "GW3_501", "E7402123", 1, 1, 1)}},
        {"forestry 1000/1", farm("0", {{{"E7402121", "2"}, {"E7402122", "1000"}, {"E7402123", "1"}}}), {}},
        {"yield 0", farm("0", {{{"E7402121", "1"}, {"E7402122", "1000"}, {"E7402123", "0"}}}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 3), ids), c.expected) << c.name;
    const auto over = checked(
        farm("0", {{{"E7402121", "2"}, {"E7402122", "100"}, {"E7440504", "6"}, {"E7440503", "101"}}}), 0);
    EXPECT_EQ(textOf(over, "GW3_301"),
              "Bei den Angaben zur Grundsteuerbefreiung für einen räumlich abgrenzbaren Teil ist die "
              "steuerbefreite "
              "Fläche größer als die Fläche der Nutzung. Bitte berichtigen Sie Ihre Angaben.");
    EXPECT_EQ(textOf(checked(farm("0", {{{"E7402121", "2"}, {"E7440504", "6"}}}), 0), "GW3_302"),
              "Bei den Angaben zur Grundsteuerbefreiung für einen räumlich abgrenzbaren Teil fehlt die "
              "steuerbefreite Fläche. Bitte berichtigen Sie Ihre Angaben.");
    EXPECT_EQ(
        textOf(checked(farm("0", {{{"E7402121", "2"}, {"E7440503", "50"}}}), 0), "GW3_303"),
        "Bei den Angaben zur Grundsteuerbefreiung für einen räumlich abgrenzbaren Teil fehlt die Nummer der "
        "Befreiung. Bitte berichtigen Sie Ihre Angaben.");
    EXPECT_EQ(textOf(checked(farm("0", {{{"E7402121", "1"}, {"E7402122", "1000"}, {"E7402123", "29"}}}), 1),
                     "GW3_501"),
              "Die eingetragene Ertragsmesszahl ist zu niedrig. Bitte überprüfen Sie Ihre Angaben.");
}

const char* const kPrivileged =
    "Beachten Sie bitte, dass Sie für die Gewährung der angegebenen Steuerbefreiung ein begünstigter "
    "Rechtsträger im Sinne der Vorschrift des Grundsteuergesetzes sein müssen.";

TEST(GrundsteuerNIAgricultureUses, ExemptionsNeedAPrivilegedOwner) {
    const std::set<std::string> ids{"GW3_601", "GW3_602", "GW3_603"};
    auto whole = [](const std::string& relation, const std::string& exemption, const std::string& part = "") {
        Values values = farm(relation, {{{"E7402121", "2"}}});
        values.push_back({"/GW3/Ang_Befreiung/Gesamt/E7431362", {1, 1, 1, 1}, exemption});
        if (!part.empty())
            values.push_back({"/GW3/Ang_Befreiung/Nicht_abgrenzbar/E7431364", {1, 1, 1, 1}, part});
        return values;
    };
    const std::string k601 = "H GW3_601 /GW3/Ang_Befreiung/Gesamt/E7431362[1,1,1,1]";
    const std::string k602 = "H GW3_602 /GW3/Ang_Befreiung/Nicht_abgrenzbar/E7431364[1,1,1,1]";
    struct Case {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"6 under 0", whole("0", "6"), {k601}},
        {"6 under 1", whole("1", "6"), {}},
        {"6 under 8", whole("8", "6"), {}},
        {"16 under 3", whole("3", "16"), {}},
        {"18 under 9", whole("9", "18"), {}},
        {"6 without relation", whole("", "6"), {}},
        {"both groups under 0", whole("0", "6", "6"), {k601, k602}},
        {"two uses with 6 under 2",
         farm("2", {{{"E7402121", "2"}, {"E7440504", "6"}, {"E7440503", "5"}},
                    {{"E7402121", "2"}, {"E7440504", "6"}, {"E7440503", "5"}}}),
         {atUse("H", "GW3_603", "E7440504", 1, 1, 1), atUse("H", "GW3_603", "E7440504", 1, 1, 2)}},
        {"a use with 18 under 2",
         farm("2", {{{"E7402121", "2"}, {"E7440504", "18"}, {"E7440503", "5"}}}),
         {}},
        {"no annex", {{"/GW1/Eigentumsverh/E7401340", {1, 1, 1}, "0"}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 1), ids), c.expected) << c.name;
    EXPECT_EQ(textOf(checked(whole("0", "6", "6"), 1), "GW3_601"), kPrivileged);
    EXPECT_EQ(textOf(checked(whole("0", "6", "6"), 1), "GW3_602"), kPrivileged);
}

// The branches of 16, 17 and 18 exclude every ownership code: they hold only for a code the formal check
// refuses, so on the rules alone.
TEST(GrundsteuerNIAgricultureUses, ExemptionBranchesOutsideTheOwnershipCodes) {
    for (const char* exemption : {"16", "17", "18"}) {
        const std::vector<Stored> whole{{"E7431362", {1, 1, 1, 1}, exemption}, {"E7401340", {1, 1, 1}, "X"}};
        EXPECT_EQ(findingLines(ranOn(whole, &ni::mvk_GW3_601, {0})),
                  std::vector<std::string>{"H GW3_601 /GW3/Ang_Befreiung/Gesamt/E7431362[1,1,1,1]"});
        const std::vector<Stored> part{{"E7431364", {1, 1, 1, 1}, exemption}, {"E7401340", {1, 1, 1}, "X"}};
        EXPECT_EQ(
            findingLines(ranOn(part, &ni::mvk_GW3_602, {0})),
            std::vector<std::string>{"H GW3_602 /GW3/Ang_Befreiung/Nicht_abgrenzbar/E7431364[1,1,1,1]"});
        const std::vector<Stored> atUse{{"E7440504", {1, 1, 1, 1, 1, 1}, exemption},
                                        {"E7401340", {1, 1, 1}, "X"}};
        EXPECT_EQ(findingLines(ranOn(atUse, &ni::mvk_GW3_603, {0})),
                  std::vector<std::string>{"H GW3_603 " + kUse + "E7440504[1,1,1,1,1,1]"});
        const std::vector<Stored> valid{{"E7431362", {1, 1, 1, 1}, exemption}, {"E7401340", {1, 1, 1}, "5"}};
        EXPECT_EQ(findingLines(ranOn(valid, &ni::mvk_GW3_601, {0})), std::vector<std::string>{});
    }
}

}  // namespace

}  // namespace NUBO_TU
