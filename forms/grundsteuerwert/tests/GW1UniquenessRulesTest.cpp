/*
 * Tests rules that compare values with each other: identification numbers across owners, the kind
 * of unit with the reason or the file number, and the addresses of two spouses. Case tables for
 * runCases show when a rule speaks and when it stays silent. Direct runs then check the message,
 * the path and the rule path of a finding.
 */
#include "MainFormRules2Support.h"

#include <gtest/gtest.h>

namespace {

using namespace gw1test;
namespace gw = nubo_grundsteuerwert_2;

TEST(GW1UniquenessRules, RepeatedIdentificationNumbers) {
    // Every holder of a repeated number is reported, the first one included, so A B A gives owners
    // 1 and 3. An owner without a number does not take part. In the last case the rule runs for
    // outer index 2 while the owners stand under 1, so it must find nothing.
    runCases({
        {"A B A", {owner("E7404519", 1, "A"), owner("E7404519", 2, "B"), owner("E7404519", 3, "A")},
         &gw::mvk_GW1_1013, {"GW1_1013@1,1,1", "GW1_1013@1,3,1"}},
        {"A A empty", {owner("E7404519", 1, "A"), owner("E7404519", 2, "A"), owner("E7404510", 3, "02")},
         &gw::mvk_GW1_1013, {"GW1_1013@1,1,1", "GW1_1013@1,2,1"}},
        {"A A A", {owner("E7404519", 1, "A"), owner("E7404519", 2, "A"), owner("E7404519", 3, "A")},
         &gw::mvk_GW1_1013, {"GW1_1013@1,1,1", "GW1_1013@1,2,1", "GW1_1013@1,3,1"}},
        {"single owner, other groups at level 2",
         {owner("E7404519", 1, "A"), {"E7403010", {1, 1, 2, 1}, "100"}, {"E7403010", {1, 1, 1, 1}, "100"}},
         &gw::mvk_GW1_1013, {}},
        {"outer index 2", {owner("E7404519", 1, "A"), owner("E7404519", 2, "A")}, &gw::mvk_GW1_1013, {}, {2}},
    });
}

TEST(GW1UniquenessRules, MessageShowsTheReportedOwnersNumber) {
    // A different number stands between the two equal ones, so findings[1] belongs to owner 3 and
    // its text must quote the repeated number, not 999.
    Declaration d({owner("E7404519", 1, "12345678901"), owner("E7404519", 2, "999"), owner("E7404519", 3, "12345678901")});
    const auto findings = d.run(&gw::mvk_GW1_1013);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[1].kind, "Fehler");
    EXPECT_EQ(findings[1].rulePath, "/GW1/GW1_1013");
    EXPECT_EQ(findings[1].path, "/GW1/Eigentuemer/E7404519");
    EXPECT_EQ(findings[1].text,
              "Es wurde mehrfach die Identifikationsnummer 12345678901 beim Eigentümer / der Eigentümerin "
              "beziehungsweise bei dem/der Beteiligten angegeben. Da die Identifikationsnummern personenbezogen "
              "eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben.");
}

TEST(GW1UniquenessRules, NineHundredNinetyNineOwnersWithOneNumber) {
    Declaration d;
    // One finding per owner is expected, so 999 equal numbers give 999 findings, neither 998 for
    // the repeats alone nor one for each pair.
    for (int e = 1; e <= 999; ++e)
        d.set("E7404519", {1, e, 1}, "12345678901");
    EXPECT_EQ(d.run(&gw::mvk_GW1_1013).size(), 999u);
}

TEST(GW1UniquenessRules, KindUpdateOfAFarm) {
    auto kind = [](const char* k, const char* r) {
        return Values{single("E7401310", k), single("E7401311", r)};
    };
    // The case names give kind and reason. The rule speaks for kind 3 with reason 3 or 5. The
    // reasons 2 and 4, the other kinds and an empty reason pass.
    runCases({
        {"3/3", kind("3", "3"), &gw::mvk_GW1_118, {"GW1_118@1,1,1"}},
        {"3/5", kind("3", "5"), &gw::mvk_GW1_118, {"GW1_118@1,1,1"}},
        {"3/2", kind("3", "2"), &gw::mvk_GW1_118, {}},
        {"3/4", kind("3", "4"), &gw::mvk_GW1_118, {}},
        {"1/3", kind("1", "3"), &gw::mvk_GW1_118, {}},
        {"2/3", kind("2", "3"), &gw::mvk_GW1_118, {}},
        {"reason empty", {single("E7401310", "3")}, &gw::mvk_GW1_118, {}},
    });
}

// Gives every owner the same street, house number, postcode and town, so the addresses agree
// unless a test adds a difference.
Values spouses(const char* relation, int owners) {
    Values v{single("E7401340", relation)};
    for (int e = 1; e <= owners; ++e) {
        v.push_back(owner("E7404524", e, "Hauptstraße"));
        v.push_back(owner("E7404525", e, "1"));
        v.push_back(owner("E7404540", e, "10115"));
        v.push_back(owner("E7404522", e, "Berlin"));
    }
    return v;
}

TEST(GW1UniquenessRules, SharedAddressOfSpouses) {
    // A suffix at owner 2 alone is enough to make the addresses differ.
    Values suffix = spouses("4", 2);
    suffix.push_back(owner("E7404526", 2, "a"));
    // Owner 2 exists by name but has no address, which must not be taken as equal to the first
    // owner's.
    Values secondEmpty{single("E7401340", "4"), owner("E7404524", 1, "Hauptstraße"), owner("E7404513", 2, "Eva")};
    // The hint needs relation 4 and exactly two owners, and it is placed at the second one, whose
    // address repeats the first.
    runCases({
        {"relation 4, two owners", spouses("4", 2), &gw::mvk_GW1_1200, {"GW1_1200@1,2,1"}},
        {"relation 6", spouses("6", 2), &gw::mvk_GW1_1200, {}},
        {"three owners", spouses("4", 3), &gw::mvk_GW1_1200, {}},
        {"second owner without address", secondEmpty, &gw::mvk_GW1_1200, {}},
        {"suffix at one of them", suffix, &gw::mvk_GW1_1200, {}},
    });
    Declaration d(spouses("4", 2));
    const auto findings = d.run(&gw::mvk_GW1_1200, {0});
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, "Hinweis");
    EXPECT_EQ(findings[0].path, "/GW1/Eigentuemer/E7404524");
}

TEST(GW1UniquenessRules, FileNumberOfNorthRhineWestphalia) {
    // The file number has two indices because it stands outside the form's own groups. An empty
    // kind is left out of the values.
    auto nrw = [](const char* file, const char* kind) {
        Values v{{"Aktenzeichen", {1, 1}, file}};
        if (*kind)
            v.push_back(single("E7401310", kind));
        return v;
    };
    const auto rule = &gw::mvk_NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit;
    // The ninth character of a file number starting with 5 decides: in 5100000010000001 it is 1,
    // which clashes with kind 1 but suits kind 3. With 3 in that place kind 3 clashes and kind 2
    // passes. A 2 or a letter there, another leading digit, or an absent kind or file number gives
    // no finding.
    runCases({
        {"5...1 kind 1", nrw("5100000010000001", "1"), rule, {"NRW_GW1_001@1,1,1"}},
        {"5...1 kind 3", nrw("5100000010000001", "3"), rule, {}},
        {"5...3 kind 3", nrw("5100000030000001", "3"), rule, {"NRW_GW1_001@1,1,1"}},
        {"5...3 kind 2", nrw("5100000030000001", "2"), rule, {}},
        {"5...2", nrw("5100000020000001", "1"), rule, {}},
        {"other state", nrw("3100000010000001", "1"), rule, {}},
        {"letter ninth", nrw("51000000X0000001", "1"), rule, {}},
        {"kind empty", nrw("5100000010000001", ""), rule, {}},
        {"file empty", {single("E7401310", "1")}, rule, {}},
    });
    // Kind 2 clashes with a ninth character of 1 just as kind 1 does in the table.
    Declaration d(nrw("5100000010000001", "2"));
    const auto findings = d.run(rule, {0});
    ASSERT_EQ(findings.size(), 1u);
    // The rule path keeps the long rule name, while the reported id in the table above is
    // NRW_GW1_001.
    EXPECT_EQ(findings[0].rulePath, "/GW1/Ang_Feststellung/NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit");
    EXPECT_EQ(findings[0].path, "/GW1/Ang_Feststellung/E7401310");
    EXPECT_EQ(findings[0].text, "Die angegebene Art der wirtschaftlichen Einheit passt nicht zum erklärten Aktenzeichen.");
}

}  // namespace
