/*
 * Drives the generated validator through its creation and release functions: the complete notice
 * must pass checkAll under rule kinds 0 to 3, while rule kind 4 must throw and leave its reason in
 * the log.
 */
#include "grundsteueraendaz/JXValidator_nubo_grundsteueraendaz_2.h"
#include "grundsteueraendaz/Meta_nubo_grundsteueraendaz_2.h"

#include "NoticeRulesSupport.h"

#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "rules/runtime/ValidationOptions.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

namespace NUBO_TU {

namespace {

namespace az = nubo_grundsteueraendaz_2;
namespace qr = quarinrules_54_0;

TEST(GrundsteueraendazValidator, ShellRunsEveryRuleKind) {
    // Releasing a null pointer has to be harmless, so the call stands before any validator exists.
    az::ReleaseJXValidator_nubo_grundsteueraendaz_2(nullptr);
    const auto* validator = az::ErzeugeJXValidator_nubo_grundsteueraendaz_2();
    EXPECT_EQ(boost::any_cast<std::string>(validator->getProperty("Datenart")), "GrundsteuerAendAZ");
    EXPECT_FALSE(validator->isInitialized());
    EXPECT_EQ(validator->getMetaDatenartVZApp(), az::getMetaInstance());
    nubo::jux2::JUXDaten daten("");
    for (const auto& v : noticetest::completeNotice())
        daten.addWert(nubo::jux2::JUXIdentifier(v.path, v.indices, -2), v.text);
    for (int regelart : {0, 1, 2, 3}) {
        // Fresh recorders for each rule kind keep the findings of one run from being counted in
        // the next.
        qr::ruleapi::RecordingErgebnis ergebnis;
        qr::ruleapi::RecordingLogger logger;
        qr::ValidationOptions options;
        options.regelart = regelart;
        validator->checkAll(daten, {}, ergebnis, options, logger);
        EXPECT_TRUE(ergebnis.findings.empty()) << regelart;
    }
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::RecordingLogger logger;
    qr::ValidationOptions options;
    options.regelart = 4;
    EXPECT_THROW(validator->checkAll(daten, {}, ergebnis, options, logger), std::runtime_error);
    // An ASSERT, because back() on an empty list would be undefined: the test has to stop here if
    // nothing was logged.
    ASSERT_FALSE(logger.lines.empty());
    EXPECT_EQ(
        logger.lines.back(),
        "error:Unerwarteter Fehler in Validator_nubo_grundsteueraendaz_2::checkAll(): Regelart 4 wird nicht "
        "unterstuetzt.");
    az::ReleaseJXValidator_nubo_grundsteueraendaz_2(validator);
}

}  // namespace

}  // namespace NUBO_TU
