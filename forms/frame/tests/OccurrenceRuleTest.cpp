/*
 * Runs two rules over the owners of a form, one for colliding names and one for a missing name,
 * and compares the findings left in ergebnis. The tests store their values first and then call
 * run(), which wires check and controller_ to the members of the base fixture. Both spaces start
 * at the state {-2, 1, 1, 1} and iterate its index 2, the owner, so a finding at owner 3 has the
 * indices {1, 3, 1}, without the leading -2.
 */
#include "frame/RuleFrame.h"

#include "rules/formats/CheckCommand.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace NUBO_TU {

namespace {

using nubo::forms::Eval;
using nubo::forms::Iterated;
using nubo::forms::RuleDef;
using nubo::forms::Space;
using quarinrules_54_0::ruleapi::RuleApiFixture;
namespace qr = quarinrules_54_0;

class OccurrenceRuleTest : public ::testing::Test, public RuleApiFixture {
protected:
    qr::MainValidatorController& run() {
        options.regelart = 0;
        check = std::make_unique<qr::CheckCommand>(nullptr, options, &form, &logger);
        store.setDaten(&daten);
        controller_ = std::make_unique<qr::MainValidatorController>(ergebnis, store, validationLogger,
                                                                    options, form, check.get());
        return *controller_;
    }
    // Declared before controller_, which gets its raw pointer: members are destroyed in reverse
    // order, so the command outlives the controller.
    std::unique_ptr<qr::CheckCommand> check;
    std::unique_ptr<qr::MainValidatorController> controller_;
};

TEST_F(OccurrenceRuleTest, UniquenessRuleReportsEveryCollidingOccurrenceAsFormalError) {
    set(owner("Name", 1), "A");
    set(owner("Name", 2), "B");
    set(owner("Name", 3), "A");
    static const qr::FieldReferences key{nubo::forms::ref("Name@-2@1@e@1")};
    const RuleDef def{"uniqueField",
                      "/GW1/vk_vkEigentuemer_vk_grp_Name_unq",
                      nubo::forms::kError,
                      "Name",
                      "",
                      "uniqueIndex",
                      95};
    nubo::forms::runRule(run(), {0}, def, Space::present({-2, 1, 1, 1}, {Iterated{2, 999}}),
                         [](Eval& x) { return x.isRepetitionNotUnique(key, {2}, 2); });
    // "A" stands at owners 1 and 3 and "B" only at owner 2, so both holders of "A" are reported,
    // the first one included.
    ASSERT_EQ(ergebnis.findings.size(), 2u);
    // The id comes from the sixth value of def, not from its first, and formalePruefung stands in
    // place of the path given there.
    EXPECT_EQ(ergebnis.findings[0].ruleId, "uniqueIndex");
    EXPECT_EQ(ergebnis.findings[0].rulePath, "formalePruefung");
    EXPECT_EQ(ergebnis.findings[0].indices, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(ergebnis.findings[1].indices, (std::vector<int>{1, 3, 1}));
}

TEST_F(OccurrenceRuleTest, RequiredRuleReportsAMissingKey) {
    set(owner("Anteil", 1), "1");
    set(owner("Name", 2), "B");
    static const qr::FieldReferences share{nubo::forms::ref("Anteil@-2@1@e@1")};
    static const qr::FieldReferences key{nubo::forms::ref("Name@-2@1@e@1")};
    const RuleDef def{"mandatoryField",
                      "/GW1/Eigentuemer/vk_vkName_req",
                      nubo::forms::kError,
                      "Name",
                      "",
                      "mandatoryField",
                      94};
    nubo::forms::runRule(run(), {0}, def, Space::present({-2, 1, 1, 1}, {Iterated{2, 999}}),
                         [](Eval& x) { return x.isFilled(share) && x.isEmpty(key); });
    // Owner 1 has a share and no name and so meets both halves of the condition. Owner 2 has a
    // name but no share.
    ASSERT_EQ(ergebnis.findings.size(), 1u);
    EXPECT_EQ(ergebnis.findings[0].ruleId, "mandatoryField");
    EXPECT_EQ(ergebnis.findings[0].indices, (std::vector<int>{1, 1, 1}));
}

}  // namespace

}  // namespace NUBO_TU
