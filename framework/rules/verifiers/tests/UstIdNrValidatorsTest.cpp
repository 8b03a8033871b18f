/*
 * Checks the registry that maps a country code to its VAT number validator, then the number rules
 * of the countries behind it. The registry is one shared object reached through
 * getUstIdNrValidatorRegistry; find returns a pointer to a validator, or null for an unknown code,
 * and check receives the number without its country code. A separate validator for business
 * identification numbers hangs on the same registry and is obtained through its own getter. The
 * rule table runs under a fixed clock because some birth numbers are judged against the current
 * date.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <set>

#include "rules/verifiers/UstIdNrValidatorRegistry.h"
#include "util/Calendar.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

TEST(UstIdNrValidatorRegistry, HoldsOneValidatorPerCode) {
    const auto& registry = getUstIdNrValidatorRegistry();
    EXPECT_EQ(&registry, &getUstIdNrValidatorRegistry());
    // Size and lookups together prove that the registry holds exactly these codes: each one is
    // found, and no further entry fits into the count.
    const std::vector<std::string> codes = {"AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL",
                                            "IE", "IT", "HR", "LV", "LT", "LU", "MT", "NL", "XI", "PL",
                                            "PT", "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"};
    EXPECT_EQ(registry.validators.size(), codes.size());
    std::set<const IUstIdNrValidator*> instances;
    for (const auto& code : codes) {
        const IUstIdNrValidator* v = registry.find(code);
        // ASSERT_NE leaves the test on null, since the next lines dereference the pointer.
        ASSERT_NE(v, nullptr) << code;
        instances.insert(v);
        EXPECT_EQ(v->getLaenderkennzeichen(), code);
        EXPECT_FALSE(v->check("")) << code;
    }
    // The set drops repeated addresses, so equal sizes mean that no two codes share a validator,
    // not even GB and XI with their common rules.
    EXPECT_EQ(instances.size(), codes.size());
    // Codes must match exactly in case and length; Greece is registered as EL, so GR finds
    // nothing.
    for (std::string unknown : {"GR", "de", "D", "DEU", "", "XX"}) {
        EXPECT_EQ(registry.find(unknown), nullptr) << unknown;
    }
    EXPECT_NE(registry.find("GB"), registry.find("XI"));
    ASSERT_NE(registry.getWIdNrValidator(), nullptr);
    EXPECT_NE(registry.getWIdNrValidator(), registry.find("DE"));
    // The two German validators differ in the leading 0. The check digit of 01234567 is 9 under
    // MOD 11,10, so DE refuses the number for its first digit alone, while the other validator
    // accepts it and refuses only the wrong digit 8.
    EXPECT_FALSE(registry.find("DE")->check("012345679"));
    EXPECT_TRUE(registry.getWIdNrValidator()->check("012345679"));
    EXPECT_FALSE(registry.getWIdNrValidator()->check("012345678"));
}

TEST(UstIdNrValidators, CountryRules) {
    // A fixed day for the birth numbers of CZ, BG and LV.
    nubo::util::ScopedClockOverride clock(boost::posix_time::ptime(boost::gregorian::date(2026, 12, 21)));
    struct Case {
        std::string code;
        std::string number;
        bool valid;
    };
    // GB: 1234567 weighted 8 to 2 gives 112; 112 + 82 = 194 = 2 x 97, and 112 + 27 + 55 = 194 too.
    // LT: 12345671 gives 148 with the first weights, remainder 5, and 197 with the second,
    // remainder 10, counted as 0; so 123456715 and 123456710 both pass. MT: 100017 gives 74, a
    // multiple of 37, so the check number is 37 - 0 = 37 and not 00. ES: Y counts as 1, and
    // 11234567 mod 23 = 10 selects X.
    const std::vector<Case> cases = {
        {"AT", "U13585627", true},
        {"AT", "U13585626", false},
        {"AT", "13585627", false},
        {"BE", "0136695963", false},
        {"BE", "0403019261", true},
        {"BE", "2403019261", false},
        {"GB", "012345620", false},  // sum divisible by 97, first seven digits 100000 to 999999
        {"GB", "123456782", true},
        {"GB", "123456727", true},   // passes with 55 added, first seven digits above 1000000
        {"GB", "012345662", false},  // ... but not for 0000001 to 1000000
        {"GB", "000000042", true},   // ... and for 0
        {"GB", "123456782001", true},
        {"GB", "123456782000", false},
        {"GB", "GD499", true},
        {"GB", "GD500", false},
        {"GB", "HA500", true},
        {"GB", "HA499", false},
        {"GB", "000000000", false},
        {"XI", "123456782", true},
        {"XI", "GD001", true},
        {"BG", "8513011234", true},  // no person (month 13), but a foreigner
        {"BG", "8501011234", true},  // a person
        {"BG", "8501011233", false},
        {"BG", "101004508", true},
        {"BG", "101004507", false},
        {"CY", "10259033P", true},
        {"CY", "10259033Q", false},
        {"CY", "70259033P", false},
        {"CZ", "46505334", true},
        {"CZ", "46505335", false},
        {"CZ", "3001011200", false},  // birth year above today's two-digit year, below 54
        {"CZ", "2501011205", true},
        {"CZ", "8571011207", true},  // months 71 to 82 count as 1 to 12
        {"CZ", "8513011210", false},
        {"CZ", "395601439", true},  // birth number before 1954, no check digit
        {"CZ", "640903926", true},  // special number
        {"DE", "136695976", true},
        {"DE", "012345679", false},
        {"DK", "13585628", true},
        {"DK", "13585627", false},
        {"EE", "100931558", true},
        {"EE", "100931557", false},
        {"EL", "094259216", true},
        {"EL", "094259217", false},
        {"ES", "A13585625", true},
        {"ES", "X1234567L", true},
        {"ES", "Y1234567X", true},
        {"ES", "Y1234567L", false},
        {"ES", "12345678Z", true},
        {"ES", "12345678I", false},
        {"ES", "A0011012B", true},
        {"ES", "A0011012C", false},
        {"FI", "20774740", true},
        {"FI", "20774741", false},
        {"FR", "40303265045", true},
        {"FR", "41303265045", false},
        {"FR", "K7399859412", true},
        {"FR", "4Z123456782", true},
        {"FR", "IO123456782", false},
        {"HR", "33392005961", true},
        {"HR", "33392005962", false},
        {"HU", "12892312", true},
        {"HU", "12892313", false},
        {"IE", "6433435F", true},
        {"IE", "6433435E", false},
        {"IE", "8Z49289F", true},
        {"IE", "3628739UA", true},
        {"IE", "3628739UJ", false},
        {"IT", "00743110157", true},
        {"IT", "00743110158", false},
        {"LT", "123456715", true},
        {"LT", "123456710", true},
        {"LT", "123456720", false},
        {"LT", "290061371314", true},
        {"LU", "15027442", true},
        {"LU", "15027443", false},
        {"LV", "40003521600", true},
        {"LV", "01019012345", true},
        {"LV", "32139012344", false},
        {"MT", "12975523", true},
        {"MT", "10001737", true},
        {"MT", "10000037", false},
        {"MT", "12975524", false},
        {"NL", "004495445B01", true},
        {"NL", "123456782B01", true},
        {"NL", "123456782B00", false},
        {"NL", "123456789+35", true},
        {"NL", "12345678*B22", true},
        {"NL", "123456789A16", true},
        {"NL", "ABCDEFGHIJ27", true},
        {"NL", "123456789A17", false},
        {"PL", "8567346215", true},
        {"PL", "8567346216", false},
        {"PT", "501964843", true},
        {"PT", "501964844", false},
        {"RO", "12340", true},
        {"RO", "1234", false},
        {"RO", "18547290", true},
        {"RO", "18547291", false},
        {"SE", "123456789701", true},
        {"SE", "123456789702", false},
        {"SE", "123456789801", false},
        {"SI", "50223054", true},
        {"SI", "50223055", false},
        {"SK", "1020000003", true},
        {"SK", "2000000002", false},
        {"SK", "0320000010", false},
    };
    const auto& registry = getUstIdNrValidatorRegistry();
    for (const auto& c : cases) {
        // The pointer from find is used without a null test, so a new row needs a code that is
        // registered. Code and number are printed together on failure.
        EXPECT_EQ(registry.find(c.code)->check(c.number), c.valid) << c.code << c.number;
    }
    // Lower-case letters are never digits nor letters of a rule.
    EXPECT_FALSE(registry.find("AT")->check("u13585627"));
    // Both numbers pass in the table with a capital first letter, so case alone causes the
    // refusal.
    EXPECT_FALSE(registry.find("ES")->check("a13585625"));
}

}  // namespace NUBO_TU
