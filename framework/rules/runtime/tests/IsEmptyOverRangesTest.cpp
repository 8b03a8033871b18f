#include "testsupport/RuleApiTestSupport.h"

#include "rules/formats/CheckCommand.h"
#include "rules/payload/DatenImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NUBO_TU {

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
// the refused one, whose only value is a field the formal check refuses (a leading blank). With byRule the
// refused owner holds nothing, and the field is refused after the check, as an occurrence rule does.
struct CheckedOwners {
    CheckedOwners(int owners, int refused, const std::string& field, bool byRule = false) {
        for (int i = 1; i <= owners; ++i) {
            if (i == refused) {
                if (!byRule)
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
        if (byRule)
            check->dataStore.markInvalidAndRecord(RuleApiFixture::owner(field, refused));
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

// The answers of the walks over the present instances, for one field of owners 1..999 (the comparison: the
// sum of the shares not equal to 1).
std::vector<std::string> presentOnlyAnswers(MainValidatorController& c, const std::string& field) {
    const IterationState state = ruleapi::lageState();
    const FieldReference range = ruleapi::fieldRef(field + "@-2@1@1-999@1");
    const FieldReference shares = ruleapi::fieldRef("Anteil@-2@1@1-999@1");
    const JUXRationalNumber sum = c.summe(state, {shares});
    return {"isEmpty " + std::to_string(c.isEmpty(state, {range})),
            "countFilled " + ruleapi::flags(c.countFilled(state, {range})),
            "isAnyFilled " + std::to_string(c.isAnyFilled(state, {range})),
            "summe " + ruleapi::flags(sum),
            "maxWert " + ruleapi::flags(c.maxWert(state, {shares})),
            "compare " + std::to_string(c.compareNumbers(1, sum, JUXRationalNumber("1")))};
}

// An instance an occurrence rule refused after the check, in an occurrence that holds nothing else, is
// present for the walks over the present instances: a sum, a filled test and a comparison answer above 100
// owners as they do below.
TEST(IsEmptyOverRanges, OccurrencesRefusedByARuleAnswerAlikeAtEverySize) {
    struct Case {
        int owners, refused;
    };
    const std::vector<Case> cases{{50, 40}, {150, 120}, {999, 998}, {100, 99}, {101, 100}};
    for (const std::string field : {"Name", "Anteil"}) {
        CheckedOwners few(50, 40, field, true);
        const std::vector<std::string> expected = presentOnlyAnswers(*few.controller, field);
        const bool share = field == "Anteil";
        EXPECT_EQ(expected, (std::vector<std::string>{"isEmpty 2", "countFilled 0 invalid", "isAnyFilled 2",
                                                      share ? "summe 0 invalid" : "summe 0 > <",
                                                      share ? "maxWert 0 invalid" : "maxWert 0 > <",
                                                      share ? "compare 2" : "compare 1"}))
            << field;
        for (const Case& c : cases) {
            CheckedOwners run(c.owners, c.refused, field, true);
            EXPECT_EQ(presentOnlyAnswers(*run.controller, field), expected)
                << field << " " << c.refused << " of " << c.owners;
        }
    }
}

}  // namespace

}  // namespace NUBO_TU
