// Property-annex rules on declarations that pass the formal check first: refused values reach the rules as
// instances that are not applicable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grundsteuerwert/tests/RuleTestHarness.h"

namespace NUBO_TU {

namespace {

using nubo_grundsteuerwert_2::test::Declaration;

const std::string kTypePath = "/GW2/Ang_Grundstuecksart/E7401322";
const std::string kFlatsPath = "/GW2/Ang_Wohn/Ang_Durchschn/Wohn_unter60/E7403131";

// A declaration of the property type with one flat in building 1, flats in the highest building (so that the
// type would draw its hint: 2 flats in all for types 2 and 4, 3 for type 3), and a flat count the formal
// check refuses ("x") as the only value of building 50.
Declaration withRefusedCount(const std::string& type, int highest) {
    Declaration d;
    d.add(kTypePath, {1, 1, 1}, type);
    d.add(kFlatsPath, {1, 1, 1, 1, 1}, "1");
    d.add(kFlatsPath, {1, 50, 1, 1, 1}, "x");
    d.add(kFlatsPath, {1, highest, 1, 1, 1}, type == "3" ? "2" : "1");
    return d;
}

TEST(GW2FormalCheck, RefusedFlatCountIsFormalError) {
    Declaration d = withRefusedCount("2", 60);
    d.check(3, {"GW2_1031"});
    bool formal = false;
    for (const auto& f : d.ergebnis.findings)
        formal = formal || (f.path == kFlatsPath && f.indices == std::vector<int>{1, 50, 1, 1, 1});
    EXPECT_TRUE(formal);
}

// Up to 100 buildings every building is looked at: the refused count makes the number of flats invalid and
// the comparisons False, whatever the type.
TEST(GW2FormalCheck, RefusedFlatCountAmongUpTo100Buildings) {
    for (const char* type : {"2", "3", "4"}) {
        Declaration d = withRefusedCount(type, 100);
        EXPECT_EQ(d.check(1, {"GW2_1031", "GW2_1032", "GW2_1033"}), std::vector<std::string>{}) << type;
    }
}

// With 101 buildings or more the sum visits the buildings present in the data; a building whose only value
// was refused is one of them, so the refused count makes the number of flats invalid as it does up to 100.
TEST(GW2FormalCheck, RefusedFlatCountAmongMoreThan100Buildings) {
    for (const char* type : {"2", "3", "4"}) {
        Declaration d = withRefusedCount(type, 101);
        EXPECT_EQ(d.check(1, {"GW2_1031", "GW2_1032", "GW2_1033"}), std::vector<std::string>{}) << type;
    }
}

}  // namespace

}  // namespace NUBO_TU
