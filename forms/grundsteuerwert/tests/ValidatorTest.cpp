/*
 * Drives the validator the way a caller does: a test fills a JUXDaten with addressed values,
 * passes it to checkAll through Check and compares what the recording result and logger collected.
 * Findings are compared by rule id, and in one case also by kind, path and text. Further tests pin
 * the exported create and release pair, the shared meta model and the way an unsupported rule kind
 * leaves checkAll. A new Check is made for each run, so the findings and log lines of one run
 * cannot mix with those of another.
 */
#include "grundsteuerwert/JXValidator_nubo_grundsteuerwert_2.h"
#include "grundsteuerwert/Meta_nubo_grundsteuerwert_2.h"

#include "HeaderRulesSupport.h"

#include "plugin/datablocks/JUXDaten.h"
#include "plugin/datablocks/JUXIdentifier.h"
#include "rules/runtime/ValidationOptions.h"
#include "testsupport/RuleApiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace NUBO_TU {

namespace {

namespace gw = nubo_grundsteuerwert_2;
namespace qr = quarinrules_54_0;
using nubo::jux2::JUXDaten;
using nubo::jux2::JUXIdentifier;

struct Check {
    qr::ruleapi::RecordingErgebnis ergebnis;
    qr::ruleapi::RecordingLogger logger;
    std::map<std::string, qr::IApplikationsBed*> conditions;
    qr::ValidationOptions options;

    void run(const gw::JXValidator_nubo_grundsteuerwert_2& validator, JUXDaten& daten, int regelart,
             int checkMode = 2) {
        options.regelart = regelart;
        options.checkMode = checkMode;
        validator.checkAll(daten, conditions, ergebnis, options, logger);
    }
    // Ids keep the order in which they were recorded, and duplicates stay in, so comparing with a
    // full list pins order and number as well.
    std::vector<std::string> ruleIds() const {
        std::vector<std::string> ids;
        for (const auto& f : ergebnis.findings)
            ids.push_back(f.ruleId);
        return ids;
    }
};

void add(JUXDaten& daten, const std::string& path, std::vector<int> indices, const std::string& value) {
    daten.addWert(JUXIdentifier(path, std::move(indices), -2), value);
}

TEST(GrundsteuerwertValidator, ExportsCreateAndReleaseWithoutInitialising) {
    // Releasing a null pointer has to be accepted, even before a validator was created.
    gw::ReleaseJXValidator_nubo_grundsteuerwert_2(nullptr);
    const gw::JXValidator_nubo_grundsteuerwert_2* validator = gw::ErzeugeJXValidator_nubo_grundsteuerwert_2();
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(boost::any_cast<std::string>(validator->getProperty("Datenart")), "Grundsteuerwert");
    // Reading a property must not trigger initialisation, so this check has to come after
    // getProperty.
    EXPECT_FALSE(validator->isInitialized());
    gw::ReleaseJXValidator_nubo_grundsteuerwert_2(validator);
}

TEST(GrundsteuerwertValidator, MetaModelIsTheSingleton) {
    gw::JXValidator_nubo_grundsteuerwert_2 first, second;
    // Fetching the meta model comes first; the isInitialized check below relies on it.
    EXPECT_EQ(first.getMetaDatenartVZApp(), gw::getMetaInstance());
    EXPECT_EQ(second.getMetaDatenartVZApp(), gw::getMetaInstance());
    EXPECT_TRUE(first.isInitialized());
}

TEST(GrundsteuerwertValidator, GW1_001WithoutAndWithTheMainForm) {
    gw::JXValidator_nubo_grundsteuerwert_2 validator;
    {
        JUXDaten daten("");
        for (const headertest::Value& v : headertest::completeHeader())
            add(daten, v.path, v.indices, v.text);
        // One annex value is enough to make the annex count as filled in, which is what provokes
        // the finding about the main form.
        add(daten, "/GW2/Ang_Grundstuecksart/E7401322", {1, 1, 1}, "2");
        Check check;
        check.run(validator, daten, 0);
        // The annex without plot data and without residential buildings: GW2_004 and GW2_009 as well.
        EXPECT_EQ(check.ruleIds(), (std::vector<std::string>{"GW1_001", "GW2_004", "GW2_009"}));
        // Stops the test here on a wrong count, since the lines below index the first finding.
        ASSERT_EQ(check.ergebnis.findings.size(), 3u);
        EXPECT_EQ(check.ergebnis.findings[0].kind, "Fehler");
        EXPECT_EQ(check.ergebnis.findings[0].path, "/GW1/Ang_Feststellung/E7401311");
        EXPECT_EQ(check.ergebnis.findings[0].text,
                  "Auf dem Vordruck Hauptvordruck wurden keine Angaben getätigt.");
    }
    {
        JUXDaten daten("");
        // A single main form value silences GW1_001. Other rules may still report something, so
        // the loop only excludes this one id.
        add(daten, "/GW1/Lage/E7401124", {1, 1, 1}, "Hauptstraße");
        Check check;
        check.run(validator, daten, 3);
        for (const auto& id : check.ruleIds())
            EXPECT_NE(id, "GW1_001");
    }
    {
        // Without any value there is nothing to complain about, not even the absent main form.
        JUXDaten daten("");
        Check check;
        check.run(validator, daten, 1);
        EXPECT_TRUE(check.ergebnis.findings.empty());
    }
}

TEST(GrundsteuerwertValidator, UnsupportedRuleKindIsLoggedAndRethrown) {
    gw::JXValidator_nubo_grundsteuerwert_2 validator;
    JUXDaten daten("");
    Check check;
    try {
        check.run(validator, daten, 7);
        // Reached only when checkAll returns normally, which would mean that the rule kind was
        // accepted.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Regelart 7 wird nicht unterstuetzt.");
    }
    EXPECT_NE(
        std::find(
            check.logger.lines.begin(), check.logger.lines.end(),
            "error:Unerwarteter Fehler in Validator_nubo_grundsteuerwert_2::checkAll(): Regelart 7 wird "
            "nicht unterstuetzt."),
        check.logger.lines.end());
    // The same rule kind 7 passes with check mode 0, so it is rejected only when the mode asks for
    // more than that.
    Check formalOnly;
    EXPECT_NO_THROW(formalOnly.run(validator, daten, 7, 0));
}

}  // namespace

}  // namespace NUBO_TU
