/*
 * Checks that a rule given a selection of texts for one field is evaluated only at the states
 * where that field holds one of these texts. Each test fills a fixture with numbered owners, runs
 * a rule through runRule over a space and looks either at the owners its condition was called for
 * or at the findings recorded. Selections work on spaces of present states; on a dense space the
 * run must throw.
 */
#include "frame/StateSelection.h"

#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::Eval;
using nubo::forms::Iterated;
using nubo::forms::RuleDef;
using nubo::forms::Space;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

const RuleDef kRule{"T_001", "/GW1/Eigentuemer/T_001", nubo::forms::kError, "Name", "Meldung"};

Space owners() { return Space::present({-2, 1, 1, 1}, {Iterated{2, 999}}); }

TEST(StateSelection, RuleWalksOnlyTheStatesWithItsTexts) {
    RuleApiFixture f;
    const std::vector<std::string> names{"A", "B", "A", "", "C", "A"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty())
            f.set(RuleApiFixture::owner("Name", static_cast<int>(i) + 1), names[i]);
    f.refuse(RuleApiFixture::owner("Name", 7));
    f.set(RuleApiFixture::owner("Anteil", 7), "1");
    static const qr::FieldReference name = nubo::forms::ref("Name@-2@1@e@1");
    // Returns the owner numbers the condition was called for, in walk order. The condition answers
    // False at every state, so it leaves no findings behind for the next call on the same fixture.
    auto visited = [&](std::vector<std::string> texts) {
        std::vector<int> seen;
        nubo::forms::runRule(
            f.controller(), {1}, kRule, owners(),
            [&seen](Eval& x) {
                return x.holds([&seen](const Eval& e) {
                    seen.push_back(e.state().indices()[2]);
                    return qr::False;
                });
            },
            nubo::forms::statesWithText(name, std::move(texts)));
        return seen;
    };
    EXPECT_EQ(visited({"A"}), (std::vector<int>{1, 3, 6}));
    // The result follows the owner order, not the order of the texts, and a text named twice does
    // not visit its owner twice.
    EXPECT_EQ(visited({"C", "B", "C"}), (std::vector<int>{2, 5}));
    EXPECT_EQ(visited({"A", "C"}), (std::vector<int>{1, 3, 5, 6}));
    // Neither the empty owner 4 nor the refused owner 7 has a text.
    EXPECT_TRUE(visited({""}).empty());
    EXPECT_TRUE(visited({"D"}).empty());
    EXPECT_EQ(visited({"A"}), (std::vector<int>{1, 3, 6}));
}

TEST(StateSelection, FindingsAndEvaluationErrorsAsWithoutSelection) {
    RuleApiFixture f;
    f.set(RuleApiFixture::owner("Name", 2), "A");
    f.set(RuleApiFixture::owner("Name", 3), "A");
    f.set(RuleApiFixture::owner("Anteil", 3), "x1");
    f.set(RuleApiFixture::owner("Name", 4), "A");
    static const qr::FieldReference name = nubo::forms::ref("Name@-2@1@e@1");
    static const qr::FieldReference share = nubo::forms::ref("Anteil@-2@1@e@1");
    nubo::forms::runRule(
        f.controller(), {1}, kRule, owners(),
        [](Eval& x) { return x.str(name) == "A" && x.num(share) == x.number("0"); },
        nubo::forms::statesWithText(name, {"A"}));
    // Owner 2 has no share, which counts as 0, and gives the ordinary finding. The share "x1" of
    // owner 3 is no number, so its evaluation fails and ends the walk before owner 4, which would
    // match too. The error is reported at the space's first state {1, 1, 1}, although owner 1 is
    // not selected.
    ASSERT_EQ(f.ergebnis.findings.size(), 2u);
    EXPECT_EQ(f.ergebnis.findings[0].indices, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(f.ergebnis.findings[1].indices, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(
        f.ergebnis.findings[1].text.rfind("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ", 0), 0u);
}

TEST(StateSelection, OnlyForPresenceSpaces) {
    RuleApiFixture f;
    static const qr::FieldReference name = nubo::forms::ref("Name@-2@1@e@1");
    EXPECT_THROW(nubo::forms::runRule(
                     f.controller(), {1}, kRule, Space::dense({-2, 1, 1, 1}, {Iterated{2, 3}}),
                     [](Eval& x) { return x.holds([](const Eval&) { return qr::True; }); },
                     nubo::forms::statesWithText(name, {"A"})),
                 std::logic_error);
}

}  // namespace

}  // namespace NUBO_TU
