#include "MainFormRules2Support.h"

#include <gtest/gtest.h>

namespace {

using namespace gw1test;
namespace gw = nubo_grundsteuerwert_2;

Value relation(const char* key) { return single("E7401340", key); }

// Builds one owner together with the relation. The name makes owner e exist even when both share
// parts are empty strings and therefore left out. Joining several calls repeats the relation, so
// the calls should use the same key.
Values owned(const char* rel, const char* numerator, const char* denominator, int e = 1) {
    Values v{relation(rel), owner("E7404513", e, "Name")};
    if (*numerator)
        v.push_back(share("E7404570", e, numerator));
    if (*denominator)
        v.push_back(share("E7404571", e, denominator));
    return v;
}

TEST(GW1OwnerRules2, IdentificationNumberAndShares) {
    // In the share rows the second index of a finding is the owner. GW1_1030 wants exactly 1/1 for
    // the relations 0 and 3: 2/2 is reported although it equals one, while a lone numerator is not
    // judged. GW1_130 is already content with a numerator. GW1_601 reports a share above one, such
    // as 3/2, and stays silent on 5/0, where there is no quotient.
    runCases({
        {"03 without number", {owner("E7404510", 1, "03")}, &gw::mvk_GW1_1002, {"GW1_1002@1,1,1"}},
        {"02 with number", {owner("E7404510", 1, "02"), owner("E7404519", 1, "123")}, &gw::mvk_GW1_1002, {}},
        {"07 without number", {owner("E7404510", 1, "07")}, &gw::mvk_GW1_1002, {}},
        {"no salutation", {owner("E7404513", 1, "N")}, &gw::mvk_GW1_1002, {}},
        {"0 1/1", owned("0", "1", "1"), &gw::mvk_GW1_1030, {}},
        {"0 1/2", owned("0", "1", "2"), &gw::mvk_GW1_1030, {"GW1_1030@1,1,1,1"}},
        {"0 2/2", owned("0", "2", "2"), &gw::mvk_GW1_1030, {"GW1_1030@1,1,1,1"}},
        {"3 2/1", owned("3", "2", "1"), &gw::mvk_GW1_1030, {"GW1_1030@1,1,1,1"}},
        {"0 numerator only", owned("0", "1", ""), &gw::mvk_GW1_1030, {}},
        {"5 1/2", owned("5", "1", "2"), &gw::mvk_GW1_1030, {}},
        {"6 without share", owned("6", "", ""), &gw::mvk_GW1_130, {"GW1_130@1,1,1,1"}},
        {"6 with share", owned("6", "1", "2"), &gw::mvk_GW1_130, {}},
        {"6 numerator only", owned("6", "1", ""), &gw::mvk_GW1_130, {}},
        {"4 without share", owned("4", "", ""), &gw::mvk_GW1_131_HW, {"GW1_131@1,1,1,1"}},
        {"4 with share", owned("4", "1", "2"), &gw::mvk_GW1_131_HW, {}},
        {"3/2", owned("0", "3", "2"), &gw::mvk_GW1_601, {"GW1_601@1,1,1,1"}},
        {"1/1", owned("0", "1", "1"), &gw::mvk_GW1_601, {}},
        {"2/3", owned("0", "2", "3"), &gw::mvk_GW1_601, {}},
        {"5/0", owned("0", "5", "0"), &gw::mvk_GW1_601, {}},
        {"0/5", owned("0", "0", "5"), &gw::mvk_GW1_601, {}},
    });
}

TEST(GW1OwnerRules2, SoleOwnershipMessageShowsTheOwnersOwnValues) {
    // Owner 1 holds the correct 1/1, owner 2 holds 1/2 and owner 3 holds 3/4, so two findings are
    // due.
    Values v = owned("0", "1", "1");
    for (const Value& more : owned("0", "1", "2", 2))
        v.push_back(more);
    for (const Value& more : owned("0", "3", "4", 3))
        v.push_back(more);
    Declaration d(v);
    const auto f = d.run(&gw::mvk_GW1_1030);
    ASSERT_EQ(summary(f), (std::vector<std::string>{"GW1_1030@1,2,1,1", "GW1_1030@1,3,1,1"}));
    EXPECT_EQ(f[0].path, "/GW1/Eigentuemer/Anteil/E7404570");
    // The text must quote the share of the owner being reported. Taking the first owner's values
    // would give 1/1 here.
    EXPECT_EQ(f[0].text, "Sie haben bei Alleineigentum den Anteil mit 1/2 angegeben. Bei Alleineigentum tragen Sie "
                         "bitte den Anteil an Ihrer wirtschaftlichen Einheit mit 1/1 ein.");
    // The first 54 characters reach just past the fraction, which is the part that differs between
    // the two messages.
    EXPECT_EQ(f[1].text.substr(0, 54), "Sie haben bei Alleineigentum den Anteil mit 3/4 angege");
}

TEST(GW1OwnerRules2, RefusedShareCountsAsNotFilled) {
    // With the denominator refused, 3/2 must no longer count as a share above one. The loop
    // forbids just GW1_601, so another finding on the incomplete share would be accepted.
    for (nubo::forms::RuleFunction rule : {&gw::mvk_GW1_1030, &gw::mvk_GW1_601, &gw::mvk_GW1_130}) {
        Declaration d(owned("6", "3", "2"));
        d.refuse("E7404571", {1, 1, 1, 1});
        for (const auto& f : d.run(rule))
            EXPECT_NE(f.ruleId, "GW1_601");
    }
    // Now the numerator is refused instead. The untouched 3/2 would set off GW1_601, so the empty
    // results come from the refusal.
    Declaration d(owned("0", "3", "2"));
    d.refuse("E7404570", {1, 1, 1, 1});
    EXPECT_TRUE(d.run(&gw::mvk_GW1_1030).empty());
    EXPECT_TRUE(d.run(&gw::mvk_GW1_601).empty());
}

TEST(GW1OwnerRules2, EvaluationErrorAtTheFirstOwner) {
    Values v = owned("0", "1", "2", 2);
    for (const Value& more : owned("0", "3", "2", 3))
        v.push_back(more);
    Declaration d(v);
    // "x1" cannot be read as a number, so evaluation fails at owner 4 after owner 3 has been
    // reported for 3/2. The earlier finding is kept, and the error is placed at owner 1, not at
    // the owner with the bad value.
    d.set("E7404570", {1, 4, 1, 1}, "x1").set("E7404571", {1, 4, 1, 1}, "2");
    const auto f = d.run(&gw::mvk_GW1_601);
    ASSERT_EQ(summary(f), (std::vector<std::string>{"GW1_601@1,3,1,1", "GW1_601@1,1,1,1"}));
    EXPECT_EQ(f[1].kind, "Fehler");
    // Searching backwards from position 0 succeeds just when the text starts with this sentence.
    // What follows it is left open.
    EXPECT_EQ(f[1].text.rfind("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ", 0), 0u) << f[1].text;
}

TEST(GW1OwnerRules2, ReportedIdOfTheHint) {
    Declaration d(owned("4", "", ""));
    const auto f = d.run(&gw::mvk_GW1_131_HW);
    ASSERT_EQ(f.size(), 1u);
    // The reported id lacks the _HW ending that the rule path and the function name carry, so code
    // that matches ids has to use the short form.
    EXPECT_EQ(f[0].ruleId, "GW1_131");
    EXPECT_EQ(f[0].rulePath, "/GW1/Eigentuemer/GW1_131_HW");
    EXPECT_EQ(f[0].kind, "Hinweis");
}

TEST(GW1SupplementaryRules, ExemptionLine30AndAssistance) {
    // The mark that exemption is claimed. With it present, GW1_701 accepts exemption data.
    const Value mark = single("E7413101", "1");
    const Value garage{"E7421001", {1, 3, 1, 2, 1}, "1"};
    runCases({
        {"privileged area on a parcel use", {{"E7440503", {1, 1, 1, 1, 2, 1}, "100"}}, &gw::mvk_GW1_701,
         {"GW1_701@1,1,1"}, {0}},
        {"use type on a parcel use, marked", {mark, {"E7440504", {1, 1, 1, 1, 1, 1}, "1"}}, &gw::mvk_GW1_701, {}, {0}},
        {"garage exemption in building 3", {garage}, &gw::mvk_GW1_701, {"GW1_701@1,1,1"}, {0}},
        {"garage exemption, marked", {mark, garage}, &gw::mvk_GW1_701, {}, {0}},
        {"second land area exemption", {{"E7403013", {1, 1, 2, 1, 1}, "50"}}, &gw::mvk_GW1_701, {"GW1_701@1,1,1"}, {0}},
        {"no exemption data", {single("E7401124", "Weg")}, &gw::mvk_GW1_701, {}, {0}},
        {"both line 30", {single("E7413001", "1"), single("E7411702", "Text")}, &gw::mvk_GW1_301_HW,
         {"GW1_301@1,1,1"}},
        {"yes only (301)", {single("E7413001", "1")}, &gw::mvk_GW1_301_HW, {}},
        {"both line 30 (302)", {single("E7413001", "1"), single("E7411702", "Text")}, &gw::mvk_GW1_302, {}},
        {"yes only (302)", {single("E7413001", "1")}, &gw::mvk_GW1_302, {"GW1_302@1,1,1"}},
        {"text only (302)", {single("E7411702", "Text")}, &gw::mvk_GW1_302, {"GW1_302@1,1,1"}},
        {"neither (302)", {single("E7401124", "Weg")}, &gw::mvk_GW1_302, {}},
        {"assisted without name", {{"E7415801", {1, 1, 1, 1}, "1"}}, &gw::mvk_GW1_711, {"GW1_711@1,1,1,1"}},
        {"name without assisted", {{"E7415901", {1, 1, 1, 1}, "Berater"}}, &gw::mvk_GW1_711, {}},
        {"both", {{"E7415801", {1, 1, 1, 1}, "1"}, {"E7415901", {1, 1, 1, 1}, "Berater"}}, &gw::mvk_GW1_711, {}},
    });
    Declaration d({single("E7413001", "1"), single("E7411702", "Text")});
    const auto f = d.run(&gw::mvk_GW1_301_HW);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].rulePath, "/GW1/Erg_Angaben/GW1_301_HW");
    EXPECT_EQ(f[0].kind, "Hinweis");
}

}  // namespace
