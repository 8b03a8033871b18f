// Main form GW1 as a whole (gw1/Hauptvordruck.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

// Expects one finding for each owner whose number occurs more than once, the first occurrence
// included. With A B A, owners 1 and 3 are reported and owner 2 is not; with A A empty, the third
// owner has only a salutation and adds nothing. The value 100 repeated in another field does not
// count either. The last case holds a true duplicate, yet outer index 2 must give no finding.
TEST(GW1Hauptvordruck, RepeatedIdentificationNumbers) {
    expectRuleCases({
        {"A B A",
         {owner("E7404519", 1, "A"), owner("E7404519", 2, "B"), owner("E7404519", 3, "A")},
         &gw::mvk_GW1_1013,
         {"E GW1_1013 /GW1/Eigentuemer/E7404519[1,1,1]", "E GW1_1013 /GW1/Eigentuemer/E7404519[1,3,1]"}},
        {"A A empty",
         {owner("E7404519", 1, "A"), owner("E7404519", 2, "A"), owner("E7404510", 3, "02")},
         &gw::mvk_GW1_1013,
         {"E GW1_1013 /GW1/Eigentuemer/E7404519[1,1,1]", "E GW1_1013 /GW1/Eigentuemer/E7404519[1,2,1]"}},
        {"A A A",
         {owner("E7404519", 1, "A"), owner("E7404519", 2, "A"), owner("E7404519", 3, "A")},
         &gw::mvk_GW1_1013,
         {"E GW1_1013 /GW1/Eigentuemer/E7404519[1,1,1]", "E GW1_1013 /GW1/Eigentuemer/E7404519[1,2,1]",
          "E GW1_1013 /GW1/Eigentuemer/E7404519[1,3,1]"}},
        {"single owner, other groups at level 2",
         {owner("E7404519", 1, "A"), {"E7403010", {1, 1, 2, 1}, "100"}, {"E7403010", {1, 1, 1, 1}, "100"}},
         &gw::mvk_GW1_1013,
         {}},
        {"outer index 2", {owner("E7404519", 1, "A"), owner("E7404519", 2, "A")}, &gw::mvk_GW1_1013, {}, {2}},
    });
}

// Owner 2 has a unique number, so the second finding belongs to owner 3 and its text must quote
// 12345678901, not 999.
TEST(GW1Hauptvordruck, MessageShowsTheReportedOwnersNumber) {
    StoreRun d({owner("E7404519", 1, "12345678901"), owner("E7404519", 2, "999"),
                owner("E7404519", 3, "12345678901")});
    const auto findings = d.newFindings(&gw::mvk_GW1_1013);
    // ASSERT stops the test here, because reading findings[1] from a shorter list would be
    // undefined.
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[1].kind, "Fehler");
    EXPECT_EQ(findings[1].rulePath, "/GW1/GW1_1013");
    EXPECT_EQ(findings[1].path, "/GW1/Eigentuemer/E7404519");
    EXPECT_EQ(
        findings[1].text,
        "Es wurde mehrfach die Identifikationsnummer 12345678901 beim Eigentümer / der Eigentümerin "
        "beziehungsweise bei dem/der Beteiligten angegeben. Da die Identifikationsnummern personenbezogen "
        "eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben.");
}

// All 999 owners share one number, so the result must hold 999 findings, one per owner, with no
// cutoff and no merging.
TEST(GW1Hauptvordruck, NineHundredNinetyNineOwnersWithOneNumber) {
    StoreRun d;
    for (int e = 1; e <= 999; ++e)
        d.set("E7404519", {1, e, 1}, "12345678901");
    EXPECT_EQ(d.newFindings(&gw::mvk_GW1_1013).size(), 999u);
}

// Gives each owner the same street, number, postcode and town, so the addresses match until a case
// changes one of them. The suffix E7404526 is left out on purpose for the caller to add.
StoredValues spouses(const char* relation, int owners) {
    StoredValues v{single("E7401340", relation)};
    for (int e = 1; e <= owners; ++e) {
        v.push_back(owner("E7404524", e, "Hauptstraße"));
        v.push_back(owner("E7404525", e, "1"));
        v.push_back(owner("E7404540", e, "10115"));
        v.push_back(owner("E7404522", e, "Berlin"));
    }
    return v;
}

// The hint needs relation 4, exactly two owners and equal addresses, and it is anchored at the
// second owner's street. Each silent case breaks one of these conditions.
TEST(GW1Hauptvordruck, SharedAddressOfSpouses) {
    StoredValues suffix = spouses("4", 2);
    suffix.push_back(owner("E7404526", 2, "a"));
    // Owner 2 exists here through a name alone, so an empty address is compared with a filled one.
    StoredValues secondEmpty{single("E7401340", "4"), owner("E7404524", 1, "Hauptstraße"),
                             owner("E7404513", 2, "Eva")};
    expectRuleCases({
        {"relation 4, two owners",
         spouses("4", 2),
         &gw::mvk_GW1_1200,
         {"H GW1_1200 /GW1/Eigentuemer/E7404524[1,2,1]"}},
        {"relation 6", spouses("6", 2), &gw::mvk_GW1_1200, {}},
        {"three owners", spouses("4", 3), &gw::mvk_GW1_1200, {}},
        {"second owner without address", secondEmpty, &gw::mvk_GW1_1200, {}},
        {"suffix at one of them", suffix, &gw::mvk_GW1_1200, {}},
    });
    StoreRun d(spouses("4", 2));
    const auto findings = d.newFindings(&gw::mvk_GW1_1200, {0});
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, "Hinweis");
    EXPECT_EQ(findings[0].path, "/GW1/Eigentuemer/E7404524");
}

}  // namespace

}  // namespace NUBO_TU
