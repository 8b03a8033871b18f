/*
 * Checks the annex rules on exemptions and reductions. Nine rules that forbid partial data beside
 * a statement for the whole property run one after another on a single store, so the tests cover
 * their findings and the order of those findings. The remaining tests run one rule at a time: a
 * reduction that needs a living area, and hints that depend on the pair of exemption number and
 * ownership key. Builders with an index argument place a value in a chosen land part or building,
 * which shows that the rules look beyond the first one.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using namespace he::test;

// The first three values concern the property as a whole or a part that cannot be delimited, so
// they have fixed indices. The builders after them take the number of the land part or building.
const Stored kFullExemption{"E7401362", {1, 1, 1, 1}, "3"};
const Stored kNotDelimitable{"E7441101", {1, 1, 1, 1}, "1"};
const Stored kFullReduction{"E7441201", {1, 1, 1, 1}, "1"};
// The land part is counted by the fourth of five indices; in the two building builders below, the
// building is the second of four.
const Stored landPart(int k) { return {"E7422331", {1, 1, 1, k, 1}, "Kapelle"}; }
const Stored exemptPart(int b) { return {"E7423624", {1, b, 1, 1}, "4"}; }
const Stored reducedPart(int b) { return {"E7423694", {1, b, 1, 1}, "1"}; }

// The order matters: findings collect in the order in which the rules run, and the case with every
// kind of data compares the whole list. The first five rules concern the exemption, the last four
// the reduction.
const nubo::forms::RuleFunction kWholeAgainstPart[] = {
    &he::mvk_GW2_HE_01, &he::mvk_GW2_HE_02, &he::mvk_GW2_HE_03, &he::mvk_GW2_HE_04, &he::mvk_GW2_HE_05,
    &he::mvk_GW2_HE_06, &he::mvk_GW2_HE_07, &he::mvk_GW2_HE_08, &he::mvk_GW2_HE_09};

// The nine rules in their list order on the values.
std::vector<qr::ruleapi::Finding> nineOn(const StoredValues& values) {
    // One store serves all nine rules, so the findings add up across the runs. A store for each
    // rule would lose the common order.
    Store store;
    for (const Stored& v : values)
        store.set(v.field, v.indices, v.text);
    for (nubo::forms::RuleFunction rule : kWholeAgainstPart)
        store.run(rule);
    return store.ergebnis.findings;
}

// Rules 01 to 05 anchor on the whole exemption and not on the partial value that conflicts with
// it, so the line depends on the rule id alone.
std::string exemptionLine(const char* id) {
    return std::string("E ") + id + " /GW2/Ang_Befreiung/Gesamt/E7401362[1,1,1,1]";
}
// The counterpart for rules 06 to 09, anchored on the whole reduction.
std::string reductionLine(const char* id) {
    return std::string("E ") + id + " /GW2/Ang_Ermaessigung/Gesamt/E7441201[1,1,1,1]";
}

// Each of the first nine cases pairs one whole statement with one conflicting value and expects
// exactly one finding, which also proves that the other eight rules keep quiet.
TEST(GrundsteuerHEAnnex, WholePropertyAgainstPartialData) {
    struct Case {
        const char* name;
        StoredValues values;
        std::vector<std::string> expected;
    };
    // The third land part, the second building and the fifth building stand alone, without
    // lower-numbered ones, so a search that stopped at the first gap would fail. Exemption
    // together with reduction is reported once, by GW2_HE_02 on the exemption. Partial data
    // without a whole statement is allowed.
    const std::vector<Case> cases{
        {"exemption and a part not delimitable",
         {kFullExemption, kNotDelimitable},
         {exemptionLine("GW2_HE_01")}},
        {"exemption and whole reduction", {kFullExemption, kFullReduction}, {exemptionLine("GW2_HE_02")}},
        {"exemption and the third land part", {kFullExemption, landPart(3)}, {exemptionLine("GW2_HE_03")}},
        {"exemption and an exempt building part",
         {kFullExemption, exemptPart(2)},
         {exemptionLine("GW2_HE_04")}},
        {"exemption and a reduced building part",
         {kFullExemption, reducedPart(1)},
         {exemptionLine("GW2_HE_05")}},
        {"reduction and a part not delimitable",
         {kFullReduction, kNotDelimitable},
         {reductionLine("GW2_HE_06")}},
        {"reduction and a land part", {kFullReduction, landPart(1)}, {reductionLine("GW2_HE_07")}},
        {"reduction and an exempt building part",
         {kFullReduction, exemptPart(1)},
         {reductionLine("GW2_HE_08")}},
        {"reduction and reduced parts in the fifth building",
         {kFullReduction, reducedPart(5)},
         {reductionLine("GW2_HE_09")}},
        {"every kind of data",
         {kFullExemption, kFullReduction, kNotDelimitable, landPart(1), exemptPart(1), reducedPart(2)},
         {exemptionLine("GW2_HE_01"), exemptionLine("GW2_HE_02"), exemptionLine("GW2_HE_03"),
          exemptionLine("GW2_HE_04"), exemptionLine("GW2_HE_05"), reductionLine("GW2_HE_06"),
          reductionLine("GW2_HE_07"), reductionLine("GW2_HE_08"), reductionLine("GW2_HE_09")}},
        {"partial data only", {kNotDelimitable, landPart(1), exemptPart(1), reducedPart(2)}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(nineOn(c.values)), c.expected) << c.name;
    // The texts follow the same order as the rules, so a swapped pair of messages fails here
    // although the finding lines would still match.
    EXPECT_EQ(
        findingTexts(nineOn(
            {kFullExemption, kFullReduction, kNotDelimitable, landPart(1), exemptPart(1), reducedPart(2)})),
        (std::vector<std::string>{
            "Bei einer vollständigen Steuerbefreiung sind Angaben zur Verwendung eines räumlich nicht "
            "abgrenzbaren Teils des Grundbesitzes für steuerbefreite Zwecke nicht zulässig.",
            "Bei einer vollständigen Steuerbefreiung sind Angaben zur Verwendung des gesamten Grundbesitzes "
            "für steuerermäßigte Zwecke nicht zulässig.",
            "Bei einer vollständigen Steuerbefreiung sind Angaben zur Verwendung eines räumlich abgrenzbaren "
            "Teils des Grund und Bodens für steuerbefreite Zwecke nicht zulässig.",
            "Bei einer vollständigen Steuerbefreiung sind Angaben zur Verwendung eines räumlich abgrenzbaren "
            "Teils des Gebäudes / Gebäudeteils für steuerbefreite Zwecke nicht zulässig.",
            "Bei einer vollständigen Steuerbefreiung sind Angaben zur Verwendung von Teilen des Gebäudes / "
            "Gebäudeteils für steuerermäßigte Zwecke nicht zulässig.",
            "Bei einer Verwendung des gesamten Grundbesitzes für steuerermäßigte Zwecke sind Angaben zur "
            "Verwendung eines räumlich nicht abgrenzbaren Teils Grundbesitzes für steuerbefreite Zwecke "
            "nicht zulässig.",
            "Bei einer Verwendung des gesamten Grundbesitzes für steuerermäßigte Zwecke sind Angaben zur "
            "Verwendung eines räumlich abgrenzbaren Teils des Grund und Bodens für steuerbefreite Zwecke "
            "nicht zulässig.",
            "Bei einer Verwendung des gesamten Grundbesitzes für steuerermäßigte Zwecke sind Angaben zur "
            "Verwendung eines räumlich abgrenzbaren Teils des Gebäudes / Gebäudeteils für steuerbefreite "
            "Zwecke nicht zulässig.",
            "Bei einer Verwendung des gesamten Grundbesitzes für steuerermäßigte Zwecke sind Angaben zur "
            "Verwendung von Teilen des Gebäudes / Gebäudeteils für steuerermäßigte Zwecke nicht "
            "zulässig."}));
}

// The rule depends on the reduction number: 6 passes with a usable area alone, while 1 is reported
// for the same data.
TEST(GrundsteuerHEAnnex, WholeReductionWithoutLivingArea) {
    const std::string k635 = "E GW2_635_HE /GW2/Ang_Ermaessigung/Gesamt/E7441201[1,1,1,1]";
    auto reduction = [](const char* key) { return Stored{"E7441201", {1, 1, 1, 1}, key}; };
    // A living area in any building is enough: for number 11 the first building has a usable area
    // of 80 and the second a living area of 60, and nothing is reported. Having no building at all
    // counts as having no living area.
    expectRuleCases(
        &he::mvk_GW2_635_HE,
        {
            {"6 without living area", {reduction("6"), {"E7403616", {1, 1, 1}, "80"}}, {}},
            {"1 without building", {reduction("1")}, {k635}},
            {"1 with a usable area only", {reduction("1"), {"E7403616", {1, 1, 1}, "80"}}, {k635}},
            {"11 with a living area in the second building",
             {reduction("11"), {"E7403616", {1, 1, 1}, "80"}, {"E7403615", {1, 2, 1}, "60"}},
             {}},
        });
    EXPECT_EQ(
        findingTexts(ranOn({reduction("1")}, &he::mvk_GW2_635_HE)),
        std::vector<std::string>{
            "Die angegebene Ermäßigung kommt für Nutzungsfläche allein nicht in Betracht. Prüfen Sie bitte "
            "Ihre Angaben. Es wurde eine falsche Nummer der Ermäßigung ausgewählt und / oder die Angabe der "
            "Wohnfläche beim Gebäude / Gebäudeteil fehlt."});
}

// Four rules apply the same kind of check to four places: the whole property, the part that cannot
// be delimited, the land parts and the building parts. Each is anchored on the exemption number of
// its own place.
TEST(GrundsteuerHEAnnex, ExemptionForABeneficiaryLegalEntity) {
    auto owner = [](const char* key) { return Stored{"E7401340", {1, 1, 1}, key}; };
    auto whole = [](const char* key) { return Stored{"E7401362", {1, 1, 1, 1}, key}; };
    const std::string k604 = "H GW2_604 /GW2/Ang_Befreiung/Gesamt/E7401362[1,1,1,1]";
    // The hint depends on the pair and not on either key alone: ownership 0 is reported with
    // exemption 3 but accepted with 7. Without an ownership key there is nothing to compare, so
    // exemption 2 alone gives no hint.
    expectRuleCases(&he::mvk_GW2_604,
                    {
                        {"3 with 0", {whole("3"), owner("0")}, {k604}},
                        {"7 with 0", {whole("7"), owner("0")}, {}},
                        {"15 with 2", {whole("15"), owner("2")}, {}},
                        {"1 with 1", {whole("1"), owner("1")}, {}},
                        {"1 with 3", {whole("1"), owner("3")}, {}},
                        {"1 with 6", {whole("1"), owner("6")}, {}},
                        {"1 with 8", {whole("1"), owner("8")}, {}},
                        {"1 with 9", {whole("1"), owner("9")}, {}},
                        {"2 without ownership", {whole("2")}, {}},
                        {"6 with 7", {whole("6"), owner("7")}, {k604}},
                    },
                    {0});
    // The second case has an owner but no exemption number, which must not raise a hint.
    expectRuleCases(&he::mvk_GW2_605,
                    {{"5 with 4",
                      {{"E7441101", {1, 1, 1, 1}, "5"}, owner("4")},
                      {"H GW2_605 /GW2/Ang_Befreiung/Nicht_abgrenzbar/E7441101[1,1,1,1]"}},
                     {"no annex", {owner("4")}, {}}},
                    {0});
    // Two land parts are stored under ownership 5, and one hint is expected, on part 1 with number
    // 1; part 2 with number 8 adds none.
    expectRuleCases(&he::mvk_GW2_607_HE,
                    {{"parts 1 and 8 under 5",
                      {{"E7422333", {1, 1, 1, 1, 1}, "1"}, {"E7422333", {1, 1, 1, 2, 1}, "8"}, owner("5")},
                      {"H GW2_607_HE /GW2/Ang_Grund/Abgrenzbar/Einz/E7422333[1,1,1,1,1]"}}},
                    {0});
    // Each building with an unsuitable number gets its own hint, so two lines are expected.
    // Building 2 has a designation but no exemption number, and the rule must pass over it to
    // reach building 3.
    expectRuleCases(&he::mvk_GW2_608_HE,
                    {{"buildings 1 and 3 with 4",
                      {{"E7423624", {1, 1, 1, 1}, "4"},
                       {"E7423611", {1, 2, 1}, "Halle"},
                       {"E7423624", {1, 3, 1, 1}, "4"},
                       owner("0")},
                      {"H GW2_608_HE /GW2/Ang_Wohn/Abgrenzbar/E7423624[1,1,1,1]",
                       "H GW2_608_HE /GW2/Ang_Wohn/Abgrenzbar/E7423624[1,3,1,1]"}}},
                    {0});
    // The pair 3 and 0 is one of the two reported in the first table, so the list holds exactly
    // one text.
    EXPECT_EQ(
        findingTexts(ranOn({whole("3"), owner("0")}, &he::mvk_GW2_604, {0})),
        std::vector<std::string>{"Beachten Sie bitte, dass Sie für die Gewährung der angegebenen "
                                 "Steuerbefreiung ein begünstigter Rechtsträger im Sinne der Vorschrift des "
                                 "Grundsteuergesetzes sein müssen."});
}

}  // namespace

}  // namespace NUBO_TU
