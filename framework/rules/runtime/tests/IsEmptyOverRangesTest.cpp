#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quarinrules_54_0;
using ruleapi::RuleApiFixture;

// isEmpty over a range visits the occurrences present in the data; the answer is that of every occurrence.
TEST(IsEmptyOverRanges, PresentOccurrencesDecide) {
    struct Case {
        std::string name;
        std::vector<std::pair<int, std::string>> names;  // owner occurrence, value ("-" refused)
        int otherOwner;                                  // an owner with another field only, 0 none
        ValidationResultType expected;
    };
    const std::vector<Case> cases{
        {"no owner", {}, 0, Unknown},
        {"owner without name", {}, 500, Unknown},
        {"name of owner 700", {{700, "A"}}, 3, False},
        {"refused name of owner 999", {{999, "-"}}, 0, False},
        {"names of owners 2 and 998", {{2, "A"}, {998, "B"}}, 0, False},
    };
    for (const Case& c : cases) {
        RuleApiFixture f;
        for (const auto& [owner, value] : c.names) {
            f.set(RuleApiFixture::owner("Name", owner), value == "-" ? "x" : value);
            if (value == "-")
                f.refuse(RuleApiFixture::owner("Name", owner));
        }
        if (c.otherOwner)
            f.set(RuleApiFixture::owner("Anteil", c.otherOwner), "1");
        const FieldReference names = ruleapi::fieldRef("Name@-2@1@1-999@1");
        EXPECT_EQ(f.controller().isEmpty(ruleapi::lageState(), {names}), c.expected) << c.name;
        EXPECT_EQ(f.controller().isEmpty(ruleapi::lageState(), {ruleapi::fieldRef("Name@-2@1@1@1"), names}),
                  c.expected)
            << c.name;
    }
}

}  // namespace
