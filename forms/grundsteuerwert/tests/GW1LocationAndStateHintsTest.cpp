/*
 * Runs the location rules and the eleven state hint rules on small hand-built declarations and
 * compares what they report. The location cases go through runCases as a table of values, rule and
 * expected findings. For the state hints, hintData turns an office and a postcode into values, and
 * reporting runs the whole member table over them and collects the ids that speak. A case's
 * expected list therefore also proves that the other members stay silent.
 */
#include "MainFormRules2Support.h"

#include <gtest/gtest.h>

namespace {

using namespace gw1test;
namespace gw = nubo_grundsteuerwert_2;

TEST(GW1LocationRules2, SuffixAndSupplementaryText) {
    // An expected finding is written as id@indices, and an empty list means the rule must stay
    // silent. GW1_920 objects to a suffix without a number but not to a number without a suffix.
    // GW1_1100 wants text next to a date, and GW1_1102 wants it for the kinds 5 and 6, while kind
    // 4 or no kind passes. The trailing {0} is the index list that the direct run calls below pass
    // as well.
    runCases({
        {"suffix with number", {single("E7401126", "a"), single("E7401125", "3")}, &gw::mvk_GW1_920, {}},
        {"suffix without number", {single("E7401126", "a")}, &gw::mvk_GW1_920, {"GW1_920@1,1,1"}},
        {"number without suffix", {single("E7401125", "3")}, &gw::mvk_GW1_920, {}},
        {"neither", {single("E7401124", "Weg")}, &gw::mvk_GW1_920, {}},
        {"date and text", {single("E7423601", "01.02.2023"), single("E7401131", "WE 3")}, &gw::mvk_GW1_1100, {}},
        {"date without text", {single("E7423601", "01.02.2023")}, &gw::mvk_GW1_1100, {"GW1_1100@1,1,1"}, {0}},
        {"no date", {single("E7401124", "Weg")}, &gw::mvk_GW1_1100, {}, {0}},
        {"kind 5", {single("E7401322", "5")}, &gw::mvk_GW1_1102, {"GW1_1102@1,1,1"}, {0}},
        {"kind 6", {single("E7401322", "6")}, &gw::mvk_GW1_1102, {"GW1_1102@1,1,1"}, {0}},
        {"kind 6 with text", {single("E7401322", "6"), single("E7401131", "WE 3")}, &gw::mvk_GW1_1102, {}, {0}},
        {"kind 4", {single("E7401322", "4")}, &gw::mvk_GW1_1102, {}, {0}},
        {"kind empty", {single("E7401124", "Weg")}, &gw::mvk_GW1_1102, {}, {0}},
    });
    // Without any main-form value both hints still report, anchored in the location group.
    Declaration d({single("E7401322", "5"), single("E7423601", "01.02.2023")});
    // One declaration serves both rules: the date sets off GW1_1100, kind 5 sets off GW1_1102, and
    // there is no E7401131 to satisfy either.
    const auto hints = d.run(&gw::mvk_GW1_1100, {0});
    const auto more = d.run(&gw::mvk_GW1_1102, {0});
    ASSERT_EQ(hints.size(), 1u);
    ASSERT_EQ(more.size(), 1u);
    EXPECT_EQ(hints[0].kind, "Hinweis");
    EXPECT_EQ(hints[0].path, "/GW1/Lage/E7401131");
    EXPECT_EQ(more[0].rulePath, "/GW1/Lage/GW1_1102");
}

// An empty string leaves the value out of the declaration instead of entering it empty, so the
// case with office "" tests an absent office. Both pointers are dereferenced at once and must not
// be null.
Values hintData(const char* office, const char* postcode) {
    Values v;
    if (*office)
        v.push_back({"Bundesfinanzamtsnummer", {1, 1}, office});
    if (*postcode)
        v.push_back(single("E7401121", postcode));
    return v;
}


// The string is the id a finding of that rule has to carry, which reporting checks. The order
// counts too: ids are collected in this order and compared with the expected vector element by
// element.
const std::vector<std::pair<const char*, nubo::forms::RuleFunction>> kMembers{
    {"GW1_BB_801", &gw::mvk_GW1_BB_801}, {"GW1_BE_801", &gw::mvk_GW1_BE_801}, {"GW1_HB_801", &gw::mvk_GW1_HB_801},
    {"GW1_MV_801", &gw::mvk_GW1_MV_801}, {"GW1_NW_801", &gw::mvk_GW1_NW_801}, {"GW1_RP_801", &gw::mvk_GW1_RP_801},
    {"GW1_SH_801", &gw::mvk_GW1_SH_801}, {"GW1_SL_801", &gw::mvk_GW1_SL_801}, {"GW1_SN_801", &gw::mvk_GW1_SN_801},
    {"GW1_ST_801", &gw::mvk_GW1_ST_801}, {"GW1_TH_801", &gw::mvk_GW1_TH_801}};

// The ids of every member that reports for the data.
std::vector<std::string> reporting(const Values& values) {
    std::vector<std::string> ids;
    for (const auto& [id, rule] : kMembers) {
        // A new Declaration for each rule keeps the eleven runs independent of one another.
        Declaration d(values);
        for (const auto& f : d.run(rule, {0})) {
            // These must be EXPECT checks, because the ASSERT macros return without a value and do
            // not compile in a function that returns a vector.
            EXPECT_EQ(f.ruleId, id);
            EXPECT_EQ(f.path, "/GW1/Lage/E7401121");
            EXPECT_EQ(f.kind, "Hinweis");
            ids.push_back(f.ruleId);
        }
    }
    return ids;
}

TEST(GW1StateHints, TruthTableOfTheMembers) {
    using Ids = std::vector<std::string>;
    // The start of the office number picks the state: "5" alone is enough for GW1_NW_801, while
    // "3" with the same postcode gives nothing. Neighbouring postcodes pin the range limits, such
    // as 27498 silent and 27499 reported for office 2100, or 51598 silent and 51597 reported for
    // 2700. A postcode cut short, such as "27" or "5159", gives no hint.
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
    // Comparing whole vectors makes an unexpected extra hint fail as surely as a lacking one. The
    // office and postcode are printed because the rows have no names.
    for (const auto& [office, postcode, expected] : cases)
        EXPECT_EQ(reporting(hintData(office, postcode)), expected) << office << " " << postcode;
}

TEST(GW1StateHints, MessageAndRulePath) {
    Declaration d(hintData("1000", "10115"));
    const auto findings = d.run(&gw::mvk_GW1_SL_801, {0});
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rulePath, "/GW1/Lage/GW1_SL_801");
    EXPECT_EQ(findings[0].text,
              "Sie haben möglicherweise bei \"Lage des Grundstücks /Betriebs der Land- und Forstwirtschaft\" die "
              "Postleitzahl einer Gemeinde außerhalb des Saarlands eingegeben. Bitte überprüfen Sie Ihre Angaben.");
    // Office 3000 with postcode 10115 yields GW1_BB_801 in the table above. Once the postcode is
    // refused the rule falls silent, so a refused value must not be judged.
    Declaration refused(hintData("3000", "10115"));
    refused.refuse("E7401121", {1, 1, 1});
    EXPECT_TRUE(refused.run(&gw::mvk_GW1_BB_801, {0}).empty());
}

}  // namespace
