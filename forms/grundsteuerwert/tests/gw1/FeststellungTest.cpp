// Main form GW1, line 4 "Angaben zur Feststellung" (gw1/Feststellung.cpp).

#include "grundsteuerwert/tests/RuleTestHarness.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

using namespace nubo_grundsteuerwert_2::test;
namespace gw = nubo_grundsteuerwert_2;

// Payloads checked by the validator.
namespace payload {

// Ids compared by the payload tests. They belong together because one sparse payload often breaks
// several of them, and the expected lists must then name each one.
const std::set<std::string> kRules{"GW1_002", "GW1_003", "GW1_004", "GW1_005",
                                   "GW1_007", "GW1_017", "GW1_019", "GW1_020"};

const std::string kReason = "/GW1/Ang_Feststellung/E7401311";
const std::string kKind = "/GW1/Ang_Feststellung/E7401310";
const std::string kPeriod = "/Vorsatz/Zeitraum";
const std::string kStreet = "/GW1/Lage/E7401124";

// One value is enough to make an annex present for the rules. The number of indices follows the
// depth of the path: four here, six for the parcel use in kGW3, three for kGW3A.
const Value kGW2{"/GW2/Ang_Grund/Ang_Flaeche/E7403010", {1, 1, 1, 1}, "100"};
const Value kGW3{
    "/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123", {1, 1, 1, 1, 1, 1}, "5"};
const Value kGW3A{"/GW3A/Landw_Nutzung/E7402211", {1, 1, 1}, "5"};

const std::string kMissingReason = "E GW1_002 " + kReason + "[1,1,1]";
const std::string kMissingKind = "E GW1_005 " + kKind + "[1,1,1]";

// For 2022 only reason 1 is accepted, so reasons 2 and 5 give GW1_003. For 2023 and 2031 it is the
// other way round and reason 1 gives GW1_004. Without a period neither rule can decide, and both
// stay silent.
TEST(GW1Feststellung, LineFourAgainstTheMainFormAndTheAssessmentYear) {
    expectCases(
        {
            {"main form without line 4",
             {{kStreet, {1, 1, 1}, "Hauptstraße"}},
             {kMissingReason, kMissingKind}},
            {"no main form", {kGW2}, {}},
            {"2022, Hauptfeststellung",
             {{kPeriod, {1, 1}, "2022"}, {kReason, {1, 1, 1}, "1"}},
             {kMissingKind}},
            {"2022, Nachfeststellung",
             {{kPeriod, {1, 1}, "2022"}, {kReason, {1, 1, 1}, "2"}},
             {"E GW1_003 " + kReason + "[1,1,1]", kMissingKind}},
            {"2022, Art- und Wertfortschreibung",
             {{kPeriod, {1, 1}, "2022"}, {kReason, {1, 1, 1}, "5"}},
             {"E GW1_003 " + kReason + "[1,1,1]", kMissingKind}},
            {"2023, Hauptfeststellung",
             {{kPeriod, {1, 1}, "2023"}, {kReason, {1, 1, 1}, "1"}},
             {"E GW1_004 " + kReason + "[1,1,1]", kMissingKind}},
            {"2031, Hauptfeststellung",
             {{kPeriod, {1, 1}, "2031"}, {kReason, {1, 1, 1}, "1"}},
             {"E GW1_004 " + kReason + "[1,1,1]", kMissingKind}},
            {"2023, Wertfortschreibung",
             {{kPeriod, {1, 1}, "2023"}, {kReason, {1, 1, 1}, "4"}},
             {kMissingKind}},
            {"no period", {{kReason, {1, 1, 1}, "2"}}, {kMissingKind}},
            {"no reason", {{kPeriod, {1, 1}, "2022"}, {kKind, {1, 1, 1}, "1"}}, {kMissingReason}},
        },
        kRules);
}

TEST(GW1Feststellung, KindOfUnitAgainstTheAnnexes) {
    // A reason without a period keeps GW1_002, GW1_003 and GW1_004 quiet, so what remains comes
    // from the kind.
    const Value reason{kReason, {1, 1, 1}, "2"};
    const std::string farmWithPlot = "E GW1_017 " + kKind + "[1,1,1]";
    const std::string plotWithFarm = "E GW1_019 " + kKind + "[1,1,1]";
    const std::string plotWithLivestock = "E GW1_020 " + kKind + "[1,1,1]";
    // Kind 3 conflicts with the property annex, kinds 1 and 2 with the two farm annexes, each of
    // which has its own rule. The case with kind 2 also lacks a street and so gets GW1_007. With
    // no kind at all, three annexes still bring just the missing kind.
    expectCases(
        {
            {"farm with the property annex", {reason, {kKind, {1, 1, 1}, "3"}, kGW2}, {farmWithPlot}},
            {"plot with the agriculture annex", {reason, {kKind, {1, 1, 1}, "1"}, kGW3}, {plotWithFarm}},
            {"plot with the livestock annex", {reason, {kKind, {1, 1, 1}, "1"}, kGW3A}, {plotWithLivestock}},
            {"built plot with both farm annexes",
             {reason, {kKind, {1, 1, 1}, "2"}, kGW3, kGW3A},
             {plotWithFarm, plotWithLivestock, "E GW1_007 " + kStreet + "[1,1,1]"}},
            {"farm with both farm annexes", {reason, {kKind, {1, 1, 1}, "3"}, kGW3, kGW3A}, {}},
            {"no kind", {reason, kGW2, kGW3, kGW3A}, {kMissingKind}},
        },
        kRules);
}

TEST(GW1Feststellung, FindingsCarryTheExactTexts) {
    Declaration d;
    d.add(kStreet, {1, 1, 1}, "Weg")
        .add(kKind, {1, 1, 1}, "2")
        .add(kPeriod, {1, 1}, "2022")
        .add(kReason, {1, 1, 1}, "3");
    d.check(0, kRules);
    EXPECT_EQ(d.text("GW1_003"), "Auf den 01.01.2022 darf nur eine Hauptfeststellung eingegeben werden.");
    d.check(0, kRules);
    Declaration e;
    e.add(kStreet, {1, 1, 1}, "Weg");
    e.check(0, kRules);
    EXPECT_EQ(e.text("GW1_002"), "Bitte geben Sie den Grund der Feststellung an.");
    EXPECT_EQ(e.text("GW1_005"), "Die Art der wirtschaftlichen Einheit wurde nicht angegeben.");
    // The finding is looked up by id because this declaration yields several. The text check above
    // has already shown that it exists.
    for (const auto& f : e.ergebnis.findings)
        if (f.ruleId == "GW1_002") {
            EXPECT_EQ(f.rulePath, "/GW1/Ang_Feststellung/GW1_002");
        }
}

// A period that is no number: the comparison raises, and the rule reports its evaluation error.
TEST(GW1Feststellung, UnreadablePeriodIsTheEvaluationError) {
    StoreRun run;
    // Written straight into the store, where the rule itself meets the text "20x2". Reason 1 is
    // set because GW1_004 concerns that reason.
    run.set("Zeitraum", {1, 1}, "20x2")
        .set("E7401311", {1, 1, 1}, "1")
        .run(nubo_grundsteuerwert_2::mvk_GW1_004, {0});
    ASSERT_EQ(run.lines(), (std::vector<std::string>{"E GW1_004 /GW1/Ang_Feststellung/E7401311[1,1,1]"}));
    // rfind with start position 0 can match only at the beginning, so this is a prefix test: 0 on
    // a match, npos otherwise. The exception's own wording after the colon is left open.
    EXPECT_EQ(
        run.ergebnis.findings[0].text.rfind("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ", 0),
        0u);
}

}  // namespace payload

// Rules run on stored values.
namespace stored {

TEST(GW1Feststellung, KindUpdateOfAFarm) {
    // The case names read kind/reason, in the order of the parameters: "3/5" is kind 3 with reason
    // 5. GW1_118 fires for kind 3 with reason 3 or 5, and for no other pair listed.
    auto kind = [](const char* k, const char* r) {
        return StoredValues{single("E7401310", k), single("E7401311", r)};
    };
    expectRuleCases({
        {"3/3", kind("3", "3"), &gw::mvk_GW1_118, {"E GW1_118 /GW1/Ang_Feststellung/E7401311[1,1,1]"}},
        {"3/5", kind("3", "5"), &gw::mvk_GW1_118, {"E GW1_118 /GW1/Ang_Feststellung/E7401311[1,1,1]"}},
        {"3/2", kind("3", "2"), &gw::mvk_GW1_118, {}},
        {"3/4", kind("3", "4"), &gw::mvk_GW1_118, {}},
        {"1/3", kind("1", "3"), &gw::mvk_GW1_118, {}},
        {"2/3", kind("2", "3"), &gw::mvk_GW1_118, {}},
        {"reason empty", {single("E7401310", "3")}, &gw::mvk_GW1_118, {}},
    });
}

// The rule reads the first and the ninth digit of the file number. In 5100000010000001 the ninth
// is 1, which clashes with kinds 1 and 2; with a 3 there, kind 3 clashes instead. A ninth digit of
// 2, a letter in that place or a number beginning with 3 gives no finding.
TEST(GW1Feststellung, FileNumberOfNorthRhineWestphalia) {
    auto nrw = [](const char* file, const char* kind) {
        StoredValues v{{"Aktenzeichen", {1, 1}, file}};
        // An empty string leaves the kind out of the store altogether instead of storing an empty
        // value.
        if (*kind)
            v.push_back(single("E7401310", kind));
        return v;
    };
    const auto rule = &gw::mvk_NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit;
    expectRuleCases({
        {"5...1 kind 1",
         nrw("5100000010000001", "1"),
         rule,
         {"E NRW_GW1_001 /GW1/Ang_Feststellung/E7401310[1,1,1]"}},
        {"5...1 kind 3", nrw("5100000010000001", "3"), rule, {}},
        {"5...3 kind 3",
         nrw("5100000030000001", "3"),
         rule,
         {"E NRW_GW1_001 /GW1/Ang_Feststellung/E7401310[1,1,1]"}},
        {"5...3 kind 2", nrw("5100000030000001", "2"), rule, {}},
        {"5...2", nrw("5100000020000001", "1"), rule, {}},
        {"other state", nrw("3100000010000001", "1"), rule, {}},
        {"letter ninth", nrw("51000000X0000001", "1"), rule, {}},
        {"kind empty", nrw("5100000010000001", ""), rule, {}},
        {"file empty", {single("E7401310", "1")}, rule, {}},
    });
    StoreRun d(nrw("5100000010000001", "2"));
    const auto findings = d.newFindings(rule, {0});
    ASSERT_EQ(findings.size(), 1u);
    // The path ends in the function's long name, while the id reported in the table is
    // NRW_GW1_001.
    EXPECT_EQ(findings[0].rulePath,
              "/GW1/Ang_Feststellung/NRW_Aktenzeichen_unstimmig_zu_Art_wirtschaftliche_Einheit");
    EXPECT_EQ(findings[0].path, "/GW1/Ang_Feststellung/E7401310");
    EXPECT_EQ(findings[0].text,
              "Die angegebene Art der wirtschaftlichen Einheit passt nicht zum erklärten Aktenzeichen.");
}

}  // namespace stored

}  // namespace

}  // namespace NUBO_TU
