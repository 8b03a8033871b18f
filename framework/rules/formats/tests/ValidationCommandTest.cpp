/*
 * Runs ValidationCommand end to end against a small form and a hand-written rule object, and
 * checks which findings and log lines come out for each check mode and rule kind. validate() wraps
 * an XML body in a root element, reads it into a DatenImpl, runs the command on that data and
 * flattens the result into strings. TestRules stands in for a real rule set: the command calls
 * back into it, and its reports land in the same result as the formal findings. The tests compare
 * those flattened strings.
 */
#include <gtest/gtest.h>

#include "rules/formats/ValidationCommand.h"
#include "rules/payload/DatenImpl.h"
#include "rules/payload/ErgebnisFacade.h"
#include "rules/runtime/IValidatorIntern.h"
#include "rules/runtime/IterationState.h"
#include "rules/runtime/MainValidatorController.h"
#include "testsupport/MetaTestForm.h"
#include "testsupport/PayloadTestDoubles.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;
using metatest::Form;

namespace {

// A hand-written rule set: one occurrence rule, one error rule, one hint rule.
class TestRules : public IValidatorIntern {
public:
    void checkOccurrences(MainValidatorController& c) override {
        c.setRuleContext("/GW1/Eigentuemer/vk_E7404510_req", 0, false);
        RtDataStore& store = c.getDataStore();
        // A missing field counts only while its group exists. FAULTY has an Eigentuemer group
        // without E7404510, so this reports; a body without the group would stay silent. The field
        // sits one level below the group, hence three indices against two.
        if (store.hasValue(RtInternalIdentifier("/GW1/Eigentuemer", {1, 1}, -2)) &&
            !store.hasValue(RtInternalIdentifier("E7404510", {1, 1, 1}, -2))) {
            c.reportFormalError("E7404510", IterationState({-2, 1, 1, 1}, ""), "mandatoryField", 94);
        }
    }
    void checkRules(MainValidatorController& c, const ValidationOptions& options) override {
        switch (options.regelart) {
            case 0:
                errorRule(c);
                break;
            case 1:
                hintRule(c);
                break;
            // Errors come before hints here, and the expected lists for kind 3 depend on that
            // order.
            case 3:
                errorRule(c);
                hintRule(c);
                break;
            case 2:
                break;
            default:
                throw std::runtime_error("Regelart " + std::to_string(options.regelart) +
                                         " wird nicht unterstuetzt.");
        }
    }

private:
    static void errorRule(MainValidatorController& c) {
        const int severity = 0;
        c.setRuleContext("/GW2/GW2_001", severity, false);
        if (c.getDataStore().getValue(RtInternalIdentifier("E7401311", {1, 1}, -2)) == "5") {
            c.reportFinding("E7401311", IterationState({-2, 1, 1}, ""), "GW2_001",
                            "Die Art 5 ist hier nicht zulaessig.");
        }
    }
    static void hintRule(MainValidatorController& c) {
        const int severity = 1;
        c.setRuleContext("/GW2/GW2_H01", severity, false);
        if (c.getDataStore().hasValue(RtInternalIdentifier("E7401350", {1, 1}, -2))) {
            c.reportFinding("E7401350", IterationState({-2, 1, 1}, ""), "GW2_H01",
                            "Bitte die Beschreibung pruefen.");
        }
    }
};

// Flat copy of one run, so that it can be compared after the form, the data and the result object
// are gone. Log lines carry their level as a prefix, as in "info Starte alleRegeln".
struct Outcome {
    std::vector<std::string> findings;
    std::vector<std::string> log;
};

// Builds everything afresh, so runs share no state. An exception from the rule object leaves
// through here, which the test for unsupported kinds relies on.
Outcome validate(const std::string& body, int checkMode, int regelart) {
    Form form;
    DatenImpl daten;
    testdoubles::SteuerungsInformation steuerung;
    testdoubles::RecordingLogger logger(true);
    XMLReaderTarget target;
    target.steuerungsInformation = &steuerung;
    target.daten = &daten;
    std::vector<Einlesefehler> errors;
    form.reader().read("<E88 version=\"2\">" + body + "</E88>", target, &logger, &errors);
    // Reading uses the same logger; clearing it keeps the reader's lines out of Outcome.log.
    logger.lines.clear();
    ValidationOptions options;
    options.checkMode = checkMode;
    options.regelart = regelart;
    TestRules rules;
    ErgebnisFacade result;
    ValidationCommand command(&rules, options, &form.view(), &logger);
    command.run(&daten, {}, &result);
    Outcome out;
    for (const auto& e : result.getEintraege()) {
        // One finding becomes "kind ruleName ruleId". The error rule sets severity 0 and context
        // /GW2/GW2_001 and reports id GW2_001, which gives "0 /GW2/GW2_001 GW2_001".
        out.findings.push_back(std::to_string(e.kind) + " " + e.ruleName + " " + e.ruleId);
    }
    out.log = logger.lines;
    return out;
}

bool hasLine(const Outcome& o, const std::string& line) {
    return std::find(o.log.begin(), o.log.end(), line) != o.log.end();
}

// Formally correct, yet it triggers both hand-written rules: E7401311 is "5" and E7401350 has a
// value.
const std::string CLEAN =
    "<GW1><Eigentuemer><Beteiligter>1</Beteiligter><E7404510>Name</E7404510></Eigentuemer></GW1>"
    "<GW2><E7401311>5</E7401311><E7401350>Text</E7401350></GW2>";
// Adds two formal faults, the missing E7404510 and the empty ID, and keeps the GW2 part so that
// both rules would still fire.
const std::string FAULTY =
    "<GW1><Eigentuemer><Beteiligter>1</Beteiligter></Eigentuemer></GW1>"
    "<GW2><E7401311>5</E7401311><E7401350>Text</E7401350></GW2><Vorsatz><ID></ID></Vorsatz>";

}  // namespace

TEST(ValidationCommand, CheckModesAndRuleKinds) {
    struct Case {
        std::string body;
        int checkMode;
        int regelart;
        std::vector<std::string> findings;
    };
    const std::string error = "0 /GW2/GW2_001 GW2_001";
    const std::string hint = "1 /GW2/GW2_H01 GW2_H01";
    const std::string empty = "0 formalePruefung feldLeer";
    const std::string mandatory = "0 formalePruefung mandatoryField";
    // Mode 0 ends after the formal check, and mode 1 goes on only if that check found nothing. The
    // other modes listed, including 5 and -1, run through. FAULTY with mode 1 and kind 0 yields
    // the empty-field finding without the mandatory one, so the occurrence rule runs after that
    // stop. With kinds 1 and 2 no formal finding appears, which is why FAULTY with mode 1 and kind
    // 1 still reaches the hint.
    const std::vector<Case> cases = {
        {CLEAN, 2, 0, {error}},
        {CLEAN, 2, 1, {hint}},
        {CLEAN, 2, 3, {error, hint}},
        {CLEAN, 2, 2, {}},
        {CLEAN, 0, 3, {}},
        {CLEAN, 1, 3, {error, hint}},
        {CLEAN, 5, 0, {error}},
        {CLEAN, -1, 1, {hint}},
        {FAULTY, 2, 0, {empty, mandatory, error}},
        {FAULTY, 2, 3, {empty, mandatory, error, hint}},
        {FAULTY, 2, 1, {hint}},
        {FAULTY, 2, 2, {}},
        {FAULTY, 1, 0, {empty}},
        {FAULTY, 1, 1, {hint}},
        {FAULTY, 0, 0, {empty}},
        {FAULTY, 0, 1, {}},
    };
    for (const Case& c : cases) {
        const Outcome o = validate(c.body, c.checkMode, c.regelart);
        // Whole vectors are compared, so an extra, missing or reordered finding fails the case.
        EXPECT_EQ(o.findings, c.findings) << "mode " << c.checkMode << " kind " << c.regelart;
    }
}

TEST(ValidationCommand, LogLines) {
    const Outcome formalOnly = validate(CLEAN, 0, 0);
    EXPECT_TRUE(hasLine(formalOnly, "info Ende der Plausibilitaetspruefung, da nur formale Pruefung."));
    EXPECT_FALSE(hasLine(formalOnly, "info Starte alleRegeln"));
    EXPECT_TRUE(hasLine(formalOnly, "debug Starte die formale Pruefung"));
    const Outcome stopped = validate(FAULTY, 1, 0);
    EXPECT_TRUE(
        hasLine(stopped, "info Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"));
    const Outcome full = validate(CLEAN, 2, 0);
    EXPECT_TRUE(hasLine(full, "info Starte alleRegeln"));
}

TEST(ValidationCommand, UnsupportedRuleKindIsRefusedByTheRuleObject) {
    EXPECT_THROW(validate(CLEAN, 2, 7), std::runtime_error);
    // Under check mode 0 the rules never run, so nothing refuses the kind.
    EXPECT_TRUE(validate(CLEAN, 0, 7).findings.empty());
}

}  // namespace NUBO_TU
