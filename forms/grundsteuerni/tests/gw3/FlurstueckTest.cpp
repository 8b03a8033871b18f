#include "AgricultureTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerni_2::test;

Fields without(const char* field) {
    Fields fields = completeParcel();
    fields.erase(field);
    return fields;
}

TEST(GrundsteuerNIAgricultureParcels, DetailsAndUses) {
    const std::set<std::string> ids{"GW3_003", "GW3_004", "GW3_005", "GW3_007", "GW3_400_nubo"};
    struct Case {
        const char* name;
        Values values;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"complete parcels", join({block(1, "NI"), parcel(1, 1, "1"), parcel(1, 2, "2")}), {}},
        {"no district",
         join({block(1, "NI"), parcel(1, 1, "1"), parcel(1, 2, "2", without("E7402119"))}),
         {atParcel("E", "GW3_003", "E7402119", 1, 2)}},
        {"no district number",
         join({block(1, "NI"), parcel(1, 1, "1", without("E7402111"))}),
         {atParcel("E", "GW3_004", "E7402111", 1, 1)}},
        {"no numerator",
         join({block(1, "NI"), parcel(1, 1, "1", without("E7402113"))}),
         {atParcel("E", "GW3_005", "E7402113", 1, 1)}},
        {"no official area",
         join({block(1, "NI"), parcel(1, 1, "1", without("E7402115"))}),
         {atParcel("E", "GW3_007", "E7402115", 1, 1)}},
        {"a parcel without use",
         join({block(1, "NI"), parcel(1, 1, "1"), parcel(1, 2, "2", completeParcel(), true)}),
         {atUse("H", "GW3_400_nubo", "E7402121", 1, 2, 1)}},
        {"no annex", {{"/GW1/Lage/E7401124", {1, 1, 1}, "Lange Straße"}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(checked(c.values, 3), ids), c.expected) << c.name;
    const auto findings =
        checked(join({block(1, "NI"), parcel(1, 1, "1"), parcel(1, 2, "2", {{"E7402112", "3"}}, true)}), 3);
    EXPECT_EQ(
        textOf(findings, "GW3_003"),
        "Auf der 1. Anlage Land- und Forstwirtschaft fehlt beim Flurstück mit der laufenden Nummer 2 die "
        "Angabe der Gemarkung.");
    EXPECT_EQ(
        textOf(findings, "GW3_004"),
        "Bei den 1. Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück mit der laufenden "
        "Nummer des Flurstücks 2 die Angabe der Gemarkungsnummer.");
    EXPECT_EQ(
        textOf(findings, "GW3_005"),
        "Bei den 1. Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück mit der laufenden "
        "Nummer 2 die Angabe zum Flurstück (Zähler).");
    EXPECT_EQ(
        textOf(findings, "GW3_007"),
        "Bei den 1. Angaben zur Feststellung des Grundsteuerwerts fehlt beim Flurstück mit der laufenden "
        "Nummer 2 die Angabe zur amtlichen Fläche.");
    EXPECT_EQ(
        textOf(findings, "GW3_400_nubo"),
        "Für das Flurstück mit der laufenden Nummer 2 wurden keine Angaben zur Art der Nutzung vorgenommen. "
        "Bitte ergänzen Sie für dieses Flurstück die Angaben zur Art der Nutzung.");
}

}  // namespace

}  // namespace NUBO_TU
