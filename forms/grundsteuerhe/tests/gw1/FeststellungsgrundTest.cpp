/*
 * Tests the four rules on the reason for the assessment, first directly on stored values and then
 * through the check of a whole payload. In the direct tests all four rules run in sequence on each
 * input, so an expected list also proves that the other three stayed silent. The inputs come from
 * one builder that keeps the main form present while year and reason vary. Separate tests take
 * away the main form, refuse the year, compare the message texts and finally go through the formal
 * check.
 */
#include "../HeTestSupport.h"
#include "grundsteuerhe/RuleDeclarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace he = nubo_grundsteuerhe_2;
using he::test::findingLines;
using he::test::ranOn;
using he::test::StoredValues;
using he::test::textsOf;

// Findings are collected in the order in which the rules run, so this order would decide the order
// of lines if an input triggered several of them.
const std::vector<nubo::forms::RuleFunction> kRules{&he::mvk_GW1_001, &he::mvk_GW1_002, &he::mvk_GW1_003,
                                                    &he::mvk_GW1_004};

// The four rules report at the same field and indices, so the id is the only part that varies.
std::string at(const char* id) { return std::string("E ") + id + " /GW1/Ang_Feststellung/E7401314[1,1,1]"; }

// The year of the declaration and the reason for the assessment, each left out when empty; the main form
// holds the location's street in any case.
StoredValues declaration(const std::string& year, const std::string& reason) {
    // Without this value a declaration holding just a year would count as having no main form, and
    // GW1_001 would report in place of the rule under test.
    StoredValues values{{"E7401124", {1, 1, 1}, "Rheinstraße"}};
    if (!year.empty())
        values.push_back({"Zeitraum", {1, 1}, year});
    if (!reason.empty())
        values.push_back({"E7401314", {1, 1, 1}, reason});
    return values;
}

// Reason 1 is required for 2022 and forbidden from 2023 on; 2021 and a missing year restrict
// nothing. So 2022 with 2 gives GW1_003, 2023 with 1 gives GW1_004, and 2021 accepts both. A
// missing reason gives GW1_002 whether or not a year is stored.
TEST(GrundsteuerHEAssessment, ReasonAgainstTheYear) {
    struct Case {
        std::string year;
        std::string reason;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"2022", "", {at("GW1_002")}},
        {"2022", "1", {}},
        {"2022", "2", {at("GW1_003")}},
        {"2022", "3", {at("GW1_003")}},
        {"2021", "2", {}},
        {"2021", "1", {}},
        {"2023", "1", {at("GW1_004")}},
        {"2024", "1", {at("GW1_004")}},
        {"2031", "1", {at("GW1_004")}},
        {"2023", "2", {}},
        {"2024", "3", {}},
        {"", "1", {}},
        {"", "2", {}},
        {"", "", {at("GW1_002")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findingLines(ranOn(declaration(c.year, c.reason), kRules)), c.expected)
            << c.year << "/" << c.reason;
}

// Without a main form only GW1_001 reports, at the reason's single state, whatever the outer indices.
TEST(GrundsteuerHEAssessment, NoMainForm) {
    for (const nubo::forms::OuterIndices& outer : {nubo::forms::OuterIndices{0}, {1}, {3}}) {
        // The reason is missing here too, yet GW1_002 must not report: it depends on the main form
        // being present.
        const auto findings = ranOn({{"Zeitraum", {1, 1}, "2022"}}, kRules, outer);
        EXPECT_EQ(findingLines(findings), std::vector<std::string>{at("GW1_001")});
        EXPECT_EQ(textsOf(findings, "GW1_001"),
                  std::vector<std::string>{"Auf dem Hauptvordruck wurden keine Angaben getätigt."});
    }
    // The counterpart with a main form and a valid reason, showing that outer index 0 by itself
    // causes no finding.
    EXPECT_EQ(findingLines(ranOn(declaration("2022", "1"), kRules, {0})), std::vector<std::string>{});
}

// A year the formal check refused is not applicable: neither year rule reports.
TEST(GrundsteuerHEAssessment, RefusedYear) {
    // Both pairs would report if the year were accepted, the first as GW1_003 and the second as
    // GW1_004, so the empty result can only come from the refusal.
    for (const auto& [year, reason] : {std::pair{"2022", "2"}, std::pair{"2023", "1"}}) {
        // The store is driven by hand because ranOn offers no step between storing the values and
        // running the rules, which is where the year is refused.
        he::test::Store store;
        for (const auto& v : declaration(year, reason))
            store.set(v.field, v.indices, v.text);
        store.refuse("Zeitraum", {1, 1});
        for (auto rule : kRules)
            store.run(rule, {0});
        EXPECT_EQ(findingLines(store.ergebnis.findings), std::vector<std::string>{}) << year;
    }
}

// Each input triggers exactly the rule whose text is compared; the text of GW1_001 is compared in
// the test without a main form.
TEST(GrundsteuerHEAssessment, Texts) {
    EXPECT_EQ(textsOf(ranOn(declaration("2022", ""), kRules), "GW1_002"),
              std::vector<std::string>{"Bitte geben Sie den Grund der Festsetzung / Feststellung an."});
    EXPECT_EQ(
        textsOf(ranOn(declaration("2022", "2"), kRules), "GW1_003"),
        std::vector<std::string>{
            "Auf den 01.01.2022 darf nur eine Hauptveranlagung / Hauptfeststellung eingegeben werden."});
    EXPECT_EQ(textsOf(ranOn(declaration("2023", "1"), kRules), "GW1_004"),
              std::vector<std::string>{"Auf den Stichtag 01.01.2023 und später darf keine Hauptveranlagung / "
                                       "Hauptfeststellung eingegeben werden."});
}

// Through the formal check and the form-level list.
TEST(GrundsteuerHEAssessment, InTheDeclaration) {
    // A full check may also yield findings of other rules for such a sparse payload. The filter
    // keeps the comparison to these four.
    const std::set<std::string> ids{"GW1_001", "GW1_002", "GW1_003", "GW1_004"};
    // Payload values are addressed by their full path rather than by the bare field id. The street
    // again keeps the main form present, and an empty reason is left out instead of being added as
    // empty text.
    auto payload = [](const std::string& year, const std::string& reason) {
        he::test::Values values{{"/Vorsatz/Zeitraum", {1, 1}, year},
                                {"/GW1/Lage/E7401124", {1, 1, 1}, "Rheinstraße"}};
        if (!reason.empty())
            values.push_back({"/GW1/Ang_Feststellung/E7401314", {1, 1, 1}, reason});
        return values;
    };
    EXPECT_EQ(findingLines(he::test::checked(payload("2022", "3"), 0), ids),
              std::vector<std::string>{at("GW1_003")});
    EXPECT_EQ(findingLines(he::test::checked(payload("2025", "1"), 0), ids),
              std::vector<std::string>{at("GW1_004")});
    EXPECT_EQ(findingLines(he::test::checked(payload("2022", ""), 0), ids),
              std::vector<std::string>{at("GW1_002")});
    // Built without the helper, because the helper's street would bring the main form into being.
    EXPECT_EQ(findingLines(he::test::checked({{"/Vorsatz/Zeitraum", {1, 1}, "2022"}}, 0), ids),
              std::vector<std::string>{at("GW1_001")});
}

}  // namespace

}  // namespace NUBO_TU
