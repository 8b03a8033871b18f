// Straight-line conditions answer as the type-erased conditions they replace: at every state of a walk over
// present owners and over a dense space, for the presence tests, the connectives with their short circuit,
// the number leaves and an embedded type-erased leaf; and a runtime error in the walk is one evaluation-error
// finding at the space's first state.

#include "frame/NumberLeaves.h"
#include "frame/StraightConditions.h"

#include "rules/runtime/RuntimeConstants.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

namespace nf = nubo::forms;
namespace qr = quarinrules_54_0;
using nf::Comparison;
using nf::Eval;
using nf::Iterated;
using nf::RuleDef;
using nf::Space;
using qr::ruleapi::RuleApiFixture;

// The placeholder is filled in when a finding is reported: the one at {1, 1, 1} reads "Befund bei
// 1". Comparing texts therefore also covers this replacement.
const RuleDef kRule{"T_200", "/GW1/Eigentuemer/T_200", nf::kError, "Name", "Befund bei $#1$"};

// What one run reported, with the indices and the text of a finding at the same position in both
// vectors. Two runs are equal only if their findings also come in the same order.
struct Reported {
    std::vector<std::vector<int>> states;
    std::vector<std::string> texts;
    bool operator==(const Reported&) const = default;
};

// Takes the findings out of the fixture and clears them, so that a second run on the same data
// starts with an empty list.
Reported collect(RuleApiFixture& f) {
    Reported out;
    for (const auto& finding : f.ergebnis.findings) {
        out.states.push_back(finding.indices);
        out.texts.push_back(finding.text);
    }
    f.ergebnis.findings.clear();
    return out;
}

// Stores only the marker of the container, without any field, so that an owner with no values at
// all still counts as present.
void addOwner(RuleApiFixture& f, int occurrence) {
    f.store.setValue(qr::RtInternalIdentifier("/GW1/Eigentuemer", {1, occurrence}, -2), qr::SKIP_MARKER,
                     qr::SKIP_MARKER);
}

// The same owner index is walked in two ways: over the owners found in the data, and densely up to
// 6, which goes one past the last stored owner.
const Space kPresent = Space::present({-2, 1, 1, 1}, {Iterated{2, 999}});
const Space kDense = Space::dense({-2, 1, 1, 1}, {Iterated{2, 6, false}});

// A reference to the container itself, so its path ends at the iterated index e, while the field
// references below carry one more index. As in the functions that follow, the static is built at
// the first call and stays valid for every later walk.
const qr::FieldReferences& owner() {
    static const qr::FieldReferences refs{nf::ref("/GW1/Eigentuemer@-2@1@e")};
    return refs;
}
const qr::FieldReferences& name() {
    static const qr::FieldReferences refs{nf::ref("Name@-2@1@e@1")};
    return refs;
}
const qr::FieldReferences& nameAndShare() {
    static const qr::FieldReferences refs{nf::ref("Name@-2@1@e@1"), nf::ref("Anteil@-2@1@e@1")};
    return refs;
}
const qr::FieldReferences& shares() {
    static const qr::FieldReferences refs{nf::ref("Anteil@-2@1@e@1")};
    return refs;
}
// The owner index is fixed to 1 instead of e, so the answer does not depend on the state: owner 1
// has a share, and the condition is true wherever the walk stands.
const qr::FieldReferences& firstShare() {
    static const qr::FieldReferences refs{nf::ref("Anteil@-2@1@1@1")};
    return refs;
}
const qr::FieldReference& share() {
    static const qr::FieldReference field = nf::ref("Anteil@-2@1@e@1");
    return field;
}
const qr::FieldReference& total() {
    static const qr::FieldReference field = nf::ref("Betrag@-2@1@e@1");
    return field;
}

// Owners 1 to 5: 1 name and share, 2 name only, 3 share only, 4 nothing, 5 a share that is refused; owner
// 6 is not in the data.
void fill(RuleApiFixture& f) {
    for (int i = 1; i <= 5; ++i)
        addOwner(f, i);
    f.set(RuleApiFixture::owner("Name", 1), "A");
    f.set(RuleApiFixture::owner("Anteil", 1), "3");
    f.set(RuleApiFixture::owner("Betrag", 1), "2");
    f.set(RuleApiFixture::owner("Name", 2), "B");
    f.set(RuleApiFixture::owner("Anteil", 3), "30");
    f.set(RuleApiFixture::owner("Betrag", 3), "2");
    f.set(RuleApiFixture::owner("Anteil", 5), "1");
    f.refuse(RuleApiFixture::owner("Anteil", 5));
}

// One condition in both forms. The type-erased one can be stored as a function returning Cond, but
// each straight condition has a type of its own, so the case stores the whole run of the rule
// instead.
struct Case {
    const char* what;
    std::function<nf::Cond(Eval&)> erased;
    std::function<void(RuleApiFixture&, const Space&)> straight;
};

// Wraps a straight condition's builder into a run with the same rule and outer indices as the
// type-erased run. The builder is captured by copy because the returned function outlives this
// call.
template <typename Build>
std::function<void(RuleApiFixture&, const Space&)> straightRule(Build build) {
    return [build](RuleApiFixture& f, const Space& space) {
        nf::runStraight(f.controller(), {0}, kRule, space, build);
    };
}

TEST(StraightConditions, AnswerAsTheTypeErasedConditions) {
    const std::vector<Case> cases{
        {"filled", [](Eval& x) { return x.isFilled(name()); },
         straightRule([](Eval& x) { return nf::filled(x, name()); })},
        {"empty", [](Eval& x) { return x.isEmpty(nameAndShare()); },
         straightRule([](Eval& x) { return nf::empty(x, nameAndShare()); })},
        {"any filled", [](Eval& x) { return x.isAnyFilled(nameAndShare()); },
         straightRule([](Eval& x) { return nf::anyFilled(x, nameAndShare()); })},
        {"any empty", [](Eval& x) { return x.isAnyEmpty(nameAndShare()); },
         straightRule([](Eval& x) { return nf::anyEmpty(x, nameAndShare()); })},
        {"partially filled", [](Eval& x) { return x.isPartiallyFilled(nameAndShare()); },
         straightRule([](Eval& x) { return nf::partiallyFilled(x, nameAndShare()); })},
        {"container filled and empty",
         [](Eval& x) { return x.isContainerFilled(owner()) && x.isEmpty(name()); },
         straightRule([](Eval& x) { return nf::containerFilled(x, owner()) && nf::empty(x, name()); })},
        {"container empty or state-independent",
         [](Eval& x) { return x.isContainerEmpty(owner()) || x.isFilled(firstShare()); },
         straightRule([](Eval& x) { return nf::containerEmpty(x, owner()) || nf::filled(x, firstShare()); })},
        {"not", [](Eval& x) { return !x.isAnyFilled(nameAndShare()); },
         straightRule([](Eval& x) { return !nf::anyFilled(x, nameAndShare()); })},
        {"numbers right first",
         [](Eval& x) {
             // Owner 1 has name and share, so the comparison is not needed. Owner 3 has no name
             // and is decided by the numbers: 30 is greater than 2 * 10, which gives a finding.
             return x.isFilled(nameAndShare()) ||
                    nf::rightFirst(x, Comparison::Greater, x.num(share()),
                                   nf::product(x, x.num(total()), x.number("10")));
         },
         straightRule([](Eval& x) {
             return nf::filled(x, nameAndShare()) ||
                    nf::compareRightFirst(x, Comparison::Greater, nf::number(x, share()),
                                          nf::times(nf::number(x, total()), nf::literal("10")));
         })},
        {"rounded quotient",
         [](Eval& x) {
             // The two roundings differ only when the quotient has a fraction: 3 / 2 = 1.5 gives 1
             // and 2 for owner 1, while 30 / 2 = 15 gives 15 twice for owner 3.
             const nf::NumValue q = x.quotient(x.num(share()), x.number("2"));
             return nf::rightFirst(x, Comparison::NotEqual, nf::roundDown(x, q, 0), nf::roundUp(x, q, 0));
         },
         straightRule([](Eval& x) {
             const auto q = nf::dividedBy(nf::number(x, share()), nf::literal("2"));
             return nf::compareRightFirst(x, Comparison::NotEqual, nf::roundedDown(x, q, 0),
                                          nf::roundedUp(x, q, 0));
         })},
        {"sum left first with an embedded leaf",
         [](Eval& x) {
             // The sum also covers the text field Name, so both forms have to treat a value such
             // as "A" alike.
             return x.isAnyFilled(nameAndShare()) && nf::summe(x, nameAndShare()) < x.num(total()) &&
                    x.str(share()) != "30";
         },
         straightRule([](Eval& x) {
             // The last operand is an ordinary type-erased condition inside a straight one; it is
             // reached only when both operands before it hold.
             return nf::anyFilled(x, nameAndShare()) &&
                    nf::compare(x, Comparison::Less, nf::sum(x, nameAndShare()), nf::number(x, total())) &&
                    x.str(share()) != "30";
         })},
        {"one sum read twice, per state",
         [](Eval& x) {
             // The first test guards the division: owner 2 has no share, its sum is 0, and the
             // quotient must not be evaluated.
             return nf::summe(x, shares()) != x.number("0") &&
                    x.quotient(x.num(total()) * x.number("10"), nf::summe(x, shares())) > x.number("1");
         },
         straightRule([](Eval& x) {
             using nf::operator&&;
             // One sum object serves both comparisons but has to be computed anew at each state.
             // Owner 1 gives 2 * 10 / 3, which is above 1; owner 3 gives 20 / 30, which is not. A
             // sum kept from owner 1 would wrongly report owner 3.
             const nf::straight::SharedSum once = nf::sharedSum(x, shares());
             return nf::compare(x, Comparison::NotEqual, once, nf::literal("0")) &&
                    nf::compare(x, Comparison::Greater,
                                nf::dividedBy(nf::times(nf::number(x, total()), nf::literal("10")), once),
                                nf::literal("1"));
         })},
    };
    // Each case gets a fresh fixture for each space, and both forms run on that same data, the
    // type-erased one first as the expected result. An evaluation error is a finding too, so it
    // must match in position and text as well.
    for (const Space* space : {&kPresent, &kDense}) {
        for (const Case& c : cases) {
            RuleApiFixture f;
            fill(f);
            nf::runRule(f.controller(), {0}, kRule, *space, c.erased);
            const Reported erased = collect(f);
            c.straight(f, *space);
            EXPECT_EQ(collect(f), erased) << c.what << (space == &kPresent ? " (present)" : " (dense)");
        }
    }
}

// True, and a runtime error at its second evaluation.
struct Throwing {
    // Marks the type as a straight condition, so that it can be joined with the others by the
    // connectives.
    static constexpr bool kStraightCondition = true;
    // The counter lives in the test and is only pointed to, so copies of the condition made while
    // it is combined share one count.
    int* evaluated;
    qr::ValidationResultType operator()() const {
        if (++*evaluated == 2)
            throw std::runtime_error("kaputt");
        return qr::True;
    }
};

TEST(StraightConditions, ShortCircuitAndFirstStateOfAnEvaluationError) {
    RuleApiFixture f;
    fill(f);
    int evaluated = 0;
    // Only the owners with a name reach the throwing leaf; the first reports, the second ends the walk.
    nf::runStraight(f.controller(), {0}, kRule, kPresent,
                    [&](Eval& x) { return nf::filled(x, name()) && Throwing{&evaluated}; });
    // Owner 1 is the first evaluation and gives the rule's own finding; owner 2 is the second and
    // throws. The error is placed at the first state {1, 1, 1}, not at owner 2 where it arose, so
    // only the texts tell the two findings apart.
    ASSERT_EQ(f.ergebnis.findings.size(), 2u);
    EXPECT_EQ(evaluated, 2);
    EXPECT_EQ(f.ergebnis.findings[0].indices, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(f.ergebnis.findings[0].text, "Befund bei 1");
    EXPECT_EQ(f.ergebnis.findings[1].indices, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(f.ergebnis.findings[1].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt");
}

TEST(StraightConditions, NothingOutsideTheOuterIndices) {
    RuleApiFixture f;
    fill(f);
    // The second outer index fixes the owner for the walk. There is no owner 9 in the data, so no
    // state is left and nothing is reported.
    nf::runStraight(f.controller(), {0, 9}, kRule, kPresent, [](Eval& x) { return nf::filled(x, name()); });
    EXPECT_TRUE(f.ergebnis.findings.empty());
    // With owner 2 fixed, its name gives the single finding; owner 1 has a name as well but lies
    // outside the outer indices.
    nf::runStraight(f.controller(), {0, 2}, kRule, kPresent, [](Eval& x) { return nf::filled(x, name()); });
    ASSERT_EQ(f.ergebnis.findings.size(), 1u);
    EXPECT_EQ(f.ergebnis.findings[0].indices, (std::vector<int>{1, 2, 1}));
}

}  // namespace

}  // namespace NUBO_TU
