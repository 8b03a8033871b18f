/*
 * Tests that the main form agrees with its annexes: parcel areas times shares against the land
 * areas, the kind of property against the annexes handed in, and a farm's entries against
 * references to a land value. Most cases go through the whole check, where the area rule GW1_015
 * finds its registered condition. Rules are run alone by ranOn where the formal check would refuse
 * the value or where the condition has to be absent. A rule whose condition cannot be evaluated
 * still reports under its own id, so the message text is compared as well.
 */
#include "MainFormCases.h"
#include "grundsteuerbw/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace bw = nubo_grundsteuerbw_2;
using namespace bw::test;

// The finding stands at the area of the first entry, even in the case with shares only, where that
// field is not filled.
const std::string k015 = "E GW1_015 /GW1/Gemarkungen/Gemarkung/E7411001[1,1,1,1]";

// Puts reason 1 and kind 1 in front, the head under which the area comparison applies. The farm
// and the case without a kind build their head themselves.
Values property(const Values& more) { return Values{reason("1"), kind("1")} + more; }

TEST(GrundsteuerBWAnnexConsistency, AreasTimesSharesAgainstTheLandAreas) {
    // A difference of 1 between the two sums is tolerated. 1000 at 1/2 gives 500, so 501 passes
    // and 502 is reported; several land areas are added first, so 300 + 203 = 503 is reported too.
    // 1001 at 1/2 gives 500.5, and again 501 passes and 502 does not. The comparison needs a land
    // area and at least an area or a share in the entries: a town alone brings no finding, while
    // an incomplete entry against 500 does.
    expectCases(
        {
            {"1000 at 1/2 against 500",
             property(completeEntry(1, "1000", "1", "2") + Values{landArea(1, "500")}),
             {}},
            {"1000 at 1/2 against 501",
             property(completeEntry(1, "1000", "1", "2") + Values{landArea(1, "501")}),
             {}},
            {"1000 at 1/2 against 502",
             property(completeEntry(1, "1000", "1", "2") + Values{landArea(1, "502")}),
             {k015}},
            {"1001 at 1/2 against 501",
             property(completeEntry(1, "1001", "1", "2") + Values{landArea(1, "501")}),
             {}},
            {"1001 at 1/2 against 502",
             property(completeEntry(1, "1001", "1", "2") + Values{landArea(1, "502")}),
             {k015}},
            {"1000 at 1/2 against 300 + 200",
             property(completeEntry(1, "1000", "1", "2") + Values{landArea(1, "300"), landArea(2, "200")}),
             {}},
            {"1000 at 1/2 against 300 + 203",
             property(completeEntry(1, "1000", "1", "2") + Values{landArea(1, "300"), landArea(2, "203")}),
             {k015}},
            // 333.333 and 333.3333 cut to 333.
            {"1000 at 33,3333/100 against 334",
             property(completeEntry(1, "1000", "33,3333", "100") + Values{landArea(1, "334")}),
             {}},
            {"1000 at 33,3333/100 against 335",
             property(completeEntry(1, "1000", "33,3333", "100") + Values{landArea(1, "335")}),
             {k015}},
            {"no land area", property(completeEntry(1, "1000", "1", "2")), {}},
            {"no parcel area or share",
             property({entry("E7401141", 1, "Stuttgart"), landArea(1, "500")}),
             {}},
            {"shares only",
             property({entry("E7410702", 1, "1"), entry("E7410703", 1, "2"), landArea(1, "500")}),
             {k015}},
            {"an entry without denominator",
             property({entry("E7411001", 1, "1000"), entry("E7410702", 1, "1"), landArea(1, "500")}),
             {k015}},
            {"a farm",
             Values{reason("1"), kind("3")} + completeEntry(1, "1000", "1", "2") + Values{landArea(1, "900")},
             {}},
            {"no kind",
             Values{reason("1")} + completeEntry(1, "1000", "1", "2") + Values{landArea(1, "900")},
             {}},
        },
        {"GW1_015"});
}

// A denominator of 0 is refused by the formal check; the condition reads the stored text and fails, which is
// the rule's evaluation error, and the run goes on.
TEST(GrundsteuerBWAnnexConsistency, AFailingConditionIsTheRulesEvaluationError) {
    const auto findings =
        checked(property(completeEntry(1, "1000", "1", "0") + Values{landArea(1, "500")}), 3);
    // The failed evaluation gives the same line as a real mismatch, with the same id and place.
    // Just the message text tells the two apart, which is why it is compared next.
    EXPECT_EQ(findingLines(findings, {"GW1_015"}), std::vector<std::string>{k015});
    EXPECT_EQ(
        textOf(findings, "GW1_015"),
        "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung "
        "'Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BW' in Regel '/GW1/Gemarkungen/GW1_015' wirft "
        "Exception: 'Integer division by zero'.");
    // The rules after it still run.
    EXPECT_EQ(findingLines(checked(property(completeEntry(1, "1000", "1", "0") + Values{landArea(1, "500")} +
                                            Values{{"/GW1/GW4/E7411801", {1, 1, 1}, "1"}}),
                                   0),
                           {"GW1_015", "GW1_032"}),
              (std::vector<std::string>{k015, "E GW1_032 /GW1/GW4/E7411801[1,1,1]"}));
    // Without the condition registered.
    const std::vector<Stored> stored{{"E7401310", {1, 1, 1}, "1"},
                                     {"E7411001", {1, 1, 1, 1}, "1000"},
                                     {"E7410702", {1, 1, 1, 1}, "1"},
                                     {"E7410703", {1, 1, 1, 1}, "2"},
                                     {"E7403010", {1, 1, 1}, "500"}};
    // These are the values of the case 1000 at 1/2 against 500, which has no finding when the
    // condition is registered. The finding here therefore comes from the absent condition and not
    // from the sums.
    const auto unregistered = ranOn(stored, &bw::mvk_GW1_015, {0});
    EXPECT_EQ(findingLines(unregistered, {"GW1_015"}), std::vector<std::string>{k015});
    // An absent condition ends in "fehlt", a failing one, as above, in the text of its exception.
    // Both name the condition and the rule with its path.
    EXPECT_EQ(
        textOf(unregistered, "GW1_015"),
        "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung "
        "'Summe_AnteiligeFlaechenGrundvermoegen_Unstimmig_BW' für Regel '/GW1/Gemarkungen/GW1_015' fehlt");
}

TEST(GrundsteuerBWAnnexConsistency, AnnexesOfAFarm) {
    // One filled field is enough for an annex to count as handed in.
    const Value gw3{"/GW3/Ang_Befreiung/Gesamt/E7431362", {1, 1, 1, 1}, "6"};
    const Value gw3a{"/GW3A/Landw_Nutzung/E7402211", {1, 1, 1}, "1"};
    // Both rules report at the kind on the main form and not in the annex, so the two findings
    // differ by their id alone.
    const std::string k019 = "E GW1_019 /GW1/Ang_Feststellung/E7401310[1,1,1]";
    const std::string k020 = "E GW1_020 /GW1/Ang_Feststellung/E7401310[1,1,1]";
    // The two annexes are judged independently, and a property with both gets both findings.
    // Without a kind neither rule speaks, because there is nothing the annex could contradict.
    expectCases(
        {
            {"a property with GW3", {reason("1"), kind("1"), gw3}, {k019}},
            {"a property with GW3A", {reason("1"), kind("1"), gw3a}, {k020}},
            {"a property with both", {reason("1"), kind("1"), gw3, gw3a}, {k019, k020}},
            {"a farm with both", {reason("1"), kind("3"), gw3, gw3a}, {}},
            {"no kind with both", {reason("1"), gw3, gw3a}, {}},
        },
        {"GW1_019", "GW1_020"});
    // A kind outside the value list: refused by the formal check, so on the rule alone.
    const std::vector<Stored> other{{"E7401310", {1, 1, 1}, "2"}, {"E7431362", {1, 1, 1, 1}, "6"}};
    // Kind 2 is reported like kind 1, so the rule turns on the kind being given and not being a
    // farm, rather than on the value 1.
    EXPECT_EQ(findingLines(ranOn(other, &bw::mvk_GW1_019, {0}), {"GW1_019"}), std::vector<std::string>{k019});
    // The payload holds a GW3 field but none of GW3A, so GW1_020 has nothing to report whatever
    // the kind.
    EXPECT_EQ(findingLines(ranOn(other, &bw::mvk_GW1_020, {0}), {"GW1_020"}), std::vector<std::string>{});
    const auto both = checked({reason("1"), kind("1"), gw3, gw3a}, 0);
    EXPECT_EQ(textOf(both, "GW1_019"),
              "Es wurde eine Anlage Land- und Forstwirtschaft erklärt. Gemäß der Angaben zur Art der "
              "wirtschaftlichen Einheit auf dem Hauptvordruck handelt es sich aber um ein Grundstück "
              "(wirtschaftliche Einheit des Grundvermögens) und nicht um einen Betrieb der Land- und "
              "Forstwirtschaft.");
    EXPECT_EQ(
        textOf(both, "GW1_020"),
        "Es wurde eine Anlage \"Tierbestand\" erklärt. Gemäß der Angaben zur Art der wirtschaftlichen "
        "Einheit auf dem Hauptvordruck handelt es sich aber um ein Grundstück (wirtschaftliche Einheit des "
        "Grundvermögens) und nicht um einen Betrieb der Land- und Forstwirtschaft. Die Anlage Tierbestand "
        "ist nur von Landwirten mit Tierbestand dann zusätzlich zu verwenden, wenn bei einem Betrieb der "
        "Land- und Forstwirtschaft Tierhaltung betrieben wird.");
}

TEST(GrundsteuerBWAnnexConsistency, AFarmsEntriesReferToNoLandValue) {
    // The third index is the number of the entry: at(3) gives [1,1,3,1].
    auto at = [](int e) {
        return "E GW1_021 /GW1/Gemarkungen/Gemarkung/E7410704[1,1," + std::to_string(e) + ",1]";
    };
    // All three entries are complete, but the second has no E7410704. The expected findings at 1
    // and 3 thus show that the rule looks at each entry and does not stop at the first.
    const Values entries = completeEntry(1, "10", "1", "1") + completeEntry(2, "10", "1", "1") +
                           completeEntry(3, "10", "1", "1") +
                           Values{entry("E7410704", 1, "1"), entry("E7410704", 3, "3")};
    // The same entries pass for a property, where the reference is allowed, and also when no kind
    // is given.
    expectCases(
        {
            {"a farm, two of three entries with a land value",
             Values{reason("1"), kind("3")} + entries,
             {at(1), at(3)}},
            {"a property", Values{reason("1"), kind("1")} + entries, {}},
            {"no kind", Values{reason("1")} + entries, {}},
        },
        {"GW1_021"});
    EXPECT_EQ(
        textOf(checked(Values{reason("1"), kind("3")} + entries, 0), "GW1_021"),
        "Auf dem Hauptvordruck wurde bei den Angaben zur Lage des Grundstücks/Betriebs der Land- und "
        "Forstwirtschaft Bezug auf die Anlage Grundstück genommen. Laut der angegeben Art der "
        "wirtschaftlichen Einheit handelt es sich aber um einen Betrieb der Land- und Forstwirtschaft, so "
        "dass Angaben auf der Anlage Grundstück und Bezüge auf die Anlage Grundstück nicht zulässig sind.");
}

TEST(GrundsteuerBWAnnexConsistency, TextOfTheAreaRule) {
    // 1000 at 1/2 gives 500 against 900, a plain mismatch. The text must be the rule's own here,
    // in contrast to the evaluation errors reported under the same id.
    EXPECT_EQ(
        textOf(checked(property(completeEntry(1, "1000", "1", "2") + Values{landArea(1, "900")}), 0),
               "GW1_015"),
        "Die Summe der im Hauptvordruck (GW1) unter \"Gemarkung(en) und Flurstück(e) des Grundvermögens\" "
        "angegebenen Flächen multipliziert mit dem davon zur wirtschaftlichen Einheit gehörenden "
        "prozentualen Anteil entspricht nicht der Summe der in der Anlage Grundstück (GW2) angegebenen "
        "Flächen des Grund und Bodens. Auf dem Hauptvordruck ist in Zeile 10 jeweils die gesamte Fläche "
        "des Flurstücks anzugeben. In Zeile 11 des Hauptvordrucks wird dann der von dieser gesamten "
        "Flurstücksfläche zur wirtschaftlichen Einheit gehörende Anteil in Prozent als Bruch "
        "(mathematischer Bruch mit Zähler und Nenner) angegeben. In der Anlage Grundstück wird in Zeile 3 "
        "die gegebenenfalls anteilige Fläche des Grundstücks (rechnerischer Anteil entsprechend der "
        "Angaben im Hauptvordruck) zum jeweiligen Bodenrichtwert angegeben. Bitte überprüfen Sie Ihre "
        "Angaben.");
}

}  // namespace

}  // namespace NUBO_TU
