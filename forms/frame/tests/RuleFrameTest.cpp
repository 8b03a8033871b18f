/*
 * Tests how runRule walks a space, evaluates a rule's condition at each state and turns the
 * outcome into findings, and how rule lists are dispatched. A test fills a RuleApiFixture, passes
 * its controller with outer indices, a RuleDef, a Space and a function that builds the condition
 * from an Eval, then reads f.ergebnis.findings. Several tests repeat walks on one fixture, so that
 * an answer kept from an earlier walk would show up as a wrong finding. Findings accumulate, which
 * is why the repeating helpers clear them before each run.
 */
#include "frame/RuleFrame.h"
#include "frame/RuleLists.h"
#include "rules/runtime/IApplikationsBed.h"

#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::Cond;
using nubo::forms::Eval;
using nubo::forms::Iterated;
using nubo::forms::OuterIndices;
using nubo::forms::RuleDef;
using nubo::forms::Space;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// In the message, $#1$ is replaced by the owner's index: the finding at owner 3 reads "Eigentuemer
// 3".
const RuleDef kOwnerRule{"T_001", "/GW1/Eigentuemer/T_001", nubo::forms::kError, "Name", "Eigentuemer $#1$"};
const RuleDef kOwnerHint{"T_002", "/GW1/Eigentuemer/T_002", nubo::forms::kHint, "Name", "Hinweis"};

// Index 2 of the state is the owner, iterated up to 999; the other indices keep the values given
// here.
Space ownerSpace() { return Space::present({-2, 1, 1, 1}, {Iterated{2, 999}}); }

// Keeps the order in which the findings were reported, so comparing the result also checks the
// order of the walk.
std::vector<std::vector<int>> findingIndices(const RuleApiFixture& f) {
    std::vector<std::vector<int>> out;
    for (const auto& finding : f.ergebnis.findings)
        out.push_back(finding.indices);
    return out;
}

TEST(RuleFrame, ReferencesFromText) {
    const qr::FieldReference field = nubo::forms::ref("E7404510@-2@1@e@1");
    EXPECT_EQ(field.getName(), "E7404510");
    EXPECT_TRUE(field.isField());
    // The -2 after the name is no layer of its own: only 1, e and 1 count, which makes three.
    ASSERT_EQ(field.getLayerSpecs().size(), 3u);
    // An "e", the index to be taken from the state, is held as a start of -1.
    EXPECT_EQ(field.getLayerSpecs()[1].getStart(), -1);
    const qr::FieldReference range = nubo::forms::ref("/GW1/Eigentuemer@-2@1@1..999");
    EXPECT_FALSE(range.isField());
    EXPECT_TRUE(range.isIterated());
    EXPECT_EQ(range.getLayerSpecs()[1], (qr::LayerSpec{1, 999}));
    // A reference without indices is rejected, and so is one whose index is neither a number, a
    // range nor "e".
    EXPECT_THROW(nubo::forms::ref("E1"), std::invalid_argument);
    EXPECT_THROW(nubo::forms::ref("E1@-2@x"), std::invalid_argument);
}

TEST(RuleFrame, DenseRuleEvaluatesItsSingleStateWhateverTheOuterIndices) {
    // Space::single has nothing to iterate, so even the outer index 2, which stops a walk over the
    // owners, still gives one evaluation here.
    for (const OuterIndices& outer : {OuterIndices{0}, OuterIndices{1}, OuterIndices{2}}) {
        RuleApiFixture f;
        static const qr::FieldReference text = nubo::forms::ref("Text@-2@1@1@1");
        const RuleDef def{"T_010", "/GW1/Lage/T_010", nubo::forms::kError, "Text", "leer"};
        nubo::forms::runRule(f.controller(), outer, def, Space::single({-2, 1, 1, 1}),
                             [](Eval& x) { return x.isEmpty(qr::FieldReferences{text}); });
        ASSERT_EQ(f.ergebnis.findings.size(), 1u);
        EXPECT_EQ(f.ergebnis.findings[0].kind, "Fehler");
        EXPECT_EQ(f.ergebnis.findings[0].ruleId, "T_010");
        EXPECT_EQ(f.ergebnis.findings[0].text, "leer");
        EXPECT_EQ(f.ergebnis.findings[0].indices, (std::vector<int>{1, 1, 1}));
    }
}

TEST(RuleFrame, PresenceRuleVisitsThePresentOccurrencesInOrder) {
    RuleApiFixture f;
    f.set(RuleApiFixture::owner("Name", 1), "A");
    f.set(RuleApiFixture::owner("Name", 3), "C");
    static const qr::FieldReference name = nubo::forms::ref("Name@-2@1@e@1");
    nubo::forms::runRule(f.controller(), {0}, kOwnerRule, ownerSpace(),
                         [](Eval& x) { return x.isFilled(qr::FieldReferences{name}); });
    // Owner 2 has no name, so isFilled would be False there in any case; that the walk skips it
    // altogether is shown by the next test, which records the visited states.
    EXPECT_EQ(findingIndices(f), (std::vector<std::vector<int>>{{1, 1, 1}, {1, 3, 1}}));
    EXPECT_EQ(f.ergebnis.findings[1].text, "Eigentuemer 3");
    EXPECT_EQ(f.ergebnis.findings[1].rulePath, "/GW1/Eigentuemer/T_001");
}

TEST(RuleFrame, PresenceRulesOfOneRunEachVisitTheirOwnSpace) {
    RuleApiFixture f;
    f.set(RuleApiFixture::owner("Name", 1), "A");
    f.set(RuleApiFixture::owner("Name", 3), "C");
    // Returns the full states a walk passes through, with the leading -2 that findings leave out.
    // The condition answers False after recording, so the walk goes on and reports nothing.
    auto visited = [&](const OuterIndices& outer, const Space& space) {
        std::vector<std::vector<int>> seen;
        nubo::forms::runRule(f.controller(), outer, kOwnerRule, space, [&](Eval& x) {
            return x.holds([&](const Eval& e) {
                seen.push_back(e.state().indices());
                return qr::False;
            });
        });
        return seen;
    };
    const std::vector<std::vector<int>> all{{-2, 1, 1, 1}, {-2, 1, 3, 1}};
    EXPECT_EQ(visited({0}, ownerSpace()), all);
    EXPECT_EQ(visited({0}, ownerSpace()), all);
    // The second outer index fixes the owner: {0, 3} visits owner 3 alone, while {0} leaves the
    // walk open to all present owners.
    EXPECT_EQ(visited({0, 3}, ownerSpace()), (std::vector<std::vector<int>>{{-2, 1, 3, 1}}));
    // A space with one more index has the same owners but longer states, so states kept from the
    // walks before it would have the wrong length here. The last call then checks the way back to
    // the shorter states.
    EXPECT_EQ(visited({0}, Space::present({-2, 1, 1, 1, 1}, {Iterated{2, 999}})),
              (std::vector<std::vector<int>>{{-2, 1, 1, 1, 1}, {-2, 1, 3, 1, 1}}));
    EXPECT_EQ(visited({0}, ownerSpace()), all);
    EXPECT_TRUE(f.ergebnis.findings.empty());
}

TEST(RuleFrame, StateIndependentLeavesServeEveryStateOfTheirCall) {
    RuleApiFixture f;
    f.set(RuleApiFixture::lage("Text"), "x");
    f.set(RuleApiFixture::owner("Name", 1), "A");
    f.set(RuleApiFixture::owner("Name", 2), "B");
    f.set(RuleApiFixture::owner("Name", 3), "B");
    static const qr::FieldReference text = nubo::forms::ref("Text@-2@1@1@1");
    static const qr::FieldReference name = nubo::forms::ref("Name@-2@1@e@1");
    // The reference to Text has fixed indices and gives the same value at every owner, whereas
    // Name changes with the owner. The literal changes from call to call, so an answer may be
    // shared among the states of one call but not carried into the next.
    auto run = [&](const std::string& literal) {
        f.ergebnis.findings.clear();
        nubo::forms::runRule(f.controller(), {0}, kOwnerRule, ownerSpace(), [&](Eval& x) {
            return x.isFilled(qr::FieldReferences{text}) && x.str(text) == literal && x.str(name) == "B";
        });
        return findingIndices(f);
    };
    EXPECT_EQ(run("x"), (std::vector<std::vector<int>>{{1, 2, 1}, {1, 3, 1}}));
    EXPECT_TRUE(run("y").empty());
    // Repeats the first call after "y" has made the comparison False; a result kept beyond its
    // call would leave this list empty.
    EXPECT_EQ(run("x"), (std::vector<std::vector<int>>{{1, 2, 1}, {1, 3, 1}}));
}

TEST(RuleFrame, NumbersOverReferencesAreReadAtEveryStateOrOncePerCall) {
    RuleApiFixture f;
    f.set(RuleApiFixture::owner("Name", 1), "A");
    f.set(RuleApiFixture::owner("Name", 3), "C");
    static const qr::FieldReferences allNames{nubo::forms::ref("Name@-2@1@1..999@1")};
    static const qr::FieldReferences ownName{nubo::forms::ref("Name@-2@1@e@1")};
    // allNames covers the owners 1 to 999 and counts 2 at whatever state it is read, while ownName
    // follows the state and counts 1 at owner 1 and 1 at owner 3. Comparing with a matching and a
    // failing count shows which of the two numbers was really read.
    auto run = [&](const qr::FieldReferences& refs, const std::string& count) {
        f.ergebnis.findings.clear();
        nubo::forms::runRule(f.controller(), {0}, kOwnerRule, ownerSpace(), [&](Eval& x) {
            return x.numberOver(refs, &qr::RuntimeController::countFilled) == x.number(count);
        });
        return findingIndices(f);
    };
    const std::vector<std::vector<int>> both{{1, 1, 1}, {1, 3, 1}};
    EXPECT_EQ(run(allNames, "2"), both);
    EXPECT_TRUE(run(allNames, "1").empty());
    EXPECT_EQ(run(ownName, "1"), both);
    EXPECT_TRUE(run(ownName, "2").empty());
    // Asked again after ownName, so that the count of one reference list cannot stand in for that
    // of the other.
    EXPECT_EQ(run(allNames, "2"), both);
}

TEST(RuleFrame, OuterIndexOutsideTheBoundsEvaluatesNothing) {
    RuleApiFixture f;
    f.set(RuleApiFixture::owner("Name", 1), "A");
    bool evaluated = false;
    // The first outer index belongs to the group, which exists only once, so 2 lies outside. The
    // flag is set while the condition is built, not when it is evaluated, and thus shows that the
    // function is not even called.
    nubo::forms::runRule(f.controller(), {2}, kOwnerRule, ownerSpace(), [&](Eval& x) {
        evaluated = true;
        return x.holds([](const Eval&) { return qr::True; });
    });
    EXPECT_FALSE(evaluated);
    EXPECT_TRUE(f.ergebnis.findings.empty());
}

TEST(RuleFrame, OwnerOneIsEvaluatedWithoutAnyOwner) {
    RuleApiFixture f;
    f.set(RuleApiFixture::lage("Text"), "x");
    std::vector<int> seen;
    // The group has a text but no owner at all. Owner 1 is visited nevertheless, so a rule about
    // missing owner data can still report something.
    nubo::forms::runRule(f.controller(), {1}, kOwnerRule, ownerSpace(), [&](Eval& x) {
        return x.holds([&](const Eval& e) {
            seen.push_back(e.state().get(2));
            return qr::False;
        });
    });
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(RuleFrame, EvaluationErrorIsReportedOnceAtTheFirstState) {
    // Both severities are tried because the error finding takes over the severity of the rule in
    // which it occurred.
    for (const RuleDef* def : {&kOwnerRule, &kOwnerHint}) {
        RuleApiFixture f;
        for (int i = 1; i <= 5; ++i)
            f.set(RuleApiFixture::owner("Name", i), "N");
        std::vector<int> seen;
        nubo::forms::runRule(f.controller(), {0}, *def, ownerSpace(), [&](Eval& x) {
            return x.holds([&](const Eval& e) {
                seen.push_back(e.state().get(2));
                if (e.state().get(2) == 3)
                    throw std::runtime_error("kaputt");
                return qr::True;
            });
        });
        // The error at owner 3 ends the walk, and owners 4 and 5 are not visited. The findings of
        // owners 1 and 2 stay, and the error follows as the third.
        EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
        ASSERT_EQ(f.ergebnis.findings.size(), 3u);
        const auto& error = f.ergebnis.findings[2];
        EXPECT_EQ(error.kind, def->severity == nubo::forms::kError ? "Fehler" : "Hinweis");
        EXPECT_EQ(error.ruleId, def->id);
        // The error is placed at the first state of the walk, owner 1, although it was thrown at
        // owner 3.
        EXPECT_EQ(error.indices, (std::vector<int>{1, 1, 1}));
        EXPECT_EQ(error.text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt");
    }
}

TEST(RuleFrame, OtherExceptionsLeaveTheRule) {
    RuleApiFixture f;
    // A std::logic_error is not a std::runtime_error, so it is not turned into a finding but
    // reaches the caller of runRule. No data is needed for this: the condition is evaluated on an
    // empty form too.
    EXPECT_THROW(nubo::forms::runRule(f.controller(), {0}, kOwnerRule, ownerSpace(),
                                      [](Eval& x) {
                                          return x.holds([](const Eval&) -> qr::ValidationResultType {
                                              throw std::logic_error("kein Laufzeitfehler");
                                          });
                                      }),
                 std::logic_error);
}

TEST(RuleFrame, ConditionsAreThreeValuedAndShortCircuit) {
    RuleApiFixture f;
    Eval x(f.controller());
    // r is captured by value because the condition is evaluated only in the loop at the end, long
    // after this call has returned.
    auto value = [&](qr::ValidationResultType r) { return x.holds([r](const Eval&) { return r; }); };
    // Building this condition throws nothing; only evaluating it does. It can therefore stand on
    // the right of an operator to prove that the right side was not evaluated.
    auto boom = [&]() {
        return x.holds(
            [](const Eval&) -> qr::ValidationResultType { throw std::runtime_error("evaluated"); });
    };
    const auto T = qr::True, U = qr::Unknown, F = qr::False;
    struct Case {
        Cond cond;
        qr::ValidationResultType expected;
    };
    // && stops at False only: Unknown on its left still lets a False on the right decide. || stops
    // at True and at Unknown, so an Unknown on the left is final and the right side is not
    // consulted. Negation leaves Unknown as it is.
    std::vector<Case> cases;
    cases.push_back({value(T) && value(T), T});
    cases.push_back({value(T) && value(U), U});
    cases.push_back({value(U) && value(F), F});
    cases.push_back({value(F) && boom(), F});
    cases.push_back({value(F) || value(U), U});
    cases.push_back({value(F) || value(F), F});
    cases.push_back({value(U) || boom(), U});
    cases.push_back({value(T) || boom(), T});
    cases.push_back({!value(U), U});
    cases.push_back({!value(F), T});
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].cond(), cases[i].expected) << i;
}

// Shared by ruleA and ruleB, which are plain functions and cannot capture a local list. It has to
// be cleared before each sequence that is compared.
std::vector<std::string> gOrder;

// Records its letter with the first outer index, so "A0" and "A1" tell a call at form level from a
// call for a section.
void ruleA(const nubo::forms::RuleObject&, qr::MainValidatorController&, const OuterIndices& outer) {
    gOrder.push_back("A" + std::to_string(outer.at(0)));
}
void ruleB(const nubo::forms::RuleObject&, qr::MainValidatorController&, const OuterIndices& outer) {
    gOrder.push_back("B" + std::to_string(outer.at(0)));
}

const nubo::forms::RuleListEntry kList[] = {{"mvk_A", &ruleA}, {"mvk_B", &ruleB}};

TEST(RuleLists, FormLevelListsPassZeroAndSectionsRunOnlyWhenPresent) {
    RuleApiFixture f;
    nubo::forms::RuleObject rules;
    gOrder.clear();
    nubo::forms::dispatchFormLevel(rules, f.controller(), kList);
    // The form is still empty, so the section does not run and adds nothing to the two form-level
    // entries.
    nubo::forms::runSection(rules, f.controller(), "GW1", kList);
    EXPECT_EQ(gOrder, (std::vector<std::string>{"A0", "B0"}));
    RuleApiFixture g;
    g.set(RuleApiFixture::lage("Text"), "x");
    gOrder.clear();
    // Once Text has a value, GW1 is present and its rules get the outer index 1 in the order of
    // the list. GW2 holds no data and adds nothing.
    nubo::forms::runSection(rules, g.controller(), "GW1", kList);
    nubo::forms::runSection(rules, g.controller(), "GW2", kList);
    EXPECT_EQ(gOrder, (std::vector<std::string>{"A1", "B1"}));
}

TEST(RuleLists, UnsupportedRuleKindText) {
    for (int kind : {4, 7, -1}) {
        try {
            nubo::forms::throwUnsupportedRegelart(kind);
            // Reached only if the call returns, which would otherwise let the test pass without
            // checking the message.
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Regelart " + std::to_string(kind) + " wird nicht unterstuetzt.");
        }
    }
}

}  // namespace

namespace {

// Fails at every evaluation with a std::runtime_error, the type that runRule reports as a finding.
class ThrowingCondition : public quarinrules_54_0::IApplikationsBed {
public:
    bool evaluate(quarinrules_54_0::IDaten*, const quarinrules_54_0::IIdentifier&,
                  std::set<const quarinrules_54_0::IIdentifier*>&,
                  const std::set<const quarinrules_54_0::IIdentifier*>&,
                  quarinrules_54_0::ILogger*) override {
        throw std::runtime_error("Integer division by zero");
    }
};

TEST(RuleFrame, FailingApplicationConditionIsTheRulesEvaluationError) {
    RuleApiFixture f;
    ThrowingCondition condition;
    // The store is given the address of the local condition under the name by which the rule asks
    // for it.
    f.store.setConditions({{"Summe", &condition}});
    const RuleDef def{"T_020", "/GW1/Lage/T_020", nubo::forms::kError, "Text", "Summe unstimmig"};
    nubo::forms::runRule(f.controller(), {0}, def, Space::single({-2, 1, 1, 1}),
                         [](Eval& x) { return x.evaluateApplikationsbedingung("Summe"); });
    ASSERT_EQ(f.ergebnis.findings.size(), 1u);
    EXPECT_EQ(f.ergebnis.findings[0].ruleId, "T_020");
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with this prefix. The rest of the message is left open.
    EXPECT_EQ(f.ergebnis.findings[0].text.rfind("Es trat ein Fehler beim Auswerten der Datenprüfung auf: "
                                                "Applikationsbedingung 'Summe' in Regel ",
                                                0),
              0u)
        << f.ergebnis.findings[0].text;
    // A name without a registered condition also ends in a finding with the severity of its rule,
    // here a hint. It is the second one, since the findings of the first rule were not cleared.
    const RuleDef missing{"T_021", "/GW1/Lage/T_021", nubo::forms::kHint, "Text", "fehlt"};
    nubo::forms::runRule(f.controller(), {0}, missing, Space::single({-2, 1, 1, 1}),
                         [](Eval& x) { return x.evaluateApplikationsbedingung("Unbekannt"); });
    ASSERT_EQ(f.ergebnis.findings.size(), 2u);
    EXPECT_EQ(f.ergebnis.findings[1].kind, "Hinweis");
    EXPECT_NE(f.ergebnis.findings[1].text.find("Applikationsbedingung 'Unbekannt'"), std::string::npos);
}

}  // namespace

// The rules of a walk share what each asks of one instance per state: every rule still answers as the
// controller's predicate does, in whatever order the rules run and however often.
TEST(RuleFrame, ExistenceOfSingleInstancesAnswersAlikeForEveryRuleOfTheWalk) {
    // The three owners cover the mixtures: owner 1 has only a name, owner 2 only a share and owner
    // 3 both. For the pair, isFilled thus holds at 3, isPartiallyFilled at 1 and 2, and
    // isAnyFilled at all three.
    RuleApiFixture f;
    f.set(RuleApiFixture::owner("Name", 1), "A");
    f.set(RuleApiFixture::owner("Name", 3), "C");
    f.set(RuleApiFixture::owner("Anteil", 2), "7");
    f.set(RuleApiFixture::owner("Anteil", 3), "9");
    static const qr::FieldReference name = nubo::forms::ref("Name@-2@1@e@1");
    static const qr::FieldReference share = nubo::forms::ref("Anteil@-2@1@e@1");
    static const qr::FieldReference firstName = nubo::forms::ref("Name@-2@1@1@1");
    static const qr::FieldReferences names{name};
    static const qr::FieldReferences both{name, share};
    static const qr::FieldReferences first{firstName};
    // The condition is a plain function pointer, which takes only lambdas without captures; the
    // references they use are static for that reason.
    struct Case {
        const char* what;
        Cond (*condition)(Eval&);
        std::vector<std::vector<int>> expected;
    };
    // The "fixed" case names owner 1 outright. That name is filled, so the rule holds at every
    // owner, even at owner 2, which has no name.
    const std::vector<Case> cases = {
        {"isFilled", [](Eval& x) { return x.isFilled(names); }, {{1, 1, 1}, {1, 3, 1}}},
        {"isEmpty", [](Eval& x) { return x.isEmpty(names); }, {{1, 2, 1}}},
        {"isFilled both", [](Eval& x) { return x.isFilled(both); }, {{1, 3, 1}}},
        {"isAnyFilled", [](Eval& x) { return x.isAnyFilled(both); }, {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}}},
        {"isAnyEmpty", [](Eval& x) { return x.isAnyEmpty(both); }, {{1, 1, 1}, {1, 2, 1}}},
        {"isPartiallyFilled", [](Eval& x) { return x.isPartiallyFilled(both); }, {{1, 1, 1}, {1, 2, 1}}},
        {"isContainerEmpty",
         [](Eval& x) { return x.isContainerEmpty(qr::FieldReferences{share}); },
         {{1, 1, 1}}},
        {"negated", [](Eval& x) { return !x.isFilled(names); }, {{1, 2, 1}}},
        {"fixed", [](Eval& x) { return x.isFilled(first); }, {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}}},
    };
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // The second round runs backwards, so a case that came early now follows the others
            // and would show an answer left behind by them.
            const Case& c = round == 0 ? cases[i] : cases[cases.size() - 1 - i];
            f.ergebnis.findings.clear();
            nubo::forms::runRule(f.controller(), {0}, kOwnerRule, ownerSpace(), c.condition);
            EXPECT_EQ(findingIndices(f), c.expected) << c.what << " in round " << round;
        }
        // The last "e" asks for an index that the owner states do not have. The
        // std::invalid_argument is a logic error and leaves runRule, and the second round shows
        // that the answers are still right afterwards.
        static const qr::FieldReferences beyond{nubo::forms::ref("Name@-2@1@e@1@e")};
        EXPECT_THROW(nubo::forms::runRule(f.controller(), {0}, kOwnerRule, ownerSpace(),
                                          [](Eval& x) { return x.isFilled(beyond); }),
                     std::invalid_argument);
    }
}

// A refused instance is not applicable, and a reference beyond the state fails at every state as it would
// without the shared answers.
TEST(RuleFrame, ExistenceOfSingleInstancesWithRefusedInstancesAndShortStates) {
    RuleApiFixture f;
    f.set(RuleApiFixture::owner("Name", 1), "A");
    f.set(RuleApiFixture::owner("Name", 2), "B");
    // No share is stored for either owner; the only difference between them is that the one of
    // owner 1 is refused.
    f.refuse(RuleApiFixture::owner("Anteil", 1));
    static const qr::FieldReferences shares{nubo::forms::ref("Anteil@-2@1@e@1")};
    static const qr::FieldReferences beyond{nubo::forms::ref("Name@-2@1@e@1@e")};
    for (int round = 0; round < 2; ++round) {
        f.ergebnis.findings.clear();
        nubo::forms::runRule(f.controller(), {0}, kOwnerRule, ownerSpace(),
                             [](Eval& x) { return x.isEmpty(shares); });
        // Owner 1 is missing here and in the check of isFilled below: a refused instance counts
        // neither as empty nor as filled.
        EXPECT_EQ(findingIndices(f), (std::vector<std::vector<int>>{{1, 2, 1}}));
        f.ergebnis.findings.clear();
        nubo::forms::runRule(f.controller(), {0}, kOwnerRule, ownerSpace(),
                             [](Eval& x) { return x.isFilled(shares); });
        EXPECT_TRUE(f.ergebnis.findings.empty());
        EXPECT_THROW(nubo::forms::runRule(f.controller(), {0}, kOwnerRule, ownerSpace(),
                                          [](Eval& x) { return x.isFilled(beyond); }),
                     std::invalid_argument);
    }
}

// An instance refused while the rules run (as an occurrence rule does) is not applicable for the rules after
// it, though an earlier rule of the same walk found it filled.
TEST(RuleFrame, ExistenceOfSingleInstancesAfterAnInstanceWasRefused) {
    RuleApiFixture f;
    f.set(RuleApiFixture::owner("Name", 1), "A");
    f.set(RuleApiFixture::owner("Name", 3), "C");
    static const qr::FieldReferences names{nubo::forms::ref("Name@-2@1@e@1")};
    // Runs the same rule on the same fixture each time, so the only thing that changes between the
    // two calls is the refusal.
    auto filled = [&]() {
        f.ergebnis.findings.clear();
        nubo::forms::runRule(f.controller(), {0}, kOwnerRule, ownerSpace(),
                             [](Eval& x) { return x.isFilled(names); });
        return findingIndices(f);
    };
    EXPECT_EQ(filled(), (std::vector<std::vector<int>>{{1, 1, 1}, {1, 3, 1}}));
    // The name of owner 1 keeps its stored value. If the answer found by the first walk were
    // reused without regard to the refusal, owner 1 would be reported again.
    f.refuse(RuleApiFixture::owner("Name", 1));
    EXPECT_EQ(filled(), (std::vector<std::vector<int>>{{1, 3, 1}}));
}

}  // namespace NUBO_TU
