/*
 * Checks the wrapper around PCRE2 patterns. A ValueRegex compiles its pattern on construction, and
 * a ValueRegexMatcher applies it to one value. matches() has to run before the groups hold
 * anything.
 */
#include <gtest/gtest.h>

#include "rules/values/ValueRegex.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {
bool fullMatch(const std::string& pattern, const std::string& value) {
    ValueRegex regex(pattern);
    ValueRegexMatcher matcher(regex, value);
    return matcher.matches();
}
}  // namespace

TEST(ValueRegex, MatchesWholeValuesOnly) {
    struct Case {
        std::string pattern;
        std::string value;
        bool expected;
    };
    // The whole value has to match, even without anchors: for "a|ab" the matcher must go on to the
    // second alternative. Text is read as UTF-8, so "." takes the two bytes of one letter, and a
    // malformed sequence gives false instead of an exception. An embedded zero byte counts as part
    // of the value.
    const std::vector<Case> cases = {
        {"[0-9]{4}", "1234", true},
        {"[0-9]{4}", "12345", false},
        {"[0-9]{4}", " 1234", false},
        {"[0-9]{4}", "", false},
        {"^[0-1][0-9]\\.[0-9]{2}$", "12.34", true},
        {"^[0-1][0-9]\\.[0-9]{2}$", "12.345", false},
        {"a|ab", "ab", true},
        {"[a-z]+",
         "stra\xC3\x9F"
         "e",
         false},
        {".+",
         "stra\xC3\x9F"
         "e",
         true},
        {".", "\xC3\x9F", true},
        {".*", "\xC3\x28", false},
        {"[0-9]*", "", true},
        {"x", std::string("x\0", 2), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fullMatch(c.pattern, c.value), c.expected) << c.pattern << " ~ " << c.value;
    }
}

TEST(ValueRegex, Groups) {
    ValueRegex bic("([A-Z]{6})[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3})?");
    std::string value = "DEUTDEFF";
    ValueRegexMatcher m(bic, value);
    EXPECT_EQ(m.group(1), "");
    ASSERT_TRUE(m.matches());
    // The count includes group 0, the whole match, so two bracketed groups give 3.
    EXPECT_EQ(m.groupCount(), 3u);
    EXPECT_EQ(m.group(0), "DEUTDEFF");
    EXPECT_EQ(m.group(1), "DEUTDE");
    // The optional branch part is absent; an unset group and a number that does not exist both
    // read as empty text.
    EXPECT_EQ(m.group(2), "");
    EXPECT_EQ(m.group(5), "");

    ValueRegex repeated("(?:([a-z]),)*x");
    std::string subject = "a,b,x";
    ValueRegexMatcher r(repeated, subject);
    ASSERT_TRUE(r.matches());
    // A repeated group keeps its last round, "b" and not "a".
    EXPECT_EQ(r.group(1), "b");
}

TEST(ValueRegex, CompileErrorsAndCopies) {
    for (const std::string pattern : {"([0-9]", "[0-9", "a)", "(?<n>a)(?<n>b)"}) {
        try {
            ValueRegex bad(pattern);
            ADD_FAILURE() << pattern;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "Pattern " + pattern + " nicht valide");
        }
    }
    // PCRE2 reads an unclosed quantifier brace as literal text.
    EXPECT_TRUE(fullMatch("[0-9]{4", "1{4"));
    ValueRegex original("[a-c]+");
    ValueRegex copy(original);
    ValueRegex assigned("x");
    assigned = original;
    ValueRegex moved(std::move(copy));
    std::string value = "abc";
    // The moved-from copy is left out; the other three must each work on their own.
    for (const ValueRegex* r : {&original, &assigned, &moved}) {
        ValueRegexMatcher m(*r, value);
        EXPECT_TRUE(m.matches());
    }
    ValueRegex target("y");
    target = std::move(moved);
    ValueRegexMatcher m(target, value);
    EXPECT_TRUE(m.matches());
}

}  // namespace NUBO_TU
