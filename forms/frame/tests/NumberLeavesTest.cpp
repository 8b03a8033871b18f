/*
 * Checks number expressions over payload fields (sum, year of a date, rounding, product) and the
 * order in which a comparison reads its operands. A case that reads a field starts from a new
 * fixture, builds an Eval on its controller, sets an iteration state, and only then calls the
 * expression to get its result. flags() turns that result into text, so the marks beside the
 * number are compared along with its value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/NumberLeaves.h"
#include "testsupport/RuleApiTestSupport.h"

namespace NUBO_TU {

namespace {

using nubo::forms::Comparison;
using nubo::forms::Eval;
using nubo::forms::NumValue;
using quarinrules_54_0::ruleapi::flags;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// A value for owner 1 of the fixture: empty text leaves it out, "-" stores a value the formal check refused.
void put(RuleApiFixture& f, const std::string& field, int owner, const std::string& text) {
    if (text.empty())
        return;
    // A refused value is still stored, as "1": a sum that overlooked the refusal would give 2 + 1
    // + 3 = 6 for the shares "2", "-", "3" instead of the expected invalid result.
    f.set(RuleApiFixture::owner(field, owner), text == "-" ? "1" : text);
    if (text == "-")
        f.refuse(RuleApiFixture::owner(field, owner));
}

TEST(NumberLeaves, SumOverTheOwners) {
    struct Case {
        std::vector<std::string> shares;  // owners 1, 2, ...
        std::string sum;
    };
    const std::vector<Case> cases{
        {{"2", "3"}, "5 >"},             // the range was cut to the data; shares carry no sign
        {{"2", "", "3"}, "5 >"},         // owner 2 present without a share
        {{"2", "-", "3"}, "0 invalid"},  // a refused share makes the sum invalid
        {{}, "0 > <"},                   // nothing added
        {{"", ""}, "0 > <"},
    };
    static const qr::FieldReferences shares{nubo::forms::ref("Anteil@-2@1@1..999@1")};
    for (const Case& c : cases) {
        RuleApiFixture f;
        for (std::size_t i = 0; i < c.shares.size(); ++i) {
            // Every owner gets a Name, so one whose share is left out still exists in the data and
            // the sum has to step over a gap rather than stop at the end of the owners.
            f.set(RuleApiFixture::owner("Name", static_cast<int>(i) + 1), "N");
            put(f, "Anteil", static_cast<int>(i) + 1, c.shares[i]);
        }
        Eval x(f.controller());
        const qr::IterationState state = qr::ruleapi::lageState();
        x.setState(state);
        EXPECT_EQ(flags(nubo::forms::summe(x, shares)()), c.sum) << ::testing::PrintToString(c.shares);
    }
}

TEST(NumberLeaves, YearOfADate) {
    struct Case {
        std::string date;
        std::string year;
    };
    // The refused date yields the number 0 with the invalid mark, so the refusal carries over from
    // the date to the year taken from it.
    const std::vector<Case> cases{{"05.06.2023", "2023"}, {"31.12.1948", "1948"}, {"-", "0 invalid"}};
    static const qr::FieldReference birth = nubo::forms::ref("Geburt@-2@1@1@1");
    for (const Case& c : cases) {
        RuleApiFixture f;
        put(f, "Geburt", 1, c.date);
        Eval x(f.controller());
        const qr::IterationState state = qr::ruleapi::ownerState(1);
        x.setState(state);
        EXPECT_EQ(flags(nubo::forms::yearOf(x, x.date(birth))()), c.year) << c.date;
    }
}

TEST(NumberLeaves, RoundingDownAndUp) {
    struct Case {
        std::string amount;
        std::string down, up;
    };
    // The negative amount shows the direction: down goes to the lower number (-7,50 to -8) and up
    // to the higher one (-7), neither simply towards zero. Whole numbers stay as they are, and a
    // refused amount stays invalid both ways.
    const std::vector<Case> cases{
        {"7,50", "7", "8"}, {"-7,50", "-8", "-7"},           {"15", "15", "15"},
        {"0", "0", "0"},    {"-", "0 invalid", "0 invalid"},
    };
    static const qr::FieldReference amount = nubo::forms::ref("Betrag@-2@1@1@1");
    for (const Case& c : cases) {
        RuleApiFixture f;
        put(f, "Betrag", 1, c.amount);
        Eval x(f.controller());
        const qr::IterationState state = qr::ruleapi::ownerState(1);
        x.setState(state);
        EXPECT_EQ(flags(nubo::forms::roundDown(x, x.num(amount), 0)()), c.down) << c.amount;
        EXPECT_EQ(flags(nubo::forms::roundUp(x, x.num(amount), 0)()), c.up) << c.amount;
    }
}

// Betrag is never set here. Reading it gives 0 with the empty mark; rounding keeps the 0 and the
// other two marks but drops that one, so a rounded number no longer tells that its field was
// empty.
TEST(NumberLeaves, EmptyNumberRoundsToItselfWithoutTheEmptyMark) {
    RuleApiFixture f;
    static const qr::FieldReference amount = nubo::forms::ref("Betrag@-2@1@1@1");
    Eval x(f.controller());
    const qr::IterationState state = qr::ruleapi::ownerState(1);
    x.setState(state);
    EXPECT_EQ(flags(x.num(amount)()), "0 > < empty");
    EXPECT_EQ(flags(nubo::forms::roundDown(x, x.num(amount), 0)()), "0 > <");
}

TEST(NumberLeaves, RightFirstComparisonsReadTheRightOperandFirst) {
    RuleApiFixture f;
    Eval x(f.controller());
    const qr::IterationState state = qr::ruleapi::lageState();
    x.setState(state);
    std::string reads;
    // The name is added to reads when the operand is evaluated, not when it is built, so the
    // string records the order of evaluation.
    auto number = [&](const char* name, const char* value) {
        return NumValue(&x, [&reads, name, value]() {
            reads += name;
            return qr::JUXRationalNumber(value);
        });
    };
    auto date = [&](const char* name, int year) {
        return nubo::forms::DateValue(&x, [&reads, name, year]() {
            reads += name;
            return qr::JUXDate(qr::TimePoint(boost::gregorian::date(year, 1, 1)), false, false);
        });
    };
    struct Case {
        Comparison op;
        qr::ValidationResultType numbers;  // 3 op 2
    };
    const std::vector<Case> cases{
        {Comparison::Greater, qr::True},        {Comparison::NotEqual, qr::True},
        {Comparison::Less, qr::False},          {Comparison::Equal, qr::False},
        {Comparison::GreaterOrEqual, qr::True}, {Comparison::LessOrEqual, qr::False}};
    // All six operators are run, since each could read its operands in its own order. The years
    // 2025 and 2024 compare like 3 and 2, so one expected result serves numbers and dates.
    for (const Case& c : cases) {
        reads.clear();
        EXPECT_EQ(nubo::forms::rightFirst(x, c.op, number("a", "3"), number("b", "2"))(), c.numbers);
        EXPECT_EQ(reads, "ba");
        reads.clear();
        EXPECT_EQ(nubo::forms::rightFirst(x, c.op, date("a", 2025), date("b", 2024))(), c.numbers);
        EXPECT_EQ(reads, "ba");
    }
    // The plain operator reads the left operand first, which is the contrast that makes rightFirst
    // a separate function.
    reads.clear();
    EXPECT_EQ((number("a", "3") > number("b", "2"))(), qr::True);
    EXPECT_EQ(reads, "ab");
}

}  // namespace

namespace {

TEST(NumberLeaves, ProductOfTwoNumbers) {
    struct Case {
        std::string amount;   // Betrag of owner 1: empty leaves it out, "-" is refused
        std::string product;  // Betrag * 60
    };
    const std::vector<Case> cases{
        {"2", "120"}, {"-1,50", "-90"}, {"0", "0"}, {"", "0 > <"}, {"-", "0 invalid"}};
    static const qr::FieldReference amount = nubo::forms::ref("Betrag@-2@1@1@1");
    for (const Case& c : cases) {
        RuleApiFixture f;
        put(f, "Betrag", 1, c.amount);
        Eval x(f.controller());
        const qr::IterationState state = qr::ruleapi::ownerState(1);
        x.setState(state);
        EXPECT_EQ(flags(nubo::forms::product(x, x.num(amount), x.number("60"))()), c.product) << c.amount;
        // Only 120 exceeds 100. The products -90 and 0, the missing amount and the refused one all
        // compare as False, so an invalid product does not make the comparison hold.
        EXPECT_EQ((nubo::forms::product(x, x.num(amount), x.number("60")) > x.number("100"))(),
                  c.product == "120" ? qr::True : qr::False)
            << c.amount;
    }
}

}  // namespace

}  // namespace NUBO_TU
