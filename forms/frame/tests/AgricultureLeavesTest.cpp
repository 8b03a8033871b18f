/*
 * Checks the sums, comparisons, extremes, repeat tests and table lookup that rule conditions are
 * built from. Each test puts values into a fixture by hand, wraps one condition in a rule and runs
 * it through the reports helper, so a true condition shows up as a finding and a false one as
 * none. One fixture usually serves a whole table of cases, so values set earlier stay in force for
 * later cases, while the findings are emptied before every run.
 */
#include "frame/AgricultureLeaves.h"

#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::Cond;
using nubo::forms::Eval;
using nubo::forms::NumValue;
using nubo::forms::RuleDef;
using nubo::forms::Space;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// Only the presence of a finding is tested, so the id, path and text here never decide a result.
const RuleDef kRule{"T_001", "/GW1/Lage/T_001", nubo::forms::kError, "Zahl", "Meldung"};

// Whether the rule reports at the single state [-2, 1, 1, 1] with the condition.
bool reports(RuleApiFixture& f, const std::function<Cond(Eval&)>& condition) {
    // The fixture is shared between runs; without clearing, one finding would make every later
    // false condition look true.
    f.ergebnis.findings.clear();
    nubo::forms::runRule(f.controller(), {1}, kRule, Space::single({-2, 1, 1, 1}), condition);
    return !f.ergebnis.findings.empty();
}

TEST(AgricultureLeaves, SumOverRangesHonoursTheFilter) {
    RuleApiFixture f;
    f.set(RuleApiFixture::owner("Anteil", 1), "3");
    f.set(RuleApiFixture::owner("Anteil", 2), "4");
    f.set(RuleApiFixture::owner("Anteil", 5), "10");
    // Owner 7 has a name but no share, so the full range crosses an owner that adds nothing: 3 + 4
    // + 10 stays 17.
    f.set(RuleApiFixture::owner("Name", 7), "ohne Anteil");
    static const qr::FieldReferences all{nubo::forms::ref("Anteil@-2@1@1..999@1")};
    // The reference below takes the address of this filter, so both are static and live equally
    // long. It drops owner 2, which turns 17 into 17 - 4 = 13.
    static const qr::ruleapi::ExcludeOccurrence notTheSecond(2, 2);
    static const qr::FieldReferences filtered{nubo::forms::ref("Anteil@-2@1@1..999@1", &notTheSecond)};
    // No share is stored for owners 8 and 9, and the sum over such an empty range must equal 0
    // rather than leave the comparison undecided.
    static const qr::FieldReferences none{nubo::forms::ref("Anteil@-2@1@8..9@1")};
    struct Case {
        const qr::FieldReferences* refs;
        const char* total;
        bool equal;
    };
    for (const Case& c : {Case{&all, "17", true}, Case{&all, "16", false}, Case{&filtered, "13", true},
                          Case{&filtered, "17", false}, Case{&none, "0", true}}) {
        EXPECT_EQ(reports(f, [&c](Eval& x) { return summe(x, *c.refs) == x.number(c.total); }), c.equal)
            << c.total;
    }
}

TEST(AgricultureLeaves, SumAndDifferenceOfTwoNumbers) {
    RuleApiFixture f;
    f.set(RuleApiFixture::lage("Zahl"), "10");
    // Static, so that the lambdas in the table can use the references without capturing them.
    static const qr::FieldReference zahl = nubo::forms::ref("Zahl@-2@1@1@1");
    static const qr::FieldReference leer = nubo::forms::ref("Anteil@-2@1@1@1");
    struct Case {
        std::function<Cond(Eval&)> condition;
        bool holds;
    };
    // The first two rows pin the grouping: 10 - 4 + 1 is 7 from left to right, while 10 - (4 + 1)
    // is 5. The next two show that a difference may go below zero, since 10 - 12 = -2 satisfies <=
    // 0 and fails > 0.
    const std::vector<Case> cases{
        {[](Eval& x) { return x.num(zahl) - x.number("4") + x.number("1") == x.number("7"); }, true},
        {[](Eval& x) { return x.num(zahl) - (x.number("4") + x.number("1")) == x.number("5"); }, true},
        {[](Eval& x) { return x.num(zahl) - x.number("12") <= x.number("0"); }, true},
        {[](Eval& x) { return x.num(zahl) - x.number("12") > x.number("0"); }, false},
        // An empty field counts 0 and leaves the result open upwards.
        {[](Eval& x) { return x.num(zahl) + x.num(leer) == x.number("10"); }, true},
        {[](Eval& x) { return x.num(zahl) + x.num(leer) < x.number("10"); }, false},
    };
    // The cases have no names, so a failure prints the index of its row.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(reports(f, cases[i].condition), cases[i].holds) << i;
}

TEST(AgricultureLeaves, RightFirstReadsTheRightOperandFirst) {
    using nubo::forms::Comparison;
    RuleApiFixture f;
    std::vector<std::string> reads;
    // Builds a number whose callback logs its name when the value is fetched, which makes the
    // order of evaluation visible. Name and text are captured by copy because the callback can run
    // after the arguments are gone; the log is captured by reference and must outlive the run.
    auto reading = [&reads](const Eval& x, const std::string& name, const std::string& value) {
        return NumValue(&x, [&reads, name, value]() {
            reads.push_back(name);
            return qr::JUXRationalNumber(value);
        });
    };
    struct Case {
        Comparison op;
        const char* a;
        const char* b;
        bool holds;
    };
    // Reading the right side first must not swap the operands: 3 > 2 still holds and 1 < 2 still
    // holds, though b is fetched before a.
    for (const Case& c :
         {Case{Comparison::Greater, "3", "2", true}, Case{Comparison::Greater, "2", "2", false},
          Case{Comparison::Less, "1", "2", true}, Case{Comparison::NotEqual, "2", "2", false},
          Case{Comparison::Equal, "2", "2", true}, Case{Comparison::GreaterOrEqual, "2", "3", false},
          Case{Comparison::LessOrEqual, "2", "2", true}}) {
        reads.clear();
        EXPECT_EQ(
            reports(f,
                    [&](Eval& x) { return rightFirst(x, c.op, reading(x, "a", c.a), reading(x, "b", c.b)); }),
            c.holds)
            << static_cast<int>(c.op) << c.a << c.b;
        // Comparing the whole log also proves that each operand is fetched exactly once, whether
        // the comparison holds or not.
        EXPECT_EQ(reads, (std::vector<std::string>{"b", "a"}));
    }
    // The plain operator serves as the contrast and fetches the left operand first.
    reads.clear();
    EXPECT_TRUE(reports(f, [&](Eval& x) { return reading(x, "a", "3") > reading(x, "b", "2"); }));
    EXPECT_EQ(reads, (std::vector<std::string>{"a", "b"}));
}

TEST(AgricultureLeaves, ExtremesRepeatsAndProducts) {
    RuleApiFixture f;
    f.set(RuleApiFixture::owner("Anteil", 1), "7");
    f.set(RuleApiFixture::owner("Anteil", 3), "2");
    f.set(RuleApiFixture::owner("Anteil", 4), "9");
    f.set(RuleApiFixture::owner("Name", 1), "A");
    f.set(RuleApiFixture::owner("Name", 2), "B");
    static const qr::FieldReferences shares{nubo::forms::ref("Anteil@-2@1@1..999@1")};
    static const qr::FieldReferences names{nubo::forms::ref("Name@-2@1@1..999@1")};
    static const qr::FieldReference share1 = nubo::forms::ref("Anteil@-2@1@1@1");
    struct Case {
        const char* name;
        std::function<Cond(Eval&)> condition;
        bool holds;
    };
    // The shares are 7, 2 and 9, with owner 2 left without one. The minimum is 2, so the gap does
    // not count as 0, and the span is 9 - 2 + 1 = 8.
    const std::vector<Case> cases{
        {"min", [](Eval& x) { return minWert(x, shares) == x.number("2"); }, true},
        {"max", [](Eval& x) { return maxWert(x, shares) == x.number("9"); }, true},
        {"span",
         [](Eval& x) { return maxWert(x, shares) - minWert(x, shares) + x.number("1") == x.number("8"); },
         true},
        {"no repeat", [](Eval& x) { return hasRepeatedValues(x, shares); }, false},
        {"product", [](Eval& x) { return x.num(share1) * x.number("100") == x.number("700"); }, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports(f, c.condition), c.holds) << c.name;
    // Until now the names were A and B; a second A at owner 5 creates the repeat, although the two
    // equal names are not neighbours. The shares stay distinct, so their result must not change.
    f.set(RuleApiFixture::owner("Name", 5), "A");
    EXPECT_TRUE(reports(f, [](Eval& x) { return hasRepeatedValues(x, names); }));
    EXPECT_FALSE(reports(f, [](Eval& x) { return hasRepeatedValues(x, shares); }));
}

TEST(AgricultureLeaves, NotInTableIsFalseForAnEmptyKey) {
    RuleApiFixture f;
    f.set(RuleApiFixture::lage("Text"), "x");
    static const qr::FieldReferences tested{nubo::forms::ref("Text@-2@1@1@1")};
    static const qr::FieldReference key = nubo::forms::ref("Text@-2@1@1@1");
    // Nothing is stored in this field, so it acts as the empty key, while the other keys read "x".
    // The two calls below put it in the second and then in the first key position.
    static const qr::FieldReference empty = nubo::forms::ref("Datum@-2@1@1@1");
    EXPECT_FALSE(reports(f, [](Eval& x) { return isNotInTable3(x, tested, key, empty, key); }));
    EXPECT_FALSE(reports(f, [](Eval& x) { return isNotInTable3(x, tested, empty, key, key); }));
}

}  // namespace

}  // namespace NUBO_TU
