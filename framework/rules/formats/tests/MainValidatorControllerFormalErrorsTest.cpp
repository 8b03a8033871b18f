/*
 * Reports formal errors through the validator controller and inspects what reaches the result and
 * how the field instance is marked afterwards. The kind of rule is chosen per test: kind 3 writes
 * a finding, while kinds 1 and 2 only mark the instance. The message comes either from the field
 * itself or from the error catalogue.
 */
#include "testsupport/RuleApiTestSupport.h"

#include "rules/formats/CheckCommand.h"
#include "rules/meta/FormalCheckContext.h"

#include <gtest/gtest.h>

namespace quarinrules_54_0::ruleapi {
namespace NUBO_TU {
namespace {

class FormalErrorReportTest : public ::testing::Test, public RuleApiFixture {
protected:
    // Two instances hold the same value, so a test can show that a report on one leaves the other
    // unmarked.
    void SetUp() override {
        set(owner("Name", 1), "A");
        set(owner("Name", 2), "A");
    }
    // The kind must be in the options before the check and the controller are built from them. A
    // second call replaces both objects, so a reference returned earlier must not be used any
    // more.
    MainValidatorController& controllerWithCheck(int regelart) {
        options.regelart = regelart;
        check = std::make_unique<CheckCommand>(nullptr, options, &form, &logger);
        store.setDaten(&daten);
        withCheck = std::make_unique<MainValidatorController>(ergebnis, store, validationLogger, options,
                                                              form, check.get());
        return *withCheck;
    }
    // Declared before the controller, which receives it as a raw pointer. Members are destroyed in
    // reverse order, so the controller goes first.
    std::unique_ptr<CheckCommand> check;
    std::unique_ptr<MainValidatorController> withCheck;
};

TEST_F(FormalErrorReportTest, MandatoryFieldTakesTheFieldsOwnText) {
    MainValidatorController& c = controllerWithCheck(3);
    c.setRuleContext("/GW1/vk_Name_req", 1, false);
    c.reportFormalError("Name", ownerState(2), "mandatoryField", 94);
    ASSERT_EQ(ergebnis.findings.size(), 1u);
    const Finding& f = ergebnis.findings[0];
    EXPECT_EQ(f.kind, "Fehler");
    // The finding carries the fixed path of the formal check and the error key, not the rule path
    // set in the context above.
    EXPECT_EQ(f.rulePath, "formalePruefung");
    EXPECT_EQ(f.ruleId, "mandatoryField");
    EXPECT_EQ(f.path, "/GW1/Eigentuemer/Name");
    EXPECT_EQ(f.indices, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(f.text, "Pflichtfeld Name: $/GW1/Eigentuemer/Name[-2;1,2,1]$ mit 'A'");
    // The reported instance 2 changes to state 2, while instance 1 stays at 0.
    EXPECT_EQ(c.emptinessOf(owner("Name", 2), false), 2);
    EXPECT_EQ(c.emptinessOf(owner("Name", 1), false), 0);
}

TEST_F(FormalErrorReportTest, CatalogueTextsAndRuleKinds) {
    MainValidatorController& c = controllerWithCheck(3);
    c.reportFormalError("Name", ownerState(1), "uniqueIndex", 95);
    ASSERT_EQ(ergebnis.findings.size(), 1u);
    EXPECT_EQ(ergebnis.findings[0].ruleId, "uniqueIndex");
    EXPECT_EQ(c.formalErrorText("Name", 95), getFormalErrorText(95));
    // The field placeholder of the catalogue text must be replaced by the time the finding is
    // stored.
    EXPECT_EQ(ergebnis.findings[0].text.find("$Feld"), std::string::npos);
}

TEST_F(FormalErrorReportTest, HintRulesMarkTheInstanceWithoutAFinding) {
    for (int regelart : {1, 2}) {
        MainValidatorController& c = controllerWithCheck(regelart);
        c.reportFormalError("Name", ownerState(1), "solitaryIndex", 96);
        EXPECT_TRUE(ergebnis.findings.empty()) << regelart;
        EXPECT_EQ(c.emptinessOf(owner("Name", 1), false), 2);
        EXPECT_EQ(c.getString(ownerState(1), fieldRef("Name@-2@1@1@1")).isInvalid(), true);
    }
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace quarinrules_54_0::ruleapi
