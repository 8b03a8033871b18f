// Main form GW1, owners and their shares (gw1/Eigentuemer.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

// Payloads checked by the validator.
namespace payload {

const std::string kOwner = "/GW1/Eigentuemer/";
// The owner's index comes first here, while the harness helper of the same name takes the field
// first. Inside this namespace this version hides the other one.
Value owner(int e, const std::string& field, const std::string& value) {
    return {kOwner + field, {1, e, 1}, value};
}
// A share lies one level below its owner, hence the fourth index; owner 1 gives [1,1,1,1].
Value share(int e, const std::string& field, const std::string& value) {
    return {kOwner + "Anteil/" + field, {1, e, 1, 1}, value};
}
// Covers fields directly below an owner only. Lines for shares have four indices and are written
// out in the cases.
std::string at(const std::string& kind, const std::string& ruleId, const std::string& field, int e) {
    return kind + " " + ruleId + " " + kOwner + field + "[1," + std::to_string(e) + ",1]";
}

TEST(GW1Eigentuemer, PersonalDataSharesAndBirthDates) {
    const std::set<std::string> rules{"GW1_049", "GW1_050", "GW1_051", "GW1_052", "GW1_069"};
    // Gives the first owner a tax number, so that in the last case GW1_051 reports the third owner
    // alone.
    const Value taxNumber1 = owner(1, "E7404573", "1234567890123");
    // The number at the end of some rows selects the kind of rules to run: 1 gives the missing tax
    // number as a hint, 0 leaves it out, and 3 reports errors and hints together. The birth date
    // cases fix the boundary at a reference date of 15.03.2024: that day itself passes, the 16th
    // is in the future. The date 31.02.2030 gives no finding here although its year lies ahead,
    // because it is no real date. In the last row owner 2 is absent, and owner 3 is still checked.
    expectCases(
        {
            {"company with a birth date",
             {owner(1, "E7404510", "02"), owner(1, "E7404518", "01.01.1980"), owner(2, "E7404510", "07"),
              owner(2, "E7404518", "01.01.1980")},
             {at("E", "GW1_049", "E7404518", 2)}},
            {"birth date without salutation", {owner(1, "E7404518", "01.01.1980")}, {}},
            {"refused salutation", {owner(1, "E7404510", "99"), owner(1, "E7404518", "01.01.1980")}, {}},
            {"owner without tax number, hints",
             {owner(1, "E7404513", "Anna")},
             {at("H", "GW1_051", "E7404573", 1)},
             1},
            {"owner without tax number, errors", {owner(1, "E7404513", "Anna")}, {}, 0},
            {"no owner, hints", {{"/GW1/Lage/E7401124", {1, 1, 1}, "Weg"}}, {}, 1},
            {"numerator without denominator",
             {owner(1, "E7404513", "Anna"), share(1, "E7404570", "1")},
             {"E GW1_052 /GW1/Eigentuemer/Anteil/E7404570[1,1,1,1]"}},
            {"complete share",
             {owner(1, "E7404513", "Anna"), share(1, "E7404570", "1"), share(1, "E7404571", "2")},
             {}},
            {"no share", {owner(1, "E7404513", "Anna")}, {}},
            {"born tomorrow", {owner(1, "E7404518", "16.03.2024")}, {at("E", "GW1_069", "E7404518", 1)}},
            {"born today", {owner(1, "E7404518", "15.03.2024")}, {}},
            {"born yesterday", {owner(1, "E7404518", "14.03.2024")}, {}},
            {"impossible date", {owner(1, "E7404518", "31.02.2030")}, {}},
            {"third owner born next year",
             {owner(1, "E7404518", "01.01.2000"), taxNumber1, owner(3, "E7404518", "01.01.2025")},
             {at("E", "GW1_069", "E7404518", 3), at("H", "GW1_051", "E7404573", 3)},
             3},
        },
        rules);
}

// Cases the formal check masks: the rules alone on values put into the store.
TEST(GW1Eigentuemer, RulesAloneOnStoredValues) {
    {
        StoreRun run;
        // Salutation "12" with an identification number is refused, "03" with the same number is
        // accepted. The finding is placed on the salutation, not on the number.
        run.set("E7404510", {1, 1, 1}, "12").set("E7404519", {1, 1, 1}, "12345678901");
        run.set("E7404510", {1, 2, 1}, "03").set("E7404519", {1, 2, 1}, "12345678901");
        run.run(gw::mvk_GW1_050);
        EXPECT_EQ(run.lines(), (std::vector<std::string>{at("E", "GW1_050", "E7404510", 1)}));
        EXPECT_EQ(
            run.ergebnis.findings[0].text,
            "Die Angabe einer persönlichen Identifikationsnummer ist nur bei einer natürlichen Einzelperson "
            "(Anredeschlüssel: ohne Anrede, Herrn beziehungsweise Frau) zulässig.");
    }
    {
        // Key "07" with a birth date breaks GW1_049 when the salutation is valid, as the first
        // case above shows. Once the field is refused, both rules treat the salutation as unusable
        // and stay silent.
        StoreRun run;
        run.set("E7404510", {1, 1, 1}, "07")
            .set("E7404518", {1, 1, 1}, "01.01.1980")
            .refuse("E7404510", {1, 1, 1});
        run.run(gw::mvk_GW1_049).run(gw::mvk_GW1_050);
        EXPECT_TRUE(run.lines().empty());
    }
    {
        // The rule has to cope with an impossible date by itself and may neither report it as
        // future nor fail on it.
        StoreRun run;
        run.set("E7404518", {1, 1, 1}, "31.02.2030").run(gw::mvk_GW1_069);
        EXPECT_TRUE(run.lines().empty());
    }
    {
        // Both dates lie in the future, but only owner 999 is reported: index 1000 is beyond the
        // range the rule walks through.
        StoreRun run;
        run.set("E7404518", {1, 999, 1}, "01.01.2030").set("E7404518", {1, 1000, 1}, "01.01.2030");
        run.run(gw::mvk_GW1_069);
        EXPECT_EQ(run.lines(), (std::vector<std::string>{at("E", "GW1_069", "E7404518", 999)}));
        EXPECT_EQ(run.ergebnis.findings[0].text,
                  "Das Geburtsdatum des Eigentümers/der Eigentümerin liegt in der Zukunft.");
    }
    {
        // The current date follows the run's reference time.
        StoreRun run;
        // Set before the rule runs, because the rule takes the current date from the options. With
        // 2031 as the present, the birth date that was in the future in the block above is now in
        // the past.
        run.options.now =
            boost::posix_time::ptime(boost::gregorian::date(2031, 1, 1), boost::posix_time::hours(1));
        run.set("E7404518", {1, 1, 1}, "01.01.2030").run(gw::mvk_GW1_069);
        EXPECT_TRUE(run.lines().empty());
    }
}

}  // namespace payload

// Rules run on stored values.
namespace stored {

StoredValue relation(const char* key) { return single("E7401340", key); }

// Builds an owner with a name, a relation and a share. An empty string leaves that part of the
// share unset, so owned("0", "1", "") stores a numerator without a denominator. The pointers must
// not be null, since their first character is read. The relation is part of each result, so lists
// for several owners repeat it at the same place.
StoredValues owned(const char* rel, const char* numerator, const char* denominator, int e = 1) {
    StoredValues v{relation(rel), owner("E7404513", e, "Name")};
    if (*numerator)
        v.push_back(share("E7404570", e, numerator));
    if (*denominator)
        v.push_back(share("E7404571", e, denominator));
    return v;
}

// GW1_1030 compares the two numbers themselves and not their quotient: under relation "0" a share
// of 2/2 is reported although it equals a whole, and only 1/1 passes. Relation "3" is held to the
// same rule, "5" is not, and an incomplete share is left alone. For GW1_130 a numerator by itself
// already counts as a share. GW1_601 reports 3/2 because it exceeds one, while 1/1, 2/3 and shares
// with a zero in either place give nothing.
TEST(GW1Eigentuemer, IdentificationNumberAndShares) {
    expectRuleCases({
        {"03 without number",
         {owner("E7404510", 1, "03")},
         &gw::mvk_GW1_1002,
         {"H GW1_1002 /GW1/Eigentuemer/E7404519[1,1,1]"}},
        {"02 with number", {owner("E7404510", 1, "02"), owner("E7404519", 1, "123")}, &gw::mvk_GW1_1002, {}},
        {"07 without number", {owner("E7404510", 1, "07")}, &gw::mvk_GW1_1002, {}},
        {"no salutation", {owner("E7404513", 1, "N")}, &gw::mvk_GW1_1002, {}},
        {"0 1/1", owned("0", "1", "1"), &gw::mvk_GW1_1030, {}},
        {"0 1/2",
         owned("0", "1", "2"),
         &gw::mvk_GW1_1030,
         {"E GW1_1030 /GW1/Eigentuemer/Anteil/E7404570[1,1,1,1]"}},
        {"0 2/2",
         owned("0", "2", "2"),
         &gw::mvk_GW1_1030,
         {"E GW1_1030 /GW1/Eigentuemer/Anteil/E7404570[1,1,1,1]"}},
        {"3 2/1",
         owned("3", "2", "1"),
         &gw::mvk_GW1_1030,
         {"E GW1_1030 /GW1/Eigentuemer/Anteil/E7404570[1,1,1,1]"}},
        {"0 numerator only", owned("0", "1", ""), &gw::mvk_GW1_1030, {}},
        {"5 1/2", owned("5", "1", "2"), &gw::mvk_GW1_1030, {}},
        {"6 without share",
         owned("6", "", ""),
         &gw::mvk_GW1_130,
         {"E GW1_130 /GW1/Eigentuemer/Anteil/E7404570[1,1,1,1]"}},
        {"6 with share", owned("6", "1", "2"), &gw::mvk_GW1_130, {}},
        {"6 numerator only", owned("6", "1", ""), &gw::mvk_GW1_130, {}},
        {"4 without share",
         owned("4", "", ""),
         &gw::mvk_GW1_131_HW,
         {"H GW1_131 /GW1/Eigentuemer/Anteil/E7404570[1,1,1,1]"}},
        {"4 with share", owned("4", "1", "2"), &gw::mvk_GW1_131_HW, {}},
        {"3/2",
         owned("0", "3", "2"),
         &gw::mvk_GW1_601,
         {"E GW1_601 /GW1/Eigentuemer/Anteil/E7404570[1,1,1,1]"}},
        {"1/1", owned("0", "1", "1"), &gw::mvk_GW1_601, {}},
        {"2/3", owned("0", "2", "3"), &gw::mvk_GW1_601, {}},
        {"5/0", owned("0", "5", "0"), &gw::mvk_GW1_601, {}},
        {"0/5", owned("0", "0", "5"), &gw::mvk_GW1_601, {}},
    });
}

// Three owners share one relation. The first has 1/1 and passes; the others must each be quoted
// with their own fraction, 1/2 and 3/4, which would fail if the message took its values from the
// first owner.
TEST(GW1Eigentuemer, SoleOwnershipMessageShowsTheOwnersOwnValues) {
    StoredValues v = owned("0", "1", "1");
    for (const StoredValue& more : owned("0", "1", "2", 2))
        v.push_back(more);
    for (const StoredValue& more : owned("0", "3", "4", 3))
        v.push_back(more);
    StoreRun d(v);
    const auto f = d.newFindings(&gw::mvk_GW1_1030);
    ASSERT_EQ(findingLines(f),
              (std::vector<std::string>{"E GW1_1030 /GW1/Eigentuemer/Anteil/E7404570[1,2,1,1]",
                                        "E GW1_1030 /GW1/Eigentuemer/Anteil/E7404570[1,3,1,1]"}));
    // The path carries no indices; the lines compared above add them in brackets.
    EXPECT_EQ(f[0].path, "/GW1/Eigentuemer/Anteil/E7404570");
    EXPECT_EQ(f[0].text,
              "Sie haben bei Alleineigentum den Anteil mit 1/2 angegeben. Bei Alleineigentum tragen Sie "
              "bitte den Anteil an Ihrer wirtschaftlichen Einheit mit 1/1 ein.");
    // The first 54 characters reach just past the fraction, which is the only part that differs
    // from the message above.
    EXPECT_EQ(f[1].text.substr(0, 54), "Sie haben bei Alleineigentum den Anteil mit 3/4 angege");
}

// A refused field is treated like an empty one, so a share with one refused half is incomplete and
// its value is not judged.
TEST(GW1Eigentuemer, RefusedShareCountsAsNotFilled) {
    for (nubo::forms::RuleFunction rule : {&gw::mvk_GW1_1030, &gw::mvk_GW1_601, &gw::mvk_GW1_130}) {
        // Built anew for each rule. The share 3/2 would exceed one if its denominator were not
        // refused.
        StoreRun d(owned("6", "3", "2"));
        d.refuse("E7404571", {1, 1, 1, 1});
        for (const auto& f : d.newFindings(rule))
            EXPECT_NE(f.ruleId, "GW1_601");
    }
    // With both halves valid, 3/2 under relation "0" would break both rules: it is not 1/1 and it
    // is greater than one. Refusing the numerator silences them.
    StoreRun d(owned("0", "3", "2"));
    d.refuse("E7404570", {1, 1, 1, 1});
    EXPECT_TRUE(d.newFindings(&gw::mvk_GW1_1030).empty());
    EXPECT_TRUE(d.newFindings(&gw::mvk_GW1_601).empty());
}

// Owner 2 has 1/2 and passes, owner 3 has 3/2 and is reported, and owner 4 has a numerator that is
// not a number. That last value ends the evaluation with an error finding placed at [1,1,1,1],
// although owner 1 has no values at all. The finding already made for owner 3 is kept and comes
// first.
TEST(GW1Eigentuemer, EvaluationErrorAtTheFirstOwner) {
    StoredValues v = owned("0", "1", "2", 2);
    for (const StoredValue& more : owned("0", "3", "2", 3))
        v.push_back(more);
    StoreRun d(v);
    d.set("E7404570", {1, 4, 1, 1}, "x1").set("E7404571", {1, 4, 1, 1}, "2");
    const auto f = d.newFindings(&gw::mvk_GW1_601);
    ASSERT_EQ(findingLines(f),
              (std::vector<std::string>{"E GW1_601 /GW1/Eigentuemer/Anteil/E7404570[1,3,1,1]",
                                        "E GW1_601 /GW1/Eigentuemer/Anteil/E7404570[1,1,1,1]"}));
    EXPECT_EQ(f[1].kind, "Fehler");
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    // The rest of the text describes the error and is left open; it is printed if the check fails.
    EXPECT_EQ(f[1].text.rfind("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ", 0), 0u)
        << f[1].text;
}

// The hint is reported under GW1_131, without the suffix of its function, while the rule path
// keeps the full name GW1_131_HW. Code that matches findings has to pick the right one of the two.
TEST(GW1Eigentuemer, ReportedIdOfTheHint) {
    StoreRun d(owned("4", "", ""));
    const auto f = d.newFindings(&gw::mvk_GW1_131_HW);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].ruleId, "GW1_131");
    EXPECT_EQ(f[0].rulePath, "/GW1/Eigentuemer/GW1_131_HW");
    EXPECT_EQ(f[0].kind, "Hinweis");
}

}  // namespace stored

// Rules run on stored values.
namespace stored {

// Under relation "0" a name alone leads to hints for the missing street and house number. Under
// "4" a name is not enough; a town brings both hints, yet a street alone does not bring the one
// for the number. A post-office box silences the street hint. In the last case owners 1 and 3 are
// complete and owner 2 has only a house number, so the single hint is at [1,2,1].
TEST(GW1Eigentuemer, OwnersStreetAndHouseNumber) {
    const StoredValue name1 = owner("E7404513", 1, "Name");
    expectRuleCases({
        {"0, name only (911)",
         {relation("0"), name1},
         &gw::mvk_GW1_911,
         {"H GW1_911 /GW1/Eigentuemer/E7404524[1,1,1]"}},
        {"0, name only (912)",
         {relation("0"), name1},
         &gw::mvk_GW1_912,
         {"H GW1_912 /GW1/Eigentuemer/E7404525[1,1,1]"}},
        {"4, name only (911)", {relation("4"), name1}, &gw::mvk_GW1_911, {}},
        {"4, name only (912)", {relation("4"), name1}, &gw::mvk_GW1_912, {}},
        {"4, town (911)",
         {relation("4"), name1, owner("E7404522", 1, "Ort")},
         &gw::mvk_GW1_911,
         {"H GW1_911 /GW1/Eigentuemer/E7404524[1,1,1]"}},
        {"4, town (912)",
         {relation("4"), name1, owner("E7404522", 1, "Ort")},
         &gw::mvk_GW1_912,
         {"H GW1_912 /GW1/Eigentuemer/E7404525[1,1,1]"}},
        {"4, street only (912)", {relation("4"), name1, owner("E7404524", 1, "Weg")}, &gw::mvk_GW1_912, {}},
        {"empty relation", {name1}, &gw::mvk_GW1_911, {}},
        {"0, box", {relation("0"), name1, owner("E7404527", 1, "12")}, &gw::mvk_GW1_911, {}},
        {"0, second owner without street",
         {relation("0"), owner("E7404524", 1, "A"), owner("E7404525", 1, "1"), owner("E7404525", 2, "2"),
          owner("E7404524", 3, "C"), owner("E7404525", 3, "3")},
         &gw::mvk_GW1_911,
         {"H GW1_911 /GW1/Eigentuemer/E7404524[1,2,1]"}},
    });
    StoreRun d;
    d.set("E7401340", {1, 1, 1}, "0");
    // Relation "0" would make a name without a street give a hint, but index 1000 lies outside the
    // range of owners that is searched, so the name has no effect.
    d.set("E7404513", {1, 1000, 1}, "out of range");
    EXPECT_TRUE(d.newFindings(&gw::mvk_GW1_911).empty());
}

}  // namespace stored

}  // namespace

}  // namespace NUBO_TU
