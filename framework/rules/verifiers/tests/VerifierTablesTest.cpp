/*
 * Checks the lookup tables behind the verifiers and the functions that build or query them. The
 * pattern test sends short patterns through translate and then matches, while the other tests
 * compare sizes, keys and single entries with fixed expectations. Several tests cross-check one
 * table against another, so a change to one of them usually needs the same change in its partner
 * and in the counts here. Where a lookup is meant to hand out a shared object, the addresses are
 * compared and not only the contents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "rules/payload/XmlEntityTable.h"
#include "rules/verifiers/TopLevelDomains.h"
#include "rules/verifiers/VerifierTables.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {
// The expectations below need a match of the whole value: "1277" must fail against "Z9|ZZ7"
// although "127" passes.
bool matches(const ValueRegex& regex, const std::string& value) {
    ValueRegexMatcher matcher(regex, value);
    return matcher.matches();
}
ValueRegex translate(const std::string& pseudo) { return translatePseudoRegex(pseudo.data(), pseudo.size()); }
}  // namespace

TEST(VerifierTables, TranslatesPseudoPatterns) {
    struct Case {
        std::string pseudo;
        std::string value;
        bool expected;
    };
    // The rows fix the pattern language: Z takes one digit, B one upper-case letter, any other
    // digit stands for itself and | separates alternatives. A '-' takes one of '-', '/', '.' or a
    // space, or nothing, so "12" fits "Z-Z" but "1--2" does not.
    const std::vector<Case> cases = {
        {"Z-Z", "1-2", true},
        {"Z-Z", "1/2", true},
        {"Z-Z", "1.2", true},
        {"Z-Z", "12", true},
        {"Z-Z", "1 2", true},
        {"Z-Z", "1_2", false},
        {"Z-Z", "1--2", false},
        {"Z-Z", "1a", false},
        {"ZZ-ZZZ-ZZZZZ@BB", "12-345-67890@BE", true},
        {"ZZ-ZZZ-ZZZZZ@BB", "12 345/67890@BE", true},
        {"ZZ-ZZZ-ZZZZZ@BB", "1234567890@HH", true},
        {"ZZ-ZZZ-ZZZZZ@BB", "12--345-67890@BE", false},
        {"ZZ-ZZZ-ZZZZZ@BB", "12-345-67890@be", false},
        {"Z9|ZZ7", "19", true},
        {"Z9|ZZ7", "127", true},
        {"Z9|ZZ7", "18", false},
        {"Z9|ZZ7", "1277", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matches(translate(c.pseudo), c.value), c.expected) << c.pseudo << " " << c.value;
    }
    // Each bad pattern has its offending character at index 1, which the expected message relies
    // on through bad[1].
    for (std::string bad : {"Zz", "Z Z", "Z#"}) {
        try {
            translate(bad);
            // Reached only if translate did not throw; FAIL also leaves the test, so later
            // patterns are not tried.
            FAIL() << bad;
        } catch (const std::domain_error& e) {
            std::string expected =
                std::string("Unhandled character in pseudo-regex encountered: '") + bad[1] + "'";
            EXPECT_EQ(e.what(), expected);
        }
    }
}

TEST(VerifierTables, DisplayPatternsOfTheStates) {
    EXPECT_EQ(anzeigemusterNachLand.size(), 16u);
    EXPECT_EQ(ewazLaender.size(), 16u);
    // Each state number must be a key in both other tables, otherwise a known state would lack its
    // pattern or its data.
    for (const auto& [kuerzel, nummer] : ewazLaender) {
        EXPECT_EQ(anzeigemusterNachLand.count(nummer), 1u) << kuerzel;
        EXPECT_EQ(ewazLandDaten.count(nummer), 1u) << kuerzel;
    }
    // Comparing addresses shows that both numbers yield one and the same object, not two equal
    // patterns.
    EXPECT_EQ(&getEWAzAnzeigemuster(9), &getEWAzAnzeigemuster(41));  // shared by BY ... TH
    // The first two values split the same digits differently, 9012-345 and 901-2345, and both must
    // fit. The third differs from the second only by an 8 in place of the 9 that opens the third
    // group, and the fourth only by a letter after the state code.
    const ValueRegex& by = getEWAzAnzeigemuster(9);
    EXPECT_TRUE(matches(by, "123-456-9012-345-678-9@BY"));
    EXPECT_TRUE(matches(by, "123-456-901-2345-678-9@BY"));
    EXPECT_FALSE(matches(by, "123-456-801-2345-678-9@BY"));
    EXPECT_FALSE(matches(by, "123-456-9012-345-678-9@BYX"));
    EXPECT_TRUE(matches(getEWAzAnzeigemuster(5), "123 456 1 12345 6@NW"));
    EXPECT_TRUE(matches(getEWAzAnzeigemuster(26), "12-345-7-12345-1234-1@HE"));
    EXPECT_TRUE(matches(getEWAzAnzeigemuster(28), "12-345-9-123456-123-1@BW"));
    EXPECT_THROW(getEWAzAnzeigemuster(12), std::out_of_range);
}

TEST(VerifierTables, TaxOfficeNumbersByPrefix) {
    EXPECT_EQ(finanzamtsnummernNachPraefix.size(), 19u);
    std::size_t total = 0;
    for (const auto& entry : finanzamtsnummernNachPraefix) {
        total += entry.second.size();
        for (int n : entry.second) {
            // An office number carries its prefix in the leading digits: 2216 / 100 is 22, so it
            // belongs under key 22.
            EXPECT_EQ(n / 100, entry.first);
        }
    }
    EXPECT_EQ(total, 721u);
    // These nineteen counts add up to the 721 checked above; adding or removing an office changes
    // both places.
    const std::vector<std::pair<int, std::size_t>> counts = {
        {10, 3},  {11, 96}, {21, 22}, {22, 1},  {23, 56}, {24, 2},  {26, 47}, {27, 22}, {28, 75}, {30, 13},
        {31, 14}, {32, 21}, {40, 10}, {41, 11}, {51, 83}, {52, 83}, {53, 84}, {91, 44}, {92, 34},
    };
    for (const auto& [prefix, count] : counts) {
        EXPECT_EQ(getFinanzamtsnummernFuerPraefix(prefix).size(), count) << prefix;
        // For a known prefix both lookups agree. They part for an unknown one:
        // getFinanzamtsnummernFuerPraefix returns an empty set, getFinanzamtsnummern throws.
        EXPECT_EQ(getFinanzamtsnummern(prefix), getFinanzamtsnummernFuerPraefix(prefix)) << prefix;
    }
    EXPECT_EQ(getFinanzamtsnummernFuerPraefix(22), std::set<int>{2216});
    for (int missing : {1115, 1128, 1138, 1191}) {
        EXPECT_EQ(getFinanzamtsnummernFuerPraefix(11).count(missing), 0u) << missing;
    }
    EXPECT_TRUE(getFinanzamtsnummernFuerPraefix(99).empty());
    // All unknown prefixes share one empty set, shown by 99 and 12 yielding the same address.
    EXPECT_EQ(&getFinanzamtsnummernFuerPraefix(99), &getFinanzamtsnummernFuerPraefix(12));
    try {
        getFinanzamtsnummern(99);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Die übergebene Bundeslandnummer \"99\" ist nicht gültig");
    }
    try {
        // A number of more than two digits must appear uncut in the message.
        getFinanzamtsnummern(12345);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Die übergebene Bundeslandnummer \"12345\" ist nicht gültig");
    }
}

TEST(VerifierTables, TopLevelDomainList) {
    ASSERT_FALSE(topLevelDomainListe.empty());
    // With position 0, rfind can only match at the very start, so this is a prefix test.
    EXPECT_EQ(topLevelDomainListe.rfind("# Version ", 0), 0u);
    // A final line break would make the loop below add an empty last line, because it still runs
    // when start equals the size.
    EXPECT_NE(topLevelDomainListe.back(), '\n');
    // Upper case, alphabetical, one per line, internationalised domains in their XN-- form.
    std::vector<std::string> lines;
    // Starts behind the header line.
    std::size_t start = topLevelDomainListe.find('\n') + 1;
    while (start <= topLevelDomainListe.size()) {
        std::size_t end = topLevelDomainListe.find('\n', start);
        if (end == std::string::npos) {
            end = topLevelDomainListe.size();
        }
        lines.push_back(topLevelDomainListe.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_GT(lines.size(), 1000u);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    // Finds every duplicate only because the lines are sorted, which puts equal ones side by side.
    EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-"), std::string::npos) << line;
    }
    EXPECT_EQ(lines.front(), "AAA");
    EXPECT_EQ(lines.back(), "ZW");
    // Equal sizes show that no line was lost or merged on the way into the lower-case set.
    EXPECT_EQ(topLevelDomains.size(), lines.size());
    for (std::string tld : {"de", "com", "zw", "xn--p1ai"}) {
        EXPECT_EQ(topLevelDomains.count(tld), 1u) << tld;
    }
    for (std::string tld : {"local", "localhost", "onion", "DE", ""}) {
        EXPECT_EQ(topLevelDomains.count(tld), 0u) << tld;
    }
}

TEST(VerifierTables, ParsesDomainLists) {
    // The header is dropped, the empty line skipped, and DE and de fall together in lower case, so
    // four lines after the header leave two entries.
    EXPECT_EQ(parseTopLevelDomains("# header\nDE\n\nCoM\nde"), (std::set<std::string>{"com", "de"}));
    EXPECT_TRUE(parseTopLevelDomains("DE").empty());  // the first line is always the header
    EXPECT_TRUE(parseTopLevelDomains("").empty());
}

TEST(VerifierTables, XmlEntityTable) {
    // The whole map is compared, so an additional entry fails just like a missing one.
    const std::map<char, std::string> expected{
        {'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"}};
    EXPECT_EQ(makeXmlEntityTable(), expected);
}

}  // namespace NUBO_TU
