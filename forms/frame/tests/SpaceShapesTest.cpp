// Spaces with several iterated levels, with fixed levels between them, and with a constant bound.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/NumberLeaves.h"
#include "frame/RuleFrame.h"
#include "testsupport/RuleApiTestSupport.h"

namespace NUBO_TU {

namespace {

using nubo::forms::Eval;
using nubo::forms::Iterated;
using nubo::forms::OuterIndices;
using nubo::forms::RuleDef;
using nubo::forms::Space;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// The fixture's form with houses (up to 99999), their parts (99), the parts' entries (9) and two places with
// a constant number of occurrences.
struct Houses : RuleApiFixture {
    // The numbers after each path are the greatest occurrence per level. The house, part and entry
    // bounds reappear in the Iterated levels of the spaces below, so change them together.
    Houses() {
        form.addContainer("/GW1/Haus", {1, 99999});
        form.addContainer("/GW1/Haus/Teil", {1, 99999, 99});
        form.addContainer("/GW1/Haus/Teil/Eintrag", {1, 99999, 99, 9});
        form.addField("Wert", "/GW1/Haus/Teil/Eintrag/Wert", {1, 99999, 99, 9, 1}).format =
            qr::ruleapi::numberFormat(false);
        form.addField("Flaeche", "/GW1/Haus/Teil/Flaeche", {1, 99999, 99, 1}).format =
            qr::ruleapi::numberFormat(false);
        form.addContainer("/GW1/Platz", {1, 2});
        form.addField("Groesse", "/GW1/Platz/Groesse", {1, 2, 1}).format = qr::ruleapi::numberFormat(false);
    }
    // Stores a value at one entry; -2 is the running number, passed apart from the indices, while
    // the spaces carry it as their first index.
    void entry(int house, int part, int entry, const std::string& value) {
        set(qr::RtInternalIdentifier("Wert", {1, house, part, entry, 1}, -2), value);
    }
    void area(int house, int part, const std::string& value) {
        set(qr::RtInternalIdentifier("Flaeche", {1, house, part, 1}, -2), value);
    }
};

const RuleDef kEntryRule{"T_100", "/GW1/Haus/Teil/Eintrag/T_100", nubo::forms::kError, "Wert", "Eintrag"};
const RuleDef kAreaRule{"T_101", "/GW1/Haus/Teil/T_101", nubo::forms::kError, "Flaeche", "Teil $#1$"};
const RuleDef kPlaceRule{"T_102", "/GW1/Platz/T_102", nubo::forms::kError, "Groesse", "Platz"};

// [1 | house | part | entry | 1]: three iterated levels.
Space entries() {
    // Iterated counts positions from the running number at 0, so 2 is the house, 3 the part and 4
    // the entry. The ones at these positions are the lower bounds where each level starts.
    return Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{3, 99}, Iterated{4, 9}});
}
// [1 | house | 1 | entry | 1]: two iterated levels with a fixed one between them.
Space firstPartEntries() { return Space::present({-2, 1, 1, 1, 1, 1}, {Iterated{2, 99999}, Iterated{4, 9}}); }
// [1 | 1..2 | 1]: dense over the constant bound.
Space places() { return Space::dense({-2, 1, 1, 1}, {Iterated{2, 2, false}}); }

// The indices after the running number of every state the rule visits.
std::vector<std::vector<int>> visited(RuleApiFixture& f, const RuleDef& def, const Space& space,
                                      const OuterIndices& outer = {0}) {
    std::vector<std::vector<int>> states;
    // The condition records the state and returns False, so a visit leaves no finding. Dropping
    // the running number turns {-2, 1, 1, 2, 3, 1} into {1, 1, 2, 3, 1}.
    nubo::forms::runRule(f.controller(), outer, def, space, [&](Eval& x) {
        return x.holds([&](const Eval& e) {
            states.emplace_back(e.state().indices().begin() + 1, e.state().indices().end());
            return qr::False;
        });
    });
    return states;
}

TEST(SpaceShapes, ThreeLevelsVisitTheFirstOccurrenceOfEachLevelAndThePresentOnes) {
    Houses f;
    f.entry(1, 2, 3, "5");
    f.entry(3, 1, 1, "7");
    // House 1 gives part 1 as lower bound without data, then part 2 with entry 1 as lower bound
    // and entry 3 from the data. House 2 is absent and skipped. In house 3 the present part and
    // entry are also the lower bounds, so they appear once.
    EXPECT_EQ(
        visited(f, kEntryRule, entries()),
        (std::vector<std::vector<int>>{{1, 1, 1, 1, 1}, {1, 1, 2, 1, 1}, {1, 1, 2, 3, 1}, {1, 3, 1, 1, 1}}));
    // The outer index restricts the first level, which the space fixes at 1: {1} keeps all four
    // states, as {0} does, and {2} leaves none.
    EXPECT_EQ(visited(f, kEntryRule, entries(), {1}).size(), 4u);
    EXPECT_TRUE(visited(f, kEntryRule, entries(), {2}).empty());
}

TEST(SpaceShapes, ThreeLevelsWithoutDataVisitTheirLowerBounds) {
    Houses f;
    EXPECT_EQ(visited(f, kEntryRule, entries()), (std::vector<std::vector<int>>{{1, 1, 1, 1, 1}}));
}

TEST(SpaceShapes, FixedLevelBetweenTwoIteratedOnes) {
    Houses f;
    f.entry(1, 2, 3, "5");  // part 2 lies outside the fixed part level
    f.entry(2, 1, 2, "7");
    // House 1 contributes just its lower bound, since its entry 3 belongs to part 2. House 2 gives
    // entry 1 as lower bound and entry 2 from the data.
    EXPECT_EQ(visited(f, kEntryRule, firstPartEntries()),
              (std::vector<std::vector<int>>{{1, 1, 1, 1, 1}, {1, 2, 1, 1, 1}, {1, 2, 1, 2, 1}}));
}

TEST(SpaceShapes, FindingsAndAnEvaluationErrorInANestedSpace) {
    Houses f;
    f.entry(1, 1, 2, "5");
    f.entry(2, 1, 3, "9");
    // Each e takes the index of the visited state at that position, so the reference reads the
    // entry being visited.
    static const qr::FieldReferences value{nubo::forms::ref("Wert@-2@1@e@e@e@1")};
    nubo::forms::runRule(f.controller(), {1}, kEntryRule, entries(),
                         [](Eval& x) { return x.isFilled(value); });
    std::vector<std::vector<int>> found;
    for (const auto& finding : f.ergebnis.findings)
        found.push_back(finding.indices);
    // The lower-bound states with entry 1 are visited too but hold no value, so they yield no
    // finding.
    EXPECT_EQ(found, (std::vector<std::vector<int>>{{1, 1, 1, 2, 1}, {1, 2, 1, 3, 1}}));

    Houses g;
    for (int house = 1; house <= 4; ++house)
        g.entry(house, 1, 1, "1");
    std::vector<int> houses;
    nubo::forms::runRule(g.controller(), {1}, kEntryRule, entries(), [&](Eval& x) {
        return x.holds([&](const Eval& e) {
            houses.push_back(e.state().get(2));
            if (e.state().get(2) == 3)
                throw std::runtime_error("kaputt");
            return qr::False;
        });
    });
    // The exception at house 3 ends the walk: house 4 has data but is not reached.
    EXPECT_EQ(houses, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(g.ergebnis.findings.size(), 1u);
    // The error is reported once, at the lower bounds of the space and not at house 3, where it
    // arose.
    EXPECT_EQ(g.ergebnis.findings[0].indices, (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(g.ergebnis.findings[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt");
}

TEST(SpaceShapes, ConstantBoundIsWalkedDenselyAndRestricted) {
    struct Case {
        OuterIndices outer;
        std::size_t states;
    };
    for (const Case& c : std::vector<Case>{{{0}, 2}, {{1}, 2}, {{2}, 0}}) {
        Houses f;  // no place in the data: both are visited all the same
        EXPECT_EQ(visited(f, kPlaceRule, places(), c.outer).size(), c.states) << c.outer[0];
    }
    Houses f;
    f.set(qr::RtInternalIdentifier("Groesse", {1, 2, 1}, -2), "4");
    // A value in place 2 neither adds a state nor repeats one; the dense walk gives the same two
    // places.
    EXPECT_EQ(visited(f, kPlaceRule, places()), (std::vector<std::vector<int>>{{1, 1, 1}, {1, 2, 1}}));
}

TEST(SpaceShapes, SumOverTheOccurrencesOfTheVisitedOccurrence) {
    Houses f;
    f.area(1, 1, "10");
    f.area(1, 3, "5");
    f.area(2, 2, "7");
    static const qr::FieldReferences areas{nubo::forms::ref("Flaeche@-2@1@e@1..99@1")};
    std::vector<std::string> sums;
    // The part stays fixed at 1, giving one state per house. House 2 is visited although its only
    // area is in part 2.
    const Space houses = Space::present({-2, 1, 1, 1, 1}, {Iterated{2, 99999}});
    nubo::forms::runRule(f.controller(), {1}, kAreaRule, houses, [&](Eval& x) {
        // The sum is set up once with x and called in each state, where e picks the house and
        // 1..99 spans its parts.
        return x.holds([&, sum = nubo::forms::summe(x, areas)](const Eval&) {
            sums.push_back(qr::ruleapi::flags(sum()));
            return qr::False;
        });
    });
    // House 1 adds 10 and 5 across the gap at part 2; house 2 has just 7.
    EXPECT_EQ(sums, (std::vector<std::string>{"15 >", "7 >"}));
}

}  // namespace

}  // namespace NUBO_TU
