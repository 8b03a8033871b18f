/*
 * Pins down how conditions on the beginning of a text value, and on two text values compared,
 * answer for short, empty, non-numeric and refused input. Each case builds a fresh Leaves, which
 * stores the value and sets the state, then makes a condition from its Eval and evaluates it with
 * the trailing call. True, False and Unknown are told apart, since a condition and its seeming
 * opposite can both be False.
 */
#include "frame/PrefixLeaves.h"
#include "frame/RuleFrame.h"

#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

namespace {

using nubo::forms::Eval;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

// Gives the result as a word, so that a failed comparison prints it readably; whatever is neither
// True nor False reads "Unknown".
const char* name(qr::ValidationResultType r) {
    return r == qr::True ? "True" : r == qr::False ? "False" : "Unknown";
}

// The leaves on the text field of the single group, with the value given ("" leaves it empty).
struct Leaves {
    // The body runs after all members are built: the controller exists before the value is stored,
    // and state is ready when x takes it.
    explicit Leaves(const std::string& value) {
        if (!value.empty())
            f.set(RuleApiFixture::lage("Text"), value);
        x.setState(state);
    }
    // Must stay ahead of x, whose initializer calls f.controller(); members are built in the order
    // of their declaration.
    RuleApiFixture f;
    Eval x{f.controller()};
    qr::IterationState state = qr::ruleapi::lageState();
    const qr::FieldReference text = nubo::forms::ref("Text@-2@1@1@1");
    const qr::FieldReference zahl = nubo::forms::ref("Zahl@-2@1@1@1");
};

TEST(PrefixLeaves, LeadingCharactersReadAsTheNumberOfThePrefix) {
    struct Case {
        const char* value;
        const char* prefix;
        qr::ValidationResultType expected;
    };
    // As many characters are read as the prefix has, and they are compared as a number. "0512"
    // against "5" reads "0" and is False, while against "05" it reads "05" and is True. In "5X17"
    // the X matters only once the prefix reaches it. An empty value is False against "11" but
    // Unknown against "0".
    const std::vector<Case> cases{
        {"3046", "30", qr::True},      {"3046", "3", qr::True},    {"3046", "3046", qr::True},
        {"3146", "30", qr::False},     {"5917", "5", qr::True},    {"5X17", "5", qr::True},
        {"5X17", "59", qr::False},     {"0512", "5", qr::False},   {"0512", "05", qr::True},
        {"X112", "11", qr::False},     {"1X21", "11", qr::False},  {"2", "24", qr::False},
        {"2457081", "2457", qr::True}, {"245", "2457", qr::False}, {"", "11", qr::False},
        {"", "0", qr::Unknown},        {"Ä112", "11", qr::False},  {"11Ä2", "11", qr::True},
    };
    for (const Case& c : cases) {
        Leaves l(c.value);
        EXPECT_STREQ(name(nubo::forms::leadingNumberIs(l.x, l.text, c.prefix)()), name(c.expected))
            << c.value << " " << c.prefix;
    }
}

TEST(PrefixLeaves, NoneOfThePrefixesInTheirOrder) {
    struct Case {
        const char* value;
        std::vector<std::string> prefixes;
        qr::ValidationResultType expected;
    };
    // The length read changes with each prefix: "5X" gives no number for "30" and "40", yet "5"
    // reads just its first character and matches, so the answer is False. "X" equals no prefix and
    // is True, as is a value held against an empty list.
    const std::vector<Case> cases{
        {"3046", {"11", "24", "21"}, qr::True},
        {"2171", {"11", "24", "21"}, qr::False},
        {"5X", {"30", "40", "5", "27"}, qr::False},
        {"0512", {"30", "40", "5", "27"}, qr::True},
        {"2193", {"2171", "2192", "2198"}, qr::True},
        {"2198", {"2171", "2192", "2198"}, qr::False},
        {"X", {"11"}, qr::True},
        {"3046", {}, qr::True},
    };
    for (const Case& c : cases) {
        Leaves l(c.value);
        EXPECT_STREQ(name(nubo::forms::leadingNumberIsNoneOf(l.x, l.text, c.prefixes)()), name(c.expected))
            << c.value;
    }
    // A refused value is not applicable: its leading number is invalid and equals nothing, differs from
    // nothing.
    Leaves refused("3046");
    refused.f.refuse(RuleApiFixture::lage("Text"));
    EXPECT_EQ(nubo::forms::leadingNumberIs(refused.x, refused.text, "30")(), qr::False);
    EXPECT_EQ(nubo::forms::leadingNumberIsNoneOf(refused.x, refused.text, {"11"})(), qr::False);
}

TEST(PrefixLeaves, NoneOfTheTextPrefixes) {
    const std::vector<std::string> prefixes{"63", "64", "68", "69", "7", "88", "89", "97"};
    struct Case {
        const char* value;
        qr::ValidationResultType expected;
    };
    // The prefixes are compared as text and only at the start, so "07000" is True despite its 7.
    // "1" begins with none of them but is shorter than the two-character ones, and the answer is
    // False, as for "6" and the empty value.
    const std::vector<Case> cases{
        {"70173", qr::False}, {"97877", qr::False}, {"63928", qr::False}, {"88045", qr::False},
        {"80331", qr::True},  {"60311", qr::True},  {"07000", qr::True},  {"6", qr::False},
        {"1", qr::False},     {"", qr::False},
    };
    for (const Case& c : cases) {
        Leaves l(c.value);
        EXPECT_STREQ(name(nubo::forms::beginsWithNoneOf(l.x, l.text, prefixes)()), name(c.expected))
            << c.value;
    }
    Leaves any("80331");
    EXPECT_EQ(nubo::forms::beginsWithNoneOf(any.x, any.text, {})(), qr::True);
}

TEST(PrefixLeaves, TwoTextValuesCompared) {
    struct Case {
        const char* a;
        const char* b;
        qr::ValidationResultType equal, differ;
    };
    // An empty side makes both == and != False, so != is not the negation of == here. "1121" and
    // "11210" differ: a common beginning is not enough.
    const std::vector<Case> cases{
        {"1121", "1121", qr::True, qr::False},  {"1121", "1122", qr::False, qr::True},
        {"1121", "11210", qr::False, qr::True}, {"", "1121", qr::False, qr::False},
        {"1121", "", qr::False, qr::False},     {"Ä", "Ä", qr::True, qr::False},
    };
    for (const Case& c : cases) {
        Leaves l(c.a);
        // An empty b leaves the second field without any value instead of storing an empty text.
        if (*c.b)
            l.f.set(RuleApiFixture::lage("Zahl"), c.b);
        EXPECT_EQ((l.x.str(l.text) == l.x.str(l.zahl))(), c.equal) << c.a << " " << c.b;
        EXPECT_EQ((l.x.str(l.text) != l.x.str(l.zahl))(), c.differ) << c.a << " " << c.b;
    }
}

}  // namespace

}  // namespace NUBO_TU
