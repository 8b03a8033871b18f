// The generic operations of the frame's Eval: counts, occurrence numbers, substrings, container presence over
// ranges, the exact quotient, and the family-row lookup.

#include "frame/RuleFrame.h"

#include "rules/runtime/RuntimeConstants.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::Eval;
using nubo::forms::Iterated;
using nubo::forms::NumValue;
using nubo::forms::RuleDef;
using nubo::forms::Space;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// One rule definition serves all the runs in statesWhere. The tests read only the indices of its
// findings, so its texts do not matter here.
const RuleDef kRule{"T_100", "/GW1/Lage/T_100", nubo::forms::kError, "Text", "Befund"};

// The indices of every state at which the condition is not False.
std::vector<std::vector<int>> statesWhere(RuleApiFixture& f, const Space& space,
                                          const nubo::forms::ConditionBuilder& build) {
    // The fixture keeps its findings between runs, and CountsOverRanges calls this twelve times on
    // one fixture. Without clearing, a later call would also return the states of the earlier
    // ones.
    f.ergebnis.findings.clear();
    nubo::forms::runRule(f.controller(), {0}, kRule, space, build);
    std::vector<std::vector<int>> out;
    for (const auto& finding : f.ergebnis.findings)
        out.push_back(finding.indices);
    return out;
}

// An owner group as the formal check records it: the container instance and a name in it.
void addOwner(RuleApiFixture& f, int occurrence) {
    // The container has no text of its own, so the marker is stored as its value. Its indices stop
    // at the owner level, {1, 3} for owner 3, one level above those of the Name set next.
    // References to /GW1/Eigentuemer mean this entry.
    f.store.setValue(qr::RtInternalIdentifier("/GW1/Eigentuemer", {1, occurrence}, -2), qr::SKIP_MARKER,
                     qr::SKIP_MARKER);
    f.set(RuleApiFixture::owner("Name", occurrence), "N");
}

// A single state, so a condition gives either one finding or none. The leading -2 is the running
// number, which the findings leave out: {-2, 1, 1, 1} comes back as {1, 1, 1}.
const Space kLage = Space::single({-2, 1, 1, 1});
// Position 2, counted from the running number at position 0, is the owner level and runs up to
// 999. Only owners that are present give a state: with owners 1, 2 and 4 the states are {1, 1, 1},
// {1, 2, 1} and {1, 4, 1}.
const Space kOwners = Space::present({-2, 1, 1, 1}, {Iterated{2, 999}});
const std::vector<std::vector<int>> kAtLage{{1, 1, 1}};
const std::vector<std::vector<int>> kNowhere{};

// Owners 1 and 3 leave a gap, so a count of 2 shows that filled entries are counted and not the
// highest occurrence. With two references the counts add up: two names and the one share of owner
// 3 make 3, although only two owners exist. A range without any entry counts 0.
TEST(EvalOperations, CountsOverRanges) {
    RuleApiFixture f;
    addOwner(f, 1);
    addOwner(f, 3);
    f.set(RuleApiFixture::owner("Anteil", 3), "1");
    static const qr::FieldReferences owners{nubo::forms::ref("/GW1/Eigentuemer@-2@1@1..999")};
    static const qr::FieldReferences names{nubo::forms::ref("Name@-2@1@1..999@1")};
    static const qr::FieldReferences namesAndShares{nubo::forms::ref("Name@-2@1@1..999@1"),
                                                    nubo::forms::ref("Anteil@-2@1@1..999@1")};
    static const qr::FieldReferences lines{nubo::forms::ref("Zeile@-2@1@1@1..99")};
    struct Case {
        const qr::FieldReferences* refs;
        const char* count;
    };
    for (const Case& c :
         {Case{&owners, "2"}, Case{&names, "2"}, Case{&namesAndShares, "3"}, Case{&lines, "0"}}) {
        EXPECT_EQ(statesWhere(f, kLage, [&](Eval& x) { return x.countFilled(*c.refs) == x.number(c.count); }),
                  kAtLage)
            << c.count;
        // On these references the container count must agree with the plain count, also where a
        // reference names a field and not a group.
        EXPECT_EQ(statesWhere(f, kLage,
                              [&](Eval& x) { return x.countFilledContainers(*c.refs) == x.number(c.count); }),
                  kAtLage)
            << c.count;
        // A finding appears for an Unknown condition as well as for a True one. Only when the
        // equality reports and the inequality does not is the count known for certain.
        EXPECT_EQ(statesWhere(f, kLage, [&](Eval& x) { return x.countFilled(*c.refs) != x.number(c.count); }),
                  kNowhere)
            << c.count;
    }
}

TEST(EvalOperations, OccurrenceNumberOfTheCurrentOwner) {
    RuleApiFixture f;
    for (int i : {1, 2, 4})
        addOwner(f, i);
    // The level "e" takes the occurrence of the current state, so in state {1, 4, 1} this
    // reference means owner 4. The name reference below has one more level, fixed at 1.
    static const qr::FieldReference owner = nubo::forms::ref("/GW1/Eigentuemer@-2@1@e");
    static const qr::FieldReference name = nubo::forms::ref("Name@-2@1@e@1");
    // The occurrence at the reference's last level: the owner's for the group, 1 for its field.
    EXPECT_EQ(statesWhere(f, kOwners, [&](Eval& x) { return x.occurrenceNumber(name) == x.number("1"); }),
              (std::vector<std::vector<int>>{{1, 1, 1}, {1, 2, 1}, {1, 4, 1}}));
    // Each number must be found in exactly one state, its own. A constant result or a position
    // among the present owners would fail for owner 4, which is the third one present.
    for (int wanted : {1, 2, 4}) {
        EXPECT_EQ(statesWhere(
                      f, kOwners,
                      [&](Eval& x) { return x.occurrenceNumber(owner) == x.number(std::to_string(wanted)); }),
                  (std::vector<std::vector<int>>{{1, wanted, 1}}));
    }
}

TEST(EvalOperations, SubstringsCountCodePoints) {
    static const qr::FieldReference text = nubo::forms::ref("Text@-2@1@1@1");
    struct Case {
        const char* value;
        int from, to;
        const char* part;
    };
    // The start counts from 0 and the end is exclusive: 2 to 4 of "abcdef" is "cd". In UTF-8 each
    // umlaut takes two bytes, so cutting "äöü" by bytes from 1 to 2 would give half a character
    // instead of "ö".
    const std::vector<Case> cases{
        {"abcdef", 0, 2, "ab"},
        {"abcdef", 2, 4, "cd"},
        {"äöü", 1, 2, "ö"},
        {"5123", 0, 1, "5"},
    };
    for (const Case& c : cases) {
        RuleApiFixture f;
        f.set(RuleApiFixture::lage("Text"), c.value);
        EXPECT_EQ(statesWhere(f, kLage, [&](Eval& x) { return x.substring(text, c.from, c.to) == c.part; }),
                  kAtLage)
            << c.value;
        EXPECT_EQ(statesWhere(f, kLage, [&](Eval& x) { return x.substring(text, c.from, c.to) != c.part; }),
                  kNowhere)
            << c.value;
    }
}

TEST(EvalOperations, SubstringAsNumber) {
    static const qr::FieldReference text = nubo::forms::ref("Text@-2@1@1@1");
    struct Case {
        const char* value;
        int from, to;
        const char* number;
    };
    // The bounds work as for the text substring: 1 to 3 of "51234" is "12". The end may equal the
    // length, as in 4 to 8 of the eight digits "00001234".
    const std::vector<Case> cases{{"51234", 0, 1, "5"}, {"51234", 1, 3, "12"}, {"00001234", 4, 8, "1234"}};
    for (const Case& c : cases) {
        RuleApiFixture f;
        f.set(RuleApiFixture::lage("Text"), c.value);
        EXPECT_EQ(statesWhere(
                      f, kLage,
                      [&](Eval& x) { return x.substringAsNumber(text, c.from, c.to) == x.number(c.number); }),
                  kAtLage)
            << c.value;
    }
}

TEST(EvalOperations, AnyContainerFilledOverRanges) {
    static const qr::FieldReferences owners{nubo::forms::ref("/GW1/Eigentuemer@-2@1@1..999")};
    struct Case {
        std::vector<int> present;
        std::vector<std::vector<int>> expected;
    };
    // No owner gives False and thus no finding. Owner 7 alone is enough, so the search does not
    // stop at the first gap. Two owners still give one finding, because the space has one state
    // and the owners are not iterated.
    const std::vector<Case> cases{{{}, kNowhere}, {{7}, kAtLage}, {{1, 2}, kAtLage}};
    for (const Case& c : cases) {
        RuleApiFixture f;
        for (int i : c.present)
            addOwner(f, i);
        EXPECT_EQ(statesWhere(f, kLage, [&](Eval& x) { return x.isAnyContainerFilled(owners); }), c.expected)
            << c.present.size();
    }
}

TEST(EvalOperations, QuotientIsExactAndNaNForAZeroDivisor) {
    struct Case {
        const char* a;
        const char* b;
        std::function<bool(const qr::JUXRationalNumber&)> holds;
    };
    const qr::JUXRationalNumber one("1"), three("3"), threeQuarters("0.75");
    // Multiplying 1/3 by 3 must give exactly 1, which a quotient rounded to finitely many decimals
    // would miss. Dividing by zero must yield NaN as a value and not throw.
    const std::vector<Case> cases{
        {"1", "3", [&](const qr::JUXRationalNumber& q) { return (q * three).equals(one); }},
        {"3", "4", [&](const qr::JUXRationalNumber& q) { return q.equals(threeQuarters); }},
        {"2", "0", [](const qr::JUXRationalNumber& q) { return qr::isNaNNumber(q); }},
    };
    for (const Case& c : cases) {
        RuleApiFixture f;
        EXPECT_EQ(
            statesWhere(f, kLage,
                        [&](Eval& x) {
                            // The quotient is itself a callable, evaluated by q() only when the
                            // condition runs. It is captured by value because the condition is
                            // returned from the builder call that creates it; the case can be
                            // captured by reference, as statesWhere finishes within the loop pass.
                            return x.holds([q = x.quotient(x.number(c.a), x.number(c.b)), &c](const Eval&) {
                                return c.holds(q()) ? qr::True : qr::False;
                            });
                        }),
            kAtLage)
            << c.a << "/" << c.b;
    }
}

// Each comparison operator of the conditions on numbers, as the runtime codes it.
TEST(EvalOperations, ComparisonOperatorsOnNumbers) {
    // No rule is run here: the comparisons are built on an Eval directly and called, so the test
    // sees the result itself and can tell True from Unknown.
    RuleApiFixture f;
    Eval x(f.controller());
    using nubo::forms::Comparison;
    struct Case {
        Comparison op;
        const char* a;
        const char* b;
        qr::ValidationResultType expected;
    };
    const qr::ValidationResultType T = qr::True, F = qr::False;
    // Each operator has one case that holds and one that does not. Equal operands mark the
    // boundary: 2 >= 2 holds, 1 > 1 does not. Numbers compare by value, so 0.5 equals 0.50 despite
    // the different text.
    const std::vector<Case> cases{
        {Comparison::Greater, "2", "1", T},        {Comparison::Greater, "1", "1", F},
        {Comparison::NotEqual, "1", "2", T},       {Comparison::NotEqual, "2", "2", F},
        {Comparison::Less, "1", "2", T},           {Comparison::Less, "2", "2", F},
        {Comparison::Equal, "0.5", "0.50", T},     {Comparison::Equal, "1", "2", F},
        {Comparison::GreaterOrEqual, "2", "2", T}, {Comparison::GreaterOrEqual, "1", "2", F},
        {Comparison::LessOrEqual, "2", "2", T},    {Comparison::LessOrEqual, "3", "2", F},
    };
    for (const Case& c : cases)
        EXPECT_EQ(x.number(c.a).compare(c.op, x.number(c.b))(), c.expected)
            << nubo::forms::code(c.op) << " " << c.a << " " << c.b;
    // The overloaded operators must agree with the coded comparisons above.
    EXPECT_EQ((x.number("3") >= x.number("2"))(), T);
    EXPECT_EQ((x.number("3") <= x.number("2"))(), F);
}

// The lookup matches the rule id inside def; data only shows which row came back.
struct Row {
    RuleDef def;
    int data;
};

const Row kRows[] = {
    {{"T_1", "/GW1/T_1", nubo::forms::kError, "A", "eins"}, 1},
    {{"T_2", "/GW1/T_2", nubo::forms::kHint, "B", "zwei"}, 2},
};

TEST(EvalOperations, FamilyMemberByRuleId) {
    EXPECT_EQ(nubo::forms::familyMember(kRows, "T_1").data, 1);
    EXPECT_EQ(nubo::forms::familyMember(kRows, "T_2").data, 2);
    try {
        // A call that returns reaches ADD_FAILURE, which records the failure without throwing. The
        // message is compared in full below, so rewording it in the lookup breaks this test.
        nubo::forms::familyMember(kRows, "T_3");
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Regel T_3 fehlt in ihrer Tabelle");
    }
}

}  // namespace

}  // namespace NUBO_TU
