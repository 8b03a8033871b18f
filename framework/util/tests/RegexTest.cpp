/*
 * Checks the PCRE2 wrapper, in which Regex holds a compiled pattern and RegexMatcher walks one
 * subject string with it. A walk starts with findFirst and continues with findNext until that
 * returns false; after each hit the groups and the text before and after the match can be read.
 * The matcher refers to the caller's subject, so the tests keep pattern and subject in named
 * variables that outlive it. Besides fixed expectations, the pcre2test program serves as a
 * reference for global matching, above all for empty matches.
 */
#include "util/Regex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace NUBO_TU {

using nubo::util::Regex;
using nubo::util::RegexMatcher;

namespace {

// One match together with its surroundings. The text before starts at the end of the previous
// match, not at the start of the subject. The defaulted comparison lets whole vectors be compared.
struct Found {
    std::string match;
    std::string before;
    std::string after;
    bool operator==(const Found&) const = default;
};

// GoogleTest uses this operator to print the values when a comparison fails; the bars make empty
// parts visible.
std::ostream& operator<<(std::ostream& out, const Found& f) {
    return out << "{" << f.match << "|" << f.before << "|" << f.after << "}";
}

// All matches of a findFirst/findNext loop, bounded so that a looping matcher fails.
std::vector<Found> allMatches(const Regex& regex, const std::string& subject, std::size_t limit = 100) {
    std::vector<Found> out;
    RegexMatcher m(regex, subject);
    // The size limit turns an endless loop into an overlong list, which then fails the comparison
    // instead of hanging the test run.
    for (bool ok = m.findFirst(); ok && out.size() < limit; ok = m.findNext()) {
        out.push_back({m.group(0), m.textBeforeMatch(), m.textAfterMatch()});
    }
    return out;
}

}  // namespace

TEST(RegexTest, PlaceholderWalk) {
    const Regex regex("\\$([^{.\\$]+)\\.Wert\\$", true, 0);
    const std::string subject = "a$Feld.Wert$b$X.Wert$";
    RegexMatcher m(regex, subject);
    ASSERT_TRUE(m.findFirst());
    EXPECT_EQ(m.group(1), "Feld");
    EXPECT_EQ(m.textBeforeMatch(), "a");
    EXPECT_EQ(m.textAfterMatch(), "b$X.Wert$");
    ASSERT_TRUE(m.findNext());
    EXPECT_EQ(m.group(1), "X");
    // The gap since the previous match, so joining each gap with a replacement rebuilds the text
    // without repeating a$Feld.Wert$.
    EXPECT_EQ(m.textBeforeMatch(), "b");
    EXPECT_EQ(m.textAfterMatch(), "");
    // A failed findNext keeps the last match readable, as the three checks after it confirm.
    EXPECT_FALSE(m.findNext());
    EXPECT_EQ(m.group(1), "X");
    EXPECT_EQ(m.textBeforeMatch(), "b");
    EXPECT_EQ(m.textAfterMatch(), "");
    // findFirst restarts.
    ASSERT_TRUE(m.findFirst());
    EXPECT_EQ(m.group(1), "Feld");
}

TEST(RegexTest, PrintPatterns) {
    struct Case {
        std::string pattern;
        std::string subject;
        std::vector<std::string> groups1;
    };
    // The first pattern has no capturing group, so its two hits each yield an empty group 1
    // instead of an error. In the last row nothing matches, because the name must not contain a
    // brace, dot or dollar sign and needs at least one character. The literals with the sharp s
    // are split because a following e would be read as part of the hex escape.
    const std::vector<Case> cases = {
        {"(?:\\$[^{.\\$]+.Wert\\$|\\$#[^{.\\$]+\\$)", "x$A.Wert$y$#0$z", {"", ""}},
        {"\\$#([^{.\\$]+)\\$", "Nr. $#0$ und $#1-1$", {"0", "1-1"}},
        {"\\$([^{.\\$]+)\\.Wert\\$",
         "$Stra\xC3\x9F"
         "e.Wert$",
         {"Stra\xC3\x9F"
          "e"}},
        {"\\$([^{.\\$]+)\\.Wert\\$", "${x}.Wert$ $.Wert$", {}},
    };
    for (const auto& c : cases) {
        const Regex regex(c.pattern, true, 0);
        RegexMatcher m(regex, c.subject);
        std::vector<std::string> got;
        for (bool ok = m.findFirst(); ok && got.size() < 10; ok = m.findNext()) {
            got.push_back(m.group(1));
        }
        EXPECT_EQ(got, c.groups1) << c.pattern << " on " << c.subject;
    }
}

// The row a|ab on ab is the telling one: the first alternative already succeeds with a, and the
// result is false because that match ends early. The method judges the match found and does not
// make the engine look for a longer one, so the order of alternatives matters.
TEST(RegexTest, MatchesWhole) {
    struct Case {
        std::string pattern;
        std::string subject;
        bool whole;
    };
    const std::vector<Case> cases = {
        {"a+", "aaa", true}, {"a+", "baaa", false}, {"a+", "aaab", false},
        {"a*", "", true},    {"a|ab", "ab", false}, {"\\d+", "12", true},
    };
    for (const auto& c : cases) {
        const Regex regex(c.pattern, true, 0);
        RegexMatcher m(regex, c.subject);
        EXPECT_EQ(m.matchesWhole(), c.whole) << c.pattern << " on " << c.subject;
        // A second call restarts from the beginning.
        EXPECT_EQ(m.matchesWhole(), c.whole) << c.pattern << " on " << c.subject;
    }
}

TEST(RegexTest, GroupsAndRanges) {
    const Regex regex("(a)|(b)", true, 0);
    const std::string subject = "b";
    RegexMatcher m(regex, subject);
    // Group 0, the whole match, is counted too, so two pairs of parentheses give 3.
    EXPECT_EQ(m.groupCount(), 3u);
    // Before the first search: no groups, nothing before, the whole subject after.
    EXPECT_EQ(m.group(0), "");
    EXPECT_EQ(m.textBeforeMatch(), "");
    EXPECT_EQ(m.textAfterMatch(), "b");
    ASSERT_TRUE(m.findFirst());
    EXPECT_EQ(m.group(0), "b");
    EXPECT_EQ(m.group(1), "");
    // Group 1 exists but took no part in the match, which its unset range shows; the text alone
    // could not be told from an empty match.
    EXPECT_EQ(m.groupRange(1), std::make_pair(PCRE2_UNSET, PCRE2_UNSET));
    EXPECT_EQ(m.group(2), "b");
    EXPECT_EQ(m.groupRange(2), std::make_pair(std::size_t{0}, std::size_t{1}));
    EXPECT_EQ(m.group(5), "");
    // A number beyond the last group gives the range 0, 0 rather than unset, and empty text
    // instead of an exception.
    EXPECT_EQ(m.groupRange(5), std::make_pair(std::size_t{0}, std::size_t{0}));
}

TEST(RegexTest, InvalidPatternThrows) {
    // An unclosed group, an unclosed class, a quantifier whose minimum exceeds its maximum, and a
    // single trailing backslash.
    const std::vector<std::string> patterns = {"(", "[a", "a{2,1}", "\\"};
    for (const auto& p : patterns) {
        try {
            Regex regex(p, true, 0);
            ADD_FAILURE() << "no exception for " << p;
        } catch (const std::runtime_error& e) {
            // The pattern must appear in the message exactly as it was passed in.
            EXPECT_EQ(std::string(e.what()), "Pattern " + p + " nicht valide");
        }
    }
}

TEST(RegexTest, OptionsAndUtfFlag) {
    // Caseless through the options argument.
    const Regex caseless("abc", false, PCRE2_CASELESS);
    const std::string s1 = "xABCx";
    RegexMatcher m1(caseless, s1);
    ASSERT_TRUE(m1.findFirst());
    EXPECT_EQ(m1.group(0), "ABC");
    // With UTF a dot takes a whole character, without it one byte.
    const std::string umlaut = "\xC3\xA4";
    const Regex utf("^.$", true, 0);
    RegexMatcher m2(utf, umlaut);
    EXPECT_TRUE(m2.matchesWhole());
    const Regex bytes("^.$", false, 0);
    RegexMatcher m3(bytes, umlaut);
    // The umlaut is two bytes, so the dot takes the first and the end anchor fails at the second.
    EXPECT_FALSE(m3.matchesWhole());
    // Malformed UTF-8 in the subject is a matching error: no match, no crash.
    const std::string bad =
        "a\xFF"
        "b";
    const Regex any("b", true, 0);
    RegexMatcher m4(any, bad);
    // The subject does contain a b, so the false result comes from the invalid byte FF and not
    // from a missing match.
    EXPECT_FALSE(m4.findFirst());
}

TEST(RegexTest, SubjectIsReferencedNotCopied) {
    const Regex regex("\\d+", true, 0);
    std::string subject = "a1";
    RegexMatcher m(regex, subject);
    ASSERT_TRUE(m.findFirst());
    EXPECT_EQ(m.group(0), "1");
    // Changes the same string object while the matcher holds its position. The first match ended
    // at offset 2, so the search goes on there and finds 22 in the new content; a matcher with its
    // own copy would find nothing more.
    subject = "a1 22";
    ASSERT_TRUE(m.findNext());
    EXPECT_EQ(m.group(0), "22");
}

// Empty matches: the loop always ends, each empty match is reported once, and a
// multi-byte character is skipped whole.
TEST(RegexTest, EmptyMatchesAdvance) {
    struct Case {
        std::string pattern;
        std::string subject;
        std::vector<Found> expected;
    };
    const std::string ae = "\xC3\xA4";
    // After an empty match the same position is tried once more for a non-empty one, and only then
    // does the search move on by a character. In abb the pattern (?=b)|b therefore gives an empty
    // match at 1, then b at 1, and the same pair at 2. In the umlaut row the step covers both
    // bytes, so the text before xx is the whole character.
    const std::vector<Case> cases = {
        {"x*", "", {{"", "", ""}}},
        {"x*", "ab", {{"", "", "ab"}, {"", "a", "b"}, {"", "b", ""}}},
        {"x*",
         "a" + ae + "xxb",
         {{"", "", "a" + ae + "xxb"}, {"", "a", ae + "xxb"}, {"xx", ae, "b"}, {"", "", "b"}, {"", "b", ""}}},
        {"(?=b)|b", "abb", {{"", "a", "bb"}, {"b", "", "b"}, {"", "", "b"}, {"b", "", ""}}},
        {"a*", "baa", {{"", "", "baa"}, {"aa", "b", ""}, {"", "", ""}}},
    };
    for (const auto& c : cases) {
        const Regex regex(c.pattern, true, 0);
        EXPECT_EQ(allMatches(regex, c.subject), c.expected) << c.pattern << " on " << c.subject;
    }
}

// The matches of a findNext loop agree with pcre2test's global matching.
TEST(RegexTest, AgreesWithPcre2test) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x*", "axxbx"},
        {"(?=b)|b", "abbab"},
        {"a|", "aab"},
        {"\\b", "ab cd"},
        {"\\d*", "1a22b"},
        {"$", "ab"},
        {"^", "ab"},
        {"(?:ab)*?", "abab"},
        {"\\$#([^{.\\$]+)\\$", "x$#0$y$#1$"},
        {"[a-c]+|(?=z)", "abzzca"},
    };
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("regex-oracle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto input = dir / "in.txt";
    const auto output = dir / "out.txt";
    {
        // Each case is a pattern between slashes, an indented subject and a blank line that ends
        // it. The aftertext modifier makes pcre2test print the rest of the subject after each
        // match. A new pattern must not contain an unescaped slash, as that would end it early.
        // The block closes the file before the program reads it.
        std::ofstream in(input);
        for (const auto& [pattern, subject] : cases) {
            in << "/" << pattern << "/g,aftertext,utf\n    " << subject << "\n\n";
        }
    }
    const std::string command = "pcre2test -q '" + input.string() + "' '" + output.string() + "'";
    // Stops here if pcre2test is absent or reports an error, since there would be no reference to
    // compare with.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Collect, per case, the " 0: match" and " 0+ after" lines.
    std::ifstream out(output);
    std::vector<std::vector<std::pair<std::string, std::string>>> oracle;
    std::string line;
    std::string pendingMatch;
    while (std::getline(out, line)) {
        // pcre2test echoes the pattern line, and that marks the start of a new case. It has to
        // come before any match line, because back() needs an existing entry.
        if (!line.empty() && line[0] == '/') {
            oracle.emplace_back();
        } else if (line.rfind(" 0: ", 0) == 0 || line == " 0:") {
            // Four is the length of the prefix; a line no longer than that stands for an empty
            // match.
            pendingMatch = line.size() > 4 ? line.substr(4) : "";
        } else if (line.rfind(" 0+ ", 0) == 0 || line == " 0+") {
            // The after line follows its match line, so the pair is complete here.
            oracle.back().emplace_back(pendingMatch, line.size() > 4 ? line.substr(4) : "");
        }
    }
    // Removed before the checks, so a failing assertion leaves no files behind.
    std::filesystem::remove_all(dir);
    // Guards the indexing below and shows that no pattern line was missed in parsing.
    ASSERT_EQ(oracle.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Regex regex(cases[i].first, true, 0);
        std::vector<std::pair<std::string, std::string>> got;
        for (const Found& f : allMatches(regex, cases[i].second)) {
            got.emplace_back(f.match, f.after);
        }
        // Each pattern matches its subject at least once, so an empty reference means the output
        // was not understood; without this check two empty lists would count as agreement.
        EXPECT_FALSE(oracle[i].empty()) << cases[i].first;
        EXPECT_EQ(got, oracle[i]) << cases[i].first << " on " << cases[i].second;
    }
}

TEST(RegexTest, UnicodeVersion) {
    const std::string version = nubo::util::getUnicodeVersion();
    ASSERT_FALSE(version.empty());
    // A std::string can hold a zero byte, so a length that wrongly included a C string terminator
    // would show up here.
    EXPECT_EQ(version.find('\0'), std::string::npos);
    // Digits and dots, e.g. 14.0.0.
    for (char c : version) {
        EXPECT_TRUE((c >= '0' && c <= '9') || c == '.') << version;
    }
    EXPECT_NE(version.find('.'), std::string::npos);
}

}  // namespace NUBO_TU
