// Main form GW1, the location (gw1/Lage.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

// Payloads checked by the validator.
namespace payload {

// Both tests of this namespace pass this same set, so a rule id added here affects the table as
// well as the text check.
const std::set<std::string> kRules{"GW1_002", "GW1_003", "GW1_004", "GW1_005",
                                   "GW1_007", "GW1_017", "GW1_019", "GW1_020"};

const std::string kReason = "/GW1/Ang_Feststellung/E7401311";
const std::string kKind = "/GW1/Ang_Feststellung/E7401310";
// The one path here outside /GW1. Its value is stored with two indices, {1, 1}, while the others
// take three.
const std::string kPeriod = "/Vorsatz/Zeitraum";
const std::string kStreet = "/GW1/Lage/E7401124";
const std::string kNumber = "/GW1/Lage/E7401125";
const std::string kPostcode = "/GW1/Lage/E7401121";
const std::string kTown = "/GW1/Lage/E7401122";

// For kind 2, a street or a house number is enough on its own, but postcode and town are each
// required. With postcode and town given, dropping only the number or only the street stays
// silent, and dropping both raises GW1_007. Kind 1 in the last case needs no address at all.
TEST(GW1Lage, AddressOfABuiltPlot) {
    const Value reason{kReason, {1, 1, 1}, "2"};
    const Value built{kKind, {1, 1, 1}, "2"};
    // The finding is anchored at the street whichever part is missing, so the cases without town
    // or postcode expect this same line although their street is filled.
    const std::string incomplete = "E GW1_007 " + kStreet + "[1,1,1]";
    expectCases(
        {
            {"street without number",
             {reason,
              built,
              {kStreet, {1, 1, 1}, "Weg"},
              {kPostcode, {1, 1, 1}, "12345"},
              {kTown, {1, 1, 1}, "Ort"}},
             {}},
            {"number without street",
             {reason,
              built,
              {kNumber, {1, 1, 1}, "7"},
              {kPostcode, {1, 1, 1}, "12345"},
              {kTown, {1, 1, 1}, "Ort"}},
             {}},
            {"neither street nor number",
             {reason, built, {kPostcode, {1, 1, 1}, "12345"}, {kTown, {1, 1, 1}, "Ort"}},
             {incomplete}},
            {"no town",
             {reason,
              built,
              {kStreet, {1, 1, 1}, "Weg"},
              {kNumber, {1, 1, 1}, "7"},
              {kPostcode, {1, 1, 1}, "12345"}},
             {incomplete}},
            {"no postcode",
             {reason,
              built,
              {kStreet, {1, 1, 1}, "Weg"},
              {kNumber, {1, 1, 1}, "7"},
              {kTown, {1, 1, 1}, "Ort"}},
             {incomplete}},
            {"unbuilt plot without address", {reason, {kKind, {1, 1, 1}, "1"}}, {}},
        },
        kRules);
}

// A street alone leaves postcode and town open, which is enough for GW1_007. The reason is 3 here
// and 2 in the table above, so the rule has to report for both.
TEST(GW1Lage, BuiltPlotFindingCarriesTheExactText) {
    Declaration d;
    d.add(kStreet, {1, 1, 1}, "Weg")
        .add(kKind, {1, 1, 1}, "2")
        .add(kPeriod, {1, 1}, "2022")
        .add(kReason, {1, 1, 1}, "3");
    // The check has to run before text() is called, as the text belongs to a finding that the
    // check produces.
    d.check(0, kRules);
    EXPECT_EQ(d.text("GW1_007"),
              "Bei einem bebauten Grundstück müssen Straße (soweit vorhanden), Hausnummer (soweit "
              "vorhanden), Postleitzahl und Ort ausgefüllt werden.");
}

}  // namespace payload

// Rules run on stored values.
namespace stored {

// Fills the same field that kKind addresses by its full path in the payload tests; stored values
// are named by the field id alone.
StoredValue kind(const char* k) { return single("E7401310", k); }

// Two kinds of rule meet here. GW1_904 is an error that demands the town for kinds 1 and 3, even
// when nothing of the location is stored. GW1_901, GW1_902 and GW1_903 are hints about a missing
// street, number and postcode. With kind 1 and no location value, 901 and 903 must stay silent. A
// town alone brings 901 and 902 for kind 2, and 903 for kind 3 but not for kind 2.
TEST(GW1Lage, Location) {
    expectRuleCases({
        {"no location group, kind 1",
         {kind("1")},
         &gw::mvk_GW1_904,
         {"E GW1_904 /GW1/Lage/E7401122[1,1,1]"},
         {0}},
        {"no location group, kind 3",
         {kind("3")},
         &gw::mvk_GW1_904,
         {"E GW1_904 /GW1/Lage/E7401122[1,1,1]"},
         {0}},
        {"kind 2", {kind("2")}, &gw::mvk_GW1_904, {}, {0}},
        {"kind empty", {single("E7401124", "Weg")}, &gw::mvk_GW1_904, {}, {0}},
        {"town given", {kind("1"), single("E7401122", "Ort")}, &gw::mvk_GW1_904, {}, {0}},
        {"no main form", {single("E7401322", "1")}, &gw::mvk_GW1_904, {}, {0}},
        {"no location group (901)", {kind("1")}, &gw::mvk_GW1_901, {}},
        {"no location group (903)", {kind("1")}, &gw::mvk_GW1_903, {}},
        {"kind 2, town only (901)",
         {kind("2"), single("E7401122", "Ort")},
         &gw::mvk_GW1_901,
         {"H GW1_901 /GW1/Lage/E7401124[1,1,1]"}},
        {"kind 2, town only (902)",
         {kind("2"), single("E7401122", "Ort")},
         &gw::mvk_GW1_902,
         {"H GW1_902 /GW1/Lage/E7401125[1,1,1]"}},
        {"kind 2, town only (903)", {kind("2"), single("E7401122", "Ort")}, &gw::mvk_GW1_903, {}},
        {"kind 3, postcode empty",
         {kind("3"), single("E7401122", "Ort")},
         &gw::mvk_GW1_903,
         {"H GW1_903 /GW1/Lage/E7401121[1,1,1]"}},
        {"kind 1, postcode given", {kind("1"), single("E7401121", "10115")}, &gw::mvk_GW1_903, {}},
    });
    // The table compares only severity, rule id and path, so one of its cases is run again for the
    // full text and the rule path. The finding names the town field although no location value is
    // stored.
    StoreRun d({kind("1")});
    const auto f = d.newFindings(&gw::mvk_GW1_904, {0});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].kind, "Fehler");
    EXPECT_EQ(f[0].path, "/GW1/Lage/E7401122");
    EXPECT_EQ(f[0].rulePath, "/GW1/Lage/GW1_904");
    EXPECT_EQ(f[0].text,
              "Bei der Lage des Grundstücks / Betriebs der Land- und Forstwirtschaft muss, auch wenn die "
              "Adresse nicht vollständig vorliegt, zumindest der Ort angegeben werden.");
}

}  // namespace stored

// Rules run on stored values.
namespace stored {

// GW1_920 works in one direction: a suffix needs a number, but a number needs no suffix. GW1_1100
// asks for the supplementary text once a date is present, and GW1_1102 asks for it when E7401322
// is 5 or 6. Kind in these case names means that field, not E7401310 as in the Location test.
TEST(GW1Lage, SuffixAndSupplementaryText) {
    expectRuleCases({
        {"suffix with number", {single("E7401126", "a"), single("E7401125", "3")}, &gw::mvk_GW1_920, {}},
        {"suffix without number",
         {single("E7401126", "a")},
         &gw::mvk_GW1_920,
         {"E GW1_920 /GW1/Lage/E7401126[1,1,1]"}},
        {"number without suffix", {single("E7401125", "3")}, &gw::mvk_GW1_920, {}},
        {"neither", {single("E7401124", "Weg")}, &gw::mvk_GW1_920, {}},
        {"date and text",
         {single("E7423601", "01.02.2023"), single("E7401131", "WE 3")},
         &gw::mvk_GW1_1100,
         {}},
        {"date without text",
         {single("E7423601", "01.02.2023")},
         &gw::mvk_GW1_1100,
         {"H GW1_1100 /GW1/Lage/E7401131[1,1,1]"},
         {0}},
        {"no date", {single("E7401124", "Weg")}, &gw::mvk_GW1_1100, {}, {0}},
        {"kind 5",
         {single("E7401322", "5")},
         &gw::mvk_GW1_1102,
         {"H GW1_1102 /GW1/Lage/E7401131[1,1,1]"},
         {0}},
        {"kind 6",
         {single("E7401322", "6")},
         &gw::mvk_GW1_1102,
         {"H GW1_1102 /GW1/Lage/E7401131[1,1,1]"},
         {0}},
        {"kind 6 with text",
         {single("E7401322", "6"), single("E7401131", "WE 3")},
         &gw::mvk_GW1_1102,
         {},
         {0}},
        {"kind 4", {single("E7401322", "4")}, &gw::mvk_GW1_1102, {}, {0}},
        {"kind empty", {single("E7401124", "Weg")}, &gw::mvk_GW1_1102, {}, {0}},
    });
    // Without any main-form value both hints still report, anchored in the location group.
    StoreRun d({single("E7401322", "5"), single("E7423601", "01.02.2023")});
    const auto hints = d.newFindings(&gw::mvk_GW1_1100, {0});
    // newFindings returns just what this rule added. Both rules run on the same store, yet the
    // second list must hold one entry, not two.
    const auto more = d.newFindings(&gw::mvk_GW1_1102, {0});
    ASSERT_EQ(hints.size(), 1u);
    ASSERT_EQ(more.size(), 1u);
    EXPECT_EQ(hints[0].kind, "Hinweis");
    EXPECT_EQ(hints[0].path, "/GW1/Lage/E7401131");
    EXPECT_EQ(more[0].rulePath, "/GW1/Lage/GW1_1102");
}

// An empty string means that the field is not stored at all, so the rows with "" test a missing
// value rather than an empty one. Both pointers are dereferenced and must not be null.
StoredValues hintData(const char* office, const char* postcode) {
    StoredValues v;
    if (*office)
        v.push_back({"Bundesfinanzamtsnummer", {1, 1}, office});
    if (*postcode)
        v.push_back(single("E7401121", postcode));
    return v;
}

// Each id must stand beside its own function, because reporting() compares it with the id in the
// finding. A rule that is not listed here is not covered by the truth table, and the order here is
// the order of the returned ids.
const std::vector<std::pair<const char*, nubo::forms::RuleFunction>> kMembers{
    {"GW1_BB_801", &gw::mvk_GW1_BB_801}, {"GW1_BE_801", &gw::mvk_GW1_BE_801},
    {"GW1_HB_801", &gw::mvk_GW1_HB_801}, {"GW1_MV_801", &gw::mvk_GW1_MV_801},
    {"GW1_NW_801", &gw::mvk_GW1_NW_801}, {"GW1_RP_801", &gw::mvk_GW1_RP_801},
    {"GW1_SH_801", &gw::mvk_GW1_SH_801}, {"GW1_SL_801", &gw::mvk_GW1_SL_801},
    {"GW1_SN_801", &gw::mvk_GW1_SN_801}, {"GW1_ST_801", &gw::mvk_GW1_ST_801},
    {"GW1_TH_801", &gw::mvk_GW1_TH_801}};

// The ids of every member that reports for the data.
std::vector<std::string> reporting(const StoredValues& values) {
    std::vector<std::string> ids;
    for (const auto& [id, rule] : kMembers) {
        // Every member gets its own store with the same values, so no run can depend on an earlier
        // one.
        StoreRun d(values);
        for (const auto& f : d.newFindings(rule, {0})) {
            // EXPECT is required in this helper: the ASSERT macros return without a value and do
            // not compile in a function that returns a vector.
            EXPECT_EQ(f.ruleId, id);
            EXPECT_EQ(f.path, "/GW1/Lage/E7401121");
            EXPECT_EQ(f.kind, "Hinweis");
            ids.push_back(f.ruleId);
        }
    }
    return ids;
}

// Each row runs all eleven members, so it proves both that the right one reports and that the
// other ten stay silent. The office number selects the member and the postcode decides whether it
// reports: 3000 with 10115 gives GW1_BB_801, while 3000 with 14467 gives nothing.
TEST(GW1Lage, TruthTableOfTheMembers) {
    using Ids = std::vector<std::string>;
    // Several rows sit on the edge of a range: 51598 is silent for 2700 but 51597 reports, and
    // 27498 is silent for 2100 but 27499 reports. Too short a postcode such as 27 or 5159 stays
    // silent. For the office number, the single digit 5 is enough for GW1_NW_801, while 3 alone
    // selects no member. Offices 2300 and 9100 bring no finding.
    const std::vector<std::tuple<const char*, const char*, Ids>> cases{
        {"3000", "10115", {"GW1_BB_801"}},
        {"3000", "14467", {}},
        {"2400", "27568", {}},
        {"2400", "28195", {}},
        {"2400", "27612", {"GW1_HB_801"}},
        {"2400", "27", {}},
        {"2700", "51598", {}},
        {"2700", "51597", {"GW1_RP_801"}},
        {"2700", "5159", {}},
        {"2100", "27498", {}},
        {"2100", "27499", {"GW1_SH_801"}},
        {"2100", "21029", {}},
        {"5100", "59065", {}},
        {"5100", "60311", {"GW1_NW_801"}},
        {"5", "60311", {"GW1_NW_801"}},
        {"3", "60311", {}},
        {"", "60311", {}},
        {"3000", "", {}},
        {"1000", "AB123", {"GW1_SL_801"}},
        {"1000", "661234", {}},
        {"1100", "10115", {}},
        {"1100", "20095", {"GW1_BE_801"}},
        {"4000", "99084", {"GW1_MV_801"}},
        {"3200", "01067", {}},
        {"3200", "39104", {"GW1_SN_801"}},
        {"3100", "39104", {}},
        {"3100", "01067", {"GW1_ST_801"}},
        {"4100", "99084", {}},
        {"4100", "01067", {"GW1_TH_801"}},
        {"2300", "01067", {}},
        {"9100", "01067", {}},
    };
    // The office and postcode are streamed into the failure message, since all rows share this one
    // line and could not be told apart otherwise.
    for (const auto& [office, postcode, expected] : cases)
        EXPECT_EQ(reporting(hintData(office, postcode)), expected) << office << " " << postcode;
}

TEST(GW1Lage, MessageAndRulePath) {
    StoreRun d(hintData("1000", "10115"));
    const auto findings = d.newFindings(&gw::mvk_GW1_SL_801, {0});
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rulePath, "/GW1/Lage/GW1_SL_801");
    EXPECT_EQ(
        findings[0].text,
        "Sie haben möglicherweise bei \"Lage des Grundstücks /Betriebs der Land- und Forstwirtschaft\" die "
        "Postleitzahl einer Gemeinde außerhalb des Saarlands eingegeben. Bitte überprüfen Sie Ihre Angaben.");
    // The truth table shows that 3000 with 10115 brings GW1_BB_801. Once the postcode is refused,
    // the same data must give no finding, so the rule may not judge a refused value.
    StoreRun refused(hintData("3000", "10115"));
    refused.refuse("E7401121", {1, 1, 1});
    EXPECT_TRUE(refused.newFindings(&gw::mvk_GW1_BB_801, {0}).empty());
}

}  // namespace stored

}  // namespace

}  // namespace NUBO_TU
