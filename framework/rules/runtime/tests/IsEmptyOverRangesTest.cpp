#include "testsupport/RuleApiTestSupport.h"

#include "rules/formats/CheckCommand.h"
#include "rules/payload/DatenImpl.h"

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

// Owners 1..owners of the rule API's form through the real formal check: every owner holds a Betrag, except
// the refused one, whose only value is a field the formal check refuses (a leading blank).
struct CheckedOwners {
    CheckedOwners(int owners, int refused, const std::string& field) {
        for (int i = 1; i <= owners; ++i) {
            if (i == refused) {
                daten.addWert(RtExternalIdentifier("/GW1/Eigentuemer/" + field, {1, i, 1}, -2), " 1");
            } else {
                daten.addWert(RtExternalIdentifier("/GW1/Eigentuemer/Betrag", {1, i, 1}, -2), "1");
            }
        }
        check = std::make_unique<CheckCommand>(nullptr, f.options, &f.form, &f.logger);
        check->dataStore.setDaten(&daten);
        check->run(&f.ergebnis);
        controller = std::make_unique<MainValidatorController>(
            f.ergebnis, check->dataStore, f.validationLogger, f.options, f.form, nullptr);
    }
    RuleApiFixture f;
    DatenImpl daten;
    std::unique_ptr<CheckCommand> check;
    std::unique_ptr<MainValidatorController> controller;
};

// An occurrence whose only value the formal check refused counts as not applicable at every size of the
// range: walks over many occurrences visit it as walks over few do, and a cut to the data keeps it.
TEST(IsEmptyOverRanges, RefusedOccurrencesThroughTheFormalCheck) {
    struct Case {
        int owners, refused;
    };
    const std::vector<Case> cases{{50, 40}, {150, 120}, {50, 50}, {150, 150}, {1, 1}, {999, 998}};
    for (const std::string field : {"Name", "Anteil"}) {
        const FieldReference range = ruleapi::fieldRef(field + "@-2@1@1-999@1");
        for (const Case& c : cases) {
            CheckedOwners run(c.owners, c.refused, field);
            const std::string name =
                field + " " + std::to_string(c.refused) + " of " + std::to_string(c.owners);
            ASSERT_EQ(run.f.ergebnis.findings.size(), 1u) << name;
            EXPECT_EQ(run.f.ergebnis.findings[0].ruleId, "fuehrendesBlank") << name;
            MainValidatorController& c2 = *run.controller;
            const IterationState state = ruleapi::lageState();
            EXPECT_EQ(c2.isEmpty(state, {range}), False) << name;
            EXPECT_EQ(c2.isNotFilledExactlyOnce(state, {range}), False) << name;
            EXPECT_EQ(ruleapi::flags(c2.countFilled(state, {range})), "0 invalid") << name;
            EXPECT_EQ(c2.isAnyFilled(state, {range}), False) << name;
            EXPECT_EQ(ruleapi::flags(c2.summe(state, {ruleapi::fieldRef("Anteil@-2@1@1-999@1")})),
                      field == "Anteil" ? "0 invalid" : "0 > <")
                << name;
        }
    }
}

}  // namespace
