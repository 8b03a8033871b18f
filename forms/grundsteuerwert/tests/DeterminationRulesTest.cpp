/*
 * Checks the main form's rules on the reason for the determination, the kind of unit and the
 * address of a built plot. Tables of hand-made declarations go through expectCases, which sets the
 * findings against the expected lines; two further tests look at message texts and at an
 * evaluation error. The rule set and the paths below are shared by the tables, so each case must
 * list the findings of the whole set, not just those of the rule it is named after.
 */
#include "MainFormRules1Support.h"

namespace {

using namespace nubo_grundsteuerwert_2::test;

// Passed along with every table and check. Adding an id here means going through the expected
// findings of all cases again.
const std::set<std::string> kRules{"GW1_002", "GW1_003", "GW1_004", "GW1_005",
                                   "GW1_007", "GW1_017", "GW1_019", "GW1_020"};

const std::string kReason = "/GW1/Ang_Feststellung/E7401311";
const std::string kKind = "/GW1/Ang_Feststellung/E7401310";
const std::string kPeriod = "/Vorsatz/Zeitraum";
const std::string kStreet = "/GW1/Lage/E7401124";
const std::string kNumber = "/GW1/Lage/E7401125";
const std::string kPostcode = "/GW1/Lage/E7401121";
const std::string kTown = "/GW1/Lage/E7401122";

// One filled field stands for the whole annex. The number of indices follows the depth of the
// field: six for a usage row, three for a field of the livestock annex.
const Value kGW2{"/GW2/Ang_Grund/Ang_Flaeche/E7403010", {1, 1, 1, 1}, "100"};
const Value kGW3{"/GW3/Ang_Grundsteuerwert/Ang_Flurstuecke/Flurstueck/Nutzung/E7402123", {1, 1, 1, 1, 1, 1}, "5"};
const Value kGW3A{"/GW3A/Landw_Nutzung/E7402211", {1, 1, 1}, "5"};

// A missing entry is anchored at the very field that is empty, with the indices it would have.
const std::string kMissingReason = "E GW1_002 " + kReason + "[1,1,1]";
const std::string kMissingKind = "E GW1_005 " + kKind + "[1,1,1]";

// Reasons "2" and "5" are refused for 2022, and reason "1" for 2023 and 2031. Without a period
// neither year rule reports. Most cases leave out the kind of unit and so expect its error too; a
// declaration holding only the property annex expects neither missing entry.
TEST(MainFormDeterminationRules, LineFourAgainstTheMainFormAndTheAssessmentYear) {
    expectCases(
        {
            {"main form without line 4", {{kStreet, {1, 1, 1}, "Hauptstraße"}}, {kMissingReason, kMissingKind}},
            {"no main form", {kGW2}, {}},
            {"2022, Hauptfeststellung", {{kPeriod, {1, 1}, "2022"}, {kReason, {1, 1, 1}, "1"}}, {kMissingKind}},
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
            {"2023, Wertfortschreibung", {{kPeriod, {1, 1}, "2023"}, {kReason, {1, 1, 1}, "4"}}, {kMissingKind}},
            {"no period", {{kReason, {1, 1, 1}, "2"}}, {kMissingKind}},
            {"no reason", {{kPeriod, {1, 1}, "2022"}, {kKind, {1, 1, 1}, "1"}}, {kMissingReason}},
        },
        kRules);
}

TEST(MainFormDeterminationRules, KindOfUnitAgainstTheAnnexes) {
    // Keeps GW1_002 quiet; with no period given, the year rules have nothing to object to either.
    const Value reason{kReason, {1, 1, 1}, "2"};
    const std::string farmWithPlot = "E GW1_017 " + kKind + "[1,1,1]";
    const std::string plotWithFarm = "E GW1_019 " + kKind + "[1,1,1]";
    const std::string plotWithLivestock = "E GW1_020 " + kKind + "[1,1,1]";
    // Kind "3" clashes with the property annex, kinds "1" and "2" with the farm annexes, one error
    // per annex. The built plot also lacks an address, hence its third finding. Without a kind,
    // none of the clashes is reported, only the missing kind.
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

// For kind "2", street or house number is enough, but postcode and town must both be there. The
// finding is anchored at the street even when the town or the postcode is what is missing.
TEST(MainFormDeterminationRules, AddressOfABuiltPlot) {
    const Value reason{kReason, {1, 1, 1}, "2"};
    const Value built{kKind, {1, 1, 1}, "2"};
    const std::string incomplete = "E GW1_007 " + kStreet + "[1,1,1]";
    expectCases(
        {
            {"street without number", {reason, built, {kStreet, {1, 1, 1}, "Weg"}, {kPostcode, {1, 1, 1}, "12345"},
                                       {kTown, {1, 1, 1}, "Ort"}}, {}},
            {"number without street", {reason, built, {kNumber, {1, 1, 1}, "7"}, {kPostcode, {1, 1, 1}, "12345"},
                                       {kTown, {1, 1, 1}, "Ort"}}, {}},
            {"neither street nor number",
             {reason, built, {kPostcode, {1, 1, 1}, "12345"}, {kTown, {1, 1, 1}, "Ort"}},
             {incomplete}},
            {"no town",
             {reason, built, {kStreet, {1, 1, 1}, "Weg"}, {kNumber, {1, 1, 1}, "7"}, {kPostcode, {1, 1, 1}, "12345"}},
             {incomplete}},
            {"no postcode",
             {reason, built, {kStreet, {1, 1, 1}, "Weg"}, {kNumber, {1, 1, 1}, "7"}, {kTown, {1, 1, 1}, "Ort"}},
             {incomplete}},
            {"unbuilt plot without address", {reason, {kKind, {1, 1, 1}, "1"}}, {}},
        },
        kRules);
}

TEST(MainFormDeterminationRules, FindingsCarryTheExactTexts) {
    Declaration d;
    // Reason "3" in 2022 brings GW1_003, and kind "2" with only a street brings GW1_007.
    d.add(kStreet, {1, 1, 1}, "Weg").add(kKind, {1, 1, 1}, "2").add(kPeriod, {1, 1}, "2022").add(kReason, {1, 1, 1}, "3");
    d.check(0, kRules);
    EXPECT_EQ(d.text("GW1_003"), "Auf den 01.01.2022 darf nur eine Hauptfeststellung eingegeben werden.");
    EXPECT_EQ(d.text("GW1_007"), "Bei einem bebauten Grundstück müssen Straße (soweit vorhanden), Hausnummer (soweit "
                                 "vorhanden), Postleitzahl und Ort ausgefüllt werden.");
    d.check(0, kRules);
    // A second declaration is needed because the first one states both reason and kind; the street
    // alone makes the main form present.
    Declaration e;
    e.add(kStreet, {1, 1, 1}, "Weg");
    e.check(0, kRules);
    EXPECT_EQ(e.text("GW1_002"), "Bitte geben Sie den Grund der Feststellung an.");
    EXPECT_EQ(e.text("GW1_005"), "Die Art der wirtschaftlichen Einheit wurde nicht angegeben.");
    for (const auto& f : e.ergebnis.findings)
        if (f.ruleId == "GW1_002") {
            // The rule path names the group and the rule id, not the field at which the finding is
            // anchored.
            EXPECT_EQ(f.rulePath, "/GW1/Ang_Feststellung/GW1_002");
        }
}

// A period that is no number: the comparison raises, and the rule reports its evaluation error.
TEST(MainFormDeterminationRules, UnreadablePeriodIsTheEvaluationError) {
    StoreRun run;
    run.set("Zeitraum", {1, 1}, "20x2").set("E7401311", {1, 1, 1}, "1").run(nubo_grundsteuerwert_2::mvk_GW1_004, {0});
    // This line looks just like a regular GW1_004 finding, so only the text check below tells the
    // two apart. ASSERT stops the test here if there is no finding, before the first one is
    // accessed.
    ASSERT_EQ(run.lines(), (std::vector<std::string>{"E GW1_004 /GW1/Ang_Feststellung/E7401311[1,1,1]"}));
    // rfind with position 0 tests for a prefix; whatever follows the fixed beginning is left open.
    EXPECT_EQ(run.ergebnis.findings[0].text.rfind("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ", 0), 0u);
}

}  // namespace
