/*
 * Tests the rules on parcel rows, both on their own and against the annexes for land areas and for
 * agriculture. Small builders place a kind, a municipality group, an area or a parcel key at a
 * chosen index, and runCases compares the findings. Several rules read the same key in E7410704,
 * so the cases also fix which rule must stay silent when a neighbouring one applies.
 */
#include "MainFormRules2Support.h"

#include <gtest/gtest.h>

namespace {

using namespace gw1test;
namespace gw = nubo_grundsteuerwert_2;

Value kind(const char* k) { return single("E7401310", k); }
// Municipality group g of the agriculture annex.
Value municipality(int g) { return {"E7440504", {1, g, 1, 1, 1, 1}, "1"}; }
// The occurrence is the third index. The default field is an area, and passing E7403011 enters a
// land value at the same place.
Value area(int occurrence, const char* field = "E7403010") { return {field, {1, 1, occurrence, 1}, "100"}; }
// The row becomes the third index of a finding: key 3 in row 2 is reported at 1,1,2,1.
Value enthalten(int row, const char* key) { return parcel("E7410704", row, key); }

TEST(GW1ParcelRules2, Flur) {
    // Rows are judged one by one, and the finding carries the row's own index. With rows 1 and 3
    // filled and a Flur in row 1, the finding stands at 3, not at 2.
    runCases({
        {"two rows without Flur", {parcel("E7401141", 1, "Mitte"), parcel("E7401141", 2, "Nord")}, &gw::mvk_GW1_070,
         {"GW1_070@1,1,1,1", "GW1_070@1,1,2,1"}},
        {"row with Flur", {parcel("E7401141", 1, "Mitte"), parcel("E7401143", 1, "3")}, &gw::mvk_GW1_070, {}},
        {"no rows", {kind("3")}, &gw::mvk_GW1_070, {}},
        {"rows 1 and 3", {parcel("E7401141", 1, "Mitte"), parcel("E7401143", 1, "3"), parcel("E7401141", 3, "Süd")},
         &gw::mvk_GW1_070, {"GW1_070@1,1,3,1"}},
    });
}

TEST(GW1ParcelRules2, FarmWithParcelRows) {
    // Unlike the Flur rule, this one reports once for the whole table and places the finding at
    // row 1, even with three rows or when row 2 is the sole one filled.
    runCases({
        {"farm, three rows", {kind("3"), parcel("E7401141", 1, "a"), parcel("E7401141", 2, "b"), parcel("E7401141", 3, "c")},
         &gw::mvk_GW1_090, {"GW1_090@1,1,1,1"}},
        {"farm, row 2 only", {kind("3"), parcel("E7401141", 2, "b")}, &gw::mvk_GW1_090, {"GW1_090@1,1,1,1"}},
        {"farm, no rows", {kind("3")}, &gw::mvk_GW1_090, {}},
        {"kind 1 with rows", {kind("1"), parcel("E7401141", 1, "a")}, &gw::mvk_GW1_090, {}},
        {"kind 2 with rows", {kind("2"), parcel("E7401141", 1, "a")}, &gw::mvk_GW1_090, {}},
    });
    Declaration d({kind("3"), parcel("E7401141", 1, "a")});
    const auto f = d.run(&gw::mvk_GW1_090);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].path, "/GW1/Gemarkungen/Einz/E7401141");
    EXPECT_EQ(f[0].rulePath, "/GW1/Gemarkungen/GW1_090");
}

TEST(GW1ParcelRules2, SeveralMunicipalities) {
    const Value yes = single("E7401190", "1");
    // The two rules look at opposite answers for a farm. GW1_092 reports a yes with a single
    // municipality group, and GW1_1020 hints when the answer is empty but two or more groups
    // exist. A yes without any group passes, as the annex gives nothing to compare.
    runCases({
        {"yes, one group", {kind("3"), yes, municipality(1)}, &gw::mvk_GW1_092, {"GW1_092@1,1,1"}, {0}},
        {"yes, two groups", {kind("3"), yes, municipality(1), municipality(2)}, &gw::mvk_GW1_092, {}, {0}},
        {"yes, no annex", {kind("3"), yes}, &gw::mvk_GW1_092, {}, {0}},
        {"empty answer, one group", {kind("3"), municipality(1)}, &gw::mvk_GW1_092, {}, {0}},
        {"kind 1", {kind("1"), yes, municipality(1)}, &gw::mvk_GW1_092, {}, {0}},
        {"empty answer, two groups", {kind("3"), municipality(1), municipality(2)}, &gw::mvk_GW1_1020,
         {"GW1_1020@1,1,1"}, {0}},
        {"empty answer, three groups", {kind("3"), municipality(1), municipality(2), municipality(3)},
         &gw::mvk_GW1_1020, {"GW1_1020@1,1,1"}, {0}},
        {"one group", {kind("3"), municipality(1)}, &gw::mvk_GW1_1020, {}, {0}},
        {"yes, two groups", {kind("3"), yes, municipality(1), municipality(2)}, &gw::mvk_GW1_1020, {}, {0}},
    });
}

TEST(GW1ParcelRules2, AreasWithoutParcelReference) {
    // GW1_1011 asks whether any row refers to the first area: key 1 or 3 satisfies it, key 2 does
    // not, and having no rows at all is reported as well. GW1_1012 needs a second area or a second
    // land value. One area plus one land value does not make two, so that case is silent.
    runCases({
        {"area, rows 2 and empty", {area(1), enthalten(1, "2"), parcel("E7401141", 2, "b")}, &gw::mvk_GW1_1011,
         {"GW1_1011@1,1,1,1"}, {0}},
        {"area, a row with 1", {area(1), enthalten(1, "2"), enthalten(2, "1")}, &gw::mvk_GW1_1011, {}, {0}},
        {"area, a row with 3", {area(1), enthalten(1, "3")}, &gw::mvk_GW1_1011, {}, {0}},
        {"land value only", {area(2, "E7403011")}, &gw::mvk_GW1_1011, {"GW1_1011@1,1,1,1"}, {0}},
        {"no areas", {enthalten(1, "2")}, &gw::mvk_GW1_1011, {}, {0}},
        {"area, no rows", {area(1)}, &gw::mvk_GW1_1011, {"GW1_1011@1,1,1,1"}, {0}},
        {"two areas, no 2 or 3", {area(1), area(2), enthalten(1, "1")}, &gw::mvk_GW1_1012, {"GW1_1012@1,1,1,1"}, {0}},
        {"two land values", {area(1, "E7403011"), area(2, "E7403011")}, &gw::mvk_GW1_1012, {"GW1_1012@1,1,1,1"}, {0}},
        {"two areas, a row with 3", {area(1), area(2), enthalten(4, "3")}, &gw::mvk_GW1_1012, {}, {0}},
        {"two areas, a row with 3 (1011)", {area(1), area(2), enthalten(4, "3")}, &gw::mvk_GW1_1011, {}, {0}},
        {"first area only", {area(1)}, &gw::mvk_GW1_1012, {}, {0}},
        {"area first, land value second", {area(1), area(2, "E7403011")}, &gw::mvk_GW1_1012, {}, {0}},
    });
    // No parcel row was entered, yet the finding must point to the key field where the reference
    // is expected.
    Declaration d({area(1)});
    const auto f = d.run(&gw::mvk_GW1_1011, {0});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].path, "/GW1/Gemarkungen/Einz/E7410704");
    EXPECT_EQ(f[0].kind, "Fehler");
}


// As an empty string leaves its part out, "3" and "" give a row with a numerator alone.
Values shareRow(const char* numerator, const char* denominator) {
    Values v;
    if (*numerator)
        v.push_back(parcel("E7410702", 1, numerator));
    if (*denominator)
        v.push_back(parcel("E7410703", 1, denominator));
    return v;
}

// Takes the values by copy and returns them with the office added, so it can wrap a list inside a
// case row.
Values withOffice(Values v, const char* office) {
    v.push_back({"Bundesfinanzamtsnummer", {1, 1}, office});
    return v;
}

TEST(GW1ParcelCrossChecks, EnthaltenInAgainstTheAnnex) {
    // GW1_1101_nubo needs kind 1 or 2, an area or land value, and a row without a key, and it
    // reports each such row. The other three check a key against the annex: key 1 needs at least
    // one area or land value, whereas one area with one land value is too little for key 2. Two
    // areas satisfy key 2, and two land values satisfy key 3.
    runCases({
        {"kind 1, area, row without key", {kind("1"), area(1), parcel("E7401141", 1, "a")}, &gw::mvk_GW1_1101_nubo,
         {"GW1_1101_nubo@1,1,1,1"}, {0}},
        {"farm", {kind("3"), area(1), parcel("E7401141", 1, "a")}, &gw::mvk_GW1_1101_nubo, {}, {0}},
        {"kind missing", {area(1), parcel("E7401141", 1, "a")}, &gw::mvk_GW1_1101_nubo, {}, {0}},
        {"second land value only, two rows", {kind("2"), area(2, "E7403011"), parcel("E7401141", 1, "a"),
                                               parcel("E7401141", 2, "b")},
         &gw::mvk_GW1_1101_nubo, {"GW1_1101_nubo@1,1,1,1", "GW1_1101_nubo@1,1,2,1"}, {0}},
        {"row with a key", {kind("2"), area(1), enthalten(1, "2")}, &gw::mvk_GW1_1101_nubo, {}, {0}},
        {"no rows", {kind("2"), area(1)}, &gw::mvk_GW1_1101_nubo, {}, {0}},
        {"1 without annex areas", {enthalten(1, "1")}, &gw::mvk_GW1_201, {"GW1_201@1,1,1,1"}, {0}},
        {"1 with an area", {enthalten(1, "1"), area(2)}, &gw::mvk_GW1_201, {}, {0}},
        {"1 with a land value", {enthalten(1, "1"), area(1, "E7403011")}, &gw::mvk_GW1_201, {}, {0}},
        {"2 with one area and one land value", {enthalten(1, "2"), area(1), area(1, "E7403011")}, &gw::mvk_GW1_202,
         {"GW1_202@1,1,1,1"}, {0}},
        {"2 with two areas", {enthalten(1, "2"), area(1), area(2), area(1, "E7403011")}, &gw::mvk_GW1_202, {}, {0}},
        {"3 with one area", {enthalten(2, "3"), area(1)}, &gw::mvk_GW1_203, {"GW1_203@1,1,2,1"}, {0}},
        {"3 with two land values", {enthalten(2, "3"), area(1, "E7403011"), area(2, "E7403011")}, &gw::mvk_GW1_203,
         {}, {0}},
        {"2 never 203", {enthalten(1, "2")}, &gw::mvk_GW1_203, {}, {0}},
        {"3 never 202", {enthalten(1, "3")}, &gw::mvk_GW1_202, {}, {0}},
    });
}

TEST(GW1ParcelCrossChecks, ShareAndLandRegisterSheet) {
    Values refused = shareRow("3", "2");
    // A share must exceed one to be reported: 1,0001/1, with a decimal comma, is just over and 1/1
    // is not. A zero denominator or a lone numerator gives nothing. For GW1_NRW_01 row 2 has its
    // sheet in E7401142, so row 1 alone is reported, and an office outside North Rhine-Westphalia
    // or none at all keeps the rule silent.
    runCases({
        {"3/2", shareRow("3", "2"), &gw::mvk_GW1_602, {"GW1_602@1,1,1,1"}},
        {"1,0001/1", shareRow("1,0001", "1"), &gw::mvk_GW1_602, {"GW1_602@1,1,1,1"}},
        {"1/1", shareRow("1", "1"), &gw::mvk_GW1_602, {}},
        {"1/2", shareRow("1", "2"), &gw::mvk_GW1_602, {}},
        {"5/0", shareRow("5", "0"), &gw::mvk_GW1_602, {}},
        {"numerator only", shareRow("3", ""), &gw::mvk_GW1_602, {}},
        {"NRW, no sheet", withOffice({parcel("E7401141", 1, "a"), parcel("E7401141", 2, "b"),
                                      parcel("E7401142", 2, "17")}, "5101"),
         &gw::mvk_GW1_NRW_01, {"GW1_NRW_01@1,1,1,1"}, {0}},
        {"other state", withOffice({parcel("E7401141", 1, "a")}, "3101"), &gw::mvk_GW1_NRW_01, {}, {0}},
        {"no office", {parcel("E7401141", 1, "a")}, &gw::mvk_GW1_NRW_01, {}, {0}},
        {"NRW, no rows", withOffice({kind("1")}, "5101"), &gw::mvk_GW1_NRW_01, {}, {0}},
    });
    // Refusing the denominator of 3/2, which is reported in the table above, must have the same
    // effect as leaving it out.
    Declaration d(shareRow("3", "2"));
    d.refuse("E7410703", {1, 1, 1, 1});
    EXPECT_TRUE(d.run(&gw::mvk_GW1_602).empty());
}

}  // namespace
