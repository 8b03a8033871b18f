/*
 * Runs four rules of the main form directly on stored fields: the share of a parcel, the name of
 * the preparer, exemption data without the matching statement, and the exemption annex used for a
 * farm. Each test builds the few fields its rule looks at and compares the resulting lines; for
 * two of the rules the message text is checked as well. GW1_701 looks at the reverse of the case
 * in ExemptionTest.cpp: there the statement lacks data, here the data lack the statement.
 */
#include "../BwRuleCases.h"
#include "grundsteuerbw/RuleDeclarations.h"

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace bw = nubo_grundsteuerbw_2;
using namespace bw::test;

// Builds the share of parcel p as the text a user would enter. An empty string leaves that field
// out altogether instead of storing an empty value, and neither pointer may be null because both
// are dereferenced.
std::vector<Stored> share(int p, const char* numerator, const char* denominator) {
    std::vector<Stored> v;
    if (*numerator)
        v.push_back({"E7410702", {1, 1, p, 1}, numerator});
    if (*denominator)
        v.push_back({"E7410703", {1, 1, p, 1}, denominator});
    return v;
}

TEST(GrundsteuerBWShareExemptionPreparer, ShareAboveOneExactly) {
    auto at = [](int p) {
        return "E GW1_602 /GW1/Gemarkungen/Gemarkung/E7410702[1,1," + std::to_string(p) + ",1]";
    };
    // The three rows are 1/2, 5/4 and 3/3, so only the middle one is above 1 and the expected line
    // must carry index 2.
    std::vector<Stored> threeRows = share(1, "1", "2");
    for (const Stored& s : share(2, "5", "4"))
        threeRows.push_back(s);
    for (const Stored& s : share(3, "3", "3"))
        threeRows.push_back(s);
    // The limit is strict and must not be blurred by rounding: 3/3 is exactly 1 and passes, while
    // 100001/100000 is 1.00001 and is reported, although it would become 1 if rounded to four
    // decimals. Input uses a decimal comma, so "1,0001" is slightly more than 1. Where the
    // denominator is missing or 0 there is no share to compare, and nothing is reported.
    expectCases(&bw::mvk_GW1_602, {
                                      {"1/1", share(1, "1", "1"), {}},
                                      {"5/4", share(1, "5", "4"), {at(1)}},
                                      {"1,0001/1", share(1, "1,0001", "1"), {at(1)}},
                                      {"100001/100000", share(1, "100001", "100000"), {at(1)}},
                                      {"3/3", share(1, "3", "3"), {}},
                                      {"0,5/1", share(1, "0,5", "1"), {}},
                                      {"three rows, the second above 1", threeRows, {at(2)}},
                                      {"no denominator", share(1, "5", ""), {}},
                                      {"denominator 0", share(1, "5", "0"), {}},
                                  });
    EXPECT_EQ(
        textOf(ranOn(share(1, "5", "4"), &bw::mvk_GW1_602)),
        "Der zur wirtschaftlichen Einheit gehörende Anteil übersteigt den Wert 1. Dies ist nicht möglich, "
        "da beim Wert 1 bereits das komplette Flurstück zur wirtschaftlichen Einheit gehört. Bitte "
        "berichtigen Sie Ihre Angaben.");
}

TEST(GrundsteuerBWShareExemptionPreparer, PreparerNamed) {
    const Stored statement{"E7415801", {1, 1, 1}, "1"};
    // The name is required only because of the statement; a name without the statement raises
    // nothing.
    expectCases(&bw::mvk_GW1_711,
                {
                    {"statement without name", {statement}, {"E GW1_711 /GW1/Mitwirkung/E7411902[1,1,1]"}},
                    {"statement with name", {statement, {"E7411902", {1, 1, 1}, "Steuerbüro"}}, {}},
                    {"no statement", {{"E7411902", {1, 1, 1}, "Steuerbüro"}}, {}},
                });
}

TEST(GrundsteuerBWShareExemptionPreparer, ExemptionDataWithoutStatement) {
    const std::string found = "E GW1_701 /GW1/GW4/E7411801[1,1,1]";
    const Stored statement{"E7411801", {1, 1, 1}, "1"};
    const Stored annex{"E7401362", {1, 1, 1, 1}, "1"};
    const Stored whole{"E7431362", {1, 1, 1, 1}, "1"};
    const Stored notSeparable{"E7431364", {1, 1, 1, 1}, "1"};
    // Placed deep in the agriculture annex, at value entry 3, parcel 2, use 4, so the rule has to
    // search all repetitions and not just the first.
    const Stored favouredArea{"E7440503", {1, 3, 1, 2, 4, 1}, "120"};
    // Each of the four kinds of exemption data is enough on its own, and all four together still
    // give one line, since the finding belongs to the missing statement and not to the data.
    expectCases(&bw::mvk_GW1_701,
                {
                    {"statement, annex", {statement, annex}, {}},
                    {"annex GW4", {annex}, {found}},
                    {"agriculture annex, whole unit exempt", {whole}, {found}},
                    {"agriculture annex, part not separable", {notSeparable}, {found}},
                    {"only a favoured area of one use", {favouredArea}, {found}},
                    {"everything at once", {annex, whole, notSeparable, favouredArea}, {found}},
                    {"none of these", {{"E7401310", {1, 1, 1}, "1"}}, {}},
                },
                {0});
}

TEST(GrundsteuerBWShareExemptionPreparer, ExemptionAnnexOnlyForAProperty) {
    const Stored annex{"E7401362", {1, 1, 1, 1}, "1"};
    // Returns a Stored with the bare field id, as ranOn takes here.
    auto kind = [](const char* k) { return Stored{"E7401310", {1, 1, 1}, k}; };
    const std::string found = "E GW1_BW_500 /GW1/Ang_Feststellung/E7401310[1,1,1]";
    // Both conditions are needed: kind 3 and data in GW4. If the kind is not given, the annex
    // alone raises nothing.
    expectCases(&bw::mvk_GW1_BW_500,
                {
                    {"kind 3 with GW4", {kind("3"), annex}, {found}},
                    {"kind 1 with GW4", {kind("1"), annex}, {}},
                    {"kind 3 without GW4", {kind("3")}, {}},
                    {"no kind", {annex}, {}},
                },
                {0});
    EXPECT_EQ(
        textOf(ranOn({kind("3"), annex}, &bw::mvk_GW1_BW_500, {0})),
        "Die Anlage \"Grundsteuerbefreiung / -vergünstigung\" kann im QUARIN-Verfahren nur bei einem "
        "Grundstück (wirtschaftliche Einheit des Grundvermögens) verwendet werden. Bei einem Betrieb der "
        "Land- und Forstwirtschaft sind im QUARIN-Verfahren alle Angaben zu Grundsteuerbefreiungen auf "
        "der Anlage Land- und Forstwirtschaft zu tätigen und nicht auf der Anlage \"Grundsteuerbefreiung "
        "/ -vergünstigung\".");
}

}  // namespace

}  // namespace NUBO_TU
