/*
 * Checks which e-mail addresses are accepted with 0 and which are refused with 501, the one error
 * code used here. The cases concentrate on the domain part: its last label must be a listed
 * top-level domain in any letter case, and each label must keep to the length and hyphen rules.
 */
#include <gtest/gtest.h>

#include "rules/verifiers/EMailVerifier.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

TEST(EMailVerifier, AcceptsAddressesWithListedTopLevelDomains) {
    struct Case {
        std::string value;
        int32_t expected;
    };
    // A DNS label holds at most 63 characters, so these two lie on either side of the limit.
    const std::string label63(63, 'a');
    const std::string label64(64, 'a');
    // An internationalized domain passes in its ASCII xn-- form, while the same kind of label in
    // raw UTF-8 is refused.
    const std::vector<Case> cases = {
        {"max.mustermann@example.de", 0},
        {"info@firma.com", 0},
        {"a@b.zw", 0},
        {"A@B.De", 0},
        {"x@y.COM", 0},
        {"a@de", 0},  // a single label that is itself a top-level domain
        {"a@localhost", 501},
        {"a@b.local", 501},
        {"a@b.localhost", 501},
        {"a@b.onion", 501},
        {"a@b.invalidtld", 501},
        {"!#$%&'*+/=?^_`{|}~-.@b.de", 0},
        {"a@" + label63 + ".de", 0},
        {"a@" + label64 + ".de", 501},
        {"a@-b.de", 501},
        {"a@b-.de", 501},
        {"a@b-c.de", 0},
        {"a@b..de", 501},
        {"a@b.de.", 501},
        {"@b.de", 501},
        {"a@@b.de", 501},
        {"a@b@c.de", 501},
        {"m\xC3\xBCller@b.de", 501},
        {"a@b.xn--p1ai", 0},
        {"a@b.\xD1\x80\xD1\x84", 501},
        {"", 501},
        {" a@b.de", 501},
    };
    EMailVerifier v;
    for (const auto& c : cases) {
        EXPECT_EQ(v.check(c.value, nullptr), c.expected) << c.value;
    }
}

}  // namespace NUBO_TU
